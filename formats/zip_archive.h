// The ZIP container of DOCX and ODT files, made in memory with libzip.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ZipMember {
  std::string_view name;
  std::string_view bytes;
  bool stored = false;  // left uncompressed (ODT's mimetype must be)
};

// The archive's bytes, members in order, each dated 1 January 1980 so that
// the same document gives the same file; empty when libzip failed.
std::string zip_archive(const std::vector<ZipMember>& members);
