// Arbitrary bytes as the register: loading, deleting one entry and saving
// one document keep the register whole.
#include <cstring>
#include <memory>

#include "storage/register.h"
#include "fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Register reg;
  static Register after;
  const std::string path = fuzz_file("rev_leg.sys", {reinterpret_cast<const char*>(data), size});
  fuzz_check(load_register(path, reg));
  fuzz_check(reg.count >= 0 && reg.count <= REGISTER_ENTRIES);
  for (int i = 0; i < reg.count; ++i) {
    fuzz_check(strnlen(reg.entry[i].file_name.data(), 16) <= 15);
    fuzz_check(strnlen(reg.entry[i].description.data(), 74) <= 71);
  }
  if (reg.count > 0) {
    const RegisterEntry removed = reg.entry[size % static_cast<std::size_t>(reg.count)];
    // The entry was just read from the file: the rewrite must find it.
    fuzz_check(static_cast<bool>(rewrite_register(path, removed)));
    fuzz_check(load_register(path, after));
    fuzz_check(after.count >= reg.count - 1);
  }
  auto addition = RegisterAddition::begin(path);
  fuzz_check(addition.has_value() && addition->number() >= 1);
  fuzz_check(static_cast<bool>(addition->append("fuzzed save")));
  return 0;
}
