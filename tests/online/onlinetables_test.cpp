/*
 * Tests the online-table helpers that turn the teacher table (prep) and the pupil table (pup) into
 * keys and class-model figures. TeacherKeys and PupilNumberKey build text keys from cells.
 * DeriveArrival rewrites the attention and interest columns of pup in place and fills PupilCount
 * and the mark counts of the model. Ball adds each pupil's marks to per-subject and total counts.
 * PrepOL copies the teacher table and the class values into the model. The cases cover conversion
 * failures and the edges of 32-bit integers.
 */
#include "online/onlinetables.h"

#include <gtest/gtest.h>

#include "fixtures/classgenerator.h"
#include "platform/numbertext.h"

namespace {

using classdata::ClassModel;
using classdata::MarkCounts;
using grids::StringGrid;

// Builds a pup grid with a header row 0 and one row per pupil, with every cell from column 2
// onward set to "0". Columns 0 and 1 and the header row stay unset.
StringGrid PupilsGrid(int pupils) {
  StringGrid pup(online::kPupColumns, pupils + 1);
  for (int r = 1; r <= pupils; ++r)
    for (int c = 2; c < online::kPupColumns; ++c) pup.SetCell(c, r, "0");
  return pup;
}

TEST(TeacherKey, LastCharactersOfTheMarksThenTheMinutes) {
  StringGrid prep(24, 11);
  for (int i = 1; i <= 10; ++i) {
    prep.SetCell(1, i, "3.6");
    prep.SetCell(2, i, "11");
    prep.SetCell(3, i, "4.05");
    prep.SetCell(4, i, "7");
  }
  prep.SetCell(1, 4, "4");
  prep.SetCell(2, 4, "13");
  prep.SetCell(3, 4, "4.38");
  prep.SetCell(4, 4, "25");
  // Each key is the last character of columns 3, 2 and 1, then column 4 whole. For example,
  // "4.05", "11", "3.6" and "7" give '5', '1', '6' and "7", so the key is "5167".
  const auto keys = online::TeacherKeys(prep);
  EXPECT_EQ(keys[1], "5167");   // four characters with one-digit minutes
  EXPECT_EQ(keys[4], "83425");  // five with two digits
  // Row 0 is a header row, so its key is empty.
  EXPECT_EQ(keys[0], "");

  prep.SetCell(2, 9, "");
  // An empty column-2 cell has no last character, so the call throws.
  EXPECT_THROW(online::TeacherKeys(prep), std::runtime_error);
  prep.SetCell(2, 9, "11");
  prep.SetCell(4, 9, "");
  EXPECT_EQ(online::TeacherKeys(prep)[9], "516");  // the minutes may be empty
}

TEST(PupilNumberKey, TwoDigitNumberThenColumns96And95) {
  StringGrid pup = PupilsGrid(3);
  const struct {
    const char* number;
    const char* expected;
  } cases[] = {{"7", "074321"}, {"12", "124321"}, {"10", "104321"}, {"0", "004321"}};
  for (const auto& c : cases) {
    pup.SetCell(97, 1, c.number);
    pup.SetCell(96, 1, "43");
    pup.SetCell(95, 1, "21");
    EXPECT_EQ(online::PupilNumberKey(pup, 1), c.expected) << c.number;
  }
  pup.SetCell(97, 2, "x");
  EXPECT_THROW(online::PupilNumberKey(pup, 2), platform::ConversionError);
}

TEST(ArrivalDerivation, RescalesAttentionAndInterestAndCountsMarks) {
  StringGrid pup = PupilsGrid(2);
  pup.SetCell(22, 1, "8");  // attention of algebra
  pup.SetCell(32, 1, "6");  // interest in algebra
  pup.SetCell(31, 2, "40");
  pup.SetCell(41, 2, "10");
  pup.SetCell(2, 1, "5");
  pup.SetCell(2, 2, "4.3");
  pup.SetCell(3, 1, "3.7");
  ClassModel model;
  // Attention columns (22 to 31) become 40 − v and interest columns (32 to 41) become 2 × w. For
  // example, 8 becomes 32 and 6 becomes 12.
  online::DeriveArrival(model, pup);
  EXPECT_EQ(model.PupilCount, 2);
  EXPECT_EQ(pup.Cell(22, 1), "32");
  EXPECT_EQ(pup.Cell(32, 1), "12");
  EXPECT_EQ(pup.Cell(31, 2), "0");
  EXPECT_EQ(pup.Cell(41, 2), "20");
  // An untouched "0" in an attention column becomes 40.
  EXPECT_EQ(pup.Cell(23, 1), "40");
  // The header cells of columns 95 to 97 are given their own column numbers as text.
  EXPECT_EQ(pup.Cell(95, 0), "95");
  EXPECT_EQ(pup.Cell(96, 0), "96");
  EXPECT_EQ(pup.Cell(97, 0), "97");
  // Subject s is read from column s + 1. Pupil 1 has "5" and pupil 2 has "4.3", so subject 1 gets
  // one 4 and one 5, while index 0 holds the totals over all subjects.
  EXPECT_EQ(model.GradeCounts[1], (MarkCounts{0, 0, 1, 1}));
  EXPECT_EQ(model.GradeCounts[2], (MarkCounts{0, 0, 1, 0}));
  EXPECT_EQ(model.GradeCounts[0], (MarkCounts{0, 0, 2, 1}));

  StringGrid bad = PupilsGrid(2);
  bad.SetCell(35, 2, "3.5");
  ClassModel other;
  EXPECT_THROW(online::DeriveArrival(other, bad), platform::ConversionError);
  // PupilCount is already set when the rescaling of the real "3.5" throws.
  EXPECT_EQ(other.PupilCount, 2);
}

TEST(ArrivalDerivation, ValuesAtTheIntegerEndsRescaleOrAreRefused) {
  // 40 − v and 2 × w must read back as 32-bit integers, as the reports parse them.
  const struct {
    int col;
    const char* text;
    const char* rescaled;  // nullptr: refused
  } cases[] = {
      {22, "2147483647", "-2147483607"},
      {22, "-2147483607", "2147483647"},
      {22, "-2147483608", nullptr},
      {22, "-2147483648", nullptr},
      {32, "1073741823", "2147483646"},
      {32, "1073741824", nullptr},
      {32, "-1073741824", "-2147483648"},
      {32, "-1073741825", nullptr},
      {32, "2147483647", nullptr},
      {32, "-2147483648", nullptr},
  };
  // Each case uses a fresh single-pupil grid so that only the cell under test can overflow or be
  // refused.
  for (const auto& c : cases) {
    StringGrid pup = PupilsGrid(1);
    pup.SetCell(c.col, 1, c.text);
    ClassModel model;
    if (c.rescaled == nullptr) {
      EXPECT_THROW(online::DeriveArrival(model, pup), platform::ConversionError) << c.col << " " << c.text;
    } else {
      online::DeriveArrival(model, pup);
      EXPECT_EQ(pup.Cell(c.col, 1), c.rescaled) << c.col << " " << c.text;
    }
  }
}

TEST(Ball, CountsEachMarkTextAsItsWholeMark) {
  const struct {
    const char* text;
    MarkCounts counted;
  } cases[] = {
      {"2", {1, 0, 0, 0}},   {"2.3", {1, 0, 0, 0}}, {"2.7", {0, 1, 0, 0}}, {"3", {0, 1, 0, 0}},
      {"3.3", {0, 1, 0, 0}}, {"3.7", {0, 0, 1, 0}}, {"4", {0, 0, 1, 0}},   {"4.3", {0, 0, 1, 0}},
      {"4.7", {0, 0, 0, 1}}, {"5", {0, 0, 0, 1}},   {" 4\r", {0, 0, 1, 0}}, {"3.5", {}},
      {"0", {}},             {"", {}},              {"5.0", {}},           {"4,3", {}},
  };
  for (const auto& c : cases) {
    StringGrid pup = PupilsGrid(1);
    // Column 2 (subject 1) is emptied so that only subject 8 feeds the totals.
    pup.SetCell(2, 1, "");
    pup.SetCell(9, 1, c.text);  // subject 8
    ClassModel model;
    // DeriveArrival is not called here, so the pupil count is set by hand.
    model.PupilCount = 1;
    // Ball adds to the existing counts and does not reset them, which the 1 + counted check below
    // relies on.
    model.GradeCounts[8] = {1, 1, 1, 1};
    online::Ball(model, pup);
    const MarkCounts& got = model.GradeCounts[8];
    EXPECT_EQ(got, (MarkCounts{1 + c.counted.Count2, 1 + c.counted.Count3, 1 + c.counted.Count4,
                               1 + c.counted.Count5}))
        << c.text;
    // The totals start from zero and so equal just this one mark. Texts such as "3.5", "5.0" or
    // "4,3" add nothing.
    EXPECT_EQ(model.GradeCounts[0], c.counted) << c.text;
  }
}

TEST(PrepOL, CopiesTheTeachersTableAndTheClassValuesOfRowOne) {
  fixtures::ClassSpec spec;
  spec.grade = 6;
  spec.pupils = 4;
  fixtures::GeneratedClass gen = fixtures::GenerateClass(spec);
  StringGrid pup = gen.pup;
  pup.SetCell(98, 1, "11");
  pup.SetCell(99, 1, "12");
  pup.SetCell(100, 1, "13");
  // PrepOL reads the class ratings only from row 1.
  pup.SetCell(98, 2, "1");  // only row 1 counts
  StringGrid prep = gen.prep;
  prep.SetCell(1, 1, "3.87");
  prep.SetCell(6, 1, "27.5");
  prep.SetCell(14, 1, "9");
  prep.SetCell(17, 1, "23");
  prep.SetCell(21, 1, "15");
  // PrepOL must parse "3.87" with a point, and afterwards the separator is '.', as the check below
  // shows.
  platform::SetDecimalSeparator(',');
  ClassModel model;
  model.ClassNumber = 6;
  model.SubjectMark5[classdata::kPhysics] = -1;
  model.SubjectMark5[classdata::kChemistry] = -2;
  model.TeacherTable[classdata::kPhysics][classdata::kTeacherRating] = -3;
  online::PrepOL(model, prep, pup);
  EXPECT_EQ(platform::DecimalSeparator(), '.');
  EXPECT_EQ(model.ClassHomeLoadRating, 11);
  EXPECT_EQ(model.ClassAttentionRating, 12);
  EXPECT_EQ(model.ClassMarkRating, 13);
  // Prep row r fills subject r. Column 1 gives the five-point mark, column 2 the twenty-point mark
  // and column 6 the attention minutes.
  EXPECT_DOUBLE_EQ(model.SubjectMark5[1], 3.87);
  EXPECT_DOUBLE_EQ(model.SubjectAttentionMinutes[1], 27.5);
  EXPECT_EQ(model.TeacherTable[1][classdata::kTeacherDemand], 9);
  // Column 17 of row 1 lands in ChoiceCounts3[5][1].
  EXPECT_EQ(model.ChoiceCounts3[5][1], 23);
  EXPECT_EQ(model.TeacherTable[1][classdata::kTeacherRating], 15);
  EXPECT_EQ(model.SubjectMark20[10], platform::ParseInteger(prep.Cell(2, 10)));
  // Grade 6 takes neither physics nor chemistry: their slots stay.
  EXPECT_EQ(model.SubjectMark5[classdata::kPhysics], -1);
  EXPECT_EQ(model.SubjectMark5[classdata::kChemistry], -2);
  EXPECT_EQ(model.TeacherTable[classdata::kPhysics][classdata::kTeacherRating], -3);

  model.ClassNumber = 7;
  online::PrepOL(model, prep, pup);
  // At grade 7 physics is read but chemistry still is not.
  EXPECT_EQ(model.SubjectMark5[classdata::kPhysics], 0);  // the "0" row is read at grade 7
  EXPECT_EQ(model.SubjectMark5[classdata::kChemistry], -2);

  prep.SetCell(5, 4, "12.5");  // a real in an integer column
  // Column 5 must hold an integer, so "12.5" is refused.
  EXPECT_THROW(online::PrepOL(model, prep, pup), platform::ConversionError);
}

}  // namespace
