// The register of saved documents, rev_leg.sys: one line per saved document,
// its file name (n.doc), blanks, and the description the user typed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/pick_list.h"

inline constexpr int REGISTER_ENTRIES = 100;
inline constexpr std::string_view REGISTER_NAME = "rev_leg.sys";

struct RegisterEntry {
  std::array<char, 16> file_name{};    // at most 15 characters
  std::array<char, 74> description{};  // at most 71 characters
};

struct Register {
  std::array<RegisterEntry, REGISTER_ENTRIES> entry{};
  std::int16_t count = 0;
  // Pick-list items: item i shows entry i's description; item count ends it.
  std::array<menu_item, REGISTER_ENTRIES + 1> items{};
};

// Reads the register at path. false when it cannot be opened (the caller
// ends with exit code 1). Keeps the first 100 entries.
bool load_register(const std::string& path, Register& reg);
// Points items 0..count-1 at the descriptions again and ends the list.
void refresh_register_items(Register& reg);

// A save in progress: the register is locked and its number chosen until the
// document file is written and the line appended (or the save abandoned).
class RegisterAddition {
 public:
  // Opens (creating) and locks the register at path and chooses the number.
  // nullopt when the register cannot be opened.
  static std::optional<RegisterAddition> begin(const std::string& path);
  RegisterAddition(RegisterAddition&&) noexcept;
  RegisterAddition& operator=(RegisterAddition&&) = delete;
  ~RegisterAddition();  // unlocks and closes without a line unless appended

  long number() const { return number_; }
  // "n.doc": the document's file name on disk.
  std::string file_name() const;
  // Appends "n.doc <description>" and closes; false when the write failed.
  bool append(std::string_view description);

 private:
  RegisterAddition(int fd, long number) : fd_(fd), number_(number) {}
  int fd_ = -1;
  long number_ = 0;
};

// rev_qlo after a deletion: under the register lock, re-reads the register at
// path, takes out the one line of the removed entry, and replaces the
// file atomically (temporary file renamed over it); every other line is
// written as "%s  %s". false when the register could not be rewritten (it then
// keeps its old contents).
bool rewrite_register(const std::string& path, const RegisterEntry& removed);
