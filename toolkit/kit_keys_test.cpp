// What the key reader makes of characters, terminfo function key numbers and
// curses key codes.
#include <curses.h>

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include "toolkit/internal/kit_key_encodings.h"
#include "toolkit/internal/kit_keys.h"
#include "toolkit/internal/kit_keys_map.h"
#include "toolkit/keys.h"

namespace {

struct Case {
  int input;
  int value;
};

TEST(AltKeys, FollowTheScanCodeOrderOfEachKeyboardRow) {
  const Case cases[] = {
      {'1', 320}, {'0', 329}, {'-', 330}, {'=', 331},  // digit row
      {'q', 332}, {'p', 341},                          // Q..P
      {'a', 342}, {'d', 344}, {'l', 350},              // A..L
      {'z', 351}, {'m', 357},                          // Z..M
      {'D', 344}, {'Q', 332}, {'M', 357},              // upper case alike
  };
  for (auto [c, value] : cases) EXPECT_EQ(alt_key_value(static_cast<char32_t>(c)), value) << char(c);
}

TEST(AltKeys, CharactersWithoutAnAltValueGiveZero) {
  for (char32_t c : {U';', U'[', U'/', U' ', U'\r', U'\0', U'\x7f', U'ä', U'€'}) {
    EXPECT_EQ(alt_key_value(c), 0) << static_cast<unsigned>(c);
  }
}

TEST(FunctionKeys, TerminfoNumbersMapOntoThePcBlocks) {
  const Case cases[] = {
      {1, key::F1},
      {2, 262},
      {10, key::F10},
      {11, key::F11},
      {13, key::SHIFT_F1},
      {22, 280},
      {25, key::CTRL_F1},
      {34, 290},
      {49, key::ALT_F1},
      {58, 300},
      // Keys the PC keyboard has no value for.
      {0, 0},
      {12, 0},
      {23, 0},
      {24, 0},
      {35, 0},
      {37, 0},
      {48, 0},
      {59, 0},
      {63, 0},
  };
  for (auto [n, value] : cases) EXPECT_EQ(function_key_value(n), value) << "F" << n;
}

TEST(TypedKeys, AsciiPassesBackspaceUnifiesAndUnicodeBecomesCp437) {
  const Case cases[] = {
      {'a', 'a'},     {' ', 32}, {'~', '~'},
      {0, 0},         {9, 9},    {10, 10},
      {13, 13},       {8, 8},    {127, key::BACKSPACE},
      {0xE9, 0x82},    // é
      {0x2593, 0xB2},  // dark shade
      {0x00A0, 0xFF},  // no-break space
      {0x20AC, -1},    // euro sign: not in the PC set, dropped
      {0x263A, -1},    // the glyph of code 1 must not arrive as Ctrl-A
      {0x25D8, -1},    // the glyph of code 8 must not arrive as Backspace
      {0x2302, -1},    // the glyph of code 127
  };
  for (auto [c, value] : cases) EXPECT_EQ(typed_key_value(static_cast<char32_t>(c)), value) << std::hex << c;
}

TEST(CursesKeyCodes, MapOntoTheExtendedKeyValues) {
  const Case cases[] = {
      {KEY_UP, 310},    {KEY_DOWN, 309}, {KEY_LEFT, 311},  {KEY_RIGHT, 312},
      {KEY_HOME, 313},  {KEY_END, 314},  {KEY_NPAGE, 315}, {KEY_PPAGE, 316},
      {KEY_DC, 317},    {KEY_IC, 318},   {KEY_BTAB, 301},  {KEY_ENTER, 13},
      {KEY_BACKSPACE, 8},
      {KEY_A1, 313},    {KEY_C1, 314},   {KEY_A3, 316},    {KEY_C3, 315},
      {KEY_F(2), 262},  {KEY_F(11), 302}, {KEY_F(14), 272}, {KEY_F(27), 283}, {KEY_F(50), 292},
      // Keys without a PC value.
      {KEY_F(12), 0},   {KEY_SLEFT, 0},  {KEY_B2, 0},      {KEY_MOUSE, 0},   {KEY_PRINT, 0},
  };
  for (auto [code, value] : cases) EXPECT_EQ(kit_map_keycode(code), value) << code;
}

// curses keeps the first definition of a string: a second meaning would be
// lost without a word, and a string that starts another would hide it.
TEST(CommonKeyEncodings, EachStringHasOneMeaningAndNoneStartsAnother) {
  std::set<std::string> seen;
  for (const KeyEncoding& e : common_key_encodings()) {
    EXPECT_TRUE(seen.insert(e.bytes).second) << e.bytes.substr(1);
    EXPECT_NE(e.value, 0) << e.bytes.substr(1);
    EXPECT_GE(e.bytes.size(), 3u);
  }
  for (auto it = seen.begin(); it != seen.end(); ++it) {
    const auto next = std::next(it);
    if (next == seen.end()) break;
    EXPECT_FALSE(next->starts_with(*it)) << it->substr(1) << " starts " << next->substr(1);
  }
}

}  // namespace
