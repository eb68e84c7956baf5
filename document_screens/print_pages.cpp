// The printed page layout, shared by documents and the note pad.
#include "document_screens/print.h"

void PageLayout::add(std::string_view line) {
  if (on_page_ == 0) {
    if (pages_ > 0 || form_feed_first_) bytes_ += '\f';
    bytes_ += "\r\n\r\n\r\n";
    ++pages_;
  }
  bytes_ += '\t';
  bytes_ += line;
  bytes_ += "\r\n";
  if (++on_page_ == PRINT_PAGE_LINES) on_page_ = 0;
}

std::string document_print_bytes(const LineTable& document) {
  PageLayout pages(false);
  for (int i = 0; i < document.count; ++i) pages.add(document.line[i]);
  return pages.bytes();
}
