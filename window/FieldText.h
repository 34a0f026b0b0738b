#pragma once
// The rules of the main window's text fields. Their texts are Windows-1251:
// a field takes in only characters the code page holds, and gives its text
// as the code page's bytes (a memo's lines joined by CR LF). The faces'
// fields hold UTF-16 text, so the checks here read UTF-16 units.

#include <cstddef>
#include <string>
#include <string_view>

namespace window {

// True when a field may take in c: a character of Windows-1251 other than
// NUL. Typing, pasting, dropping or an input method committing a text that
// holds any other character inserts nothing, leaves the text as it was and
// beeps.
bool fieldTakes(char32_t c);
// The same for every unit of a UTF-16 text; a surrogate is half of a
// character beyond the code page's reach.
bool fieldTakes(std::u16string_view text);

// A field's UTF-16 text as Windows-1251 bytes. The fields take in nothing
// else, so this always succeeds; should a text ever hold another character,
// it throws std::runtime_error rather than put a stand-in in its place.
std::string fieldBytes(std::u16string_view text);

// The mask field takes at most limit typed or pasted characters: an
// insertion is cut so that the text then holds no more than that, and what
// the insertion did not replace is never cut, so a longer text set by the
// program can be shortened but grows no longer. Undo and redo bring back
// texts the field held before, whole. The face tells the limit what the
// field holds after every change, and asks it about every edit before the
// field takes it.
class InsertionLimit {
public:
  explicit InsertionLimit(std::size_t limit) : limit_(limit) {}

  // The field's text and how many of its characters are selected, after
  // every change of either.
  void remember(std::u16string_view text, std::size_t selectionLength);
  // While set aside (the program sets a text, the user undoes or redoes an
  // edit), an edit is taken whole.
  void setAside(bool aside) { aside_ = aside; }
  bool isSetAside() const { return aside_; }

  // An edit would make the field hold text with the cursor at cursor. When
  // it inserted characters right before the cursor, how many of them, right
  // before the cursor, must go again; anything else (a deletion, an edit
  // that is no insertion, an edit while set aside) is taken as it is: 0.
  std::size_t excess(std::u16string_view text, std::size_t cursor) const;

private:
  std::size_t limit_;
  std::u16string previous_;
  std::size_t selectionLength_ = 0;
  bool aside_ = false;
};

// The one-line field's text when multi-line mode ends: the memo's text up to
// its first line break, at most settings::kMaxLineLength characters.
std::string firstLine(std::string_view memoText);

// A memo's text as the field holds it: CR LF, a lone CR and a lone LF each
// end a line and become CR LF; a final line break stays.
std::string crLfText(std::string_view text);

}  // namespace window
