// The template parts an interview put on the part list, as the command line
// checks them before assembling.
#pragma once

#include <optional>
#include <string>

#include "engine/interview.h"
#include "storage/package_location.h"

// A part missing from the package is passed over, as the programs pass it
// over; one that is there but cannot be read would go missing unsaid. The
// first such part's path and why it cannot be read; nullopt when none.
std::optional<std::string> unreadable_part(const PackageLocation& package,
                                           const InterviewTables& tables);
