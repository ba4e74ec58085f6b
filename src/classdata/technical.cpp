/*
 * Builds the two-column indicator table and fills its value column from the class model and the
 * pupils' grid. Every value goes through SetValue, which writes the same text into both the
 * technical and the matrix grid, so the two windows show identical values. ComputeClassVariances
 * also stores its three results in the model. Each result is SampleVariance over one
 * PupilIndicators field of pupils 1 to PupilCount.
 */
#include "classdata/technical.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "classdata/windowgrids.h"
#include "platform/numbertext.h"

namespace classdata {
namespace {

void SetValue(TechnicalIndicators& tech, int row, const std::string& text) {
  tech.technical_grid.SetCell(1, row, text);
  tech.matrix_grid.SetCell(1, row, text);
}

// Rounds to one decimal place with RoundToDigits before formatting the text.
std::string Tenths(long double value) { return platform::RealText(platform::RoundToDigits(value, 1)); }

long double FieldVariance(const classdata::ClassModel& model, int field) {
  // Clamping keeps the loop inside the 99 pupil slots. A negative count yields no values, so the
  // variance becomes 0.
  const int n = std::clamp(model.PupilCount, 0, classdata::kMaxPupils);
  std::vector<int> values;
  values.reserve(static_cast<size_t>(n));
  for (int p = 1; p <= n; ++p)
    values.push_back(model.PupilIndicators[static_cast<size_t>(p)][static_cast<size_t>(field)]);
  return SampleVariance(values);
}

}  // namespace

grids::StringGrid MakeTechnicalGrid() {
  grids::StringGrid grid(2, 11);
  static const char* const kNames[] = {
      "Характеристика",
      "Количество учащихся",
      "Количество мальчиков",
      "Количество девочек",
      "Количество мальчиков в %",
      "Количество девочек в %",
      "Точность показателей преподавателей",
      "Показатели внешнего влияния",
      "Дисперсия класса по уровню развития",
      "Дисперсия класса по домашней нагрузке",
      "Дисперсия класса по отношению к учебе",
  };
  // Row 0 is the heading row, so the names in rows 1 to 10 line up with the TechnicalRow numbers.
  for (int r = 0; r < 11; ++r) grid.SetCell(0, r, kNames[r]);
  grid.SetCell(1, 0, "Значение");
  return grid;
}

void ComputeClassSizeIndicators(const classdata::ClassModel& model, TechnicalIndicators& tech) {
  // For example, 25 pupils give 2 − 23 × 0.07 = 0.39, while 2 pupils give 2.0; the value falls as
  // the class grows.
  tech.accuracy = 2.0L - (model.PupilCount - 2) * 0.07L;
  SetValue(tech, kTechPupilCount, platform::IntegerText(model.PupilCount));
  SetValue(tech, kTechAccuracy, Tenths(tech.accuracy));
}

void ComputeGenderShares(const classdata::ClassModel& model, const grids::StringGrid& pupils,
                         TechnicalIndicators& tech) {
  int boys = 0;
  int girls = 0;
  for (int r = 1; r <= model.PupilCount; ++r)
    (platform::TrimBlanks(pupils.Cell(1, r)) == "1" ? boys : girls) += 1;
  // Checked before the division below, which would divide by zero for an empty or negative pupil
  // count.
  if (boys + girls == 0) throw std::domain_error("Invalid floating point operation");
  const long double share = static_cast<long double>(boys) / (boys + girls) * 100.0L;
  tech.boys = boys;
  tech.girls = girls;
  tech.boys_percent = platform::RoundToInt(share);
  // Taken as the remainder so the two percentages always sum to 100. For example, 7 boys of 24
  // give 29.17, shown as 29, and 71 for girls.
  tech.girls_percent = 100 - tech.boys_percent;
  SetValue(tech, kTechBoys, platform::IntegerText(boys));
  SetValue(tech, kTechGirls, platform::IntegerText(girls));
  SetValue(tech, kTechBoysPercent, platform::IntegerText(tech.boys_percent));
  SetValue(tech, kTechGirlsPercent, platform::IntegerText(tech.girls_percent));
}

long double SampleVariance(std::span<const int> values) {
  // 128 bits hold the sums of any count of 32-bit values the program can meet exactly.
  __extension__ typedef __int128 Wide;
  const Wide n = static_cast<Wide>(values.size());
  if (n < 2) return 0;
  Wide sum = 0;
  Wide squares = 0;
  for (int x : values) {
    sum += x;
    // Widening before multiplying keeps x·x from overflowing int.
    squares += static_cast<Wide>(x) * x;
  }
  // For example, {1, 2, 3, 4} give n = 4, Σx = 10 and Σx² = 30. The numerator is 4·30 − 100 = 20
  // and the denominator is 12, so the variance is 1.666….
  const Wide numerator = n * squares - sum * sum;
  const Wide denominator = n * (n - 1);
  return static_cast<long double>(numerator) / static_cast<long double>(denominator);
}

void ComputeClassVariances(classdata::ClassModel& model, TechnicalIndicators& tech) {
  model.HomeLoadVariance = FieldVariance(model, classdata::kAbsHomeLoad);
  SetValue(tech, kTechHomeLoadVariance, Tenths(model.HomeLoadVariance));
  model.InterestVariance = FieldVariance(model, classdata::kStudyInterest);
  SetValue(tech, kTechInterestVariance, Tenths(model.InterestVariance));
  model.DevelopmentVariance = FieldVariance(model, classdata::kDevelopment);
  SetValue(tech, kTechDevelopmentVariance, Tenths(model.DevelopmentVariance));
}

bool TechnicalCellCentered(int col, int row) { return col == 1 || (col == 0 && row == 0); }

grids::Color TechnicalRowColor(int row) { return row % 2 == 0 ? grids::kWhite : kWindowOddRowColor; }

}  // namespace classdata
