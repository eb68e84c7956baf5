// docmenu: the notice, the main menu and the programs it runs.
#pragma once

// Runs docmenu from start to end and returns its exit code.
int run_docmenu();
