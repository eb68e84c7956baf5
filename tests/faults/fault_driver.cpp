// One file operation of the package, run on the package directory QUILLO
// names, for the fault-injection test to break at each of its system calls:
//   none    nothing (the start-up's own calls, to count them)
//   start   what every start does: leftovers of a crash removed
//   save    a three-line document saved with its answers
//   replace the same document saved in the place of register entry 2
//   delete  register entry 2 deleted
//   restore deleted document 5 restored
//   pad     the note pad written back with new notes
//   draft   the draft left behind taken over and given a new answer
//   drafted-save  the same, then its document saved and the draft removed
//   drafts  (no fault) prints the answers of every draft left behind
// Exit code 0 when the operation reports success.
#include <fcntl.h>

#include <cstdio>
#include <string_view>
#include <vector>

#include "document_screens/note_pad_file.h"
#include "review/deletion.h"
#include "storage/deleted_folder.h"
#include "storage/interview_draft.h"
#include "storage/leftovers.h"
#include "storage/register.h"
#include "storage/register_lock.h"
#include "storage/save_file.h"
#include "storage/startup.h"

namespace {

Register reg;
LineTable document;

void make_document() {
  static char text[] = "FIRST\0second\0third";
  document.count = 3;
  document.line[0] = text;
  document.line[1] = text + 6;
  document.line[2] = text + 13;
}

bool save(const PackageLocation& package) {
  make_document();
  return write_saved_document(package, document, "Saved", "kind = x.qst\n").saved;
}

// Only a save that replaced succeeds.
bool replace(const PackageLocation& package) {
  make_document();
  const SaveResult saved = write_replacing_document(package, document, "Saved", "kind = x.qst\n",
                                                    register_entry_of("2.doc Two"));
  return saved.saved && !saved.kept_as.empty();
}

bool delete_entry(const PackageLocation& package) {
  return load_register(register_path(package), reg) &&
         delete_saved_document(package, reg, 2).result == Deletion::DELETED;
}

// As the note pad's write-back does it: under the register's lock.
bool write_pad(const PackageLocation& package) {
  const std::string path = package.path(PackageFile::NOTE_PAD, "note.pad");
  const NotePadOrigin origin{.disk = read_note_pad(path), .pad = origin.disk.value_or("")};
  const RegisterLock lock(register_path(package), O_RDONLY);
  return static_cast<bool>(write_back_note_pad(path, "new notes\r\n", origin).outcome);
}

// As pre_qlo continues an interview: the draft taken over, then written
// again (and kept, its program going on).
bool continue_draft(const PackageLocation& package) {
  std::vector<Draft> left = Draft::left(package);
  return left.size() == 1 && static_cast<bool>(left[0].write("kind = lease.qst\n@1 = New\n"));
}

// As pre_qlo ends a continued interview by saving its document: a draft
// that could not be written costs only its safety, the save goes on.
bool save_drafted(const PackageLocation& package) {
  std::vector<Draft> left = Draft::left(package);
  if (left.size() != 1) return false;
  left[0].write("kind = lease.qst\n@1 = New\n");
  if (!save(package)) return false;
  left[0].remove();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::string_view op = argv[1];
  if (op == "none") return 0;
  const PackageLocation package = read_quillo(DROP_FLOPPY_MODE);
  remove_leftover_temporaries(package);
  if (op == "start") return 0;
  if (op == "save") return save(package) ? 0 : 1;
  if (op == "replace") return replace(package) ? 0 : 1;
  if (op == "delete") return delete_entry(package) ? 0 : 1;
  if (op == "pad") return write_pad(package) ? 0 : 1;
  if (op == "draft") return continue_draft(package) ? 0 : 1;
  if (op == "drafted-save") return save_drafted(package) ? 0 : 1;
  if (op == "drafts") {
    for (const Draft& d : Draft::left(package)) std::fputs(d.bytes().c_str(), stdout);
    return 0;
  }
  if (op == "restore") return restore_deleted(package, "5").number == 5 ? 0 : 1;
  std::fprintf(stderr, "fault_driver: unknown operation %s\n", argv[1]);
  return 2;
}
