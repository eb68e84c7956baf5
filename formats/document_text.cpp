/*
 * Looks up each code page 437 byte in a Unicode table and appends it as UTF-8, line by line.
 */
#include "formats/document_text.h"

#include "charset/cp437.h"

std::string cp437_line_to_utf8(std::string_view line) {
  std::string text;
  // Without the cast, bytes from 0x80 up could index below the table where char is signed.
  for (const char c : line) append_utf8(CP437_TO_UNICODE[static_cast<unsigned char>(c)], text);
  return text;
}

std::string document_utf8_text(const LineTable& document) {
  std::string text;
  for (int i = 0; i < document.count; ++i) (text += cp437_line_to_utf8(document.line[i])) += '\n';
  return text;
}
