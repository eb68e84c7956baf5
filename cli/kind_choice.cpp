/*
 * Turns what the user typed for a document kind into a questionnaire name and title, then loads
 * that questionnaire. The attempts run in a fixed order: entry number or catalogue file name, then
 * a file present in the package, then the start of a title. The first hit wins, so a title is
 * tried only when nothing matched exactly. Failures are reported through job_error before the
 * empty result is returned.
 */
#include "cli/kind_choice.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "charset/ascii_case.h"
#include "cli/command_line.h"
#include "engine/catalogue.h"
#include "formats/document_text.h"
#include "storage/file_read.h"

namespace {

ChosenKind chosen(const CatalogueEntry& e) { return {e.file_name.data(), e.title.data()}; }

// The entries whose title starts with `start`, in any case.
std::vector<int> titles_starting(const Catalogue& catalogue, const std::string& start) {
  std::vector<int> found;
  const std::string wanted = ascii_lower(start);
  // Entries are numbered from 1 and count is one past the last, so slot 0 is never looked at.
  for (int i = 1; i < catalogue.count; ++i) {
    const std::string title =
        ascii_lower(cp437_line_to_utf8(catalogue.entry[static_cast<std::size_t>(i)].title.data()));
    if (title.starts_with(wanted)) found.push_back(i);
  }
  return found;
}

}  // namespace

std::optional<ChosenKind> choose_kind(const PackageLocation& package, const std::string& kind) {
  auto catalogue = std::make_unique<Catalogue>();
  const std::string path = package.path(PackageFile::CATALOGUE, CATALOGUE_NAME);
  if (!load_catalogue(path, *catalogue)) {
    job_error("cannot read the catalogue " + path);
    return std::nullopt;
  }
  // At most three digits count as a number, which keeps std::stoi within range; "007" picks entry
  // 7, while "1234" is treated as a name.
  const bool number =
      !kind.empty() && kind.size() < 4 && kind.find_first_not_of("0123456789") == std::string::npos;
  for (int i = 1; i < catalogue->count; ++i) {
    const CatalogueEntry& e = catalogue->entry[static_cast<std::size_t>(i)];
    const std::string_view name = e.file_name.data();
    if (number ? std::stoi(kind) == i : name == kind || name == kind + ".qst") return chosen(e);
  }
  if (!number && std::filesystem::is_regular_file(package.path(PackageFile::QUESTIONNAIRE, kind)))
    return ChosenKind{kind, kind};
  // An empty kind would start every title, and a number that matched no entry must not fall back
  // to titles.
  const std::vector<int> titled =
      number || kind.empty() ? std::vector<int>{} : titles_starting(*catalogue, kind);
  if (titled.size() == 1) return chosen(catalogue->entry[static_cast<std::size_t>(titled[0])]);
  std::string message = "no document kind '" + kind + "' in " + path;
  // Several matches are refused rather than guessed at; the numbers listed can be typed instead.
  if (titled.size() > 1) {
    message = "'" + kind + "' starts the titles of " + std::to_string(titled.size()) + " kinds:";
    for (const int i : titled)
      message += " " + std::to_string(i) + " (" +
                 std::string(catalogue->entry[static_cast<std::size_t>(i)].file_name.data()) + ")";
  }
  job_error(message + " (see 'quillo kinds')");
  return std::nullopt;
}

std::unique_ptr<LineTable> load_questionnaire(const PackageLocation& package,
                                              const ChosenKind& kind) {
  const std::string path = package.path(PackageFile::QUESTIONNAIRE, kind.questionnaire);
  auto questionnaire = std::make_unique<LineTable>();
  if (load_lines(path, *questionnaire, AUTHORED_FILE) == 1) return questionnaire;
  job_error("cannot read " + path + ": " + load_refusal(path, AUTHORED_FILE));
  return nullptr;
}
