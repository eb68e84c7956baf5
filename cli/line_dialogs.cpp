// Every question ends on one reply line; a line that the question cannot take
// is answered with what is wrong and the question is asked again, as the
// screen's dialog stays open until its answer passes. A line starting with
// '/' is a command ("//" starts an answer with a slash).
#include "cli/line_dialogs.h"

#include <algorithm>
#include <istream>
#include <optional>
#include <ostream>

#include "charset/ascii_case.h"
#include "charset/cp437.h"
#include "engine/amount.h"
#include "engine/amount_reading.h"
#include "engine/interview_lines.h"
#include "formats/document_text.h"

namespace {

enum class Command { NONE, BACK, HELP, ANSWERS, QUIT, REST, EMPTY, UNKNOWN };

constexpr std::pair<std::string_view, Command> COMMANDS[] = {
    {"b", Command::BACK},    {"back", Command::BACK}, {"h", Command::HELP},
    {"help", Command::HELP}, {"a", Command::ANSWERS}, {"answers", Command::ANSWERS},
    {"q", Command::QUIT},    {"quit", Command::QUIT}, {"r", Command::REST},
    {"rest", Command::REST}, {"e", Command::EMPTY},   {"empty", Command::EMPTY},
};

Command command_of(std::string_view line) {
  if (!line.starts_with('/') || line.starts_with("//")) return Command::NONE;
  const std::string word = ascii_lower(line.substr(1));
  for (const auto& [name, command] : COMMANDS)
    if (name == word) return command;
  return Command::UNKNOWN;
}

std::string utf8(std::string_view pc) { return cp437_line_to_utf8(pc); }

// The typed line in PC codes; what is wrong with it when it has a character
// a document cannot hold.
std::string pc_codes(std::string_view typed, std::string& pc) {
  std::size_t bad = 0;
  if (!utf8_to_cp437(typed, pc, bad))
    return "The character after \"" + std::string(typed.substr(0, bad)) +
           "\" cannot be kept in a document; type it another way.\n";
  if (std::any_of(pc.begin(), pc.end(), [](char c) { return c >= 0 && c < ' '; }))
    return "A control character (a tab, or a key the line cannot take) is not part of an answer.\n";
  return {};
}

// A line as it may be written back: a control character (an escape
// sequence's lead, say) would act on the terminal, so it shows as '?'.
std::string shown(std::string line) {
  std::replace_if(
      line.begin(), line.end(), [](char c) { return (c >= 0 && c < ' ') || c == 127; }, '?');
  return line;
}

// y, n, yes or no in any case.
std::optional<bool> yes_or_no(std::string_view reply) {
  const std::string word = ascii_lower(reply);
  return word == "y"   ? std::optional(true)
         : word == "n" ? std::optional(false)
                       : yes_no_value(word);
}

}  // namespace

// A reply that answers the question: the text typed, or the answer in place
// (Enter on an empty line, or /r), or the empty answer (/e).
struct LineDialogs::Typed {
  enum { TEXT, IN_PLACE, EMPTY } what = IN_PLACE;
  std::string pc;  // the text typed, in PC codes
  Reply end = Reply::ACCEPT;
};

void LineDialogs::heading(const Asking& asking, std::string_view prompt) {
  out_ << '\n' << utf8(title_) << '\n' << utf8(prompt) << '\n';
  if (!asking.help.empty()) out_ << "(/h shows help on this question)\n";
}

void LineDialogs::list_answers() {
  if (answers_.asked.empty()) {
    out_ << "No question has been answered yet.\n";
    return;
  }
  out_ << "Answers so far:\n";
  for (const Response& r : answers_.asked) {
    std::string_view prompt = r.key;
    for (int i = 0; i < questionnaire_.count; ++i) {
      if (question_key(questionnaire_.line[i]) != r.key) continue;
      prompt = prompt_of(questionnaire_.line[i]);
      break;
    }
    out_ << "  " << utf8(prompt) << ": " << utf8(r.value) << '\n';
  }
}

std::optional<std::string> LineDialogs::next_line(std::string_view ask) {
  out_ << ask << std::flush;
  std::string line;
  if (!std::getline(in_, line)) {
    out_ << '\n';
    input_ended_ = true;
    return std::nullopt;
  }
  if (line.ends_with('\r')) line.pop_back();
  if (echo_) out_ << shown(line) << '\n';
  return line;
}

// As the dialogs ask before answers given are thrown away; anything but yes
// keeps them, and the end of input ends the interview all the same.
bool LineDialogs::discard_confirmed() {
  const std::optional<std::string> line =
      next_line("Discard the answers given so far? Yes or no [no]: ");
  return !line || yes_or_no(*line).value_or(false);
}

bool LineDialogs::take_text(const std::string& line, Typed& typed) {
  const std::string wrong = pc_codes(line.starts_with('/') ? line.substr(1) : line, typed.pc);
  if (!wrong.empty()) {
    out_ << wrong;
    return false;
  }
  typed.what = typed.pc.empty() ? Typed::IN_PLACE : Typed::TEXT;
  return true;
}

void LineDialogs::show_help(const Asking& asking) {
  if (asking.help.empty()) {
    out_ << "There is no help for this question.\n";
  } else {
    out_ << "Help:\n";
    // The lines are joined by '\n', which code page 437 would show as a glyph.
    for (std::string_view rest = asking.help; !rest.empty();) {
      const std::size_t end = std::min(rest.find('\n'), rest.size());
      out_ << "  " << utf8(rest.substr(0, end)) << '\n';
      rest.remove_prefix(std::min(end + 1, rest.size()));
    }
  }
  out_ << LINE_INTERVIEW_COMMANDS;
}

bool LineDialogs::read_reply(const Asking& asking, std::string_view ask, Typed& typed,
                             Reply& ending) {
  for (;;) {
    const std::optional<std::string> read = next_line(ask);
    if (!read) {
      ending = Reply::CANCEL;
      return false;
    }
    const std::string& line = *read;
    switch (command_of(line)) {
      case Command::NONE:
        if (take_text(line, typed)) return true;
        continue;
      case Command::BACK:
        if (!asking.first) {
          ending = Reply::BACK;
          return false;
        }
        out_ << "This is the first question; there is none before it.\n";
        continue;
      case Command::HELP:
        show_help(asking);
        continue;
      case Command::ANSWERS:
        list_answers();
        continue;
      case Command::QUIT:
        if (asking.answered > 0 && !discard_confirmed()) continue;
        ending = Reply::CANCEL;
        return false;
      case Command::REST:
        typed = {.what = Typed::IN_PLACE, .pc = {}, .end = Reply::KEEP_REST};
        return true;
      case Command::EMPTY:
        typed = {.what = Typed::EMPTY, .pc = {}, .end = Reply::ACCEPT};
        return true;
      case Command::UNKNOWN:
        out_ << "No such command. " << LINE_INTERVIEW_COMMANDS;
        continue;
    }
  }
}

Reply LineDialogs::ask_text(const Asking& asking, std::string_view prompt, char* buf, int maxlen,
                            bool amount) {
  heading(asking, prompt);
  const std::string in_place = buf;
  const std::string ask = std::string(amount ? "Amount" : "Answer") +
                          (in_place.empty() ? "" : " [" + utf8(in_place) + "]") + ": ";
  for (Typed typed;;) {
    Reply ending = Reply::CANCEL;
    if (!read_reply(asking, ask, typed, ending)) return ending;
    std::string value = typed.what == Typed::TEXT       ? typed.pc
                        : typed.what == Typed::IN_PLACE ? in_place
                                                        : std::string();
    // An amount is kept as the dialog keeps it (no "$", no blanks around),
    // and read back as the dialog reads it back under its field.
    const AmountReading reading = amount ? read_amount(value) : AmountReading{};
    if (amount) {
      const std::optional<std::string> figure = typed_amount(value);
      if (!figure) {
        out_ << reading.text << ". " << AMOUNT_EXAMPLE << ".\n";
        continue;
      }
      value = *figure;
    }
    if (value.size() > static_cast<std::size_t>(std::max(maxlen, 0))) {
      out_ << "At most " << maxlen << " characters fit here; that answer has " << value.size()
           << ".\n";
      continue;
    }
    buf[value.copy(buf, value.size())] = '\0';
    if (!reading.text.empty()) out_ << "In words: " << utf8(reading.text) << '\n';
    return typed.end;
  }
}

Reply LineDialogs::ask_choice(const Asking& asking, std::string_view prompt,
                              std::span<const ChoiceOption> options, int& chosen) {
  heading(asking, prompt);
  for (std::size_t j = 0; j < options.size(); ++j) {
    out_ << "  " << j + 1 << ". " << utf8(options[j].text) << '\n';
    for (int k = 0; k < options[j].continuation_count; ++k)
      out_ << "     " << utf8(options[j].continuation[k]) << '\n';
  }
  const int count = static_cast<int>(options.size());
  const std::string ask = "Number [" + std::to_string(chosen + 1) + "]: ";
  for (Typed typed;;) {
    Reply ending = Reply::CANCEL;
    if (!read_reply(asking, ask, typed, ending)) return ending;
    if (typed.what == Typed::IN_PLACE) return typed.end;
    const std::string wanted = ascii_lower(typed.pc);
    const bool digits = !wanted.empty() && wanted.size() < 3 &&
                        wanted.find_first_not_of("0123456789") == std::string::npos;
    int picked = digits ? std::stoi(wanted) - 1 : -1;
    for (int j = 0; j < count && picked < 0 && !digits; ++j)
      if (ascii_lower(options[static_cast<std::size_t>(j)].text) == wanted) picked = j;
    if (picked >= 0 && picked < count) {
      chosen = picked;
      return typed.end;
    }
    out_ << "Type the number of an option, 1 to " << count << ".\n";
  }
}

Reply LineDialogs::ask_yes_no(const Asking& asking, std::string_view prompt, bool& yes) {
  heading(asking, prompt);
  const std::string ask = std::string("Yes or no [") + (yes ? "yes" : "no") + "]: ";
  for (Typed typed;;) {
    Reply ending = Reply::CANCEL;
    if (!read_reply(asking, ask, typed, ending)) return ending;
    if (typed.what == Typed::IN_PLACE) return typed.end;
    if (const std::optional<bool> value = yes_or_no(typed.pc)) {
      yes = *value;
      return typed.end;
    }
    out_ << "Type yes or no.\n";
  }
}
