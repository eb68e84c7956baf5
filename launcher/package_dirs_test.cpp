#include "launcher/package_dirs.h"

#include <gtest/gtest.h>

TEST(PackageDir, FromTheEnvironment) {
  struct Case {
    const char* quillo_home;
    const char* xdg_data_home;
    const char* home;
    const char* dir;
  };
  const Case cases[] = {
      {"/srv/office", "/x", "/home/a", "/srv/office"},
      {"office/", nullptr, "/home/a", "/work/office"},  // relative to the current directory
      {"", "/x/data", "/home/a", "/x/data/quillo"},
      {nullptr, "data", "/home/a", "/home/a/.local/share/quillo"},  // relative: ignored
      {nullptr, "", "/home/a", "/home/a/.local/share/quillo"},
      {nullptr, nullptr, "", ""},
      {nullptr, nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(package_dir_from(c.quillo_home, c.xdg_data_home, c.home, "/work").string(), c.dir)
        << (c.quillo_home ? c.quillo_home : "-") << " " << (c.xdg_data_home ? c.xdg_data_home : "-");
  }
}

// The programs read a value whose last but one character is '2' as the
// two-diskette marker; a package directory named so must not read as one.
TEST(QuilloValue, NeverCarriesTheTwoDisketteMarker) {
  EXPECT_EQ(quillo_value("/home/a/.local/share/quillo"), "/home/a/.local/share/quillo/");
  EXPECT_EQ(quillo_value("/srv/office2"), "/srv/office2/./");
  EXPECT_EQ(quillo_value("/"), "/");
}
