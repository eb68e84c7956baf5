// The line editor's text, view and cursor column: sideways scrolling and the
// editing keys on the caller's buffer.
#include "toolkit/input_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

// A buffer of maxlen + 1 bytes (more when the start text is longer), filled
// with a marker so that a write past the text is seen.
struct Field {
  // The editor keeps a pointer into bytes, so bytes gets its final size before ed is built and
  // must not be resized afterwards.
  explicit Field(int maxlen, int width, std::string start = "")
      : bytes(std::max(static_cast<std::size_t>(maxlen), start.size()) + 1, '#') {
    std::copy(start.begin(), start.end(), bytes.begin());
    bytes[start.size()] = '\0';
    ed.emplace(bytes.data(), maxlen, width);
    ed->scroll();
  }
  void type(std::string_view s) {
    for (char c : s) {
      ed->insert(static_cast<unsigned char>(c));
      ed->scroll();
    }
  }
  // Drops the operation's result; tests that need it call ed directly, without the scroll.
  template <typename Op>
  void press(Op op) {
    ((*ed).*op)();
    ed->scroll();
  }
  // Stops at the first zero byte, so checks on the tail read bytes instead.
  std::string buffer() const { return bytes.data(); }

  std::string bytes;
  std::optional<LineEditor> ed;
};

// The letters repeat after Z, but neighbours always differ, so a view that is off by one shows
// different text.
std::string letters(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>('A' + i % 26);
  return s;
}

TEST(LineEditorScroll, FortyCharactersIntoWidthFortyShowTheSecondHalf) {
  Field f(60, 40);
  f.type(letters(39));
  EXPECT_EQ(f.ed->view(), 0);
  EXPECT_EQ(f.ed->column(), 39);
  // The column reaches 40, the width, and scroll() moves the view 40 - 40/2 = 20 steps.
  f.type("N");  // the 40th
  EXPECT_EQ(f.ed->view(), 20);
  EXPECT_EQ(f.ed->column(), 20);
  EXPECT_EQ(f.ed->shown(), letters(40).substr(20));
}

TEST(LineEditorScroll, EndCentresTheEndOfALongTextOrShowsAShortOneWhole) {
  struct Case {
    int length, view, column;
  };
  // width 40, maxlen 60: the end comes to column width/2 unless the text is
  // shorter than width/2 + 1.
  const Case cases[] = {{10, 0, 10}, {0, 0, 0}, {20, 0, 20}, {21, 1, 20}, {50, 30, 20}, {60, 40, 20}};
  // end() sets the view to length + 1 and the column to -1, then scroll() takes up to 21 steps
  // back. Length 21 goes from view 22 to 1 and column 20; length 10 stops at view 0 after 11
  // steps, with column 10.
  for (auto [length, view, column] : cases) {
    Field f(60, 40, letters(length));
    f.press(&LineEditor::end);
    EXPECT_EQ(f.ed->position(), length);
    EXPECT_EQ(f.ed->view(), view) << length;
    EXPECT_EQ(f.ed->column(), column) << length;
  }
}

TEST(LineEditorScroll, EndWithoutScrollingPutsTheColumnAtTheEnd) {
  // The field is wider than maxlen, so scroll() does nothing and end() must set the final column
  // itself.
  Field f(10, 20, "abcdef");
  f.press(&LineEditor::end);
  EXPECT_EQ(f.ed->view(), 0);
  EXPECT_EQ(f.ed->column(), 6);
}

TEST(LineEditorScroll, LeftPastTheFieldBringsHalfAFieldBackIntoView) {
  Field f(60, 10, letters(30));
  f.press(&LineEditor::end);  // view 25, column 5
  ASSERT_EQ(f.ed->view(), 25);
  // Five presses bring the column to 0; the sixth makes it -1 and triggers the jump back.
  for (int i = 0; i < 6; ++i) f.press(&LineEditor::left);  // position 24
  EXPECT_EQ(f.ed->position(), 24);
  EXPECT_EQ(f.ed->view(), 19);  // 25 - (10/2 + 1)
  EXPECT_EQ(f.ed->column(), 5);
  f.press(&LineEditor::home);
  EXPECT_EQ(f.ed->view(), 0);
  EXPECT_EQ(f.ed->column(), 0);
}

TEST(LineEditorScroll, TheViewNeverMovesBeforeTheStart) {
  Field f(60, 10, letters(12));
  f.press(&LineEditor::end);  // view 7, column 5
  // The sixth press jumps the view from 7 to 1. The twelfth needs another jump, but only one step
  // is left before view 0, which also brings the column from -1 to 0.
  for (int i = 0; i < 12; ++i) f.press(&LineEditor::left);
  EXPECT_EQ(f.ed->position(), 0);
  EXPECT_EQ(f.ed->view(), 0);
  EXPECT_EQ(f.ed->column(), 0);
}

TEST(LineEditorKeys, AFullTextRefusesCharactersButTakesBackspace) {
  Field f(5, 5, "abcde");
  f.press(&LineEditor::end);
  EXPECT_FALSE(f.ed->insert('x'));
  EXPECT_EQ(f.buffer(), "abcde");
  f.press(&LineEditor::backspace);
  EXPECT_EQ(f.buffer(), "abcd");
  EXPECT_TRUE(f.ed->insert('x'));
  EXPECT_EQ(f.buffer(), "abcdx");
  // A full text has its terminator at index maxlen, the last byte of the buffer.
  EXPECT_EQ(f.bytes[5], '\0');
}

TEST(LineEditorKeys, EditingInTheMiddleMovesTheRestOfTheText) {
  Field f(10, 10, "held");
  f.press(&LineEditor::right);
  f.press(&LineEditor::right);
  f.type("l");  // "helld"
  // Moves over the second "l", so that del() takes the "d" under the cursor.
  f.press(&LineEditor::right);
  f.press(&LineEditor::del);  // "hell"
  f.type("o");
  EXPECT_EQ(f.buffer(), "hello");
  EXPECT_EQ(f.ed->position(), 5);
  f.press(&LineEditor::home);
  EXPECT_FALSE(f.ed->backspace());
  EXPECT_FALSE(f.ed->left());
  f.press(&LineEditor::end);
  EXPECT_FALSE(f.ed->del());
  EXPECT_FALSE(f.ed->right());
  EXPECT_EQ(f.buffer(), "hello");
}

TEST(LineEditorBuffer, TheTailIsZeroedAndAnOverlongTextCut) {
  Field f(6, 6, "abc");
  // The explicit length keeps the zeros in the expected string: three letters and four zeros fill
  // all maxlen + 1 bytes.
  EXPECT_EQ(f.bytes, std::string("abc\0\0\0\0", 7));
  Field g(4, 4, "abcdefgh");  // longer than maxlen: the caller's mistake
  EXPECT_EQ(g.buffer(), "abcd");
  // The cut puts the terminator over the "e" at index 4; the bytes after it keep their starting
  // values.
  EXPECT_EQ(g.bytes.substr(5), std::string("fgh\0", 4));  // nothing written past index maxlen
  EXPECT_EQ(g.ed->length(), 4);
}

TEST(LineEditorBuffer, ClearEmptiesTheTextAndResetsTheCursor) {
  Field f(60, 10, letters(30));
  // Moves view and column away from 0 first, so that the reset can be seen.
  f.press(&LineEditor::end);
  f.press(&LineEditor::clear);
  EXPECT_EQ(f.buffer(), "");
  EXPECT_EQ(f.ed->position(), 0);
  EXPECT_EQ(f.ed->view(), 0);
  EXPECT_EQ(f.ed->column(), 0);
}

}  // namespace
