#pragma once
// The help window's Windows face: window/HelpDesign.h's usage text, and over
// its top the information panel with the program's title, a drawn gradient,
// the place and date, and the maker's web and mail links.
//
// A top-level window of its own, created hidden; closing it (its close box,
// Esc) only hides it, keeping its text, scroll position and place, and
// showHelp brings it back. It never keeps the program alive: the program
// ends when the main window closes.

#include "winui/Fonts.h"

#include <windows.h>

#include <string>

class TForm2 {
public:
  // The panel shows the program's title (window::kTitle), or title (UTF-8).
  TForm2();
  explicit TForm2(const std::string& title);
  ~TForm2();
  TForm2(const TForm2&) = delete;
  TForm2& operator=(const TForm2&) = delete;

  // Shows the window and brings it forward (restored when minimized):
  // centred on the work area the first time, later where it was left.
  void showHelp();
  void hide();

  HWND handle() const { return window_; }
  HWND memo() const { return Memo1; }
  HWND infoPanel() const { return Pan_Info; }
  HWND titleLabel() const { return Lab_PName; }
  HWND townDateLabel() const { return Lab_TownDate; }
  HWND siteLabel() const { return Lab_Site; }
  HWND postLabel() const { return Lab_Post; }
  UINT dpi() const { return dpi_; }
  HFONT textFont() const { return textFont_.get(); }
  HFONT titleFont() const { return titleFont_.get(); }
  HFONT linkFont() const { return linkFont_.get(); }

  // The links: the web address, and a mail to the maker titled with the
  // program's title.
  void Lab_SiteClick();
  void Lab_PostClick();

  // The procedures of the window's and the panel's classes.
  static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK panelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
  static LRESULT CALLBACK linkProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                   DWORD_PTR self);
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handlePanel(UINT message, WPARAM wParam, LPARAM lParam);
  bool previewKey(const MSG& message);
  void createControls();
  // Sizes, places and fonts for the density.
  void applyDpi();
  // The frame and the gradient's rows within area.
  void paintPanel(HDC dc, const RECT& area);
  // The gradient's rows that lie within rect (in the panel's client area).
  void paintGradient(HDC dc, const RECT& rect) const;
  void drawLink(const DRAWITEMSTRUCT& item);

  std::string title_;
  HWND window_ = nullptr;
  HWND Memo1 = nullptr;
  HWND Pan_Info = nullptr;
  HWND Lab_PName = nullptr;
  HWND Lab_TownDate = nullptr;
  HWND Lab_Site = nullptr;
  HWND Lab_Post = nullptr;
  HWND tips_ = nullptr;
  UINT dpi_ = 96;
  winui::Font textFont_;
  winui::Font titleFont_;
  winui::Font linkFont_;
  HBRUSH textBackground_ = nullptr;
  bool highContrast_ = false;
  bool placed_ = false;
};
