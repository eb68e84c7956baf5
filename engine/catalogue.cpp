// Loading the catalogue.
#include "engine/catalogue.h"

#include <algorithm>
#include <cctype>

#include "storage/line_file.h"

namespace {

// Names of different length never match, since the comparison takes both ends. The casts keep
// bytes above 127 out of tolower as negative values.
bool same_name(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

bool load_catalogue(const std::string& path, Catalogue& catalogue) {
  DosTextReader in(path, AUTHORED_FILE);
  if (!in.is_open()) return false;
  std::array<char, LIST_READ_BUFFER> piece{};
  int count = 0;
  // The count is tested first, so a full table stops the loop before another piece is read.
  while (count < CATALOGUE_ENTRIES && in.read_line(piece.data(), LIST_READ_BUFFER) > 0) {
    CatalogueEntry& e = catalogue.entry[count++];
    split_list_line(piece.data(), e.file_name, e.title);
  }
  catalogue.count = static_cast<std::int16_t>(count);
  return count > 0;
}

const CatalogueEntry* catalogue_kind(const Catalogue& catalogue, std::string_view file_name) {
  // Starting at 1 skips the information entry, so a catalogue of one entry matches nothing; of
  // equal names the first wins.
  for (int i = 1; i < catalogue.count; ++i) {
    if (same_name(catalogue.entry[i].file_name.data(), file_name)) return &catalogue.entry[i];
  }
  return nullptr;
}
