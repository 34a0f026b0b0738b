// Our profile reading next to the system's own: hand-edited INI files, each
// key read through PrivateProfile and through GetPrivateProfileStringA, and
// the answers compared. The files hold ASCII bytes only, so the system's
// code page plays no part.

#include "platform/PrivateProfile.h"

#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <windows.h>

namespace {

using platform::PrivateProfile;
using testsupport::TempFolder;
using testsupport::writeFile;
using namespace std::string_literals;

// What a lookup gives when the key is not found; no trailing blanks (the
// system drops those of a default).
constexpr const char* kDefault = "<default>";

// The system's answer into a buffer of 2048 bytes: the cut of a long value
// at 2047 bytes stands for that buffer and its terminating NUL.
std::string systemRead(const std::string& path, const std::string& section, const std::string& key) {
  std::string buffer(platform::kProfileValueMax + 1, '\0');
  const DWORD size = ::GetPrivateProfileStringA(section.c_str(), key.c_str(), kDefault, buffer.data(),
                                                static_cast<DWORD>(buffer.size()), path.c_str());
  buffer.resize(size);
  return buffer;
}

struct Query {
  std::string section, key;
};

struct ProfileCase {
  const char* what;
  std::string contents;
  std::vector<Query> queries;
};

const std::string kLong(3000, 'x');

// Cases where the rule is clear. Left out, because Wine 8 answers otherwise
// and Windows' own answer is not plain: names asked for with blanks around
// them (Wine drops the blanks, we look for them), a key asked for that starts
// with ';' (Wine finds a comment line as an entry), the section name "" (Wine
// gives the default), NUL bytes, and files that start with a byte-order mark
// (Wine reads those as UTF-8 or UTF-16; they are no Windows-1251 text).
const ProfileCase kCases[] = {
    {"plain",
     "[Option]\r\nMask=*.txt\r\nCase=1\r\n",
     {{"Option", "Mask"}, {"Option", "Case"}, {"Option", "Dir"}}},
    {"letter case", "[OPTION]\r\nMASK=a\r\n", {{"option", "mask"}, {"Option", "Mask"}}},
    {"blanks around names and values", "  [ A ]  \r\n  k  =  v  \r\n\tj\t=\tw x\t\r\n", {{"A", "k"}, {"A", "j"}}},
    {"quotes",
     "[A]\nq1='abc'\nq2=\"abc\"\nq3= ' abc ' \nq4=''abc''\nq5='abc\"\nq6=\"a\"b\"\nq7=''\nq8='\nq9=\"\"\"\n",
     {{"A", "q1"},
      {"A", "q2"},
      {"A", "q3"},
      {"A", "q4"},
      {"A", "q5"},
      {"A", "q6"},
      {"A", "q7"},
      {"A", "q8"},
      {"A", "q9"}}},
    {"blanks of every kind: tab, VT, FF and 0x1A",
     "\v[\fA\x1A]\x1A\n\f k \v= 1\nj=\v\f\x1A v \t\x1A\nq=\x1A'q '\v\n\x1A[B]\nk=2\n",
     {{"A", "k"}, {"A", "j"}, {"A", "q"}, {"B", "k"}}},
    {"other control bytes are no blanks", "[A]\nk=\x1Cv\x1F\n\x1Bj=1\n", {{"A", "k"}, {"A", "j"}}},
    {"empty values", "[A]\nk=\nj=   \n", {{"A", "k"}, {"A", "j"}}},
    {"blanks inside a key", "[A]\nk k=1\n", {{"A", "k k"}, {"A", "k"}}},
    {"value holding '=' and ';'", "[A]\nk=b=c\nj=x ;not a comment\n", {{"A", "k"}, {"A", "j"}}},
    {"duplicate keys", "[A]\nk=1\nK=2\nk=3\n", {{"A", "k"}, {"A", "K"}}},
    {"duplicate sections: only the first is read",
     "[A]\nj=1\n[B]\nk=2\n[a]\nk=3\nj=4\n",
     {{"A", "j"}, {"A", "k"}, {"a", "k"}, {"B", "k"}}},
    {"an empty first copy hides the rest", "[A]\n[A]\nk=1\n", {{"A", "k"}}},
    {"brackets inside a header",
     "[a]b]\nk=1\n[x]]\nj=2\n[ y ] tail\nm=3\n",
     {{"a]b", "k"}, {"a", "k"}, {"x]", "j"}, {"y", "m"}}},
    {"'[' without ']' is an entry of the section above",
     "[Option]\r\n[Other\r\nMask=*.b\r\n[B=1\r\n[\r\n]C[\r\nCase=1\r\n",
     {{"Option", "Mask"}, {"Other", "Mask"}, {"Option", "[B"}, {"Option", "Case"}, {"C", "Case"}}},
    {"a line with '[' and ']' is a header, '=' or not", "[A]\n[B]=1\nk=2\n", {{"A", "k"}, {"B", "k"}}},
    {"a line without '=' before the key", "[Option]\r\nMask\r\nMask=*.b\r\n", {{"Option", "Mask"}}},
    {"a line without '=' after the key", "[A]\nk=1\nk\nj\n", {{"A", "k"}, {"A", "j"}}},
    {"a line without '=' of another key", "[A]\nkk\nk=1\n", {{"A", "k"}, {"A", "kk"}}},
    {"comments",
     "; [A]\n[A]\n;k=1\nk=2\n  ;j=1\n\v;m=1\n#n=1\n",
     {{"A", "k"}, {"A", "j"}, {"A", "m"}, {"A", "#n"}}},
    {"entries above every section", "k=1\n[A]\nj=2\n", {{"A", "k"}, {"A", "j"}}},
    {"lone LF", "[A]\nj=1\nk=2\n", {{"A", "j"}, {"A", "k"}}},
    {"lone CR", "[A]\rj=1\rk=2\r", {{"A", "j"}, {"A", "k"}}},
    {"CR LF, LF and CR mixed",
     "[A]\r\nj=1\nk=2\rm=3\r\n[B]\rn=4",
     {{"A", "j"}, {"A", "k"}, {"A", "m"}, {"B", "n"}}},
    {"blank lines of every kind", "[A]\r\n\r\n\n\r\nk=2\r\n", {{"A", "k"}}},
    {"CR CR LF and LF CR", "[A]\r\r\nk=3\n\rj=1\r\r\nm=2", {{"A", "k"}, {"A", "j"}, {"A", "m"}}},
    {"no final line break", "[A]\nk=2", {{"A", "k"}}},
    {"long values", "[A]\nk=" + kLong + "\nq=\"" + kLong + "\"\nj=short\n", {{"A", "k"}, {"A", "q"}, {"A", "j"}}},
    {"long line before a key", "[A]\n" + kLong + "\nk=1\n", {{"A", "k"}}},
    {"missing file or section", "", {{"A", "k"}}},
};

TEST(PrivateProfileWindows, ReadsEveryKeyAsTheSystemDoes) {
  TempFolder temp;
  int number = 0;
  for (const ProfileCase& c : kCases) {
    SCOPED_TRACE(c.what);
    // A file of its own for every case: the system keeps what it read of a
    // file for a while.
    const std::string path = temp.at("case" + std::to_string(number++) + ".ini");
    if (!c.contents.empty()) writeFile(path, c.contents);
    const PrivateProfile ours(path);
    for (const Query& q : c.queries) {
      SCOPED_TRACE("[" + q.section + "] " + q.key);
      EXPECT_EQ(ours.readString(q.section, q.key, kDefault), systemRead(path, q.section, q.key));
    }
  }
}

}  // namespace
