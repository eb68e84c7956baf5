// The kit's terminal types, its refusal message and the attribute mapping.
#include "toolkit/internal/kit_term.h"

#include <gtest/gtest.h>

#include "charset/cp437.h"

namespace {

// A null term takes the first entry of the package table, the one for ibm-pc, so those two rows
// expect the same values. xterm-256color matches no entry and passes through under its own name,
// with colour and direct video on and ega off.
TEST(KitTerm, PackageNamesMapOnTerminfoEntries) {
  struct Case {
    const char* term;
    const char* terminfo;
    bool colour, direct, ega;
  };
  const Case cases[] = {
      {nullptr, "linux", true, true, false},     {"ibm-pc", "linux", true, true, false},
      {"ega-pc", "linux", true, true, true},     {"bios-pc", "linux", true, true, false},
      {"c_ansi-pc", "ansi", true, false, false}, {"ansi-pc", "ansi", false, false, false},
      {"xterm-256color", "xterm-256color", true, true, false},
  };
  for (const Case& c : cases) {
    const TermType t = resolve_term(c.term);
    const char* name = c.term ? c.term : "(unset)";
    EXPECT_EQ(t.terminfo, c.terminfo) << name;
    EXPECT_EQ(t.colour, c.colour) << name;
    EXPECT_EQ(t.direct_video, c.direct) << name;
    EXPECT_EQ(t.ega, c.ega) << name;
  }
}

// The rows reach the four branches of refused_type_line. cannot_address is tested first there, so
// it decides the text whatever the names are; after it comes a null term, then a terminfo name
// that differs from term, as with ega-pc and linux.
TEST(KitTerm, RefusalLinesNameTheLibraryTheRefusedValueAndTheValidTypes) {
  struct Case {
    const char* term;
    const char* terminfo;
    bool cannot_address;
    // Only the part that varies, without its last newline; the dumb row spans two lines.
    const char* line;
  };
  const Case cases[] = {
      {"vt999", "vt999", false,
       "TERM=vt999: the terminfo database does not know this terminal type."},
      {"ega-pc", "linux", false, "TERM=ega-pc: its terminfo entry \"linux\" is missing."},
      {nullptr, "linux", false,
       "TERM is not set: taken as ibm-pc, whose terminfo entry \"linux\" is missing."},
      {"dumb", "dumb", true,
       "TERM=dumb: this terminal type cannot move the cursor, which the screens need.\n"
       "Without a screen: quillo interview KIND asks the questions line by line."},
  };
  for (const Case& c : cases) {
    // The whole text is compared, so blank lines and order count too. The version is cut at its
    // second dot.
    EXPECT_EQ(refusal_lines("ncurses 6.4.20221231", c.term, c.terminfo, c.cannot_address),
              std::string("\n"
                          "ncurses 6.4\n") +
                  c.line +
                  "\n"
                  "valid TERMs are: ibm-pc|ega-pc|bios-pc|ansi-pc|c_ansi-pc (ansi color).\n"
                  "or any terminal type that the terminfo database knows.\n"
                  "\n"
                  "bye!\n");
  }
}

// Worked through for 0x1E: the low half is 14 and the high half 1. With 16 colours ANSI[14] gives
// 11 and ANSI[1] gives 4. With 8 colours 14 & 7 is 6, ANSI[6] gives 3, and bold stands for the
// lost bit. In monochrome, background 1 is not above the dark limit, so nothing is reversed.
TEST(KitTerm, AttributesMapOnTerminalColours) {
  struct Case {
    std::uint8_t attr;
    ColourMode mode;
    TermStyle style;
  };
  const Case cases[] = {
      {0x07, ColourMode::COLOUR16, {7, 0, false, false}},
      {0x1E, ColourMode::COLOUR16, {11, 4, false, false}},  // yellow on blue: ANSI puts blue at 4
      {0x4F, ColourMode::COLOUR16, {15, 1, false, false}},
      {0xB2, ColourMode::COLOUR16, {2, 14, false, false}},
      {0x1E, ColourMode::COLOUR8, {3, 4, true, false}},
      {0xC9, ColourMode::COLOUR8, {4, 1, true, false}},  // a bright background loses its brightness
      {0x07, ColourMode::MONO, {7, 0, false, false}},
      {0x70, ColourMode::MONO, {7, 0, false, true}},
      {0x0F, ColourMode::MONO, {7, 0, true, false}},
      // Blue backgrounds (the windows) normal, lighter ones (bars, fields) reversed.
      {0x1E, ColourMode::MONO, {7, 0, true, false}},
      {0x17, ColourMode::MONO, {7, 0, false, false}},
      {0x4B, ColourMode::MONO, {7, 0, true, true}},
      {0xCF, ColourMode::MONO, {7, 0, true, true}},
      {0x20, ColourMode::MONO, {7, 0, false, true}},
  };
  for (const Case& c : cases) {
    const TermStyle s = style_for(c.attr, c.mode);
    // In monochrome rows the 7 and 0 are not compared, only bold and reverse.
    if (c.mode == ColourMode::MONO) {
      // Without the cast to int, the 8-bit attribute would print as a character, not as a hex
      // number.
      EXPECT_EQ(s.bold, c.style.bold) << std::hex << int(c.attr);
      EXPECT_EQ(s.reverse, c.style.reverse) << std::hex << int(c.attr);
    } else {
      EXPECT_EQ(s, c.style) << std::hex << int(c.attr);
    }
  }
}

TEST(KitTerm, EveryCodeHasAPrintableAsciiStandIn) {
  // The counter is an int because an 8-bit one would wrap before 256 and the loop would never end.
  for (int code = 0; code < 256; ++code) {
    const char c = cp437_ascii(code);
    // Where char is signed, bytes from 128 up are negative and fail the lower bound; where it is
    // unsigned, they fail the upper one.
    EXPECT_TRUE(c >= 32 && c < 127) << code;
  }
  // The range check would pass even if every code gave the same letter; these three pin actual
  // values: a plain letter, an accented e and a line-drawing dash.
  EXPECT_EQ(cp437_ascii('A'), 'A');
  EXPECT_EQ(cp437_ascii(0x82), 'e');
  EXPECT_EQ(cp437_ascii(0xC4), '-');
}

}  // namespace
