// The shipped package's files as bytes and lines: DOS text in plain ASCII,
// a catalogue and a register seed that the programs read whole, texts that
// fit the viewer, and template parts named and read as the assembly needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/catalogue.h"
#include "storage/line_file.h"
#include "storage/register.h"

namespace {

namespace fs = std::filesystem;

// The macro and "/" are adjacent string literals that join into one path ending in a slash, so a
// bare file name can be appended directly.
const std::string PACKAGE = QUILLO_PACKAGE_DIR "/";

// What a DOS text read of one line can hold: the catalogue and register are
// read 81 characters at a time, newline included; everything else 254.
constexpr std::size_t LIST_LINE = LIST_READ_BUFFER - 2;
constexpr std::size_t VIEWER_WIDTH = 66;  // shown from column 4 of the window

// Binary mode keeps each CR and LF as stored. A file that cannot be opened yields an empty string,
// which dos_text_fault reports as empty.
std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of a CR LF file without their line ends.
std::vector<std::string> read_lines(const std::string& name) {
  std::vector<std::string> lines;
  std::ifstream in(PACKAGE + name, std::ios::binary);
  // getline cuts at LF and one trailing CR is dropped, so "a\r\n" gives "a". A bare LF also passes
  // here; only dos_text_fault insists on CR LF. A missing file gives no lines at all, so callers
  // check the line count.
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<fs::path> data_files() {
  std::vector<fs::path> files;
  // Only the top level of the directory is walked, not its subdirectories, and the build script
  // lying beside the data is left out.
  for (const auto& e : fs::directory_iterator(PACKAGE)) {
    if (e.is_regular_file() && e.path().filename() != "CMakeLists.txt") files.push_back(e.path());
  }
  // Directory iteration has no specified order; sorting keeps the fault lists the same from run to
  // run.
  std::sort(files.begin(), files.end());
  return files;
}

// The lambda takes unsigned char because isalnum is undefined for negative values, which a plain
// char above 0x7F can have.
bool has_letter_or_digit(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; });
}

std::string join(const std::vector<std::string>& faults) {
  std::string all;
  for (const std::string& f : faults) all += "\n  " + f;
  return all;
}

// The first fault in the DOS bytes of a file, or empty.
std::string dos_text_fault(const std::string& bytes) {
  // This must come first, since back() at the end is undefined on an empty string.
  if (bytes.empty()) return "is empty";
  int line = 1;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Unsigned, so that byte 0xE9 compares as 233 and is reported by that number instead of as a
    // negative value.
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    const std::string where = " in line " + std::to_string(line);
    if (c == '\n') {
      if (i == 0 || bytes[i - 1] != '\r') return "has a bare LF" + where;
      ++line;
    } else if (c == '\r') {
      // A CR as the very last byte is caught by the first half, before the look ahead could pass
      // the end.
      if (i + 1 == bytes.size() || bytes[i + 1] != '\n') return "has a CR without LF" + where;
    } else if (c < 0x20 || c > 0x7E) {
      return "has the byte " + std::to_string(c) + where + " (only printable ASCII)";
    }
  }
  if (bytes.back() != '\n') return "does not end its last line with CR LF";
  return {};
}

TEST(PackageFiles, DosTextCheckFindsEachFault) {
  struct Case {
    const char* bytes;
    bool sound;
  };
  const Case cases[] = {
      {"one\r\ntwo\r\n", true},
      {"one\ntwo\r\n", false},
      {"one\r\ntwo", false},
      {"one\rtwo\r\n", false},
      {"caf\xe9\r\n", false},
      {"tab\there\r\n", false},
      {"", false},
      {"\r\n\r\n", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dos_text_fault(c.bytes).empty(), c.sound) << '"' << c.bytes << '"';
  }
}

TEST(PackageFiles, AreAsciiTextWithCrLfLineEnds) {
  const std::vector<fs::path> files = data_files();
  // Without a minimum count, a wrong or nearly empty directory would pass, because the loop would
  // find nothing to fault.
  ASSERT_GT(files.size(), 20u);
  std::vector<std::string> faults;
  for (const fs::path& file : files) {
    const std::string fault = dos_text_fault(read_bytes(file));
    if (!fault.empty()) faults.push_back(file.filename().string() + " " + fault);
  }
  EXPECT_TRUE(faults.empty()) << join(faults);
}

TEST(PackageCatalogue, EveryLineIsOneEntryWithinTheLimits) {
  const std::vector<std::string> lines = read_lines(std::string(CATALOGUE_NAME));
  ASSERT_GE(lines.size(), 11u) << "the information entry and at least ten documents";
  std::vector<std::string> faults;
  std::set<std::string> names;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::string at = "line " + std::to_string(i + 1) + ": ";
    const std::size_t blank = line.find(' ');
    const std::string name = line.substr(0, blank);
    // With no blank in the line, blank is npos: name becomes the whole line, this search also
    // gives npos, and title stays empty. Such a line is therefore reported both for the blank and
    // for the title.
    const std::size_t title_at = line.find_first_not_of(' ', blank);
    const std::string title = title_at == std::string::npos ? "" : line.substr(title_at);
    // A longer line is read in two pieces, and the second becomes an entry.
    if (line.size() > LIST_LINE) faults.push_back(at + "longer than one read of 81");
    if (blank == std::string::npos) faults.push_back(at + "no blank after the file name");
    if (name.empty() || name.size() > 15) faults.push_back(at + "file name of 1 to 15 characters");
    if (title.empty() || title.size() > 71) faults.push_back(at + "title of 1 to 71 characters");
    if (!names.insert(name).second) faults.push_back(at + name + " named twice");
    if (!fs::is_regular_file(PACKAGE + name))
      faults.push_back(at + name + " is not in the package");
    // Entry 0 is the information text, so only later entries must be questionnaires.
    if (i > 0 && !name.ends_with(".qst")) faults.push_back(at + name + " is not a questionnaire");
  }
  EXPECT_TRUE(faults.empty()) << join(faults);

  // The program's own reader sees exactly these entries.
  auto catalogue = std::make_unique<Catalogue>();
  ASSERT_TRUE(load_catalogue(PACKAGE + std::string(CATALOGUE_NAME), *catalogue));
  // Equal counts also keep the indexing of lines in the loop below within bounds, which is why
  // this is an ASSERT.
  ASSERT_EQ(catalogue->count, static_cast<int>(lines.size()));
  for (int i = 0; i < catalogue->count; ++i) {
    EXPECT_TRUE(
        lines[static_cast<std::size_t>(i)].starts_with(catalogue->entry[i].file_name.data()));
    EXPECT_TRUE(lines[static_cast<std::size_t>(i)].ends_with(catalogue->entry[i].title.data()));
  }
}

TEST(PackageRegisterSeed, HoldsOnlyTheEntryOfItsInstructions) {
  const std::vector<std::string> lines = read_lines(std::string(REGISTER_NAME));
  ASSERT_EQ(lines.size(), 1u);
  const std::string& line = lines[0];
  ASSERT_TRUE(line.starts_with("0.doc ")) << line;
  // "0.doc " is six characters long. The ASSERT above guarantees them, so substr cannot throw on a
  // short line.
  const std::string description = line.substr(6);
  EXPECT_LE(line.size(), LIST_LINE);
  EXPECT_TRUE(!description.empty() && description.size() <= 70 && description[0] != ' ')
      << description;
  EXPECT_TRUE(has_letter_or_digit(description));

  auto reg = std::make_unique<Register>();
  ASSERT_TRUE(load_register(PACKAGE + std::string(REGISTER_NAME), *reg));
  ASSERT_EQ(reg->count, 1);
  EXPECT_STREQ(reg->entry[0].file_name.data(), "0.doc");
  EXPECT_EQ(reg->entry[0].description.data(), description);
}

// The information text (catalogue entry 0) and the instructions of saved
// documents (register entry 0) are shown as they are, from column 4.
TEST(PackageTexts, InstructionLinesFitTheViewer) {
  // at(0) throws if the catalogue has no lines, which fails the test instead of reading past the
  // end.
  const std::string first_entry = read_lines(std::string(CATALOGUE_NAME)).at(0);
  const std::string info_name = first_entry.substr(0, first_entry.find(' '));
  for (const std::string& name : {info_name, std::string("0.doc")}) {
    const std::vector<std::string> lines = read_lines(name);
    // The minimum also catches a missing file, which would otherwise pass with no lines to
    // measure.
    EXPECT_GT(lines.size(), 20u) << name;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_LE(lines[i].size(), VIEWER_WIDTH) << name << " line " << i + 1 << ": " << lines[i];
    }
  }
}

bool part_file_name(const std::string& name) {
  if (!name.ends_with(".arm")) return false;
  const std::string stem = name.substr(0, name.size() - 4);
  // A lone "0" is accepted but "07" is not, as a number written out has no leading zero.
  if (stem.empty() || stem.size() > 5 || (stem.size() > 1 && stem[0] == '0')) return false;
  if (!std::all_of(stem.begin(), stem.end(), [](unsigned char c) { return std::isdigit(c); })) {
    return false;
  }
  // At most five digits reach stoi, so it can neither throw nor overflow: "99999" converts and is
  // then refused by the range.
  return std::stoi(stem) <= 32767;  // the file name is made from a 16-bit number
}

TEST(PackageTemplates, NamedByPartNumberReadInOnePieceAndCommented) {
  EXPECT_TRUE(part_file_name("7.arm"));
  EXPECT_TRUE(part_file_name("32767.arm"));
  EXPECT_FALSE(part_file_name("07.arm"));
  EXPECT_FALSE(part_file_name("32768.arm"));
  EXPECT_FALSE(part_file_name("a1.arm"));

  std::vector<std::string> faults;
  int parts = 0;
  for (const fs::path& file : data_files()) {
    const std::string name = file.filename().string();
    if (file.extension() != ".arm") continue;
    ++parts;
    if (!part_file_name(name)) faults.push_back(name + " is not named by a part number");
    const std::vector<std::string> lines = read_lines(name);
    if (lines.empty() || !lines[0].starts_with("/*")) {
      faults.push_back(name + " does not begin with a comment naming its question");
    }
    const bool has_text = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
      return !l.starts_with("/*") && l.find_first_not_of(' ') != std::string::npos;
    });
    if (!has_text) faults.push_back(name + " holds no text");
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // A longer line arrives in pieces, and a piece may start a new line.
      if (lines[i].size() >= LINE_READ_LIMIT) {
        faults.push_back(name + " line " + std::to_string(i + 1) + " is read in pieces");
      }
    }
  }
  // Guards against a pass with few or no templates found.
  EXPECT_GT(parts, 50);
  EXPECT_TRUE(faults.empty()) << join(faults);
}

}  // namespace
