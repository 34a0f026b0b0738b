#pragma once
// Takes the addresses the desktop would have opened, for its lifetime.

#include <QList>
#include <QObject>
#include <QUrl>

namespace testsupport {

class UrlCatcher : public QObject {
  Q_OBJECT
public:
  UrlCatcher();
  ~UrlCatcher() override;

  QList<QUrl> urls;

public slots:
  void open(const QUrl& url);
};

}  // namespace testsupport
