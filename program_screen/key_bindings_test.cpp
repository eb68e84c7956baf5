// Binding tables: the lookup a dialog dispatches by and the legend built
// from the same rows. What a legend must not be (a cell that names a key it
// does not bind, a key bound twice) fails to compile instead.
#include "program_screen/key_bindings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

enum class Command { MOVE, OPEN, CLOSE, HIDDEN };
using TestKey = Binding<Command>;

// A cell of two keys, one of two keys of different commands, an unshown key.
constexpr std::array<TestKey, 5> TABLE{{
    {{key::UP, key::DOWN}, Command::MOVE, {"Move", " ↑ ↓"}},
    {{'O'}, Command::OPEN, {"Open", " O  "}},
    {{key::TAB}, Command::MOVE, {"Go on / close", " Tab  Escape "}},
    {{key::ESCAPE}, Command::CLOSE, {}, true},
    {{'H', key::F1}, Command::HIDDEN},
}};

TEST(KeyBindings, EveryKeyOfARowGivesItsCommandLettersInEitherCase) {
  const struct {
    int key;
    std::optional<Command> command;
  } cases[] = {
      {key::UP, Command::MOVE},   {key::DOWN, Command::MOVE}, {'o', Command::OPEN},
      {'O', Command::OPEN},       {key::TAB, Command::MOVE},  {key::ESCAPE, Command::CLOSE},
      {'h', Command::HIDDEN},     {key::F1, Command::HIDDEN}, {'p', std::nullopt},
      {TYPED_KEYS, std::nullopt}, {key::NONE, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(action_for(TABLE, c.key), c.command) << c.key;
  EXPECT_EQ(key_of(TABLE, Command::CLOSE), key::ESCAPE);
  EXPECT_EQ(key_of(TABLE, Command::HIDDEN), 'H');
}

// Shown cells only, each closed by a separator; the shared cell once; the
// arrows and separators in their PC bytes.
TEST(KeyBindings, LegendHoldsTheShownCellsInTableOrder) {
  constexpr Legend LEGEND = legend_of<TABLE>();
  EXPECT_EQ(LEGEND.actions, "\xB3Move\xB3Open\xB3Go on / close\xB3");
  EXPECT_EQ(LEGEND.keys, "\xB3 \x18 \x19\xB3 O  \xB3 Tab  Escape \xB3");
}

TEST(KeyBindings, AHiddenCellKeepsTheKeyBound) {
  static constexpr auto FEWER = with_cell_hidden(TABLE, Command::OPEN);
  EXPECT_EQ(action_for(FEWER, 'o'), Command::OPEN);
  EXPECT_EQ(legend_of<FEWER>().actions, "\xB3Move\xB3Go on / close\xB3");
}

TEST(KeyBindings, MovesBoundExactlyOrNot) {
  constexpr std::array<ListKey, 2> MOVES{
      {{key::DOWN, ListMove::NEXT}, {key::UP, ListMove::PREVIOUS}}};
  constexpr std::array<TestKey, 1> BOTH{{{{key::UP, key::DOWN}, Command::MOVE}}};
  constexpr std::array<TestKey, 1> ONE{{{{key::UP}, Command::MOVE}}};
  constexpr std::array<TestKey, 1> OTHER{{{{key::UP, key::HOME}, Command::MOVE}}};
  EXPECT_TRUE(binds_exactly(BOTH, Command::MOVE, MOVES));
  EXPECT_FALSE(binds_exactly(ONE, Command::MOVE, MOVES));
  EXPECT_FALSE(binds_exactly(OTHER, Command::MOVE, MOVES));
}

TEST(KeyBindings, ABorderHintBeginsWithItsKeysName) {
  const struct {
    std::string_view hint;
    int key;
    bool names;
  } cases[] = {
      {" E: Edit the answers ", 'E', true}, {" E: Edit the answers ", 'W', false},
      {" Edit the answers ", 'E', false},   {" F2: Note pad ", key::F2, true},
      {" F2 Note pad ", key::F2, false},    {" F10: Clear ", key::F1, false},
      {" ?: Help ", key::INS, false},
  };
  for (const auto& c : cases) EXPECT_EQ(hint_names_key(c.hint, c.key), c.names) << c.hint;
}

TEST(Legends, KeyGlyphsAreLettersDigitsAndArrows) {
  // Which cells of a keys row stand out: "Alt d" letter by letter, its blank
  // not, the arrows and F2's digit too.
  const std::string_view keys = "\xB3    \x18   \x19     \xB3  P  \xB3 Alt d\xB3   F2   \xB3";
  std::string marks;
  for (char c : keys) marks += legend_key_glyph(c) ? '#' : '.';
  EXPECT_EQ(marks, ".....#...#........#....###.#....##....");
  for (char c : {' ', '\xB3', '/', '-', '\x1A', '\x80', '\xE0'}) {
    EXPECT_FALSE(legend_key_glyph(c)) << int(static_cast<unsigned char>(c));
  }
}

}  // namespace
