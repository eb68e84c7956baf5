// Arbitrary bytes as a line file: the table stays inside its limits.
#include <cstring>
#include <string_view>

#include "storage/line_file.h"
#include "fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static LineTable table;
  const std::string path = fuzz_file("lines.txt", {reinterpret_cast<const char*>(data), size});
  const int status = load_lines(path, table, AUTHORED_FILE);
  // Either status is accepted, and the table must be within its limits after both.
  fuzz_check(status == 0 || status == 1);
  fuzz_check(table.count >= 0 && table.count <= LINE_TABLE_LINES);
  const char* area_end = table.text.data() + table.text.size();
  for (int i = 0; i < table.count; ++i) {
    const char* line = table.line[i];
    fuzz_check(line >= table.text.data() && line < area_end);
    const std::size_t length = strnlen(line, static_cast<std::size_t>(area_end - line));
    // With no terminator before the area's end, strnlen returns the whole remaining distance, so
    // line + length equals area_end and the strict comparison fails.
    fuzz_check(line + length < area_end && length <= LINE_READ_LIMIT);
  }
  return 0;
}
