// Every cell of both national norm sets, for every grade, against the published tables. The
// tables below are copied row by row from the statistics as published ("-" where a grade leaves
// the value as it was); the test reads them back and compares each with what the loader fills.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "classdata/norms.h"
#include "platform/numbertext.h"

using namespace classdata;

namespace {

// Per-subject values by grade: one line per subject slot 1 to 11, columns for grades
// 6 and below, 7, 8, 9, 10-11.
const char* const kHomeCurrent = R"(
Алгебра     | 31 | 32 | 33 | 37 | 37
Физика      |  - | 26 | 23 | 26 | 26
Химия       |  - | 26 | 25 | 25 | 25
История     | 32 | 26 | 24 | 27 | 27
Биология    | 22 | 22 | 20 | 21 | 21
Ин.язык     | 31 | 29 | 27 | 27 | 26
Литература  | 33 | 28 | 28 | 38 | 38
Рус.язык    | 29 | 25 | 25 | 26 | 26
География   | 20 | 21 | 19 | 22 | 22
Информатика | 20 | 21 | 18 | 18 | 18
Дополн.     | 20 | 29 | 29 | 29 | 29
)";

// The 1995 set has the same interest table, but leaves chemistry at grade 7 as it was.
const char* const kInterestCurrent = R"(
Алгебра     | 72 | 71 | 67 | 67 | 64
Физика      |  - | 65 | 55 | 55 | 53
Химия       |  - | 65 | 68 | 58 | 52
История     | 72 | 70 | 66 | 66 | 66
Биология    | 72 | 72 | 70 | 70 | 63
Ин.язык     | 69 | 69 | 61 | 61 | 62
Литература  | 72 | 72 | 65 | 65 | 67
Рус.язык    | 62 | 62 | 62 | 62 | 62
География   | 62 | 62 | 62 | 62 | 62
Информатика | 62 | 62 | 62 | 62 | 62
Дополн.     | 62 | 62 | 62 | 62 | 62
)";

const char* const kAttentionCurrent = R"(
Алгебра     | 34.8 | 34.3 | 33.4 | 33.2 | 33.0
Физика      |    - | 34.3 | 33.0 | 32.1 | 31.1
Химия       |    - | 34.3 | 33.6 | 32.8 | 31.3
История     | 34.3 | 32.7 | 31.7 | 31.2 | 30.6
Биология    | 33.0 | 32.3 | 31.5 | 30.8 | 29.4
Ин.язык     | 34.2 | 33.1 | 31.9 | 30.5 | 30.5
Литература  | 34.2 | 34.1 | 33.3 | 32.4 | 31.6
Рус.язык    | 32.0 | 35.1 | 34.6 | 33.9 | 33.6
География   | 30.0 | 32.4 | 30.8 | 30.7 | 30.6
Информатика | 28.0 | 31.7 | 31.7 | 31.7 | 31.7
Дополн.     | 32.0 | 32.0 | 32.0 | 32.0 | 32.0
)";

const char* const kHome1995 = R"(
Алгебра     | 31 | 33 | 34 | 34 | 36
Физика      |  - | 27 | 29 | 29 | 35
Химия       |  - |  - | 28 | 28 | 29
История     | 32 | 29 | 31 | 31 | 32
Биология    | 22 | 23 | 23 | 23 | 27
Ин.язык     | 31 | 31 | 29 | 29 | 29
Литература  | 33 | 32 | 32 | 32 | 47
Рус.язык    | 29 | 29 | 29 | 29 | 29
География   | 20 | 20 | 20 | 20 | 20
Информатика | 20 | 20 | 20 | 20 | 20
Дополн.     | 20 | 29 | 29 | 29 | 29
)";

const char* const kAttention1995 = R"(
Алгебра     | 34.8 | 34.8 | 34.5 | 34.5 | 34.5
Физика      |    - | 34.2 | 33.7 | 33.7 | 33.4
Химия       |    - |    - | 33.7 | 33.7 | 33.2
История     | 34.3 | 34.3 | 32.3 | 32.3 | 30.0
Биология    | 33.0 | 33.0 | 32.4 | 32.4 | 30.7
Ин.язык     | 34.2 | 34.2 | 32.3 | 32.3 | 32.0
Литература  | 34.2 | 34.2 | 32.4 | 32.4 | 32.3
Рус.язык    | 32.0 | 32.0 | 32.0 | 32.0 | 32.0
География   | 30.0 | 30.0 | 30.0 | 30.0 | 30.0
Информатика | 31.0 | 31.0 | 31.0 | 31.0 | 29.0
Дополн.     | 32.0 | 32.0 | 32.0 | 32.0 | 32.0
)";

// Values that do not depend on the grade: mark (current), mark (1995), favourite %, demanding %.
const char* const kFixed = R"(
Алгебра     | 3.71 | 3.58 | 56 | 65
Физика      | 3.78 | 3.61 | 31 | 45
Химия       | 3.80 | 3.70 | 29 | 42
История     | 4.05 | 3.92 | 46 | 33
Биология    | 4.04 | 3.88 | 28 | 20
Ин.язык     | 4.01 | 3.83 | 33 | 25
Литература  | 4.11 | 3.90 | 49 | 50
Рус.язык    | 3.76 | 3.75 | 49 | 50
География   | 4.02 | 3.92 | 28 | 25
Информатика | 4.23 | 3.80 | 21 | 17
Дополн.     | 4.00 | 4.00 |  3 |  3
)";

// Daily values by grade: sanitary minutes, daily home minutes current / 1995, interest line
// current / 1995, mean mark current / 1995. Grade 4 stands for "below 5", 12 for "above 11".
const char* const kDaily = R"(
4  |   - | 123 | 100 | 13.6 | 13.6 | 3.95 | 3.95
5  | 120 | 123 | 100 | 13.6 | 13.6 | 3.95 | 3.95
6  | 150 | 123 | 100 | 13.6 | 13.6 | 3.95 | 3.95
7  | 150 | 123 | 123 | 13.4 | 13.4 | 3.95 | 3.78
8  | 150 | 124 | 124 | 12.7 | 12.6 | 3.95 | 3.78
9  | 210 | 124 | 124 | 12.6 | 12.6 | 3.95 | 3.78
10 | 210 | 137 | 137 | 12.2 | 12.2 | 3.95 | 3.78
11 | 210 | 137 | 137 | 12.2 | 12.2 | 3.95 | 3.78
12 |   - |   - |   - |    - |    - | 3.95 | 3.78
)";

// A cell that a grade leaves as it was.
constexpr double kKept = -777;

// The cells of a table, row by row, "-" read as kKept; the first cell of each row is its name.
std::vector<std::vector<double>> Cells(const char* table) {
  std::vector<std::vector<double>> rows;
  std::istringstream in(table);
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    std::vector<double> row;
    std::istringstream fields(line);
    std::string field;
    std::getline(fields, field, '|');  // the name
    while (std::getline(fields, field, '|')) {
      const std::string text = platform::TrimBlanks(field);
      row.push_back(text == "-" ? kKept : static_cast<double>(platform::ParseReal(text)));
    }
    rows.push_back(row);
  }
  return rows;
}

// The column of the per-subject tables that holds `grade`.
size_t GradeColumn(int grade) { return grade <= 6 ? 0 : grade <= 9 ? static_cast<size_t>(grade - 6) : 4; }

// Norms whose every value is kKept, so that any value a grade leaves can be seen.
NationalNorms Marked() {
  NationalNorms n;
  for (int s = 0; s <= kSubjectSlots; ++s) {
    n.NationalMark[s] = n.NationalAttentionMinutes[s] = kKept;
    n.NationalHomeMinutes[s] = n.NationalInterest[s] = n.NationalFavouriteShare[s] = n.NationalDemandingShare[s] =
        static_cast<int>(kKept);
  }
  n.SanitaryHomeMinutes = n.NationalDailyHomeMinutes = static_cast<int>(kKept);
  n.NationalInterestLine = n.NationalMeanMark = kKept;
  return n;
}

}  // namespace

TEST(NormTables, EveryCellOfBothSetsForEveryGrade) {
  const auto fixed = Cells(kFixed);
  const auto daily = Cells(kDaily);
  ASSERT_EQ(fixed.size(), 11u);
  ASSERT_EQ(daily.size(), 9u);
  for (bool use_1995 : {false, true}) {
    auto home = Cells(use_1995 ? kHome1995 : kHomeCurrent);
    auto interest = Cells(kInterestCurrent);
    if (use_1995) interest[kChemistry - 1][GradeColumn(7)] = kKept;
    auto attention = Cells(use_1995 ? kAttention1995 : kAttentionCurrent);
    for (const auto* table : {&home, &interest, &attention}) {
      ASSERT_EQ(table->size(), 11u);
      for (const auto& row : *table) ASSERT_EQ(row.size(), 5u);
    }
    for (size_t d = 0; d < daily.size(); ++d) {
      const int grade = static_cast<int>(d) + 4;  // the rows of the daily table: 4 ("below 5") to 12 ("above 11")
      NationalNorms n = Marked();
      LoadGradeNorms(n, grade, use_1995);
      SCOPED_TRACE(::testing::Message() << "grade " << grade << (use_1995 ? ", 1995 set" : ", current set"));
      for (int s = 1; s <= 11; ++s) {
        const size_t row = static_cast<size_t>(s - 1);
        const bool graded = grade <= 11;
        const double want_home = graded ? home[row][GradeColumn(grade)] : kKept;
        const double want_interest = graded ? interest[row][GradeColumn(grade)] : kKept;
        const double want_attention = graded ? attention[row][GradeColumn(grade)] : kKept;
        EXPECT_EQ(n.NationalHomeMinutes[s], want_home) << "home, slot " << s;
        EXPECT_EQ(n.NationalInterest[s], want_interest) << "interest, slot " << s;
        EXPECT_DOUBLE_EQ(n.NationalAttentionMinutes[s], want_attention) << "attention, slot " << s;
        EXPECT_DOUBLE_EQ(n.NationalMark[s], fixed[row][use_1995 ? 1 : 0]) << "mark, slot " << s;
        EXPECT_EQ(n.NationalFavouriteShare[s], fixed[row][2]) << "favourite, slot " << s;
        EXPECT_EQ(n.NationalDemandingShare[s], fixed[row][3]) << "demanding, slot " << s;
      }
      // Slot 12 of the per-subject tables is never assigned.
      EXPECT_EQ(n.NationalMark[12], kKept);
      EXPECT_EQ(n.NationalHomeMinutes[12], kKept);
      EXPECT_EQ(n.NationalFavouriteShare[12], kKept);
      const auto& day = daily[d];
      EXPECT_EQ(n.SanitaryHomeMinutes, day[0]);
      EXPECT_EQ(n.NationalDailyHomeMinutes, day[use_1995 ? 2 : 1]);
      EXPECT_DOUBLE_EQ(n.NationalInterestLine, day[use_1995 ? 4 : 3]);
      EXPECT_DOUBLE_EQ(n.NationalMeanMark, day[use_1995 ? 6 : 5]);
    }
  }
}

// The norm grid shows the current set of the class's grade: hundredths of the marks and minutes,
// the interest on the 20-point scale, "-" rows for subjects the grade does not take.
TEST(NormTables, TheNormGridShowsEveryCellOfTheGrade) {
  const char saved = platform::DecimalSeparator();
  platform::SetDecimalSeparator('.');
  const auto fixed = Cells(kFixed);
  const auto home = Cells(kHomeCurrent);
  const auto interest = Cells(kInterestCurrent);
  const auto attention = Cells(kAttentionCurrent);
  for (int grade = 5; grade <= 11; ++grade) {
    NationalNorms n;
    LoadGradeNorms(n, grade);
    grids::StringGrid grid = MakeNormGrid();
    ShowGradeNorms(n, grade, kSubjects, grid);
    const size_t col = GradeColumn(grade);
    for (int s = 1; s <= kSubjects; ++s) {
      SCOPED_TRACE(::testing::Message() << "grade " << grade << ", row " << s);
      const size_t row = static_cast<size_t>(s - 1);
      if ((s == kChemistry && grade <= 7) || (s == kPhysics && grade <= 6)) {
        for (int c = 1; c <= 11; ++c) EXPECT_EQ(grid.Cell(c, s), "-") << c;
        continue;
      }
      const auto text = [](double v) { return platform::RealText(v); };
      EXPECT_EQ(grid.Cell(1, s), text(fixed[row][0]));
      EXPECT_EQ(grid.Cell(2, s), text(home[row][col]));
      EXPECT_EQ(grid.Cell(3, s), text(attention[row][col]));
      EXPECT_EQ(grid.Cell(4, s), text(interest[row][col] / 5));
      EXPECT_EQ(grid.Cell(5, s), text(interest[row][col]));
      EXPECT_EQ(grid.Cell(8, s), text(fixed[row][2]));
      EXPECT_EQ(grid.Cell(9, s), text(fixed[row][3]));
    }
  }
  platform::SetDecimalSeparator(saved);
}
