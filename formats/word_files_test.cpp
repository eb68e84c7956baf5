// DOCX and ODT files opened as a word processor opens them: the container's
// members, the paper, the footer's page fields and the title.
#include <gtest/gtest.h>
#include <zip.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "formats/document_docx.h"
#include "formats/document_odt.h"

namespace {

// One member of the archive in `bytes`; empty when it is not there.
std::string member(const std::string& bytes, const char* name) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  zip_error_fini(&error);
  if (archive == nullptr) {
    zip_source_free(source);
    return {};
  }
  std::string text;
  zip_stat_t st;
  if (zip_stat(archive, name, 0, &st) == 0) {
    text.resize(st.size);
    zip_file_t* f = zip_fopen(archive, name, 0);
    if (f == nullptr || zip_fread(f, text.data(), st.size) != static_cast<zip_int64_t>(st.size))
      text.clear();
    if (f != nullptr) zip_fclose(f);
  }
  zip_discard(archive);
  return text;
}

std::unique_ptr<LineTable> one_line(const char* line) {
  auto doc = std::make_unique<LineTable>();
  std::strcpy(doc->text.data(), line);
  doc->line[0] = doc->text.data();
  doc->count = 1;
  return doc;
}

constexpr const char* TITLE = "Smith & Sons <Lease>";
constexpr const char* ESCAPED_TITLE = "Smith &amp; Sons &lt;Lease&gt;";

TEST(WordFiles, DocxPaperFooterAndTitle) {
  const auto doc = one_line(
      "   The rent is \x9c"
      "900. ");  // a pound sign in code page 437
  const std::string file = document_docx(*doc, TITLE, PAPER_A4);
  const std::string body = member(file, "word/document.xml");
  EXPECT_NE(body.find("<w:t xml:space=\"preserve\">The rent is \u00a3"
                      "900.</w:t>"),
            std::string::npos);
  EXPECT_NE(body.find("<w:pgSz w:w=\"11906\" w:h=\"16838\"/>"), std::string::npos);
  EXPECT_NE(body.find("w:top=\"1440\" w:right=\"1440\" w:bottom=\"1440\" w:left=\"1440\""),
            std::string::npos);
  const std::string footer = member(file, "word/footer1.xml");
  EXPECT_NE(footer.find(ESCAPED_TITLE), std::string::npos);
  EXPECT_NE(footer.find("w:instr=\" PAGE \""), std::string::npos);
  EXPECT_NE(footer.find("w:instr=\" NUMPAGES \""), std::string::npos);
  EXPECT_NE(member(file, "docProps/core.xml").find(std::string("<dc:title>") + ESCAPED_TITLE),
            std::string::npos);
  EXPECT_NE(member(file, "[Content_Types].xml").find("/word/footer1.xml"), std::string::npos);
  // A title that leaves the page numbers no room is in the properties only.
  for (const auto& [length, in_footer] : {std::pair{49, true}, std::pair{50, false}}) {
    const std::string title(static_cast<std::size_t>(length), 'T');
    const std::string crowded = document_docx(*doc, title, PAPER_A4);
    EXPECT_EQ(member(crowded, "word/footer1.xml").find(">" + title + "<") != std::string::npos,
              in_footer)
        << length;
    EXPECT_NE(member(crowded, "docProps/core.xml").find(title), std::string::npos);
  }
}

TEST(WordFiles, OdtTypeFirstAndStoredPaperFooterAndTitle) {
  const auto doc = one_line("   Two  blanks kept. ");
  const std::string file = document_odt(*doc, TITLE, PAPER_LETTER);
  // A reader knows the file by the name and the uncompressed type of its
  // first member, at fixed offsets.
  ASSERT_GT(file.size(), 80u);
  EXPECT_EQ(file.substr(30, 8), "mimetype");
  EXPECT_EQ(file.substr(38, 39), "application/vnd.oasis.opendocument.text");
  EXPECT_NE(member(file, "content.xml").find("Two <text:s text:c=\"1\"/>blanks kept.</text:p>"),
            std::string::npos);
  const std::string styles = member(file, "styles.xml");
  EXPECT_NE(styles.find("fo:page-width=\"612.000000pt\" fo:page-height=\"792.000000pt\""),
            std::string::npos);
  EXPECT_NE(styles.find("<text:page-number text:select-page=\"current\">"), std::string::npos);
  EXPECT_NE(styles.find("<text:page-count>"), std::string::npos);
  EXPECT_NE(styles.find(ESCAPED_TITLE), std::string::npos);
  EXPECT_NE(member(file, "meta.xml").find(std::string("<dc:title>") + ESCAPED_TITLE),
            std::string::npos);
}

}  // namespace
