/*
 * Builds the text and paragraph style sheets of the report windows, and looks styles up by number
 * or by their visible properties. ForReport starts from the default sheet and replaces its text
 * styles with the report's own list. Every report gets the same four-part head, then two shared
 * jump styles, then its own "Font Style" entries. Number lookups throw std::out_of_range outside
 * the sheet. FindMatchingTextStyle compares with SameProperties, so two styles that differ only in
 * name or in the standard flag count as one.
 */
#include "reportmodel/textstylesheet.h"

#include <stdexcept>

namespace reportmodel {

namespace {

// Builds a style from the five designed properties. The rest keep their TextStyle defaults: no
// back or hover colour, not a jump, standard.
TextStyle Style(const char* name, const char* font, int size, unsigned font_style, grids::Color color) {
  TextStyle s;
  s.name = name;
  s.font_name = font;
  s.size = size;
  s.font_style = font_style;
  s.color = color;
  return s;
}

using grids::kAqua;
using grids::kBlack;
using grids::kGreen;
using grids::kRed;
using grids::kWhite;
constexpr grids::Color kKeywordTeal = 0x153A3E;
// Bits combine by OR: kBoldUnderline is 1 | 4 = 5, so both Bold() and Underline() are true for it.
constexpr unsigned kBold = kFontBold;
constexpr unsigned kBoldUnderline = kFontBold | kFontUnderline;

}  // namespace

TextStyleSheet::TextStyleSheet()
    : text_styles_{TextStyle{}},
      paragraph_styles_{{"Paragraph Style", ParagraphAlignment::Left},
                        {"Centered", ParagraphAlignment::Center}} {}

TextStyleSheet TextStyleSheet::ForReport(ReportSheet report) {
  TextStyleSheet sheet;
  auto& t = sheet.text_styles_;
  // The constructor's single "Normal text" style is dropped so that the designed list starts at
  // number 0. The paragraph styles from the constructor are kept as they are.
  t.clear();
  switch (report) {
    case ReportSheet::Pupil:
      t.push_back(Style("Normal text", "Courier New", 10, 0, kBlack));
      t.push_back(Style("Heading", "Arial", 8, 0, kBlack));
      t.push_back(Style("Subheading", "Arial", 12, kBold, kBlack));
      t.push_back(Style("Keywords", "Arial", 10, kBoldUnderline, kRed));
      break;
    case ReportSheet::Attestation:
      t.push_back(Style("Normal text", "Courier New", 10, 0, kBlack));
      t.push_back(Style("Heading", "Arial", 8, 0, kBlack));
      t.push_back(Style("Subheading", "Arial", 15, kBoldUnderline, kGreen));
      t.push_back(Style("Keywords", "Arial", 15, 0, kKeywordTeal));
      break;
    case ReportSheet::Class:
      t.push_back(Style("Normal text", "Arial", 10, kBold, kBlack));
      t.push_back(Style("Heading", "Arial", 10, kBoldUnderline, kBlack));
      t.push_back(Style("Subheading", "Arial", 10, kBoldUnderline | kFontItalic, kBlack));
      t.push_back(Style("Keywords", "Arial", 15, 0, kKeywordTeal));
      break;
    case ReportSheet::Specialisation:
      t.push_back(Style("Normal text", "Arial", 10, kBold, kBlack));
      t.push_back(Style("Heading", "Arial", 10, kBold, kAqua));
      t.push_back(Style("Subheading", "Arial", 10, kBoldUnderline | kFontItalic, kBlack));
      t.push_back(Style("Keywords", "Arial", 15, 0, kKeywordTeal));
      break;
  }
  // The two jump styles are common to every report and always take numbers 4 and 5. Only "Jump 1"
  // gets a hover colour; "Jump 2" has none.
  TextStyle jump1 = Style("Jump 1", "Arial", 10, kBoldUnderline, kWhite);
  jump1.hover_color = 0x9DBBB9;
  jump1.jump = true;
  t.push_back(jump1);
  TextStyle jump2 = Style("Jump 2", "Arial", 12, kBoldUnderline, kGreen);
  jump2.jump = true;
  t.push_back(jump2);
  // The closing "Font Style" entries start at number 6. The specialisation sheet adds a second one
  // as number 7, bold white against plain aqua, so SameProperties still tells the two apart.
  switch (report) {
    case ReportSheet::Pupil:
      t.push_back(Style("Font Style", "Arial", 8, 0, kWhite));
      break;
    case ReportSheet::Attestation:
      t.push_back(Style("Font Style", "Arial", 10, 0, kWhite));
      break;
    case ReportSheet::Class:
      t.push_back(Style("Font Style", "Arial", 10, kBold, kWhite));
      break;
    case ReportSheet::Specialisation:
      t.push_back(Style("Font Style", "Arial", 10, kBold, kWhite));
      t.push_back(Style("Font Style", "Arial", 10, 0, kAqua));
      break;
  }
  return sheet;
}

const TextStyle& TextStyleSheet::TextStyleAt(int number) const {
  // Both overloads check the number against the current count. A number such as -1 or
  // TextStyleCount() throws instead of indexing past the vector.
  if (number < 0 || number >= TextStyleCount()) throw std::out_of_range("text style number");
  return text_styles_[static_cast<size_t>(number)];
}

TextStyle& TextStyleSheet::TextStyleAt(int number) {
  if (number < 0 || number >= TextStyleCount()) throw std::out_of_range("text style number");
  return text_styles_[static_cast<size_t>(number)];
}

const ParagraphStyle& TextStyleSheet::ParagraphStyleAt(int number) const {
  if (number < 0 || number >= ParagraphStyleCount()) {
    throw std::out_of_range("paragraph style number");
  }
  return paragraph_styles_[static_cast<size_t>(number)];
}

// Compares font, size, style bits, colours, hover colour and jump. The name and the standard flag
// are ignored, so a renamed copy of a style still matches it.
bool TextStyleSheet::SameProperties(const TextStyle& a, const TextStyle& b) {
  return a.font_name == b.font_name && a.size == b.size && a.font_style == b.font_style &&
         a.color == b.color && a.back_color == b.back_color && a.hover_color == b.hover_color &&
         a.jump == b.jump;
}

// The hint `base` is checked first and is returned when it matches, even if a lower number matches
// too. A base outside the sheet, such as -1, is skipped without error. The scan then returns the
// lowest matching number.
int TextStyleSheet::FindMatchingTextStyle(const TextStyle& style, int base) const {
  if (base >= 0 && base < TextStyleCount() &&
      SameProperties(text_styles_[static_cast<size_t>(base)], style)) {
    return base;
  }
  for (int i = 0; i < TextStyleCount(); ++i) {
    if (SameProperties(text_styles_[static_cast<size_t>(i)], style)) return i;
  }
  return -1;
}

// The returned reference follows std::vector rules: it stays valid only until the next style is
// added.
TextStyle& TextStyleSheet::AddTextStyle() {
  text_styles_.emplace_back();
  return text_styles_.back();
}

}  // namespace reportmodel
