// The technical indicators of the loaded class: class size, sex shares, the accuracy of the
// teacher indicators and three class variances. The table is kept twice, in the technical
// indicators window and in the class matrix window; both copies get every value.
#pragma once

#include <span>

#include "classdata/classmodel.h"
#include "grids/stringgrid.h"

namespace classdata {

// Rows of the table (column 0 the name, column 1 the value).
enum TechnicalRow : int {
  kTechPupilCount = 1,
  kTechBoys = 2,
  kTechGirls = 3,
  kTechBoysPercent = 4,
  kTechGirlsPercent = 5,
  kTechAccuracy = 6,
  kTechExternalInfluence = 7,  // nothing writes it
  kTechDevelopmentVariance = 8,
  kTechHomeLoadVariance = 9,
  kTechInterestVariance = 10,
};

// 2 columns × 11 rows with the heading row and the row names.
grids::StringGrid MakeTechnicalGrid();

struct TechnicalIndicators {
  grids::StringGrid technical_grid = MakeTechnicalGrid();  // the technical indicators window's
  grids::StringGrid matrix_grid = MakeTechnicalGrid();     // the class matrix window's
  long double accuracy = 0;
  int boys = 0;
  int girls = 0;
  int boys_percent = 0;
  int girls_percent = 0;
  bool operator==(const TechnicalIndicators&) const = default;
};

// Row 1 PupilCount; row 6 the accuracy 2 − (PupilCount − 2) × 0.07, tenths.
void ComputeClassSizeIndicators(const classdata::ClassModel& model, TechnicalIndicators& tech);

// Counts boys ("1" in column 1 of rows 1..PupilCount of `pupils`, blanks trimmed) and girls
// (anything else); rows 2 to 5. Throws std::domain_error when there are no pupils.
void ComputeGenderShares(const classdata::ClassModel& model, const grids::StringGrid& pupils,
                         TechnicalIndicators& tech);

// Sample variance (divisor n − 1) of whole numbers, (n·Σx² − (Σx)²) / (n(n − 1)) over exact
// integer sums, so that only the division rounds: a variance of exactly 4 or 2.7 reads as that
// bound, and 52.25 stays a tie for the rounding to tenths. 0 for fewer than two values.
long double SampleVariance(std::span<const int> values);

// Sample variances over the pupils 1..PupilCount of PupilIndicators fields 0 (home load), 3
// (interest in study) and 4 (development level) into HomeLoadVariance, InterestVariance and
// DevelopmentVariance, and rows 9, 10 and 8 in tenths. Fewer than two pupils give 0.
void ComputeClassVariances(classdata::ClassModel& model, TechnicalIndicators& tech);

// Display: column 1 and the heading cell (0, 0) are centred; even rows white, odd rows #C9D2D3.
bool TechnicalCellCentered(int col, int row);
grids::Color TechnicalRowColor(int row);

}  // namespace classdata
