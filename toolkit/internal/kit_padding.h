// Inside the toolkit: terminfo's padding, done by the writer as tputs does
// it. A string may carry delays, `$<n>` (n in milliseconds, tenths allowed,
// `*` for per affected line, `/` for mandatory); they never reach the screen
// as text, and where the line needs them they go out as pad characters.
#pragma once

#include "toolkit/internal/toolkit_only.h"

#include <string>
#include <string_view>

// The terminal's padding rules, as terminfo and the line's speed give them.
struct Padding {
  bool paced = false;   // the terminal paces the line itself
  int padding_baud = -1;   // padding_baud_rate; -1 absent
  int baud = 0;            // the line's speed, bits per second
  char pad_byte = '\0';
  bool no_pad_byte = false;  // the terminal has no pad character
};

// The string as it goes out: delays removed, pad characters in place of
// those the rules ask for. A delay the rules ask for on a terminal without
// a pad character is dropped (the writer never sleeps).
std::string with_padding(std::string_view cap, const Padding& rules, int affected_lines = 1);
