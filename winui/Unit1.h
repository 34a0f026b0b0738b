#pragma once
// The main window's Windows face: the controls of window/MainDesign.h as
// Windows' own controls (buttons, edits, check boxes, group boxes, labels,
// list boxes, a drop-down list), shown as its presenter
// (window::MainPresenter) says, the user's actions passed on to it. Every
// rule lies with the presenter; this holds what Windows asks of a window:
// places scaled to the monitor's density, fonts, colours (the system's in
// high-contrast mode), keys, the pointer and the boxes.

#include "settings/SettingsLocation.h"
#include "window/MainDesign.h"
#include "window/MainPresenter.h"
#include "window/MainView.h"
#include "winui/Fonts.h"

#include <windows.h>

#include <commctrl.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TForm2;

namespace winui {
class FieldEdit;
}

class TForm1 : public window::MainView {
public:
  // Builds the window, hidden, and its presenter, which fills it: the
  // settings come from the file at settings (a plain path will do; the
  // program passes the place settings::settingsLocationForProgram chose).
  explicit TForm1(settings::SettingsLocation settings);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  HWND handle() const { return window_; }
  // A control, by its designed name's id.
  HWND control(window::ControlId id) const { return controls_[static_cast<std::size_t>(id)]; }
  window::MainPresenter& presenter() { return *presenter_; }
  // The help window that "Помощь" shows (not owned).
  void setHelpWindow(TForm2* help) { help_ = help; }
  // Or the maker of that window, called the first time "Помощь" is pressed
  // and not again; the window it gives stays its caller's. The program's
  // start is spared a window that is shown only on request.
  void setHelpWindowMaker(std::function<TForm2*()> make) { makeHelp_ = std::move(make); }

  // Shows the window (showCommand as ShowWindow takes it) and tells the presenter.
  void show(int showCommand = SW_SHOWNORMAL);
  // Called once the window agreed to close and hid (the program ends there).
  std::function<void()> onClosed;

  // The density the window is laid out for (dots per inch), and its fonts.
  UINT dpi() const { return dpi_; }
  HFONT textFont() const { return font_.get(); }
  HFONT buttonFont() const { return boldFont_.get(); }
  // True while the system's high-contrast colours are in use.
  bool highContrast() const { return highContrast_; }

  // --- window::MainView ----------------------------------------------------
  void setFolderRows(const std::vector<window::FolderRow>& rows, int currentRow) override;
  int currentFolderRow() const override;
  void setDrives(const std::vector<std::string>& texts) override;
  void showDrive(int index) override;
  void setFiles(const std::vector<std::string>& names) override;
  int selectedFile() const override;
  void selectFile(int index) override;
  void clearFileSelection() override;
  void setCountText(const std::string& text) override;
  std::string fieldText(window::ControlId field) const override;
  void setFieldText(window::ControlId field, const std::string& text) override;
  bool isChecked(window::ControlId box) const override;
  void setChecked(window::ControlId box, bool checked) override;
  void showTextFields(bool multiLine) override;
  void enableControl(window::ControlId control, bool enabled) override;
  void focus(window::ControlId control) override;
  void setWaitPointer(bool on) override;
  void holdInput(bool hold) override;
  void repaintNow() override;
  void showInformation(const std::string& title, const std::string& text) override;
  bool askQuestion(const std::string& title, const std::string& text) override;
  void showError(const std::string& title, const std::string& text) override;
  window::Point windowPosition() const override;
  window::Size clientSize() const override;
  bool isWindowMaximized() const override;
  void placeWindow(window::Point position, window::Size client) override;
  std::optional<window::Size> desktopSize() const override;
  void closeWindow() override;
  void showHelp() override;

  // The procedure of the window's class.
  static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
  static LRESULT CALLBACK groupProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                    DWORD_PTR self);
  static LRESULT CALLBACK folderListProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR self);
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handleCommand(HWND from, int code);
  bool previewKey(const MSG& message);

  void createControls();
  window::ControlId idOf(HWND control) const;
  winui::FieldEdit* field(window::ControlId id) const;
  // Fonts, item heights and the places of every control for the density.
  void applyDpi();
  // Every control where the design's layout puts it for the client size,
  // when the client size or the density differs from the ones they were
  // last placed for (a window is told its size again when first shown).
  void placeControls();
  // What a check box needs for its box and caption, in pixels.
  int checkBoxWidth(HWND box, HDC dc) const;
  // The colours for the system's settings: the design's, or the system's
  // own in high-contrast mode.
  void applyColours();
  LRESULT controlColour(UINT message, HDC dc, HWND control);
  void paintGroup(HWND group);
  void drawFolderRow(const DRAWITEMSTRUCT& item);
  LRESULT drawCheckBox(NMCUSTOMDRAW& draw);
  void moveFocus(bool forward);
  void rememberRestoredSize();

  HWND window_ = nullptr;
  std::array<HWND, window::kControlCount> controls_{};
  std::array<std::unique_ptr<winui::FieldEdit>, window::kControlCount> fields_;
  std::unique_ptr<window::MainPresenter> presenter_;
  TForm2* help_ = nullptr;
  std::function<TForm2*()> makeHelp_;

  UINT dpi_ = 96;
  struct Placement {
    int width = -1, height = -1;
    UINT dpi = 0;
    bool operator==(const Placement&) const = default;
  } placedFor_;  // the client size and density the controls were last placed for
  winui::Font font_;
  winui::Font boldFont_;
  HICON openFolder_ = nullptr;
  HICON closedFolder_ = nullptr;

  bool highContrast_ = false;
  COLORREF face_ = 0;
  HBRUSH faceBrush_ = nullptr;
  HBRUSH fieldBrush_ = nullptr;

  HWND lastFocus_ = nullptr;  // the control that had the focus when the window was left
  window::Size restoredClient_{window::kDesignedClient};
  // Set while the program sets a text or a tick: no change of the user's.
  bool presenterSets_ = false;
  bool closed_ = false;
};
