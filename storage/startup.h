// Start-up values shared by the three programs: where the package's files
// lie, the two-diskette mode, the subtitle, and the exit codes.
#pragma once

#include <string>
#include <string_view>

// Directory put in front of every file name: empty (current directory) or
// ending in '/'. From QUILLO after the two-diskette marker fix-up.
extern std::string install_dir;
// True when QUILLO carried the two-diskette marker and the program keeps the
// mode (pre_qlo and docmenu; rev_qlo always uses install_dir).
extern bool floppy_mode;
// Shown centred on the third row of the title band.
extern std::string subtitle;

// Reads QUILLO once: sets install_dir, and floppy_mode when keep_floppy_mode.
void read_quillo(bool keep_floppy_mode);
// After read_quillo: when QUILLO carries the two-diskette marker, the line
// for standard error that says so and where the files are taken from
// ("<program>: QUILLO=... "); empty otherwise. A folder whose name ends in
// '2' is easily taken for the marker by mistake.
std::string diskette_marker_line(std::string_view program);
// pre_qlo and rev_qlo: exactly one argument becomes the subtitle, '@' -> ' '.
void take_subtitle(int argc, char** argv);
// The subtitle as docmenu passes it on: blanks written as '@'.
std::string encode_subtitle(std::string_view text);

// Every file the package reads or writes, for the path rule.
enum class PackageFile {
  catalogue,       // pre_leg.sys            (floppy: drive B)
  questionnaire,   // named in the catalogue (floppy: drive B)
  information,     // catalogue entry 0      (floppy: drive A)
  template_part,   // %d.arm                 (floppy: drive B)
  register_file,   // rev_leg.sys            (floppy: drive A)
  saved_document,  // n.doc                  (floppy: drive A)
  note_pad,        // note.pad               (floppy: drive A)
  program,         // pre_qlo, rev_qlo       (floppy: drive A, upper case)
};

// The folder inside the package directory where rev_qlo keeps deleted
// documents (n.doc, n.ans, n.line); no register line can name a file in it.
inline constexpr std::string_view DELETED_FOLDER = "deleted";

// The prefix for a file of that kind: install_dir, or the fixed two-diskette
// directory when floppy_mode is set.
std::string file_prefix(PackageFile kind);
std::string file_path(PackageFile kind, std::string_view name);

enum exit_code : int {
  EXIT_TO_MENU = 0,     // back to the main menu
  EXIT_PACKAGE = 1,     // leave the package (X, or a required file missing)
  EXIT_TERMINAL = 2,    // the terminal type was refused
};
