// Inside the toolkit: the headers of this folder are the toolkit's own. The
// toolkit and its unit tests are built with QUILLO_TOOLKIT_INTERNAL; another
// target that includes one of them stops here, so the boundary holds by the
// build and not by custom.
#pragma once

#ifndef QUILLO_TOOLKIT_INTERNAL
#error "toolkit/internal/ holds the toolkit's own headers: include the public ones in toolkit/"
#endif
