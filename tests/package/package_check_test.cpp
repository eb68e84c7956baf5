// The package check: every questionnaire of the shipped package read against
// the format and the dialogs' room, then walked by the interpreter through
// every branch, each walk assembled from the shipped template parts and held
// to the package's rules.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "create/amount.h"
#include "create/assemble.h"
#include "create/catalogue.h"
#include "create/interview.h"
#include "frame/line_file.h"
#include "frame/startup.h"

namespace {

namespace fs = std::filesystem;

// The trailing slash is needed: file names are appended to this string directly, as in dir + name.
const std::string kPackage = QUILLO_PACKAGE_DIR "/";

// Room in the question dialogs (a window of 76 columns and 18 rows): an
// answer prompt stands at column 16, choice and yes/no prompts, options and
// their continuation lines at column 6; a choice's buttons must stay above
// row 18.
constexpr std::size_t kAnswerPromptWidth = 58;
// 6 + 68 and 16 + 58 both come to 74, which keeps either kind of text inside the 76 columns.
constexpr std::size_t kChoiceTextWidth = 68;
constexpr int kLastButtonRow = 17;
// The interpreter's own limits.
constexpr std::size_t kOptionText = 79;
constexpr std::size_t kFirstWord = 83;
// Bounds the walks of one questionnaire, since the number of paths multiplies with each
// independent decision: twelve yes/no questions in a row already give 4096.
constexpr int kPathsPerDocument = 4096;

// Opened in binary so that line ends arrive as written; one '\r' before the newline is dropped.
// Empty lines are kept, because an index into the result serves as the line number everywhere
// else. A file that cannot be opened gives an empty vector, which ScriptReader reports as empty or
// missing.
std::vector<std::string> read_lines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Gives the rest of the line from its first ASCII letter, so "@1 (optional) Name" becomes
// "optional) Name". Without a letter the search stops at the end and the result is an empty view.
// The result points into the caller's text and must not outlive it.
std::string_view from_first_letter(std::string_view line) {
  const auto at = std::find_if(line.begin(), line.end(), is_letter);
  return line.substr(static_cast<std::size_t>(at - line.begin()));
}

// Reads a leading number and ignores what follows: "1/@ Pick" gives 1, "-2" gives -2, and text
// without digits gives 0.
int read_number(std::string_view text) {
  std::size_t i = text.find_first_not_of(" \t");
  if (i == std::string_view::npos) return 0;
  int sign = 1;
  if (text[i] == '+' || text[i] == '-') sign = text[i++] == '-' ? -1 : 1;
  int n = 0;
  // Stopping once n reaches 100000 keeps it to six digits, so the int cannot overflow, while an
  // overlong number still ends up above 32767 and is caught by in_range.
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && n < 100000; ++i) {
    n = n * 10 + (text[i] - '0');
  }
  return sign * n;
}

// ---------------------------------------------------------------------------
// The questionnaire as written: its questions and the faults of its format.

enum class Kind {
  none,
  condition,
  end_condition,
  text,
  amount,
  choice,
  yes_no,
  part_switch,
  part_choice
};

// The order of the tests decides. "#if 2" holds one '#' and letters, so it would pass for a yes/no
// question if the conditions were not tried first. After that "@1 Name" is a text question, "@1/@
// Pick" a choice because of its second '@', "#2 Add it?" a yes/no question, "#2" a part switch and
// "#3/#4 Pick" a part choice.
Kind classify(std::string_view l) {
  const auto count = [l](char c) { return std::count(l.begin(), l.end(), c); };
  if (l.starts_with("#if")) return Kind::condition;
  if (l.starts_with("#endif")) return Kind::end_condition;
  if (l.starts_with('@') && count('@') == 1) return Kind::text;
  if (l.starts_with('!') && count('!') == 1) return Kind::amount;
  if (l.find('@', 1) != std::string_view::npos) return Kind::choice;
  if (l.starts_with('#') && count('#') == 1) {
    return std::any_of(l.begin(), l.end(), is_letter) ? Kind::yes_no : Kind::part_switch;
  }
  if (l.find('#', 1) != std::string_view::npos) return Kind::part_choice;
  return Kind::none;
}

// For a yes/no question the reader fills in two of these itself: Yes carrying the question's part
// number, and No carrying -1.
struct Option {
  std::string text;
  int continuation = 0;
  int part = -1;  // a part choice's part number; -1 for an empty piece
};

// Lines are counted from 0 here and in the maps of Script; the fault texts add 1.
struct Question {
  int line = 0;
  Kind kind = Kind::none;
  int number = 0;  // the answer number, or a yes/no question's part number
  std::string prompt;
  std::vector<Option> options;  // choices; a yes/no question has two
};

// The maps hold indices into questions, not pointers, so they stay right while the vector grows
// and when the whole Script is moved.
struct Script {
  std::string dir;  // the package directory, ending in '/'
  std::string name;
  std::vector<std::string> lines;
  std::vector<Question> questions;
  std::map<int, std::size_t> question_at;      // line -> index in questions
  std::map<int, std::size_t> answer_question;  // answer number -> index
  std::vector<std::string> faults;
};

// Reads one questionnaire from top to bottom. The cursor at_ is shared: read() takes one line at a
// time, and read_options() moves the cursor on over the option and continuation lines that belong
// to a question, so these are not classified as lines of their own. Faults are collected rather
// than ending the reading, so one run shows them together.
class ScriptReader {
 public:
  ScriptReader(const std::string& dir, std::string name) {
    s_.dir = dir;
    s_.name = std::move(name);
    s_.lines = read_lines(dir + s_.name);
  }

  // Callable only on a temporary or moved reader, because it moves the finished Script out and
  // leaves the reader used up.
  Script read() && {
    if (s_.lines.empty()) fault(0, "the questionnaire is empty or missing");
    while (at_ < s_.lines.size()) {
      // The cursor steps past the line before it is handled, so that read_options() finds the
      // first option line at at_.
      const int n = static_cast<int>(at_++);
      line(n, s_.lines[static_cast<std::size_t>(n)]);
    }
    if (open_block_ >= 0) fault(open_block_, "\"#if\" without \"#endif\"");
    return std::move(s_);
  }

 private:
  void fault(int line, const std::string& what) {
    s_.faults.push_back(s_.name + " line " + std::to_string(line + 1) + ": " + what);
  }

  // Part numbers name files through a 16-bit number, and answer numbers
  // are compared as 16-bit numbers.
  void in_range(int line, int number) {
    if (number < 0 || number > 32767) {
      fault(line, "the number " + std::to_string(number) + " lies outside 0 to 32767");
    }
  }

  void line(int n, const std::string& l) {
    const Kind kind = classify(l);
    switch (kind) {
      case Kind::none:
        fault(n, "fits no line kind: \"" + l + "\"");
        return;
      case Kind::condition:
        condition(n, l);
        return;
      case Kind::end_condition:
        if (open_block_ < 0) fault(n, "\"#endif\" without \"#if\"");
        // Cleared even after a stray "#endif", so that the next block starts fresh.
        open_block_ = -1;
        return;
      case Kind::part_switch:
        in_range(n, read_number(std::string_view(l).substr(1)));
        // Recorded so that a later "#if" may name this part. Yes/no questions and part choices add
        // theirs to the same set.
        parts_added_.insert(read_number(std::string_view(l).substr(1)));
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
    // The inner block replaces the outer one, so a single "#endif" closes both. Lines "#if 1",
    // "#if 2", "#endif" therefore report the nesting but no missing "#endif".
    open_block_ = n;
    // Skips the four characters of "#if ". A bare "#if" is too short for that and reads as part 0.
    const int part = read_number(l.size() > 4 ? std::string_view(l).substr(4) : "");
    // Goes by the order of lines in the file, not by any walk: a part counts as added even when
    // the line adding it stands in a block or depends on an answer.
    if (!parts_added_.contains(part)) fault(n, "no earlier line adds part " + std::to_string(part));
  }

  void question(int n, Kind kind, const std::string& l) {
    Question q{
        n, kind, read_number(std::string_view(l).substr(1)), std::string(from_first_letter(l)), {}};
    // The first word carries the marks and numbers, such as "@1/@" or "#3/#4", and the prompt
    // follows it. A line without a blank is all first word, and then the search for the prompt
    // finds nothing and the fault below is reported.
    const std::string word = l.substr(0, l.find(' '));
    const std::size_t after_word = l.find_first_not_of(' ', word.size());
    // The dialog shows the line from its first letter: anything else before
    // it would be dropped from the prompt.
    if (after_word == std::string::npos || !is_letter(l[after_word])) {
      fault(n, "the prompt does not begin with a letter");
    }
    if (word.size() > kFirstWord) fault(n, "first word longer than 83 characters");
    in_range(n, q.number);
    const bool answer_dialog = kind == Kind::text || kind == Kind::amount;
    if (q.prompt.size() > (answer_dialog ? kAnswerPromptWidth : kChoiceTextWidth)) {
      fault(n, "prompt too long for its dialog");
    }
    if (kind == Kind::choice || kind == Kind::part_choice) read_options(q, word);
    if (kind == Kind::yes_no) {
      // Yes stands at index 0 and No at index 1, the same numbering that ask_yes_no() uses for its
      // decisions, so that walk_document() can tell which of the two was taken.
      q.options = {{"Yes", 0, q.number}, {"No", 0, -1}};
      parts_added_.insert(q.number);
    }
    // Just these three kinds store an answer under their number; for yes/no questions and part
    // choices the number names a part. On a duplicate, emplace keeps the earlier question, which
    // later lookups by answer number will find.
    if (kind == Kind::text || kind == Kind::amount || kind == Kind::choice) {
      if (!s_.answer_question.emplace(q.number, s_.questions.size()).second) {
        fault(n, "answer number " + std::to_string(q.number) + " is used by an earlier question");
      }
    }
    // The size before push_back is the index q is about to get. answer_question above relies on
    // the same, so nothing may be appended to questions in between.
    s_.question_at[n] = s_.questions.size();
    s_.questions.push_back(std::move(q));
  }

  // The slashes in the first word tell how many option lines follow: "@1/@" announces two. Too
  // many options are reported but still read, so that the reader stays in step with the lines
  // after them.
  void read_options(Question& q, const std::string& word) {
    const int announced = static_cast<int>(std::count(word.begin(), word.end(), '/')) + 1;
    if (announced > CHOICE_OPTIONS) fault(q.line, "more than 8 options");
    std::string piece;
    std::vector<std::string> pieces;
    // The added slash closes the last piece, which makes as many pieces as announced options. A
    // '#' turns into a blank, so "#3/#4" gives " 3" and " 4", and a '#' without a number leaves a
    // blank piece that adds no part.
    for (char c : word + "/") {
      if (c == '/')
        pieces.push_back(std::exchange(piece, {}));
      else
        piece += c == '#' ? ' ' : c;
    }
    for (int j = 0; j < announced; ++j) {
      if (at_ >= s_.lines.size()) {
        fault(q.line, "announces more options than lines remain");
        // Leaves the question with fewer options than announced and skips the row and last option
        // checks, which need the full list.
        return;
      }
      const int n = static_cast<int>(at_);
      const std::string& l = s_.lines[at_++];
      if (l.empty() || l[0] == ' ') fault(n, "an option line must begin with a non-blank");
      // Leading blanks are dropped from the text even though they are a fault. On an empty line
      // the search finds nothing, and min() turns that into the line's length, so substr gives an
      // empty text instead of throwing.
      Option option{l.substr(std::min(l.find_first_not_of(' '), l.size())), 0, -1};
      if (option.text.size() > kOptionText) fault(n, "option text longer than 79 characters");
      if (option.text.size() > kChoiceTextWidth) fault(n, "option text too long for the dialog");
      if (q.kind == Kind::part_choice &&
          pieces[static_cast<std::size_t>(j)].find_first_not_of(' ') != std::string::npos) {
        option.part = read_number(pieces[static_cast<std::size_t>(j)]);
        in_range(n, option.part);
        parts_added_.insert(option.part);
      }
      // Lines that begin with a blank belong to the option above. An empty line does not, so it
      // ends the run and is read as the next option, or as an ordinary line after the last one.
      for (; at_ < s_.lines.size() && s_.lines[at_].starts_with(' '); ++at_) {
        const std::string& c = s_.lines[at_];
        const std::size_t text_at = c.find_first_not_of(' ');
        if (text_at == std::string::npos || !is_letter(c[text_at])) {
          fault(static_cast<int>(at_), "a continuation line must begin with a letter");
        }
        // Measured from the first letter, so the indentation does not count against the width.
        if (from_first_letter(c).size() > kChoiceTextWidth) {
          fault(static_cast<int>(at_), "continuation line too long for the dialog");
        }
        ++option.continuation;
      }
      q.options.push_back(std::move(option));
    }
    int rows = 0;
    // An option takes two rows plus one for each continuation line, and six more go on top. Five
    // plain options give 10 + 6 = 16 and fit; two continuation lines make it 18, one past the
    // limit of 17. Six plain options also come to 18.
    for (const Option& o : q.options) rows += 2 + o.continuation;
    if (rows + 6 > kLastButtonRow)
      fault(q.line, "the buttons would stand at row " + std::to_string(rows + 6));
    if (q.kind == Kind::choice && q.options.back().text != "Other (type it in)") {
      fault(q.line, "the last option must be \"Other (type it in)\"");
    }
  }

  Script s_;
  std::size_t at_ = 0;
  // Index of the line whose "#if" is still open, or -1 outside a block.
  int open_block_ = -1;
  std::set<int> parts_added_;
};

Script read_script(const std::string& name, const std::string& dir = kPackage) {
  return ScriptReader(dir, name).read();
}

// ---------------------------------------------------------------------------
// Scripted dialogs: each decision taken from a prefix, option 0 (or Yes)
// after it; plausible answers typed for every text and amount question.

struct Step {
  // One decision of a walk: the question's line counted from 0, how many options it offered and
  // the index taken. Text and amount questions leave no step, as they do not branch.
  int line = 0;
  int options = 0;
  int chosen = 0;
};

std::string plausible_answer(std::string_view prompt) {
  std::string p(prompt);
  std::transform(p.begin(), p.end(), p.begin(), [](unsigned char c) { return std::tolower(c); });
  // Searched from the top and the first key found wins, so the more specific keys must stand
  // before the general ones: "Date of birth" matches "birth" and gets a date in 2015, where "date"
  // would have given one in 2027.
  const std::pair<const char*, const char*> table[] = {
      {"rate in percent", "6.5"},
      {"birth", "March 14, 2015"},
      {"telephone", "(217) 555-0143"},
      {"related", "aunt"},
      {"travelling", "Toronto, Ontario, Canada"},
      {"day of the month", "1st"},
      {"days", "30"},
      {"number of", "4"},
      {"last day", "July 31, 2027"},
      {"date", "June 1, 2027"},
      {"odometer", "48,210"},
      {"identification number", "1HGCM82633A004352"},
      {"make and model", "2019 Honda Accord LX"},
      {"address", "1450 Harbor Lane, Springfield, IL 62704"},
      {"city", "Springfield, Illinois"},
      {"state whose law", "Illinois"},
      {"name", "Jordan A. Ellis"},
      {"how long", "90 days"},
  };
  for (const auto& [key, answer] : table) {
    if (p.find(key) != std::string::npos) return answer;
  }
  return "the matter described in the letter of May 2, 2027";
}

constexpr const char* kAmounts[] = {"1,250.00", "350",          "12,500.50",
                                    "0.75",     "2,500,000.00", "999,999,999,999.99"};
constexpr const char* kTypedOther = "the terms set out in a separate signed writing";

// Stands in for the user while run_interview() asks its questions. A prompt is traced back to its
// line in the table, and from there to the Question the reader made of that line, so the two
// readings of the file are compared as the walk goes. The script, table and prefix are held by
// reference and must outlive the object. Every dialog returns true, even after a fault, so that
// the walk goes on and the fault is reported later through faults().
class ScriptedDialogs final : public InterviewDialogs {
 public:
  ScriptedDialogs(const Script& script, const LineTable& table, const std::vector<int>& prefix,
                  int salt)
      : script_(script), table_(table), prefix_(prefix), amount_(salt) {}

  bool ask_text(std::string_view prompt, char* buf, int maxlen, bool amount) override {
    // The answer typed after a choice's last option is asked with its prompt.
    const int line = typed_line_ >= 0 ? std::exchange(typed_line_, -1) : locate(prompt);
    // Null means that no question stands at this line. The fault is already recorded, and the
    // buffer is left as it was.
    const Question* q = question(line, prompt);
    if (q == nullptr) return true;
    if (amount != (q->kind == Kind::amount)) fault(line, "asked with the wrong amount check");
    if (maxlen != ANSWER_MAXLEN) fault(line, "the answer store is nearly full");
    std::string answer = q->kind == Kind::choice ? kTypedOther : plausible_answer(prompt);
    if (amount) {
      // Successive amounts take successive entries, starting from the salt, which is the number of
      // walks made before. Walk 0 begins with 1,250.00 and walk 1 with 350, so the same question
      // meets different sizes of amount.
      answer = kAmounts[amount_++ % std::size(kAmounts)];
      if (!amount_acceptable(answer)) fault(line, "the scripted amount is refused");
    }
    // Cut to the room given. max() comes first because a negative maxlen turned into a size_t
    // would be huge and cut nothing. The copy below includes the terminator, so buf must hold
    // maxlen + 1 bytes.
    answer.resize(std::min(answer.size(), static_cast<std::size_t>(std::max(maxlen, 0))));
    std::memcpy(buf, answer.c_str(), answer.size() + 1);
    return true;
  }

  bool ask_choice(std::string_view prompt, std::span<const ChoiceOption> options,
                  int& chosen) override {
    const int line = locate(prompt);
    const Question* q = question(line, prompt);
    if (q == nullptr) return true;
    // Equal sizes are checked first, which keeps the index j valid in both lists.
    bool same = options.size() == q->options.size();
    for (std::size_t j = 0; same && j < options.size(); ++j) {
      same = options[j].text == q->options[j].text &&
             options[j].continuation_count == q->options[j].continuation;
    }
    if (!same) fault(line, "the interpreter reads other options than the questionnaire shows");
    chosen = decide(line, static_cast<int>(options.size()));
    // The last option of a choice is the one whose answer is typed in. The line is remembered for
    // the ask_text() call expected next; a part choice has no such follow-up.
    if (q->kind == Kind::choice && chosen == static_cast<int>(options.size()) - 1)
      typed_line_ = line;
    return true;
  }

  bool ask_yes_no(std::string_view prompt, bool& yes) override {
    const int line = locate(prompt);
    // Option 0 means yes. For an unknown prompt the answer is yes as well, and decide() is not
    // called, so no step without a question enters the path.
    yes = question(line, prompt) == nullptr || decide(line, 2) == 0;
    return true;
  }

  const std::vector<Step>& steps() const { return steps_; }
  const std::set<int>& asked() const { return asked_; }
  const std::vector<std::string>& faults() const { return faults_; }
  // Still true after the interview when a choice's last option was taken but its text was never
  // asked for.
  bool typed_answer_pending() const { return typed_line_ >= 0; }

 private:
  // Prompts are views into the questionnaire's line table.
  int locate(std::string_view prompt) const {
    // Comparing pointers into different strings with the built-in <= has no specified result;
    // std::less_equal gives a total order. The end of a line counts as inside it, so an empty
    // prompt there is still found. The addresses matter, not the text: a copied prompt gives -1
    // and ends as a fault.
    const std::less_equal<const char*> le;
    for (int i = 0; i < table_.count; ++i) {
      const char* l = table_.line[static_cast<std::size_t>(i)];
      if (le(l, prompt.data()) && le(prompt.data(), l + std::strlen(l))) return i;
    }
    return -1;
  }

  const Question* question(int line, std::string_view prompt) {
    const auto it = script_.question_at.find(line);
    if (it == script_.question_at.end()) {
      faults_.push_back("a dialog for no question of the file: \"" + std::string(prompt) + "\"");
      return nullptr;
    }
    asked_.insert(line);
    return &script_.questions[it->second];
  }

  // The number of steps so far is the index of this decision in the prefix. With the prefix {0, 1}
  // the first two decisions take options 0 and 1, and those after them take 0.
  int decide(int line, int options) {
    const std::size_t k = steps_.size();
    const int chosen = k < prefix_.size() ? prefix_[k] : 0;
    steps_.push_back({line, options, chosen});
    return chosen;
  }

  void fault(int line, const std::string& what) {
    faults_.push_back("line " + std::to_string(line + 1) + ": " + what);
  }

  const Script& script_;
  const LineTable& table_;
  const std::vector<int>& prefix_;
  std::size_t amount_;
  int typed_line_ = -1;
  std::vector<Step> steps_;
  std::set<int> asked_;
  std::vector<std::string> faults_;
};

// ---------------------------------------------------------------------------
// What a path's templates refer to, and the rules every walk must keep.

struct References {
  std::set<int> figures;  // '@n'
  std::set<int> words;    // '!n'
};

// Each template is read once per process and then served from the cache, as many walks share the
// same parts. Map entries do not move, so the reference stays valid while others are added. A
// template rewritten under the same path later would not be read again.
const References& references_of(const std::string& path) {
  static std::map<std::string, References> cache;
  const auto [it, fresh] = cache.try_emplace(path);
  if (!fresh) return it->second;
  for (const std::string& l : read_lines(path)) {
    // Such lines are not searched, so a '!' or '@' in them is no reference.
    if (l.starts_with("/*")) continue;
    for (std::size_t i = 0; i < l.size(); ++i) {
      if (l[i] != '@' && l[i] != '!') continue;
      std::size_t j = i + 1;
      while (j < l.size() && std::isdigit(static_cast<unsigned char>(l[j]))) ++j;
      // "@1 owes!2" gives figure 1 and word 2. A mark with no digits after it counts as a
      // reference to 0.
      const int n = j > i + 1 ? std::stoi(l.substr(i + 1, j - i - 1)) : 0;
      (l[i] == '@' ? it->second.figures : it->second.words).insert(n);
    }
  }
  return it->second;
}

// The most an answer can take of the store: a typed answer fills the field,
// a chosen option is copied whole.
std::size_t worst_case_bytes(const Question& q) {
  std::size_t most = ANSWER_MAXLEN;
  for (const Option& o : q.options) most = std::max(most, o.text.size());
  return most + 1;
}

// Gathers the results of all walks through one questionnaire. taken also steers the choice of the
// next walk, and asked and taken together show at the end what no walk reached.
struct Report {
  std::map<std::string, std::string> faults;  // fault -> the first path that shows it
  std::set<std::pair<int, int>> taken;        // (question line, option)
  std::set<int> asked;
  std::set<int> parts;
  int paths = 0;
};

// Checks one finished walk. The tables are filled anew by the next interview, so the check must
// run before that; what outlasts it goes into the shared report.
class PathCheck {
 public:
  PathCheck(const Script& script, const InterviewTables& tables, Report& report, std::string path)
      : script_(script), t_(tables), report_(report), path_(std::move(path)) {}

  void run(const ScriptedDialogs& dialogs, LineTable& document) {
    for (const std::string& f : dialogs.faults()) fault(f);
    if (t_.interview_active != 1 || dialogs.typed_answer_pending())
      fault("the walk did not complete");
    if (t_.answer_count > ANSWER_ENTRIES) fault("more than 50 answers");
    if (t_.part_count > PART_ENTRIES) fault("more than 100 parts");
    // Must come before parts(), which compares the templates' references with the answered_ set
    // filled here.
    answers();
    parts();
    assembled(document);
  }

 private:
  void fault(const std::string& what) {
    // try_emplace keeps the first path for a fault that later walks show again, so a broken
    // template is listed once and not once per walk.
    report_.faults.try_emplace(script_.name + ": " + what, path_);
  }

  const Question* question_of(int number) const {
    const auto it = script_.answer_question.find(number);
    return it == script_.answer_question.end() ? nullptr : &script_.questions[it->second];
  }

  void answers() {
    // Adds up the longest possible answers instead of the scripted ones, which are mostly short
    // and would hide a store that is too small.
    std::size_t worst = 0;
    for (int i = 0; i < t_.answer_count; ++i) {
      const int n = t_.answer[static_cast<std::size_t>(i)].number;
      answered_.insert(n);
      const Question* q = question_of(n);
      if (q != nullptr) worst += worst_case_bytes(*q);
    }
    if (worst > ANSWER_STORE) fault("full-length answers would overrun the 2000-byte answer store");
  }

  void parts() {
    std::set<int> seen;
    References refs;
    for (int i = 0; i < t_.part_count; ++i) {
      const int part = t_.part[static_cast<std::size_t>(i)];
      report_.parts.insert(part);
      const std::string name = std::to_string(part) + ".arm";
      if (!seen.insert(part).second) fault("part " + name + " is added twice");
      if (!fs::is_regular_file(script_.dir + name)) {
        fault("part " + std::to_string(part) + " has no template file " + name);
        // Without a file there are no references to read, but the other parts of the walk are
        // still checked.
        continue;
      }
      // References are judged per part first, so that a fault can name the template, and then
      // merged: an answer counts as used when any part of the walk mentions it, and an amount's
      // figures and words may stand in different parts.
      const References& r = references_of(script_.dir + name);
      for (int n : r.figures) refer(name, n, false);
      for (int n : r.words) refer(name, n, true);
      refs.figures.insert(r.figures.begin(), r.figures.end());
      refs.words.insert(r.words.begin(), r.words.end());
    }
    for (int n : answered_) {
      const Question* q = question_of(n);
      const std::string answer = "answer " + std::to_string(n);
      if (!refs.figures.contains(n) && !refs.words.contains(n))
        fault(answer + " is asked but no part of the walk uses it");
      if (q != nullptr && q->kind == Kind::amount &&
          !(refs.figures.contains(n) && refs.words.contains(n))) {
        fault(answer + " is an amount not given both in figures and in words");
      }
    }
  }

  void refer(const std::string& part, int n, bool words) {
    const std::string ref = std::string(words ? "!" : "@") + std::to_string(n);
    if (!answered_.contains(n)) fault(part + " refers to " + ref + ", which the walk never asks");
    // Null when no question stores this number. The fault above covers that case, and the kind
    // cannot be judged.
    const Question* q = question_of(n);
    if (words && q != nullptr && q->kind != Kind::amount)
      fault(part + " writes " + ref + " in words, but it is no amount");
  }

  void assembled(LineTable& document) {
    assemble_document(t_, document);
    for (int i = 0; i < document.count; ++i) {
      const std::string_view line = document.line[static_cast<std::size_t>(i)];
      if (line.size() > DOCUMENT_WIDTH)
        fault("an assembled line is longer than 66: " + std::string(line));
      if (line.find("ERROR >>>") != std::string_view::npos)
        fault("an amount reads as invalid: " + std::string(line));
    }
  }

  const Script& script_;
  const InterviewTables& t_;
  Report& report_;
  std::string path_;
  std::set<int> answered_;
};

std::string describe(const std::vector<Step>& steps) {
  std::string path = "path:";
  for (const Step& s : steps)
    path += " line " + std::to_string(s.line + 1) + " option " + std::to_string(s.chosen) + ";";
  return path;
}

// Every path of the questionnaire, depth first, branches that take an
// option not yet taken anywhere before the others, so that the cap can only
// drop combinations, never an option.
Report walk_document(const Script& script) {
  Report report;
  auto questionnaire = std::make_unique<LineTable>();
  auto tables = std::make_unique<InterviewTables>();
  auto document = std::make_unique<LineTable>();
  load_lines(script.dir + script.name, *questionnaire);
  // Both readings must number the lines alike, because the dialogs look up a table index in
  // question_at. With a different count the questions could not be matched, so no walk is made.
  if (questionnaire->count != static_cast<int>(script.lines.size())) {
    report.faults.try_emplace(script.name + ": the loader reads other lines than the file holds",
                              "");
    return report;
  }
  // A walk still to be made: the options to take in order, and the decision at the end of that
  // list, for whose sake it was queued.
  struct Pending {
    std::vector<int> prefix;
    std::pair<int, int> decision;
  };
  // The first walk has an empty prefix and takes option 0 throughout. Line -1 exists in no
  // questionnaire, so its decision never counts as taken.
  std::vector<Pending> pending{{{}, {-1, 0}}};
  while (!pending.empty() && report.paths < kPathsPerDocument) {
    // Looks from the newest entry back for a decision no walk has taken yet. If there is none, the
    // newest entry is used, which keeps the walk depth first and the list short.
    auto next = std::find_if(pending.rbegin(), pending.rend(),
                             [&](const Pending& p) { return !report.taken.contains(p.decision); });
    // A reverse iterator's base() points one past its element, hence the - 1.
    const auto at = next == pending.rend() ? pending.end() - 1 : next.base() - 1;
    // Moved out before the erase destroys the entry. The local copy must live as long as dialogs,
    // which refers to it.
    const std::vector<int> prefix = std::move(at->prefix);
    pending.erase(at);

    ScriptedDialogs dialogs(script, *questionnaire, prefix, report.paths);
    run_interview(*questionnaire, *tables, dialogs);
    ++report.paths;
    const std::vector<Step>& steps = dialogs.steps();
    for (std::size_t k = 0; k < steps.size(); ++k) {
      report.taken.insert({steps[k].line, steps[k].chosen});
      // Decisions inside the prefix had their alternatives queued by the walk that first reached
      // them; queueing them again would repeat paths.
      if (k < prefix.size()) continue;
      // Option 0 was taken by this very walk. With two yes/no decisions the first walk queues {1}
      // and {0, 1}, and the walk for {1} later queues {1, 1}, which makes four walks in all.
      for (int o = 1; o < steps[k].options; ++o) {
        std::vector<int> branch;
        for (std::size_t i = 0; i < k; ++i) branch.push_back(steps[i].chosen);
        branch.push_back(o);
        pending.push_back({std::move(branch), {steps[k].line, o}});
      }
    }
    report.asked.insert(dialogs.asked().begin(), dialogs.asked().end());
    PathCheck(script, *tables, report, describe(steps)).run(dialogs, *document);
  }
  for (const Question& q : script.questions) {
    const std::string at = script.name + " line " + std::to_string(q.line + 1) + ": ";
    if (!report.asked.contains(q.line))
      report.faults.try_emplace(at + "never asked on any walk", "");
    // The loop is skipped for a question never asked, so it gives one fault and not a further one
    // for each option.
    for (std::size_t o = 0; report.asked.contains(q.line) && o < q.options.size(); ++o) {
      if (!report.taken.contains({q.line, static_cast<int>(o)})) {
        report.faults.try_emplace(at + "option " + std::to_string(o) + " is never taken", "");
      }
    }
  }
  return report;
}

std::string format(const std::map<std::string, std::string>& faults) {
  std::string all;
  for (const auto& [fault, path] : faults)
    all += "\n  " + fault + (path.empty() ? "" : "\n    " + path);
  return all;
}

std::string join(const std::vector<std::string>& faults) {
  std::string all;
  for (const std::string& f : faults) all += "\n  " + f;
  return all;
}

// Called while GoogleTest collects its parameters, before any fixture has set install_dir, so the
// catalogue is given by its full path. Entry 0 is passed over. If the catalogue does not load the
// list is empty, which the ASSERT_GE on ten names turns into a failure.
std::vector<std::string> questionnaires() {
  std::vector<std::string> names;
  auto catalogue = std::make_unique<Catalogue>();
  if (!load_catalogue(kPackage + std::string(CATALOGUE_NAME), *catalogue)) return names;
  for (int i = 1; i < catalogue->count; ++i)
    names.emplace_back(catalogue->entry[static_cast<std::size_t>(i)].file_name.data());
  return names;
}

// install_dir and floppy_mode are shared with the program's code, and SmallPackage points
// install_dir at its own directory. Each fixture therefore sets both before every test instead of
// relying on what the last one left.
class PackageCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    install_dir = kPackage;
    floppy_mode = false;
  }
};

// ---------------------------------------------------------------------------
// The check itself, on small packages with known faults.

class SmallPackage : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test processes running side by side out of each other's directory.
    dir_ = (fs::temp_directory_path() / ("quillo_package_check_" + std::to_string(::getpid())))
               .string() +
           "/";
    fs::create_directories(dir_);
    install_dir = dir_;
    floppy_mode = false;
  }
  void TearDown() override { fs::remove_all(dir_); }

  void write(const std::string& name, const std::string& text) {
    // Binary keeps the "\r\n" of the cases as written. The temporary stream closes at the end of
    // the statement, so the file can be read right after.
    std::ofstream(dir_ + name, std::ios::binary) << text;
  }
  std::vector<std::string> faults_of(const std::string& questionnaire) {
    write("t.qst", questionnaire);
    return read_script("t.qst", dir_).faults;
  }

  std::string dir_;
};

TEST_F(SmallPackage, EachFormatFaultIsFound) {
  struct Case {
    const char* text;
    const char* fault;  // empty: the questionnaire is sound
  };
  std::string word_84 = "@1";  // a choice of 42 options
  while (word_84.size() < 84) word_84 += "/@";
  const Case cases[] = {
      {"#1\r\n@1 Name\r\n#2 Add it?\r\n#if 2\r\n!3 Sum\r\n#endif\r\n", ""},
      {"@1 Name\r\nstray text\r\n", "fits no line kind"},
      {"#if 5\r\n@1 Name\r\n#endif\r\n", "no earlier line adds part 5"},
      {"#1\r\n#2\r\n#if 1\r\n#if 2\r\n#endif\r\n", "inside the block"},
      {"#1\r\n#if 1\r\n@1 Name\r\n", "without \"#endif\""},
      {"#endif\r\n", "without \"#if\""},
      {"@1 (optional) Name\r\n", "does not begin with a letter"},
      {"@1 A prompt far too long to stand in the answer dialog at col 16\r\n", "prompt too long"},
      {"@1/@ Pick\r\nOne\r\nTwo\r\n", "Other (type it in)"},
      {"@1/@ Pick\r\n One\r\nOther (type it in)\r\n", "must begin with a non-blank"},
      {"@1/@ Pick\r\nOne\r\n (see below)\r\nOther (type it in)\r\n",
       "continuation line must begin with a letter"},
      {"#1/#2/#3/#4/#5 Pick\r\nA\r\nB\r\nC\r\nD\r\nE\r\n more\r\n more\r\n", "row 18"},
      {"#1/#2/#3/#4/#5/#6/#7/#8/#9 Pick\r\nA\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\nI\r\n",
       "more than 8 options"},
      {"#1/#2 Pick\r\nA\r\nAn option text that runs on well past the seventy-nine characters "
       "an option may hold\r\n",
       "longer than 79"},
      {"@1/@/@ Pick\r\nOne\r\n", "more options than lines remain"},
      {"@1 Name\r\n!1 Sum\r\n", "used by an earlier question"},
      {"#40000\r\n", "outside 0 to 32767"},
      {"#1/#-2 Pick\r\nA\r\nB\r\n", "outside 0 to 32767"},
  };
  for (const Case& c : cases) {
    const std::string all = join(faults_of(c.text));
    // A sound questionnaire must give no fault at all. The other cases just need the named fault
    // among those found, as one mistake can bring several: nine options are too many and also push
    // the buttons too low.
    if (*c.fault == '\0') {
      EXPECT_EQ(all, "") << c.text;
    } else {
      EXPECT_NE(all.find(c.fault), std::string::npos) << c.text << "\nfound:" << all;
    }
  }
  EXPECT_NE(join(faults_of(word_84 + " Pick\r\n")).find("first word longer"), std::string::npos);
}

// One questionnaire whose walks break each rule of the templates once.
TEST_F(SmallPackage, EveryWalkFaultIsFound) {
  // Two decisions, the yes/no question and the ending, make the walks. Answering yes adds part 2,
  // and the plain "#2" after it adds it again; the second ending names part 4, for which no
  // template is written.
  write("t.qst",
        "#1\r\n@1 Name\r\n!2 Sum\r\n@3 Place\r\n#2 Add part two again?\r\n#2\r\n"
        "#3/#4 Which ending?\r\nThree\r\nFour\r\n");
  // The sum appears here in words but nowhere in figures, and @9 belongs to no question.
  write("1.arm", "/* opening\r\n   @1 owes!2\r\n@9\r\n");
  write("2.arm", "/* amount of a name\r\nin words!1\r\n");
  write("3.arm", "/* ending\r\nend\r\n");
  const Script script = read_script("t.qst", dir_);
  // The walk relies on the questions read here, so a format fault stops the test before it could
  // muddle the results.
  ASSERT_TRUE(script.faults.empty()) << join(script.faults);
  const Report report = walk_document(script);
  // Two answers times two endings; fewer would mean a branch was lost, more that one was walked
  // twice.
  EXPECT_EQ(report.paths, 4);
  std::string all;
  for (const auto& [fault, path] : report.faults) all += fault + "\n";
  for (const char* fault : {
           "1.arm refers to @9, which the walk never asks",
           "answer 2 is an amount not given both in figures and in words",
           "answer 3 is asked but no part of the walk uses it",
           "2.arm writes !1 in words, but it is no amount",
           "part 2.arm is added twice",
           "part 4 has no template file 4.arm",
       }) {
    EXPECT_NE(all.find(fault), std::string::npos) << fault << "\nfound:\n" << all;
  }
}

// ---------------------------------------------------------------------------
// The shipped questionnaires.

class PackageDocument : public PackageCheck, public ::testing::WithParamInterface<std::string> {};

TEST_P(PackageDocument, QuestionnaireKeepsTheFormatAndFitsTheDialogs) {
  const Script script = read_script(GetParam());
  EXPECT_TRUE(script.faults.empty()) << join(script.faults);
  EXPECT_FALSE(script.questions.empty());
}

TEST_P(PackageDocument, EveryBranchAssemblesIntoASoundDocument) {
  const Report report = walk_document(read_script(GetParam()));
  EXPECT_TRUE(report.faults.empty()) << report.paths << " paths walked" << format(report.faults);
  // A single path would mean that no decision was ever met, so nothing would have been branched
  // on.
  EXPECT_GT(report.paths, 1);
  RecordProperty("paths", report.paths);
}

INSTANTIATE_TEST_SUITE_P(Shipped, PackageDocument, ::testing::ValuesIn(questionnaires()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           // GoogleTest allows letters, digits and underscores in a parameter's
                           // name, so the dot before the extension has to go.
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

// Each document kind draws on a hundred of part numbers of its own, and no
// template part lies unused.
TEST_F(PackageCheck, EveryTemplatePartBelongsToOneDocumentKind) {
  const std::vector<std::string> names = questionnaires();
  ASSERT_GE(names.size(), 10u);
  std::map<int, std::string> hundred_of;  // part / 100 -> questionnaire
  std::set<int> used;
  std::vector<std::string> faults;
  for (const std::string& name : names) {
    const Report report = walk_document(read_script(name));
    std::set<int> hundreds;
    // Integer division groups the parts: 300 to 399 all give 3.
    for (int part : report.parts) hundreds.insert(part / 100);
    if (hundreds.size() != 1) faults.push_back(name + " uses parts of more than one hundred");
    for (int h : hundreds) {
      // The first questionnaire to use a hundred owns it, and a later one that uses it too is
      // reported together with the owner's name.
      const auto [it, fresh] = hundred_of.try_emplace(h, name);
      if (!fresh)
        faults.push_back(name + " shares parts " + std::to_string(h * 100) + "+ with " +
                         it->second);
    }
    used.insert(report.parts.begin(), report.parts.end());
  }
  for (const auto& e : fs::directory_iterator(kPackage)) {
    if (e.path().extension() != ".arm") continue;
    const std::string stem = e.path().stem().string();
    // A template whose name is not a number reads as 0 and is reported unless some walk uses part
    // 0.
    if (!used.contains(std::atoi(stem.c_str())))
      faults.push_back(e.path().filename().string() + " is used by no walk");
  }
  EXPECT_TRUE(faults.empty()) << join(faults);
}

}  // namespace
