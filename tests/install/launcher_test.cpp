// The launcher as a new user meets it: only the installed files and an empty
// HOME. quillo lays out the package directory and starts docmenu; a document
// made there is still there after a reinstall and the next start, and what
// the user made is left byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/harness/terminal.h"

namespace {

using harness::Key;
using harness::Terminal;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr std::string_view PRESS_ANY_KEY = "PRESS ANY KEY TO CONTINUE";
constexpr std::string_view MENU_TITLE = "<< Main Menu >>";
constexpr std::string_view VIEWER_LEGEND = "Page up/down";
// The notice to end a month-to-month tenancy: no amounts, so Enter alone
// answers every question it asks.
constexpr int NOTICE_ENTRY = 10;

class Launcher : public testing::Test {
 protected:
  std::string package() const { return home_.path() + "/.local/share/quillo"; }
  std::string in_package(const std::string& name) const { return home_.read(".local/share/quillo/" + name); }

  std::unique_ptr<Terminal> start() const {
    harness::Options o;
    o.argv = {QUILLO_STAGE "/bin/quillo"};
    o.env = {"HOME=" + home_.path()};
    o.unset_env = {"QUILLO_HOME", "XDG_DATA_HOME"};
    o.cwd = home_.path();
    auto t = std::make_unique<Terminal>(o);
    EXPECT_TRUE(t->wait_for_text(PRESS_ANY_KEY)) << t->screen_text();
    t->send_text(" ");
    EXPECT_TRUE(t->wait_for_text(MENU_TITLE)) << t->screen_text();
    EXPECT_TRUE(t->wait_quiet());
    return t;
  }

  // From the main menu: C, the notice, Enter on every question until the
  // viewer shows the document, then S with the description.
  static void create_and_save(Terminal& t, std::string_view description) {
    t.send_text("c");
    t.send_key(Key::ENTER);
    ASSERT_TRUE(t.wait_for_text("<< Create New Document >>")) << t.screen_text();
    ASSERT_TRUE(t.wait_quiet());
    for (int i = 0; i < NOTICE_ENTRY; ++i) t.send_key(Key::DOWN);
    t.send_key(Key::ENTER);
    for (int question = 0; question < 40 && !t.contains(VIEWER_LEGEND); ++question) {
      ASSERT_TRUE(t.wait_quiet());
      if (!t.contains(VIEWER_LEGEND)) t.send_key(Key::ENTER);
    }
    ASSERT_TRUE(t.wait_for_text(VIEWER_LEGEND)) << t.screen_text();
    t.send_text("s");
    ASSERT_TRUE(t.wait_for_text("Enter document description:")) << t.screen_text();
    t.send_text(description);
    ASSERT_TRUE(t.wait_for_text(description));
    t.send_key(Key::ENTER);
    ASSERT_TRUE(t.wait_for_text(VIEWER_LEGEND)) << t.screen_text();
  }

  // X leaves the package from the viewer: pre_qlo ends with 1, docmenu with 0.
  static void leave(Terminal& t) {
    ASSERT_TRUE(t.wait_quiet());
    t.send_text("x");
    ASSERT_TRUE(t.wait_exit()) << t.screen_text();
    EXPECT_EQ(t.exit_code(), 0);
    EXPECT_TRUE(t.terminal_restored());
  }

  harness::TempDir home_;
};

TEST_F(Launcher, AFreshHomeGetsThePackageAndASavedDocumentOutlivesAReinstall) {
  {
    auto t = start();
    create_and_save(*t, "Notice to Smith");
    leave(*t);
  }
  const std::string saved_register = in_package("rev_leg.sys");
  ASSERT_NE(saved_register.find("1.doc Notice to Smith\r\n"), std::string::npos) << saved_register;
  const std::string document = in_package("1.doc");
  ASSERT_FALSE(document.empty());
  home_.write(".local/share/quillo/note.pad", "call Smith\r\n");

  ASSERT_EQ(std::system(QUILLO_REINSTALL " >/dev/null"), 0);
  auto t = start();
  t->send_text("w");
  t->send_key(Key::ENTER);
  ASSERT_TRUE(t->wait_for_text("Notice to Smith")) << t->screen_text();
  EXPECT_EQ(in_package("rev_leg.sys"), saved_register);
  EXPECT_EQ(in_package("1.doc"), document);
  EXPECT_EQ(in_package("note.pad"), "call Smith\r\n");
  // The programs are the installed ones, reached through links.
  EXPECT_EQ(fs::read_symlink(package() + "/pre_qlo"),
            fs::path(QUILLO_STAGE "/" QUILLO_PROGRAMS_DIR "/pre_qlo"));
}

// The commands that read the package work before the first `quillo`: they
// lay the package directory out as the launcher does.
TEST_F(Launcher, CommandsOnAFreshHomeFindThePackageAsTheMenuWould) {
  const auto run = [&](const std::string& command) {
    harness::Options o;
    o.argv = {QUILLO_STAGE "/bin/quillo", command};
    o.env = {"HOME=" + home_.path()};
    o.unset_env = {"QUILLO_HOME", "XDG_DATA_HOME", "QUILLO"};
    o.rows = 60;  // every kind on the screen
    auto t = std::make_unique<Terminal>(o);
    EXPECT_TRUE(t->wait_exit());
    EXPECT_EQ(t->exit_code(), 0) << command << "\n" << t->screen_text();
    return t;
  };
  EXPECT_TRUE(run("kinds")->contains(" 1  promnote.qst  Promissory Note"));
  EXPECT_TRUE(run("list")->contains("   0  -        How to work with saved documents"));
  EXPECT_FALSE(in_package("rev_leg.sys").empty());
}

TEST_F(Launcher, WithoutAnyPlaceForThePackageItSaysWhatToSet) {
  harness::Options o;
  o.argv = {QUILLO_STAGE "/bin/quillo"};
  o.unset_env = {"QUILLO_HOME", "XDG_DATA_HOME", "HOME"};
  Terminal t(o);
  ASSERT_TRUE(t.wait_exit());
  EXPECT_EQ(t.exit_code(), 1);
  EXPECT_TRUE(t.contains("quillo: no package directory: set QUILLO_HOME or HOME")) << t.screen_text();
}

}  // namespace
