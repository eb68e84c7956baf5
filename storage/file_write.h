// Writing files whole: every byte of a buffer to a descriptor, and replacing
// a file so that a reader finds either all of its old contents or all of the
// new, never a mixture, a truncated file or a file reached through a link.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

// The outcome of a file operation: the errno of the first call that failed,
// 0 when everything was done.
struct WriteOutcome {
  int error = 0;
  explicit operator bool() const { return error == 0; }
  // What went wrong in words for a message box ("the disk is full").
  std::string reason() const;
};

// Writes all of bytes to fd, again after an interrupted or partial write.
// false at the first error (errno says which); part of the bytes may be
// written by then.
bool write_all(int fd, std::string_view bytes);

// The permissions a replacement of path keeps: those of the plain file
// there, or those a plain creation would give when there is none (a
// temporary file alone would be private to its owner).
mode_t kept_permissions(const std::string& path);

// The group rule of a shared package directory: in a folder that is
// set-group-ID, a file or folder made there gives its group what it gives
// its owner (the umask notwithstanding), so every member of the folder's
// group, which the kernel gives the new file, can do what its maker can.
// `mode` elsewhere. path names the new file or folder.
mode_t group_shared_mode(const std::string& path, mode_t mode);
// Gives the file open as fd at path the group rule, when it is the caller's
// own (just made, or made before the folder was shared).
void share_with_group(int fd, const std::string& path);

// Writes bytes to a new hidden temporary file beside path (created with
// O_EXCL and O_NOFOLLOW, so nothing planted there is followed), gives it
// `mode` (with the group rule), flushes it to disk, renames it over path and flushes the directory
// (as far as the file system can).
// A symlink at path is replaced, never followed; a directory at path is left
// and the replacement fails. On failure path keeps its old contents and the
// temporary file is gone.
WriteOutcome replace_file(const std::string& path, std::string_view bytes, mode_t mode);

// replace_file in two steps, for a caller that must do something between
// them: the temporary file written and flushed (its name in temp, "" on
// failure), then renamed over path (and removed when that fails).
WriteOutcome write_temporary(const std::string& path, std::string_view bytes, mode_t mode,
                             std::string& temp);
WriteOutcome put_in_place(const std::string& temp, const std::string& path);

// A program's output named by the user (-o OUT): a device or a FIFO there is
// written through, as any program writes to one, and never replaced; a
// block device or a folder is refused (EINVAL, EISDIR); anything else is
// replaced as replace_file replaces it, with the permissions it had.
WriteOutcome write_output(const std::string& path, std::string_view bytes);

// Renames from to `to` only where nothing has that name (renameat2's
// RENAME_NOREPLACE; link and unlink where the file system lacks it), so a
// file that exists is never replaced. EEXIST when `to` exists; `from` is
// left where it was on failure.
WriteOutcome move_without_replacing(const std::string& from, const std::string& to);

// For a file whose directory cannot take a new one: overwrites path's own
// contents through its descriptor (never through a symlink), cuts it to the
// new length and flushes it. Not atomic: a crash meanwhile can leave a mix.
WriteOutcome rewrite_in_place(const std::string& path, std::string_view bytes);

// Flushes the directory that holds path, so that a rename or an unlink in it
// survives a crash.
WriteOutcome sync_directory_of(const std::string& path);

// True for the hidden temporary files replace_file makes beside `name`
// (".<name>.XXXXXX"); `entry` is a directory entry's name.
bool is_temporary_of(std::string_view entry, std::string_view name);
