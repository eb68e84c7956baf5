// The legend texts, written here with the glyphs the screen shows and turned
// into the PC bytes at compile time: '│' is 0xB3, '↑' 0x18 and '↓' 0x19. The
// viewers' legends are built from their key tables (viewer_keys.h).
#include "program_screen/legends.h"

#include "program_screen/pc_text.h"

namespace {

consteval PcText pc(std::string_view utf8) {
  PcText text;
  append_pc(text, utf8);
  return text;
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

}  // namespace

constinit const Legend LEGEND_MAIN_MENU{MAIN_MENU_ACTIONS.view(), MAIN_MENU_KEYS.view()};
constinit const Legend LEGEND_CATALOGUE_LIST{CATALOGUE_LIST_ACTIONS.view(),
                                             CATALOGUE_LIST_KEYS.view()};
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
constinit const Legend LEGEND_REGISTER_LIST{REGISTER_LIST_ACTIONS.view(),
                                            REGISTER_LIST_KEYS.view()};
constinit const Legend LEGEND_DELETED_LIST{DELETED_LIST_ACTIONS.view(), DELETED_LIST_KEYS.view()};
constinit const Legend LEGEND_BLANK{};

bool legend_key_glyph(char c) {
  const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  const bool digit = c >= '0' && c <= '9';
  return letter || digit || c == '\x18' || c == '\x19';
}
