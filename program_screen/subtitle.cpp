/*
 * Plain character swaps both ways, so lengths stay equal; any argc but 2 gives an empty subtitle.
 */
#include "program_screen/subtitle.h"

#include <algorithm>

std::string subtitle_argument(int argc, char** argv) {
  std::string subtitle = argc == 2 ? argv[1] : "";
  std::ranges::replace(subtitle, '@', ' ');
  return subtitle;
}

std::string encode_subtitle(std::string_view text) {
  std::string encoded{text};
  std::ranges::replace(encoded, ' ', '@');
  return encoded;
}
