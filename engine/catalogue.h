// The catalogue pre_leg.sys: one document kind per line, a file name and a
// title. Entry 0 is the information entry; the others name questionnaires.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <string_view>

inline constexpr int CATALOGUE_ENTRIES = 100;
inline constexpr std::string_view CATALOGUE_NAME = "pre_leg.sys";

struct CatalogueEntry {
  std::array<char, 16> file_name{};  // at most 15 characters
  std::array<char, 74> title{};      // at most 71 characters
};

struct Catalogue {
  std::array<CatalogueEntry, CATALOGUE_ENTRIES> entry{};
  std::int16_t count = 0;
};

// Reads the catalogue at path in pieces of 81 characters, each piece one
// entry; lines after the 100th entry are ignored. false when it cannot be
// opened or holds no line (pre_qlo then ends with exit code 1 before the
// screen opens).
bool load_catalogue(const std::string& path, Catalogue& catalogue);

// The document kind (entry 1 on) whose questionnaire is `file_name`, the
// names compared as DOS compares them, without regard to case; nullptr for
// a kind the catalogue no longer has.
const CatalogueEntry* catalogue_kind(const Catalogue& catalogue, std::string_view file_name);
