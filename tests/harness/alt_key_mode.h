// xterm's way of sending Alt with a key, as a program sets it: by default the
// key's character with the eighth bit set, encoded as a character; with mode
// 1036 set, Escape and the key. The program's output is watched for the mode
// being set, reset, saved (XTSAVE) and restored (XTRESTORE).
#pragma once

#include <string>
#include <string_view>

namespace harness::detail {

class AltKeyMode {
 public:
  void pass(std::string_view output);
  bool escape() const { return escape_; }
  // What the terminal sends for Alt and the character c.
  std::string alt_key(char c) const;

 private:
  bool escape_ = false;
  bool saved_ = false;
  std::string tail_;  // the end of the last output, where a sequence may begin
};

}  // namespace harness::detail
