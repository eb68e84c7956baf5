#include "toolkit/internal/kit_term.h"

#include <array>

namespace {

struct PackageType {
  std::string_view name;
  TermType type;
};

const std::array<PackageType, 5> PACKAGE_TYPES = {{
    {"ibm-pc", {"linux", true, true, false}},
    {"ega-pc", {"linux", true, true, true}},
    {"bios-pc", {"linux", true, true, false}},
    {"c_ansi-pc", {"ansi", true, false, false}},
    {"ansi-pc", {"ansi", false, false, false}},
}};

// PC colour c is drawn with terminal colour ansi[c]: the PC puts blue in
// bit 0, ANSI puts red there.
constexpr std::array<short, 16> ANSI = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// Black and blue, the PC colours 0 and 1: the backgrounds that a monochrome
// screen shows in normal video.
constexpr int MONO_DARK_BACKGROUND = 1;

// "ncurses 6.4.20221231" -> "ncurses 6.4": the patch date says nothing to a user.
std::string_view short_version(std::string_view version) {
  const auto first = version.find('.');
  if (first == std::string_view::npos) return version;
  const auto second = version.find('.', first + 1);
  return second == std::string_view::npos ? version : version.substr(0, second);
}

}  // namespace

TermType resolve_term(const char* term) {
  if (term == nullptr) return PACKAGE_TYPES[0].type;
  for (const PackageType& p : PACKAGE_TYPES) {
    if (p.name == term) return p.type;
  }
  return {term, true, true, false};
}

namespace {

std::string refused_type_line(const char* term, std::string_view terminfo, bool cannot_address) {
  std::string line;
  if (cannot_address) {
    line = "TERM=" + std::string(term == nullptr ? terminfo : std::string_view(term)) +
           ": this terminal type cannot move the cursor, which the screens need.\n"
           "Without a screen: quillo interview KIND asks the questions line by line.";
  } else if (term == nullptr) {
    line = "TERM is not set: taken as ibm-pc, whose terminfo entry \"";
    line += terminfo;
    line += "\" is missing.";
  } else if (terminfo != term) {
    line = "TERM=" + std::string(term) + ": its terminfo entry \"" + std::string(terminfo) + "\" is missing.";
  } else {
    line = "TERM=" + std::string(term) + ": the terminfo database does not know this terminal type.";
  }
  return line;
}

}  // namespace

std::string refusal_lines(std::string_view version, const char* term, std::string_view terminfo,
                          bool cannot_address) {
  std::string out = "\n";
  out += short_version(version);
  out += '\n';
  out += refused_type_line(term, terminfo, cannot_address);
  out += "\nvalid TERMs are: ibm-pc|ega-pc|bios-pc|ansi-pc|c_ansi-pc (ansi color).\n";
  out += "or any terminal type that the terminfo database knows.\n";
  out += "\nbye!\n";
  return out;
}

TermStyle style_for(std::uint8_t attr, ColourMode mode) {
  const int fg = attr & 0x0F;
  const int bg = attr >> 4;
  switch (mode) {
    case ColourMode::COLOUR16:
      return {ANSI[static_cast<std::size_t>(fg)], ANSI[static_cast<std::size_t>(bg)], false, false};
    case ColourMode::COLOUR8:
      return {ANSI[static_cast<std::size_t>(fg & 7)], ANSI[static_cast<std::size_t>(bg & 7)],
              fg >= 8, false};
    case ColourMode::MONO:
      break;
  }
  // As the PC's monochrome adapter had it, intensity shows as bold and a
  // dark-on-light attribute in reverse video; but the colour screens' bars
  // and fields are light on a red, the windows light on a blue: so every
  // background lighter than blue counts as light, and a bar stands out from
  // its window as a field does.
  return {7, 0, fg >= 8, bg > MONO_DARK_BACKGROUND};
}
