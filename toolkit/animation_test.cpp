// The growing box of the opening animation, frame by frame.
#include "toolkit/internal/animation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

bool inside(const AnimBox& inner, const AnimBox& outer) {
  return inner.top >= outer.top && inner.left >= outer.left && inner.top + inner.rows <= outer.top + outer.rows &&
         inner.left + inner.cols <= outer.left + outer.cols;
}

// Up to 3 cells the first box already has the full size, and its centre works out to the region's
// own origin, so the growing loop never runs.
TEST(OpeningAnimation, ASmallWindowIsOneFrameOfItsFullSize) {
  EXPECT_EQ(opening_boxes(3, 3, 10, 20, 4), (std::vector<AnimBox>{{10, 20, 3, 3}}));
  EXPECT_EQ(opening_boxes(1, 1, 0, 0, 4), (std::vector<AnimBox>{{0, 0, 1, 1}}));
}

TEST(OpeningAnimation, OneRowByEightyColumnsGrowsSideways) {
  // The fourth box is 63 wide; another 20 would pass 80, so the last frame jumps to the full width
  // and to column 0.
  const auto boxes = opening_boxes(1, 80, 5, 0, 4);
  // Centre column 80/2 - 1 = 39; dc = 80/4 = 20, hc = 10.
  const std::vector<AnimBox> expect = {
      {5, 39, 1, 3}, {5, 29, 1, 23}, {5, 19, 1, 43}, {5, 9, 1, 63}, {5, 0, 1, 80}};
  EXPECT_EQ(boxes, expect);
}

TEST(OpeningAnimation, BoxesGrowInsideTheRegionAndEndWhole) {
  struct Case {
    int rows, cols, top, left, steps;
  };
  // The 2 rows in 4 steps and the 9 by 2 region in 24 are smaller than their divisor, which takes
  // the branch that divides by 8.
  for (Case c : {Case{12, 50, 5, 14, 4}, Case{12, 50, 5, 14, 24}, Case{25, 80, 0, 0, 4}, Case{2, 7, 0, 0, 4},
                 Case{9, 2, 3, 3, 24}}) {
    const AnimBox whole{c.top, c.left, c.rows, c.cols};
    const auto boxes = opening_boxes(c.rows, c.cols, c.top, c.left, c.steps);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), whole);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_TRUE(inside(boxes[i], whole)) << i;
      if (i > 0) {
        // Frames must nest because playing them erases nothing.
        EXPECT_TRUE(inside(boxes[i - 1], boxes[i])) << i;
      }
    }
  }
  // The EGA divisor takes more, smaller steps.
  EXPECT_GT(opening_boxes(12, 50, 5, 14, 24).size(), opening_boxes(12, 50, 5, 14, 4).size());
}

}  // namespace
