/*
 * Checks the fixed-width line that BuildFile95Text and N6Click produce from a class model and its
 * grid, and the files N6Click leaves behind. MakeClass fills every source with distinct values so
 * each field can be traced to one input; the layout test decodes the CP1251 bytes and addresses
 * fields by pupil record, subject block or tail offset. The other tests cover the refusal cases,
 * which show their messages and write only the results file, and the line's file name.
 */
#include "matrix/file95.h"

#include <gtest/gtest.h>

#include "matrix/resultsfile.h"
#include "matrixtesthelpers.h"
#include "platform/codepage.h"
#include "platform/recordingui.h"
#include "platform/text.h"

namespace {

using matrixtest::FieldAt;
using matrixtest::ReadBytes;
using matrixtest::TempHome;
namespace fs = std::filesystem;

// Builds the expected text through the same ResultField formatting the writer uses; fields
// compared against literal padded strings are written raw instead.
std::string F(const std::string& text) { return matrix::ResultField(text); }

struct File95Class {
  classdata::ClassModel model;
  // Wide enough that grid columns up to 134 can be set, with one row per pupil.
  grids::StringGrid grid{139, 33};
};

// 25 pupils of grade 9, letter 1, loaded from "<folder>/91.10" as version 3.
File95Class MakeClass(const std::string& folder) {
  File95Class c;
  auto& m = c.model;
  m.DataVersion = 3;
  m.PupilCount = 25;
  m.ClassGrade = 9;
  m.ClassLetterIndex = 1;
  m.ClassFileFolder = folder;
  m.ClassFilePath = folder + "/91.10";
  m.ClassHomeLoadRating = 12;
  m.ClassAttentionRating = 7;
  m.ClassMarkRating = 15;
  m.ClassInterestRatingOnline = 9;
  m.ClassInterestRating = 3;  // the tail carries the online one
  for (int p = 1; p <= 25; ++p) {
    m.PupilNames[p] = matrix::ResultField("Ученик " + platform::IntegerText(p));
    // Odd pupils get "1" and even pupils "2", so pupil 2's raw field 1 reads "2".
    c.grid.SetCell(1, p, p % 2 ? "1" : "2");
    for (int s = 1; s <= 12; ++s) {
      m.PupilAbsoluteLoad[p][s] = 13;  // 2.6 -> 3
      m.PupilSubjectMarks[p][s] = 4.5;
      m.PupilSubjectInterest[p][s] = 60 + s;
      m.PupilAttentionMinutes[p][s] = 30;
      m.PupilHomeMinutes[p][s] = 25;
      m.PupilSubjectFifthValues[p][s] = 5;
      m.PupilSubjectValues[p][s] = s;
    }
    // Only indicators 0 to 7 reach the line: pupil fields 86 to 93 hold 40 to 47.
    for (int f = 0; f < 17; ++f) m.PupilIndicators[p][static_cast<size_t>(f)] = 40 + f;
    m.SociometryCommunication[p] = 3;
    m.SociometryLeadership[p] = 12;
    m.SociometrySport[p] = 100;
    m.SociometryKnowledge[p] = 0;
  }
  // Grid cells on pupil 2's row: column 42 lands in field 94, 47 in 99, 118 in 100, 123 in 112 and
  // 134 in 123.
  c.grid.SetCell(42, 2, "Л1");
  c.grid.SetCell(47, 2, "Т3");
  c.grid.SetCell(118, 2, "x118");
  c.grid.SetCell(123, 2, "x123");
  c.grid.SetCell(134, 2, "abcdefghijklmnop");
  for (int s = 1; s <= 12; ++s) {
    m.SubjectHomeMinutes[s] = 20.5;  // raw: 20 (ties to even)
    m.TeacherTable[s][classdata::kTeacherKnowledge] = 25;  // clamped 19, raw 25
    m.TeacherTable[s][classdata::kTeacherInterest20] = 0.4;  // rounds to 0
    // 11.6 appears as 12 in block field 16.
    m.TeacherTable[s][classdata::kTeacherLessonEff] = 11.6;
    m.SubjectHomeLoad20[s] = 14;
    m.SubjectAttentionMinutes[s] = 31;
    m.SubjectMark20[s] = 13;
  }
  // 7 of 25 pupils is written as the percentage 28 in field 11 of block 9.
  m.ChoiceCounts3[5][8] = 7;  // slot 8 is block 9
  // A decoy: read from this table, the same field would show 4 instead of 28.
  m.ChoiceCounts[5][8] = 1;   // the File95 line reads ChoiceCounts3
  return c;
}

TEST(File95Line, LayoutOfAClassOf25) {
  // "4.5" only matches while the decimal separator is '.'.
  matrixtest::PointSeparator point;
  const File95Class c = MakeClass("/nowhere");
  const std::string text = matrix::BuildFile95Text(c.model, c.grid, 45);
  // One header field, 25 pupil records of 128 fields, 12 blocks of 22 and a 10-field tail give 1 +
  // 3200 + 264 + 10 = 3475 fields of 12 characters.
  ASSERT_EQ(platform::CharCount(text), 3475u * 12);
  const std::string bytes = platform::codepage::Utf8ToCp1251(text);
  // Each character becomes one CP1251 byte, so field offsets can be counted in bytes.
  ASSERT_EQ(bytes.size(), 3475u * 12);
  auto field = [&](size_t i) { return platform::codepage::Cp1251ToUtf8(FieldAt(bytes, i)); };
  auto pupil = [&](int p, size_t f) { return field(1 + static_cast<size_t>(p - 1) * 128 + f); };
  const size_t blocks = 1 + 25 * 128;
  // Block fields are counted from 1, hence the f - 1.
  auto block = [&](int b, size_t f) { return field(blocks + static_cast<size_t>(b - 1) * 22 + f - 1); };
  const size_t tail = blocks + 12 * 22;

  EXPECT_EQ(field(0), F("25"));
  EXPECT_EQ(pupil(2, 0), F("Ученик 2"));
  // Grid column 1 goes out left-aligned and space-padded, not through ResultField.
  EXPECT_EQ(pupil(2, 1), "2           ");
  EXPECT_EQ(pupil(2, 2), F("3"));
  EXPECT_EQ(pupil(2, 9), F("0"));     // the alternative to subject 6
  EXPECT_EQ(pupil(2, 13), F("0"));    // the additional subject
  EXPECT_EQ(pupil(2, 14), F("4.5"));
  EXPECT_EQ(pupil(2, 26), F("61"));
  EXPECT_EQ(pupil(2, 36), F("70"));   // line 11 is subject slot 10
  EXPECT_EQ(pupil(2, 85), F("0"));
  EXPECT_EQ(pupil(2, 86), F("40"));
  EXPECT_EQ(pupil(2, 93), F("47"));
  EXPECT_EQ(pupil(2, 94), F("Л1"));
  EXPECT_EQ(pupil(2, 99), F("Т3"));
  EXPECT_EQ(pupil(2, 100), F("x118"));
  // Seven fields between the grid-fed ones come out as -1 in this class.
  for (size_t f = 105; f <= 111; ++f) EXPECT_EQ(pupil(2, f), F("-1")) << f;
  EXPECT_EQ(pupil(2, 112), F("x123"));
  EXPECT_EQ(pupil(2, 123), "abcdefghijkl");  // cut to 12
  // The sociometry values are raw padded fields; the knowledge value 0 follows in field 127.
  EXPECT_EQ(pupil(2, 124), "3           ");
  EXPECT_EQ(pupil(2, 125), "12          ");
  EXPECT_EQ(pupil(2, 126), "100         ");
  EXPECT_EQ(pupil(25, 0), F("Ученик 25"));

  // 20.5 rounds to 20; the knowledge 25 shows clamped to 19 in field 2 and unclamped in field 4.
  EXPECT_EQ(block(1, 1), F("20"));
  EXPECT_EQ(block(1, 2), F("19"));
  EXPECT_EQ(block(1, 3), F("0"));
  EXPECT_EQ(block(1, 4), F("25"));
  EXPECT_EQ(block(1, 6), F(""));
  EXPECT_EQ(block(1, 16), F("12"));
  EXPECT_EQ(block(1, 17), F("14"));
  EXPECT_EQ(block(1, 19), F("31"));
  EXPECT_EQ(block(1, 20), F("13"));
  EXPECT_EQ(block(9, 11), F("28"));  // 7 of 25 pupils
  // Blocks 8 and 12 stay zero in fields that block 1 fills, even though every subject slot 1 to 12
  // has data.
  EXPECT_EQ(block(8, 1), F("0"));
  EXPECT_EQ(block(8, 2), F("0"));
  EXPECT_EQ(block(12, 19), F("0"));
  EXPECT_EQ(block(12, 21), F(""));

  // School number, grade, letter, an empty field, then the class ratings, ending with the online
  // interest value.
  const char* expected_tail[] = {"45", "9", "1", "", "12", "7", "15", "9"};
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(field(tail + i), F(expected_tail[i])) << i;
  EXPECT_EQ(field(tail + 8), "Sign=File95 ");
  EXPECT_EQ(field(tail + 9), "3           ");
}

TEST(File95Line, SaveWritesTheResultsFileThenTheLine) {
  TempHome home;
  File95Class c = MakeClass(home.path().string());
  // Version 4 is accepted as well as the version 3 of the layout test.
  c.model.DataVersion = 4;
  platform::RecordingUi ui;
  EXPECT_EQ(matrix::N6Click(c.model, c.grid, "45", ui, home.path().string()), matrix::File95Outcome::kWritten);
  ASSERT_EQ(ui.messages.size(), 1u);  // the results text
  // The results file is the class path with "R" appended and holds exactly the one shown message
  // plus CRLF.
  EXPECT_EQ(ReadBytes(home.path() / "91.10R"), ui.messages[0] + "\r\n");
  // Grade 9, letter 1 and school 45 give "9145", with extension ".15".
  const std::string line = ReadBytes(home.path() / "9145.15");
  ASSERT_EQ(line.size(), 3475u * 12 + 2);
  EXPECT_EQ(line.substr(line.size() - 26), "Sign=File95 3           \r\n");
  // The model keeps the line it wrote, which equals the file without its trailing CRLF.
  EXPECT_EQ(platform::codepage::Cp1251ToUtf8(line.substr(0, line.size() - 2)), c.model.File95Text);
  EXPECT_EQ(ui.terminated, 0);
}

TEST(File95Line, Refusals) {
  const struct {
    const char* name;
    int version, pupils, grade, letter;
    const char* school;
    matrix::File95Outcome outcome;
    int refusals;  // how many times the refusal message shows
    bool results_written;
  } cases[] = {
      {"version 2", 2, 25, 9, 1, "45", matrix::File95Outcome::kWrongVersion, 1, false},
      {"version 0", 0, 25, 9, 1, "45", matrix::File95Outcome::kWrongVersion, 1, false},
      {"version 1", 1, 25, 9, 1, "45", matrix::File95Outcome::kWrongVersion, 1, false},
      {"100 pupils", 3, 100, 9, 1, "45", matrix::File95Outcome::kTooManyPupils, 1, true},
      {"school 10000", 3, 25, 9, 1, "10000", matrix::File95Outcome::kInvalidValue, 1, true},
      {"grade 100", 3, 25, 100, 1, "45", matrix::File95Outcome::kInvalidValue, 1, true},
      {"letter 10", 4, 25, 9, 10, "45", matrix::File95Outcome::kInvalidValue, 1, true},
      {"all three", 3, 25, 100, 10, "10000", matrix::File95Outcome::kInvalidValue, 3, true},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.name);
    TempHome home;
    File95Class c = MakeClass(home.path().string());
    c.model.DataVersion = t.version;
    c.model.PupilCount = t.pupils;
    c.model.ClassGrade = t.grade;
    c.model.ClassLetterIndex = t.letter;
    platform::RecordingUi ui;
    EXPECT_EQ(matrix::N6Click(c.model, c.grid, t.school, ui, home.path().string()), t.outcome);

    std::vector<std::string> expected;
    if (t.results_written) expected.push_back(matrix::BuildResultsText(c.model));
    const std::string refusal = t.outcome == matrix::File95Outcome::kWrongVersion   ? matrix::kFile95VersionRefused
                                : t.outcome == matrix::File95Outcome::kTooManyPupils ? matrix::kFile95TooManyPupils
                                                                                      : matrix::kFile95InvalidValue;
    for (int i = 0; i < t.refusals; ++i) expected.push_back(refusal);
    EXPECT_EQ(ui.messages, expected);
    // Only an invalid value ends the run; the other refusals just return.
    EXPECT_EQ(ui.terminated, t.outcome == matrix::File95Outcome::kInvalidValue ? 1 : 0);

    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(home.path())) files.push_back(e.path().filename().string());
    // In no refusal case is the line file written.
    EXPECT_EQ(files, t.results_written ? std::vector<std::string>{"91.10R"} : std::vector<std::string>{});
  }
}

TEST(File95Line, SchoolNumberThatIsNoIntegerWritesNothing) {
  TempHome home;
  File95Class c = MakeClass(home.path().string());
  platform::RecordingUi ui;
  // A school number that is not an integer throws before any message or file.
  EXPECT_THROW(matrix::N6Click(c.model, c.grid, "9 9", ui, home.path().string()), platform::ConversionError);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(fs::is_empty(home.path()));
  // Leading spaces in the school number are dropped.
  EXPECT_EQ(matrix::File95FileName(c.model, " 45"), "9145.15");
  c.model.ClassGrade = 10;
  c.model.ClassLetterIndex = 3;
  // Grade 10, letter 3 and school 1234 give "10" + "3" + "1234" + ".15".
  EXPECT_EQ(matrix::File95FileName(c.model, "1234"), "1031234.15");
}

}  // namespace
