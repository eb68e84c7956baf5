// The note pad's text: reading note.pad, typing with the 70-column wrap,
// Enter, Backspace, clearing, the limits of the store, and the bytes written
// back and printed.
#include "document_screens/note_pad_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Typed = NotePadText::Typed;
using Erased = NotePadText::Erased;

// Each view is copied into a string of its own, because line() returns views into the pad's store,
// which later typing or erasing overwrites. A list taken before an edit can thus be compared with
// one taken after it.
std::vector<std::string> lines_of(const NotePadText& pad) {
  std::vector<std::string> lines;
  for (int i = 0; i < pad.count(); ++i) lines.emplace_back(pad.line(i));
  return lines;
}

// The store is 16 KB: keep it off the stack.
std::unique_ptr<NotePadText> pad_with(std::string_view file) {
  auto pad = std::make_unique<NotePadText>();
  pad->load(file);
  return pad;
}

// Only the outcome of the last character comes back, so a refusal or wrap earlier in the text goes
// unnoticed here. Empty text gives REFUSED.
Typed type_all(NotePadText& pad, std::string_view text) {
  Typed last = Typed::REFUSED;
  for (char c : text) last = pad.type(c);
  return last;
}

TEST(NotePadLoad, ReadsDosTextLines) {
  struct Case {
    std::string file;
    std::vector<std::string> lines;
  };
  const std::string l254(254, 'x');
  // An empty file and a lone CR LF both give one empty line: the first through clear(), the second
  // as a line read. A CR is dropped only right before LF. The 300 characters are cut at 254, and
  // the other 46 are read as the next line.
  const std::vector<Case> cases = {
      {"", {""}},
      {"\r\n", {""}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"bare\nlf\n", {"bare", "lf"}},
      {"no end", {"no end"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"cr\rinside\r\n", {"cr\rinside"}},
      // 254 characters and their line end are one line, not two.
      {l254 + "\r\n" + "next\r\n", {l254, "next"}},
      {std::string(300, 'y') + "\r\n", {std::string(254, 'y'), std::string(46, 'y')}},
  };
  for (const auto& c : cases) EXPECT_EQ(lines_of(*pad_with(c.file)), c.lines) << c.file;
}

TEST(NotePadTyping, SeventyFirstCharacterWrapsTheLastWord) {
  auto pad = pad_with("");
  // The last blank is at index 60, so the 71st character leaves 60 characters on the line and
  // carries ten down.
  const std::string first = std::string(60, 'a') + " " + std::string(9, 'b');  // 70
  EXPECT_EQ(type_all(*pad, first), Typed::APPENDED);
  EXPECT_EQ(pad->type('c'), Typed::WRAPPED);
  EXPECT_EQ(lines_of(*pad), (std::vector<std::string>{std::string(60, 'a'), "bbbbbbbbbc"}));
  EXPECT_EQ(pad->bytes_used(), 61 + 11);  // the blank became the NUL
}

TEST(NotePadTyping, BlankAsSeventyFirstCharacterEndsTheLine) {
  auto pad = pad_with("");
  // 5 + 65 = 70 characters. The blank typed next is itself the last blank, at index 70, so the
  // whole line stays and the new one is empty; the blank after "word" is not used.
  const std::string full = "word " + std::string(65, 'w');
  type_all(*pad, full);
  EXPECT_EQ(pad->type(' '), Typed::WRAPPED);
  EXPECT_EQ(lines_of(*pad), (std::vector<std::string>{full, ""}));
}

TEST(NotePadTyping, LineWithoutBlankBreaksAtSeventy) {
  auto pad = pad_with("");
  type_all(*pad, std::string(70, 'z'));
  EXPECT_EQ(pad->type('!'), Typed::WRAPPED);
  EXPECT_EQ(lines_of(*pad), (std::vector<std::string>{std::string(70, 'z'), "!"}));
  // 71 characters and two NULs: with no blank to overwrite, the break costs one extra byte.
  EXPECT_EQ(pad->bytes_used(), 71 + 2);
}

TEST(NotePadTyping, OnlyPrintableCharactersAreTaken) {
  auto pad = pad_with("x");
  // 200 does not fit a signed char and turns negative, so it fails the lower bound; where char is
  // unsigned it fails the upper one.
  for (char c : {'\t', '\r', '\x1b', '\x7f', static_cast<char>(200)})
    EXPECT_EQ(pad->type(c), Typed::REFUSED) << int(c);
  EXPECT_EQ(lines_of(*pad), (std::vector<std::string>{"x"}));
}

TEST(NotePadTyping, LongLineReadFromFileIsBrokenIntoPiecesOfSeventy) {
  // Loading does not wrap, as 200 is under the 254 read limit. The typed character makes 201,
  // which breaks twice and leaves 61.
  auto pad = pad_with(std::string(200, 'q'));
  EXPECT_EQ(pad->type('r'), Typed::REFLOWED);
  EXPECT_EQ(lines_of(*pad), (std::vector<std::string>{std::string(70, 'q'), std::string(70, 'q'),
                                                      std::string(60, 'q') + "r"}));
}

TEST(NotePadTyping, TextGoesOnAfterTheLastLineRead) {
  // The final CR LF ends "second" without opening an empty line, so typing goes on there.
  auto pad = pad_with("first\r\nsecond\r\n");
  type_all(*pad, " more");
  EXPECT_EQ(lines_of(*pad), (std::vector<std::string>{"first", "second more"}));
}

TEST(NotePadEditing, EnterAndBackspace) {
  auto pad = pad_with("");
  EXPECT_EQ(pad->backspace(), Erased::NOTHING);  // the only line, empty
  type_all(*pad, "ab");
  EXPECT_TRUE(pad->enter());
  EXPECT_EQ(lines_of(*pad), (std::vector<std::string>{"ab", ""}));
  EXPECT_EQ(pad->backspace(), Erased::LINE);
  EXPECT_EQ(lines_of(*pad), (std::vector<std::string>{"ab"}));
  EXPECT_EQ(pad->backspace(), Erased::CHARACTER);
  EXPECT_EQ(pad->backspace(), Erased::CHARACTER);
  EXPECT_EQ(pad->backspace(), Erased::NOTHING);
  EXPECT_EQ(pad->bytes_used(), 1);
}

TEST(NotePadEditing, AfterDeletingABlankTheWrapBreaksAtTheBlankBefore) {
  auto pad = pad_with("");
  // The break position is searched for when the line overflows, not remembered from typing. At 71
  // characters the last blank is at index 50, so 20 characters move down.
  type_all(*pad, std::string(50, 'a') + " " + std::string(17, 'b') + " ");  // 69
  pad->backspace();                                                         // the blank
  type_all(*pad, "cc");                                                     // 70
  EXPECT_EQ(pad->type('d'), Typed::WRAPPED);
  EXPECT_EQ(lines_of(*pad),
            (std::vector<std::string>{std::string(50, 'a'), std::string(17, 'b') + "ccd"}));
}

TEST(NotePadEditing, ClearLeavesOneEmptyLine) {
  auto pad = pad_with("a\r\nb\r\n");
  pad->clear();
  EXPECT_EQ(lines_of(*pad), (std::vector<std::string>{""}));
  EXPECT_EQ(pad->file_bytes(), "\r\n");
}

TEST(NotePadLimits, FullStoreRefusesCharactersAndEnterAndKeepsItsText) {
  // 228 lines of 69 characters (70 bytes each) plus one of 61: 16,021 would
  // not fit, so build exactly 16,002 bytes: 228 * 70 = 15,960, last line 41.
  std::string file;
  for (int i = 0; i < 228; ++i) file += std::string(69, 'f') + "\r\n";
  // With its NUL this line takes 42 bytes, and 15,960 + 42 = 16,002. At 229 lines the line limit
  // is far off, so the refusals below come from the bytes alone.
  file += std::string(41, 'g');
  auto pad = pad_with(file);
  ASSERT_EQ(pad->bytes_used(), PAD_TEXT_BYTES);
  const auto before = lines_of(*pad);
  EXPECT_EQ(pad->type('h'), Typed::REFUSED);
  EXPECT_FALSE(pad->enter());
  EXPECT_EQ(lines_of(*pad), before);
  // One erased character frees exactly the byte that the next one needs.
  EXPECT_EQ(pad->backspace(), Erased::CHARACTER);
  EXPECT_EQ(pad->type('h'), Typed::APPENDED);
}

TEST(NotePadLimits, ThousandLinesRefuseEnterAndAWrapButNotAnAppend) {
  std::string file;
  // The store holds only 999 + 70 = 1,069 bytes, so here the line limit alone refuses.
  for (int i = 0; i < 999; ++i) file += "\r\n";
  file += std::string(69, 'k');
  auto pad = pad_with(file);
  ASSERT_EQ(pad->count(), PAD_LINE_LIMIT);
  EXPECT_FALSE(pad->enter());
  EXPECT_EQ(pad->type('k'), Typed::APPENDED);  // 70: still one line
  EXPECT_EQ(pad->type('k'), Typed::REFUSED);   // 71 would need line 1001
  EXPECT_EQ(pad->last_line(), std::string(70, 'k'));
}

TEST(NotePadLimits, WhatDoesNotFitIsWrittenBackUnchanged) {
  std::string file;
  // Lines l0 to l999 fill the table; l1000 onwards, with the tail, is kept aside as raw bytes.
  // That is why the tail comes back without a line end added.
  for (int i = 0; i < 1003; ++i) file += "l" + std::to_string(i) + "\r\n";
  auto pad = pad_with(file + "tail without end");
  EXPECT_EQ(pad->count(), PAD_LINE_LIMIT);
  EXPECT_EQ(pad->last_line(), "l999");
  EXPECT_EQ(pad->file_bytes(), file + "tail without end");
  pad->clear();
  EXPECT_EQ(pad->file_bytes(), "\r\n");
}

TEST(NotePadBytes, WrittenWithCrLfAndPrintedWithAFormFeedFirst) {
  auto pad = pad_with("one\ntwo");
  // The new empty line is written as a bare CR LF and printed as a tab and CR LF.
  pad->enter();
  EXPECT_EQ(pad->file_bytes(), "one\r\ntwo\r\n\r\n");
  EXPECT_EQ(pad->print_bytes(), "\f\r\n\r\n\r\n\tone\r\n\ttwo\r\n\t\r\n");
}

}  // namespace
