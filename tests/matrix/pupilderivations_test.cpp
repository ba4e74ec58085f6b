/*
 * Checks DeriveClassFilePupils, which converts the raw fixed-width pupil records in
 * AdvStringGridOld into model values and the pupil and teacher grids. Model values include marks,
 * interests, minutes, means, the home load index and psychology values. Versions 0 and 2 are
 * derived. A version 2 file whose first record carries "-1" becomes version 1, and other versions
 * only get their grids sized. Every row is converted before anything is stored, so a conversion
 * error leaves model and matrix equal to their earlier copies. Version2Column, HomeLoadIndex and
 * PsychologyValues are also tested directly. Raw builds the records and Derive runs the
 * conversion.
 */
#include "matrix/pupilderivations.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "platform/numbertext.h"

namespace {

using classdata::ClassModel;
using matrix::MatrixState;

// A class of `pupils` raw records, every field "0" but the names and the sex code.
struct Raw {
  ClassModel model;
  MatrixState matrix;
  classdata::TechnicalIndicators tech;

  // Version 2 records fill 112 fields and the others 66, but the grid always has 112 columns.
  // Values are padded with blanks as in a loaded file, and the sex code " 1" is what tech.boys
  // counts.
  Raw(int version, int pupils) {
    model.DataVersion = version;
    model.PupilCount = pupils;
    auto& g = matrix.AdvStringGridOld;
    g.Resize(112, pupils + 1);
    const int fields = version == 2 ? 112 : 66;
    for (int w = 1; w <= pupils; ++w) {
      for (int f = 1; f < fields; ++f) g.SetCell(f, w, " 0          ");
      g.SetCell(0, w, "Ученик " + platform::IntegerText(w) + "    ");
      g.SetCell(1, w, " 1          ");
    }
  }
  void Set(int col, int row, const std::string& text) { matrix.AdvStringGridOld.SetCell(col, row, text); }
  void Derive() { matrix::DeriveClassFilePupils(model, matrix, tech); }
};

// Version2Column(grid, row, base, slot) picks the column for a slot. With a non-zero cell 19 (base
// + 5), slot 6 reads that cell. If cell 19 reads 0, blanks trimmed, slot 6 reads base + 7 (column
// 21) instead. The other slots map as listed: 1→14, 5→18, 7→20, 8→22, 10→24.
TEST(PupilDerivations, Version2ColumnTakesFileSubjectEightForAMissingLanguage) {
  const struct {
    const char* subject6;
    int slot, column;
  } cases[] = {{"4", 6, 19}, {"0", 6, 21}, {" 0 ", 6, 21}, {"0", 1, 14}, {"0", 5, 18},
               {"0", 7, 20}, {"0", 8, 22}, {"0", 10, 24}};
  for (const auto& c : cases) {
    grids::StringGrid g(112, 2);
    g.SetCell(19, 1, c.subject6);
    EXPECT_EQ(matrix::Version2Column(g, 1, 14, c.slot), c.column) << c.subject6 << " " << c.slot;
  }
}

// Each of the five quantities starting at 14, 26, 38, 50 and 62 has its own subject-6 cell and
// file-subject-8 cell. Pupil 1's "0" sends all five to the file-subject-8 value 17 (mark 4).
TEST(PupilDerivations, Version2MissingLanguageTakesEveryQuantityFromFileSubjectEight) {
  Raw r(2, 2);
  // Pupil 1 has no first language ("0" in every quantity's file subject 6), pupil 2 has one.
  for (int base : {14, 26, 38, 50, 62}) {
    r.Set(base + 5, 1, base == 14 ? "0" : " 0 ");
    r.Set(base + 7, 1, base == 14 ? "4" : " 17");
    r.Set(base + 5, 2, base == 14 ? "5" : " 11");
    r.Set(base + 7, 2, base == 14 ? "3" : " 13");
  }
  r.Derive();
  const auto& m = r.model;
  EXPECT_EQ(m.PupilSubjectMarks[1][6], 4);
  EXPECT_EQ(m.PupilSubjectInterest[1][6], 17);
  EXPECT_EQ(m.PupilAttentionMinutes[1][6], 17);
  EXPECT_EQ(m.PupilHomeMinutes[1][6], 17);
  EXPECT_EQ(m.PupilSubjectFifthValues[1][6], 17);
  EXPECT_EQ(m.PupilSubjectMarks[2][6], 5);
  EXPECT_EQ(m.PupilHomeMinutes[2][6], 11);
  // Both languages count into the class mark of slot 6 and its mark counts.
  EXPECT_EQ(m.SubjectMarkSum[6], 4 + 5 + 3);
  EXPECT_EQ(m.SubjectMark5[6], 6.0);
  EXPECT_EQ(m.GradeCounts[6].Count3, 1);
  EXPECT_EQ(m.GradeCounts[6].Count4, 1);
  EXPECT_EQ(m.GradeCounts[6].Count5, 1);
  EXPECT_EQ(m.GradeCounts[0].Count3 + m.GradeCounts[0].Count4 + m.GradeCounts[0].Count5, 3);
  EXPECT_EQ(r.matrix.teachers.AdvStringGrid5.Cell(6, 1), "6");
  EXPECT_EQ(r.matrix.teachers.Grid_Prep_Copy.Cell(1, 6), "6");
  EXPECT_EQ(r.matrix.teachers.Grid_Prep_Copy.Cell(1, 5), "");
}

// Version 0 marks sit in columns 9 to 15. The mean skips zeros: (5 + 4 + 4 + 5 + 3) / 5 = 4.2. It
// is written with Mark20 into columns 10 and 11 of both pupil grids.
TEST(PupilDerivations, Version0MeanMarkSkipsZeros) {
  Raw r(0, 1);
  const char* marks[] = {"5", "4", "0", "0", "4", "5", "3"};
  for (int s = 0; s < 7; ++s) r.Set(9 + s, 1, marks[s]);
  r.Derive();
  EXPECT_EQ(r.model.PupilMeanMark[1], 4.2);
  EXPECT_EQ(r.model.PupilMark20[1], 15);  // round(2.2 × 6.6666)
  EXPECT_EQ(r.matrix.pupils.Grid_Pup.Cell(10, 1), "4.2");
  EXPECT_EQ(r.matrix.pupils.Grid_Pup.Cell(11, 1), "15");
  EXPECT_EQ(r.matrix.pupils.Grid_Pup2.Cell(10, 1), "4.2");
  EXPECT_EQ(r.matrix.pupils.Grid_Pup2.Cell(11, 1), "15");
  EXPECT_EQ(r.model.SubjectMark5[3], 0);
  EXPECT_EQ(r.matrix.teachers.AdvStringGrid5.Cell(1, 1), "5");
}

// Pupil 1 has only zero marks, so its mean and Mark20 stay 0 and their grid cells are left empty
// rather than "0".
TEST(PupilDerivations, PupilWithoutMarksHasNoMean) {
  Raw r(0, 2);
  r.Set(9, 2, "4");
  r.Derive();
  EXPECT_EQ(r.model.PupilMeanMark[1], 0);
  EXPECT_EQ(r.model.PupilMark20[1], 0);
  EXPECT_EQ(r.matrix.pupils.Grid_Pup.Cell(10, 1), "");
  EXPECT_EQ(r.matrix.pupils.Grid_Pup.Cell(11, 1), "");
  EXPECT_EQ(r.model.PupilMeanMark[2], 4);
  EXPECT_EQ(r.model.SubjectMark5[1], 2);  // a 0 mark counts into the class mark
}

// The divisor is PupilCount, not the number of pupils with marks: 20 × 4 / 25 = 3.2.
TEST(PupilDerivations, ClassMarkCountsEveryPupil) {
  Raw r(0, 25);
  for (int w = 1; w <= 20; ++w) r.Set(9, w, "4");
  r.Derive();
  EXPECT_EQ(r.model.SubjectMark5[1], 3.2);
  EXPECT_EQ(r.matrix.teachers.AdvStringGrid5.Cell(1, 1), "3.2");
  EXPECT_EQ(r.model.GradeCounts[1].Count4, 20);
  EXPECT_EQ(r.model.GradeCounts[0].Count4, 20);
  EXPECT_EQ(r.model.GradeCounts[0].Count2, 0);
}

// In version 0, attention values come from columns 23 and 29. Only non-zero values are averaged,
// and halves round to even: 10.5 gives 10 and 11.5 gives 12.
TEST(PupilDerivations, MeanAttentionOverNonZeroValuesTiesToEven) {
  const struct {
    const char* a;
    const char* b;
    double mean;
  } cases[] = {{" 10", " 11", 10}, {" 11", " 12", 12}, {" 0", " 0", 0}, {" 40", " 0", 40}};
  for (const auto& c : cases) {
    Raw r(0, 1);
    r.Set(23, 1, c.a);
    r.Set(29, 1, c.b);
    r.Derive();
    EXPECT_EQ(r.model.PupilMeanAttention[1], c.mean) << c.a << c.b;
  }
}

// Derive writes the index into column 1 of both pupil grids. Version 0 divides the weighted sum by
// 21 and version 2 by 25, each times 4. So one minute more in a weight-3 column moves the version
// 2 index by 12 / 25 = 0.48.
TEST(PupilDerivations, HomeLoadIndex) {
  Raw v0(0, 1);
  const int h0[] = {10, 20, 30, 40, 50, 60, 70};  // weighted 780; 780 / 21 × 4 = 148.57
  for (int k = 0; k < 7; ++k) v0.Set(30 + k, 1, platform::IntegerText(h0[k]));
  EXPECT_EQ(matrix::HomeLoadIndex(v0.matrix.AdvStringGridOld, 1, 0), 149);
  v0.Derive();
  EXPECT_EQ(v0.matrix.pupils.Grid_Pup.Cell(1, 1), "149");
  EXPECT_EQ(v0.matrix.pupils.Grid_Pup2.Cell(1, 1), "149");
  EXPECT_EQ(v0.model.PupilHomeMinutes[1][7], 70);

  Raw v2(2, 1);
  for (int c = 50; c <= 61; ++c) v2.Set(c, 1, " 10");  // weights add up to 30; column 61 unused
  EXPECT_EQ(matrix::HomeLoadIndex(v2.matrix.AdvStringGridOld, 1, 2), 48);
  v2.Set(57, 1, " 11");  // file subject 8 weighs 3: 303 / 25 × 4 = 48.48
  EXPECT_EQ(matrix::HomeLoadIndex(v2.matrix.AdvStringGridOld, 1, 2), 48);
  v2.Set(57, 1, " 14");  // 312 / 25 × 4 = 49.92
  EXPECT_EQ(matrix::HomeLoadIndex(v2.matrix.AdvStringGridOld, 1, 2), 50);
}

TEST(PupilDerivations, PsychologyValues) {
  const auto v = matrix::PsychologyValues({5, 6, 7, 8, 3}, 10, 12, 9, 14);
  const std::array<int, 13> expected = {13, 11, 11, 13, 8, 9, 11, 15, 13, 10, 11, 10, 11};
  EXPECT_EQ(v, expected);
  // Field 2 = (I3 + D) / 2 rounds its halves to even.
  EXPECT_EQ(matrix::PsychologyValues({}, 10, 11, 0, 0)[2], 10);
  EXPECT_EQ(matrix::PsychologyValues({}, 10, 13, 0, 0)[2], 12);
}

// "-1" in column 100 of the first record turns version 2 into 1. Columns 86, 89, 90 and 93 feed
// PsychologyValues. Fields 1–12 go to Grid_Pup2 columns 2–13, and names are copied with their
// padding. Both old-style grids get pupils + 1 rows.
TEST(PupilDerivations, Version2PsychologyGridAndVersionOne) {
  Raw r(2, 2);
  const char* f[] = {"-1", "6", "7", "8", "3"};
  for (int k = 0; k < 5; ++k) r.Set(100 + k, 1, f[k]);
  r.Set(86, 1, "14");  // absolute load
  r.Set(89, 1, "12");  // interest in study
  r.Set(90, 1, "10");  // development
  r.Set(93, 1, "9");   // humanities
  r.Derive();
  EXPECT_EQ(r.model.DataVersion, 1);
  const auto expected = matrix::PsychologyValues({-1, 6, 7, 8, 3}, 10, 12, 9, 14);
  for (int k = 0; k <= 12; ++k) EXPECT_EQ(r.model.PupilPsychology[1][k], expected[k]) << k;
  const auto& pup2 = r.matrix.pupils.Grid_Pup2;
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(pup2.Cell(k + 1, 1), platform::IntegerText(expected[k])) << k;
  EXPECT_EQ(pup2.Cell(0, 2), "Ученик 2    ");
  EXPECT_EQ(r.matrix.Grid_Pup2.Cell(6, 0), "Военое");
  EXPECT_EQ(r.matrix.Grid_Pup2.RowCount(), 3);
  EXPECT_EQ(r.matrix.pupils.Grid_Pup.Cell(2, 0), "Нгрз100");
  EXPECT_EQ(r.matrix.pupils.Grid_Pup.Cell(2, 1), "14");
  EXPECT_EQ(r.matrix.Grid_PupOld.RowCount(), 3);
  EXPECT_EQ(r.tech.boys, 2);
}

// The five values of the extra study become integers: at the bound of outside data (±10,000)
// they give the psychological values of the rule (worked by hand, every indicator 0), beyond it
// the file is refused and nothing changes; a number too small for a double reads as 0.
TEST(PupilDerivations, ExtraStudyValuesKeepTheirMeaningOrAreRefused) {
  const struct {
    const char* text;
    std::optional<std::array<int, 13>> psychology;
  } cases[] = {
      {"10000", std::array<int, 13>{14289, 8000, 0, 6, 5010, 17778, 4000, 7505, 17143, 13333, 5000, 6667, 4000}},
      {"-10000", std::array<int, 13>{-14283, -8000, 0, 6, -4990, -17778, -4000, -7495, -17143, -13333, -5000, -6667, -4000}},
      {"1e-5000", std::array<int, 13>{3, 0, 0, 6, 10, 0, 0, 5, 0, 0, 0, 0, 0}},
      {"10000.5", std::nullopt},
      {"2147483647", std::nullopt},
      {"1e15", std::nullopt},
      {"-1e15", std::nullopt},
      {"1e400", std::nullopt},
  };
  for (const auto& c : cases) {
    Raw r(2, 2);
    for (int k = 0; k < 5; ++k) r.Set(100 + k, 1, c.text);
    if (!c.psychology) {
      // A copy of the whole fixture lets a refused value be checked for leaving model and matrix
      // unchanged.
      const Raw before = r;
      EXPECT_THROW(r.Derive(), platform::ConversionError) << c.text;
      EXPECT_TRUE(r.model == before.model) << c.text;
      EXPECT_TRUE(r.matrix == before.matrix) << c.text;
      continue;
    }
    r.Derive();
    for (int k = 0; k <= 12; ++k) EXPECT_EQ(r.model.PupilPsychology[1][k], (*c.psychology)[k]) << c.text << " " << k;
    for (int k = 1; k <= 12; ++k)
      EXPECT_EQ(r.matrix.pupils.Grid_Pup2.Cell(k + 1, 1), platform::IntegerText((*c.psychology)[k])) << c.text << " " << k;
  }
}

// Only the first record's column 100 is read as the marker, so "-1" in pupil 2's record leaves the
// version at 2.
TEST(PupilDerivations, Version2WithoutMarkerStaysTwo) {
  Raw r(2, 2);
  r.Set(100, 2, "-1");  // only the first record marks version 1
  r.Derive();
  EXPECT_EQ(r.model.DataVersion, 2);
}

// Version 3 keeps the model's values and only sizes the pupil grids to PupilCount + 1 rows,
// leaving their cells empty while their headings are set.
TEST(PupilDerivations, OtherVersionsOnlySizeTheGrids) {
  Raw r(3, 4);
  r.model.PupilMeanMark[1] = 3.5;
  r.Derive();
  EXPECT_EQ(r.model.PupilMeanMark[1], 3.5);
  EXPECT_EQ(r.matrix.pupils.Grid_Pup.RowCount(), 5);
  EXPECT_EQ(r.matrix.pupils.Grid_Pup2.RowCount(), 5);
  EXPECT_EQ(r.matrix.pupils.Grid_Pup.Cell(0, 1), "");
  EXPECT_EQ(r.matrix.Grid_Pup2.Cell(13, 0), "ПрофЦенность");
}

// The rows are converted before anything is written: a bad cell of the last pupil leaves the
// first pupil's values and every grid as they were.
TEST(PupilDerivations, ABlankMarkIsAConversionErrorAndChangesNothing) {
  // The blank sits in the last pupil's mark column. The preset 3.5 for pupil 1 would be
  // overwritten if rows were stored before all had converted.
  Raw r(0, 2);
  r.Set(12, 2, " ");
  r.model.PupilMeanMark[1] = 3.5;
  const ClassModel model = r.model;
  const MatrixState matrix = r.matrix;
  EXPECT_THROW(r.Derive(), platform::ConversionError);
  EXPECT_TRUE(r.model == model);
  EXPECT_TRUE(r.matrix == matrix);
}

}  // namespace
