// The file side of saving. The register stays locked from choosing the number
// to appending the line; the document's files are in place and on disk
// before the line is written, and are taken away again when it cannot be.
#include "output/save_file.h"

#include <unistd.h>

#include <vector>

#include "frame/file_write.h"
#include "frame/register.h"
#include "frame/startup.h"

namespace {

// "n.ans" for "n.doc".
std::string answers_name(const std::string& document_name) {
  return document_name.substr(0, document_name.size() - 4) + ".ans";
}

// The files of one save, removed again unless the save is kept.
class WrittenFiles {
 public:
  WrittenFiles() = default;
  WrittenFiles(const WrittenFiles&) = delete;
  WrittenFiles& operator=(const WrittenFiles&) = delete;
  ~WrittenFiles() {
    if (kept_ || paths_.empty()) return;
    for (const std::string& path : paths_) ::unlink(path.c_str());
    sync_directory_of(paths_.front());
  }
  // Writes bytes as name; on failure the reason for the user.
  std::optional<std::string> write(const std::string& name, std::string_view bytes) {
    const std::string path = file_path(PackageFile::saved_document, name);
    const WriteOutcome outcome = replace_file(path, bytes, kept_permissions(path));
    if (!outcome) return name + ": " + outcome.reason() + ".";
    paths_.push_back(path);
    return std::nullopt;
  }
  void keep() { kept_ = true; }

 private:
  std::vector<std::string> paths_;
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
  WrittenFiles files;
  std::optional<std::string> failure = files.write(result.file_name, document_file_bytes(document));
  if (!failure && answers) failure = files.write(answers_name(result.file_name), *answers);
  // An answers file left by an earlier document of this number (a hand
  // deletion, a crash) must never pass for this one's.
  if (!failure && !answers) {
    const std::string stale = file_path(PackageFile::saved_document, answers_name(result.file_name));
    if (::unlink(stale.c_str()) == 0) sync_directory_of(stale);
  }
  if (failure) {
    result.failure = *failure;
    return result;
  }
  if (const WriteOutcome appended = addition->append(description); !appended) {
    result.failure = "rev_leg.sys: " + appended.reason() + ".";
    return result;
  }
  files.keep();
  result.saved = true;
  return result;
}
