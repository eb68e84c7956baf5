#include "toolkit/kit_terminfo.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

bool terminfo_knows(const char* name) {
  int status = 0;
  if (setupterm(name, STDOUT_FILENO, &status) != OK) return false;
  del_curterm(cur_term);
  return true;
}
