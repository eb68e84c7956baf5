// The kit's writer against a terminal emulator: for each terminal type the
// bytes of every update go into libvterm, and after every step each cell of
// the emulated screen is compared with the image the writer was given (its
// character, colours, bold and reverse) and the cursor with where it was
// asked to stand. The steps are those of the programs' screens, randomised:
// views scrolled by a line or a page, a list bar moved and the list scrolled,
// typing and rubbing out in a field, windows opened and closed, a resize.
#include <gtest/gtest.h>
#include <vterm.h>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "charset/cp437.h"
#include "toolkit/internal/kit_writer.h"

namespace {

// The attribute goes in the high byte and the character code in the low one, so 'A' in 0x1E is
// 0x1E41. Taking the code as unsigned char keeps codes above 0x7F from sign-extending over the
// attribute.
constexpr Cell cell(unsigned char ch, int attr) { return static_cast<Cell>(attr << 8 | ch); }

// In each attribute the high digit is the background and the low digit the foreground: 0x17 is
// colour 7 on colour 1, and the bar's 0x70 is 0 on 7.
constexpr int BACKDROP_ATTR = 0x17;
constexpr int BORDER_ATTR = 0x1F;
constexpr int TEXT_ATTR = 0x1E;
constexpr int BAR_ATTR = 0x70;

// The screen the programs put up, in its parts: backdrop, a framed window
// with a scrolling text, a list with a bar, a field; every step changes one
// part as the programs do.
class Model {
 public:
  // The seed alone decides the text and every later step, so a failure can be run again from the
  // seed and step number it reports.
  Model(int rows, int cols, unsigned seed) : rows_(rows), cols_(cols), random_(seed) {
    const char* words[] = {"the", "Lessor", "shall", "deliver", "premises", "on", "or", "before", "date",
                           "of", "this", "Agreement", "and", "Tenant", "pays", "rent", "monthly", "in", "advance"};
    for (int i = 0; i < 120; ++i) {
      std::string line;
      // Widths run from 50 to 65. The loop below may overshoot by part of a word and resize cuts
      // that off, so lines can end in mid-word.
      const std::size_t width = 50 + random_() % 16;
      while (line.size() < width) line += std::string(words[random_() % std::size(words)]) + " ";
      line.resize(width);
      // Every ninth line is empty, so scrolling also moves rows that hold nothing but blanks.
      text_.push_back(i % 9 == 8 ? std::string() : line);
    }
  }

  int rows() const { return rows_; }
  int cols() const { return cols_; }

  // Builds the whole screen afresh from the state, back to front: backdrop, text window, list,
  // field, specks. Later parts overwrite earlier ones, so hiding the list uncovers the text
  // beneath it without any bookkeeping.
  std::vector<Cell> image() const {
    std::vector<Cell> s(static_cast<std::size_t>(rows_ * cols_), cell(0xB2, BACKDROP_ATTR));
    box(s, 2, 3, 18, std::min(cols_ - 6, 72), BORDER_ATTR);
    for (int r = 0; r < 16; ++r) {
      const std::string& line = text_[static_cast<std::size_t>((top_ + r) % static_cast<int>(text_.size()))];
      for (int c = 0; c < std::min(cols_ - 8, 70); ++c) {
        const char ch = c < static_cast<int>(line.size()) ? line[static_cast<std::size_t>(c)] : ' ';
        put(s, 3 + r, 4 + c, cell(static_cast<unsigned char>(ch), TEXT_ATTR));
      }
    }
    // The frame covers rows 5 to 13 and columns 20 to 49, which leaves 7 rows of 28 cells inside.
    // move_bar counts on those 7 rows.
    if (list_shown_) {
      box(s, 5, 20, 9, 30, 0x4F);
      for (int r = 0; r < 7; ++r) {
        const int item = list_top_ + r;
        // Every third item carries code 0x82, a character outside ASCII: several bytes in UTF-8
        // and a plain e without it.
        const std::string name = "Item " + std::to_string(item) + (item % 3 == 0 ? " \x82t\x82" : "");
        for (int c = 0; c < 28; ++c) {
          const char ch = c < static_cast<int>(name.size()) ? name[static_cast<std::size_t>(c)] : ' ';
          put(s, 6 + r, 21 + c,
              cell(static_cast<unsigned char>(ch), item == bar_ ? BAR_ATTR : 0x4E));
        }
      }
    }
    for (int c = 0; c < 20; ++c) {
      const char ch = c < static_cast<int>(field_.size()) ? field_[static_cast<std::size_t>(c)] : ' ';
      put(s, 21, 10 + c, cell(static_cast<unsigned char>(ch), 0x30));
    }
    // Specks are kept as row * cols_ + col and split again here; at 80 columns, 165 is row 2,
    // column 5. They go on last, so they can land on any part of the screen, the last cell
    // included.
    for (const auto& [pos, value] : specks_) put(s, pos / cols_, pos % cols_, value);
    return s;
  }

  int cursor_row() const { return 21; }
  // The cursor stands just after the typed text. step() stops the field at 19 characters, so the
  // column stays within 10 to 29, inside the field's 20 cells.
  int cursor_col() const { return 10 + static_cast<int>(field_.size()); }

  // One step as a program takes it.
  void step() {
    switch (random_() % 10) {
      // Three draws in ten scroll down by one line, which makes a moved block of rows the
      // commonest change.
      case 0: case 1: case 2: top_ = (top_ + 1) % 120; break;
      // Adding 119 modulo 120 steps back by one without going negative; in the page case below,
      // 104 does the same for 16 lines back.
      case 3: top_ = (top_ + 119) % 120; break;
      case 4: top_ = (top_ + (random_() % 2 ? 16 : 104)) % 120; break;
      case 5: move_bar(random_() % 3 == 0 ? -1 : 1); break;
      case 6:
        // Two draws in three type a letter and the third rubs one out. A full field always loses a
        // character, and an empty one may stay as it is, which gives an update with no change in
        // the image.
        if (field_.size() < 19 && random_() % 3 != 0) {
          field_ += static_cast<char>('a' + random_() % 26);
        } else if (!field_.empty()) {
          field_.pop_back();
        }
        break;
      case 7: list_shown_ = !list_shown_; break;
      case 8: {
        const int pos = static_cast<int>(random_() % static_cast<unsigned>(rows_ * cols_));
        // The five codes mix plain characters, a blank and two non-ASCII glyphs, and the attribute
        // may be any of the 256, so colour pairs turn up that the fixed parts never use.
        specks_.emplace_back(pos, cell(static_cast<unsigned char>("x =\xC4\xB2"[random_() % 5]),
                                       static_cast<int>(random_() % 256)));
        break;
      }
      default: specks_.clear(); break;
    }
  }

 private:
  void put(std::vector<Cell>& s, int r, int c, Cell v) const {
    // Without the column check, a cell past the right edge would land at the start of the next
    // row.
    if (r >= 0 && r < rows_ && c >= 0 && c < cols_) s[static_cast<std::size_t>(r * cols_ + c)] = v;
  }
  void box(std::vector<Cell>& s, int top, int left, int rows, int cols, int attr) const {
    for (int r = top; r < top + rows; ++r) {
      for (int c = left; c < left + cols; ++c) {
        const bool edge_row = r == top || r == top + rows - 1;
        const bool edge_col = c == left || c == left + cols - 1;
        unsigned char ch = ' ';
        if (edge_row && edge_col) {
          ch = r == top ? (c == left ? 0xC9 : 0xBB) : (c == left ? 0xC8 : 0xBC);
        } else if (edge_row) {
          ch = 0xCD;
        } else if (edge_col) {
          ch = 0xBA;
        }
        put(s, r, c, cell(ch, attr));
      }
    }
  }
  // Keeps the bar within items 0 to 40 and list_top_ within six of it, so the bar is always on one
  // of the 7 rows. With list_top_ at 0, moving from item 6 to 7 sets list_top_ to 1 and the list
  // scrolls by one.
  void move_bar(int by) {
    bar_ = std::clamp(bar_ + by, 0, 40);
    if (bar_ < list_top_) list_top_ = bar_;
    if (bar_ > list_top_ + 6) list_top_ = bar_ - 6;
  }

  int rows_;
  int cols_;
  std::minstd_rand random_;
  std::vector<std::string> text_;
  int top_ = 0;
  bool list_shown_ = true;
  int list_top_ = 0;
  int bar_ = 0;
  std::string field_;
  std::vector<std::pair<int, Cell>> specks_;
};

struct VTermFree {
  void operator()(VTerm* vt) const { vterm_free(vt); }
};

// The emulated terminal the writer's bytes go into.
class Emulator {
 public:
  Emulator(int rows, int cols) : vt_(vterm_new(rows, cols)) {
    vterm_set_utf8(vt_.get(), 1);
    // The screen layer has to be obtained and reset before any input is written, since at() reads
    // its cells from there.
    screen_ = vterm_obtain_screen(vt_.get());
    vterm_screen_reset(screen_, 1);
  }
  void write(const std::string& bytes) { vterm_input_write(vt_.get(), bytes.data(), bytes.size()); }
  void resize(int rows, int cols) { vterm_set_size(vt_.get(), rows, cols); }
  VTermScreenCell at(int row, int col) const {
    VTermScreenCell c{};
    vterm_screen_get_cell(screen_, VTermPos{row, col}, &c);
    return c;
  }
  VTermPos cursor() const {
    VTermPos p{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_.get()), &p);
    return p;
  }

 private:
  std::unique_ptr<VTerm, VTermFree> vt_;
  // Belongs to the VTerm and goes with it, so it is not freed separately.
  VTermScreen* screen_;
};

// Gives -1 for the terminal's default colour, the palette index for an indexed one, and -2 for
// anything else, such as an RGB value.
int colour_index(const VTermColor& c, bool foreground) {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&c) : VTERM_COLOR_IS_DEFAULT_BG(&c)) return -1;
  return VTERM_COLOR_IS_INDEXED(&c) ? c.indexed.idx : -2;
}

// The glyph each code shows in UTF-8; line-drawing characters of the
// terminal's own set where the test draws without UTF-8.
char32_t expected_character(unsigned char code, bool utf8) {
  if (utf8) return code == ' ' ? U' ' : CP437_TO_UNICODE[code];
  // Single and double horizontals both come out as U+2500, as the line-drawing set has only single
  // lines. The shade 0xB2 becomes U+2592 here, where UTF-8 shows U+2593.
  switch (code) {
    case 0xC9: return U'\u250C';
    case 0xBB: return U'\u2510';
    case 0xC8: return U'\u2514';
    case 0xBC: return U'\u2518';
    case 0xCD: case 0xC4: return U'\u2500';
    case 0xBA: return U'\u2502';
    case 0xB2: return U'\u2592';
    case 0x82: return U'e';
    default: return code;
  }
}

// Every cell of the emulator against the image; the first differing one
// named, or empty.
std::string difference(const Emulator& e, const std::vector<Cell>& image, int rows, int cols,
                       ColourMode mode, bool utf8) {
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const Cell want = image[static_cast<std::size_t>(r * cols + c)];
      // The wanted look comes from style_for, so this comparison tests whether the bytes produce
      // that style, not whether the style suits the attribute.
      const TermStyle s = style_for(static_cast<std::uint8_t>(want >> 8), mode);
      const VTermScreenCell got = e.at(r, c);
      // libvterm reports an erased cell as character 0. Reading it as a space lets the writer
      // erase or send blanks as it likes, while the colours compared below still catch an erase in
      // the wrong background.
      const char32_t ch = got.chars[0] == 0 ? U' ' : got.chars[0];
      // In mono the cell must stay in the terminal's default colours, whatever style_for puts in
      // fg and bg; bold and reverse are still compared.
      const int fg = mode == ColourMode::MONO ? -1 : s.fg;
      const int bg = mode == ColourMode::MONO ? -1 : s.bg;
      if (ch != expected_character(static_cast<unsigned char>(want & 0xFF), utf8) || colour_index(got.fg, true) != fg ||
          colour_index(got.bg, false) != bg || (got.attrs.bold != 0) != s.bold ||
          (got.attrs.reverse != 0) != s.reverse) {
        return "cell " + std::to_string(r) + "," + std::to_string(c) + ": wanted code " +
               std::to_string(want & 0xFF) + " attr " + std::to_string(want >> 8) + ", shows U+" +
               std::to_string(static_cast<unsigned>(ch)) + " fg " + std::to_string(colour_index(got.fg, true)) +
               " bg " + std::to_string(colour_index(got.bg, false)) + " bold " + std::to_string(got.attrs.bold) +
               " reverse " + std::to_string(got.attrs.reverse);
      }
    }
  }
  return {};
}

// The bytes of an update with control characters spelled out, for a failure.
std::string visible(const std::string& bytes) {
  std::string out;
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == 0x1b) {
      out += "\\e";
    } else if (c < 32) {
      // Caret notation: 0x0D becomes ^M and 0x0A becomes ^J.
      out += "^" + std::string(1, static_cast<char>(c + 64));
    } else {
      out += ch;
    }
  }
  return out;
}

struct Kind {
  const char* term;
  ColourMode mode;
  bool utf8;
  bool bare = false;  // without scrolling, erasing, repeating and back-colour erase
};

// GoogleTest finds this by its name and argument type and uses it to describe the parameter,
// instead of dumping the struct's bytes.
void PrintTo(const Kind& k, std::ostream* os) { *os << k.term << (k.utf8 ? "" : " without UTF-8") << (k.bare ? " bare" : ""); }

// The terminal as one that has none of the writer's shortcuts.
void strip(TermCaps& caps) {
  // With these strings empty the writer has to reach the same screens by its plainer means. It
  // must happen before setup(), which is handed the capabilities.
  for (const Cap cap :
       {Cap::CSR, Cap::IND, Cap::RI, Cap::INDN, Cap::RIN, Cap::DL1, Cap::IL1, Cap::DL, Cap::IL,
        Cap::EL, Cap::ECH, Cap::REP, Cap::HPA, Cap::VPA, Cap::CUB, Cap::CUF, Cap::CUD1}) {
    caps[cap].clear();
  }
  caps.back_colour_erase = false;
}

class WriterOnTerminal : public ::testing::TestWithParam<Kind> {
 protected:
  void SetUp() override {
    // Copied into a string because a later setlocale call may overwrite the storage the returned
    // pointer refers to.
    saved_locale_ = std::setlocale(LC_CTYPE, nullptr);
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  }
  void TearDown() override { std::setlocale(LC_CTYPE, saved_locale_.c_str()); }

 private:
  std::string saved_locale_;
};

// One writer serves three seeds of 300 steps each. Every step draws the image, feeds the update to
// the emulator and compares the whole screen, so an error shows at the step that caused it.
TEST_P(WriterOnTerminal, TheScreenEqualsTheImageAfterEveryStep) {
  const Kind kind = GetParam();
  TermCaps caps;
  ASSERT_TRUE(caps_of_type(kind.term, caps));
  if (kind.bare) strip(caps);
  TermWriter writer;
  writer.setup(caps, kind.mode, kind.utf8);
  for (unsigned seed = 1; seed <= 3; ++seed) {
    Model model(25, 80, seed);
    Emulator emulator(25, 80);
    // The writer outlives the emulator. Without this it would send only differences from the last
    // seed's screen to a new, blank terminal.
    writer.forget();
    for (int step = 0; step < 300; ++step) {
      // Now and then the terminal is made larger, and later smaller again.
      Model* shown = &model;
      // Same seed, so the same text, but in its starting state with an empty field. It is shown at
      // steps 50, 147 and 244, and the step after each returns to the small screen.
      Model larger(30, 100, seed);
      if (step % 97 == 50) {
        // The emulator takes the new size before the update is written, so the repaint for 30 by
        // 100 lands on a terminal of that size.
        emulator.resize(30, 100);
        shown = &larger;
      } else if (step % 97 == 51) {
        emulator.resize(25, 80);
      }
      const std::vector<Cell> image = shown->image();
      // Every fifth step hides the cursor. Its position is then not checked, as a hidden cursor
      // need not be moved to the place asked for.
      const bool show_cursor = step % 5 != 0;
      std::string out;
      writer.update(shown->rows(), shown->cols(), image, shown->cursor_row(), shown->cursor_col(), show_cursor, out);
      emulator.write(out);
      // "$<" opens a terminfo delay, which must be resolved before output. Nothing in the model's
      // text contains a dollar sign, so a match can only come from a capability string.
      ASSERT_EQ(out.find("$<"), std::string::npos) << "step " << step;
      const std::string wrong = difference(emulator, image, shown->rows(), shown->cols(), kind.mode, kind.utf8);
      ASSERT_EQ(wrong, "") << kind.term << " seed " << seed << " step " << step << " after " << visible(out);
      if (show_cursor) {
        const VTermPos p = emulator.cursor();
        ASSERT_EQ(p.row, shown->cursor_row()) << kind.term << " step " << step;
        ASSERT_EQ(p.col, shown->cursor_col()) << kind.term << " step " << step;
      }
      // The step comes after the checks, so the first round tests the first paint of the starting
      // state.
      model.step();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Types, WriterOnTerminal,
                         ::testing::Values(Kind{"xterm-256color", ColourMode::COLOUR16, true},
                                           Kind{"linux", ColourMode::COLOUR8, true},
                                           Kind{"screen", ColourMode::COLOUR8, true},
                                           Kind{"tmux-256color", ColourMode::COLOUR16, true},
                                           Kind{"vt100", ColourMode::MONO, true},
                                           Kind{"ansi", ColourMode::COLOUR8, true},
                                           Kind{"vt100", ColourMode::MONO, false},
                                           Kind{"linux", ColourMode::COLOUR8, false},
                                           Kind{"xterm-256color", ColourMode::COLOUR16, true,
                                                true}),
                         [](const auto& info) {
                           // The suffixes keep the names distinct where a terminal type is listed
                           // twice, as GoogleTest requires.
                           std::string name = std::string(info.param.term) + (info.param.utf8 ? "" : "_acs") +
                                              (info.param.bare ? "_bare" : "");
                           // Test names may hold only letters, digits and underscores, so
                           // "xterm-256color" becomes "xterm_256color".
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
