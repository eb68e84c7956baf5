// Where the package's files lie: one directory, or, in the two-diskette
// mode, the fixed directories of drive A (the programs and the user's files)
// and drive B (the authored files of the interview). Made once at start-up
// and handed to whatever reads or writes a file of the package.
#pragma once

#include <string>
#include <string_view>

// Every file the package reads or writes, for the path rule.
enum class PackageFile {
  CATALOGUE,       // pre_leg.sys            (floppy: drive B)
  QUESTIONNAIRE,   // named in the catalogue (floppy: drive B)
  INFORMATION,     // catalogue entry 0      (floppy: drive A)
  TEMPLATE_PART,   // %d.arm                 (floppy: drive B)
  REGISTER_FILE,   // rev_leg.sys            (floppy: drive A)
  SAVED_DOCUMENT,  // n.doc                  (floppy: drive A)
  NOTE_PAD,        // note.pad               (floppy: drive A)
  PROGRAM,         // pre_qlo, rev_qlo       (floppy: drive A, upper case)
};

// The folder inside the package directory where rev_qlo keeps deleted
// documents (n.doc, n.ans, n.line); no register line can name a file in it.
inline constexpr std::string_view DELETED_FOLDER = "deleted";

struct PackageLocation {
  // Empty (the current directory) or ending in '/'.
  std::string dir;
  // The files are split over the two drives' directories; dir then only
  // says where QUILLO pointed.
  bool two_diskette = false;

  // The directory named as a user gives it: a '/' is added unless it is
  // empty, which means the current directory ('/' would be the root).
  static PackageLocation directory(std::string dir);

  // What is put in front of a file name of that kind.
  std::string prefix(PackageFile kind) const;
  std::string path(PackageFile kind, std::string_view name) const;
};
