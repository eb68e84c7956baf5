// The keys of the question dialogs and their legends: each question's own
// field keys, then the keys every question takes. The form carries out the
// field keys, Tab and Enter; the others end or leave the question as it
// stands, and F1 shows its help.
#pragma once

#include <array>

#include "program_screen/bound_keys.h"
#include "program_screen/key_bindings.h"

enum class QuestionCommand { FORM, HELP, REVIEW, BACK, KEEP_REST, CANCEL };
using QuestionKey = Binding<QuestionCommand>;
using QuestionKeys = BoundKeys<QuestionKey>;

// Ctrl-2 cancels as Escape does, without a cell of its own.
inline constexpr std::array<QuestionKey, 8> QUESTION_KEYS{{
    {{key::TAB}, QuestionCommand::FORM, {"Continue/cancel", "  Tab  Escape  "}},
    {{key::ESCAPE}, QuestionCommand::CANCEL, {}, true},
    {{key::ENTER}, QuestionCommand::FORM, {"Process", " Enter "}},
    {{key::PGUP}, QuestionCommand::BACK, {"Previous", "  PgUp  "}},
    {{key::F10}, QuestionCommand::KEEP_REST, {"Keep answers", "    F10     "}},
    {{key::F1}, QuestionCommand::HELP, {"Help", " F1 "}},
    {{key::F9}, QuestionCommand::REVIEW, {"Review", "  F9  "}},
    {{key::CTRL_2}, QuestionCommand::CANCEL},
}};

inline constexpr std::array<QuestionKey, 2> TEXT_FIELD_KEYS{{
    {{TYPED_KEYS}, QuestionCommand::FORM, {"  Data  ", "Keyboard"}},
    {{key::BACKSPACE}, QuestionCommand::FORM, {"Delete char", " Backspace "}},
}};
inline constexpr std::array<QuestionKey, 1> CHOICE_FIELD_KEYS{{
    {{key::UP, key::DOWN}, QuestionCommand::FORM, {"Select choice", "    ↑   ↓    "}},
}};
inline constexpr std::array<QuestionKey, 1> YES_NO_FIELD_KEYS{{
    {{key::UP, key::DOWN}, QuestionCommand::FORM, {"Select Yes/No", "    ↑   ↓    "}},
}};

inline constexpr auto TEXT_ANSWER_KEYS = joined(TEXT_FIELD_KEYS, QUESTION_KEYS);
inline constexpr auto CHOICE_KEYS = joined(CHOICE_FIELD_KEYS, QUESTION_KEYS);
inline constexpr auto YES_NO_KEYS = joined(YES_NO_FIELD_KEYS, QUESTION_KEYS);

inline constexpr QuestionKeys TEXT_ANSWER = bound_keys<TEXT_ANSWER_KEYS>();
inline constexpr QuestionKeys CHOICE = bound_keys<CHOICE_KEYS>();
inline constexpr QuestionKeys YES_NO = bound_keys<YES_NO_KEYS>();
inline constexpr Legend LEGEND_TEXT_ANSWER = TEXT_ANSWER.legend();
inline constexpr Legend LEGEND_CHOICE = CHOICE.legend();
inline constexpr Legend LEGEND_YES_NO = YES_NO.legend();
