#include "cli/document_output.h"

#include <unistd.h>

#include "cli/commands.h"
#include "formats/document_pdf.h"
#include "formats/document_text.h"
#include "storage/file_write.h"
#include "storage/save_file.h"

namespace {

constexpr std::pair<std::string_view, DocumentFormat> kFormats[] = {
    {"doc", DocumentFormat::doc}, {"text", DocumentFormat::text}, {"pdf", DocumentFormat::pdf}};

}  // namespace

std::optional<OutputChoice> chosen_output(std::string_view command, const CommandLine& line,
                                          std::string_view allowed, DocumentFormat fallback,
                                          int& refused) {
  const std::optional<Paper> paper = paper_named(line.value("paper", "letter"));
  if (!paper) {
    refused =
        usage_error(command, "unknown paper '" + line.value("paper") + "' (choose letter|a4)");
    return std::nullopt;
  }
  if (!line.has("format")) return OutputChoice{fallback, *paper};
  const std::string name = line.value("format");
  for (const auto& [n, format] : kFormats) {
    const std::size_t at = allowed.find(n);
    const bool listed = at != std::string_view::npos &&
                        (at + n.size() == allowed.size() || allowed[at + n.size()] == '|');
    if (n != name || !listed) continue;
    // A PDF on a terminal is a screenful of binary; -o - says it is meant.
    if (format == DocumentFormat::pdf && !line.has("output") && ::isatty(STDOUT_FILENO) == 1) {
      refused = usage_error(command,
                            "a PDF is not written to a terminal: name a file with -o FILE "
                            "(-o - writes it there all the same)");
      return std::nullopt;
    }
    return OutputChoice{format, *paper};
  }
  refused =
      usage_error(command, "unknown format '" + name + "' (choose " + std::string(allowed) + ")");
  return std::nullopt;
}

int deliver_document(const CommandLine& line, const LineTable& document, const OutputChoice& output,
                     std::string_view title) {
  std::string bytes;
  switch (output.format) {
    case DocumentFormat::doc:
      bytes = document_file_bytes(document);
      break;
    case DocumentFormat::text:
      bytes = document_utf8_text(document);
      break;
    case DocumentFormat::pdf:
      bytes = document_pdf(document, cp437_line_to_utf8(title), output.paper);
      if (bytes.empty()) return job_error("the PDF could not be made");
      break;
  }
  return deliver_bytes(line, bytes);
}

int deliver_bytes(const CommandLine& line, const std::string& bytes) {
  const std::string out = line.value("output", "-");
  if (out == "-") {
    if (!write_all(STDOUT_FILENO, bytes)) return job_error("cannot write to standard output");
    return CLI_OK;
  }
  const WriteOutcome written = write_output(out, bytes);
  if (!written) return job_error(out + ": " + written.reason());
  return CLI_OK;
}
