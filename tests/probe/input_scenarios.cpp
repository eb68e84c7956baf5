// Scenarios for keys, the line editor, pick lists and forms. Each shows its
// results on the bottom row ("rc=... ") and waits for one more key before it
// closes the screen, so that a test can read them first.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "tests/probe/scenarios.h"
#include "toolkit/cells.h"
#include "toolkit/form.h"
#include "toolkit/input.h"
#include "toolkit/keys.h"
#include "toolkit/kit.h"
#include "toolkit/output.h"
#include "toolkit/pick_list.h"
#include "toolkit/window.h"

namespace {

// The screen for one scenario: opened with the backdrop and a status row,
// closed again at the end.
class Screen {
 public:
  Screen() {
    ok_ = screen_open(WITH_KIT) == 0;
    if (!ok_) return;
    kit_curs_set(CURSOR_NORMAL);
    screen_fill(0x07B2, REDRAW);
    win_spec spec{.rows = 1, .cols = 80, .top = 24, .left = 0, .attr = 0x0700};
    status_ = win_create(-1, nullptr, &spec, SHOW);
  }
  ~Screen() {
    if (ok_) screen_close(WITH_KIT);
  }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  bool ok() const { return ok_; }
  void say(const std::string& text) const {
    win_clear(status_, ' ', NO_REFRESH);
    win_puts_at(status_, 0, 0, text, REFRESH);
  }
  // Shows the result and waits for the key that ends the scenario.
  int finish(const std::string& result) const {
    say(result);
    win_getkey(status_, WAIT_FOR_KEY, nullptr, NO_ECHO);
    return 0;
  }

 private:
  bool ok_ = false;
  int status_ = -1;
};

bool has_flag(std::span<char*> args, std::string_view flag) {
  for (char* a : args) {
    if (flag == a) return true;
  }
  return false;
}

int number_arg(std::span<char*> args, std::size_t i, int fallback) {
  return i < args.size() ? std::atoi(args[i]) : fallback;
}

std::string values(std::initializer_list<const std::uint8_t*> bytes) {
  std::string s;
  for (const std::uint8_t* b : bytes) s += static_cast<char>('0' + *b);
  return s;
}

// key_echo [STOP]: "poll=N" from one read without waiting, then every key
// read as "kN=VALUE" (N counts the keys), followed by the key before it,
// until the key STOP (default 'q').
int key_echo(std::span<char*> args) {
  Screen screen;
  if (!screen.ok()) return 2;
  int stop = number_arg(args, 0, 'q');
  win_spec spec{.rows = 1, .cols = 80, .top = 0, .left = 0, .attr = 0x0700};
  int win = win_create(-1, nullptr, &spec, SHOW);
  int polled = win_getkey(win, NO_WAIT, nullptr, NO_ECHO);
  win_puts_at(win, 0, 0, "poll=" + std::to_string(polled), REFRESH);
  std::string previous;
  for (int n = 1;; ++n) {
    int k = win_getkey(win, WAIT_FOR_KEY, nullptr, NO_ECHO);
    if (k == stop) break;
    std::string latest = "k" + std::to_string(n) + "=" + std::to_string(k);
    screen.say(latest + " " + previous);
    previous = latest;
  }
  return 0;
}

// line_edit MAXLEN WIDTH [TEXT]: win_edit in a window at row 5, column 10,
// its field on window row 1 from column 0 in attribute 0x70, exit key Escape.
int line_edit(std::span<char*> args) {
  Screen screen;
  if (!screen.ok()) return 2;
  int maxlen = number_arg(args, 0, 60);
  int width = number_arg(args, 1, 40);
  std::array<char, 256> buf{};
  if (args.size() > 2) std::snprintf(buf.data(), buf.size(), "%s", args[2]);
  if (std::abs(maxlen) >= static_cast<int>(buf.size())) return 64;
  win_spec spec{.rows = 3, .cols = 70, .top = 5, .left = 10, .attr = 0x1F00};
  int win = win_create(-1, nullptr, &spec, SHOW);
  int rc = win_edit(win, 1, 0, maxlen, width, buf.data(), 0x7000, nullptr, key::ESCAPE);
  return screen.finish("rc=" + std::to_string(rc) + " buf=[" + buf.data() + "]");
}

int action_choice = -1;
void record_action(int* choice) { action_choice = *choice; }

// pick_list [moves] [call] [predraw] [hide]: twenty items, fourteen rows,
// letters on (they choose, or with "moves" only move the bar), bell on.
int pick_list(std::span<char*> args) {
  Screen screen;
  if (!screen.ok()) return 2;
  static constexpr std::array<const char*, 20> NAMES = {
      "Alfa",  "Bravo", "Charlie", "Delta", "Echo",   "Foxtrot", "Golf",
      "Hotel", "India", "Juliett", "Kilo",  "Lima",   "Mike",    "November",
      "Oscar", "Papa",  "Quebec",  "Romeo", "Sierra", "Tango"};
  std::array<menu_item, 21> items{};
  for (std::size_t i = 0; i < NAMES.size(); ++i) items[i] = {NAMES[i], nullptr, record_action};
  menu_spec m{};
  m.spec = {.rows = 16,
            .cols = 30,
            .top = 3,
            .left = 20,
            .attr = 0x1E00,
            .frame_attr = 0x1F00,
            .frame = FRAME_DOUBLE};
  m.bar_attr = 0x4F00;
  m.item_attr = 0x1E00;
  m.hot_attr = 0x1B00;
  m.first_row = 1;
  m.visible = 14;
  m.clear_width = 28;
  m.bar_width = 20;
  m.item_col = 1;
  m.bell = 1;
  m.letters = 1;
  m.letter_moves = has_flag(args, "moves") ? 1 : 0;
  m.call_item = has_flag(args, "call") ? 1 : 0;
  m.predraw = has_flag(args, "predraw") ? 1 : 0;
  m.hide_after = has_flag(args, "hide") ? 1 : 0;
  const int list = menu_open(&m, items.data());
  if (list == -1) return 3;
  int choice = -2;
  tk_error = 0;
  int rc = menu_run(list, &choice);
  return screen.finish("rc=" + std::to_string(rc) + " choice=" + std::to_string(choice) +
                       " err=" + std::to_string(tk_error) + " action=" + std::to_string(action_choice) +
                       " shown=" + std::to_string(win_shown(m.win)));
}

// A form window at row 6, column 10: 12 rows by 60 columns, double border.
win_spec form_window() {
  return {.rows = 12,
          .cols = 60,
          .top = 6,
          .left = 10,
          .attr = 0x1F00,
          .frame_attr = 0x1F00,
          .frame = FRAME_DOUBLE};
}

// button_form [exit0] [bell]: a text field "Name:" (starting as "Ann"),
// Continue (the default button) and Cancel.
int button_form(std::span<char*> args) {
  Screen screen;
  if (!screen.ok()) return 2;
  std::array<char, 21> name{};
  std::snprintf(name.data(), name.size(), "Ann");
  std::uint8_t go_on = 0, cancel = 0;
  text_field text{.buf = name.data(), .label = "Name:", .label_attr = 0x1F00, .edit_attr = 0x7000,
                  .row = 2, .col = 4, .maxlen = 20, .width = 20};
  choice_field continue_button{.value = &go_on, .label = "Continue", .label_attr = 0x1E00, .mark_attr = 0x1F00,
                               .row = 7, .col = 12};
  choice_field cancel_button{.value = &cancel, .label = "Cancel", .label_attr = 0x1E00, .mark_attr = 0x1F00,
                             .row = 7, .col = 36};
  form_spec f{};
  f.entries[0] = {FORM_TEXT, &text};
  f.entries[1] = {FORM_BUTTON_DEFAULT, &continue_button};
  f.entries[2] = {FORM_BUTTON, &cancel_button};
  f.spec = form_window();
  f.press_attr = 0x4F00;
  f.exit_key = has_flag(args, "exit0") ? 0 : -1;
  f.bell = has_flag(args, "bell") ? 1 : 0;
  const int form = form_open(&f);
  if (form == -1) return 3;
  tk_error = 0;
  int rc = form_run(form);
  return screen.finish("rc=" + std::to_string(rc) + " continue=" + std::to_string(go_on) +
                       " cancel=" + std::to_string(cancel) + " text=[" + name.data() + "] err=" +
                       std::to_string(tk_error) + " shown=" + std::to_string(win_shown(f.win)));
}

std::string changes;
void record_change(int value, int index) { changes += std::to_string(index) + ":" + std::to_string(value) + ";"; }

// radio_form: group 10 (Red, Green chosen by FORM_RADIO_ON, Blue) in column
// 4, group 20 (Small set by its value, Medium a FORM_RADIO_ON after it,
// Large) in column 30, then an OK button. The radio marks are on window
// rows 1 to 3.
int radio_form(std::span<char*>) {
  Screen screen;
  if (!screen.ok()) return 2;
  std::uint8_t red = 0, green = 0, blue = 0, small = 1, medium = 0, large = 0, ok = 0;
  auto radio = [](std::uint8_t* v, const char* label, int row, int col, int group) {
    return choice_field{.value = v, .label = label, .label_attr = 0x1F00, .mark_attr = 0x1E00,
                        .row = static_cast<std::int16_t>(row), .col = static_cast<std::int16_t>(col),
                        .on_change = record_change, .group = static_cast<std::int16_t>(group)};
  };
  std::array<choice_field, 6> radios = {radio(&red, "Red", 1, 4, 10),     radio(&green, "Green", 2, 4, 10),
                                        radio(&blue, "Blue", 3, 4, 10),   radio(&small, "Small", 1, 30, 20),
                                        radio(&medium, "Medium", 2, 30, 20), radio(&large, "Large", 3, 30, 20)};
  choice_field ok_button{.value = &ok, .label = "OK", .label_attr = 0x1E00, .mark_attr = 0x1F00, .row = 7, .col = 12};
  form_spec f{};
  const std::array<std::int16_t, 6> kinds = {FORM_RADIO, FORM_RADIO_ON, FORM_RADIO, FORM_RADIO, FORM_RADIO_ON, FORM_RADIO};
  for (std::size_t i = 0; i < radios.size(); ++i) f.entries[i] = {kinds[i], &radios[i]};
  f.entries[6] = {FORM_BUTTON_DEFAULT, &ok_button};
  f.spec = form_window();
  const int form = form_open(&f);
  if (form == -1) return 3;
  int rc = form_run(form);
  std::string kinds_after;
  for (std::size_t i = 0; i < 6; ++i) kinds_after += std::to_string(f.entries[i].kind);
  return screen.finish("rc=" + std::to_string(rc) + " g10=" + values({&red, &green, &blue}) +
                       " g20=" + values({&small, &medium, &large}) + " kinds=" + kinds_after +
                       " changes=" + changes);
}

int opens = 0;
int checks = 0;
void count_open(form_spec*) { ++opens; }
// Refuses the first ending, accepts every later one.
int check_once(form_spec*) { return ++checks > 1 ? 1 : 0; }

// check_form: on_open and an on_check that refuses once; a text field
// "Code:", a check box "Urgent" and an OK button.
int check_form(std::span<char*>) {
  Screen screen;
  if (!screen.ok()) return 2;
  std::array<char, 11> code{};
  std::uint8_t urgent = 0, ok = 0;
  text_field text{.buf = code.data(), .label = "Code:", .label_attr = 0x1F00, .edit_attr = 0x7000,
                  .row = 2, .col = 4, .maxlen = 10, .width = 10};
  choice_field box{.value = &urgent, .label = "Urgent", .label_attr = 0x1F00, .mark_attr = 0x1E00,
                   .row = 4, .col = 5, .on_change = record_change};
  choice_field ok_button{.value = &ok, .label = "OK", .label_attr = 0x1E00, .mark_attr = 0x1F00, .row = 8, .col = 12};
  form_spec f{};
  f.entries[0] = {FORM_TEXT, &text};
  f.entries[1] = {FORM_CHECK, &box};
  f.entries[2] = {FORM_BUTTON_DEFAULT, &ok_button};
  f.spec = form_window();
  f.on_open = count_open;
  f.on_check = check_once;
  const int form = form_open(&f);
  if (form == -1) return 3;
  int rc = form_run(form);
  return screen.finish("rc=" + std::to_string(rc) + " opens=" + std::to_string(opens) + " checks=" +
                       std::to_string(checks) + " urgent=" + std::to_string(urgent) + " text=[" + code.data() +
                       "] changes=" + changes);
}

std::string moved;
void record_move(const char* item, int index) { moved = std::to_string(index) + ":" + item; }

// list_form [VALUE]: a list of eight items in four framed rows, its value
// starting at VALUE (default 0), then an OK button.
int list_form(std::span<char*> args) {
  Screen screen;
  if (!screen.ok()) return 2;
  static constexpr std::array<const char*, 9> MONTHS = {
      "January", "February", "March", "April", "May", "June", "July", "August", nullptr};
  auto value = static_cast<std::int16_t>(number_arg(args, 0, 0));
  std::uint8_t ok = 0;
  list_field list{.value = &value,
                  .label = "Month:",
                  .items = MONTHS.data(),
                  .label_attr = 0x1F00,
                  .item_attr = 0x1E00,
                  .frame_attr = 0x1F00,
                  .bar_attr = 0x4F00,
                  .label_row = 1,
                  .label_col = 4,
                  .top = 3,
                  .left = 5,
                  .rows = 4,
                  .cols = 12,
                  .frame = FRAME_SINGLE,
                  .on_move = record_move};
  choice_field ok_button{.value = &ok, .label = "OK", .label_attr = 0x1E00, .mark_attr = 0x1F00, .row = 9, .col = 30};
  form_spec f{};
  f.entries[0] = {FORM_LIST, &list};
  f.entries[1] = {FORM_BUTTON_DEFAULT, &ok_button};
  f.spec = form_window();
  const int form = form_open(&f);
  if (form == -1) return 3;
  int rc = form_run(form);
  return screen.finish("rc=" + std::to_string(rc) + " value=" + std::to_string(value) + " moved=" + moved);
}

// empty_form: a form whose first entry is FORM_END.
int empty_form(std::span<char*>) {
  Screen screen;
  if (!screen.ok()) return 2;
  form_spec f{};
  f.spec = form_window();
  f.on_open = count_open;
  const int form = form_open(&f);
  if (form == -1) return 3;
  int rc = form_run(form);
  return screen.finish("rc=" + std::to_string(rc) + " opens=" + std::to_string(opens) +
                       " shown=" + std::to_string(win_shown(f.win)));
}

constexpr std::array<Scenario, 8> SCENARIOS = {{
    {"key_echo", key_echo},
    {"line_edit", line_edit},
    {"pick_list", pick_list},
    {"button_form", button_form},
    {"radio_form", radio_form},
    {"check_form", check_form},
    {"list_form", list_form},
    {"empty_form", empty_form},
}};

}  // namespace

std::span<const Scenario> input_scenarios() { return SCENARIOS; }
