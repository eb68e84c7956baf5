// Reading and writing answer files line by line; the first fault ends the
// read with its line number, since a half-read file would assemble a
// document from answers the user did not mean.
#include "engine/answer_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/interview_lines.h"
#include "storage/file_read.h"
#include "charset/cp437.h"

namespace {

constexpr std::size_t KIND_LIMIT = 15;       // the catalogue's file-name field

bool blank(char c) { return c == ' ' || c == '\t'; }
bool digit(char c) { return c >= '0' && c <= '9'; }

// A '#' opens a comment only when a blank or the line's end follows it, so "# 7" is skipped while
// "#7 = yes" is read as an entry.
bool comment(std::string_view line) {
  const auto first = std::find_if_not(line.begin(), line.end(), blank);
  return first == line.end() || (*first == '#' && (first + 1 == line.end() || blank(first[1])));
}

// "@12", "!-3", "#007": a marker, an optional sign and digits.
bool numbered(std::string_view key) {
  // Counting starts past the marker, which is not checked here: the caller must have seen '@', '!'
  // or '#' first. At least one digit must remain, so "@" and "@-" are refused.
  std::size_t i = 1;
  if (i < key.size() && (key[i] == '+' || key[i] == '-')) ++i;
  return i < key.size() &&
         std::all_of(key.begin() + static_cast<std::ptrdiff_t>(i), key.end(), digit);
}

// The characters allowed leave out '/' and the first may not be a dot, so a kind can't name
// another directory. The empty check must come before kind[0].
bool file_name(std::string_view kind) {
  const auto ok = [](char c) {
    return digit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '-' ||
           c == '.';
  };
  return !kind.empty() && kind.size() <= KIND_LIMIT && kind[0] != '.' &&
         std::all_of(kind.begin(), kind.end(), ok);
}

// Good for one read only: the line count and the result build up in the members and read() moves
// the result out. The name is held as a view and must outlive the reader.
class Reader {
 public:
  explicit Reader(std::string_view name) : name_(name) {}

  AnswerFileRead read(std::string_view text) {
    // No line has been counted yet, so this message carries no line number, and the loop below
    // doesn't start because the result already holds an error.
    if (text.size() > ANSWER_FILE.limit) fail("larger than any answer file");
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // as some editors begin UTF-8
    while (!text.empty() && result_.ok()) {
      // A last line without a newline makes find return npos; the two min calls turn that into the
      // text's size, so remove_prefix never goes past the end.
      const std::size_t end = std::min(text.find('\n'), text.size());
      std::string_view line = text.substr(0, end);
      text.remove_prefix(std::min(end + 1, text.size()));
      if (line.ends_with('\r')) line.remove_suffix(1);
      // Comments and empty lines count too, so the number matches what an editor shows.
      ++line_;
      if (!comment(line)) entry(line);
    }
    if (result_.ok() && result_.answers.kind.empty()) {
      // A missing line has no place in the file; zero makes fail() leave the number out.
      line_ = 0;
      fail("no \"kind = \" line names the questionnaire");
    }
    // After a fault the answers read before it are still in the result, so a caller must ask ok()
    // before using them.
    return std::move(result_);
  }

 private:
  void fail(std::string_view what) {
    result_.error = std::string(name_) + (line_ > 0 ? ":" + std::to_string(line_) : "") + ": " +
                    std::string(what);
  }

  void entry(std::string_view line) {
    // Where char is signed, the bytes of a UTF-8 sequence are negative; without c >= 0 each
    // accented letter would count as a control character. Tabs pass here because they may stand
    // around the key.
    const auto control = [](char c) { return (c >= 0 && c < ' ' && c != '\t') || c == '\x7F'; };
    if (std::any_of(line.begin(), line.end(), control)) {
      fail("a control character");
      return;
    }
    std::string pc;
    std::size_t bad = 0;
    if (!utf8_to_cp437(line, pc, bad)) {
      fail("column " + std::to_string(bad + 1) + ": not UTF-8, or a character code page 437 lacks");
      return;
    }
    std::string_view rest = pc;
    rest.remove_prefix(
        static_cast<std::size_t>(std::find_if_not(rest.begin(), rest.end(), blank) - rest.begin()));
    // Either a blank or '=' ends the key, so "!2=350" gives "!2". In "@1 Ann" the key is "@1" and
    // the next word is not '=', which is the fault reported.
    const std::size_t key_end = std::min(rest.find_first_of(" \t="), rest.size());
    const std::string key(rest.substr(0, key_end));
    rest.remove_prefix(key_end);
    rest.remove_prefix(
        static_cast<std::size_t>(std::find_if_not(rest.begin(), rest.end(), blank) - rest.begin()));
    if (!rest.starts_with('=')) {
      fail("\"=\" missing after " + key);
      return;
    }
    rest.remove_prefix(1);
    // One space belongs to the separator and any further ones to the answer: "=  two" yields "
    // two".
    if (rest.starts_with(' ')) rest.remove_prefix(1);
    if (key.empty()) {
      fail("no key before \"=\"");
      return;
    }
    if (rest.find('\t') != std::string_view::npos) {
      fail("a tab in the answer");
      return;
    }
    if (key == "kind") {
      kind(rest);
    } else {
      response(key, rest);
    }
  }

  void kind(std::string_view value) {
    while (!value.empty() && blank(value.back())) value.remove_suffix(1);
    // An empty kind means none was seen yet. This works because file_name() refuses an empty
    // value, so a stored kind is never empty.
    if (!result_.answers.kind.empty()) {
      fail("a second \"kind = \" line");
    } else if (!file_name(value)) {
      fail("\"" + std::string(value) + "\" is not a questionnaire file name");
    } else {
      result_.answers.kind = value;
    }
  }

  void response(const std::string& key, std::string_view value) {
    std::string canonical;
    // entry() has refused empty keys, so key[0] exists. Going through a number gives one spelling
    // for each key: "@007" is stored as "@7".
    if ((key[0] == '@' || key[0] == '!' || key[0] == '#') && numbered(key)) {
      canonical = key[0] + std::to_string(read_number(std::string_view(key).substr(1)));
    } else if (key != "#" && key.find('#') != std::string::npos) {
      canonical = key;  // a part choice's first word, as it stands (a lone '#' opens a comment)
    } else {
      fail("\"" + key + "\" names no question (@n, !n, #n or a part choice's first word)");
      return;
    }
    // A part choice such as "#3/#4" also begins with '#', but its slash makes numbered() false, so
    // its value is not held to yes or no.
    if (canonical[0] == '#' && numbered(canonical) && !yes_no_value(value)) {
      fail(canonical + " is a yes/no question: the answer is yes or no");
      return;
    }
    // Repeated keys are kept as separate entries in file order, and an empty value is a valid
    // answer.
    result_.answers.responses.push_back({canonical, std::string(value), line_});
  }

  std::string_view name_;
  int line_ = 0;
  AnswerFileRead result_;
};

}  // namespace

AnswerFileRead parse_answer_file(std::string_view text, std::string_view name) {
  return Reader(name).read(text);
}

AnswerFileRead read_answer_file(const std::string& path, const FileKind& kind) {
  const std::optional<std::string> text = read_whole_file(path, kind);
  // The refusal is worded from errno, so no call that could change it may come between the read
  // and this line.
  if (!text) return {{}, path + ": " + read_refusal(errno, kind)};
  return parse_answer_file(*text, path);
}

std::string answer_file_text(std::string_view kind, const Responses& responses) {
  std::string text =
      "# Quillo answers: one line per question, KEY = VALUE, in the order asked.\n"
      "# @n text or choice answer n, !n amount, #n yes or no, #a/#b part choice.\n";
  // The single blank written after '=' is the one the reader strips, which is how a value's own
  // leading blank survives the round trip.
  text += "kind = " + cp437_to_utf8(kind) + "\n";
  for (const Response& r : responses)
    text += cp437_to_utf8(r.key) + " = " + cp437_to_utf8(r.value) + "\n";
  return text;
}
