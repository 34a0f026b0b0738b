#pragma once
// The help window's Qt face: window/HelpDesign.h's usage text, and over its
// top the information panel with the program's title, a drawn gradient and
// the maker's web and mail links.
//
// Lifetime: the window is a top-level widget created hidden at start-up. It
// carries Qt::WA_QuitOnClose = false, so it never keeps the application
// alive: with QApplication::quitOnLastWindowClosed (the default) the event
// loop ends as soon as the main window closes, even while help is shown.
// (This holds whether it is created without a parent or as a child window of
// the main window.) Closing it by its close box or Esc only hides it; its
// close event is always accepted, so the application's quit, which asks every
// window to close, is never refused by it.

#include <QImage>
#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QPlainTextEdit;

class TForm2 : public QWidget {
  Q_OBJECT
public:
  // The title shown in the panel is the program's (window::kTitle).
  explicit TForm2(QWidget* parent = nullptr);
  // The title shown in the panel is the given one.
  explicit TForm2(const QString& appTitle, QWidget* parent = nullptr);

  // Shows the window; when it is already shown, brings it forward. Centred on
  // the available desktop the first time, later keeping its last place.
  void showHelp();

  // The controls, for the main window's picture tool and for tests.
  QPlainTextEdit* memo() const { return Memo1; }
  QFrame* infoPanel() const { return Pan_Info; }
  QLabel* infoImage() const { return Img_Info; }
  QLabel* titleLabel() const { return Lab_PName; }
  QLabel* townDateLabel() const { return Lab_TownDate; }
  QLabel* siteLabel() const { return Lab_Site; }
  QLabel* postLabel() const { return Lab_Post; }
  // The gradient drawn at creation.
  const QImage& gradientImage() const { return gradient_; }

  // An image w x h filled with the panel's gradient (window::help::gradientColour),
  // one line per row.
  static QImage drawGradient(int w, int h);

public slots:
  void Lab_SiteClick();
  void Lab_PostClick();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void FormCreate();
  void centreOnDesktop();
  bool FormKeyDown(QKeyEvent* event);
  // The fonts for the device pixel ratio of the window's screen.
  void applyFonts(qreal ratio);

  QString appTitle_;
  QPlainTextEdit* Memo1 = nullptr;
  QFrame* Pan_Info = nullptr;
  QLabel* Img_Info = nullptr;
  QLabel* Lab_PName = nullptr;
  QLabel* Lab_TownDate = nullptr;
  QLabel* Lab_Site = nullptr;
  QLabel* Lab_Post = nullptr;
  QImage gradient_;
  bool placed_ = false;
  qreal fontsRatio_ = 1.0;
};
