// The file side of saving. The register stays locked from choosing the number
// to appending the line; a document file that could not be written whole is
// removed again, as no register line will ever name it.
#include "output/save_file.h"

#include <cstdio>
#include <memory>

#include "frame/register.h"
#include "frame/startup.h"

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

enum class Written { whole, not_created, broken_off };

// Every line and its CR LF, checked, then closed with the close checked too:
// a full disk may only show at the final flush.
Written write_lines(const std::string& path, const LineTable& document) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return Written::not_created;
  bool ok = true;
  for (int i = 0; i < document.count && ok; ++i) {
    const std::string_view line = document.line[i];
    ok = std::fwrite(line.data(), 1, line.size(), file.get()) == line.size() &&
         std::fputs("\r\n", file.get()) >= 0;
  }
  ok = ok && std::fflush(file.get()) == 0;
  ok = std::fclose(file.release()) == 0 && ok;
  return ok ? Written::whole : Written::broken_off;
}

}  // namespace

bool description_acceptable(std::string_view description) {
  for (const char c : description) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  }
  return false;
}

SaveResult write_saved_document(const LineTable& document, std::string_view description) {
  SaveResult result;
  auto addition = RegisterAddition::begin(file_path(PackageFile::register_file, REGISTER_NAME));
  if (!addition) {
    result.failure = "The register rev_leg.sys could not be opened.";
    return result;
  }
  result.file_name = addition->file_name();
  const std::string path = file_path(PackageFile::saved_document, result.file_name);
  const Written written = write_lines(path, document);
  if (written != Written::whole) {
    // Only a file this save created and broke off is taken away; a path that
    // could not be created (a directory, say) is left alone.
    if (written == Written::broken_off) std::remove(path.c_str());
    result.failure = "The file " + result.file_name + " could not be written.";
    return result;
  }
  if (!addition->append(description)) {
    result.failure = "The register rev_leg.sys could not be written.";
    return result;
  }
  result.saved = true;
  return result;
}
