// The folder of deleted documents, deleted/ in the package directory. A
// deleted document is kept there under a stem of digits: S.doc, S.ans when
// it had answers, and its register line as it stood in S.line. Deleting
// and restoring move its files between the package and the folder under the
// register lock, from before the first move to after the register is
// written, and each first writes a marker (S.deleting, S.restoring) holding
// the line it is about: a crash at any point leaves a state that the next
// holder of the lock recognises and finishes or undoes, and never a file a
// later save may take.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "storage/package_location.h"
#include "storage/register.h"

// What a name is on disk; unknown when it cannot be looked at (then no
// move is made on a guess).
enum class OnDisk { ABSENT, REGULAR, OTHER, UNKNOWN };
OnDisk on_disk(const std::string& path);

// deleted (no '/' after it) in the package directory.
std::string deleted_folder_path(const PackageLocation& package);
// deleted/<stem><ext> in the package directory.
std::string deleted_file_path(const PackageLocation& package, std::string_view stem,
                              std::string_view ext);

// The first line of deleted/<stem>.line, as the register reader reads it.
std::optional<RegisterEntry> kept_line(const PackageLocation& package, std::string_view stem);

// Makes deleted/ when missing (with the group rule of a shared package
// directory, which a folder of the user's own is given too); the reason,
// for the user, when it is no folder or cannot be made.
std::optional<std::string> ready_deleted_folder(const PackageLocation& package);

// A save that takes the place of the document being deleted: the name of
// its document file, and the step that makes it (its register line
// appended and its files put in place, all undone when it fails), taken
// once the old files are in deleted/. Until that step a crash undoes the
// whole replacement; after it, the deletion is finished.
struct Replacement {
  std::string name;
  std::function<std::optional<std::string>()> commit;  // the reason it failed
};

// Moves the document file at `document` (a regular file) and its answers
// into deleted/ with `line` (the register line as it stands, with its
// end), under its own number or the next stem free there, then takes
// `entry` out of the register that `lock` holds. Either all of it is done,
// or nothing is (the files are moved back). With a replacement its commit
// comes between the moves and the register's rewrite; should the rewrite
// fail after it, the markers stay, and the next holder of the lock (the
// next start at the latest) takes the old line out.
struct Kept {
  std::string stem;   // the stem it is kept under (what quillo restore takes); empty when refused
  std::string error;  // why not, for the user
};
Kept keep_deleted(RegisterLock& lock, const PackageLocation& package, const RegisterEntry& entry,
                  std::string_view line, const std::string& document,
                  const Replacement* replacement = nullptr);

struct Restoration {
  long number = -1;   // the number it has again; -1 when it was not restored
  long had = -1;      // the number of its kept line (-1 for none a long holds)
  std::string error;  // why not, for the user
};

// Puts the deleted document of `stem` back: its files moved into the
// package and its register line appended, all under the register's lock.
// It takes the number of its line back unless that number is held again
// (by a line or a file); then the next the register hands out, its files
// renamed to match. Nothing is ever overwritten: a file in the way stops
// the restore, and whatever was moved goes back.
Restoration restore_deleted(const PackageLocation& package, std::string_view stem);

// What a deletion or a restore cut off by a crash left: finished when its
// document had been moved, undone when not. The caller holds the register
// lock (a rewrite hands it over to the new register).
void finish_interrupted_moves(RegisterLock& lock, const PackageLocation& package);
