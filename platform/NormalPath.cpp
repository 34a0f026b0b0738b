/*
 * Normalizes paths by their text alone. parse splits a path into a Root kind, the root's written
 * form and the parts between separators; render drops empty and "." parts, resolves ".." when
 * asked, and joins the rest after the root with the style's separator. The public functions differ
 * in whether ".." is resolved and, in absoluteNormalPath, in how a path that is not absolute is
 * first joined to the current folder. Verbatim paths skip all of this and come back as written.
 */
#include "platform/NormalPath.h"

#include "platform/AsciiCase.h"

#include <vector>

namespace platform {

namespace {

enum class Root {
  None,           // relative: "a\b", "a/b"
  Slash,          // POSIX "/"
  Drive,          // Windows "C:\"
  DriveRelative,  // Windows "C:": from the drive's current folder
  CurrentDrive,   // Windows "\": the current drive's root
  Share,          // Windows "\\srv\docs"
  Verbatim,       // Windows "\\?\..." and "\\.\...": left as written
};

struct ParsedPath {
  Root root = Root::None;
  std::string rootText;  // the root as written out: "/", "C:\", "C:", "\", "\\srv\docs"
  // Views into the text handed to parse, valid only while that text lives.
  std::vector<std::string_view> parts;
};

bool isSeparator(char c, PathStyle style) { return c == '/' || (style == PathStyle::Windows && c == '\\'); }

char separatorOf(PathStyle style) { return style == PathStyle::Windows ? '\\' : '/'; }

// The parts of text between separators, empty ones and "." ones included.
std::vector<std::string_view> splitParts(std::string_view text, PathStyle style) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // i reaches text.size() so the last part is pushed too: "a/" gives "a" and "", and "" gives one
  // empty part.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || isSeparator(text[i], style)) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

// The first part of text that is not empty, and text after it.
std::string_view takeName(std::string_view& text, PathStyle style) {
  std::size_t begin = 0;
  while (begin < text.size() && isSeparator(text[begin], style)) ++begin;
  std::size_t end = begin;
  while (end < text.size() && !isSeparator(text[end], style)) ++end;
  const std::string_view name = text.substr(begin, end - begin);
  // The separator after the name stays in text; for "\\srv\docs\a", once server and share are
  // taken, "\a" is left.
  text.remove_prefix(end);
  return name;
}

ParsedPath parse(std::string_view path, PathStyle style) {
  ParsedPath parsed;
  std::string_view rest = path;
  if (style == PathStyle::Posix) {
    if (!rest.empty() && rest.front() == '/') {
      parsed.root = Root::Slash;
      parsed.rootText = "/";
    }
  } else if (rest.size() >= 4 && isSeparator(rest[0], style) && isSeparator(rest[1], style) &&
             (rest[2] == '?' || rest[2] == '.') && isSeparator(rest[3], style)) {
    parsed.root = Root::Verbatim;
    parsed.rootText = std::string(path);
    return parsed;
  } else if (rest.size() >= 2 && isSeparator(rest[0], style) && isSeparator(rest[1], style)) {
    parsed.root = Root::Share;
    rest.remove_prefix(2);
    const std::string_view server = takeName(rest, style);
    const std::string_view share = takeName(rest, style);
    parsed.rootText = "\\\\" + std::string(server);
    if (!share.empty()) parsed.rootText.append("\\").append(share);
  } else if (rest.size() >= 2 && isAsciiLetter(rest[0]) && rest[1] == ':') {
    // Upper-cased so that "c:/x" and "C:\x" end up alike.
    const std::string drive{asciiUpper(rest[0]), ':'};
    rest.remove_prefix(2);
    if (!rest.empty() && isSeparator(rest.front(), style)) {
      parsed.root = Root::Drive;
      parsed.rootText = drive + "\\";
    } else {
      parsed.root = Root::DriveRelative;
      parsed.rootText = drive;
    }
  } else if (!rest.empty() && isSeparator(rest.front(), style)) {
    parsed.root = Root::CurrentDrive;
    parsed.rootText = "\\";
  }
  // When a root was found, rest still holds any separator that follows it, which gives an empty
  // first part that render skips.
  parsed.parts = splitParts(rest, style);
  return parsed;
}

// A ".." above the root has nowhere to go; one at the start of a relative
// path stays.
bool climbsFromRoot(Root root) { return root != Root::None && root != Root::DriveRelative; }

std::string render(const ParsedPath& parsed, bool resolveDotDot, PathStyle style) {
  if (parsed.root == Root::Verbatim) return parsed.rootText;
  std::vector<std::string_view> kept;
  for (std::string_view part : parsed.parts) {
    if (part.empty() || part == ".") continue;
    // Example: "../a/../.." keeps "../.." because a kept ".." is never popped and a rootless path
    // may climb; "/a/../.." gives "/".
    if (part == ".." && resolveDotDot) {
      if (!kept.empty() && kept.back() != "..")
        kept.pop_back();
      else if (!climbsFromRoot(parsed.root))
        kept.push_back(part);
      continue;
    }
    kept.push_back(part);
  }

  std::string out = parsed.rootText;
  const char separator = separatorOf(style);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    // After "/", "C:\" and "\" the first part follows at once; after "C:" too
    // ("C:a"), and after the share's name it needs a separator.
    if (i > 0 || parsed.root == Root::Share) out += separator;
    out.append(kept[i]);
  }
  // Only a path with no root and no part left is empty here, as "./." is.
  if (out.empty()) return ".";
  return out;
}

}  // namespace

bool isAbsolutePath(std::string_view path, PathStyle style) {
  const Root root = parse(path, style).root;
  // DriveRelative and CurrentDrive depend on the current drive's folder, so they are not absolute.
  return root == Root::Slash || root == Root::Drive || root == Root::Share || root == Root::Verbatim;
}

std::string tidyPath(std::string_view path, PathStyle style) {
  // ".." is resolved only for the Windows style; the POSIX style keeps it.
  return render(parse(path, style), style == PathStyle::Windows, style);
}

std::string lexicallyNormalPath(std::string_view path, PathStyle style) {
  return render(parse(path, style), true, style);
}

std::string absoluteNormalPath(std::string_view path, std::string_view currentFolder, PathStyle style) {
  const ParsedPath parsed = parse(path, style);
  const char separator = separatorOf(style);
  std::string full;
  switch (parsed.root) {
    case Root::Slash:
    case Root::Drive:
    case Root::Share:
    case Root::Verbatim:
      // An absolute path ignores currentFolder.
      return lexicallyNormalPath(path, style);
    case Root::None:
      // Example: "a/b" under "/home/x" gives "/home/x/a/b" before normalizing.
      full = std::string(currentFolder) + separator + std::string(path);
      break;
    case Root::CurrentDrive: {
      const ParsedPath current = parse(currentFolder, style);
      // Example: "\a" with current folder "D:\x\y" joins to "D:\\\a", which normalizing turns into
      // "D:\a".
      full = current.rootText + separator + std::string(path);
      break;
    }
    case Root::DriveRelative: {
      const ParsedPath current = parse(currentFolder, style);
      const std::string_view rest = path.substr(2);
      // Both drive texts were upper-cased by parse. Example: "c:a" under "C:\w" gives "C:\w\a",
      // and under "D:\w" gives "C:\a".
      if (current.root == Root::Drive && current.rootText.compare(0, 2, parsed.rootText) == 0)
        full = std::string(currentFolder) + separator + std::string(rest);
      else
        full = parsed.rootText + separator + std::string(rest);
      break;
    }
  }
  return lexicallyNormalPath(full, style);
}

}  // namespace platform
