/*
 * Builds an OpenDocument text file as a zip of XML parts. The lines first become paragraphs; each
 * distinct look among them becomes one named style in content.xml, and each paragraph then refers
 * to its style by that name. styles.xml holds what does not depend on the lines: the font, the
 * page and the footer. The manifest and the metadata are written apart, and the archive is put
 * together last, with its type in front. Names tie the parts together, so a style or member
 * renamed in one place must be renamed in the others.
 */
#include "formats/document_odt.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "formats/word_page.h"
#include "formats/word_paragraphs.h"
#include "formats/xml_writer.h"
#include "formats/zip_archive.h"

namespace {

// Written twice, as the first member of the archive and as the type of "/" in the manifest, and
// the two must agree. In the archive it starts at byte 38: a zip member's header takes 30 bytes
// and the name "mimetype" 8.
constexpr std::string_view MIME_TYPE = "application/vnd.oasis.opendocument.text";

// The root element of each XML part, with every namespace the parts use.
XmlWriter& open_part(XmlWriter& x, std::string_view root) {
  return x.open(root, {{"xmlns:office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0"},
                       {"xmlns:style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0"},
                       {"xmlns:text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"},
                       {"xmlns:fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"},
                       {"xmlns:svg", "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"},
                       {"xmlns:dc", "http://purl.org/dc/elements/1.1/"},
                       {"office:version", "1.2"}});
}

// std::to_string gives six decimals, so 612 becomes "612.000000pt".
std::string points(double pt) { return std::to_string(pt) + "pt"; }

std::string manifest() {
  XmlWriter x;
  x.open("manifest:manifest",
         {{"xmlns:manifest", "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"},
          {"manifest:version", "1.2"}})
      .leaf("manifest:file-entry", {{"manifest:full-path", "/"},
                                    {"manifest:version", "1.2"},
                                    {"manifest:media-type", MIME_TYPE}});
  // A part added to the archive needs its entry here too, under the same name.
  for (const std::string_view part : {"content.xml", "styles.xml", "meta.xml"})
    x.leaf("manifest:file-entry",
           {{"manifest:full-path", part}, {"manifest:media-type", "text/xml"}});
  return x.finish();
}

std::string meta(std::string_view title) {
  XmlWriter x;
  // The title goes in as it is; escaping & and < is left to the writer.
  open_part(x, "office:document-meta").open("office:meta").open("dc:title").text(title);
  return x.finish();
}

// A paragraph's look: its indentation, centring, keeps and tab stops.
using Look = std::tuple<int, bool, bool, bool, std::vector<int>>;

// A centred paragraph drops its indentation, which would push it off centre. Headings centred from
// columns 20 and 25 thus share one style.
Look look_of(const WordParagraph& p) {
  return {p.centred ? 0 : p.indent, p.centred, p.keep_with_next, p.keep_together, p.tabs};
}

// Spaces in ODF collapse unless written as text:s; a run keeps its first
// blank as a character and counts the rest.
void spaced_run(XmlWriter& x, std::string_view text) {
  // In "a   b" the first pass writes "a " and a text:s counting 2, the second writes "b". A single
  // blank between words is plain text.
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t blanks = text.find("  ", pos);
    if (blanks == std::string_view::npos) {
      x.text(text.substr(pos));
      return;
    }
    x.text(text.substr(pos, blanks + 1 - pos));
    // A run must not end in two or more blanks, or there is no end to find. word_paragraphs sees
    // to that: it trims the text and puts a tab in place of the blanks before an aligned column.
    const std::size_t end = text.find_first_not_of(' ', blanks);
    x.leaf("text:s", {{"text:c", std::to_string(end - blanks - 1)}});
    pos = end;
  }
}

void spaced_text(XmlWriter& x, std::string_view text) {
  // Each tab ends a run and becomes an element of its own, in step with the stops in the
  // paragraph's style, one stop to a tab.
  for (std::size_t tab; (tab = text.find('\t')) != std::string_view::npos;) {
    spaced_run(x, text.substr(0, tab));
    x.leaf("text:tab");
    text.remove_prefix(tab + 1);
  }
  spaced_run(x, text);
}

void paragraph_style(XmlWriter& x, const std::string& name, const Look& look, const Paper& paper) {
  // The names follow the order in look_of. The three bools stand side by side, so a swap would
  // compile and quietly change the layout.
  const auto& [indent, centred, with_next, together, tabs] = look;
  x.open("style:style", {{"style:name", name},
                         {"style:family", "paragraph"},
                         {"style:parent-style-name", "Standard"}});
  // fo:text-indent moves the first line only; the later lines of a wrapped paragraph start at the
  // margin.
  x.open("style:paragraph-properties",
         {{"fo:text-indent", points(columns_width(paper, indent))},
          {"fo:text-align", centred ? "center" : "start"},
          {"fo:keep-with-next", with_next ? "always" : "auto"},
          {"fo:keep-together", together ? "always" : "auto"}});
  if (!tabs.empty()) {
    x.open("style:tab-stops");
    for (const int column : tabs)
      x.leaf("style:tab-stop", {{"style:position", points(columns_width(paper, column))}});
    x.close();
  }
  x.close().close();
}

std::string content(const LineTable& document, const Paper& paper) {
  const std::vector<WordParagraph> paragraphs = word_paragraphs(document);
  // The new number is worked out before the insertion, and a look already there keeps its name:
  // looks A, B, A give P1, P2, P1.
  std::map<Look, std::string> names;
  for (const WordParagraph& p : paragraphs)
    names.try_emplace(look_of(p), "P" + std::to_string(names.size() + 1));
  XmlWriter x;
  open_part(x, "office:document-content").open("office:automatic-styles");
  // Styles come out in the map's order, not by number, which does no harm as paragraphs find them
  // by name.
  for (const auto& [look, name] : names) paragraph_style(x, name, look, paper);
  x.close().open("office:body").open("office:text");
  for (const WordParagraph& p : paragraphs) {
    // at() finds every look, since the loop above entered each paragraph's through the same
    // look_of.
    x.open("text:p", {{"text:style-name", names.at(look_of(p))}});
    spaced_text(x, p.text);
    x.close();
  }
  return x.finish();
}

void page_layout(XmlWriter& x, const Paper& paper) {
  // The footer sits in the bottom margin, as Word puts it: the margin below
  // it and its height with the gap above it make the PDF's inch.
  const std::string half = points(PDF_MARGIN / 2);
  // With a margin of 72 points, 36 lie below the footer, 18 are its least height and 18 the gap
  // above it.
  const std::string quarter = points(PDF_MARGIN / 4);
  x.open("style:page-layout", {{"style:name", "Page"}})
      .leaf("style:page-layout-properties", {{"fo:page-width", points(paper.width)},
                                             {"fo:page-height", points(paper.height)},
                                             {"fo:margin-top", points(PDF_MARGIN)},
                                             {"fo:margin-bottom", half},
                                             {"fo:margin-left", points(PDF_MARGIN)},
                                             {"fo:margin-right", points(PDF_MARGIN)},
                                             {"style:print-orientation", "portrait"}})
      .open("style:footer-style")
      .leaf("style:header-footer-properties",
            {{"fo:min-height", quarter}, {"fo:margin-top", quarter}})
      .close()
      .close();
}

std::string styles(std::string_view title, const Paper& paper) {
  const std::string size = std::to_string(WORD_FONT_POINTS) + "pt";
  XmlWriter x;
  open_part(x, "office:document-styles")
      .open("office:font-face-decls")
      .leaf("style:font-face", {{"style:name", WORD_FONT},
                                {"svg:font-family", "'" + std::string(WORD_FONT) + "'"},
                                {"style:font-family-generic", "roman"}})
      .close()
      .open("office:styles")
      .open("style:default-style", {{"style:family", "paragraph"}})
      .leaf("style:paragraph-properties", {{"fo:margin-top", "0pt"}, {"fo:margin-bottom", "0pt"}})
      .leaf("style:text-properties", {{"style:font-name", WORD_FONT}, {"fo:font-size", size}})
      .close()
      .leaf("style:style", {{"style:name", "Standard"}, {"style:family", "paragraph"}})
      .close()
      .open("office:automatic-styles");
  // Needs office:automatic-styles open, and leaves it open for the footer's style after it.
  page_layout(x, paper);
  // The right-aligned stop at the full text width makes the page number end at the right margin.
  // The last of the four closes below ends office:automatic-styles, not the style.
  x.open("style:style", {{"style:name", "Footer"}, {"style:family", "paragraph"}})
      .open("style:paragraph-properties")
      .open("style:tab-stops")
      .leaf("style:tab-stop",
            {{"style:position", points(text_width(paper))}, {"style:type", "right"}})
      .close()
      .close()
      .close()
      .close()
      .open("office:master-styles")
      .open("style:master-page", {{"style:name", "Standard"}, {"style:page-layout-name", "Page"}})
      .open("style:footer")
      .open("text:p", {{"text:style-name", "Footer"}})
      .text(footer_title(title))
      .leaf("text:tab")
      .text(FOOTER_PAGE)
      .open("text:page-number", {{"text:select-page", "current"}})
      .text("1")
      .close()
      .text(FOOTER_OF)
      .open("text:page-count")
      .text("1");
  // The page count, its paragraph and the elements around them are still open here, and ending
  // them is left to finish().
  return x.finish();
}

}  // namespace

std::string document_odt(const LineTable& document, std::string_view title, const Paper& paper) {
  // The order here fixes the indexes used below. The strings live until zip_archive returns, so
  // its entries need not own their bytes.
  const std::string parts[] = {manifest(), content(document, paper), styles(title, paper),
                               meta(title)};
  // The type first and uncompressed, where a reader looks for it.
  return zip_archive({{.name = "mimetype", .bytes = MIME_TYPE, .stored = true},
                      {.name = "META-INF/manifest.xml", .bytes = parts[0]},
                      {.name = "content.xml", .bytes = parts[1]},
                      {.name = "styles.xml", .bytes = parts[2]},
                      {.name = "meta.xml", .bytes = parts[3]}});
}
