// The face that draws a text: the design's family or the first stand-in the
// system has, bitmap faces only at the design's own scale.

#include "window/FontFamily.h"
#include "window/Fonts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace window {
namespace {

// chooseFamily walks kSansFamilies in the list's own order and returns the first family that the
// callback does not report as Missing. A Bitmap face is passed over only when scaled is true. An
// empty string means no family qualified, which leaves the system's font.
TEST(ChooseFamily, TheFirstInstalledOfTheListAndABitmapFaceOnlyUnscaled) {
  using enum FaceKind;
  const struct {
    const char* what;
    std::map<std::string, FaceKind> system;
    bool scaled;
    std::string family;
  } cases[] = {
      {"the design's bitmap face, unscaled",
       {{"MS Sans Serif", Bitmap}, {"Tahoma", Scalable}},
       false,
       "MS Sans Serif"},
      {"scaled: the bitmap face is passed over",
       {{"MS Sans Serif", Bitmap}, {"Tahoma", Scalable}},
       true,
       "Tahoma"},
      {"a scalable design face stays when scaled",
       {{"MS Sans Serif", Scalable}, {"Tahoma", Scalable}},
       true,
       "MS Sans Serif"},
      {"a missing face is passed over", {{"Microsoft Sans Serif", Scalable}}, false, "Microsoft Sans Serif"},
      {"list order, not the system's",
       {{"DejaVu Sans", Scalable}, {"Liberation Sans", Scalable}},
       false,
       "Liberation Sans"},
      {"none of the list: the system's font", {{"Arial", Scalable}}, false, ""},
      {"only bitmap faces, scaled: the system's font", {{"MS Sans Serif", Bitmap}}, true, ""},
  };
  for (const auto& c : cases) {
    // Turns the case's table into the callback that chooseFamily queries. Any family the table
    // does not name reports Missing, so each case lists exactly the faces it treats as installed.
    const auto installed = [&](std::string_view family) {
      const auto it = c.system.find(std::string(family));
      return it == c.system.end() ? Missing : it->second;
    };
    // The same list is used in every case, so the expected family shows where a face stands in
    // kSansFamilies, not its place in the case's map.
    EXPECT_EQ(chooseFamily(kSansFamilies, c.scaled, installed), c.family) << c.what;
  }
}

}  // namespace
}  // namespace window
