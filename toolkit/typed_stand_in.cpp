// A table of our own rather than iconv's //TRANSLIT: that one follows the
// locale (in the C locale most characters become '?', a character lost
// without a sign) and may turn a character into one code page 437 holds only
// at a control code, which a field cannot take. The letters come from their
// Unicode decompositions with the accents dropped; the rest are the usual
// plain-text spellings.
#include "toolkit/typed_stand_in.h"

#include <algorithm>
#include <array>

namespace {

struct StandIn {
  char32_t c;
  std::string_view text;
};

// Sorted by character for a binary search.
constexpr std::array STAND_INS = std::to_array<StandIn>({
    {0x00A4, "$"},  // currency sign
    {0x00A6, "|"},  // broken bar
    {0x00A8, "\""},  // diaeresis
    {0x00A9, "(C)"},  // copyright sign
    {0x00AD, "-"},  // soft hyphen
    {0x00AE, "(R)"},  // registered sign
    {0x00AF, "-"},  // macron
    {0x00B3, "3"},  // superscript three
    {0x00B4, "'"},  // acute accent
    {0x00B8, ","},  // cedilla
    {0x00B9, "1"},  // superscript one
    {0x00BE, "3/4"},  // vulgar fraction three quarters
    {0x00C0, "A"},  // latin capital letter a with grave
    {0x00C1, "A"},  // latin capital letter a with acute
    {0x00C2, "A"},  // latin capital letter a with circumflex
    {0x00C3, "A"},  // latin capital letter a with tilde
    {0x00C8, "E"},  // latin capital letter e with grave
    {0x00CA, "E"},  // latin capital letter e with circumflex
    {0x00CB, "E"},  // latin capital letter e with diaeresis
    {0x00CC, "I"},  // latin capital letter i with grave
    {0x00CD, "I"},  // latin capital letter i with acute
    {0x00CE, "I"},  // latin capital letter i with circumflex
    {0x00CF, "I"},  // latin capital letter i with diaeresis
    {0x00D0, "D"},  // latin capital letter eth
    {0x00D2, "O"},  // latin capital letter o with grave
    {0x00D3, "O"},  // latin capital letter o with acute
    {0x00D4, "O"},  // latin capital letter o with circumflex
    {0x00D5, "O"},  // latin capital letter o with tilde
    {0x00D7, "x"},  // multiplication sign
    {0x00D8, "O"},  // latin capital letter o with stroke
    {0x00D9, "U"},  // latin capital letter u with grave
    {0x00DA, "U"},  // latin capital letter u with acute
    {0x00DB, "U"},  // latin capital letter u with circumflex
    {0x00DD, "Y"},  // latin capital letter y with acute
    {0x00DE, "TH"},  // latin capital letter thorn
    {0x00E3, "a"},  // latin small letter a with tilde
    {0x00F0, "d"},  // latin small letter eth
    {0x00F5, "o"},  // latin small letter o with tilde
    {0x00F8, "o"},  // latin small letter o with stroke
    {0x00FD, "y"},  // latin small letter y with acute
    {0x00FE, "th"},  // latin small letter thorn
    {0x0100, "A"},  // latin capital letter a with macron
    {0x0101, "a"},  // latin small letter a with macron
    {0x0102, "A"},  // latin capital letter a with breve
    {0x0103, "a"},  // latin small letter a with breve
    {0x0104, "A"},  // latin capital letter a with ogonek
    {0x0105, "a"},  // latin small letter a with ogonek
    {0x0106, "C"},  // latin capital letter c with acute
    {0x0107, "c"},  // latin small letter c with acute
    {0x0108, "C"},  // latin capital letter c with circumflex
    {0x0109, "c"},  // latin small letter c with circumflex
    {0x010A, "C"},  // latin capital letter c with dot above
    {0x010B, "c"},  // latin small letter c with dot above
    {0x010C, "C"},  // latin capital letter c with caron
    {0x010D, "c"},  // latin small letter c with caron
    {0x010E, "D"},  // latin capital letter d with caron
    {0x010F, "d"},  // latin small letter d with caron
    {0x0110, "D"},  // latin capital letter d with stroke
    {0x0111, "d"},  // latin small letter d with stroke
    {0x0112, "E"},  // latin capital letter e with macron
    {0x0113, "e"},  // latin small letter e with macron
    {0x0114, "E"},  // latin capital letter e with breve
    {0x0115, "e"},  // latin small letter e with breve
    {0x0116, "E"},  // latin capital letter e with dot above
    {0x0117, "e"},  // latin small letter e with dot above
    {0x0118, "E"},  // latin capital letter e with ogonek
    {0x0119, "e"},  // latin small letter e with ogonek
    {0x011A, "E"},  // latin capital letter e with caron
    {0x011B, "e"},  // latin small letter e with caron
    {0x011C, "G"},  // latin capital letter g with circumflex
    {0x011D, "g"},  // latin small letter g with circumflex
    {0x011E, "G"},  // latin capital letter g with breve
    {0x011F, "g"},  // latin small letter g with breve
    {0x0120, "G"},  // latin capital letter g with dot above
    {0x0121, "g"},  // latin small letter g with dot above
    {0x0122, "G"},  // latin capital letter g with cedilla
    {0x0123, "g"},  // latin small letter g with cedilla
    {0x0124, "H"},  // latin capital letter h with circumflex
    {0x0125, "h"},  // latin small letter h with circumflex
    {0x0126, "H"},  // latin capital letter h with stroke
    {0x0127, "h"},  // latin small letter h with stroke
    {0x0128, "I"},  // latin capital letter i with tilde
    {0x0129, "i"},  // latin small letter i with tilde
    {0x012A, "I"},  // latin capital letter i with macron
    {0x012B, "i"},  // latin small letter i with macron
    {0x012C, "I"},  // latin capital letter i with breve
    {0x012D, "i"},  // latin small letter i with breve
    {0x012E, "I"},  // latin capital letter i with ogonek
    {0x012F, "i"},  // latin small letter i with ogonek
    {0x0130, "I"},  // latin capital letter i with dot above
    {0x0131, "i"},  // latin small letter dotless i
    {0x0132, "IJ"},  // latin capital ligature ij
    {0x0133, "ij"},  // latin small ligature ij
    {0x0134, "J"},  // latin capital letter j with circumflex
    {0x0135, "j"},  // latin small letter j with circumflex
    {0x0136, "K"},  // latin capital letter k with cedilla
    {0x0137, "k"},  // latin small letter k with cedilla
    {0x0138, "q"},  // latin small letter kra
    {0x0139, "L"},  // latin capital letter l with acute
    {0x013A, "l"},  // latin small letter l with acute
    {0x013B, "L"},  // latin capital letter l with cedilla
    {0x013C, "l"},  // latin small letter l with cedilla
    {0x013D, "L"},  // latin capital letter l with caron
    {0x013E, "l"},  // latin small letter l with caron
    {0x013F, "L"},  // latin capital letter l with middle dot
    {0x0140, "l"},  // latin small letter l with middle dot
    {0x0141, "L"},  // latin capital letter l with stroke
    {0x0142, "l"},  // latin small letter l with stroke
    {0x0143, "N"},  // latin capital letter n with acute
    {0x0144, "n"},  // latin small letter n with acute
    {0x0145, "N"},  // latin capital letter n with cedilla
    {0x0146, "n"},  // latin small letter n with cedilla
    {0x0147, "N"},  // latin capital letter n with caron
    {0x0148, "n"},  // latin small letter n with caron
    {0x0149, "'n"},  // latin small letter n preceded by apostrophe
    {0x014A, "N"},  // latin capital letter eng
    {0x014B, "n"},  // latin small letter eng
    {0x014C, "O"},  // latin capital letter o with macron
    {0x014D, "o"},  // latin small letter o with macron
    {0x014E, "O"},  // latin capital letter o with breve
    {0x014F, "o"},  // latin small letter o with breve
    {0x0150, "O"},  // latin capital letter o with double acute
    {0x0151, "o"},  // latin small letter o with double acute
    {0x0152, "OE"},  // latin capital ligature oe
    {0x0153, "oe"},  // latin small ligature oe
    {0x0154, "R"},  // latin capital letter r with acute
    {0x0155, "r"},  // latin small letter r with acute
    {0x0156, "R"},  // latin capital letter r with cedilla
    {0x0157, "r"},  // latin small letter r with cedilla
    {0x0158, "R"},  // latin capital letter r with caron
    {0x0159, "r"},  // latin small letter r with caron
    {0x015A, "S"},  // latin capital letter s with acute
    {0x015B, "s"},  // latin small letter s with acute
    {0x015C, "S"},  // latin capital letter s with circumflex
    {0x015D, "s"},  // latin small letter s with circumflex
    {0x015E, "S"},  // latin capital letter s with cedilla
    {0x015F, "s"},  // latin small letter s with cedilla
    {0x0160, "S"},  // latin capital letter s with caron
    {0x0161, "s"},  // latin small letter s with caron
    {0x0162, "T"},  // latin capital letter t with cedilla
    {0x0163, "t"},  // latin small letter t with cedilla
    {0x0164, "T"},  // latin capital letter t with caron
    {0x0165, "t"},  // latin small letter t with caron
    {0x0166, "T"},  // latin capital letter t with stroke
    {0x0167, "t"},  // latin small letter t with stroke
    {0x0168, "U"},  // latin capital letter u with tilde
    {0x0169, "u"},  // latin small letter u with tilde
    {0x016A, "U"},  // latin capital letter u with macron
    {0x016B, "u"},  // latin small letter u with macron
    {0x016C, "U"},  // latin capital letter u with breve
    {0x016D, "u"},  // latin small letter u with breve
    {0x016E, "U"},  // latin capital letter u with ring above
    {0x016F, "u"},  // latin small letter u with ring above
    {0x0170, "U"},  // latin capital letter u with double acute
    {0x0171, "u"},  // latin small letter u with double acute
    {0x0172, "U"},  // latin capital letter u with ogonek
    {0x0173, "u"},  // latin small letter u with ogonek
    {0x0174, "W"},  // latin capital letter w with circumflex
    {0x0175, "w"},  // latin small letter w with circumflex
    {0x0176, "Y"},  // latin capital letter y with circumflex
    {0x0177, "y"},  // latin small letter y with circumflex
    {0x0178, "Y"},  // latin capital letter y with diaeresis
    {0x0179, "Z"},  // latin capital letter z with acute
    {0x017A, "z"},  // latin small letter z with acute
    {0x017B, "Z"},  // latin capital letter z with dot above
    {0x017C, "z"},  // latin small letter z with dot above
    {0x017D, "Z"},  // latin capital letter z with caron
    {0x017E, "z"},  // latin small letter z with caron
    {0x017F, "s"},  // latin small letter long s
    {0x02BC, "'"},  // modifier letter apostrophe
    {0x2002, " "},  // en space
    {0x2003, " "},  // em space
    {0x2004, " "},  // three-per-em space
    {0x2005, " "},  // four-per-em space
    {0x2006, " "},  // six-per-em space
    {0x2007, " "},  // figure space
    {0x2008, " "},  // punctuation space
    {0x2009, " "},  // thin space
    {0x200A, " "},  // hair space
    {0x2010, "-"},  // hyphen
    {0x2011, "-"},  // non-breaking hyphen
    {0x2012, "-"},  // figure dash
    {0x2013, "-"},  // en dash
    {0x2014, "-"},  // em dash
    {0x2015, "-"},  // horizontal bar
    {0x2018, "'"},  // left single quotation mark
    {0x2019, "'"},  // right single quotation mark
    {0x201A, "'"},  // single low-9 quotation mark
    {0x201B, "'"},  // single high-reversed-9 quotation mark
    {0x201C, "\""},  // left double quotation mark
    {0x201D, "\""},  // right double quotation mark
    {0x201E, "\""},  // double low-9 quotation mark
    {0x201F, "\""},  // double high-reversed-9 quotation mark
    {0x2022, "o"},  // bullet
    {0x2026, "..."},  // horizontal ellipsis
    {0x202F, " "},  // narrow no-break space
    {0x2030, "o/oo"},  // per mille sign
    {0x2032, "'"},  // prime
    {0x2033, "\""},  // double prime
    {0x2039, "<"},  // single left-pointing angle quotation mark
    {0x203A, ">"},  // single right-pointing angle quotation mark
    {0x2044, "/"},  // fraction slash
    {0x20AC, "EUR"},  // euro sign
    {0x2116, "No"},  // numero sign
    {0x2122, "(TM)"},  // trade mark sign
    {0x2190, "<-"},  // leftwards arrow
    {0x2192, "->"},  // rightwards arrow
    {0x2212, "-"},  // minus sign
});

}  // namespace

std::string_view typed_stand_in(char32_t c) {
  const auto it = std::ranges::lower_bound(STAND_INS, c, {}, &StandIn::c);
  return it != STAND_INS.end() && it->c == c ? it->text : std::string_view{};
}
