// Printing: the printer question, then the pages of a document.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "storage/line_file.h"
#include "document_screens/printer.h"

// Lines on every printed page.
inline constexpr int PRINT_PAGE_LINES = 55;

// Lays printed lines out in pages: every page starts with three CR LF and holds
// 55 lines, each sent as a tab, the text and CR LF; a form feed comes before
// every page but the first, or before the first too (the note pad's layout).
class PageLayout {
 public:
  explicit PageLayout(bool form_feed_first) : form_feed_first_(form_feed_first) {}
  void add(std::string_view line);
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
  int on_page_ = 0;  // lines on the current page; 0: the next starts a page
  int pages_ = 0;
  bool form_feed_first_;
};

// The page bytes of lines 0..count-1: three CR LF at the top of every page,
// 55 lines each sent as a tab, the text and CR LF, a form feed between pages.
std::string document_print_bytes(const LineTable& document);

// The box that tells why printing failed: `what`, the reason, and the print
// command's own word on it when it said one.
void tell_print_failure(std::string_view what, const PrintOutcome& outcome);

// Asks "Is printer ready on device PRN: ? " in a box with the given frame
// attribute (pre_qlo cyan on red, rev_qlo grey on black) and prints on Yes.
void print_document(const LineTable& document, std::uint16_t frame_attr);
