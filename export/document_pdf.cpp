// Typesetting with cairo and pango: every line drawn at its own place, so
// the pages keep the printer's layout to the line; pango embeds the text
// with the font, which is what makes the PDF searchable.
#include "export/document_pdf.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "export/document_text.h"
#include "output/print.h"

namespace {

// 10 points a character and 12 a line: 66 columns take 4.6 inches and 55
// lines 9.2, inside both papers with an inch of margin at the left and top.
constexpr const char* kFont = "DejaVu Sans Mono 10";
constexpr double kLineHeight = 12;
constexpr double kMargin = 72;
// The printer's three empty lines at the top of every page.
constexpr double kTop = kMargin + 3 * kLineHeight;

template <typename T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* p) const { Free(p); }
};
using Surface = std::unique_ptr<cairo_surface_t, Deleter<cairo_surface_t, cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Deleter<cairo_t, cairo_destroy>>;
using Font = std::unique_ptr<PangoFontDescription,
                             Deleter<PangoFontDescription, pango_font_description_free>>;
void unref_layout(PangoLayout* layout) { g_object_unref(layout); }
using Layout = std::unique_ptr<PangoLayout, Deleter<PangoLayout, unref_layout>>;

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::optional<Paper> paper_named(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const Paper& p : {PAPER_LETTER, PAPER_A4})
    if (p.name == lower) return p;
  return std::nullopt;
}

std::string document_pdf(const LineTable& document, std::string_view title, const Paper& paper) {
  std::string bytes;
  {
    Surface surface(cairo_pdf_surface_create_for_stream(append, &bytes, paper.width, paper.height));
    const std::string title_text(title);
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title_text.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "quillo");
    Context cr(cairo_create(surface.get()));
    Layout layout(pango_cairo_create_layout(cr.get()));
    const Font font(pango_font_description_from_string(kFont));
    pango_layout_set_font_description(layout.get(), font.get());
    for (int i = 0; i < document.count; ++i) {
      const int row = i % PRINT_PAGE_LINES;
      if (i > 0 && row == 0) cairo_show_page(cr.get());
      const std::string text = cp437_line_to_utf8(document.line[i]);
      pango_layout_set_text(layout.get(), text.c_str(), static_cast<int>(text.size()));
      cairo_move_to(cr.get(), kMargin, kTop + row * kLineHeight);
      pango_cairo_show_layout(cr.get(), layout.get());
    }
    cairo_show_page(cr.get());
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {};
  }
  return bytes;
}
