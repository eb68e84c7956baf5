// quillo kinds: the catalogue's document kinds.
#include <cstdio>
#include <memory>

#include "cli/commands.h"
#include "cli/package_dir.h"
#include "engine/catalogue.h"

int run_kinds(int argc, char** argv) {
  const ParseResult parsed = parse_command_line("kinds", argc, argv);
  // No parsed line means the command ends here, with the exit code the parser chose.
  if (!parsed.line) return parsed.exit_code;
  const std::string path =
      chosen_package(*parsed.line).path(PackageFile::CATALOGUE, CATALOGUE_NAME);
  auto catalogue = std::make_unique<Catalogue>();
  if (!load_catalogue(path, *catalogue)) return job_error("cannot read the catalogue " + path);
  // Starts at 1 because choose_kind counts the same way: the number printed here is the one it
  // accepts for that entry.
  for (int i = 1; i < catalogue->count; ++i) {
    const CatalogueEntry& e = catalogue->entry[static_cast<std::size_t>(i)];
    std::printf("%2d  %-12s  %s\n", i, e.file_name.data(), e.title.data());
  }
  return CLI_OK;
}
