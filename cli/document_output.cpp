/*
 * Settles the form of a document from the command line and later writes it out. chosen_output() is
 * meant to run before any work, so that a wrong --paper or --format costs nothing; its
 * OutputChoice is then handed to deliver_document(), which builds the whole file in memory.
 * deliver_bytes() does the writing for it and can also be called alone with ready bytes.
 */
#include "cli/document_output.h"

#include <unistd.h>

#include "cli/commands.h"
#include "formats/document_docx.h"
#include "formats/document_odt.h"
#include "formats/document_pdf.h"
#include "formats/document_text.h"
#include "storage/file_write.h"
#include "storage/save_file.h"

namespace {

struct FormatName {
  std::string_view name;
  DocumentFormat format;
  bool binary;  // a screenful of noise on a terminal
};

// The order here is the order of the choices in the usage message.
constexpr FormatName FORMATS[] = {{"doc", DocumentFormat::DOC, false},
                                  {"text", DocumentFormat::TEXT, false},
                                  {"pdf", DocumentFormat::PDF, true},
                                  {"docx", DocumentFormat::DOCX, true},
                                  {"odt", DocumentFormat::ODT, true}};

// Only doc is ever held back, and only under Formats::ALL_BUT_DOC.
bool offered(const FormatName& f, Formats allowed) {
  return allowed == Formats::ALL || f.format != DocumentFormat::DOC;
}

// The names as a usage message lists them: "doc|text|pdf|docx|odt".
std::string names_of(Formats allowed) {
  std::string names;
  for (const FormatName& f : FORMATS) {
    if (!offered(f, allowed)) continue;
    if (!names.empty()) names += '|';
    names += f.name;
  }
  return names;
}

// Shifts every character by the distance from 'a' to 'A', so it is right only for lowercase ASCII
// letters, as in the names of FORMATS: "docx" gives "DOCX". A digit or hyphen in a new name would
// come out wrong.
std::string upper(std::string_view name) {
  std::string s(name);
  for (char& c : s) c = static_cast<char>(c - 'a' + 'A');
  return s;
}

}  // namespace

std::optional<OutputChoice> chosen_output(std::string_view command, const CommandLine& line,
                                          Formats allowed, DocumentFormat fallback,
                                          int& refused) {
  // The paper is checked whatever the format, so an unknown one is refused even for text.
  const std::optional<Paper> paper = paper_named(line.value("paper", "letter"));
  if (!paper) {
    refused =
        usage_error(command, "unknown paper '" + line.value("paper") + "' (choose letter|a4)");
    return std::nullopt;
  }
  // The fallback returns before the terminal check, which therefore covers only a format named
  // with --format.
  if (!line.has("format")) return OutputChoice{fallback, *paper};
  const std::string name = line.value("format");
  for (const FormatName& f : FORMATS) {
    const auto& [n, format, binary] = f;
    // A format that exists but is not offered is skipped like a wrong name and ends in the
    // "unknown format" error, whose list leaves it out too.
    if (n != name || !offered(f, allowed)) continue;
    // -o - says that binary on a terminal is meant.
    if (binary && !line.has("output") && ::isatty(STDOUT_FILENO) == 1) {
      const std::string article = format == DocumentFormat::ODT ? "an " : "a ";
      refused = usage_error(command, article + upper(n) +
                                         " is not written to a terminal: name a file with -o FILE "
                                         "(-o - writes it there all the same)");
      return std::nullopt;
    }
    return OutputChoice{format, *paper};
  }
  refused =
      usage_error(command, "unknown format '" + name + "' (choose " + names_of(allowed) + ")");
  return std::nullopt;
}

int deliver_document(const CommandLine& line, const LineTable& document, const OutputChoice& output,
                     std::string_view title) {
  std::string bytes;
  switch (output.format) {
    case DocumentFormat::DOC:
      bytes = document_file_bytes(document);
      break;
    case DocumentFormat::TEXT:
      bytes = document_utf8_text(document);
      break;
    case DocumentFormat::PDF:
      bytes = document_pdf(document, cp437_line_to_utf8(title), output.paper);
      // For PDF, DOCX and ODT empty bytes mean failure. Returning here, before deliver_bytes(),
      // leaves an existing OUT untouched.
      if (bytes.empty()) return job_error("the PDF could not be made");
      break;
    case DocumentFormat::DOCX:
      bytes = document_docx(document, cp437_line_to_utf8(title), output.paper);
      if (bytes.empty()) return job_error("the DOCX file could not be made");
      break;
    case DocumentFormat::ODT:
      bytes = document_odt(document, cp437_line_to_utf8(title), output.paper);
      if (bytes.empty()) return job_error("the ODT file could not be made");
      break;
  }
  return deliver_bytes(line, bytes);
}

int deliver_bytes(const CommandLine& line, const std::string& bytes) {
  // Only the exact name "-" means standard output; "./-" writes a file of that name.
  const std::string out = line.value("output", "-");
  if (out == "-") {
    if (!write_all(STDOUT_FILENO, bytes)) return job_error("cannot write to standard output");
    return CLI_OK;
  }
  const WriteOutcome written = write_output(out, bytes);
  if (!written) return job_error(out + ": " + written.reason());
  return CLI_OK;
}
