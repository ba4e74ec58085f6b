// National reference values per grade and the subject vocabulary every report uses.
#pragma once

#include <string>

#include "classdata/classmodel.h"
#include "grids/stringgrid.h"

namespace classdata {

struct NationalNorms {
  PerSubject<int> StandardWeeklyLessons{};
  PerSubject<int> SubjectNumber{};
  PerSubject<std::string> SubjectNames{};          // nominative, padded to 11 characters
  PerSubject<std::string> SubjectNamesDative{};
  PerSubject<std::string> SubjectNamesGenitive{};
  PerSubject<std::string> SubjectShortNames{};
  PerSubject<double> NationalMark{};
  PerSubject<int> NationalHomeMinutes{};
  PerSubject<int> NationalInterest{};              // 100-point
  PerSubject<double> NationalAttentionMinutes{};
  PerSubject<int> NationalFavouriteShare{};
  PerSubject<int> NationalDemandingShare{};
  int SanitaryHomeMinutes = 0;
  int NationalDailyHomeMinutes = 0;
  double NationalInterestLine = 0;
  double NationalMeanMark = 0;
  double NationalMarkLine = 0;  // nothing assigns it

  bool operator==(const NationalNorms&) const = default;
};

// Fills the norms for `grade` from the current statistics or, with `use_1995`, the 1995 ones.
// Values that a grade does not assign keep what they held.
void LoadGradeNorms(NationalNorms& norms, int grade, bool use_1995 = false);

// The norm grid: 24 columns × 11 rows with its headings.
grids::StringGrid MakeNormGrid();
// Writes the norms into the norm grid for `class_grade`: "-" rows for subjects not taught.
void ShowGradeNorms(const NationalNorms& norms, int class_grade, int subject_count, grids::StringGrid& grid);

}  // namespace classdata
