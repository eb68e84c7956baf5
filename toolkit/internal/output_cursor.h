// Inside the toolkit: what the files of the output primitives share.
#pragma once

#include "toolkit/internal/toolkit_only.h"

// The trailing refresh argument of every primitive.
int finish(int win, int refresh);
