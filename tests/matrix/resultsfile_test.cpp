/*
 * Checks the results file from field form to the bytes on disk. ResultField pads or cuts text to
 * 12 characters. ConvertTo20 maps 100-point values to 20 points, ClampedField keeps them between 0
 * and 19, ChoiceShare gives a rounded percentage and SubjectSlotOfLine maps lines to subject
 * slots. BuildResultsText lays out 12 CRLF lines of 22 fields. ContrTab parses the school number,
 * shows the text and writes it to the class file path plus "R". LoadStringGridR reads the fields
 * back.
 */
#include "matrix/resultsfile.h"

#include <gtest/gtest.h>

#include "matrixtesthelpers.h"
#include "platform/codepage.h"
#include "platform/numbertext.h"
#include "platform/recordingui.h"

namespace {

using matrixtest::FieldAt;
using matrixtest::ReadBytes;
using matrixtest::TempHome;

std::string F(const std::string& text) { return matrix::ResultField(text); }

TEST(ResultsFields, FieldFormAndConversion) {
  EXPECT_EQ(F("45"), "45          ");
  EXPECT_EQ(F("123456789012345"), "123456789012");
  EXPECT_EQ(F("Иванов"), "Иванов      ");  // counted in characters
  EXPECT_EQ(matrix::TextWithBlanks("7", 11), "7           ");

  const struct {
    long double value;
    int k_below, k_above;
    long long converted;
    const char* field;
  } cases[] = {
      {50, 4, 4, 10, "10"},   {100, 5, 4, 22, "19"},  // 22.5 -> 22, clamped
      {0, 4, 4, -2, "0"},     // -2.5 -> -2, clamped
      {0, 5, 4, 0, "0"},      {49.6L, 5, 4, 10, "10"},  // rounded to 50 first
      {70, 5, 4, 15, "15"},   {30, 5, 4, 6, "6"},
      {52, 5, 4, 10, "10"},   // 10.5 ties to even
      {58, 4, 3, 13, "13"},   {46, 4, 4, 9, "9"},
      {96, 4, 4, 22, "19"},   {14, 4, 4, 1, "1"},  // 1 stays 1
      {10, 4, 4, 0, "0"},     {86, 4, 4, 19, "19"},
  };
  for (const auto& c : cases) {
    // ClampedField turns -2 into 0 and 22 into 19, and keeps values already inside, such as 1 and
    // 13.
    EXPECT_EQ(matrix::ConvertTo20(c.value, c.k_below, c.k_above), c.converted) << static_cast<double>(c.value);
    EXPECT_EQ(matrix::ClampedField(c.converted), F(c.field)) << static_cast<double>(c.value);
  }
  // The share is count × 100 / pupils with halves to even: 7 / 25 gives 28, and 1 / 8 = 12.5 gives
  // 12.
  EXPECT_EQ(matrix::ChoiceShare(7, 25), 28);
  EXPECT_EQ(matrix::ChoiceShare(1, 8), 12);  // 12.5 ties to even
  EXPECT_EQ(matrix::ChoiceShare(3, 0), 0);   // no pupils: no share
  const int slots[] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 8, 9, 10, 0};
  for (int line = 1; line <= 12; ++line) EXPECT_EQ(matrix::SubjectSlotOfLine(line), slots[line]) << line;
}

classdata::ClassModel ResultsModel(const std::string& folder) {
  classdata::ClassModel m;
  m.PupilCount = 25;
  for (int s = 1; s <= 12; ++s) m.SubjectHomeMinutes[s] = 20 + s;
  m.SubjectHomeMinutes[1] = 45;
  m.ChoiceCounts[5][1] = 7;   // 28 %
  m.ChoiceCounts[8][2] = 5;   // 20 %
  m.ChoiceCounts3[5][1] = 1;  // the results file reads ChoiceCounts, not ChoiceCounts3
  m.ResultSourceHomeMinutes[8] = 33.4;  // line 9
  m.ResultSourceTable[3][classdata::kTeacherKnowledge] = 70;  // line 3: 15 converted, 70 raw
  m.ResultSourceRelStrictness[3] = 12.6;
  m.ResultSourceMark[3] = 100;
  m.ResultSourceAttention[3] = 31;
  m.ClassFileFolder = folder;
  m.ClassFilePath = folder + "/91.10";
  return m;
}

TEST(ResultsFile, TextOfAHandMadeClass) {
  const classdata::ClassModel m = ResultsModel("/nowhere");
  const std::string text = matrix::BuildResultsText(m);
  // Each line is 22 fields of 12 characters plus CRLF, 266 bytes, so the text is 3192 bytes.
  const size_t line_size = 22 * 12 + 2;
  ASSERT_EQ(text.size(), 12 * line_size);
  // line(i) strips the CRLF. FieldAt counts fields from 0, so "field 6" is index 5.
  auto line = [&](int i) { return text.substr(static_cast<size_t>(i - 1) * line_size, line_size - 2); };
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(text.substr(i * line_size - 2, 2), "\r\n") << i;

  // Line 1: the class's own home minutes, the favourite share; the empty result source gives 0.
  EXPECT_EQ(line(1).substr(0, 12), "45          ");
  EXPECT_EQ(FieldAt(line(1), 10), F("28"));
  EXPECT_EQ(FieldAt(line(1), 1), F("0"));   // 0 on the 100-point scale, k below 5
  EXPECT_EQ(FieldAt(line(1), 5), F(""));    // blank field 6
  EXPECT_EQ(FieldAt(line(2), 14), F("20"));
  EXPECT_EQ(FieldAt(line(3), 1), F("15"));
  EXPECT_EQ(FieldAt(line(3), 3), F("70"));
  EXPECT_EQ(FieldAt(line(3), 4), F("13"));  // 12.6 rounded
  EXPECT_EQ(FieldAt(line(3), 18), F("31"));
  EXPECT_EQ(FieldAt(line(3), 19), F("19"));  // 100 -> 22.5 -> 22, clamped
  EXPECT_EQ(FieldAt(line(7), 0), F("27"));
  EXPECT_EQ(FieldAt(line(9), 0), F("33"));  // lines 9 to 11 take the result source's minutes
  EXPECT_EQ(FieldAt(line(10), 0), F("0"));

  // Lines 8 and 12: "0" in every numeric field, blanks in the blank ones.
  std::string zero_line;
  for (int f = 1; f <= 22; ++f)
    zero_line += (f == 6 || f == 9 || f == 18 || f == 21 || f == 22) ? F("") : F("0");
  EXPECT_EQ(line(8), zero_line);
  EXPECT_EQ(line(12), zero_line);
}

// " 45 " is trimmed and stored as SchoolNumber. The text shown is the text written, followed by
// one more CRLF. LoadStringGridR stores fields in ResultsFields from index 1.
TEST(ResultsFile, ContrTabShowsWritesAndTheLoaderReadsItBack) {
  TempHome home;
  classdata::ClassModel m = ResultsModel(home.path().string());
  platform::RecordingUi ui;
  const std::string text = matrix::ContrTab(m, " 45 ", ui);
  EXPECT_EQ(m.SchoolNumber, 45);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0], text);

  const auto file = home.path() / "91.10R";
  EXPECT_EQ(matrix::ResultsFileName(m), file.string());
  const std::string bytes = ReadBytes(file);
  EXPECT_EQ(bytes, text + "\r\n");  // the file ends with an empty line
  EXPECT_EQ(bytes.substr(0, 12), "45          ");

  classdata::ClassModel loaded;
  matrix::LoadStringGridR(loaded, file.string());
  EXPECT_EQ(loaded.ResultsFields[1], "45          ");
  EXPECT_EQ(loaded.ResultsFields[2], F("0"));
  EXPECT_EQ(loaded.ResultsFields[5], F("0"));

  // A second write replaces the file.
  m.SubjectHomeMinutes[1] = 7;
  matrix::ContrTab(m, "45", ui);
  EXPECT_EQ(ReadBytes(file).substr(0, 12), "7           ");
}

// A bad school number throws ConversionError, and a class with no file path throws runtime_error.
// Neither shows a message or creates a file, and reading an absent file also throws.
TEST(ResultsFile, RefusalsWriteNothing) {
  TempHome home;
  platform::RecordingUi ui;
  classdata::ClassModel m = ResultsModel(home.path().string());
  EXPECT_THROW(matrix::ContrTab(m, "4x", ui), platform::ConversionError);
  classdata::ClassModel unloaded;
  EXPECT_THROW(matrix::ContrTab(unloaded, "45", ui), std::runtime_error);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(std::filesystem::is_empty(home.path()));
  EXPECT_THROW(matrix::LoadStringGridR(m, (home.path() / "absent").string()), std::runtime_error);

  // A folder that cannot be written is an input/output error.
  m.ClassFileFolder = (home.path() / "missing" / "folder").string();
  EXPECT_THROW(matrix::ContrTab(m, "45", ui), std::runtime_error);
}

}  // namespace
