// The programs' screens through the terminals people use, not only the
// harness's libvterm, which repeats every glyph and so cannot see a writer
// that trusts a repeat the terminal ignores: tmux with its own TERM, tmux
// with xterm-256color forced inside it (tmux repeats ASCII only), GNU
// screen with xterm-256color forced (it repeats nothing, and erases in its
// default colours), and an emulator that ignores rep altogether (libvterm
// with it taken out of what the program writes). Every screen of a short walk must equal, cell for
// cell, the screen of the same walk drawn straight into libvterm.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/rev_qlo_package.h"
#include "tests/harness/terminal.h"

namespace {

using harness::Key;
using harness::Terminal;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

enum class Route { STRAIGHT, TMUX, TMUX_XTERM, SCREEN_XTERM, NO_REPEAT };

struct Step {
  const char* name;
  std::function<void(Terminal&)> act;
  std::string_view until;  // text that shows the step's screen has come
};

using Screen = std::vector<harness::Cell>;
struct Shot {
  std::string name;
  Screen screen;
  std::string text;
};

std::optional<std::string> program_on_path(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path == nullptr ? "/usr/bin:/bin" : path;
  for (std::size_t start = 0; start <= dirs.size();) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const fs::path candidate = fs::path(dirs.substr(start, end - start)) / name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    start = end + 1;
  }
  return std::nullopt;
}

Screen screen_of(const Terminal& t) {
  Screen cells;
  for (int r = 0; r < t.rows(); ++r) {
    for (int c = 0; c < t.cols(); ++c) cells.push_back(t.cell(r, c));
  }
  return cells;
}

// A blank shows its background only: an erase in tmux keeps no
// foreground colour where libvterm keeps the pen's.
bool look_alike(harness::Cell a, harness::Cell b) {
  if (a.ch != b.ch) return false;
  return a.ch == ' ' ? a.attr >> 4 == b.attr >> 4 : a.attr == b.attr;
}

// The index of the first cell that differs; the size when none does.
// The processes whose environment holds `variable` ("SCREENDIR=/tmp/x"):
// what a test started, however far from the harness it has gone.
std::vector<pid_t> processes_with(const std::string& variable) {
  std::vector<pid_t> found;
  std::error_code error;
  for (const fs::directory_entry& e : fs::directory_iterator("/proc", error)) {
    const std::string name = e.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream in(e.path() / "environ", std::ios::binary);
    for (std::string entry; std::getline(in, entry, '\0');) {
      if (entry == variable) found.push_back(static_cast<pid_t>(std::stoi(name)));
    }
  }
  return found;
}

// A handle on a process that is not the test's child, which becomes ready
// when the process ends: waiting on it needs no polling. -1 when the
// process has ended already.
int process_handle(pid_t pid) {
  const int fd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  if (fd < 0 && errno != ESRCH)
    ADD_FAILURE() << "pidfd_open(" << pid << "): " << std::strerror(errno);
  return fd;
}

bool ends_within(int handle, std::chrono::milliseconds time) {
  if (handle < 0) return true;
  pollfd ready{.fd = handle, .events = POLLIN, .revents = 0};
  const bool ended = ::poll(&ready, 1, static_cast<int>(time.count())) == 1;
  ::close(handle);
  return ended;
}

std::size_t first_difference(const Screen& seen, const Screen& reference) {
  if (seen.size() != reference.size()) return 0;
  std::size_t i = 0;
  while (i < seen.size() && look_alike(seen[i], reference[i])) ++i;
  return i;
}

// The first cell that differs, with both screens' text; empty when equal.
std::string difference(const Shot& seen, const Shot& reference) {
  if (seen.screen.size() != reference.screen.size()) return "another size";
  const std::size_t i = first_difference(seen.screen, reference.screen);
  if (i == seen.screen.size()) return "";
  const harness::Cell a = seen.screen[i];
  const harness::Cell b = reference.screen[i];
  char cells[64];
  std::snprintf(cells, sizeof cells, "row %zu col %zu: %02X/%02X, reference %02X/%02X\n", i / 80,
                i % 80, a.ch, a.attr, b.ch, b.attr);
  return cells + seen.text + "\nreference:\n" + reference.text;
}

class Terminals : public ::testing::TestWithParam<Route> {
 protected:
  void SetUp() override {
    for (const auto& entry : fs::directory_iterator(QUILLO_PACKAGE_DIR)) {
      if (entry.is_regular_file())
        fs::copy_file(entry.path(), fs::path(dir_.path()) / entry.path().filename());
    }
    if (GetParam() == Route::TMUX || GetParam() == Route::TMUX_XTERM) start_tmux();
    if (GetParam() == Route::SCREEN_XTERM) start_screen();
  }

  // GNU screen as it comes, its sessions' sockets in a folder of the
  // test's own. Skipped where it cannot run.
  void start_screen() {
    screen_ = program_on_path("screen");
    if (!screen_) GTEST_SKIP() << "GNU screen is not installed";
    fs::create_directory(scratch_.path() + "/screens");
    fs::permissions(scratch_.path() + "/screens", fs::perms::owner_all);
    scratch_.write("screenrc", "startup_message off\n");
    Terminal t(options({"/bin/sh", "-c", "echo screen runs; exec cat"}, Route::SCREEN_XTERM));
    if (!t.wait_for_text("screen runs", 5s)) {
      GTEST_SKIP() << "GNU screen cannot run here (exit " << t.exit_code().value_or(-1) << "):\n"
                   << t.screen_text();
    }
  }

  void TearDown() override {
    end_tmux_server();
    end_screen_sessions();
  }

  // A GNU screen session detaches when its terminal goes away and lives on
  // with its program, holding their pseudo-terminals (a chroot's devpts
  // then cannot be unmounted): each session is quit by name, and nothing
  // started under the test's screens may remain.
  void end_screen_sessions() const {
    if (!screen_) return;
    const std::string sockets = scratch_.path() + "/screens";
    std::vector<std::pair<pid_t, int>> started;
    for (const pid_t pid : processes_with("SCREENDIR=" + sockets))
      started.emplace_back(pid, process_handle(pid));
    // A session whose program has ended is going away by itself and may be
    // gone before its quit: the wait below is the check, not the quit.
    std::error_code error;
    for (const fs::directory_entry& socket : fs::directory_iterator(sockets, error)) {
      const std::string quit = "SCREENDIR='" + sockets + "' " + *screen_ + " -S '" +
                               socket.path().filename().string() + "' -X quit 2>/dev/null";
      [[maybe_unused]] const int status = std::system(quit.c_str());
    }
    for (const auto& [pid, handle] : started) {
      if (ends_within(handle, 5s)) continue;
      ADD_FAILURE() << "process " << pid << " of the test's screen sessions is still running";
      ::kill(pid, SIGKILL);
    }
  }

  // A walk that failed half-way leaves the server and its program running;
  // one that ended has ended them (and this fails, unheard).
  void end_tmux_server() const {
    if (socket_.empty()) return;
    [[maybe_unused]] const int status =
        std::system((*tmux_ + " -S " + socket_ + " kill-server 2>/dev/null").c_str());
  }

  // tmux without its status line, handing Escape on at once; its server
  // on a socket of the test's own, started by each walk (the programs have
  // the walk's environment from it). Skipped where tmux cannot run.
  void start_tmux() {
    tmux_ = program_on_path("tmux");
    if (!tmux_) GTEST_SKIP() << "tmux is not installed";
    // The check's server on a socket of its own: a server still going away
    // after kill-server fails the next client of its socket.
    socket_ = scratch_.path() + "/check";
    scratch_.write("tmux.conf",
                   "set -g status off\n"
                   "set -g escape-time 0\n"
                   "set -g default-terminal tmux-256color\n"
                   // The server ends with the harness's client, however the walk went.
                   "set -g exit-unattached on\n");
    Terminal t(options({"/bin/sh", "-c", "echo tmux runs; exec cat"}, Route::TMUX));
    if (!t.wait_for_text("tmux runs", 5s)) {
      GTEST_SKIP() << "tmux cannot run here (exit " << t.exit_code().value_or(-1) << "):\n"
                   << t.screen_text();
    }
    end_tmux_server();
    socket_ = scratch_.path() + "/socket";
  }

  harness::Options options(std::vector<std::string> program, Route route) const {
    harness::Options o;
    o.env = {"QUILLO=" + dir_.path() + "/./"};
    o.cwd = dir_.path();
    o.unset_env = {"TMUX"};
    o.repeats = route != Route::NO_REPEAT;
    if (route == Route::TMUX || route == Route::TMUX_XTERM) {
      o.argv = {*tmux_,        "-S", socket_, "-f", scratch_.path() + "/tmux.conf",
                "new-session", "-x", "80",    "-y", "25"};
      if (route == Route::TMUX_XTERM) {
        o.argv.insert(o.argv.end(), {"env", "TERM=xterm-256color"});
      }
      o.argv.insert(o.argv.end(), program.begin(), program.end());
    } else if (route == Route::SCREEN_XTERM) {
      o.env.insert(o.env.end(), {"SCREENDIR=" + scratch_.path() + "/screens",
                                 "SCREENRC=" + scratch_.path() + "/screenrc"});
      o.unset_env.push_back("STY");
      o.argv = {*screen_, "-q", "env", "TERM=xterm-256color"};
      o.argv.insert(o.argv.end(), program.begin(), program.end());
    } else {
      o.argv = std::move(program);
    }
    return o;
  }

  // The screen after each step once output has stopped; with `expected`
  // (a reference walk), once it has first come to look like that screen,
  // so that a slow route is not caught half-way through a repaint.
  std::vector<Shot> walk(const std::string& program, const std::vector<Step>& steps, Route route,
                         const std::vector<std::string>& env = {},
                         const std::vector<Shot>* expected = nullptr) {
    harness::Options o = options({program}, route);
    o.env.insert(o.env.end(), env.begin(), env.end());
    Terminal t(o);
    std::vector<Shot> shots;
    for (const Step& step : steps) {
      if (step.act) step.act(t);
      EXPECT_TRUE(step.until.empty() || t.wait_for_text(step.until)) << step.name << "\n"
                                                                     << t.screen_text();
      if (expected != nullptr && shots.size() < expected->size()) {
        const Shot& want = (*expected)[shots.size()];
        t.wait_for(
            [&] { return first_difference(screen_of(t), want.screen) == want.screen.size(); }, 5s);
      }
      EXPECT_TRUE(t.wait_quiet(100ms));
      shots.push_back({step.name, screen_of(t), t.screen_text()});
    }
    return shots;
  }

  // The walk along the route against the same walk straight into libvterm.
  void expect_reference_screens(const std::string& program, const std::vector<Step>& steps) {
    const std::vector<Shot> reference = walk(program, steps, Route::STRAIGHT);
    const std::vector<Shot> seen = walk(program, steps, GetParam(), {}, &reference);
    ASSERT_EQ(seen.size(), reference.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
      EXPECT_EQ(difference(seen[i], reference[i]), "") << seen[i].name;
    }
  }

  harness::TempDir dir_;
  harness::TempDir scratch_;
  std::optional<std::string> tmux_;
  std::optional<std::string> screen_;
  std::string socket_;
};

std::string route_name(const testing::TestParamInfo<Route>& info) {
  switch (info.param) {
    case Route::TMUX:
      return "tmux";
    case Route::TMUX_XTERM:
      return "tmux_xterm_256color";
    case Route::SCREEN_XTERM:
      return "screen_xterm_256color";
    case Route::NO_REPEAT:
      return "no_repeat";
    case Route::STRAIGHT:
      break;
  }
  return "straight";
}

void press(Terminal& t, Key k, int times = 1) {
  for (int i = 0; i < times; ++i) t.send_key(k);
}

// The notice, the main menu with its backdrop and frame, the bar moved.
const std::vector<Step> DOCMENU_WALK = {
    {"notice", nullptr, "PRESS ANY KEY TO CONTINUE"},
    {"main menu", [](Terminal& t) { t.send_text(" "); }, "Exit to DOS"},
    {"bar down", [](Terminal& t) { press(t, Key::DOWN, 2); }, ""},
    {"bar at the end", [](Terminal& t) { press(t, Key::END); }, ""},
};

// The catalogue scrolled across its pages, a question with typing and
// Backspace.
const std::vector<Step> PRE_QLO_WALK = {
    {"catalogue", nullptr, "<< Create New Document >>"},
    {"next page", [](Terminal& t) { press(t, Key::PGDN); }, ""},
    {"last page", [](Terminal& t) { press(t, Key::PGDN, 2); }, ""},
    {"back a page", [](Terminal& t) { press(t, Key::PGUP); }, ""},
    {"top", [](Terminal& t) { press(t, Key::HOME); }, ""},
    {"question",
     [](Terminal& t) {
       press(t, Key::DOWN);
       press(t, Key::ENTER);
     },
     "Full name of the borrower"},
    {"typed", [](Terminal& t) { t.send_text("Ann Lee"); }, "Ann Lee"},
    {"rubbed out", [](Terminal& t) { press(t, Key::BACKSPACE, 3); }, ""},
};

// The guide in the viewer, by line and by page, and its end.
const std::vector<Step> VIEWER_WALK = {
    {"catalogue", nullptr, "<< Create New Document >>"},
    {"guide", [](Terminal& t) { press(t, Key::ENTER); }, "Press (ESC) for Document Menu"},
    {"a line down", [](Terminal& t) { press(t, Key::DOWN); }, ""},
    {"a page down", [](Terminal& t) { press(t, Key::PGDN); }, ""},
    {"the end", [](Terminal& t) { press(t, Key::END); }, ""},
};

// The saved documents' list, one of them viewed by line and by page, and
// the note pad over it with a note typed.
const std::vector<Step> REV_QLO_WALK = {
    {"saved list", nullptr, rev_qlo_test::LIST_TITLE},
    {"bar down", [](Terminal& t) { press(t, Key::DOWN); }, ""},
    {"document", [](Terminal& t) { press(t, Key::ENTER); }, "Doc 2 line 01"},
    {"a line down", [](Terminal& t) { press(t, Key::DOWN); }, ""},
    {"a page down", [](Terminal& t) { press(t, Key::PGDN); }, ""},
    {"note pad", [](Terminal& t) { press(t, Key::F2); }, "NOTE PAD"},
    {"note typed", [](Terminal& t) { t.send_text("Call the buyer"); }, "Call the buyer"},
};

TEST_P(Terminals, DocmenuDrawsAsStraightIntoLibvterm) {
  expect_reference_screens(QUILLO_DOCMENU, DOCMENU_WALK);
}

TEST_P(Terminals, PreQloDrawsAsStraightIntoLibvterm) {
  expect_reference_screens(QUILLO_PRE_QLO, PRE_QLO_WALK);
}

TEST_P(Terminals, RevQloDrawsAsStraightIntoLibvterm) {
  rev_qlo_test::write_documents(dir_, 3, 60);
  expect_reference_screens(QUILLO_REV_QLO, REV_QLO_WALK);
}

TEST_P(Terminals, TheViewerDrawsAsStraightIntoLibvterm) {
  expect_reference_screens(QUILLO_PRE_QLO, VIEWER_WALK);
}

INSTANTIATE_TEST_SUITE_P(Routes, Terminals,
                         ::testing::Values(Route::TMUX, Route::TMUX_XTERM, Route::SCREEN_XTERM,
                                           Route::NO_REPEAT),
                         route_name);

// The check itself: a program told to believe terminfo's rep where the
// terminal ignores it (tmux beyond ASCII) shows what the probe prevents,
// and the comparison sees it.
class TerminalCheck : public Terminals {};

TEST_P(TerminalCheck, SeesRunsCollapseWhereRepIsBelievedButIgnored) {
  const std::vector<Shot> reference = walk(QUILLO_DOCMENU, DOCMENU_WALK, Route::STRAIGHT);
  const std::vector<Shot> seen = walk(QUILLO_DOCMENU, DOCMENU_WALK, GetParam(), {"QUILLO_REP=on"});
  ASSERT_FALSE(seen.empty());
  EXPECT_NE(difference(seen[0], reference[0]), "");
}

INSTANTIATE_TEST_SUITE_P(Forced, TerminalCheck,
                         ::testing::Values(Route::TMUX_XTERM, Route::SCREEN_XTERM,
                                           Route::NO_REPEAT),
                         route_name);

// tmux sends its own encodings of the keys (Home ESC[1~, F2 ESC OQ) whatever
// TERM says inside it: each arrives as its key all the same.
class TmuxKeys : public Terminals {};

TEST_P(TmuxKeys, HomeEndAndF1ToF10ArriveWhateverTermSaysInside) {
  struct KeyValue {
    Key key;
    int value;
  };
  const KeyValue keys[] = {
      {Key::HOME, 313}, {Key::END, 314}, {Key::F1, 261}, {Key::F2, 262},
      {Key::F3, 263},   {Key::F4, 264},  {Key::F5, 265}, {Key::F6, 266},
      {Key::F7, 267},   {Key::F8, 268},  {Key::F9, 269}, {Key::F10, 270},
  };
  for (const char* inside : {"xterm-256color", "linux", "screen"}) {
    SCOPED_TRACE(inside);
    socket_ = scratch_.path() + "/" + inside;  // the last session's server may still be ending
    Terminal t(
        options({"env", std::string("TERM=") + inside, QUILLO_PROBE, "key_echo"}, Route::TMUX));
    ASSERT_TRUE(t.wait_for_text("poll=-1")) << t.screen_text();
    int n = 0;
    for (const KeyValue& k : keys) {
      t.send_key(k.key);
      const std::string read = "k" + std::to_string(++n) + "=" + std::to_string(k.value) + " ";
      EXPECT_TRUE(t.wait_for_text_at(24, 0, read, 5s)) << read << "\n" << t.row_text(24);
    }
    t.send_text("q");
    EXPECT_TRUE(t.wait_exit());
  }
}

INSTANTIATE_TEST_SUITE_P(Inside, TmuxKeys, ::testing::Values(Route::TMUX), route_name);

}  // namespace
