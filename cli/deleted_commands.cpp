// quillo deleted and quillo restore N.
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/package_dir.h"
#include "formats/document_text.h"
#include "storage/deleted_documents.h"

int run_deleted(int argc, char** argv) {
  const ParseResult parsed = parse_command_line("deleted", argc, argv);
  if (!parsed.line) return parsed.exit_code;
  // With nothing deleted the loop prints no line, and the command still ends with CLI_OK.
  for (const DeletedDocument& d : deleted_documents(chosen_package(*parsed.line))) {
    // The stem is printed as text, so leading zeros in a file name are shown as they stand.
    std::printf("%4s  %-7s  %s\n", d.stem.c_str(), d.answers ? "answers" : "-",
                cp437_line_to_utf8(d.description).c_str());
  }
  return CLI_OK;
}

int run_restore(int argc, char** argv) {
  const ParseResult parsed = parse_command_line("restore", argc, argv);
  if (!parsed.line) return parsed.exit_code;
  const CommandLine& line = *parsed.line;
  // The restore row requires exactly one operand, so this element exists once parsing has
  // succeeded.
  const std::string& given = line.operands[0];
  // Any run of digits `quillo deleted` can list, leading zeros and all.
  if (given.empty() || given.find_first_not_of("0123456789") != std::string::npos)
    return usage_error("restore", "'" + given + "' is not a document number");
  const Restoration restored = restore_deleted(chosen_package(line), given);
  if (restored.number < 0) return job_error(restored.error);
  // A different number means the old one was in use: 12 with had 7 prints "restored as 12.doc:
  // number 7 is taken again". When had is negative, the number as typed is shown instead.
  if (restored.number == restored.had) {
    std::printf("restored %ld.doc\n", restored.number);
  } else {
    std::printf("restored as %ld.doc: number %s is taken again\n", restored.number,
                restored.had < 0 ? given.c_str() : std::to_string(restored.had).c_str());
  }
  return CLI_OK;
}
