#include "storage/file_report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "storage/test_dir.h"

// The message names the file with its full path and the reason, and says
// where QUILLO points: what the user needs to put the fault right.
TEST(UnreadableFile, NamesTheFullPathTheReasonAndQuillo) {
  TestDir dir;
  ::setenv("QUILLO", dir.prefix().c_str(), 1);
  EXPECT_EQ(unreadable_file_lines("pre_qlo", dir.path("pre_leg.sys"), AUTHORED_FILE),
            "pre_qlo: cannot read " + dir.path("pre_leg.sys") +
                ": No such file or directory\n"
                "pre_qlo: the environment variable QUILLO sets the package directory (now " +
                dir.prefix() + "); `quillo` sets one up and starts the package in it\n");

  // Unset: the file was looked for in the current directory, and the full
  // path says which one that was.
  ::unsetenv("QUILLO");
  dir.write("pre_leg.sys", "");
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.root());
  const std::string lines = unreadable_file_lines("pre_qlo", "pre_leg.sys", AUTHORED_FILE);
  std::filesystem::current_path(cwd);
  EXPECT_EQ(lines,
            "pre_qlo: cannot read " + dir.path("pre_leg.sys") + ": it holds nothing this program can use\n"
            "pre_qlo: the environment variable QUILLO sets the package directory (unset: the current "
            "directory); `quillo` sets one up and starts the package in it\n");
}
