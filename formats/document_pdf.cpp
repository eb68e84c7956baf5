// Typesetting with cairo and pango: every line drawn at its own place on a
// grid of the font's own line height, so the columns of the document stay
// as the screen shows them; pango embeds the text with the font, which is
// what makes the PDF searchable.
#include "formats/document_pdf.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "charset/ascii_case.h"
#include "formats/document_text.h"

namespace {

constexpr const char* FONT_FAMILY = "DejaVu Sans Mono";
constexpr int COLUMNS = 66;
// Between the last line of a page and its footer.
constexpr int FOOTER_GAP = 1;

template <typename T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* p) const { Free(p); }
};
using Surface = std::unique_ptr<cairo_surface_t, Deleter<cairo_surface_t, cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Deleter<cairo_t, cairo_destroy>>;
using FontOptions = std::unique_ptr<cairo_font_options_t,
                                    Deleter<cairo_font_options_t, cairo_font_options_destroy>>;
using Font = std::unique_ptr<PangoFontDescription,
                             Deleter<PangoFontDescription, pango_font_description_free>>;
void unref(void* object) { g_object_unref(object); }
using PangoContextPtr = std::unique_ptr<PangoContext, Deleter<void, unref>>;
using Layout = std::unique_ptr<PangoLayout, Deleter<void, unref>>;

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// One line of text at a time in the document's font. Points are the
// surface's units (72 to the inch, no hinting, unrounded glyph positions),
// so what is measured here is what is drawn.
class Typesetter {
 public:
  Typesetter(cairo_t* cr, const Paper& paper)
      : cr_(cr), context_(pango_cairo_create_context(cr)), layout_(nullptr) {
    pango_cairo_context_set_resolution(context_.get(), 72);
    const FontOptions options(cairo_font_options_create());
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context_.get(), options.get());
    pango_context_set_round_glyph_positions(context_.get(), FALSE);
    layout_.reset(pango_layout_new(context_.get()));
    // The size that makes the columns fill the width, from the width they
    // take at a size of 100.
    set_size(100);
    const double full = width(std::string(COLUMNS, 'M'));
    set_size(std::floor(100 * text_width(paper) / full * 100) / 100);
    pitch_ = height("M");
  }

  static double text_width(const Paper& paper) { return paper.width - 2 * PDF_MARGIN; }
  double pitch() const { return pitch_; }

  double width(const std::string& text) { return extents(text).width / double(PANGO_SCALE); }

  // The text with its top left corner at (x, y).
  void show(const std::string& text, double x, double y) {
    extents(text);
    cairo_move_to(cr_, x, y);
    pango_cairo_show_layout(cr_, layout_.get());
  }

 private:
  void set_size(double points) {
    const Font font(pango_font_description_new());
    pango_font_description_set_family(font.get(), FONT_FAMILY);
    pango_font_description_set_absolute_size(font.get(), points * PANGO_SCALE);
    pango_layout_set_font_description(layout_.get(), font.get());
  }

  double height(const std::string& text) { return extents(text).height / double(PANGO_SCALE); }

  PangoRectangle extents(const std::string& text) {
    pango_layout_set_text(layout_.get(), text.c_str(), static_cast<int>(text.size()));
    PangoRectangle logical{};
    pango_layout_get_extents(layout_.get(), nullptr, &logical);
    return logical;
  }

  cairo_t* cr_;
  PangoContextPtr context_;
  Layout layout_;
  double pitch_ = 0;
};

int lines_on_a_page(const Typesetter& type, const Paper& paper) {
  const int rows = static_cast<int>((paper.height - 2 * PDF_MARGIN) / type.pitch());
  return std::max(1, rows - FOOTER_GAP - 1);
}

// "Page N of M" at the right of the bottom line of the text area, the
// title at its left when both fit with room between them.
void draw_footer(Typesetter& type, const Paper& paper, const std::string& title, int page,
                 int pages) {
  const std::string number = "Page " + std::to_string(page) + " of " + std::to_string(pages);
  const double y = paper.height - PDF_MARGIN - type.pitch();
  const double right = paper.width - PDF_MARGIN;
  const double number_width = type.width(number);
  type.show(number, right - number_width, y);
  if (!title.empty() && type.width(title + "    ") + number_width <= Typesetter::text_width(paper))
    type.show(title, PDF_MARGIN, y);
}

}  // namespace

std::optional<Paper> paper_named(std::string_view name) {
  const std::string lower = ascii_lower(name);
  for (const Paper& p : {PAPER_LETTER, PAPER_A4})
    if (p.name == lower) return p;
  return std::nullopt;
}

int pdf_page_lines(const Paper& paper) {
  const Surface surface(
      cairo_pdf_surface_create_for_stream(nullptr, nullptr, paper.width, paper.height));
  const Context cr(cairo_create(surface.get()));
  return lines_on_a_page(Typesetter(cr.get(), paper), paper);
}

std::string document_pdf(const LineTable& document, std::string_view title, const Paper& paper) {
  std::string bytes;
  {
    Surface surface(cairo_pdf_surface_create_for_stream(append, &bytes, paper.width, paper.height));
    const std::string title_text(title);
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title_text.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "quillo");
    Context cr(cairo_create(surface.get()));
    Typesetter type(cr.get(), paper);
    const int per_page = lines_on_a_page(type, paper);
    const int pages = std::max(1, (document.count + per_page - 1) / per_page);
    for (int page = 0; page < pages; ++page) {
      const int first = page * per_page;
      for (int i = first; i < std::min<int>(document.count, first + per_page); ++i)
        type.show(cp437_line_to_utf8(document.line[i]), PDF_MARGIN,
                  PDF_MARGIN + (i - first) * type.pitch());
      draw_footer(type, paper, title_text, page + 1, pages);
      cairo_show_page(cr.get());
    }
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {};
  }
  return bytes;
}
