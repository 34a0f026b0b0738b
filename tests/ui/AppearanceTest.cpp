// Fonts at any screen scale and colours under light and dark themes, as the
// widgets draw them: every text of the main window keeps a contrast of 4.5:1
// with what it is drawn on, the light theme's look stays as it was, and the
// help window looks the same under any theme. (The colour rules themselves:
// tests/window/ColoursTest.cpp.)

#include "UiTestSupport.h"
#include "tests/support/TempFolder.h"

#include "ui/Appearance.h"
#include "ui/DirectoryListBox.h"
#include "ui/FileListBox.h"
#include "ui/Fonts.h"
#include "ui/LimitedLineEdit.h"
#include "ui/Memo.h"
#include "ui/Unit2.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ui;
using testsupport::TempFolder;

// The contrast of two colours as the window's rules measure it.
double contrastRatio(const QColor& a, const QColor& b) { return window::contrastRatio(colourOf(a), colourOf(b)); }
using window::kMinTextContrast;
// The colour rules' button face and window white as QColors, so the dark-theme tests can compare
// them directly with what widget palettes report.
const QColor kButtonFace = qColor(window::kButtonFace);
const QColor kWindowWhite = qColor(window::kWindowWhite);

// What a control draws: how many pixels carry the text colour (within a
// small tolerance for smoothed edges), and the colour right around them,
// which is what the text stands on: the commonest colour three pixels away
// from a text pixel, colours that differ only a little (a shaded face)
// taken together.
struct Drawn {
  // The mean colour of the fullest neighbour bin in measure; it stays a default QColor when no
  // text pixel has a neighbour that differs from the glyph.
  QColor background;
  // Counts pixels within 16 per channel of the text colour; callers require more than five, so a
  // blank control or text in another colour fails instead of passing against a meaningless
  // background.
  int textPixels = 0;
};

// True only when each of the three channels differs by at most tolerance; alpha is not looked at,
// which is why callers convert to RGB32 first.
bool near(QRgb pixel, const QColor& colour, int tolerance) {
  return std::abs(qRed(pixel) - colour.red()) <= tolerance &&
         std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
         std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// Scans every pixel once. For each text-coloured pixel it samples the four pixels three steps
// away, drops those still close to the glyph, and sorts the rest into coarse bins of channel/24.
// The fullest bin wins and its mean is the background. Example: neighbours (200,200,200) and
// (215,210,205) both fall in bin 8,8,8 and average to about (207,205,202), so a gently shaded face
// counts as one colour.
Drawn measure(const QImage& picture, const QColor& text) {
  // Grabs may carry alpha or another pixel layout; RGB32 makes pixel() and the channel reads
  // uniform for every caller.
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  struct Bin {
    int count = 0;
    long r = 0, g = 0, b = 0;
  };
  // Keyed by the three quantised channels packed into one int; each channel/24 is at most 10, so
  // the shifts by 16 and 8 never let two colours share a key.
  QHash<int, Bin> around;
  Drawn drawn;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // A tolerance of 16 still counts text drawn with slight rounding or smoothing as text.
      if (!near(image.pixel(x, y), text, 16)) continue;
      ++drawn.textPixels;
      for (const QPoint step : {QPoint(3, 0), QPoint(-3, 0), QPoint(0, 3), QPoint(0, -3)}) {
        const QPoint p = QPoint(x, y) + step;
        // Steps that leave the image are dropped rather than clamped, so pixels near the edge
        // contribute fewer neighbours.
        if (!image.rect().contains(p)) continue;
        const QRgb pixel = image.pixel(p);
        // The wider tolerance of 64 keeps antialiased glyph edges out of the bins, so they cannot
        // outvote the real face.
        if (near(pixel, text, 64)) continue;  // the glyph itself or its smoothed edge
        Bin& bin = around[(qRed(pixel) / 24) << 16 | (qGreen(pixel) / 24) << 8 | (qBlue(pixel) / 24)];
        ++bin.count;
        bin.r += qRed(pixel);
        bin.g += qGreen(pixel);
        bin.b += qBlue(pixel);
      }
    }
  }
  // On a tie the first bin met wins, and QHash iteration order is unspecified, so near-equal faces
  // may give either colour.
  const Bin* most = nullptr;
  for (auto it = around.cbegin(); it != around.cend(); ++it) {
    if (!most || it.value().count > most->count) most = &it.value();
  }
  // Without any bin, for example when the text colour never appears, background stays a default
  // QColor and the textPixels check reports the real problem.
  if (most)
    drawn.background = QColor(int(most->r / most->count), int(most->g / most->count), int(most->b / most->count));
  return drawn;
}

// Sets the application's palette (the desktop theme) for the test's life.
class ThemePalette {
public:
  // Saves the palette in force before replacing it, so the destructor puts that exact palette
  // back; nested instances therefore restore in reverse order of construction.
  explicit ThemePalette(const QPalette& palette) : saved_(QApplication::palette()) {
    QApplication::setPalette(palette);
  }
  ~ThemePalette() { QApplication::setPalette(saved_); }

private:
  QPalette saved_;
};

// The parameter of MainWindowColours: Dark installs darkThemePalette for the test's life, Light
// keeps the application's own palette.
enum class Theme { Light, Dark };

class MainWindowColours : public ::testing::TestWithParam<Theme> {
protected:
  // Order matters: the theme goes in before the window is built so the window starts under it, and
  // the files exist before setFolder so both lists have rows and a subfolder to draw. Setting text
  // in the find and replace fields gives them glyphs to measure.
  void SetUp() override {
    uitest::ensureApplication();
    if (GetParam() == Theme::Dark) theme_ = std::make_unique<ThemePalette>(darkThemePalette());
    files_.createFile("Тексты/readme.txt");
    files_.createFile("Тексты/notes.txt");
    files_.createFolder("Тексты/Архив");
    window_ = std::make_unique<TForm1>(settings_.at("Parloven.ini"));
    window_->presenter().setFolder(files_.at("Тексты"));
    window_->Edit_Find->setText(QStringLiteral("старый текст"));
    window_->Edit_Replace->setText(QStringLiteral("новый текст"));
    window_->show();
    // Resized to the designed client size after showing, so every grab is taken at the layout the
    // colours were chosen for.
    window_->resize(window::kDesignedClient.width, window::kDesignedClient.height);
  }
  // The window is destroyed first, while the dark palette is still set; only then does the
  // ThemePalette destructor restore the saved one.
  void TearDown() override {
    window_.reset();
    theme_.reset();
  }

  // One text to check: a label for messages, the widget to grab, the palette role its text is
  // drawn in, and the part of the widget to grab.
  struct Text {
    const char* name;
    QWidget* control;
    QPalette::ColorRole role;
    QRect area;  // empty: the whole control
  };

  // Every text of the window, in the colour role it is drawn in.
  std::vector<Text> texts() {
    TForm1& w = *window_;
    // A group box's caption sits in a strip one font line high at its top; grabbing only that
    // strip keeps the controls inside the box out of the measurement.
    auto caption = [](QGroupBox* box) { return QRect(0, 0, box->width(), QFontMetrics(box->font()).height()); };
    return {
        {"GBox_Path", w.GBox_Path, QPalette::WindowText, caption(w.GBox_Path)},
        {"GBox_Text", w.GBox_Text, QPalette::WindowText, caption(w.GBox_Text)},
        {"Lab_Drive", w.Lab_Drive, QPalette::WindowText, {}},
        {"Lab_Dir", w.Lab_Dir, QPalette::WindowText, {}},
        {"Lab_File", w.Lab_File, QPalette::WindowText, {}},
        {"Lab_Count", w.Lab_Count, QPalette::WindowText, {}},
        {"Lab_Mask", w.Lab_Mask, QPalette::WindowText, {}},
        {"Lab_Find", w.Lab_Find, QPalette::WindowText, {}},
        {"Lab_Replace", w.Lab_Replace, QPalette::WindowText, {}},
        {"DCBox", w.DCBox, QPalette::ButtonText, {}},
        {"DLBox", w.DLBox, QPalette::Text, {}},
        {"FLBox", w.FLBox, QPalette::Text, {}},
        {"Edit_Mask", w.Edit_Mask, QPalette::Text, {}},
        {"Edit_Find", w.Edit_Find, QPalette::Text, {}},
        {"Edit_Replace", w.Edit_Replace, QPalette::Text, {}},
        {"CBox_Case", w.CBox_Case, QPalette::WindowText, {}},
        {"CBox_Multiline", w.CBox_Multiline, QPalette::WindowText, {}},
        {"But_All", w.But_All, QPalette::ButtonText, {}},
        {"But_One", w.But_One, QPalette::ButtonText, {}},
        {"But_Help", w.But_Help, QPalette::ButtonText, {}},
        {"But_Cancel", w.But_Cancel, QPalette::ButtonText, {}},
    };
  }

  // Takes the text colour from the control's own Active palette, grabs the control or its area,
  // lets measure find what the text stands on, then checks both that enough text was drawn and
  // that the contrast reaches kMinTextContrast.
  void expectReadable(const Text& t) {
    const QColor text = t.control->palette().color(QPalette::Active, t.role);
    // A default QRect is empty, so entries written with {} grab the whole widget.
    const QPixmap picture = t.area.isEmpty() ? t.control->grab() : t.control->grab(t.area);
    const Drawn drawn = measure(picture.toImage(), text);
    EXPECT_GT(drawn.textPixels, 5) << t.name << ": no text drawn in " << text.name().toStdString();
    EXPECT_GE(contrastRatio(text, drawn.background), kMinTextContrast)
        << t.name << ": " << text.name().toStdString() << " on " << drawn.background.name().toStdString();
  }

  TempFolder settings_;
  TempFolder files_;
  std::unique_ptr<ThemePalette> theme_;
  std::unique_ptr<TForm1> window_;
};

TEST_P(MainWindowColours, EveryTextKeepsItsContrastWithWhatItStandsOn) {
  // Each entry of texts() is checked in turn; a failure names the control and both colours, and
  // the loop carries on with the rest.
  for (const Text& t : texts()) expectReadable(t);
  // The multi-line fields, shown in the other mode.
  window_->CBox_Multiline->setChecked(true);
  // The text is set after the mode switch, so the memos that are now shown have glyphs to measure.
  window_->Memo_Find->setText(QStringLiteral("первая строка\r\nвторая строка"));
  window_->Memo_Replace->setText(QStringLiteral("одна строка"));
  // The viewport is grabbed rather than the memo, keeping its frame and scroll bars out of the
  // background count.
  expectReadable({"Memo_Find", window_->Memo_Find->viewport(), QPalette::Text, {}});
  expectReadable({"Memo_Replace", window_->Memo_Replace->viewport(), QPalette::Text, {}});
}

// Checks palettes rather than pixels: under both themes the fields keep text (0,0,128) on
// (224,224,224), the window and three of its controls keep window text (0,0,128), and the lists
// and drive box take the window's face as their base.
TEST_P(MainWindowColours, NavyTextsStayNavyOnTheirDesignedFields) {
  TForm1& w = *window_;
  for (QWidget* field :
       std::initializer_list<QWidget*>{w.Edit_Mask, w.Edit_Find, w.Edit_Replace, w.Memo_Find, w.Memo_Replace}) {
    EXPECT_EQ(field->palette().color(QPalette::Text), QColor(0, 0, 128)) << field->objectName().toStdString();
    EXPECT_EQ(field->palette().color(QPalette::Base), QColor(224, 224, 224)) << field->objectName().toStdString();
  }
  for (QWidget* control : std::initializer_list<QWidget*>{&w, w.Lab_Count, w.CBox_Case, w.GBox_Path})
    EXPECT_EQ(control->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  // The lists and the drive selector stand on their parent's face.
  const QColor face = w.palette().color(QPalette::Window);
  EXPECT_EQ(w.DLBox->palette().color(QPalette::Base), face);
  EXPECT_EQ(w.FLBox->palette().color(QPalette::Base), face);
  EXPECT_EQ(w.DCBox->palette().color(QPalette::Button), face);
}

// The selected item of a list: its text in the highlighted-text colour of
// the state the list is drawn in, measured inside the highlight.
void expectSelectedItemReadable(const char* name, QAbstractItemView* view, const QModelIndex& item) {
  // These ASSERTs return from this helper only, so a failed list check still lets the calling test
  // go on to the next list.
  ASSERT_TRUE(item.isValid()) << name;
  ASSERT_TRUE(view->selectionModel()->isSelected(item)) << name;
  // Picks the colour group the way a view is drawn: disabled first, then active or inactive
  // window. During a run the lists are disabled, so Disabled's Highlight and HighlightedText are
  // the colours checked.
  const QPalette::ColorGroup group = !view->isEnabled()       ? QPalette::Disabled
                                     : view->isActiveWindow() ? QPalette::Active
                                                              : QPalette::Inactive;
  const QColor highlight = view->palette().color(group, QPalette::Highlight);
  const QColor text = view->palette().color(group, QPalette::HighlightedText);
  // visualRect is given in viewport coordinates, which is why the viewport, not the view, is
  // grabbed.
  const QImage row =
      view->viewport()->grab(view->visualRect(item)).toImage().convertToFormat(QImage::Format_RGB32);
  // The highlight's own area: an item may be indented, the rest of its row
  // standing on the list's face.
  QRect marked;
  // The bounding rectangle of every pixel within 2 of the highlight colour; the tight tolerance
  // keeps a nearby list face from widening it.
  for (int y = 0; y < row.height(); ++y)
    for (int x = 0; x < row.width(); ++x)
      if (near(row.pixel(x, y), highlight, 2)) marked |= QRect(x, y, 1, 1);
  ASSERT_FALSE(marked.isEmpty()) << name << ": no highlight " << highlight.name().toStdString() << " drawn";
  // Measuring only inside marked means the bins see just the highlight and the text drawn on it.
  const Drawn drawn = measure(row.copy(marked), text);
  EXPECT_GT(drawn.textPixels, 5) << name << ": no text drawn in " << text.name().toStdString();
  EXPECT_GE(contrastRatio(text, drawn.background), kMinTextContrast)
      << name << ": " << text.name().toStdString() << " on " << drawn.background.name().toStdString();
}

TEST_P(MainWindowColours, SelectedItemsKeepTheirContrastEnabledAndDuringARun) {
  TForm1& w = *window_;
  // In every state a style may draw them in.
  for (QWidget* control : std::initializer_list<QWidget*>{w.DLBox, w.FLBox, w.DCBox, w.DCBox->view()}) {
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      const QPalette& p = control->palette();
      EXPECT_GE(contrastRatio(p.color(group, QPalette::Highlight), p.color(group, QPalette::HighlightedText)),
                kMinTextContrast)
          << control->metaObject()->className() << " in colour group " << group;
    }
  }

  // Selects the second file so the folder list's current row and row 1 of the file list are both
  // selected items to measure.
  w.presenter().setSelectedIndex(1);
  // Run twice, enabled and then disabled; expectSelectedItemReadable switches to the Disabled
  // group for the second run.
  const auto lists = [&] {
    expectSelectedItemReadable("DLBox", w.DLBox, w.DLBox->currentIndex());
    expectSelectedItemReadable("FLBox", w.FLBox, w.FLBox->model()->index(1, 0));
  };
  lists();
  w.presenter().setControlsEnabled(false);  // as during an all-files run: the walking selection
  lists();
  // Re-enabled before the drop-down opens, so the popup is measured in its normal state.
  w.presenter().setControlsEnabled(true);

  // The drive selector's drop-down list.
  w.DCBox->showPopup();
  QAbstractItemView* dropDown = w.DCBox->view();
  expectSelectedItemReadable("DCBox", dropDown, dropDown->model()->index(w.DCBox->currentIndex(), 0));
  w.DCBox->hidePopup();
}

TEST_P(MainWindowColours, DisabledButtonsLookDisabledDuringARun) {
  TForm1& w = *window_;
  const QPalette theme = QApplication::palette();
  const QColor enabledText = theme.color(QPalette::Active, QPalette::WindowText);
  const QColor disabledText = theme.color(QPalette::Disabled, QPalette::WindowText);
  // If the theme gave both states the same colour, the checks below could not tell them apart, so
  // the test stops here.
  ASSERT_NE(enabledText, disabledText);
  // Inside the button's frame: its rounded corners show the window's face.
  const auto caption = [](QPushButton* b) { return b->grab(b->rect().adjusted(3, 3, -3, -3)).toImage(); };
  w.presenter().setControlsEnabled(false);
  for (QPushButton* b : {w.But_All, w.But_One, w.But_Help}) {
    const QImage picture = caption(b);
    // No pixel in the enabled colour and more than five in the disabled one: the caption is drawn
    // only in the disabled colour.
    EXPECT_EQ(measure(picture, enabledText).textPixels, 0) << b->objectName().toStdString();
    EXPECT_GT(measure(picture, disabledText).textPixels, 5) << b->objectName().toStdString();
  }
  // Close stays enabled and looks it.
  EXPECT_GT(measure(caption(w.But_Cancel), enabledText).textPixels, 5);
  // After enabling again the caption must return to the enabled colour, so the disabled look does
  // not stick.
  w.presenter().setControlsEnabled(true);
  EXPECT_GT(measure(caption(w.But_All), enabledText).textPixels, 5);
}

// The name generator gives the instances the suffixes Light and Dark in test output.
INSTANTIATE_TEST_SUITE_P(Themes, MainWindowColours, ::testing::Values(Theme::Light, Theme::Dark),
                         [](const auto& info) { return info.param == Theme::Light ? "Light" : "Dark"; });

// Under the application's default palette the window keeps the theme's face, base and button
// colours unchanged, and button captions use the theme's WindowText.
TEST(MainWindowTheme, ALightThemesFaceIsKeptAsItIs) {
  uitest::WindowFixture f;
  const QPalette theme = QApplication::palette();
  EXPECT_EQ(f.window->palette().color(QPalette::Window), theme.color(QPalette::Window));
  EXPECT_EQ(f.window->CBox_Case->palette().color(QPalette::Base), theme.color(QPalette::Base));
  EXPECT_EQ(f.window->But_All->palette().color(QPalette::Button), theme.color(QPalette::Button));
  EXPECT_EQ(f.window->But_All->palette().color(QPalette::ButtonText), theme.color(QPalette::WindowText));
}

TEST(MainWindowTheme, AThemesHighlightThatReadsIsKeptAsItIs) {
  uitest::ensureApplication();
  QPalette navy = QApplication::palette();
  navy.setColor(QPalette::Highlight, QColor(0, 0, 128));
  navy.setColor(QPalette::HighlightedText, Qt::white);
  // Constructed before the fixture so the window is built under this palette; locals are destroyed
  // in reverse order, so the window goes before the palette is restored.
  const ThemePalette theme(navy);
  uitest::WindowFixture f;
  for (QWidget* control :
       std::initializer_list<QWidget*>{f.window->DLBox, f.window->FLBox, f.window->DCBox->view()}) {
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      EXPECT_EQ(control->palette().color(group, QPalette::Highlight), QColor(0, 0, 128));
      EXPECT_EQ(control->palette().color(group, QPalette::HighlightedText), QColor(Qt::white));
    }
  }
}

// Under the dark theme the window's face becomes kButtonFace and the check box's base
// kWindowWhite, while the buttons keep the dark theme's own button and text colours.
TEST(MainWindowTheme, UnderADarkThemeTheNavyTextsGetTheLightFaceAndTheButtonsKeepTheTheme) {
  uitest::ensureApplication();
  const ThemePalette dark(darkThemePalette());
  uitest::WindowFixture f;
  EXPECT_EQ(f.window->palette().color(QPalette::Window), kButtonFace);
  EXPECT_EQ(f.window->CBox_Case->palette().color(QPalette::Base), kWindowWhite);  // behind the navy tick
  EXPECT_EQ(f.window->But_All->palette().color(QPalette::Button), darkThemePalette().color(QPalette::Button));
  EXPECT_EQ(f.window->But_All->palette().color(QPalette::ButtonText),
            darkThemePalette().color(QPalette::WindowText));
}

// The inner block bounds the dark palette: leaving it restores the saved one, and the same window
// must follow both changes without being rebuilt.
TEST(MainWindowTheme, FollowsAThemeChangeWhileRunning) {
  uitest::WindowFixture f;
  f.window->show();
  // Read before the dark palette goes in, for comparison once it has been removed again.
  const QColor lightFace = QApplication::palette().color(QPalette::Window);
  {
    const ThemePalette dark(darkThemePalette());
    EXPECT_EQ(f.window->palette().color(QPalette::Window), kButtonFace);
    EXPECT_EQ(f.window->FLBox->palette().color(QPalette::Base), kButtonFace);
    EXPECT_EQ(f.window->But_One->palette().color(QPalette::ButtonText),
              darkThemePalette().color(QPalette::WindowText));
  }
  EXPECT_EQ(f.window->palette().color(QPalette::Window), lightFace);
  EXPECT_EQ(f.window->FLBox->palette().color(QPalette::Base), lightFace);
}

TEST(HelpWindowTheme, LooksTheSameUnderALightAndADarkTheme) {
  uitest::ensureApplication();
  // Builds, shows and grabs a fresh help window on each call, so each pair of images reflects the
  // palette in force at that moment; the window is destroyed on return and only the images remain.
  auto pictures = [] {
    TForm2 help(QStringLiteral("Parloven  ver 1.4"));
    help.show();
    return std::pair{help.infoPanel()->grab().toImage(), help.memo()->viewport()->grab().toImage()};
  };
  // The light pictures are taken before the dark palette is installed on the next line.
  const auto light = pictures();
  const ThemePalette dark(darkThemePalette());
  const auto darkPictures = pictures();
  // QImage equality compares size, format and every pixel, so any single differing pixel fails.
  EXPECT_EQ(light.first, darkPictures.first) << "the information panel";
  EXPECT_EQ(light.second, darkPictures.second) << "the help text";
}

// --- Fonts -----------------------------------------------------------------

bool installed(const char* family) {
  // Compared without case, so a family registered with other capitals still counts as installed.
  return QFontDatabase::families().contains(QString::fromLatin1(family), Qt::CaseInsensitive);
}

// At scale 1.0, given explicitly or by the default arguments, the matched family must be the
// design face; skipped where that face is not installed.
TEST(DesignFonts, AtScaleOneTheDesignFaceIsUsedEvenWhenItIsABitmap) {
  uitest::ensureApplication();
  if (!installed("MS Sans Serif")) GTEST_SKIP() << "no \"MS Sans Serif\" here (Debian package fonts-wine)";
  // QFontInfo reports the family actually matched, not the one requested, so a silent substitution
  // fails here.
  EXPECT_EQ(QFontInfo(sansSerifFont()).family(), QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(QFontInfo(sansSerifFont(false, 1.0)).family(), QStringLiteral("MS Sans Serif"));
}

TEST(DesignFonts, AtEveryOtherScaleEveryFontIsScalableAtItsDesignSize) {
  uitest::ensureApplication();
  // Each entry: a factory taking the scale ratio, the expected pixel size and the expected
  // boldness.
  struct Font {
    const char* name;
    QFont (*make)(qreal);
    int pixels;
    bool bold;
  };
  const Font fonts[] = {
      {"sans", [](qreal r) { return sansSerifFont(false, r); }, 11, false},
      {"sans bold", [](qreal r) { return sansSerifFont(true, r); }, 11, true},
      {"tahoma 12", [](qreal r) { return tahomaFont(12, r); }, 12, false},
      {"times 19 bold", [](qreal r) { return timesFont(19, true, r); }, 19, true},
  };
  // At every ratio the pixel size must stay the design size, so scaling does not change the font's
  // pixel size, and the matched face must be scalable.
  for (const qreal ratio : {1.25, 1.5, 1.75, 2.0, 3.0}) {
    for (const Font& f : fonts) {
      const QFont font = f.make(ratio);
      const QFontInfo info(font);
      // Asks about the matched family and style, which is what will be drawn, not the family that
      // was requested.
      EXPECT_TRUE(QFontDatabase::isScalable(info.family(), info.styleName()))
          << f.name << " at " << ratio << ": " << info.family().toStdString() << " is not scalable";
      EXPECT_EQ(font.pixelSize(), f.pixels) << f.name << " at " << ratio;
      EXPECT_EQ(info.bold(), f.bold) << f.name << " at " << ratio;
    }
  }
}

TEST(DesignFonts, TheScalableStandInSetsTheCaptionsAsWideAsTheDesignFace) {
  uitest::ensureApplication();
  if (!installed("MS Sans Serif")) GTEST_SKIP() << "no \"MS Sans Serif\" here (Debian package fonts-wine)";
  // Metrics at scale 1.0, the design face, against scale 2.0, where the previous test demands a
  // scalable family.
  const QFontMetrics design(sansSerifFont(false, 1.0));
  const QFontMetrics scaled(sansSerifFont(false, 2.0));
  for (const char* caption :
       {"  Папка с файлами  ", "Диск:", "Папка:", "Файлы:", "Всего 1000 файла(ов)", "Тип файлов:", "  Текст  ",
        "Найти:", "Заменить:", "Учитывать регистр", "Многострочный поиск"}) {
    const QString text = QString::fromUtf8(caption);
    // Each caption's advance may differ by at most 3 px; line height, checked after the loop, by
    // at most 2 px.
    EXPECT_NEAR(scaled.horizontalAdvance(text), design.horizontalAdvance(text), 3) << caption;
  }
  EXPECT_NEAR(scaled.height(), design.height(), 2);
}

TEST(DesignFonts, FirstInstalledFamilySkipsMissingAndBitmapFamilies) {
  uitest::ensureApplication();
  // The general system font is the result expected when no listed family qualifies.
  const QString fallback = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  // With false a missing family is skipped and the next installed one returned; with true and only
  // missing families, the system font comes back.
  EXPECT_EQ(firstInstalledFamily({"No Such Family 7", "DejaVu Sans"}, false), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(firstInstalledFamily({"No Such Family 7"}, true), fallback);
  // Only where the design face is installed: with true it is passed over for the next family,
  // matching the bitmap rule the test name states.
  if (installed("MS Sans Serif")) {
    EXPECT_EQ(firstInstalledFamily({"MS Sans Serif", "DejaVu Sans"}, false), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(firstInstalledFamily({"MS Sans Serif", "DejaVu Sans"}, true), QStringLiteral("DejaVu Sans"));
  }
}

}  // namespace
