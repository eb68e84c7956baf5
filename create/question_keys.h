// The keys of the question dialogs and their legends: each question's own
// field keys, then the keys every question takes. The form carries out the
// field keys, Tab and Enter; the others end or leave the question as it
// stands, and F1 shows its help.
#pragma once

#include <array>

#include "program_screen/key_bindings.h"

enum class QuestionCommand { form, help, review, back, keep_rest, cancel };
using QuestionKey = Binding<QuestionCommand>;

// Ctrl-2 cancels as Escape does, without a cell of its own.
inline constexpr std::array<QuestionKey, 8> QUESTION_KEYS{{
    {{key::tab}, QuestionCommand::form, {"Continue/cancel", "  Tab  Escape  "}},
    {{key::escape}, QuestionCommand::cancel, {}, true},
    {{key::enter}, QuestionCommand::form, {"Process", " Enter "}},
    {{key::pgup}, QuestionCommand::back, {"Previous", "  PgUp  "}},
    {{key::f10}, QuestionCommand::keep_rest, {"Keep answers", "    F10     "}},
    {{key::f1}, QuestionCommand::help, {"Help", " F1 "}},
    {{key::f9}, QuestionCommand::review, {"Review", "  F9  "}},
    {{key::ctrl_2}, QuestionCommand::cancel},
}};

inline constexpr std::array<QuestionKey, 2> TEXT_FIELD_KEYS{{
    {{TYPED_KEYS}, QuestionCommand::form, {"  Data  ", "Keyboard"}},
    {{key::backspace}, QuestionCommand::form, {"Delete char", " Backspace "}},
}};
inline constexpr std::array<QuestionKey, 1> CHOICE_FIELD_KEYS{{
    {{key::up, key::down}, QuestionCommand::form, {"Select choice", "    ↑   ↓    "}},
}};
inline constexpr std::array<QuestionKey, 1> YES_NO_FIELD_KEYS{{
    {{key::up, key::down}, QuestionCommand::form, {"Select Yes/No", "    ↑   ↓    "}},
}};

inline constexpr auto TEXT_ANSWER_KEYS = joined(TEXT_FIELD_KEYS, QUESTION_KEYS);
inline constexpr auto CHOICE_KEYS = joined(CHOICE_FIELD_KEYS, QUESTION_KEYS);
inline constexpr auto YES_NO_KEYS = joined(YES_NO_FIELD_KEYS, QUESTION_KEYS);

inline constexpr Legend LEGEND_TEXT_ANSWER = legend_of<TEXT_ANSWER_KEYS>();
inline constexpr Legend LEGEND_CHOICE = legend_of<CHOICE_KEYS>();
inline constexpr Legend LEGEND_YES_NO = legend_of<YES_NO_KEYS>();
