// The file side of saving. The register stays locked from choosing the number
// until the files are in place: they are on disk (hidden) before the line is
// written and renamed into place after it; when any step fails they are
// taken away and the line taken out again.
#include "storage/save_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "storage/deleted_folder.h"
#include "storage/file_write.h"
#include "storage/register.h"
#include "storage/register_lines.h"

namespace {

// "n.ans" for "n.doc".
std::string answers_name(const std::string& document_name) {
  return document_name.substr(0, document_name.size() - 4) + ".ans";
}

// The files of one save: written as hidden temporary files first, put in
// place only once the register holds their line, and removed again unless
// the save is kept. A crash between the line and the renames leaves the
// temporary files, which the next start puts in place (see leftovers).
class SavedFiles {
 public:
  explicit SavedFiles(const PackageLocation& package) : package_(package) {}
  SavedFiles(const SavedFiles&) = delete;
  SavedFiles& operator=(const SavedFiles&) = delete;
  ~SavedFiles() {
    if (kept_ || files_.empty()) return;
    for (const File& f : files_) ::unlink((f.placed ? f.path : f.temp).c_str());
    sync_directory_of(files_.front().path);
  }
  // Writes bytes for name; on failure the reason for the user.
  std::optional<std::string> prepare(const std::string& name, std::string_view bytes) {
    File f{.name = name, .path = package_.path(PackageFile::SAVED_DOCUMENT, name), .temp = {}};
    const WriteOutcome outcome = write_temporary(f.path, bytes, kept_permissions(f.path), f.temp);
    if (!outcome) return name + ": " + outcome.reason() + ".";
    files_.push_back(std::move(f));
    return std::nullopt;
  }
  // Never over a file of that name: the number was chosen free on disk,
  // and anything that has appeared there since is someone else's.
  std::optional<std::string> place() {
    for (File& f : files_) {
      const WriteOutcome outcome = move_without_replacing(f.temp, f.path);
      if (!outcome) return f.name + ": " + outcome.reason() + ".";
      f.placed = true;
    }
    if (!files_.empty()) sync_directory_of(files_.front().path);
    return std::nullopt;
  }
  void keep() { kept_ = true; }

 private:
  struct File {
    std::string name;
    std::string path;
    std::string temp;
    bool placed = false;
  };
  const PackageLocation& package_;
  std::vector<File> files_;
  bool kept_ = false;
};

}  // namespace

std::string document_file_bytes(const LineTable& document) {
  std::string bytes;
  for (int i = 0; i < document.count; ++i) (bytes += document.line[i]) += "\r\n";
  return bytes;
}

bool description_acceptable(std::string_view description) {
  for (const char c : description) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  }
  return false;
}

namespace {

std::optional<std::string> prepare(SavedFiles& files, const std::string& name,
                                   const LineTable& document,
                                   std::optional<std::string_view> answers) {
  std::optional<std::string> failure = files.prepare(name, document_file_bytes(document));
  if (!failure && answers) failure = files.prepare(answers_name(name), *answers);
  return failure;
}

// The line appended and the files put in place; undone on failure, with the reason.
std::optional<std::string> commit(RegisterAddition& addition, SavedFiles& files,
                                  std::string_view description) {
  if (const WriteOutcome appended = addition.append(description); !appended)
    return "rev_leg.sys: " + appended.reason() + ".";
  if (auto not_placed = files.place()) {
    addition.undo();
    return not_placed;
  }
  files.keep();
  return std::nullopt;
}

// Why `replaced` cannot leave with the save: a deletion would leave it
// (the new document is saved beside), or what it is cannot be read (the
// save fails). Empty when it can, with its line's bytes and its file's path.
struct Refusal {
  std::string reason;
  bool unreadable = false;
};
Refusal replace_refusal(RegisterLock& lock, const PackageLocation& package,
                        const RegisterEntry& replaced, std::string& line, std::string& path) {
  const auto entries = locked_entries(lock);
  const auto text = locked_text(lock);
  if (!entries || !text)
    return {.reason = "rev_leg.sys: " + WriteOutcome{EIO}.reason(), .unreadable = true};
  const std::string_view name(replaced.file_name.data());
  const bool listed = std::any_of(entries->begin() + (entries->empty() ? 0 : 1), entries->end(),
                                  [&](const RegisterEntry& e) { return same_entry(e, replaced); });
  if (!listed) return {.reason = "it is no longer in the list", .unreadable = false};
  const auto document = document_path(package, replaced);
  const OnDisk file = document ? on_disk(*document) : OnDisk::OTHER;
  if (file == OnDisk::UNKNOWN)
    return {.reason = std::string(name) + ": " + WriteOutcome{errno}.reason(), .unreadable = true};
  if (!deletable_document_name(name) || name == entries->front().file_name.data() ||
      file != OnDisk::REGULAR)
    return {.reason = std::string(name) + " is no saved document's file", .unreadable = false};
  line = register_line_of(*text, replaced);
  path = *document;
  return {};
}

}  // namespace

SaveResult write_saved_document(const PackageLocation& package, const LineTable& document,
                                std::string_view description,
                                std::optional<std::string_view> answers) {
  SaveResult result;
  auto addition = RegisterAddition::begin(register_path(package));
  if (!addition) {
    result.failure = "rev_leg.sys: " + WriteOutcome{errno}.reason() + ".";
    return result;
  }
  result.file_name = addition->file_name();
  SavedFiles files(package);
  if (auto failure = prepare(files, result.file_name, document, answers)) {
    result.failure = *failure;
  } else if (auto failure = commit(*addition, files, description)) {
    result.failure = *failure;
  } else {
    result.saved = true;
  }
  return result;
}

SaveResult write_replacing_document(const PackageLocation& package, const LineTable& document,
                                    std::string_view description, std::string_view answers,
                                    const RegisterEntry& replaced) {
  SaveResult result;
  // A move a crash cut off is finished before the number is chosen.
  auto addition = [&] {
    RegisterLock lock = lock_register(register_path(package), true);
    if (lock.fd() >= 0) finish_interrupted_moves(lock, package);
    return lock.fd() < 0 ? std::nullopt
                         : RegisterAddition::begin(std::move(lock), register_path(package));
  }();
  if (!addition) {
    result.failure = "rev_leg.sys: " + WriteOutcome{errno != 0 ? errno : EIO}.reason() + ".";
    return result;
  }
  result.file_name = addition->file_name();
  SavedFiles files(package);
  if (auto failure = prepare(files, result.file_name, document, answers)) {
    result.failure = *failure;
    return result;
  }
  std::string line;
  std::string path;
  const Refusal refusal = replace_refusal(addition->lock(), package, replaced, line, path);
  if (refusal.unreadable) {
    result.failure = refusal.reason + ".";
    return result;
  }
  result.not_replaced = refusal.reason;
  if (!result.not_replaced.empty()) {
    const auto failure = commit(*addition, files, description);
    result.saved = !failure;
    result.failure = failure.value_or("");
    return result;
  }
  const Replacement replacement{.name = result.file_name, .commit = [&] {
                                  auto failure = commit(*addition, files, description);
                                  result.saved = !failure;
                                  return failure;
                                }};
  Kept kept = keep_deleted(addition->lock(), package, replaced, line, path, &replacement);
  result.kept_as = kept.stem;
  if (!result.saved) {
    result.failure = kept.error;
  } else if (kept.stem.empty()) {
    result.not_replaced = kept.error;
  }
  return result;
}
