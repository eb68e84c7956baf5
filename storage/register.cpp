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
  // Read from anywhere but the start, the register would seem to lack lines.
  if (f != nullptr && std::fseek(f, 0, SEEK_SET) != 0) {
    std::fclose(f);
    f = nullptr;
  }
  return DosTextReader(f, REGISTER_FILE.limit);
}

// What the lines of a register hold: the numbers their names start with
// and the names themselves, so that a new number names no listed file.
// Sorted vectors (sorted once all lines are added): a std::set's tree code
// would map 128 KiB more of the shared standard library.
struct HeldNumbers {
  std::string documents;  // the folder of the documents, as a prefix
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

  // A file of that number on disk, listed or not, is never replaced: an
  // unlisted one is a document a crash or a hand left there.
  // One that cannot be looked at counts as there.
  bool on_disk(long n) const {
    const std::string stem = documents + std::to_string(n);
    for (const char* ext : {".doc", ".ans"}) {
      struct stat st {};
      if (::lstat((stem + ext).c_str(), &st) == 0 || errno != ENOENT) return true;
    }
    return false;
  }

  bool free(long n) const {
    return !std::binary_search(numbers.begin(), numbers.end(), n) &&
           !std::binary_search(names.begin(), names.end(), std::to_string(n) + ".doc") &&
           !on_disk(n);
  }

  // One more than the largest number (or the first free one after it), or,
  // when none can be represented, the smallest free number.
  long next() const {
    constexpr long TRIES = 1000;
    for (long k = 1; !overflowed && k <= TRIES && largest <= LONG_MAX - k; ++k) {
      if (free(largest + k)) return largest + k;
    }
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

// Writes the new register beside the old one, with the old one's mode,
// locks it and renames it over it, so a failure at any point leaves the old
// register whole and the lock never lapses.
WriteOutcome replace_register(RegisterLock& lock, const std::string& path,
                              std::string_view contents) {
  struct stat old {};
  if (::fstat(lock.fd(), &old) != 0) return {errno};
  std::string temp;
  if (const WriteOutcome written = write_temporary(path, contents, old.st_mode & 07777, temp);
      !written)
    return written;
  const int replacement = lock.lock_replacement(temp);
  if (replacement < 0) {
    const WriteOutcome outcome{errno != 0 ? errno : EIO};
    ::unlink(temp.c_str());
    return outcome;
  }
  if (const WriteOutcome placed = put_in_place(temp, path); !placed) {
    ::close(replacement);
    return placed;
  }
  lock.hand_over(replacement);
  return {};
}

std::string folder_of(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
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

RegisterLock lock_register(const std::string& path, bool create,
                           std::optional<std::chrono::milliseconds> bound) {
  RegisterLock lock(path, O_RDWR | O_APPEND | (create ? O_CREAT : 0), bound);
  if (lock.fd() >= 0) share_with_group(lock.fd(), path);
  return lock;
}

std::optional<std::vector<RegisterEntry>> locked_entries(const RegisterLock& lock) {
  DosTextReader in = reader_of(lock.fd());
  if (!in.is_open()) return std::nullopt;
  std::vector<RegisterEntry> entries = read_entries(in, SIZE_MAX);
  if (in.failed()) return std::nullopt;
  return entries;
}

WriteOutcome append_register_line(const RegisterLock& lock, std::string_view name,
                                  std::string_view description) {
  if (lock.fd() < 0) return {EBADF};
  if (description.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
    return {EINVAL};
  struct stat before {};
  if (::fstat(lock.fd(), &before) != 0) return {errno};
  // A hand-edited register may end without a line end: the new line must not
  // run on from its last line.
  char last = '\n';
  if (before.st_size > 0 && ::pread(lock.fd(), &last, 1, before.st_size - 1) != 1)
    return {errno != 0 ? errno : EIO};
  std::string line = last == '\n' ? "" : "\r\n";
  (((line += name) += ' ') += description) += "\r\n";
  if (!write_all(lock.fd(), line) || ::fsync(lock.fd()) != 0) {
    const WriteOutcome outcome{errno != 0 ? errno : EIO};
    // Half a line would name a phantom document and shift every later number.
    if (::ftruncate(lock.fd(), before.st_size) == 0) ::fsync(lock.fd());
    return outcome;
  }
  return {};
}

std::optional<RegisterAddition> RegisterAddition::begin(const std::string& path,
                                                        std::optional<long> wanted) {
  return begin(lock_register(path, true), path, wanted);
}

std::optional<RegisterAddition> RegisterAddition::begin(RegisterLock lock, const std::string& path,
                                                        std::optional<long> wanted) {
  if (lock.fd() < 0) return std::nullopt;
  DosTextReader in = reader_of(lock.fd());
  if (!in.is_open()) return std::nullopt;
  HeldNumbers held;
  held.documents = folder_of(path);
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
  return RegisterAddition(std::move(lock), number);
}

std::string register_path(const PackageLocation& package) {
  return package.path(PackageFile::REGISTER_FILE, REGISTER_NAME);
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
  struct stat before {};
  if (::fstat(lock_.fd(), &before) != 0) return {errno};
  const WriteOutcome outcome = append_register_line(lock_, file_name(), description);
  if (!outcome) return outcome;
  length_before_ = before.st_size;
  return {};
}

void RegisterAddition::undo() {
  if (lock_.fd() < 0 || length_before_ < 0) return;
  if (::ftruncate(lock_.fd(), length_before_) == 0) ::fsync(lock_.fd());
  length_before_ = -1;
}

Rewrite rewrite_register(RegisterLock& lock, const std::string& path,
                         const RegisterEntry& removed) {
  if (lock.fd() < 0) return {.outcome = {errno != 0 ? errno : EBADF}};
  // A folder in the register's place is no register whose line another
  // session took out.
  struct stat st {};
  if (::fstat(lock.fd(), &st) != 0 || !S_ISREG(st.st_mode)) return {.outcome = {EISDIR}};
  // Rewritten from a part, the register would lose the lines not read.
  const auto entries = locked_entries(lock);
  if (!entries) return {.outcome = {EIO}};
  std::string contents;
  bool found = false;
  for (const RegisterEntry& e : *entries) {
    if (!found && same_entry(e, removed)) {
      found = true;
      continue;
    }
    (((contents += e.file_name.data()) += "  ") += e.description.data()) += "\r\n";
  }
  if (!found) return {.line_found = false, .outcome = {}};
  return {.outcome = replace_register(lock, path, contents)};
}

Rewrite rewrite_register(const std::string& path, const RegisterEntry& removed) {
  RegisterLock lock = lock_register(path, false);
  return rewrite_register(lock, path, removed);
}

RegisterEntry register_entry_of(std::string_view line) {
  if (line.ends_with('\n')) line.remove_suffix(1);
  if (line.ends_with('\r')) line.remove_suffix(1);
  std::array<char, LIST_READ_BUFFER> piece{};
  line.substr(0, LIST_READ_BUFFER - 1).copy(piece.data(), LIST_READ_BUFFER - 1);
  RegisterEntry e;
  split_list_line(piece.data(), e.file_name, e.description);
  return e;
}

bool same_entry(const RegisterEntry& a, const RegisterEntry& b) {
  return std::strcmp(a.file_name.data(), b.file_name.data()) == 0 &&
         std::strcmp(a.description.data(), b.description.data()) == 0;
}

bool plain_file_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}
