// The curses kit as the rest of the package sees it. Only the toolkit's own
// .cpp files include curses; programs reach the kit through these calls.
#pragma once

// Cursor visibility: 0 hidden, 1 normal, 2 block.
void kit_curs_set(int visibility);

// 1 when the windows use their colour attributes, 0 for the monochrome ones.
int kit_colour();

// The logical screen: 25 (43 with "ega-pc") rows by 80 columns.
int kit_lines();
int kit_cols();

void kit_beep();
