#include "run/RunCommands.h"

#include "engine/PrRepl.h"
#include "platform/FolderListing.h"
#include "platform/ThreadClock.h"

#include <exception>
#include <string>
#include <string_view>

namespace run {

namespace {

// Prompt texts, Windows-1251 bytes.

// "Папка не содержит файлов."
constexpr std::string_view kEmptyListing =
    "\xCF\xE0\xEF\xEA\xE0 \xED\xE5 \xF1\xEE\xE4\xE5\xF0\xE6\xE8\xF2 \xF4\xE0\xE9\xEB\xEE\xE2.";

// "Не указан текст поиска."
constexpr std::string_view kNoFindText =
    "\xCD\xE5 \xF3\xEA\xE0\xE7\xE0\xED \xF2\xE5\xEA\xF1\xF2 \xEF\xEE\xE8\xF1\xEA\xE0.";

// "Вы находитесь в системной папке." CR LF "Продолжить замену текста?"
constexpr std::string_view kSystemFolder =
    "\xC2\xFB \xED\xE0\xF5\xEE\xE4\xE8\xF2\xE5\xF1\xFC \xE2 \xF1\xE8\xF1\xF2\xE5\xEC\xED\xEE\xE9 "
    "\xEF\xE0\xEF\xEA\xE5.\r\n"
    "\xCF\xF0\xEE\xE4\xEE\xEB\xE6\xE8\xF2\xFC \xE7\xE0\xEC\xE5\xED\xF3 \xF2\xE5\xEA\xF1\xF2\xE0?";

// "Указан тип файлов *.*" CR LF "Продолжить замену текста?"
constexpr std::string_view kAllFilesMask =
    "\xD3\xEA\xE0\xE7\xE0\xED \xF2\xE8\xEF \xF4\xE0\xE9\xEB\xEE\xE2 *.*\r\n"
    "\xCF\xF0\xEE\xE4\xEE\xEB\xE6\xE8\xF2\xFC \xE7\xE0\xEC\xE5\xED\xF3 \xF2\xE5\xEA\xF1\xF2\xE0?";

// "Выберите файл для замены текста."
constexpr std::string_view kChooseFile =
    "\xC2\xFB\xE1\xE5\xF0\xE8\xF2\xE5 \xF4\xE0\xE9\xEB \xE4\xEB\xFF \xE7\xE0\xEC\xE5\xED\xFB "
    "\xF2\xE5\xEA\xF1\xF2\xE0.";

// Names whose presence in the listing marks a system folder, asked about in this order.
constexpr std::string_view kSystemFileNames[] = {"boot.ini", "win.ini", "desk.cpl"};

// The mask text that is asked about: exactly the one that lists every file.
// (It is the default mask's text too, but a question of its own: it stays
// when the default changes.)
constexpr std::string_view kAllFilesMaskText = "*.*";

// The one-file job on path, with the texts of the current mode and the case
// option as the controls hold them right now.
void runJob(RunHost& host, engine::TextBuffer& buffer, const std::string& path) {
  const bool caseSensitive = host.caseChecked();
  std::string findText;
  std::string replacementText;
  if (host.multilineChecked()) {
    findText = host.memoFindText();
    replacementText = host.memoReplaceText();
  } else {
    findText = host.editFindText();
    replacementText = host.editReplaceText();
  }
  engine::PrRepl(buffer, caseSensitive, findText, replacementText, path);
}

// Repaints during an all-files run. Repainting the window after every file
// costs far more than a small file's job, so the window repaints after a
// file only while repainting has taken at most a tenth of the run's processor
// time so far: the selection still walks visibly (several times a second),
// and a repaint that costs next to nothing still comes after every file.
class RepaintBudget {
public:
  void afterFile(RunHost& host) {
    const long long now = platform::threadProcessorUse();
    if (painting_ * kShareDivisor > now - start_) return;
    host.repaintNow();
    painting_ += platform::threadProcessorUse() - now;
  }

private:
  static constexpr long long kShareDivisor = 10;
  const long long start_ = platform::threadProcessorUse();
  long long painting_ = 0;
};

}  // namespace

bool Check(RunHost& host) {
  if (host.fileCount() == 0) {
    host.showInformation(kEmptyListing);
    return false;
  }
  // Either field will do, whichever mode is on; blanks or line breaks alone
  // are a find text too.
  if (host.editFindText().empty() && host.memoFindText().empty()) {
    host.showInformation(kNoFindText);
    return false;
  }
  for (std::string_view name : kSystemFileNames) {
    if (host.findName(name) >= 0 && host.askQuestion(kSystemFolder) == Answer::No) return false;
  }
  if (host.maskText() == kAllFilesMaskText && host.askQuestion(kAllFilesMask) == Answer::No) return false;
  return true;
}

void runAllFiles(RunHost& host, engine::TextBuffer& buffer) {
  if (!Check(host)) return;

  host.setControlsEnabled(false);
  host.setBusy(true);
  host.setWaitPointer(true);

  // Whatever stops the walk (normally a job error), the window gets its
  // controls back and the list is re-read before the error goes on.
  std::exception_ptr walkError;
  try {
    host.selectFirst();
    const int count = host.fileCount();
    RepaintBudget repaints;
    for (int pass = 0; pass < count; ++pass) {
      runJob(host, buffer, host.selectedFullPath());
      host.setSelectedIndex(host.selectedIndex() + 1);
      repaints.afterFile(host);
    }
  } catch (...) {
    walkError = std::current_exception();
  }

  host.setControlsEnabled(true);
  host.setBusy(false);
  host.setWaitPointer(false);

  try {
    host.refreshFileList();
  } catch (...) {
    // The error that ended the walk is the one the user needs to see: it
    // names the file that stopped the run.
    if (!walkError) throw;
  }
  if (walkError) std::rethrow_exception(walkError);
}

void runSelectedFile(RunHost& host, engine::TextBuffer& buffer) {
  const std::string path = host.selectedFullPath();
  if (path.empty() || !platform::fileExists(path)) {
    host.showInformation(kChooseFile);
    return;
  }
  if (!Check(host)) return;

  // What is clicked or typed while the job works is thrown away afterwards,
  // also when it fails: one click, one run.
  host.setBusy(true);
  std::exception_ptr error;
  try {
    runJob(host, buffer, path);
    const int selected = host.selectedIndex();
    host.refreshFileList();
    host.setSelectedIndex(selected);
  } catch (...) {
    error = std::current_exception();
  }
  host.setBusy(false);
  if (error) std::rethrow_exception(error);
}

}  // namespace run
