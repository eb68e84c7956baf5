// note.pad on disk: read whole at the first opening, and written back so that
// nothing is lost: replaced only by a complete new file, rewritten in place
// when its folder takes no new file, and never over notes another session
// wrote meanwhile.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "storage/file_write.h"

// The file's bytes; nullopt when it cannot be read.
std::optional<std::string> read_note_pad(const std::string& path);
// After a failed read_note_pad, with its errno: something is there that the
// pad may not replace (a link, a device, a file too large to be a note pad).
// A missing file is no such thing, nor a folder, which no rename replaces.
bool kept_unread(int read_error);

// Writes bytes to a temporary file beside path, flushes it to disk and renames
// it over path. On failure path keeps its old contents.
WriteOutcome replace_note_pad(const std::string& path, std::string_view bytes);

// What this session found when it read the pad: the file's bytes (nullopt
// when there was none) and the pad's own bytes made from them.
struct NotePadOrigin {
  std::optional<std::string> disk;
  std::string pad;
};

struct NotePadWriteBack {
  WriteOutcome outcome;
  // Where the pad went when note.pad could not take it ("note.pad.1", ...,
  // the first name that no file has); empty when it went to note.pad or
  // nowhere.
  std::string beside;
  enum class Cause { CHANGED, UNREADABLE, UNLOCKED };
  // Why it went there: note.pad changed on disk since it was read, could
  // not be read, or the register's lock could not be had in time.
  Cause cause = Cause::CHANGED;
};

// Writes this session's pad back to path. When another session has changed
// the file since `origin`, the file is kept: the pad goes beside it to the
// first free path.N (and not at all when this session changed nothing).
// A note.pad that cannot be read is kept the same way. When the folder takes
// no new file, the file is rewritten in place.
NotePadWriteBack write_back_note_pad(const std::string& path, std::string_view bytes,
                                     const NotePadOrigin& origin);

// For a session that could not have the register's lock: note.pad is left
// as it is, and the pad (when this session changed it) goes beside it.
NotePadWriteBack keep_note_pad_beside(const std::string& path, std::string_view bytes,
                                      const NotePadOrigin& origin);
