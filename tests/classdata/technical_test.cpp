/*
 * Checks the indicators computed for a class and the grid that shows them: first its two columns
 * and eleven rows with their headings, centring and row colours, then the class-size, gender-share
 * and variance rows. Each Compute function reads a ClassModel (the gender one also a grid of
 * pupils) and writes text into column 1 of both technical_grid and matrix_grid, which ExpectRow
 * checks together. Numbers become text without a ".0", with halves rounded to even.
 */
#include "classdata/technical.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using classdata::ClassModel;
using classdata::TechnicalIndicators;

// Both grids must hold the same text at `row`, and the streamed row number tells which case
// failed.
void ExpectRow(const TechnicalIndicators& tech, int row, const std::string& value) {
  EXPECT_EQ(tech.technical_grid.Cell(1, row), value) << "row " << row;
  EXPECT_EQ(tech.matrix_grid.Cell(1, row), value) << "row " << row;
}

TEST(TechnicalGrid, NamesAndHeadings) {
  const grids::StringGrid grid = classdata::MakeTechnicalGrid();
  ASSERT_EQ(grid.ColCount(), 2);
  ASSERT_EQ(grid.RowCount(), 11);
  EXPECT_EQ(grid.Cell(0, 0), "Характеристика");
  EXPECT_EQ(grid.Cell(1, 0), "Значение");
  EXPECT_EQ(grid.Cell(0, 6), "Точность показателей преподавателей");
  EXPECT_EQ(grid.Cell(0, 7), "Показатели внешнего влияния");
  EXPECT_EQ(grid.Cell(0, 10), "Дисперсия класса по отношению к учебе");
  EXPECT_TRUE(classdata::TechnicalCellCentered(1, 5));
  EXPECT_TRUE(classdata::TechnicalCellCentered(0, 0));
  EXPECT_FALSE(classdata::TechnicalCellCentered(0, 3));
  EXPECT_EQ(classdata::TechnicalRowColor(2), 0xFFFFFFu);
  EXPECT_EQ(classdata::TechnicalRowColor(3), 0xC9D2D3u);  // Windows colour 13882057
}

// Accuracy is written in tenths, a whole value without ".0" (30 pupils give "0", 2 give "2"), and
// for 40 pupils it falls below zero to "-0.7".
TEST(ClassSizeIndicators, PupilCountAndAccuracyInTenths) {
  const struct {
    int pupils;
    const char* accuracy;
  } cases[] = {{30, "0"}, {12, "1.3"}, {2, "2"}, {1, "2.1"}, {25, "0.4"}, {40, "-0.7"}};
  for (const auto& c : cases) {
    ClassModel model;
    model.PupilCount = c.pupils;
    TechnicalIndicators tech;
    classdata::ComputeClassSizeIndicators(model, tech);
    ExpectRow(tech, classdata::kTechPupilCount, std::to_string(c.pupils));
    ExpectRow(tech, classdata::kTechAccuracy, c.accuracy);
  }
}

// Only a cell reading 1, spaces around it allowed, counts as a boy, while "2", "", "0" and "11"
// count as girls. Shares are whole percents with halves to even: 1 of 8 is 12.5, giving "12", and
// 7 of 8 is 87.5, giving "88", so the two still sum to 100.
TEST(GenderShares, BoysAreOneEverythingElseGirls) {
  const struct {
    int boys;
    int girls;
    const char* boys_percent;
    const char* girls_percent;
  } cases[] = {{13, 12, "52", "48"}, {1, 7, "12", "88"}, {3, 5, "38", "62"}, {0, 4, "0", "100"}, {5, 0, "100", "0"}};
  for (const auto& c : cases) {
    ClassModel model;
    model.PupilCount = c.boys + c.girls;
    // Row 0 of the pupil grid is its heading, so pupils stand in rows 1..PupilCount with their sex
    // in column 1.
    grids::StringGrid pupils(2, model.PupilCount + 1);
    const char* const girl_texts[] = {"2", "", "0", "11"};
    for (int r = 1; r <= model.PupilCount; ++r)
      pupils.SetCell(1, r, r <= c.boys ? (r % 2 ? " 1 " : "1") : girl_texts[r % 4]);
    TechnicalIndicators tech;
    classdata::ComputeGenderShares(model, pupils, tech);
    ExpectRow(tech, classdata::kTechBoys, std::to_string(c.boys));
    ExpectRow(tech, classdata::kTechGirls, std::to_string(c.girls));
    ExpectRow(tech, classdata::kTechBoysPercent, c.boys_percent);
    ExpectRow(tech, classdata::kTechGirlsPercent, c.girls_percent);
  }
  // With no pupils ComputeGenderShares throws std::domain_error, and the boys row left empty shows
  // nothing is written before the throw.
  ClassModel empty;
  TechnicalIndicators tech;
  EXPECT_THROW(classdata::ComputeGenderShares(empty, grids::StringGrid(2, 1), tech), std::domain_error);
  ExpectRow(tech, classdata::kTechBoys, "");
}

// These are sample variances, the squared deviations over PupilCount - 1. Home {10, 12, 14, 12}
// has mean 12 and squares 4+0+4+0 = 8, and 8 / 3 = 2.67 becomes "2.7". Fewer than two pupils give
// 0.
TEST(ClassVariances, SampleVariancesInTenths) {
  const struct {
    std::vector<int> home, interest, development;
    long double home_var, interest_var, development_var;
    const char *home_text, *interest_text, *development_text;
  } cases[] = {
      // 4; 1.666… -> 1.7; 0.25 -> 0.2 (ties to even)
      {{10, 12, 14, 12}, {1, 2, 3, 4}, {0, 0, 0, 1}, 8.0L / 3, 5.0L / 3, 0.25L, "2.7", "1.7", "0.2"},
      // 2.25 -> 2.2; all equal -> 0
      {{0, 0, 0, 3}, {7, 7, 7, 7}, {10, 12, 14, 16}, 2.25L, 0, 20.0L / 3, "2.2", "0", "6.7"},
      {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0, 0, 0, "0", "0", "0"},
      // fewer than two pupils
      {{15}, {9}, {3}, 0, 0, 0, "0", "0", "0"},
      // Exact results: 4 (288 / 72), 52.25 (3762 / 72, a tie that goes to 52.2) and 8 (576 / 72).
      {{14, 14, 13, 9, 9, 11, 12, 10, 10},
       {17, 25, 26, 21, 8, 33, 29, 21, 21},
       {2, 1, 4, 1, 2, 7, 2, 5, 9},
       4.0L, 52.25L, 8.0L, "4", "52.2", "8"},
      {{}, {}, {}, 0, 0, 0, "0", "0", "0"},
  };
  for (const auto& c : cases) {
    ClassModel model;
    model.PupilCount = static_cast<int>(c.home.size());
    // 99 is set first so that each case, the zero ones included, proves all three variances are
    // overwritten.
    model.HomeLoadVariance = model.InterestVariance = model.DevelopmentVariance = 99;
    for (size_t i = 0; i < c.home.size(); ++i) {
      model.PupilIndicators[i + 1][classdata::kAbsHomeLoad] = c.home[i];
      model.PupilIndicators[i + 1][classdata::kStudyInterest] = c.interest[i];
      model.PupilIndicators[i + 1][classdata::kDevelopment] = c.development[i];
      model.PupilIndicators[i + 1][classdata::kKnowledgePerLoad] = 1000;  // other fields are not read
    }
    // This value sits just past the last pupil and must not be read, since only rows 1..PupilCount
    // enter the variance.
    model.PupilIndicators[c.home.size() + 1][classdata::kAbsHomeLoad] = 500;  // past PupilCount
    TechnicalIndicators tech;
    classdata::ComputeClassVariances(model, tech);
    // Only the division rounds: the variances are the quotients themselves.
    EXPECT_EQ(model.HomeLoadVariance, c.home_var);
    EXPECT_EQ(model.InterestVariance, c.interest_var);
    EXPECT_EQ(model.DevelopmentVariance, c.development_var);
    ExpectRow(tech, classdata::kTechHomeLoadVariance, c.home_text);
    ExpectRow(tech, classdata::kTechInterestVariance, c.interest_text);
    ExpectRow(tech, classdata::kTechDevelopmentVariance, c.development_text);
  }
}

}  // namespace
