// The note pad: free notes kept in note.pad, opened from a viewer with N or
// F2, read once per run and written back when the program ends.
#pragma once

#include "storage/package_location.h"

// Shows the note pad (loading it from the package on the first call of the
// run) and runs its
// key loop until F2; then hides it. Its keys never reach the viewer, which
// paints its legend again after it.
void note_pad_show(const PackageLocation& package);

#include <chrono>
#include <optional>

#include "document_screens/note_pad_file.h"

// Writes the note pad back to note.pad if it was opened in this run (nullopt
// when it was not); the old file is replaced only by a complete new one, and
// notes another session wrote meanwhile stay (see write_back_note_pad).
// With a bound, the register's lock is waited for that long at most; when it
// cannot be had, note.pad is left and the pad goes beside it.
std::optional<NotePadWriteBack> note_pad_write_back(
    std::optional<std::chrono::milliseconds> bound = std::nullopt);
