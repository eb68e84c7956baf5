// What the benchmarks read of a running program in /proc.
#pragma once

#include <map>
#include <string>

namespace bench {

// Nanoseconds on a CPU so far, in milliseconds.
double process_cpu_ms(int pid);

struct Memory {
  long peak_kib = 0;       // VmHWM
  long anonymous_kib = 0;  // heap, stacks and other private memory now
  long shared_kib = 0;     // pages shared with other processes (libraries) now
  std::map<std::string, long> holders;  // resident KiB now by mapping: library, program, heap ...
};
Memory process_memory(int pid);

}  // namespace bench
