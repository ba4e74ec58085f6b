// The style sheet that a report's document and its table of contents share: text styles and
// paragraph styles, both addressed by number.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "grids/color.h"

namespace reportmodel {

// Font style bits of a text style.
enum FontStyle : unsigned {
  kFontBold = 1,
  kFontItalic = 2,
  kFontUnderline = 4,
  kFontStrikeOut = 8,
};

struct TextStyle {
  std::string name = "Normal text";
  std::string font_name = "Arial";
  int size = 10;                      // points
  unsigned font_style = 0;            // FontStyle bits
  grids::Color color = grids::kBlack;
  std::optional<grids::Color> back_color;    // none: the document's background shows through
  std::optional<grids::Color> hover_color;   // colour of a jump while the pointer is over it
  bool jump = false;                  // text in this style is a link (hypertext)
  bool standard = true;               // designed with the sheet; styles added at run time are not

  bool Bold() const { return (font_style & kFontBold) != 0; }
  bool Italic() const { return (font_style & kFontItalic) != 0; }
  bool Underline() const { return (font_style & kFontUnderline) != 0; }

  bool operator==(const TextStyle&) const = default;
};

enum class ParagraphAlignment { Left, Center, Right, Justify };

struct ParagraphStyle {
  std::string name;
  ParagraphAlignment alignment = ParagraphAlignment::Left;
  bool operator==(const ParagraphStyle&) const = default;
};

// The report windows whose sheets differ (see TextStyleSheet::ForReport).
enum class ReportSheet { Pupil, Attestation, Class, Specialisation };

class TextStyleSheet {
 public:
  // One "Normal text" style (Arial 10, black) and the two paragraph styles.
  TextStyleSheet();

  // The designed sheet of a report window: text styles 0 to 6 ("Normal text", "Heading",
  // "Subheading", "Keywords", "Jump 1", "Jump 2", "Font Style"; the specialisation report has a
  // second "Font Style" as number 7) and paragraph styles 0 "Paragraph Style" (left) and
  // 1 "Centered" (centred).
  static TextStyleSheet ForReport(ReportSheet report);

  int TextStyleCount() const { return static_cast<int>(text_styles_.size()); }
  // Throws std::out_of_range for a number outside the sheet.
  const TextStyle& TextStyleAt(int number) const;
  TextStyle& TextStyleAt(int number);

  int ParagraphStyleCount() const { return static_cast<int>(paragraph_styles_.size()); }
  const ParagraphStyle& ParagraphStyleAt(int number) const;

  // A free-standing style that belongs to no sheet.
  static TextStyle CreateTextStyle() { return TextStyle{}; }
  // Every property of `from` into `to`.
  static void CopyStyle(TextStyle& to, const TextStyle& from) { to = from; }
  // True when two styles look and act the same: every property but the name and the
  // "standard" flag (those say where a style came from, not what it is).
  static bool SameProperties(const TextStyle& a, const TextStyle& b);
  // The number of a style of the sheet with the same properties as `style` (see
  // SameProperties), trying `base` first and then the others in order; -1 when none.
  int FindMatchingTextStyle(const TextStyle& style, int base) const;
  // Appends a default style; its number is TextStyleCount() - 1.
  TextStyle& AddTextStyle();

  bool operator==(const TextStyleSheet&) const = default;

 private:
  std::vector<TextStyle> text_styles_;
  std::vector<ParagraphStyle> paragraph_styles_;
};

}  // namespace reportmodel
