#include "cli/kind_choice.h"

#include <filesystem>
#include <memory>

#include "cli/command_line.h"
#include "engine/catalogue.h"
#include "storage/startup.h"

std::optional<ChosenKind> choose_kind(const std::string& kind) {
  auto catalogue = std::make_unique<Catalogue>();
  const std::string path = file_path(PackageFile::catalogue, CATALOGUE_NAME);
  if (!load_catalogue(path, *catalogue)) {
    job_error("cannot read the catalogue " + path);
    return std::nullopt;
  }
  const bool number =
      !kind.empty() && kind.size() < 4 && kind.find_first_not_of("0123456789") == std::string::npos;
  for (int i = 1; i < catalogue->count; ++i) {
    const CatalogueEntry& e = catalogue->entry[static_cast<std::size_t>(i)];
    if (number ? std::stoi(kind) == i : kind == e.file_name.data())
      return ChosenKind{e.file_name.data(), e.title.data()};
  }
  if (!number && std::filesystem::is_regular_file(file_path(PackageFile::questionnaire, kind)))
    return ChosenKind{kind, kind};
  job_error("no document kind '" + kind + "' in " + path + " (see 'quillo kinds')");
  return std::nullopt;
}
