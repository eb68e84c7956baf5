/*
 * Tries each listed part by opening it and closing it at once, without reading its content, and
 * stops at the first that fails for a reason other than ENOENT.
 */
#include "cli/part_files.h"

#include <unistd.h>

#include <cerrno>

#include "engine/assemble.h"
#include "storage/file_read.h"

std::optional<std::string> unreadable_part(const PackageLocation& package,
                                           const InterviewTables& tables) {
  for (int i = 0; i < tables.part_count; ++i) {
    const std::string part = template_part_path(package, tables.part[i]);
    const int fd = open_for_reading(part, AUTHORED_FILE);
    if (fd >= 0) {
      ::close(fd);
    } else if (errno != ENOENT) {
      return part + ": " + read_refusal(errno, AUTHORED_FILE);
    }
  }
  return std::nullopt;
}
