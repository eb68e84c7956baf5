// How rev_qlo ends when nobody presses M or X: standard input that is no
// terminal, a terminal that goes away while hangups are ignored, and every
// signal that ends or stops a process. Whatever ends it, the note pad is
// written back where it can be and the terminal is left as it was found.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "tests/e2e/rev_qlo_fixture.h"

namespace rev_qlo_test {
namespace {

using harness::crlf;

class Endings : public RevQlo {
 protected:
  void SetUp() override { write_documents(dir, 2); }
  // rev_qlo on entry 1 with "notes" typed into its note pad.
  void type_notes() {
    start();
    open_entry(1, "Document 2");
    term->send_key(Key::F2);
    ASSERT_TRUE(term->wait_for_text(PAD_TITLE)) << term->screen_text();
    term->send_text("notes");
    ASSERT_TRUE(term->wait_for_text_at(PAD_ROW, PAD_COL, "notes"));
  }
  void expect_terminal_as_found() {
    EXPECT_TRUE(term->terminal_restored()) << "alternate screen left, cursor shown, keypad normal";
    EXPECT_TRUE(term->modes_restored()) << "stty modes as before the start";
  }
};

TEST_F(Endings, StandardInputThatIsNoTerminalIsRefusedAtOnce) {
  for (const char* program : {QUILLO_DOCMENU, QUILLO_PRE_QLO, QUILLO_REV_QLO}) {
    SCOPED_TRACE(program);
    int err[2];
    ASSERT_EQ(::pipe(err), 0);
    const std::string quillo = "QUILLO=" + std::string(QUILLO_PACKAGE_DIR) + "/";
    const pid_t pid = ::fork();
    if (pid == 0) {
      const int null_fd = ::open("/dev/null", O_RDWR);
      ::dup2(null_fd, STDIN_FILENO);
      ::dup2(null_fd, STDOUT_FILENO);
      ::dup2(err[1], STDERR_FILENO);
      ::setenv("QUILLO", quillo.c_str() + 7, 1);
      ::setenv("TERM", "xterm", 1);
      ::execl(program, program, nullptr);
      ::_exit(127);
    }
    ::close(err[1]);
    std::string message;
    char piece[256];
    for (ssize_t n; (n = ::read(err[0], piece, sizeof piece)) > 0;) message.append(piece, n);
    ::close(err[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
    EXPECT_NE(message.find("standard input is not a terminal"), std::string::npos) << message;
  }
}

// Under nohup, or a session manager that ignores SIGHUP, a closed terminal
// sends nothing: the key read itself finds the input gone.
TEST_F(Endings, ATerminalClosedWhileHangupsAreIgnoredEndsItWithTheNotesKept) {
  harness::Options o = options();
  o.argv = {"/bin/sh", "-c", "trap '' HUP; exec \"$0\"", QUILLO_REV_QLO};
  term = std::make_unique<harness::Terminal>(o);
  ASSERT_TRUE(term->wait_for_text(LIST_TITLE));
  open_entry(1, "Document 2");
  term->send_key(Key::F2);
  ASSERT_TRUE(term->wait_for_text(PAD_TITLE));
  term->send_text("notes");
  ASSERT_TRUE(term->wait_for_text_at(PAD_ROW, PAD_COL, "notes"));
  term->hang_up();
  ASSERT_TRUE(term->wait_exit(harness::Millis(3000))) << "still running after the hangup";
  EXPECT_EQ(term->exit_code(), 129);
  EXPECT_EQ(dir.read("note.pad"), crlf("notes\n"));
}

// Another program holds the register's lock (a save that hangs on a slow
// disk): a hangup cannot wait for it, so the notes go where nothing waits.
TEST_F(Endings, AHangupWhileTheRegisterIsLockedEndsAtOnceWithTheNotesBesideNotePad) {
  type_notes();
  const int held = ::open((dir.path() + "/rev_leg.sys").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  term->hang_up();
  const bool ended = term->wait_exit();
  ::close(held);
  ASSERT_TRUE(ended) << "still waiting for the lock";
  EXPECT_EQ(term->exit_code(), 128 + SIGHUP);
  EXPECT_FALSE(dir.exists("note.pad"));
  EXPECT_EQ(dir.read("note.pad.1"), crlf("notes\n"));
}

TEST_F(Endings, SignalsThatAskToEndWriteTheNotePadBack) {
  for (const int sig : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(strsignal(sig));
    std::remove((dir.path() + "/note.pad").c_str());
    type_notes();
    term->send_signal(sig);
    ASSERT_TRUE(term->wait_exit());
    EXPECT_EQ(term->exit_code(), 128 + sig);
    EXPECT_EQ(dir.read("note.pad"), crlf("notes\n"));
    expect_terminal_as_found();
  }
}

TEST_F(Endings, SignalsThatEndAtOnceLeaveTheTerminalAsItWasFound) {
  // The crash signals as a fault of the program raises them: their default
  // action (a core dump) follows once the terminal is back.
  for (const int sig : {SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGABRT, SIGPIPE, SIGXCPU, SIGPROF,
                        SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGSYS, SIGTRAP}) {
    SCOPED_TRACE(strsignal(sig));
    start();
    term->send_signal(sig);
    ASSERT_TRUE(term->wait_exit());
    EXPECT_EQ(term->exit_code(), 128 + sig);
    expect_terminal_as_found();
  }
}

TEST_F(Endings, ASecondSignalEndsAtOnce) {
  type_notes();
  // The second arrives before the first is acted on: it ends the program
  // from its handler, which still leaves the terminal as it was found.
  term->send_signal(SIGTERM);
  term->send_signal(SIGTERM);
  ASSERT_TRUE(term->wait_exit());
  EXPECT_EQ(term->exit_code(), 128 + SIGTERM);
  expect_terminal_as_found();
}

// A stop needs a shell with job control around the program (the process
// group of a session leader's child would be orphaned, and the kernel does
// not stop those); the shell takes the terminal while the program is stopped
// and continues it with fg once a line is typed.
TEST_F(Endings, AStopLeavesTheTerminalSaneAndTheContinueDrawsTheWholeScreen) {
  harness::Options o = options();
  o.argv = {"/bin/bash", "-c", "set -m; \"$0\"; read -r go; fg", QUILLO_REV_QLO};
  term = std::make_unique<harness::Terminal>(o);
  ASSERT_TRUE(term->wait_for_text(LIST_TITLE));
  open_entry(1, "Document 2");
  term->send_signal(SIGTSTP);
  ASSERT_TRUE(term->wait_for([&] { return term->terminal_restored() && term->modes_restored(); }))
      << term->screen_text();
  EXPECT_FALSE(term->contains("Document 2"));
  term->send_text("go\r");
  expect_line(0, "Doc 2 line 01");
  EXPECT_TRUE(term->wait_for_text("Document 2"));
  EXPECT_TRUE(wait_legend(false)) << term->screen_text();
  term->send_text("x");
  ASSERT_TRUE(term->wait_exit());
  EXPECT_EQ(term->exit_code(), 1);
}

}  // namespace
}  // namespace rev_qlo_test
