// Every golden document read back into paragraphs and wrapped again gives
// its lines byte for byte: the paragraphs a word processor gets lose nothing
// of the document.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assemble.h"
#include "engine/unwrap.h"
#include "storage/file_read.h"
#include "storage/line_file.h"

namespace {

namespace fs = std::filesystem;

TEST(GoldenStories, ParagraphsRewrapIntoTheDocument) {
  int stories = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(QUILLO_STORIES_DIR)) {
    if (e.path().extension() != ".doc") continue;
    ++stories;
    const std::string name = e.path().stem().string();
    auto doc = std::make_unique<LineTable>();
    ASSERT_EQ(load_lines(e.path().string(), *doc, DOCUMENT_FILE), 1) << name;
    std::string merged;
    for (const WrappedParagraph& p : unwrap_document(*doc)) (merged += p.text) += '\0';
    merged.pop_back();
    auto again = std::make_unique<LineTable>();
    std::memcpy(again->text.data(), merged.data(), merged.size());
    again->text[merged.size()] = '\0';
    wrap_document(*again, merged.size());
    ASSERT_EQ(again->count, doc->count) << name;
    for (int i = 0; i < doc->count; ++i)
      ASSERT_STREQ(again->line[i], doc->line[i]) << name << " line " << i + 1;
  }
  EXPECT_GT(stories, 0);
}

}  // namespace
