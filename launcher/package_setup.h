// Laying out a user's package directory from the installed files, as every
// start of the launcher does: the programs linked, so an upgrade reaches them
// at once; the shipped files refreshed; the register and its first document
// laid only where there is no register. What the user made there (the
// register, documents and their answers, the note pad, kinds of their own,
// shipped files they changed) is never touched.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "launcher/package_dirs.h"

struct SetupReport {
  std::vector<std::string> kept;  // shipped files the user changed, left as they are
  std::string error;              // what failed, with its path and reason; empty when all is laid
};

SetupReport set_up_package_dir(const InstalledFiles& from, const std::filesystem::path& dir);
