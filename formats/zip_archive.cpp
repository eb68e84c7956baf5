/*
 * Has libzip write an archive into a memory buffer and then copies that buffer into a string.
 * Members are added in order, but their bytes are only borrowed until zip_close reads them, so the
 * caller's views must stay valid throughout the call. A failure at any step returns an empty
 * string, with the owning pointers releasing what was made so far.
 */
#include "formats/zip_archive.h"

#include <zip.h>

#include <ctime>
#include <memory>

namespace {

struct SourceFree {
  void operator()(zip_source_t* s) const { zip_source_free(s); }
};
struct ArchiveDiscard {
  void operator()(zip_t* z) const { zip_discard(z); }
};
using Source = std::unique_ptr<zip_source_t, SourceFree>;
using Archive = std::unique_ptr<zip_t, ArchiveDiscard>;

// The earliest time a ZIP entry can carry; time_t in local time, as libzip
// takes it.
std::time_t earliest_zip_time() {
  std::tm t{};
  t.tm_mday = 1;
  t.tm_year = 80;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

bool add(zip_t* archive, const ZipMember& m, std::time_t when) {
  // The final 0 tells libzip not to free the bytes, which belong to the caller.
  zip_source_t* data = zip_source_buffer(archive, m.bytes.data(), m.bytes.size(), 0);
  if (data == nullptr) return false;
  const std::string name(m.name);
  const zip_int64_t index = zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    // libzip takes the source over only when the add succeeds; after a failure it is still ours to
    // free.
    zip_source_free(data);
    return false;
  }
  const auto i = static_cast<zip_uint64_t>(index);
  return zip_set_file_compression(archive, i, m.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) == 0 &&
         zip_file_set_mtime(archive, i, when, 0) == 0;
}

std::string contents(zip_source_t* source) {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_source_stat(source, &st) != 0 || (st.valid & ZIP_STAT_SIZE) == 0) return {};
  std::string bytes(st.size, '\0');
  if (zip_source_open(source) != 0) return {};
  const zip_int64_t n = zip_source_read(source, bytes.data(), bytes.size());
  zip_source_close(source);
  // A short or failed read gives an empty string, never part of an archive.
  return n == static_cast<zip_int64_t>(bytes.size()) ? bytes : std::string();
}

}  // namespace

std::string zip_archive(const std::vector<ZipMember>& members) {
  zip_error_t error;
  zip_error_init(&error);
  const Source buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
  zip_error_fini(&error);
  if (!buffer) return {};
  // The archive writes into the buffer at zip_close, which frees the
  // archive but must leave the buffer for reading.
  zip_source_keep(buffer.get());
  zip_error_init(&error);
  Archive archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error));
  zip_error_fini(&error);
  if (!archive) {
    zip_source_free(buffer.get());  // the reference zip_open_from_source did not take
    return {};
  }
  const std::time_t when = earliest_zip_time();
  for (const ZipMember& m : members)
    if (!add(archive.get(), m, when)) return {};
  // A failed zip_close leaves the archive allocated, and its deleter then discards it. A
  // successful one has freed it, so the pointer must be released or it would be freed twice.
  if (zip_close(archive.get()) != 0) return {};
  archive.release();
  return contents(buffer.get());
}
