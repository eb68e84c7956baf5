// quillo list: the register of saved documents, and which kept answers.
#include <cstdio>
#include <filesystem>

#include "cli/commands.h"
#include "cli/package_dir.h"
#include "cli/saved_documents.h"
#include "formats/document_text.h"

int run_list(int argc, char** argv) {
  const ParseResult parsed = parse_command_line("list", argc, argv);
  if (!parsed.line) return parsed.exit_code;
  const PackageLocation package = chosen_package(*parsed.line);
  const auto entries = read_package_register(package);
  if (!entries) return CLI_FAULT;
  for (const RegisterEntry& e : *entries) {
    // An entry may have no number; the test of n then skips the file lookup, and the row shows "?"
    // and "-". Document 12 counts as having answers when 12.ans is a regular file in the package.
    const std::optional<long> n = document_number(e);
    const bool answers = n && std::filesystem::is_regular_file(package.path(
                                  PackageFile::SAVED_DOCUMENT, std::to_string(*n) + ".ans"));
    // The temporary strings behind these c_str() pointers last until printf returns.
    std::printf("%4s  %-7s  %s\n", n ? std::to_string(*n).c_str() : "?", answers ? "answers" : "-",
                cp437_line_to_utf8(e.description.data()).c_str());
  }
  return CLI_OK;
}
