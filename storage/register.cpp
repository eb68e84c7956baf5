// Reading, extending and rewriting the register of saved documents.
#include "storage/register.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <vector>

#include "storage/file_write.h"
#include "storage/line_file.h"

namespace {

// A reader over a second handle of the locked file, from its start.
DosTextReader reader_of(int fd) {
  const int copy = ::dup(fd);
  std::FILE* f = copy >= 0 ? ::fdopen(copy, "rb") : nullptr;
  if (f == nullptr && copy >= 0) ::close(copy);
  if (f != nullptr) std::rewind(f);
  return DosTextReader(f, REGISTER_FILE.limit);
}

// What the lines of a register hold: the numbers their names start with
// and the names themselves, so that a new number names no listed file.
// Sorted vectors (sorted once all lines are added): a std::set's tree code
// would map 128 KiB more of the shared standard library.
struct HeldNumbers {
  std::vector<long> numbers;
  std::vector<std::string> names;
  long largest = 0;
  bool overflowed = false;  // a line's number does not fit in a long

  // The start of a line: blanks skipped, a sign, digits (0 when none); the
  // name as split_list_line takes it.
  void add(const char* line) {
    RegisterEntry e;
    split_list_line(line, e.file_name, e.description);
    names.emplace_back(e.file_name.data());
    const char* p = line;
    while (*p != '\n' && std::isspace(static_cast<unsigned char>(*p))) ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
      const int digit = *p - '0';
      if (value > (LONG_MAX - digit) / 10) {
        overflowed = true;
        return;
      }
      value = value * 10 + digit;
    }
    if (negative) value = -value;
    numbers.push_back(value);
    largest = std::max(largest, value);
  }

  void sort() {
    std::sort(numbers.begin(), numbers.end());
    std::sort(names.begin(), names.end());
  }

  bool free(long n) const {
    return !std::binary_search(numbers.begin(), numbers.end(), n) &&
           !std::binary_search(names.begin(), names.end(), std::to_string(n) + ".doc");
  }

  // One more than the largest number, or, when that cannot be represented
  // or is a name some line already holds, the smallest free number.
  long next() const {
    if (!overflowed && largest < LONG_MAX && free(largest + 1)) return largest + 1;
    long n = 1;
    while (!free(n)) ++n;
    return n;
  }
};

std::vector<RegisterEntry> read_entries(DosTextReader& in, std::size_t limit) {
  std::vector<RegisterEntry> entries;
  std::array<char, LIST_READ_BUFFER> piece{};
  while (entries.size() < limit && in.read_line(piece.data(), LIST_READ_BUFFER) > 0) {
    RegisterEntry& e = entries.emplace_back();
    split_list_line(piece.data(), e.file_name, e.description);
  }
  return entries;
}

bool same_entry(const RegisterEntry& a, const RegisterEntry& b) {
  return std::strcmp(a.file_name.data(), b.file_name.data()) == 0 &&
         std::strcmp(a.description.data(), b.description.data()) == 0;
}

// Writes the new register beside the old one, with the old one's mode, and
// renames it over it, so a failure at any point leaves the old register whole.
WriteOutcome replace_register(const std::string& path, int old_fd, std::string_view contents) {
  struct stat old {};
  if (::fstat(old_fd, &old) != 0) return {errno};
  return replace_file(path, contents, old.st_mode & 07777);
}

}  // namespace

std::optional<std::vector<RegisterEntry>> read_register_entries(const std::string& path) {
  DosTextReader in(path, REGISTER_FILE);
  if (!in.is_open()) return std::nullopt;
  std::vector<RegisterEntry> entries = read_entries(in, SIZE_MAX);
  if (in.failed()) {
    errno = EIO;
    return std::nullopt;
  }
  return entries;
}

bool load_register(const std::string& path, Register& reg) {
  DosTextReader in(path, REGISTER_FILE);
  if (!in.is_open()) return false;
  const std::vector<RegisterEntry> entries = read_entries(in, REGISTER_ENTRIES);
  std::copy(entries.begin(), entries.end(), reg.entry.begin());
  reg.count = static_cast<std::int16_t>(entries.size());
  return true;
}

std::optional<RegisterAddition> RegisterAddition::begin(const std::string& path,
                                                        std::optional<long> wanted) {
  // O_NOFOLLOW: the line is appended in place, and never to a file a link
  // planted as the register points to.
  RegisterLock lock(path, O_RDWR | O_CREAT | O_APPEND | O_NOFOLLOW);
  if (lock.fd() < 0) return std::nullopt;
  DosTextReader in = reader_of(lock.fd());
  if (!in.is_open()) return std::nullopt;
  HeldNumbers held;
  bool at_line_start = true;
  std::array<char, LINE_READ_LIMIT + 1> piece{};
  for (int n; (n = in.read_line(piece.data(), static_cast<int>(piece.size()))) > 0;) {
    // Only the start of a line names a file; the rest of a long line does not.
    if (at_line_start) held.add(piece.data());
    at_line_start = piece[n - 1] == '\n';
  }
  held.sort();
  // A register read only in part would hand out a number a later line holds.
  if (in.failed()) {
    errno = EIO;
    return std::nullopt;
  }
  const long number = wanted && *wanted > 0 && held.free(*wanted) ? *wanted : held.next();
  return RegisterAddition(std::move(lock), number, !at_line_start);
}

std::optional<long> document_number(const RegisterEntry& entry) {
  const std::string_view name = entry.file_name.data();
  if (!name.ends_with(".doc")) return std::nullopt;
  long n = -1;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size() - 4, n);
  if (error != std::errc() || end != name.data() + name.size() - 4 || n < 0) return std::nullopt;
  return n;
}

std::string RegisterAddition::file_name() const { return std::to_string(number_) + ".doc"; }

WriteOutcome RegisterAddition::append(std::string_view description) {
  if (lock_.fd() < 0 || length_before_ >= 0) return {EBADF};  // one line per addition
  if (description.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
    lock_.release();
    return {EINVAL};
  }
  // A hand-edited register may end without a line end: the new line must not
  // run on from its last line.
  std::string line = ends_open_ ? "\r\n" : "";
  ((line += file_name()) += ' ') += description;
  line += "\r\n";
  struct stat before {};
  if (::fstat(lock_.fd(), &before) != 0) {
    const WriteOutcome outcome{errno};
    lock_.release();
    return outcome;
  }
  if (!write_all(lock_.fd(), line) || ::fsync(lock_.fd()) != 0) {
    const WriteOutcome outcome{errno != 0 ? errno : EIO};
    // Half a line would name a phantom document and shift every later number.
    if (::ftruncate(lock_.fd(), before.st_size) == 0) ::fsync(lock_.fd());
    lock_.release();
    return outcome;
  }
  length_before_ = before.st_size;
  return {};
}

void RegisterAddition::undo() {
  if (lock_.fd() < 0 || length_before_ < 0) return;
  if (::ftruncate(lock_.fd(), length_before_) == 0) ::fsync(lock_.fd());
  length_before_ = -1;
}

Rewrite rewrite_register(const std::string& path, const RegisterEntry& removed) {
  RegisterLock lock(path, O_RDONLY);
  if (lock.fd() < 0) return {.outcome = {errno}};
  // A folder in the register's place opens and reads as empty: that is no
  // register whose line another session took out.
  struct stat st {};
  if (::fstat(lock.fd(), &st) != 0 || !S_ISREG(st.st_mode)) return {.outcome = {EISDIR}};
  DosTextReader in = reader_of(lock.fd());
  if (!in.is_open()) return {.outcome = {errno != 0 ? errno : EIO}};
  const std::vector<RegisterEntry> entries = read_entries(in, SIZE_MAX);
  // Rewritten from a part, the register would lose the lines not read.
  if (in.failed()) return {.outcome = {EIO}};
  std::string contents;
  bool found = false;
  for (const RegisterEntry& e : entries) {
    if (!found && same_entry(e, removed)) {
      found = true;
      continue;
    }
    (((contents += e.file_name.data()) += "  ") += e.description.data()) += "\r\n";
  }
  if (!found) return {.line_found = false, .outcome = {}};
  return {.outcome = replace_register(path, lock.fd(), contents)};
}

bool plain_file_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}
