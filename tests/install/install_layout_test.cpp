// The installed files lie where the filesystem hierarchy puts them: only the
// launcher on PATH, its programs in libexec, the shipped package whole in
// share/quillo, the manual pages and the documentation beside them, the
// completion where bash-completion looks.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

std::set<std::string> names_in(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

TEST(InstallLayout, EveryFileWhereTheHierarchyPutsIt) {
  const fs::path stage = QUILLO_STAGE;
  EXPECT_EQ(names_in(stage / "bin"), std::set<std::string>{"quillo"});
  EXPECT_EQ(names_in(stage / QUILLO_PROGRAMS_DIR), (std::set<std::string>{"docmenu", "pre_qlo", "rev_qlo"}));
  std::set<std::string> shipped = names_in(QUILLO_PACKAGE_DIR);
  shipped.erase("CMakeLists.txt");
  EXPECT_EQ(names_in(stage / QUILLO_SHIPPED_DIR), shipped);
  EXPECT_EQ(names_in(stage / "share/man/man1"),
            (std::set<std::string>{"docmenu.1.gz", "pre_qlo.1.gz", "quillo.1.gz", "rev_qlo.1.gz"}));
  EXPECT_EQ(names_in(stage / "share/man/man5"), std::set<std::string>{"quillo.5.gz"});
  EXPECT_EQ(names_in(stage / QUILLO_COMPLETIONS_DIR), std::set<std::string>{"quillo"});
  EXPECT_EQ(names_in(stage / "share/doc/quillo"), (std::set<std::string>{"README.md", "changelog.Debian.gz", "copyright"}));
}

}  // namespace
