// The memory floor the programs are measured against: a C++ program with
// the shared standard library that starts curses, waits for a key and ends.
#include <curses.h>

#include <clocale>
#include <string>

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  const std::string name = argc > 0 ? argv[0] : "";
  initscr();
  raw();
  noecho();
  keypad(stdscr, TRUE);
  mvaddstr(0, 0, "ready");
  refresh();
  getch();
  endwin();
  return name.empty() ? 1 : 0;
}
