// The package's files as the programs read them: bytes, line ends and the
// lengths their readers take in one piece.
#pragma once

#include <string>
#include <vector>

#include "engine/fault.h"

// Control characters and a CR that ends no line; a line of a list file
// (catalogue) longer than one read; a template line read in pieces, or with
// a run of characters the wrap can only cut in the middle.
std::vector<Fault> byte_faults(const std::string& file, const std::string& bytes);
std::vector<Fault> catalogue_faults(const std::string& dir);
std::vector<Fault> template_faults(const std::string& file);
// The information text (catalogue entry 0) is shown as it stands, from
// column 4 of a window that holds 66 characters a line.
std::vector<Fault> information_faults(const std::string& file);
