// Closing pre_qlo and rev_qlo: whatever ends them, the note pad is written
// back before the screen goes.
#include "document_screens/program_end.h"

#include <string>

#include "document_screens/message_box.h"
#include "document_screens/note_pad.h"
#include "toolkit/kit.h"
#include "toolkit/window.h"

namespace {

std::string file_name_of(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool try_again(int k) { return k == 'r' || k == 'R'; }

void write_back_or_say_why() {
  for (;;) {
    const auto written = note_pad_write_back();
    if (!written) return;
    if (written->outcome) {
      if (!written->beside.empty()) {
        const bool changed = written->cause == NotePadWriteBack::Cause::CHANGED;
        show_message(changed ? "note.pad was changed by another session;"
                             : "note.pad could not be read, so it is kept;",
                     "these notes are in " + file_name_of(written->beside) + ".");
      }
      return;
    }
    const int k = ask_message("The note pad could not be written back:",
                              written->outcome.reason() + ".",
                              "(R) to try again, any other key to leave");
    if (!try_again(k)) return;
  }
}

// A hangup may come with the end of the whole session, which leaves no time
// to wait for a save that holds the lock for longer than a moment.
constexpr std::chrono::milliseconds ENDING_LOCK_WAIT{1000};

void end_from_outside(int signal) {
  note_pad_write_back(ENDING_LOCK_WAIT);
  screen_close(WITH_KIT);
  kit_end_by(signal);
}

}  // namespace

int close_program(int code) {
  write_back_or_say_why();
  screen_close(WITH_KIT);
  return code;
}

void close_program_on_signals() { kit_on_ending(end_from_outside); }
