// What the benchmarks read of a running program in /proc: its CPU time,
// its peak resident memory and which mappings hold its resident pages.
#include "bench/screen/memory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace bench {
namespace {

std::string proc_file(int pid, const char* name) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The number after "Name:" in a /proc text of "Name: value kB" lines.
long field_kib(const std::string& text, std::string_view name) {
  const std::size_t at = text.find(std::string(name) + ":");
  if (at == std::string::npos) return 0;
  return std::stol(text.substr(at + name.size() + 1));
}

// A mapping's holder as the table names it: the library's or the
// program's file name, or the kernel's name for anonymous memory.
std::string holder_of(const std::string& header) {
  std::istringstream fields(header);
  std::string field;
  std::string last;
  int count = 0;
  while (fields >> field) {
    ++count;
    if (count >= 6) last = field;
  }
  if (last.empty()) return "anonymous";
  if (last.starts_with("/usr/lib/locale/")) return "locale files";
  const std::size_t slash = last.rfind('/');
  return slash == std::string::npos ? last : last.substr(slash + 1);
}

}  // namespace

double process_cpu_ms(int pid) {
  // The first field of schedstat: nanoseconds on a CPU.
  const std::string stat = proc_file(pid, "schedstat");
  return stat.empty() ? 0.0 : std::stod(stat) / 1e6;
}

Memory process_memory(int pid) {
  Memory m;
  const std::string status = proc_file(pid, "status");
  m.peak_kib = field_kib(status, "VmHWM");
  const std::string rollup = proc_file(pid, "smaps_rollup");
  m.anonymous_kib = field_kib(rollup, "Anonymous");
  m.shared_kib = field_kib(rollup, "Shared_Clean") + field_kib(rollup, "Shared_Dirty");
  std::istringstream smaps(proc_file(pid, "smaps"));
  std::string line;
  std::string holder;
  while (std::getline(smaps, line)) {
    if (!line.empty() && line.find(' ') != std::string::npos && line[0] != ' ' &&
        line.find(':') > line.find(' ')) {
      holder = holder_of(line);
    } else if (line.starts_with("Rss:")) {
      m.holders[holder] += field_kib(line, "Rss");
    }
  }
  return m;
}

}  // namespace bench
