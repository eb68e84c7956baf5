// docmenu, the package's main menu.
#include "menu/main_menu.h"

int main() { return run_docmenu(); }
