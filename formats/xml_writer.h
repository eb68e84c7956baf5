// XML written as it goes, escaped: the few fixed parts of a word
// processor's file need no document tree.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class XmlWriter {
 public:
  using Attributes = std::initializer_list<std::pair<std::string_view, std::string_view>>;

  XmlWriter();  // the XML declaration

  XmlWriter& open(std::string_view name, Attributes attributes = {});
  XmlWriter& leaf(std::string_view name, Attributes attributes = {});  // an empty element
  XmlWriter& text(std::string_view utf8);
  XmlWriter& close();

  // The document, with whatever is still open closed.
  std::string finish();

 private:
  void tag(std::string_view name, Attributes attributes);

  std::string out_;
  std::vector<std::string> open_;
};
