// UTF-8 decoding for typed text and expected screen strings.
#pragma once

#include <string_view>
#include <vector>

namespace harness::detail {

// The code points of a UTF-8 string; a malformed byte reads as U+FFFD.
std::vector<char32_t> decode_utf8(std::string_view utf8);

}  // namespace harness::detail
