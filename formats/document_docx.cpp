/*
 * Writes a line table as a Word document: seven XML parts, each built as a string and then zipped
 * under its part name. The text goes from word_paragraphs through paragraph and runs to run, which
 * writes the characters. The parts refer to each other by name and id, so a part's name must agree
 * between the content types, the relations and the archive, and the footer's id between the
 * document and its relations. The builders leave their outer elements open and rely on finish to
 * end them.
 */
#include "formats/document_docx.h"

#include <cmath>
#include <string>

#include "formats/word_page.h"
#include "formats/word_paragraphs.h"
#include "formats/xml_writer.h"
#include "formats/zip_archive.h"

namespace {

// Namespaces are compared as plain strings, so they must stay exactly as they are. RELATIONS also
// serves as the prefix of the relation types, as in RELATIONS + "/styles".
constexpr std::string_view MAIN = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr std::string_view RELATIONS =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr std::string_view PACKAGE_RELATIONS =
    "http://schemas.openxmlformats.org/package/2006/relationships";

// Word measures in twentieths of a point.
std::string twips(double points) { return std::to_string(std::lround(points * 20)); }

// The relations and plain XML get their type by extension; the four parts that need a more
// specific one are overridden by name. Part names here start with a slash, while the archive's
// entries do not.
std::string content_types() {
  constexpr std::string_view OFFICE = "application/vnd.openxmlformats-officedocument.";
  const std::string main = std::string(OFFICE) + "wordprocessingml.document.main+xml";
  const std::string styles = std::string(OFFICE) + "wordprocessingml.styles+xml";
  const std::string footer = std::string(OFFICE) + "wordprocessingml.footer+xml";
  XmlWriter x;
  x.open("Types", {{"xmlns", "http://schemas.openxmlformats.org/package/2006/content-types"}})
      .leaf("Default",
            {{"Extension", "rels"},
             {"ContentType", "application/vnd.openxmlformats-package.relationships+xml"}})
      .leaf("Default", {{"Extension", "xml"}, {"ContentType", "application/xml"}})
      .leaf("Override", {{"PartName", "/word/document.xml"}, {"ContentType", main}})
      .leaf("Override", {{"PartName", "/word/styles.xml"}, {"ContentType", styles}})
      .leaf("Override", {{"PartName", "/word/footer1.xml"}, {"ContentType", footer}})
      .leaf("Override",
            {{"PartName", "/docProps/core.xml"},
             {"ContentType", "application/vnd.openxmlformats-package.core-properties+xml"}});
  return x.finish();
}

// The entry point of the package: a reader finds the main document by the relation's type. Targets
// here are relative to the package root.
std::string package_relations() {
  XmlWriter x;
  x.open("Relationships", {{"xmlns", PACKAGE_RELATIONS}})
      .leaf("Relationship", {{"Id", "rId1"},
                             {"Type", std::string(RELATIONS) + "/officeDocument"},
                             {"Target", "word/document.xml"}})
      .leaf("Relationship", {{"Id", "rId2"},
                             {"Type", std::string(PACKAGE_RELATIONS) + "/metadata/core-properties"},
                             {"Target", "docProps/core.xml"}});
  return x.finish();
}

// Targets here are relative to word/, where the document lies. The footer's rId2 is the id that
// the section in body refers to; the styles are found by their type alone.
std::string document_relations() {
  XmlWriter x;
  x.open("Relationships", {{"xmlns", PACKAGE_RELATIONS}})
      .leaf(
          "Relationship",
          {{"Id", "rId1"}, {"Type", std::string(RELATIONS) + "/styles"}, {"Target", "styles.xml"}})
      .leaf("Relationship", {{"Id", "rId2"},
                             {"Type", std::string(RELATIONS) + "/footer"},
                             {"Target", "footer1.xml"}});
  return x.finish();
}

std::string core_properties(std::string_view title) {
  XmlWriter x;
  x.open("cp:coreProperties",
         {{"xmlns:cp", "http://schemas.openxmlformats.org/package/2006/metadata/core-properties"},
          {"xmlns:dc", "http://purl.org/dc/elements/1.1/"}})
      .open("dc:title")
      .text(title);
  return x.finish();
}

std::string styles() {
  // w:sz counts half points, so a 10 point font would be written as 20.
  const std::string half_points = std::to_string(WORD_FONT_POINTS * 2);
  XmlWriter x;
  x.open("w:styles", {{"xmlns:w", MAIN}})
      .open("w:docDefaults")
      .open("w:rPrDefault")
      .open("w:rPr")
      .leaf("w:rFonts", {{"w:ascii", WORD_FONT}, {"w:hAnsi", WORD_FONT}, {"w:cs", WORD_FONT}})
      .leaf("w:sz", {{"w:val", half_points}})
      .close()
      .close()
      .open("w:pPrDefault")
      .open("w:pPr")
      .leaf("w:spacing", {{"w:after", "0"}, {"w:line", "240"}, {"w:lineRule", "auto"}})
      .close()
      .close()
      .close()
      .open("w:style", {{"w:type", "paragraph"}, {"w:default", "1"}, {"w:styleId", "Normal"}})
      .leaf("w:name", {{"w:val", "Normal"}});
  return x.finish();
}

// Without xml:space="preserve" Word drops the blanks at the ends of a run, and with them leading
// blanks or the one before a page number.
void run(XmlWriter& x, std::string_view text) {
  x.open("w:r").open("w:t", {{"xml:space", "preserve"}}).text(text).close().close();
}

// The "1" is only the stored result, shown until Word works out the field.
void field(XmlWriter& x, std::string_view instruction) {
  x.open("w:fldSimple", {{"w:instr", instruction}});
  run(x, "1");
  x.close();
}

// A right tab stop at the full text width pushes the page count against the right margin, with the
// title at the left.
std::string footer(std::string_view title, const Paper& paper) {
  XmlWriter x;
  x.open("w:ftr", {{"xmlns:w", MAIN}})
      .open("w:p")
      .open("w:pPr")
      .open("w:tabs")
      .leaf("w:tab", {{"w:val", "right"}, {"w:pos", twips(text_width(paper))}})
      .close()
      .close();
  run(x, footer_title(title));
  x.open("w:r").leaf("w:tab").close();
  run(x, FOOTER_PAGE);
  field(x, " PAGE ");
  run(x, FOOTER_OF);
  field(x, " NUMPAGES ");
  return x.finish();
}

// The text's tabs as Word's tab elements between its runs.
void runs(XmlWriter& x, std::string_view text) {
  // "a\tb" gives run a, a tab, run b. A tab at the start or end leaves an empty run beside it,
  // which shows nothing.
  for (std::size_t tab; (tab = text.find('\t')) != std::string_view::npos;) {
    run(x, text.substr(0, tab));
    x.open("w:r").leaf("w:tab").close();
    text.remove_prefix(tab + 1);
  }
  run(x, text);
}

void paragraph(XmlWriter& x, const WordParagraph& p, const Paper& paper) {
  x.open("w:p");
  if (p.keep_with_next || p.keep_together || p.indent > 0 || !p.tabs.empty()) {
    x.open("w:pPr");
    // The schema fixes the order of these properties: keepNext, keepLines, tabs, then the indent
    // or the alignment. A new one has to go in at its own place.
    if (p.keep_with_next) x.leaf("w:keepNext");
    if (p.keep_together) x.leaf("w:keepLines");
    if (!p.tabs.empty()) {
      x.open("w:tabs");
      // Stops are kept as text columns and become a distance only here, since columns_width
      // depends on the paper.
      for (const int column : p.tabs)
        x.leaf("w:tab", {{"w:val", "left"}, {"w:pos", twips(columns_width(paper, column))}});
      x.close();
    }
    if (p.centred) {
      x.leaf("w:jc", {{"w:val", "center"}});
    } else if (p.indent > 0) {
      // Only the first line is indented; the lines Word wraps after it start at the margin.
      x.leaf("w:ind", {{"w:firstLine", twips(columns_width(paper, p.indent))}});
    }
    x.close();
  }
  // A blank line still gets its empty w:p, which keeps its height on the page.
  if (!p.text.empty()) runs(x, p.text);
  x.close();
}

std::string body(const LineTable& document, const Paper& paper) {
  XmlWriter x;
  x.open("w:document", {{"xmlns:w", MAIN}, {"xmlns:r", RELATIONS}}).open("w:body");
  for (const WordParagraph& p : word_paragraphs(document)) paragraph(x, p, paper);
  const std::string margin = twips(PDF_MARGIN);
  // The section properties must be the last child of the body and then hold for the whole
  // document. Letter's 612 by 792 points become 12240 by 15840, and A4's width of 595.276 rounds
  // to 11906. Header and footer sit halfway into the margin.
  x.open("w:sectPr")
      .leaf("w:footerReference", {{"w:type", "default"}, {"r:id", "rId2"}})
      .leaf("w:pgSz", {{"w:w", twips(paper.width)}, {"w:h", twips(paper.height)}})
      .leaf("w:pgMar", {{"w:top", margin},
                        {"w:right", margin},
                        {"w:bottom", margin},
                        {"w:left", margin},
                        {"w:header", twips(PDF_MARGIN / 2)},
                        {"w:footer", twips(PDF_MARGIN / 2)},
                        {"w:gutter", "0"}});
  return x.finish();
}

}  // namespace

std::string document_docx(const LineTable& document, std::string_view title, const Paper& paper) {
  // The archive below picks the parts by index, so the order here and the names there must change
  // together: parts[3] is the body and goes to word/document.xml. A further part also needs its
  // content type and a relation.
  const std::string parts[] = {content_types(),       package_relations(),  core_properties(title),
                               body(document, paper), document_relations(), styles(),
                               footer(title, paper)};
  return zip_archive({{.name = "[Content_Types].xml", .bytes = parts[0]},
                      {.name = "_rels/.rels", .bytes = parts[1]},
                      {.name = "docProps/core.xml", .bytes = parts[2]},
                      {.name = "word/document.xml", .bytes = parts[3]},
                      {.name = "word/_rels/document.xml.rels", .bytes = parts[4]},
                      {.name = "word/styles.xml", .bytes = parts[5]},
                      {.name = "word/footer1.xml", .bytes = parts[6]}});
}
