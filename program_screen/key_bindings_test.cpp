// Binding tables: the lookup a dialog dispatches by and the legend built
// from the same rows. What a legend must not be (a cell that names a key it
// does not bind, a key bound twice) fails to compile instead.
#include "program_screen/key_bindings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

enum class Command { move, open, close, hidden };
using TestKey = Binding<Command>;

// A cell of two keys, one of two keys of different commands, an unshown key.
constexpr std::array<TestKey, 5> TABLE{{
    {{key::up, key::down}, Command::move, {"Move", " ↑ ↓"}},
    {{'O'}, Command::open, {"Open", " O  "}},
    {{key::tab}, Command::move, {"Go on / close", " Tab  Escape "}},
    {{key::escape}, Command::close, {}, true},
    {{'H', key::f1}, Command::hidden},
}};

TEST(KeyBindings, EveryKeyOfARowGivesItsCommandLettersInEitherCase) {
  const struct {
    int key;
    std::optional<Command> command;
  } cases[] = {
      {key::up, Command::move},   {key::down, Command::move}, {'o', Command::open},
      {'O', Command::open},       {key::tab, Command::move},  {key::escape, Command::close},
      {'h', Command::hidden},     {key::f1, Command::hidden}, {'p', std::nullopt},
      {TYPED_KEYS, std::nullopt}, {key::none, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(action_for(TABLE, c.key), c.command) << c.key;
  EXPECT_EQ(key_of(TABLE, Command::close), key::escape);
  EXPECT_EQ(key_of(TABLE, Command::hidden), 'H');
}

// Shown cells only, each closed by a separator; the shared cell once; the
// arrows and separators in their PC bytes.
TEST(KeyBindings, LegendHoldsTheShownCellsInTableOrder) {
  constexpr Legend legend = legend_of<TABLE>();
  EXPECT_EQ(legend.actions, "\xB3Move\xB3Open\xB3Go on / close\xB3");
  EXPECT_EQ(legend.keys, "\xB3 \x18 \x19\xB3 O  \xB3 Tab  Escape \xB3");
}

TEST(KeyBindings, AHiddenCellKeepsTheKeyBound) {
  static constexpr auto fewer = with_cell_hidden(TABLE, Command::open);
  EXPECT_EQ(action_for(fewer, 'o'), Command::open);
  EXPECT_EQ(legend_of<fewer>().actions, "\xB3Move\xB3Go on / close\xB3");
}

TEST(KeyBindings, MovesBoundExactlyOrNot) {
  constexpr std::array<ListKey, 2> moves{
      {{key::down, ListMove::next}, {key::up, ListMove::previous}}};
  constexpr std::array<TestKey, 1> both{{{{key::up, key::down}, Command::move}}};
  constexpr std::array<TestKey, 1> one{{{{key::up}, Command::move}}};
  constexpr std::array<TestKey, 1> other{{{{key::up, key::home}, Command::move}}};
  EXPECT_TRUE(binds_exactly(both, Command::move, moves));
  EXPECT_FALSE(binds_exactly(one, Command::move, moves));
  EXPECT_FALSE(binds_exactly(other, Command::move, moves));
}

TEST(KeyBindings, ABorderHintBeginsWithItsKeysName) {
  const struct {
    std::string_view hint;
    int key;
    bool names;
  } cases[] = {
      {" E: Edit the answers ", 'E', true}, {" E: Edit the answers ", 'W', false},
      {" Edit the answers ", 'E', false},   {" F2: Note pad ", key::f2, true},
      {" F2 Note pad ", key::f2, false},    {" F10: Clear ", key::f1, false},
      {" ?: Help ", key::ins, false},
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
