/*
 * Tests the fixed text style sheets that ForReport builds for each ReportSheet kind, and the
 * matching of a style against a sheet. The case table pins the name, font, size, flags and colour
 * of chosen style numbers, and every case checks that only styles 4 and 5 carry the jump flag.
 * FindMatchingTextStyle compares formatting while ignoring the name and the standard flag; it
 * tries the given base index first and then takes the lowest matching number.
 */
#include "reportmodel/textstylesheet.h"

#include <gtest/gtest.h>

namespace reportmodel {
namespace {

TEST(TextStyleSheet, ReportSheets) {
  struct Case {
    ReportSheet report;
    int style;
    const char* name;
    const char* font;
    int size;
    unsigned font_style;
    grids::Color color;
  };
  // font_style is a bit set, so a combination of flags is formed with |.
  const unsigned bu = kFontBold | kFontUnderline;
  const Case cases[] = {
      {ReportSheet::Pupil, 0, "Normal text", "Courier New", 10, 0, 0x000000},
      {ReportSheet::Pupil, 1, "Heading", "Arial", 8, 0, 0x000000},
      {ReportSheet::Pupil, 2, "Subheading", "Arial", 12, kFontBold, 0x000000},
      {ReportSheet::Pupil, 3, "Keywords", "Arial", 10, bu, 0xFF0000},
      {ReportSheet::Pupil, 4, "Jump 1", "Arial", 10, bu, 0xFFFFFF},
      {ReportSheet::Pupil, 5, "Jump 2", "Arial", 12, bu, 0x008000},
      {ReportSheet::Pupil, 6, "Font Style", "Arial", 8, 0, 0xFFFFFF},
      {ReportSheet::Attestation, 2, "Subheading", "Arial", 15, bu, 0x008000},
      {ReportSheet::Attestation, 3, "Keywords", "Arial", 15, 0, 0x153A3E},
      {ReportSheet::Attestation, 6, "Font Style", "Arial", 10, 0, 0xFFFFFF},
      {ReportSheet::Class, 0, "Normal text", "Arial", 10, kFontBold, 0x000000},
      {ReportSheet::Class, 1, "Heading", "Arial", 10, bu, 0x000000},
      {ReportSheet::Class, 2, "Subheading", "Arial", 10, bu | kFontItalic, 0x000000},
      {ReportSheet::Class, 6, "Font Style", "Arial", 10, kFontBold, 0xFFFFFF},
      {ReportSheet::Specialisation, 1, "Heading", "Arial", 10, kFontBold, 0x00FFFF},
      {ReportSheet::Specialisation, 7, "Font Style", "Arial", 10, 0, 0x00FFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(static_cast<int>(c.report)));
    const TextStyleSheet sheet = TextStyleSheet::ForReport(c.report);
    const TextStyle& s = sheet.TextStyleAt(c.style);
    EXPECT_EQ(s.name, c.name);
    EXPECT_EQ(s.font_name, c.font);
    EXPECT_EQ(s.size, c.size);
    EXPECT_EQ(s.font_style, c.font_style);
    EXPECT_EQ(s.color, c.color);
    // In every listed case the jump flag is set exactly for styles 4 and 5. The rich document
    // numbers jumps by this flag.
    EXPECT_EQ(s.jump, c.style == 4 || c.style == 5);
    EXPECT_TRUE(s.standard);
  }
  // Pupil has seven text styles and Specialisation eight, so index 7 exists only in
  // Specialisation. TextStyleAt and ParagraphStyleAt throw out_of_range on a bad index rather than
  // clamping it.
  EXPECT_EQ(TextStyleSheet::ForReport(ReportSheet::Pupil).TextStyleCount(), 7);
  EXPECT_EQ(TextStyleSheet::ForReport(ReportSheet::Specialisation).TextStyleCount(), 8);
  EXPECT_EQ(TextStyleSheet::ForReport(ReportSheet::Class).TextStyleAt(4).hover_color, 0x9DBBB9u);
  const TextStyleSheet sheet = TextStyleSheet::ForReport(ReportSheet::Attestation);
  ASSERT_EQ(sheet.ParagraphStyleCount(), 2);
  EXPECT_EQ(sheet.ParagraphStyleAt(0).name, "Paragraph Style");
  EXPECT_EQ(sheet.ParagraphStyleAt(0).alignment, ParagraphAlignment::Left);
  EXPECT_EQ(sheet.ParagraphStyleAt(1).name, "Centered");
  EXPECT_EQ(sheet.ParagraphStyleAt(1).alignment, ParagraphAlignment::Center);
  EXPECT_THROW(sheet.TextStyleAt(7), std::out_of_range);
  EXPECT_THROW(sheet.ParagraphStyleAt(-1), std::out_of_range);
}

TEST(TextStyleSheet, FindMatchingIgnoresNameAndStandardFlag) {
  TextStyleSheet sheet = TextStyleSheet::ForReport(ReportSheet::Pupil);
  // The probe is a copy of style 6 with a different name and standard flag; it still matches 6,
  // which shows both fields are ignored. After the size changes nothing matches and the result is
  // -1.
  TextStyle probe = TextStyleSheet::CreateTextStyle();
  TextStyleSheet::CopyStyle(probe, sheet.TextStyleAt(6));
  probe.name = "another name";
  probe.standard = false;
  EXPECT_EQ(sheet.FindMatchingTextStyle(probe, 0), 6);
  probe.size = 9;
  EXPECT_EQ(sheet.FindMatchingTextStyle(probe, 6), -1);

  // Two equal styles: the base is tried first, otherwise the lowest number wins.
  TextStyle& copy = sheet.AddTextStyle();
  TextStyleSheet::CopyStyle(copy, sheet.TextStyleAt(1));
  // With styles 1 and 7 now equal, base 7 returns 7 and base 0 falls back to the lowest match, 1.
  // An out-of-range base of 99 is passed over without throwing.
  EXPECT_EQ(sheet.FindMatchingTextStyle(sheet.TextStyleAt(1), 7), 7);
  EXPECT_EQ(sheet.FindMatchingTextStyle(sheet.TextStyleAt(1), 0), 1);
  EXPECT_EQ(sheet.FindMatchingTextStyle(sheet.TextStyleAt(1), 99), 1);
}

}  // namespace
}  // namespace reportmodel
