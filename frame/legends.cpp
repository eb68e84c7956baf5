// The legend texts, written here with the glyphs the screen shows and turned
// into the PC bytes at compile time: '│' is 0xB3, '↑' 0x18 and '↓' 0x19.
#include "frame/legends.h"

#include <array>
#include <cstddef>

namespace {

// Converted text in an array as long as its UTF-8 source, which is always enough since no glyph
// grows; size counts the bytes used. view() points into the object, so the object must outlive the
// view, as the constants below do.
template <std::size_t N>
struct PcText {
  std::array<char, N> bytes{};
  std::size_t size = 0;
  constexpr std::string_view view() const { return {bytes.data(), size}; }
};

// Not constexpr on purpose: reaching it makes the conversion fail to compile.
void glyph_without_a_pc_code() {}

// Tells the glyphs apart by their third byte, once the caller has checked the first two: the bar
// is E2 94 82, the arrows E2 86 91 and E2 86 93. A further glyph needs a case here and, if its
// second byte differs, a change in pc too.
constexpr char pc_code(char third_byte, bool arrow) {
  if (!arrow && third_byte == '\x82') return '\xB3';  // U+2502 box vertical
  if (arrow && third_byte == '\x91') return '\x18';   // U+2191 up arrow
  if (arrow && third_byte == '\x93') return '\x19';   // U+2193 down arrow
  glyph_without_a_pc_code();
  return '?';
}

// Copies ASCII as it is and turns each three-byte glyph into one byte, leaving out the literal's
// NUL. "│Main menu│" is 3 + 9 + 3 = 15 bytes of UTF-8 and becomes 11.
template <std::size_t N>
consteval PcText<N> pc(const char (&utf8)[N]) {
  PcText<N> text;
  for (std::size_t i = 0; i + 1 < N; ++i) {
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      text.bytes[text.size++] = utf8[i];
      continue;
    }
    // i + 3 must be below N so that both remaining bytes of the glyph lie before the NUL.
    if (utf8[i] != '\xE2' || i + 3 >= N) glyph_without_a_pc_code();
    const bool arrow = utf8[i + 1] == '\x86';
    if (!arrow && utf8[i + 1] != '\x94') glyph_without_a_pc_code();
    text.bytes[text.size++] = pc_code(utf8[i + 2], arrow);
    // Together with the loop's own step this passes the glyph's three bytes.
    i += 2;
  }
  return text;
}

// Actions and keys form two rows of one table, so each cell must be as wide in both, counted in
// glyphs and not in source bytes. Here the cells are 14, 15, 16, 17 and 11 wide, which with six
// bars makes 79 columns. The compiler does not check this; a changed label needs its key cell
// padded again.
constexpr auto MAIN_MENU_ACTIONS =
    pc("│Scroll up/down│List top/bottom│Select by letter│Process selection│Exit to DOS│");
constexpr auto MAIN_MENU_KEYS =
    pc("│    ↑   ↓     │   Home End    │   H C W S X    │      Enter      │  Escape   │");

constexpr auto CATALOGUE_LIST_ACTIONS =
    pc("│Scroll up/down│List top/bottom│Select document│Main menu│");
constexpr auto CATALOGUE_LIST_KEYS =
    pc("│    ↑   ↓     │  Home   End   │     Enter     │ Escape  │");

constexpr auto INFO_VIEW_ACTIONS = pc("│Scroll up/down│List top/bottom│Document menu│");
constexpr auto INFO_VIEW_KEYS = pc("│    ↑   ↓     │  Home   End   │   Escape    │");

constexpr auto TEXT_ANSWER_ACTIONS = pc("│  Data  │Delete char│Continue/cancel│Process│");
constexpr auto TEXT_ANSWER_KEYS = pc("│Keyboard│ Backspace │      Tab      │ Enter │");

// Enter saves here, and "Save " carries a blank to match the five letters of "Enter".
constexpr auto DESCRIPTION_ACTIONS =
    pc("│Description│Delete char│Continue/cancel│Save │Document menu│");
constexpr auto DESCRIPTION_KEYS =
    pc("│  Keyboard │ Backspace │      Tab      │Enter│   Escape    │");

constexpr auto PRINT_CONFIRM_ACTIONS = pc("│Select Yes/No│Process│Document│");
constexpr auto PRINT_CONFIRM_KEYS = pc("│    ↑   ↓    │ Enter │ Escape │");

constexpr auto CHOICE_ACTIONS = pc("│Select choice│Continue/cancel│Process│");
constexpr auto CHOICE_KEYS = pc("│    ↑   ↓    │      Tab      │ Enter │");

// The key row is the same as for a choice; only the first action's wording differs.
constexpr auto YES_NO_ACTIONS = pc("│Select Yes/No│Continue/cancel│Process│");
constexpr auto YES_NO_KEYS = pc("│    ↑   ↓    │      Tab      │ Enter │");

constexpr auto DOCUMENT_VIEW_ACTIONS =
    pc("│Scroll up/down│Page up/down│Top/bottom│Print│Save│Note pad│Document menu│");
constexpr auto DOCUMENT_VIEW_KEYS =
    pc("│    ↑   ↓     │ Pgup  Pgdn │ Home  End│  P  │ S  │   F2   │   Escape    │");

constexpr auto REGISTER_LIST_ACTIONS =
    pc("│Scroll up/down│List top/bottom│Select document│Main menu│");
constexpr auto REGISTER_LIST_KEYS =
    pc("│    ↑   ↓     │   Home End    │     Enter     │ Escape  │");

constexpr auto SAVED_VIEW_ACTIONS =
    pc("│Scroll up/down│Page up/down│Top/bottom│Print│Delete│Note pad│Document menu│");
constexpr auto SAVED_VIEW_KEYS =
    pc("│    ↑   ↓     │ Pgup  Pgdn │ Home  End│  P  │ Alt d│   F2   │   Escape    │");

// The saved view's legend without the Delete cell and its Alt d key; a change to the other cells
// belongs in both pairs.
constexpr auto SAVED_VIEW_FIRST_ACTIONS =
    pc("│Scroll up/down│Page up/down│Top/bottom│Print│Note pad│Document menu│");
constexpr auto SAVED_VIEW_FIRST_KEYS =
    pc("│    ↑   ↓     │ Pgup  Pgdn │ Home  End│  P  │   F2   │   Escape    │");

}  // namespace

// constinit makes the compiler reject a legend that would need initialising at run time, so the
// legends are ready before any dynamic initialiser runs. Each takes views of the constants above,
// which last as long as the program.
constinit const Legend LEGEND_MAIN_MENU{MAIN_MENU_ACTIONS.view(), MAIN_MENU_KEYS.view()};
constinit const Legend LEGEND_CATALOGUE_LIST{CATALOGUE_LIST_ACTIONS.view(),
                                             CATALOGUE_LIST_KEYS.view()};
constinit const Legend LEGEND_INFO_VIEW{INFO_VIEW_ACTIONS.view(), INFO_VIEW_KEYS.view()};
constinit const Legend LEGEND_TEXT_ANSWER{TEXT_ANSWER_ACTIONS.view(), TEXT_ANSWER_KEYS.view()};
constinit const Legend LEGEND_DESCRIPTION{DESCRIPTION_ACTIONS.view(), DESCRIPTION_KEYS.view()};
constinit const Legend LEGEND_PRINT_CONFIRM{PRINT_CONFIRM_ACTIONS.view(),
                                            PRINT_CONFIRM_KEYS.view()};
constinit const Legend LEGEND_CHOICE{CHOICE_ACTIONS.view(), CHOICE_KEYS.view()};
constinit const Legend LEGEND_YES_NO{YES_NO_ACTIONS.view(), YES_NO_KEYS.view()};
constinit const Legend LEGEND_DOCUMENT_VIEW{DOCUMENT_VIEW_ACTIONS.view(),
                                            DOCUMENT_VIEW_KEYS.view()};
constinit const Legend LEGEND_REGISTER_LIST{REGISTER_LIST_ACTIONS.view(),
                                            REGISTER_LIST_KEYS.view()};
constinit const Legend LEGEND_SAVED_VIEW{SAVED_VIEW_ACTIONS.view(), SAVED_VIEW_KEYS.view()};
constinit const Legend LEGEND_SAVED_VIEW_FIRST{SAVED_VIEW_FIRST_ACTIONS.view(),
                                               SAVED_VIEW_FIRST_KEYS.view()};
constinit const Legend LEGEND_BLANK{};

// Picks the characters that name a key out of a converted key row: in "│ Alt d│" the letters
// count, the bars and blanks do not. The arrows are tested by their PC bytes, so these must stay
// the same as in pc_code. The ranges are written out so that the answer does not depend on the
// locale.
bool legend_key_glyph(char c) {
  const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  const bool digit = c >= '0' && c <= '9';
  return letter || digit || c == '\x18' || c == '\x19';
}
