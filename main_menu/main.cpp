// docmenu, the package's main menu.
#include "storage/program_info.h"
#include "main_menu/main_menu.h"

namespace {

// Starts docmenu: a single argument is first offered as an information option, answered from this
// text, and otherwise the menu runs and gives the exit code.
constexpr ProgramInfo DOCMENU_INFO{
    .name = "docmenu",
    .usage =
        "Usage: docmenu [--help | --version]\n"
        "The main menu of Quillo: create a new document (pre_qlo), work with\n"
        "the saved ones (rev_qlo), or open a command shell. It starts the two\n"
        "programs from the package directory; `quillo` sets that directory up\n"
        "and starts docmenu in it.\n"
        "\n"
        "  --help     show this help and exit\n"
        "  --version  show the version and exit\n"
        "\n"
        "Environment: QUILLO, the package directory (unset: the current one);\n"
        "TERM, NO_COLOR, ESCDELAY. See docmenu(1).\n"};

}  // namespace

int main(int argc, char** argv) {
  // With several arguments, or one that yields no code, the menu starts and the arguments go
  // unused.
  if (argc == 2) {
    if (const auto code = answer_info_option(DOCMENU_INFO, argv[1])) return *code;
  }
  return run_docmenu();
}
