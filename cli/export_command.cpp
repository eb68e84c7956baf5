// quillo export N: a saved document as UTF-8 text, PDF, DOCX or ODT.
#include <memory>

#include "cli/commands.h"
#include "cli/document_output.h"
#include "cli/package_dir.h"
#include "cli/saved_documents.h"

// The options are settled before the register is read, so a wrong format or paper exits with 2
// without touching the package.
int run_export(int argc, char** argv) {
  const ParseResult parsed = parse_command_line("export", argc, argv);
  if (!parsed.line) return parsed.exit_code;
  const CommandLine& line = *parsed.line;
  int refused = CLI_USAGE;
  // The saved file is already in doc form, so doc is not offered and text is the default.
  const auto output =
      chosen_output("export", line, Formats::ALL_BUT_DOC, DocumentFormat::TEXT, refused);
  if (!output) return refused;
  const PackageLocation package = chosen_package(line);
  const auto entries = read_package_register(package);
  if (!entries) return CLI_FAULT;
  const RegisterEntry* entry = find_document(*entries, line.operands[0]);
  if (entry == nullptr) return CLI_FAULT;
  const std::string path = package.path(PackageFile::SAVED_DOCUMENT, entry->file_name.data());
  auto document = std::make_unique<LineTable>();
  // Any result other than 1 counts as a failed load.
  if (load_lines(path, *document, DOCUMENT_FILE) != 1)
    return job_error("cannot read " + path + ": " + load_refusal(path, DOCUMENT_FILE));
  // The register's description serves as the title; deliver_document() converts it from code page
  // 437 where the format carries one.
  return deliver_document(line, *document, *output, entry->description.data());
}
