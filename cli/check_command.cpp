// quillo check [DIR]: the package check, its faults on standard error and
// a summary line on standard output.
#include <cstdio>
#include <filesystem>

#include "cli/commands.h"
#include "engine/package_check.h"
#include "cli/package_dir.h"

int run_check(int argc, char** argv) {
  const ParseResult parsed = parse_command_line("check", argc, argv);
  if (!parsed.line) return parsed.exit_code;
  const CommandLine& line = *parsed.line;
  if (!line.operands.empty()) {
    // With an error code these calls return false instead of throwing, so a path that cannot be
    // examined is reported as missing.
    std::error_code error;
    const std::string& named = line.operands[0];
    if (!std::filesystem::exists(named, error)) return job_error(named + ": no such directory");
    if (!std::filesystem::is_directory(named, error)) return job_error(named + ": not a directory");
  }
  // A directory given as operand is taken as it stands, without asking chosen_package.
  const PackageLocation package =
      line.operands.empty() ? chosen_package(line) : PackageLocation::directory(line.operands[0]);
  const PackageReport report = check_package(package.dir);
  for (const CheckedFault& f : report.faults) {
    std::fprintf(stderr, "quillo: %s\n", format_fault(f.fault).c_str());
    if (!f.path.empty()) std::fprintf(stderr, "  on the %s\n", f.path.c_str());
  }
  const std::size_t n = report.faults.size();
  std::printf("quillo check: %d kind%s, %d path%s walked, %zu fault%s\n", report.kinds,
              report.kinds == 1 ? "" : "s", report.paths, report.paths == 1 ? "" : "s", n,
              n == 1 ? "" : "s");
  // A package in which no kind was found fails too, even with no faults listed: "0 kinds, 0 paths
  // walked, 0 faults" still ends in CLI_FAULT.
  return n == 0 && report.kinds > 0 ? CLI_OK : CLI_FAULT;
}
