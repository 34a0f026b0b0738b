#pragma once
// The checks before a run and the two run commands, over the main window's RunHost.

#include "engine/TextBuffer.h"
#include "run/RunHost.h"

namespace run {

// Whether a run may start: refuses an empty listing or a missing find text,
// and asks for confirmation in a system folder and for the "*.*" mask.
bool Check(RunHost& host);

// "Все файлы": the job on every listed file, in list order, each file loaded
// into buffer (the program's one text buffer), the controls disabled and the
// wait pointer shown meanwhile. A job error ends the run at that file and is
// rethrown after the controls are enabled again and the list is re-read.
void runAllFiles(RunHost& host, engine::TextBuffer& buffer);

// "Выбранный": the job on the selected file, loaded into buffer, then the
// list re-read and the same position selected again. A job error leaves the
// list as it was and goes on after the busy state ends.
void runSelectedFile(RunHost& host, engine::TextBuffer& buffer);

}  // namespace run
