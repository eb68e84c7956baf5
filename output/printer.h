// The printer device: QUILLO_PRN names a file or device to append to, or
// "|command" to pipe into; unset, the bytes go to the spooler (lp -s).
// Printing reports nothing: a destination that cannot be opened prints nothing.
#pragma once

#include <string_view>

void printer_send(std::string_view bytes);
