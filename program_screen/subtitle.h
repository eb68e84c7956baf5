// The subtitle of the title band, as it travels from docmenu to the program
// it starts: one argument, its blanks written as '@'.
#pragma once

#include <string>
#include <string_view>

// pre_qlo and rev_qlo: exactly one argument becomes the subtitle, '@' -> ' '.
std::string subtitle_argument(int argc, char** argv);
// The subtitle as docmenu passes it on: blanks written as '@'.
std::string encode_subtitle(std::string_view text);
