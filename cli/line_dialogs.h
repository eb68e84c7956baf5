// The question dialogs as lines of text: each question written out with its
// heading, prompt, numbered options and the answer in place, and the reply
// read as one line, for screen readers, terminals that cannot move the
// cursor, and scripts. Nothing but printable text and line ends is written.
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/interview.h"
#include "storage/line_file.h"

// The reply commands, as the interview's opening lines and its help list them.
inline constexpr std::string_view LINE_INTERVIEW_COMMANDS =
    "Type the answer and press Enter; Enter alone keeps the answer in brackets.\n"
    "Commands: /b back to the question before, /h help, /a the answers so far,\n"
    "/e an empty answer, /r keep this answer and every next one given,\n"
    "/q quit without writing anything. Begin an answer with // for a slash.\n";

// Where the dialogs talk: replies read from `in`, questions written to
// `out`. With `echo` each reply line is written after its prompt, as a
// terminal shows what is typed, so that the lines of input from a file or a
// pipe read as a conversation.
struct LineConversation {
  std::istream& in;
  std::ostream& out;
  bool echo = false;
};

class LineDialogs : public InterviewDialogs {
 public:
  // title (code page 437) heads every question; `answers` is the walk's, read
  // for the list of the answers so far; the questionnaire gives their prompts.
  LineDialogs(LineConversation conversation, std::string_view title, const LineTable& questionnaire,
              const InterviewAnswers& answers)
      : in_(conversation.in),
        out_(conversation.out),
        title_(title),
        questionnaire_(questionnaire),
        answers_(answers),
        echo_(conversation.echo) {}

  Reply ask_text(const Asking& asking, std::string_view prompt, char* buf, int maxlen,
                 bool amount) override;
  Reply ask_choice(const Asking& asking, std::string_view prompt,
                   std::span<const ChoiceOption> options, int& chosen) override;
  Reply ask_yes_no(const Asking& asking, std::string_view prompt, bool& yes) override;

  // The input ended at a question (the interview was then cancelled).
  bool input_ended() const { return input_ended_; }

 private:
  struct Typed;
  // One reply line, after the commands that do not end the question (help,
  // the answers so far, Back at the first question) were answered; false
  // when the question ends without an answer, with `ending` then set.
  bool read_reply(const Asking& asking, std::string_view ask, Typed& typed, Reply& ending);
  // A line typed as the answer, in PC codes into `typed`; false after
  // saying what in it a document cannot hold.
  bool take_text(const std::string& line, Typed& typed);
  // The question's help, then the reply commands.
  void show_help(const Asking& asking);
  void heading(const Asking& asking, std::string_view prompt);
  void list_answers();
  // The next line, its CR dropped and echoed when asked; nullopt at the end
  // of input.
  std::optional<std::string> next_line(std::string_view ask);
  bool discard_confirmed();

  std::istream& in_;
  std::ostream& out_;
  std::string_view title_;
  const LineTable& questionnaire_;
  const InterviewAnswers& answers_;
  bool echo_ = false;
  bool input_ended_ = false;
};
