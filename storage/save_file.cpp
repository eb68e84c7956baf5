// The file side of saving. The register stays locked from choosing the number
// until the files are in place: they are on disk (hidden) before the line is
// written and renamed into place after it; when any step fails they are
// taken away and the line taken out again.
#include "storage/save_file.h"

#include <unistd.h>

#include <vector>

#include "storage/file_write.h"
#include "storage/register.h"
#include "storage/startup.h"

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
  SavedFiles() = default;
  SavedFiles(const SavedFiles&) = delete;
  SavedFiles& operator=(const SavedFiles&) = delete;
  ~SavedFiles() {
    if (kept_ || files_.empty()) return;
    for (const File& f : files_) ::unlink((f.placed ? f.path : f.temp).c_str());
    sync_directory_of(files_.front().path);
  }
  // Writes bytes for name; on failure the reason for the user.
  std::optional<std::string> prepare(const std::string& name, std::string_view bytes) {
    File f{.name = name, .path = file_path(PackageFile::saved_document, name), .temp = {}};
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

SaveResult write_saved_document(const LineTable& document, std::string_view description,
                                std::optional<std::string_view> answers) {
  SaveResult result;
  auto addition = RegisterAddition::begin(file_path(PackageFile::register_file, REGISTER_NAME));
  if (!addition) {
    result.failure = "rev_leg.sys: " + WriteOutcome{errno}.reason() + ".";
    return result;
  }
  result.file_name = addition->file_name();
  SavedFiles files;
  std::optional<std::string> failure = files.prepare(result.file_name, document_file_bytes(document));
  if (!failure && answers) failure = files.prepare(answers_name(result.file_name), *answers);
  if (failure) {
    result.failure = *failure;
    return result;
  }
  if (const WriteOutcome appended = addition->append(description); !appended) {
    result.failure = "rev_leg.sys: " + appended.reason() + ".";
    return result;
  }
  if (const auto not_placed = files.place()) {
    addition->undo();
    result.failure = *not_placed;
    return result;
  }
  files.keep();
  result.saved = true;
  return result;
}
