#pragma once
// The checks before a run and the two run commands, over the main window's RunHost.

#include "run/RunHost.h"

namespace run {

// Whether a run may start: refuses an empty listing or a missing find text,
// and asks for confirmation in a system folder and for the "*.*" mask.
bool Check(RunHost& host);

// "Все файлы": the job on every listed file, in list order.
// A job error ends the run at that file and is rethrown after the controls
// are enabled again and the list is re-read.
void runAllFiles(RunHost& host);

// "Выбранный": the job on the selected file, then the same position selected again.
void runSelectedFile(RunHost& host);

} // namespace run
