// The legend texts, written here with the glyphs the screen shows and turned
// into the PC bytes at compile time: '│' is 0xB3, '↑' 0x18 and '↓' 0x19. The
// viewers' legends are built from their key tables (viewer_keys.h).
#include "program_screen/legends.h"

#include <array>
#include <cstddef>

#include "program_screen/viewer_keys.h"

namespace {

// A legend row fits the 80-column bar.
constexpr std::size_t ROW_BYTES = 80;

struct PcText {
  std::array<char, ROW_BYTES> bytes{};
  std::size_t size = 0;
  constexpr std::string_view view() const { return {bytes.data(), size}; }
};

// Not constexpr on purpose: reaching it makes the conversion fail to compile.
void glyph_without_a_pc_code() {}
void row_too_long() {}

constexpr char pc_code(char third_byte, bool arrow) {
  if (!arrow && third_byte == '\x82') return '\xB3';  // U+2502 box vertical
  if (arrow && third_byte == '\x91') return '\x18';   // U+2191 up arrow
  if (arrow && third_byte == '\x93') return '\x19';   // U+2193 down arrow
  glyph_without_a_pc_code();
  return '?';
}

consteval void append_pc(PcText& text, std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (text.size == ROW_BYTES) row_too_long();
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      text.bytes[text.size++] = utf8[i];
      continue;
    }
    if (utf8[i] != '\xE2' || i + 2 >= utf8.size()) glyph_without_a_pc_code();
    const bool arrow = utf8[i + 1] == '\x86';
    if (!arrow && utf8[i + 1] != '\x94') glyph_without_a_pc_code();
    text.bytes[text.size++] = pc_code(utf8[i + 2], arrow);
    i += 2;
  }
}

consteval PcText pc(std::string_view utf8) {
  PcText text;
  append_pc(text, utf8);
  return text;
}

// A viewer's legend row: its move cells, then the cells of the keys that
// have one, in the table's order, each closed by a separator.
template <std::size_t M, typename Keys>
consteval PcText viewer_row(const std::array<LegendCell, M>& moves, const Keys& keys,
                            std::string_view LegendCell::*part) {
  PcText text = pc("│");
  for (const LegendCell& cell : moves) {
    append_pc(text, cell.*part);
    append_pc(text, "│");
  }
  for (const ViewerKey& k : keys) {
    if (k.cell.action.empty()) continue;
    append_pc(text, k.cell.*part);
    append_pc(text, "│");
  }
  return text;
}

template <std::size_t M, typename Keys>
consteval std::array<PcText, 2> viewer_rows(const std::array<LegendCell, M>& moves, const Keys& keys) {
  return {viewer_row(moves, keys, &LegendCell::action), viewer_row(moves, keys, &LegendCell::keys)};
}

constexpr auto MAIN_MENU_ACTIONS =
    pc("│Scroll up/down│List top/bottom│Select by letter│Process selection│Exit to DOS│");
constexpr auto MAIN_MENU_KEYS =
    pc("│    ↑   ↓     │   Home End    │   H C W S X    │      Enter      │  Escape   │");

constexpr auto CATALOGUE_LIST_ACTIONS =
    pc("│Scroll up/down│List top/bottom│Select document│Main menu│");
constexpr auto CATALOGUE_LIST_KEYS =
    pc("│    ↑   ↓     │  Home   End   │     Enter     │ Escape  │");

// The question dialogs end with the previous question and with the answers
// kept in place as well; Escape cancels as the Cancel button does, F1
// shows the question's help and F9 the review of the answers.
constexpr auto TEXT_ANSWER_ACTIONS =
    pc("│  Data  │Delete char│Continue/cancel│Process│Previous│Keep answers│Help│Review│");
constexpr auto TEXT_ANSWER_KEYS =
    pc("│Keyboard│ Backspace │  Tab  Escape  │ Enter │  PgUp  │    F10     │ F1 │  F9  │");

constexpr auto DESCRIPTION_ACTIONS =
    pc("│Description│Delete char│Continue/cancel│Save │Document menu│");
constexpr auto DESCRIPTION_KEYS =
    pc("│  Keyboard │ Backspace │      Tab      │Enter│   Escape    │");

constexpr auto PRINT_CONFIRM_ACTIONS = pc("│Select Yes/No│Process│Document│");
constexpr auto PRINT_CONFIRM_KEYS = pc("│    ↑   ↓    │ Enter │ Escape │");

constexpr auto REPLACE_CONFIRM_ACTIONS = pc("│Replace/keep both│Process│Document│");
constexpr auto REPLACE_CONFIRM_KEYS = pc("│      ↑   ↓      │ Enter │ Escape │");

constexpr auto CHOICE_ACTIONS =
    pc("│Select choice│Continue/cancel│Process│Previous│Keep answers│Help│Review│");
constexpr auto CHOICE_KEYS =
    pc("│    ↑   ↓    │  Tab  Escape  │ Enter │  PgUp  │    F10     │ F1 │  F9  │");

constexpr auto YES_NO_ACTIONS =
    pc("│Select Yes/No│Continue/cancel│Process│Previous│Keep answers│Help│Review│");
constexpr auto YES_NO_KEYS =
    pc("│    ↑   ↓    │  Tab  Escape  │ Enter │  PgUp  │    F10     │ F1 │  F9  │");

constexpr auto REVIEW_ACTIONS = pc("│Scroll up/down│List top/bottom│Change answer│Close review│");
constexpr auto REVIEW_KEYS = pc("│    ↑   ↓     │   Home End    │    Enter    │F10  Escape │");
// Once every question has its answer, closing the review makes the document.
constexpr auto REVIEW_DONE_ACTIONS =
    pc("│Scroll up/down│List top/bottom│Change answer│Make document│");
constexpr auto REVIEW_DONE_KEYS =
    pc("│    ↑   ↓     │   Home End    │    Enter    │ F10  Escape │");

constexpr auto REGISTER_LIST_ACTIONS =
    pc("│Scroll up/down│List top/bottom│Select document│Main menu│");
constexpr auto REGISTER_LIST_KEYS =
    pc("│    ↑   ↓     │   Home End    │     Enter     │ Escape  │");

constexpr auto DELETED_LIST_ACTIONS =
    pc("│Scroll up/down│List top/bottom│Restore document│Document list│");
constexpr auto DELETED_LIST_KEYS =
    pc("│    ↑   ↓     │   Home End    │     Enter      │   Escape    │");

constexpr auto INFO_VIEW = viewer_rows(INFO_MOVE_CELLS, INFO_VIEW_KEYS);
constexpr auto DOCUMENT_VIEW = viewer_rows(VIEW_MOVE_CELLS, DOCUMENT_VIEW_KEYS);
constexpr auto SAVED_VIEW = viewer_rows(VIEW_MOVE_CELLS, SAVED_VIEW_KEYS);
constexpr auto SAVED_VIEW_FIRST = viewer_rows(VIEW_MOVE_CELLS, SAVED_VIEW_FIRST_KEYS);

}  // namespace

constinit const Legend LEGEND_MAIN_MENU{MAIN_MENU_ACTIONS.view(), MAIN_MENU_KEYS.view()};
constinit const Legend LEGEND_CATALOGUE_LIST{CATALOGUE_LIST_ACTIONS.view(),
                                             CATALOGUE_LIST_KEYS.view()};
constinit const Legend LEGEND_INFO_VIEW{INFO_VIEW[0].view(), INFO_VIEW[1].view()};
constinit const Legend LEGEND_TEXT_ANSWER{TEXT_ANSWER_ACTIONS.view(), TEXT_ANSWER_KEYS.view()};
constinit const Legend LEGEND_DESCRIPTION{DESCRIPTION_ACTIONS.view(), DESCRIPTION_KEYS.view()};
constinit const Legend LEGEND_PRINT_CONFIRM{PRINT_CONFIRM_ACTIONS.view(),
                                            PRINT_CONFIRM_KEYS.view()};
constinit const Legend LEGEND_REPLACE_CONFIRM{REPLACE_CONFIRM_ACTIONS.view(),
                                              REPLACE_CONFIRM_KEYS.view()};
constinit const Legend LEGEND_CHOICE{CHOICE_ACTIONS.view(), CHOICE_KEYS.view()};
constinit const Legend LEGEND_REVIEW{REVIEW_ACTIONS.view(), REVIEW_KEYS.view()};
constinit const Legend LEGEND_REVIEW_DONE{REVIEW_DONE_ACTIONS.view(), REVIEW_DONE_KEYS.view()};
constinit const Legend LEGEND_YES_NO{YES_NO_ACTIONS.view(), YES_NO_KEYS.view()};
constinit const Legend LEGEND_DOCUMENT_VIEW{DOCUMENT_VIEW[0].view(), DOCUMENT_VIEW[1].view()};
constinit const Legend LEGEND_REGISTER_LIST{REGISTER_LIST_ACTIONS.view(),
                                            REGISTER_LIST_KEYS.view()};
constinit const Legend LEGEND_DELETED_LIST{DELETED_LIST_ACTIONS.view(), DELETED_LIST_KEYS.view()};
constinit const Legend LEGEND_SAVED_VIEW{SAVED_VIEW[0].view(), SAVED_VIEW[1].view()};
constinit const Legend LEGEND_SAVED_VIEW_FIRST{SAVED_VIEW_FIRST[0].view(),
                                               SAVED_VIEW_FIRST[1].view()};
constinit const Legend LEGEND_BLANK{};

bool legend_key_glyph(char c) {
  const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  const bool digit = c >= '0' && c <= '9';
  return letter || digit || c == '\x18' || c == '\x19';
}
