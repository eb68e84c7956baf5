// The already-saved notice. It waits by the clock, not by the keyboard: keys
// pressed meanwhile stay buffered for the viewer.
#include <chrono>
#include <ctime>
#include <thread>

#include "document_screens/dialog_box.h"
#include "program_screen/colours.h"
#include "document_screens/save.h"
#include "toolkit/output.h"
#include "toolkit/window.h"

void show_saved_notice() {
  win_spec spec = dialog_box_spec(6, 10, colour::CYAN_ON_RED);
  const int win = win_create(-1, nullptr, &spec, SHOW);
  if (win == -1) return;
  const std::time_t noted = std::time(nullptr);
  win_print_at(win, 2, 6, "This document has already been saved! ", colour::WHITE_ON_RED, REFRESH);
  // The clock counts whole seconds, so this lasts three to four seconds; the
  // short naps keep the wait from spinning a processor.
  while (std::time(nullptr) < noted + 4) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  win_delete(win, NO_CASCADE);
}
