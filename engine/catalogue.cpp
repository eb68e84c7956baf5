// Loading the catalogue.
#include "engine/catalogue.h"

#include "storage/line_file.h"

bool load_catalogue(const std::string& path, Catalogue& catalogue) {
  DosTextReader in(path, AUTHORED_FILE);
  if (!in.is_open()) return false;
  std::array<char, LIST_READ_BUFFER> piece{};
  int count = 0;
  while (count < CATALOGUE_ENTRIES && in.read_line(piece.data(), LIST_READ_BUFFER) > 0) {
    CatalogueEntry& e = catalogue.entry[count++];
    split_list_line(piece.data(), e.file_name, e.title);
  }
  catalogue.count = static_cast<std::int16_t>(count);
  return count > 0;
}
