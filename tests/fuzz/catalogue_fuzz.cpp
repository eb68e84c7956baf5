// Arbitrary bytes as the catalogue: entries stay within their cuts.
#include <cstring>

#include "engine/catalogue.h"
#include "fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Kept across inputs, so a count left over from the previous input would trip the checks below.
  static Catalogue catalogue;
  const std::string path = fuzz_file("pre_leg.sys", {reinterpret_cast<const char*>(data), size});
  const bool loaded = load_catalogue(path, catalogue);
  fuzz_check(loaded == (catalogue.count > 0));
  fuzz_check(catalogue.count >= 0 && catalogue.count <= CATALOGUE_ENTRIES);
  for (int i = 0; i < catalogue.count; ++i) {
    // An unterminated name measures 16 here and fails, without the scan running further.
    fuzz_check(strnlen(catalogue.entry[i].file_name.data(), 16) <= 15);
    fuzz_check(strnlen(catalogue.entry[i].title.data(), 74) <= 71);
  }
  return 0;
}
