// Reading the package's files: never through a link planted where a file of
// the user's should be, never from a device or a pipe (a read that blocks
// or never ends), and never more than a file of its kind can hold, so that
// a stray file gives a message instead of a frozen screen or a memory
// exhaustion. Whole reads are plain read(2) calls: the file streams would
// bring the standard library's locale machinery, a good part of a program's
// memory, into the program for one read.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// What a read of one kind of file takes.
struct FileKind {
  // The most bytes it may hold; a larger file is refused before it is read.
  std::size_t limit = SIZE_MAX;
  // The files the user's work makes (register, documents, answers, note
  // pad, deleted/) are refused when they are symbolic links; the authored
  // files of the package may be links an installation made.
  bool links_followed = false;
  // How the limit is named in a message ("an answer file").
  const char* name = "a file";
};

inline constexpr std::size_t MIB = std::size_t{1} << 20;

// A line table's own limits end these reads early, so no size refuses them.
inline constexpr FileKind DOCUMENT_FILE{.name = "a document"};
inline constexpr FileKind AUTHORED_FILE{
    .limit = 16 * MIB, .links_followed = true, .name = "a file of the package"};
inline constexpr FileKind ANSWER_FILE{.limit = MIB, .name = "an answer file"};
inline constexpr FileKind NOTE_PAD_FILE{.limit = MIB, .name = "a note pad"};
// 100,000 lines of 81 characters and more.
inline constexpr FileKind REGISTER_FILE{.limit = 64 * MIB, .name = "a register"};
// A file named on the command line: the user chose it, links and all.
inline constexpr FileKind NAMED_ANSWER_FILE{
    .limit = MIB, .links_followed = true, .name = "an answer file"};

// The errno values of the refusals (the others are the open's own).
inline constexpr int READ_LINK = ELOOP;
inline constexpr int READ_NOT_PLAIN = ENODEV;
inline constexpr int READ_TOO_LARGE = EFBIG;

// 0 when fd is a plain file of at most `limit` bytes, else the errno of its
// refusal (EISDIR for a folder).
int plain_file_error(int fd, std::size_t limit);

// What is at path itself, a link not followed: 0 for a plain file (for
// folder_at, a folder), else the errno of its refusal (READ_LINK for any
// link, whatever it points to).
int plain_file_at(const std::string& path);
int folder_at(const std::string& path);

// Opens path for reading as `kind` allows: a plain file, not a link unless
// the kind follows them, of at most kind.limit bytes; a FIFO is never waited
// for. The descriptor (close-on-exec), or -1 with errno.
int open_for_reading(const std::string& path, const FileKind& kind);

// The file's bytes, or nothing when it cannot be opened, is refused or
// cannot be read (errno says why); a file that grows past the limit while it
// is read is refused too.
std::optional<std::string> read_whole_file(const std::string& path, const FileKind& kind);

// Why path cannot be read as `kind`, in words for a message box of 50
// columns ("it is a symbolic link, never followed"); empty when it opens.
std::string read_refusal(const std::string& path, const FileKind& kind);
// The same for an errno a read left.
std::string read_refusal(int error, const FileKind& kind);
