// A terminal that ignores rep, as mosh, GNU screen and rxvt-unicode do:
// the program's repeat sequences (ESC [ n b) are taken out of its output
// before the emulator sees them.
#pragma once

#include <string>
#include <string_view>

namespace harness::detail {

class RepeatFilter {
 public:
  // The bytes without the repeats; a sequence cut between two reads is
  // held back until its end has come.
  std::string pass(std::string_view bytes);

 private:
  std::string pending_;
};

}  // namespace harness::detail
