// Inside the toolkit: what the files of the output primitives share.
#pragma once

#include "toolkit/internal/toolkit_only.h"

#include "toolkit/output.h"

// The trailing refresh argument of every primitive.
int finish(int win, RefreshMode refresh);
