/*
 * Shows errors in one task-modal, ownerless box with the error icon, converting the UTF-8 title
 * and text to wide text; an exception's text comes from errorBoxText.
 */
#include "winui/ErrorDisplay.h"

#include "platform/WideText.h"
#include "window/ErrorText.h"
#include "window/Texts.h"
#include "winui/SystemSeams.h"

namespace winui {

void showErrorText(const std::string& title, const std::string& text) {
  seams().messageBox(nullptr, platform::toWide(text), platform::toWide(title),
                     MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

void showError(std::exception_ptr error) {
  showErrorText(std::string(window::kTitle), window::errorBoxText(error));
}

}  // namespace winui
