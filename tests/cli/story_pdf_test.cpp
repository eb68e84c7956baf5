// Every golden story as a PDF on both papers, read back page by page.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/cli/pdf_pages.h"
#include "tests/cli/run_quillo.h"
#include "tests/harness/terminal.h"

namespace {

// The text form of a story, assembled once from the same answers, is the expected content for its
// PDF on each paper.
TEST(StoryPdf, EveryStoryPrintsInsideTheMarginsWithItsPagesNumbered) {
  harness::TempDir dir;
  int stories = 0;
  for (const auto& e : std::filesystem::directory_iterator(QUILLO_STORIES_DIR)) {
    if (e.path().extension() != ".ans") continue;
    ++stories;
    const std::string story = e.path().string();
    const QuilloRun text = run_quillo(
        {"assemble", "--package", QUILLO_PACKAGE_DIR, "--answers", story, "--format=text"});
    // A failed run ends the whole test, since there would be no text to compare; a mismatch in a
    // PDF below lets the remaining papers and stories go on.
    ASSERT_EQ(text.exit_code, 0) << story << text.err;
    for (const Paper& paper : {PAPER_LETTER, PAPER_A4}) {
      SCOPED_TRACE(story + " on " + std::string(paper.name));
      // One path serves every story and paper, so each PDF is checked before the next run writes
      // there.
      const std::string pdf = dir.path() + "/story.pdf";
      const QuilloRun run =
          run_quillo({"assemble", "--package", QUILLO_PACKAGE_DIR, "--answers", story,
                      "--format=pdf", "--paper", std::string(paper.name), "-o", pdf});
      ASSERT_EQ(run.exit_code, 0) << run.err;
      EXPECT_TRUE(pdf_shows(pdf, text.out, paper));
    }
  }
  // Without this, a folder holding no .ans file would pass with nothing checked.
  EXPECT_GT(stories, 0);
}

}  // namespace
