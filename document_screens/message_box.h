// A short message in a box over the working area, for the few failures the
// user must hear about (a file that could not be read, a save that failed).
// The box stays until a key is pressed, then leaves the screen as it was.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

void show_message(std::string_view line1, std::string_view line2 = {}, std::string_view line3 = {});
// The same box with `keys` in place of "Press any key to continue"; returns
// the key pressed (-1 when the box could not be made).
int ask_message(std::string_view line1, std::string_view line2, std::string_view keys);

// The boxes' window: shadowed, white on red, `cols` wide and centred across
// the screen; -1 when it could not be made. Hidden until wait_and_close.
int open_box(std::int16_t rows, std::int16_t cols, std::int16_t top);
// Shows the box until a key, then deletes it, which lets the composition
// restore what lay below; returns the key.
int wait_and_close(int win);

// Where the spare cell goes when a line is centred in a box whose width
// differs from the line's by an odd count.
enum class SpareCell { LEFT, RIGHT };

// A box `cols` wide of lines set from its third column, over "Press any key
// to continue" centred with its spare cell on `spare`'s side; shown until a
// key, then gone.
void show_lines_box(std::span<const std::string_view> lines, std::int16_t cols, SpareCell spare);
// A wider box of lines set from its left, each longer one wrapped at its
// blanks, for an explanation; as many rows as the working area holds.
void show_text_box(std::span<const std::string> lines);
