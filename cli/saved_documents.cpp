/*
 * Reads the package's register into a vector and searches it for a typed number; the entry
 * returned points into that vector, which must outlive it unchanged.
 */
#include "cli/saved_documents.h"

#include <cerrno>
#include <string_view>

#include "cli/command_line.h"
#include "storage/file_read.h"

std::optional<std::vector<RegisterEntry>> read_package_register(const PackageLocation& package) {
  const std::string path = register_path(package);
  auto entries = read_register_entries(path);
  if (!entries)
    job_error("no register of saved documents: cannot read " + path + ": " +
              read_refusal(errno, REGISTER_FILE));
  return entries;
}

const RegisterEntry* find_document(const std::vector<RegisterEntry>& entries,
                                   const std::string& number) {
  for (const RegisterEntry& e : entries) {
    const std::optional<long> n = document_number(e);
    // Compared as text, so "7" finds document 7 but "007" does not. Entries without a number are
    // skipped, and the first match wins.
    if (n && std::to_string(*n) == number) return &e;
  }
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
    job_error("'" + number + "' is not a document number");
  else
    job_error("no document " + number + " in the register");
  return nullptr;
}
