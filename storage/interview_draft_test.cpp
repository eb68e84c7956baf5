// Drafts: offered only once their program has ended, whatever the program
// holding them is doing, and cleared away when they hold nothing.
#include "storage/interview_draft.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "storage/leftovers.h"
#include "storage/test_dir.h"

namespace {

namespace fs = std::filesystem;

class DraftTest : public testing::Test {
 protected:
  void SetUp() override { scratch_.write("rev_leg.sys", "0.doc Guide\r\n"); }
  std::vector<std::string> hidden() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(scratch_.root()))
      if (e.path().filename().string().starts_with(".draft.")) names.push_back(e.path().filename());
    return names;
  }
  TestDir scratch_;
  const PackageLocation package_ = scratch_.package();
};

TEST_F(DraftTest, ALiveDraftIsNeverOfferedNorClearedAndAnEndedOneIsOfferedOnce) {
  std::optional<Draft> live = Draft::start(package_);
  ASSERT_TRUE(live);
  ASSERT_TRUE(live->write("kind = lease.qst\n@1 = Ann\n"));
  ASSERT_TRUE(live->write("kind = lease.qst\n@1 = Ann Lee\n"));
  remove_leftover_temporaries(package_);  // another program's start
  EXPECT_TRUE(Draft::left(package_).empty());
  EXPECT_EQ(hidden().size(), 2u);  // its lock file and its answers

  live.reset();  // its program ends without removing it
  std::vector<Draft> left = Draft::left(package_);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].bytes(), "kind = lease.qst\n@1 = Ann Lee\n");
  EXPECT_GT(left[0].written(), 0);
  EXPECT_TRUE(Draft::left(package_).empty()) << "held by the one that took it";
  left[0].remove();
  EXPECT_TRUE(hidden().empty());
}

TEST_F(DraftTest, ADraftThatNeverGotAnAnswerIsClearedAway) {
  { std::optional<Draft> unused = Draft::start(package_); }
  EXPECT_EQ(hidden().size(), 1u);
  EXPECT_TRUE(Draft::left(package_).empty());
  EXPECT_TRUE(hidden().empty());
}

}  // namespace
