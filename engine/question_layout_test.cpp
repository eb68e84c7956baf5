/*
 * Pins the row arithmetic of the choice dialog and the centring of the heading with worked values.
 * Each layout case builds options from continuation counts alone, because the layout depends on
 * nothing else in them. The cases include both sides of the limit where the buttons still fit.
 */
#include "engine/question_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Options with the given numbers of continuation lines.
std::vector<ChoiceOption> options_with(std::initializer_list<int> continuation_counts) {
  std::vector<ChoiceOption> options;
  for (const int count : continuation_counts) {
    ChoiceOption option;
    option.text = "option";
    option.continuation_count = count;
    options.push_back(option);
  }
  return options;
}

TEST(ChoiceLayout, OptionsStepTwoRowsAndMakeRoomForTheirContinuationLines) {
  struct Case {
    std::initializer_list<int> continuation;
    std::vector<int> rows;
    int buttons;
    bool fits;
  };
  for (const Case& c : {
           Case{{0, 0, 0}, {5, 7, 9}, 12, true},
           Case{{1, 0, 0}, {5, 8, 10}, 13, true},
           Case{{0, 2, 0, 1}, {5, 7, 11, 13}, 17, true},  // buttons on the last row
           Case{{0, 0, 0, 0, 0}, {5, 7, 9, 11, 13}, 16, true},
           Case{{0, 0, 0, 0, 0, 0}, {5, 7, 9, 11, 13, 15}, 18, false},
           Case{{3, 3}, {5, 10}, 16, true},
       }) {
    const std::vector<ChoiceOption> options = options_with(c.continuation);
    const ChoiceLayout layout = choice_layout(options);
    for (std::size_t j = 0; j < c.rows.size(); ++j) {
      EXPECT_EQ(layout.option_row[j], c.rows[j]) << "option " << j << " of " << c.rows.size();
    }
    EXPECT_EQ(layout.button_row, c.buttons) << c.rows.size() << " options";
    EXPECT_EQ(layout.fits(), c.fits) << c.rows.size() << " options";
  }
}

TEST(HeadingCol, CentresOnColumn36) {
  // Half the length is rounded down: 71 gives 35, so column 1.
  EXPECT_EQ(heading_col(std::string(71, 'T')), 1);
  EXPECT_EQ(heading_col("Promissory Note"), 29);
  EXPECT_EQ(heading_col("Lease"), 34);
}

}  // namespace
