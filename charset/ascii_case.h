// Case in ASCII only: names typed on a command line (a paper, the start of
// a title) compared without regard to case, other bytes left as they are.
#pragma once

#include <string>
#include <string_view>

std::string ascii_lower(std::string_view text);
