// Reading a questionnaire for the check: every line classified as the
// interpreter classifies it, then held to what the dialogs have room for
// and to what the interpreter can read.
#include "engine/questionnaire_script.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <utility>

#include "engine/interview.h"
#include "storage/file_read.h"

namespace {

// Room in the question dialogs (a window of 76 columns): an answer prompt
// stands at column 16, choice and yes/no prompts, options and their
// continuation lines at column 6.
constexpr std::size_t ANSWER_PROMPT_WIDTH = 58;
constexpr std::size_t CHOICE_TEXT_WIDTH = 68;
// The interpreter's own limits: option texts are cut after 79 characters,
// and a first word longer than 83 would not fit the line it is read from.
constexpr std::size_t OPTION_TEXT = 79;
constexpr std::size_t FIRST_WORD = 83;

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Reads the file in one pass with a single cursor, at_. A question's options and help lines are
// taken by read_options() and read_help(), which move the cursor on, so line() sees only lines
// that belong to no question before them. Faults are collected and reading goes on, so one pass
// reports them all.
class ScriptReader {
 public:
  ScriptReader(const std::string& dir, const std::string& name) {
    s_.dir = dir;
    s_.name = name;
    s_.lines = read_text_lines(dir + name);
  }

  // Callable only on a temporary or moved reader, because the finished script is moved out of it.
  Script read() && {
    if (s_.lines.empty()) fault(-1, missing_file_fault(s_.file(), "the questionnaire"));
    while (at_ < s_.lines.size()) {
      // The cursor is moved on before the line is handled, so a question finds it already on its
      // first option or help line.
      const int n = static_cast<int>(at_++);
      line(n, s_.lines[static_cast<std::size_t>(n)]);
    }
    // Only the end of the file can show that a block was never closed.
    if (open_block_ >= 0) fault(open_block_, "\"#if\" without \"#endif\"");
    return std::move(s_);
  }

 private:
  void fault(int line, std::string what) {
    s_.faults.push_back({s_.file(), line + 1, std::move(what)});
  }

  // Part numbers name files through a 16-bit number, and answer numbers
  // are compared as 16-bit numbers.
  void in_range(int line, int number) {
    if (number < 0 || number > 32767) {
      fault(line, "the number " + std::to_string(number) + " lies outside 0 to 32767");
    }
  }

  // The first line that adds a part, and the answer that leads to it, are kept when a later line
  // adds it again. A part switch passes no answer.
  void adds_part(int line, int part, std::string answer = {}) {
    in_range(line, part);
    parts_added_.insert(part);
    s_.part_line.try_emplace(part, line);
    s_.part_answer.try_emplace(part, std::move(answer));
  }

  void line(int n, const std::string& l) {
    const LineKind kind = classify_line(l);
    switch (kind) {
      case LineKind::NONE:
        fault(n, "fits no line kind: \"" + l + "\"");
        return;
      case LineKind::HELP:
        // Help lines after a question were already taken by read_help(), so one that arrives here
        // follows none.
        fault(n, "a help line that follows no question");
        return;
      case LineKind::CONDITION:
        condition(n, l);
        return;
      case LineKind::END_CONDITION:
        if (open_block_ < 0) fault(n, "\"#endif\" without \"#if\"");
        // Reset even after a stray "#endif", so that the following lines count as outside any
        // block.
        open_block_ = -1;
        block_ = -1;
        return;
      case LineKind::PART_SWITCH:
        adds_part(n, read_number(std::string_view(l).substr(1)));
        return;
      default:
        question(n, kind, l);
        return;
    }
  }

  void condition(int n, const std::string& l) {
    // Blocks do not nest: an inner "#if" would end at the outer "#endif".
    if (open_block_ >= 0)
      fault(n, "\"#if\" inside the block opened at line " + std::to_string(open_block_ + 1));
    // The inner block replaces the outer one, so a single "#endif" closes both and the rest of the
    // file is read as unconditional.
    open_block_ = n;
    // The part number starts after the four characters "#if "; the length test keeps substr() from
    // throwing on a bare "#if".
    block_ = read_number(l.size() > 4 ? std::string_view(l).substr(4) : "");
    // Parts are gathered in file order, so a part added only further down does not count.
    if (!parts_added_.contains(block_))
      fault(n, "no earlier line adds part " + std::to_string(block_));
  }

  // Builds the question from its first line, then takes its options and help lines from the
  // cursor. A line without a blank is all first word, and the search for the prompt then finds
  // nothing and reports it.
  void question(int n, LineKind kind, const std::string& l) {
    ScriptQuestion q{.line = n,
                     .kind = kind,
                     .number = read_number(std::string_view(l).substr(1)),
                     .word = l.substr(0, l.find(' ')),
                     .prompt = std::string(prompt_of(l)),
                     .options = {},
                     .block = block_,
                     .help = {}};
    const std::size_t after_word = l.find_first_not_of(' ', q.word.size());
    // The dialog shows the line from its first letter: anything else before
    // it would be dropped from the prompt.
    if (after_word == std::string::npos || !is_letter(l[after_word])) {
      fault(n, "the prompt does not begin with a letter");
    }
    if (q.word.size() > FIRST_WORD) fault(n, "first word longer than 83 characters");
    in_range(n, q.number);
    const bool answer_dialog = kind == LineKind::TEXT_QUESTION || kind == LineKind::AMOUNT_QUESTION;
    if (q.prompt.size() > (answer_dialog ? ANSWER_PROMPT_WIDTH : CHOICE_TEXT_WIDTH)) {
      fault(n, "prompt too long for its dialog (" + std::to_string(q.prompt.size()) +
                   " characters, room for " +
                   std::to_string(answer_dialog ? ANSWER_PROMPT_WIDTH : CHOICE_TEXT_WIDTH) + ")");
    }
    // Options stand before help lines in the file and both readers start at the cursor, so this
    // order must be kept.
    if (kind == LineKind::CHOICE_QUESTION || kind == LineKind::PART_CHOICE_QUESTION)
      read_options(q);
    read_help(q);
    if (kind == LineKind::YES_NO_QUESTION) {
      // These two are not in the file. They let a yes/no question be walked and reported like a
      // choice, with Yes as option 0, and its own number is the part that Yes adds.
      q.options = {{.text = "Yes"}, {.text = "No"}};
      adds_part(n, q.number, question_key(l) + " = yes");
    }
    if (answer_dialog || kind == LineKind::CHOICE_QUESTION) {
      // The index is the place the question takes at push_back below. On a duplicate number
      // emplace keeps the earlier question, so answer() returns that one. Yes/no and part choice
      // questions are not entered here, so their numbers may recur.
      if (!s_.answer_question.emplace(q.number, s_.questions.size()).second) {
        fault(n, "answer number " + std::to_string(q.number) + " is used by an earlier question");
      }
    }
    // An index is stored because a pointer would be lost when the vector grows; it must be taken
    // before the push.
    s_.question_at[n] = s_.questions.size();
    s_.questions.push_back(std::move(q));
  }

  // The help lines after the question's own; older programs would take a
  // line holding '@' or '#' for a question.
  void read_help(ScriptQuestion& q) {
    const auto at = [this](int i) -> std::string_view {
      return s_.lines[static_cast<std::size_t>(i)];
    };
    const int count = static_cast<int>(s_.lines.size());
    // help_from() gets the position by value, so the cursor stays put; the loop below goes over
    // the help lines again to check them and move past them.
    q.help = help_from(at, static_cast<int>(at_), count);
    for (int lines = 0; at_ < s_.lines.size() && classify_line(s_.lines[at_]) == LineKind::HELP;
         ++at_) {
      const int n = static_cast<int>(at_);
      const std::string_view text = help_line_text(s_.lines[at_]);
      if (text.find_first_of("@#") != std::string_view::npos)
        fault(n, "a help line may hold no '@' or '#'");
      if (text.size() > HELP_WIDTH)
        fault(n, "help line too long for its box (" + std::to_string(text.size()) +
                     " characters, room for " + std::to_string(HELP_WIDTH) + ")");
      // Equality reports the excess once, at the first line too many, not at each one after it.
      if (++lines == HELP_LINES + 1)
        fault(n, "more help lines than its box holds (" + std::to_string(HELP_LINES) + ")");
    }
  }

  // The first word announces how many options follow, each on one line with its continuation lines
  // after it. If the file ends early, the options read so far are kept and the check of the last
  // option is left out.
  void read_options(ScriptQuestion& q) {
    const OptionWord word(q.word);
    const int announced = word.count();
    if (announced > CHOICE_OPTIONS) fault(q.line, "more than 8 options");
    for (int j = 0; j < announced; ++j) {
      if (at_ >= s_.lines.size()) {
        fault(q.line, "announces more options than lines remain");
        return;
      }
      const int n = static_cast<int>(at_);
      const std::string& l = s_.lines[at_++];
      if (l.empty() || l[0] == ' ') fault(n, "an option line must begin with a non-blank");
      // Leading blanks do not count. For an empty or all-blank line the search gives npos, which
      // min() turns into the line's size, so the length is 0.
      const std::size_t length = l.size() - std::min(l.find_first_not_of(' '), l.size());
      // The longer limit is tested first, so an option of 85 characters gets one fault, the cut at
      // 79, and one of 70 gets the dialog's.
      if (length > OPTION_TEXT) {
        fault(n,
              "option text of " + std::to_string(length) + " characters: the interpreter keeps 79");
      } else if (length > CHOICE_TEXT_WIDTH) {
        fault(n, "option text too long for the dialog (" + std::to_string(length) +
                     " characters, room for 68)");
      }
      ScriptOption option{.text = std::string(option_text(l))};
      if (q.kind == LineKind::PART_CHOICE_QUESTION) {
        const std::string_view piece = word.piece(j);
        // An option whose piece of the word is empty adds no part. Otherwise the recorded answer
        // is the word and the option's number from 1, such as " = 2" for the second.
        if (!piece.empty()) {
          adds_part(n, read_number(piece, '#'), q.word + " = " + std::to_string(j + 1));
        }
      }
      // Lines that begin with a blank belong to the option just read. Their count is later
      // compared with what the interpreter shows and decides the dialog's rows.
      for (; at_ < s_.lines.size() && s_.lines[at_].starts_with(' '); ++at_) {
        const std::string& c = s_.lines[at_];
        const std::size_t text_at = c.find_first_not_of(' ');
        if (text_at == std::string::npos || !is_letter(c[text_at])) {
          fault(static_cast<int>(at_), "a continuation line must begin with a letter");
        }
        if (prompt_of(c).size() > CHOICE_TEXT_WIDTH) {
          fault(static_cast<int>(at_), "continuation line too long for the dialog");
        }
        ++option.continuation;
      }
      q.options.push_back(std::move(option));
    }
    if (q.kind == LineKind::CHOICE_QUESTION && q.options.back().text != "Other (type it in)") {
      fault(q.line, "the last option must be \"Other (type it in)\"");
    }
  }

  Script s_;
  std::size_t at_ = 0;
  int open_block_ = -1;
  int block_ = -1;
  std::set<int> parts_added_;
};

}  // namespace

// The pointer leads into the script's own vector, so it holds only while the script lives and its
// questions are not changed. Null means no question stores an answer under this number.
const ScriptQuestion* Script::answer(int number) const {
  const auto it = answer_question.find(number);
  return it == answer_question.end() ? nullptr : &questions[it->second];
}

Script read_script(const std::string& dir, const std::string& name) {
  return ScriptReader(dir, name).read();
}

// A file that cannot be read gives an empty list, the same as an empty file; missing_file_fault()
// tells them apart. A final line end adds no empty line: "a\r\nb\n" gives "a" and "b", while
// "a\n\n" gives "a" and an empty line.
std::vector<std::string> read_text_lines(const std::string& path) {
  std::vector<std::string> lines;
  const std::optional<std::string> bytes = read_whole_file(path, AUTHORED_FILE);
  if (!bytes) return lines;
  for (std::string_view rest = *bytes; !rest.empty();) {
    // A last line without a line end runs to the end of the bytes; the min() here and below keeps
    // npos out of the arithmetic.
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    // Only the one CR before the line end goes; others stay in the line.
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
  }
  return lines;
}

std::string missing_file_fault(const std::string& path, std::string_view what) {
  const std::string why = read_refusal(path, AUTHORED_FILE);
  // No refusal means the file was readable but gave no lines. symlink_status() does not follow
  // links, so a link to nothing counts as present and is reported with its reason instead of as
  // missing.
  if (why.empty() || !std::filesystem::exists(std::filesystem::symlink_status(path)))
    return std::string(what) + " is missing or empty";
  return std::string(what) + " cannot be read: " + why;
}
