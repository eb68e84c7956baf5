// The whole package: the catalogue, each kind's questionnaire and paths,
// the template parts no path uses and the kinds' part numbers.
#include "engine/package_check.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "engine/package_files.h"
#include "engine/path_walk.h"
#include "engine/questionnaire_script.h"
#include "engine/catalogue.h"
#include "storage/file_read.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be read gives empty text, in which byte_faults finds nothing.
std::string file_bytes_of(const fs::path& path) {
  return read_whole_file(path.string(), AUTHORED_FILE).value_or(std::string());
}

// Collects the faults of one package. The kinds must be walked before files() runs, because it
// judges each template by used_ and picks files by questionnaires_, which kind() fills.
class Checker {
 public:
  explicit Checker(const std::string& dir) : dir_(dir) {}

  // Callable only on an expiring Checker, since it moves the report out and leaves nothing for a
  // second run.
  PackageReport run() && {
    add(catalogue_faults(dir_));
    auto catalogue = std::make_unique<Catalogue>();
    if (load_catalogue(dir_ + std::string(CATALOGUE_NAME), *catalogue)) {
      // Entry 0 is the information file, not a questionnaire, so the kinds start at 1.
      add(information_faults(dir_ + catalogue->entry[0].file_name.data()));
      for (int i = 1; i < catalogue->count; ++i)
        kind(catalogue->entry[static_cast<std::size_t>(i)].file_name.data());
    }
    files();
    std::sort(report_.faults.begin(), report_.faults.end(),
              [](const CheckedFault& a, const CheckedFault& b) { return a.fault < b.fault; });
    return std::move(report_);
  }

 private:
  void add(const std::vector<Fault>& faults) {
    for (const Fault& f : faults) add(f, {});
  }
  // Only the fault decides whether it is new, so one that several paths show keeps the path that
  // showed it first.
  void add(const Fault& f, const std::string& path) {
    if (seen_.insert(f).second) report_.faults.push_back({f, path});
  }

  // Reads and walks one questionnaire, then records the parts it uses for the checks across kinds.
  void kind(const std::string& name) {
    if (!fs::is_regular_file(dir_ + name)) return;  // the catalogue's fault
    ++report_.kinds;
    questionnaires_.insert(name);
    const Script script = read_script(dir_, name);
    add(script.faults);
    const WalkReport walk = walk_document(script);
    report_.paths += walk.paths;
    for (const auto& [fault, path] : walk.faults) add(fault, path);
    used_.insert(walk.parts.begin(), walk.parts.end());
    // Each kind draws on a hundred of part numbers of its own.
    std::set<int> hundreds;
    for (int part : walk.parts) hundreds.insert(part / 100);
    if (hundreds.size() > 1) add({script.file(), 0, "uses parts of more than one hundred"}, {});
    for (int h : hundreds) {
      // The first kind to use a hundred keeps it. If a later one uses part 215, its hundred is 2
      // and the fault names parts 200 to 299 with the first kind.
      const auto [it, fresh] = hundred_of_.try_emplace(h, name);
      if (!fresh)
        add({script.file(), 0,
             "shares parts " + std::to_string(h * 100) + " to " + std::to_string(h * 100 + 99) +
                 " with " + it->second},
            {});
    }
  }

  // A directory that cannot be opened sets the error code and yields no entries, instead of
  // throwing.
  void files() {
    std::error_code error;
    std::vector<fs::path> names;
    for (const auto& e : fs::directory_iterator(dir_.empty() ? "." : dir_, error))
      if (e.is_regular_file()) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    for (const fs::path& name : names) {
      const std::string file = dir_ + name.string();
      const std::string ext = name.extension().string();
      // Other files in the directory are ignored, but a questionnaire the catalogue names is
      // checked whatever its ending.
      if (ext != ".qst" && ext != ".arm" && ext != ".sys" && ext != ".txt" &&
          !questionnaires_.contains(name.string()))
        continue;
      add(byte_faults(file, file_bytes_of(file)));
      if (ext != ".arm") continue;
      add(template_faults(file));
      // atoi reads leading digits only: "007.arm" counts as part 7, and a stem without a number as
      // part 0.
      if (!used_.contains(std::atoi(name.stem().string().c_str())))
        add({file, 0, "a template part that no path of any kind uses"}, {});
    }
  }

  std::string dir_;
  PackageReport report_;
  std::set<Fault> seen_;
  std::set<int> used_;
  std::set<std::string> questionnaires_;   // as the catalogue names them, whatever their ending
  std::map<int, std::string> hundred_of_;  // part / 100 -> questionnaire
};

}  // namespace

PackageReport check_package(const std::string& dir) { return Checker(dir).run(); }
