/*
 * Builds an XML document by appending to one string, with a stack of open element names so that
 * the closing tags match. open pushes a name, close pops the latest, and finish closes the rest
 * and moves the string out, which ends the writer's use. Names and attribute keys go out as given;
 * only attribute values and text are escaped.
 */
#include "formats/xml_writer.h"

namespace {

void escaped(std::string_view text, std::string& out) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      // The cast keeps UTF-8 text whole: where char is signed, bytes from 0x80 up are negative and
      // would fail the comparison.
      default:
        // XML has no control characters but these; a line's bytes arrive as
        // the glyphs the screen shows, so no other one is expected.
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n') out += c;
    }
  }
}

}  // namespace

XmlWriter::XmlWriter() : out_("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n") {}

// Leaves the tag without its end, so that open can add ">" and leaf "/>".
void XmlWriter::tag(std::string_view name, Attributes attributes) {
  (out_ += '<') += name;
  for (const auto& [key, value] : attributes) {
    ((out_ += ' ') += key) += "=\"";
    escaped(value, out_);
    out_ += '"';
  }
}

XmlWriter& XmlWriter::open(std::string_view name, Attributes attributes) {
  tag(name, attributes);
  out_ += '>';
  open_.emplace_back(name);
  return *this;
}

XmlWriter& XmlWriter::leaf(std::string_view name, Attributes attributes) {
  tag(name, attributes);
  out_ += "/>";
  return *this;
}

XmlWriter& XmlWriter::text(std::string_view utf8) {
  escaped(utf8, out_);
  return *this;
}

// Needs an open element, as back() on an empty stack is undefined.
XmlWriter& XmlWriter::close() {
  ((out_ += "</") += open_.back()) += '>';
  open_.pop_back();
  return *this;
}

std::string XmlWriter::finish() {
  while (!open_.empty()) close();
  return std::move(out_);
}
