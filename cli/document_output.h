// Where a subcommand's document goes, and in which form: the bytes of n.doc,
// UTF-8 text, PDF, DOCX or ODT, to a file (-o OUT, replaced whole) or standard output.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "formats/document_pdf.h"
#include "storage/line_file.h"

enum class DocumentFormat { DOC, TEXT, PDF, DOCX, ODT };

struct OutputChoice {
  DocumentFormat format = DocumentFormat::DOC;
  Paper paper = PAPER_LETTER;
};

// Which formats a command writes: a saved document is in doc form already.
enum class Formats { ALL, ALL_BUT_DOC };

// --format (else `fallback`) among `allowed` and --paper
// (else letter), checked before any work is done; nullopt after a usage
// error, whose exit code is then in `refused`. A PDF, DOCX or ODT file bound
// for standard output that is a terminal is refused unless -o - asks for it.
std::optional<OutputChoice> chosen_output(std::string_view command, const CommandLine& line,
                                          Formats allowed, DocumentFormat fallback,
                                          int& refused);

// The document in that form; title (code page 437) becomes the title of a
// PDF, DOCX or ODT file.
// Writes to -o OUT ("-" or none: standard output) and returns the exit
// code; a failure is reported and leaves OUT as it was.
int deliver_document(const CommandLine& line, const LineTable& document, const OutputChoice& output,
                     std::string_view title);

// Bytes delivered as a document is, to -o OUT or standard output.
int deliver_bytes(const CommandLine& line, const std::string& bytes);
