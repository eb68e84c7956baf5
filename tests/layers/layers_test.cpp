// The layers of the tree, read from every #include: a folder's code includes
// only its own headers and those of the folders below it, so the programs
// stay thin on top and the lower libraries build without the upper ones.
// A new folder gets its row here; a row is changed only by deciding where
// the folder stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Layer {
  std::string_view folder;
  std::vector<std::string_view> may_include;  // besides the folder itself
};

// From the bottom up.
const std::array<Layer, 14> LAYERS = {{
    {"clock", {}},
    {"charset", {}},
    {"text", {}},
    {"toolkit", {"charset", "clock"}},
    {"storage", {"clock"}},
    {"engine", {"storage", "charset", "text"}},
    {"program_screen", {"storage", "toolkit"}},
    {"document_screens", {"program_screen", "storage", "toolkit", "charset", "text", "clock"}},
    {"create", {"engine", "document_screens", "program_screen", "storage", "toolkit"}},
    {"review", {"create", "engine", "document_screens", "program_screen", "storage", "toolkit"}},
    {"main_menu", {"program_screen", "storage", "toolkit"}},
    {"formats", {"engine", "storage", "charset"}},
    {"launcher", {"storage"}},
    {"cli", {"engine", "formats", "launcher", "storage", "charset"}},
}};

// Folders that are no library: the tests and benchmarks may include any
// layer, the rest holds no code.
const std::set<std::string, std::less<>> OUTSIDE_THE_LAYERS = {"tests", "bench",     "package",
                                                               "man",   "packaging", "scripts"};

const Layer* layer_of(std::string_view folder) {
  const auto it = std::find_if(LAYERS.begin(), LAYERS.end(),
                               [&](const Layer& l) { return l.folder == folder; });
  return it == LAYERS.end() ? nullptr : &*it;
}

bool is_source(const fs::path& p) { return p.extension() == ".cpp" || p.extension() == ".h"; }

// The project folders a file includes from ("toolkit/window.h" gives toolkit).
std::set<std::string> included_folders(const fs::path& file) {
  static const std::regex INCLUDE(R"re(^\s*#\s*include\s*"([a-z_]+)/)re");
  std::set<std::string> folders;
  std::ifstream in(file);
  std::smatch m;
  for (std::string line; std::getline(in, line);)
    if (std::regex_search(line, m, INCLUDE)) folders.insert(m[1]);
  return folders;
}

TEST(Layers, NoFolderIncludesOneAboveIt) {
  const fs::path root = QUILLO_SOURCE_DIR;
  std::vector<std::string> faults;
  for (const fs::directory_entry& top : fs::directory_iterator(root)) {
    const std::string folder = top.path().filename().string();
    if (!top.is_directory() || folder.starts_with(".") || folder.starts_with("build") ||
        OUTSIDE_THE_LAYERS.contains(folder))
      continue;
    const Layer* layer = layer_of(folder);
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(top.path())) {
      if (!e.is_regular_file() || !is_source(e.path())) continue;
      if (layer == nullptr) {
        faults.push_back(folder + "/ holds code but has no row in the table of layers");
        break;
      }
      for (const std::string& used : included_folders(e.path())) {
        const auto& allowed = layer->may_include;
        if (used != folder && std::find(allowed.begin(), allowed.end(), used) == allowed.end())
          faults.push_back(fs::relative(e.path(), root).string() + " includes from " + used + "/");
      }
    }
  }
  EXPECT_TRUE(faults.empty()) << [&] {
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    return all;
  }();
}

}  // namespace
