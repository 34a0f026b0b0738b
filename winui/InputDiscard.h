#pragma once
// Throws away the user's input that waited while a run worked
// (window::MainView::holdInput): a run takes no messages, so the clicks,
// keys and wheel turns made meanwhile wait in the thread's queue, and
// without this they would all be acted on the moment the run ends (a click
// on a run button made during a run would start it again).

namespace winui {

// Takes every mouse, key, wheel, touch and input-method message the system
// holds for this thread's windows out of the queue, unhandled. Paints,
// timers and every other message stay. Returns how many went.
int discardQueuedInput();

}  // namespace winui
