// Inside the toolkit: the terminfo question asked before the terminal is
// touched (apart because <term.h> defines macros such as `lines`).
#pragma once

// True when terminfo has an entry of that name; writes nothing.
bool terminfo_knows(const char* name);
