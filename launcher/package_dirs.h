// Where the launcher finds the installed programs and shipped files, where
// it puts the user's package directory, and how it names that to QUILLO.
#pragma once

#include <filesystem>
#include <string>

// The environment's say on the user's package directory (each value may be
// null): QUILLO_HOME, else XDG_DATA_HOME/quillo, else HOME/.local/share/quillo.
// An empty or relative XDG_DATA_HOME is ignored, as the XDG rules say; an
// empty HOME names nothing. Relative results are taken from `cwd`.
std::filesystem::path package_dir_from(const char* quillo_home, const char* xdg_data_home,
                                       const char* home, const std::filesystem::path& cwd);

struct InstalledFiles {
  std::filesystem::path programs;  // docmenu, pre_qlo, rev_qlo
  std::filesystem::path shipped;   // the document package as shipped
};

// Found relative to the running program, so an installation works under any
// prefix and in a staging directory (DESTDIR) alike.
InstalledFiles installed_files();

// The value of QUILLO for a package directory: the path with a trailing
// '/'. A folder whose name ends in '2' would read as the two-diskette
// marker, so such a path gets "./" after its '/'.
std::string quillo_value(const std::filesystem::path& dir);
