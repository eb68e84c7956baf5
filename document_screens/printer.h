// The printer device: QUILLO_PRN names a file or device to append to, or
// "|command" to pipe into; unset, the bytes go to the spooler (lp -s).
// Printing never blocks the screen for long and never fails without a word:
// every way it can fail comes back as a reason for the user.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>

// How long a printer may take to accept the pages and, for a command, to end.
inline constexpr std::chrono::milliseconds PRINT_TIME_LIMIT = std::chrono::seconds(15);

struct PrintOutcome {
  PrintOutcome() = default;
  PrintOutcome(std::string why) : failure(std::move(why)) {}

  std::string failure;  // why the pages did not (all) reach the printer; empty: printed
  std::string said;     // the first line of a failed command's standard error, if any
  explicit operator bool() const { return failure.empty(); }
};

// Sends the bytes. A file is opened without waiting (a FIFO nobody reads, or
// a device that is not ready, is reported at once); a command that has not
// taken the bytes and ended within `limit` is stopped, and so is one still
// running when a signal asks the program to end.
PrintOutcome printer_send(std::string_view bytes,
                          std::chrono::milliseconds limit = PRINT_TIME_LIMIT);
