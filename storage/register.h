// The register of saved documents, rev_leg.sys: one line per saved document,
// its file name (n.doc), blanks, and the description the user typed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/file_write.h"
#include "storage/package_location.h"
#include "storage/register_lock.h"

inline constexpr int REGISTER_ENTRIES = 100;
inline constexpr std::string_view REGISTER_NAME = "rev_leg.sys";

// Where the register of that package lies.
std::string register_path(const PackageLocation& package);

struct RegisterEntry {
  std::array<char, 16> file_name{};    // at most 15 characters
  std::array<char, 74> description{};  // at most 71 characters
};

// "n" of an entry's "n.doc", the number the quillo command knows the
// document by; nullopt for any other file name.
std::optional<long> document_number(const RegisterEntry& entry);

struct Register {
  std::array<RegisterEntry, REGISTER_ENTRIES> entry{};
  std::int16_t count = 0;
};

// Reads the register at path in pieces of 81 characters, each piece one
// entry. false when it cannot be opened (the caller ends with exit code 1).
// Keeps the first 100 entries; the file keeps the rest.
bool load_register(const std::string& path, Register& reg);
// Every entry of the register at path, read as load_register reads them but
// without its limit of 100 (for listings without a screen); nullopt when it
// cannot be opened.
std::optional<std::vector<RegisterEntry>> read_register_entries(const std::string& path);

// The lock every change of the register takes and keeps to its end: the
// register opened for appending (created when `create` and missing, with
// the group rule of a shared folder), never through a link; waited for
// without end or for at most `bound`.
RegisterLock lock_register(const std::string& path, bool create,
                           std::optional<std::chrono::milliseconds> bound = std::nullopt);

// Every entry of the locked register; nullopt when it cannot be read whole.
std::optional<std::vector<RegisterEntry>> locked_entries(const RegisterLock& lock);

// Appends "name description" with CR LF to the locked register (after a line
// end of its own when the last line has none) and flushes it to disk. A
// failed write is rolled back: the register is cut to its old length. Fails
// also when the description holds a line end or a NUL (it would split the line).
WriteOutcome append_register_line(const RegisterLock& lock, std::string_view name,
                                  std::string_view description);

// A save in progress: the register is locked and its number chosen until the
// document file is written and the line appended (or the save abandoned).
class RegisterAddition {
 public:
  // Locks the register at path (lock_register, creating it) and chooses the
  // number: one more than the largest number a line starts with (before
  // its first '.'), so an edited or shortened register never hands out a
  // number that a listed document still has, and past it the first whose
  // files n.doc and n.ans are not on disk beside the register, listed or
  // not; when no such number can be represented or a line already names
  // its file, the smallest number free so. A `wanted` number that is free
  // so is taken instead (a restored document getting its old number back).
  // nullopt when the register cannot be opened or read.
  static std::optional<RegisterAddition> begin(const std::string& path,
                                                std::optional<long> wanted = std::nullopt);
  // The same with the lock already held (a caller that had work to do first).
  static std::optional<RegisterAddition> begin(RegisterLock lock, const std::string& path,
                                               std::optional<long> wanted = std::nullopt);
  RegisterAddition(RegisterAddition&&) noexcept = default;
  RegisterAddition& operator=(RegisterAddition&&) = delete;
  ~RegisterAddition() = default;  // the lock's end unlocks and closes without a line

  long number() const { return number_; }
  // The lock held, for a change that must be made under the same lock.
  RegisterLock& lock() { return lock_; }
  // "n.doc": the document's file name on disk.
  std::string file_name() const;
  // append_register_line for "n.doc <description>"; the lock is kept until
  // the addition ends.
  WriteOutcome append(std::string_view description);
  // Takes an appended line out again (the register cut to its old length),
  // for a save whose files could not be put in place after it.
  void undo();

 private:
  RegisterAddition(RegisterLock lock, long number) : lock_(std::move(lock)), number_(number) {}
  RegisterLock lock_;
  long number_ = 0;
  off_t length_before_ = -1;  // the register's length before the appended line
};

// rev_qlo after a deletion: under the register lock, re-reads the whole
// register at path (lines appended since it was loaded included), takes out
// the first line that reads as `removed` (name and description), and
// replaces the file by a temporary one renamed over it; every other line is
// written as "%s  %s". When no line reads as `removed` (another session
// deleted it) or the rewrite failed, the file keeps its old contents, and the
// caller must not delete the document. The lock passes to the new register.
struct Rewrite {
  bool line_found = true;
  WriteOutcome outcome;
  explicit operator bool() const { return line_found && static_cast<bool>(outcome); }
};
Rewrite rewrite_register(RegisterLock& lock, const std::string& path, const RegisterEntry& removed);
// The same under a lock of its own, for a caller with nothing else to do.
Rewrite rewrite_register(const std::string& path, const RegisterEntry& removed);

// A register line as the register reader takes it: its first 81
// characters, blanks and the line end dropped.
RegisterEntry register_entry_of(std::string_view line);
bool same_entry(const RegisterEntry& a, const RegisterEntry& b);

// A name the register may give for a document file: not empty, not "." or
// "..", no '/' (nor a NUL). Anything else must never be opened or deleted.
bool plain_file_name(std::string_view name);
