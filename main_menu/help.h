// The help window of the menu's H item.
#pragma once

// Creates the help window, hidden until it is asked for.
void create_help_window();
// Shows the help text until a key is pressed, then hides the window again.
void show_help();
