/*
 * Registers itself as the desktop handler for http and mailto, so opened addresses are appended to
 * urls instead of launched, and unregisters both when destroyed.
 */
#include "tests/support/qt/UrlCatcher.h"

#include <QDesktopServices>

namespace testsupport {

UrlCatcher::UrlCatcher() {
  QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
  QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "open");
}

UrlCatcher::~UrlCatcher() {
  QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

void UrlCatcher::open(const QUrl& url) { urls << url; }

}  // namespace testsupport
