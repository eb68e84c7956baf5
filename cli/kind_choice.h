// A document kind named on the command line: by its entry number in the
// catalogue, by its questionnaire's file name with or without ".qst", or by
// the start of its title when that start is the title of one kind only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "storage/line_file.h"
#include "storage/package_location.h"

struct ChosenKind {
  std::string questionnaire;  // file name, as the catalogue has it
  std::string title;          // code page 437
};

// Looks `kind` up in the package's catalogue; nullopt after a message.
// A questionnaire the catalogue does not list is taken with its own name as
// the title, so an answer file of a kind being written still assembles.
std::optional<ChosenKind> choose_kind(const PackageLocation& package, const std::string& kind);

// The kind's questionnaire from the package; nullptr after a message.
std::unique_ptr<LineTable> load_questionnaire(const PackageLocation& package,
                                              const ChosenKind& kind);
