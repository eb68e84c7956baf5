#include "cli/saved_documents.h"

#include <charconv>
#include <string_view>

#include "cli/command_line.h"
#include "frame/startup.h"

std::unique_ptr<Register> read_package_register() {
  auto reg = std::make_unique<Register>();
  const std::string path = file_path(PackageFile::register_file, REGISTER_NAME);
  if (!load_register(path, *reg)) {
    job_error("no register of saved documents: cannot read " + path);
    return nullptr;
  }
  return reg;
}

std::optional<long> document_number(const RegisterEntry& entry) {
  const std::string_view name = entry.file_name.data();
  if (!name.ends_with(".doc")) return std::nullopt;
  long n = -1;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size() - 4, n);
  if (error != std::errc() || end != name.data() + name.size() - 4 || n < 0) return std::nullopt;
  return n;
}

const RegisterEntry* find_document(const Register& reg, const std::string& number) {
  for (int i = 0; i < reg.count; ++i) {
    const RegisterEntry& e = reg.entry[static_cast<std::size_t>(i)];
    const std::optional<long> n = document_number(e);
    if (n && std::to_string(*n) == number) return &e;
  }
  job_error("no document " + number + " in the register");
  return nullptr;
}
