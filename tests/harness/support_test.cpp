/*
 * Tests the harness's own helpers without starting a program under a Terminal: the child's
 * environment, the text conversions, the temporary directory and the namespace probe. The first
 * three are checked against fixed values, the probe against what the system's own commands manage
 * on the same machine.
 */
#include "tests/harness/child_env.h"
#include "tests/harness/privilege.h"
#include "tests/harness/terminal.h"
#include "tests/harness/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace harness {
namespace {

// The expected order follows the way the list is built: inherited entries, then LANG and TERM,
// then the test's own, each of which first removes an entry of the same name. So PATH=/bin gives
// way to PATH=/usr/bin at the end, and HOME, inherited at first, is taken out last by unset_env.
TEST(ChildEnvironment, KeepsTheTestsOwnButNotWhatChangesTheScreen) {
  const char* inherited[] = {"HOME=/home/ann", "LANG=fr_FR.UTF-8", "LC_ALL=C", "LC_CTYPE=C", "COLUMNS=132",
                             "LINES=50",       "NO_COLOR=1",       "TERM=dumb", "QUILLO=/opt/q/", "PATH=/bin",
                             nullptr};
  Options o;
  o.term = "xterm-256color";
  o.env = {"ESCDELAY=200", "PATH=/usr/bin"};
  o.unset_env = {"HOME"};
  const auto env = detail::child_environment(o, inherited);
  EXPECT_EQ(env, (std::vector<std::string>{"LANG=C.UTF-8", "TERM=xterm-256color", "ESCDELAY=200", "PATH=/usr/bin"}));
  EXPECT_EQ(detail::term_of(env), "xterm-256color");
}

// An empty term adds no TERM at all, while unset_env removes the one already added. LC_ALL from
// env stays because only inherited names are filtered.
TEST(ChildEnvironment, TermCanBeLeftUnsetOrOverridden) {
  const char* inherited[] = {nullptr};
  Options unset;
  unset.term.clear();
  EXPECT_EQ(detail::term_of(detail::child_environment(unset, inherited)), "");
  Options removed;
  removed.unset_env = {"TERM"};
  EXPECT_EQ(detail::term_of(detail::child_environment(removed, inherited)), "");
  Options overridden;
  overridden.env = {"TERM=ibm-pc", "LC_ALL=C"};
  const auto env = detail::child_environment(overridden, inherited);
  EXPECT_EQ(detail::term_of(env), "ibm-pc");
  EXPECT_NE(std::find(env.begin(), env.end(), "LC_ALL=C"), env.end());
}

TEST(Text, ConvertsUtf8ToCodePage437) {
  EXPECT_EQ(to_cp437("Ab 1"), "Ab 1");
  EXPECT_EQ(to_cp437("╔═╗│▓░↑↓■√é"), "\xC9\xCD\xBB\xB3\xB2\xB0\x18\x19\xFE\xFB\x82");
  EXPECT_EQ(to_cp437("€"), "?");       // not in code page 437
  EXPECT_EQ(to_cp437("\xC3"), "?");    // cut short
  EXPECT_EQ(to_cp437("\xC0\xAF"), "??");  // overlong '/' is no '/'
}

TEST(Text, DecodesMalformedUtf8AsReplacements) {
  // The literal is split before the b, which would otherwise be read as a further hex digit of
  // \x80.
  EXPECT_EQ(detail::decode_utf8("a\xF0\x9F\x98\x80" "b"), (std::vector<char32_t>{'a', 0x1F600, 'b'}));
  EXPECT_EQ(detail::decode_utf8("\xED\xA0\x80"), (std::vector<char32_t>{0xFFFD, 0xFFFD, 0xFFFD}));  // surrogate
  // Two bytes of a three-byte character, then an x: each stray byte gives its own replacement and
  // the x is kept.
  EXPECT_EQ(detail::decode_utf8("\xE2\x94x"), (std::vector<char32_t>{0xFFFD, 0xFFFD, 'x'}));
}

TEST(TempDir, WritesBytesAsGivenAndCleansUp) {
  std::string path;
  {
    // The inner block ends the directory's life before the last check, which looks for it by the
    // saved path.
    TempDir dir;
    path = dir.path();
    ASSERT_TRUE(std::filesystem::is_directory(path));
    // The length is given because the literal holds a NUL, which would otherwise end it at once.
    const std::string bytes = crlf("one\ntwo\n") + std::string("\0\xFF", 2);
    dir.write("sub/doc.txt", bytes);
    EXPECT_TRUE(dir.exists("sub/doc.txt"));
    EXPECT_EQ(dir.read("sub/doc.txt"), std::string("one\r\ntwo\r\n\0\xFF", 12));
    EXPECT_FALSE(dir.exists("other"));
    EXPECT_EQ(dir.read("other"), "");
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

// The probe says what unshare(1) and mount(8) then find: granted where they
// mount, refused where they do not, so a test asking first neither fails
// for want of the privilege nor is skipped where it would run.
TEST(Privilege, TheNamespaceProbeAgreesWithUnshareAndMount) {
  TempDir dir;
  // The directory is handed to the inner shell as $0, so the mount command itself needs no path
  // spliced into it.
  const std::string command =
      "/usr/bin/unshare -Urm /bin/sh -c 'mount -t tmpfs -o size=64k tmpfs \"$0\"' '" + dir.path() +
      "' 2>/dev/null";
  const bool mounted = std::system(command.c_str()) == 0;
  const std::optional<std::string> missing = missing_user_mount_namespace();
  // No refusal from the probe must go with a successful mount, and a refusal with a failed one.
  EXPECT_EQ(!missing, mounted) << missing.value_or("the probe found no refusal");
  if (missing) {
    EXPECT_NE(missing->find(": "), std::string::npos) << "a refusal names the step and the reason";
  }
}

}  // namespace
}  // namespace harness
