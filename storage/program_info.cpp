/*
 * Answers --help or --version on standard output, flushing before choosing 0 or 1 because buffered
 * output may fail no earlier; other arguments give nullopt.
 */
#include "storage/program_info.h"

#include <cstdio>

std::optional<int> answer_info_option(const ProgramInfo& info, std::string_view arg) {
  if (arg == "--help") {
    std::fwrite(info.usage.data(), 1, info.usage.size(), stdout);
  } else if (arg == "--version") {
    std::printf("%.*s (Quillo) %s\n", static_cast<int>(info.name.size()), info.name.data(),
                QUILLO_VERSION);
  } else {
    return std::nullopt;
  }
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
