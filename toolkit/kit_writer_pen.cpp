// The writer's pen: the attributes and colours in force, changed with the
// terminal's own strings, neighbouring graphic-rendition sequences joined
// into one.
#include <cctype>

#include "toolkit/internal/kit_writer.h"

namespace {

// The parameters of a select-graphic-rendition sequence (CSI params m) at
// `pos`, with its length; length 0 where there is none.
struct Rendition {
  std::string_view params;
  std::size_t length = 0;
};

Rendition rendition_at(std::string_view s, std::size_t pos) {
  if (s.substr(pos, 2) != "\x1b[") return {};
  std::size_t i = pos + 2;
  while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == ';')) ++i;
  if (i >= s.size() || s[i] != 'm') return {};
  return {s.substr(pos + 2, i - pos - 2), i + 1 - pos};
}

// "\e[m\e[1m\e[33m" -> "\e[0;1;33m": the terminal applies the parameters of
// one sequence in order, as it applies those of several.
std::string joined_renditions(std::string_view s) {
  std::string out;
  std::size_t i = 0;
  while (i < s.size()) {
    Rendition r = rendition_at(s, i);
    if (r.length == 0) {
      out += s[i++];
      continue;
    }
    const std::size_t first = i;
    std::string params;
    int count = 0;
    for (; r.length != 0; r = rendition_at(s, i), ++count) {
      if (count > 0) params += ';';
      params += r.params.empty() ? "0" : r.params;
      i += r.length;
    }
    if (count == 1) {
      out.append(s.substr(first, i - first));
    } else {
      out += "\x1b[" + params + "m";
    }
  }
  return out;
}

}  // namespace

// Attributes go off only by the full reset, which takes the colours with it.
void TermWriter::set_pen(const Pen& want, std::string& out) {
  if (pen_known_ && pen_ == want) return;
  std::string change;
  const bool reset = !pen_known_ || (pen_.bold && !want.bold) || (pen_.reverse && !want.reverse) ||
                     (pen_.line_drawing && !want.line_drawing && plain(Cap::RMACS).empty());
  if (reset) {
    change += plain(Cap::SGR0);
    pen_ = {};
    pen_known_ = true;
  }
  if (want.bold && !pen_.bold) change += plain(Cap::BOLD);
  if (want.reverse && !pen_.reverse) change += plain(Cap::REV);
  if (want.fg != pen_.fg && want.fg >= 0) change += param(Cap::SETAF, want.fg);
  if (want.bg != pen_.bg && want.bg >= 0) change += param(Cap::SETAB, want.bg);
  if (want.line_drawing != pen_.line_drawing)
    change += want.line_drawing ? plain(Cap::SMACS) : plain(Cap::RMACS);
  out += joined_renditions(change);
  pen_ = want;
}
