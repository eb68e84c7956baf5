// quillo: with no arguments the launcher, otherwise one subcommand.
#include "cli/commands.h"

int main(int argc, char** argv) { return run_quillo(argc, argv); }
