/*
 * Fills a NationalNorms record for one grade from constant per-subject tables, and copies those
 * norms into the norm grid for display. LoadGradeNorms always sets the subject names, weekly
 * lessons, favourite and demanding shares, national marks and mean mark. Only for grades up to 11
 * does it also take one grade column of the home, interest and attention tables, plus the daily
 * and sanitary values. Each statistics table comes in a current and a 1995 variant, and one flag
 * picks between them. MakeNormGrid builds the empty grid with its headings, and ShowGradeNorms
 * writes into it whatever the norms hold, so the norms should be loaded first.
 */
#include "classdata/norms.h"

#include "platform/numbertext.h"
#include "platform/text.h"

namespace classdata {
namespace {

using platform::IntegerText;
using platform::RealText;
using platform::RoundToDigits;

// A cell of a per-grade table that a grade leaves as it is.
constexpr double U = -1;

// Grade columns of the per-subject tables: 6 and below, 7, 8, 9, 10-11.
int GradeColumn(int grade) {
  if (grade <= 6) return 0;
  // Grades 7, 8 and 9 map to columns 1, 2 and 3, so grade 8 reads column 2. Grade 10 and every
  // higher grade fall to column 4.
  if (grade <= 9) return grade - 6;
  return 4;
}

using GradeTable = double[11][5];  // slots 1..11 × grade column

// Row k holds subject slot k + 1 and the columns come from GradeColumn. A U cell leaves its slot
// untouched, so a grade-6 class keeps whatever physics and chemistry held before.
constexpr GradeTable kHomeCurrent = {
    {31, 32, 33, 37, 37}, {U, 26, 23, 26, 26}, {U, 26, 25, 25, 25}, {32, 26, 24, 27, 27},
    {22, 22, 20, 21, 21}, {31, 29, 27, 27, 26}, {33, 28, 28, 38, 38}, {29, 25, 25, 26, 26},
    {20, 21, 19, 22, 22}, {20, 21, 18, 18, 18}, {20, 29, 29, 29, 29}};
constexpr GradeTable kInterestCurrent = {
    {72, 71, 67, 67, 64}, {U, 65, 55, 55, 53}, {U, 65, 68, 58, 52}, {72, 70, 66, 66, 66},
    {72, 72, 70, 70, 63}, {69, 69, 61, 61, 62}, {72, 72, 65, 65, 67}, {62, 62, 62, 62, 62},
    {62, 62, 62, 62, 62}, {62, 62, 62, 62, 62}, {62, 62, 62, 62, 62}};
// Differs from the current interest table only in the chemistry cell of column 1, which is U here.
// Grade 7 on the 1995 statistics therefore keeps the earlier chemistry interest.
constexpr GradeTable kInterest1995 = {
    {72, 71, 67, 67, 64}, {U, 65, 55, 55, 53}, {U, U, 68, 58, 52}, {72, 70, 66, 66, 66},
    {72, 72, 70, 70, 63}, {69, 69, 61, 61, 62}, {72, 72, 65, 65, 67}, {62, 62, 62, 62, 62},
    {62, 62, 62, 62, 62}, {62, 62, 62, 62, 62}, {62, 62, 62, 62, 62}};
constexpr GradeTable kAttentionCurrent = {
    {34.8, 34.3, 33.4, 33.2, 33.0}, {U, 34.3, 33.0, 32.1, 31.1}, {U, 34.3, 33.6, 32.8, 31.3},
    {34.3, 32.7, 31.7, 31.2, 30.6}, {33.0, 32.3, 31.5, 30.8, 29.4}, {34.2, 33.1, 31.9, 30.5, 30.5},
    {34.2, 34.1, 33.3, 32.4, 31.6}, {32.0, 35.1, 34.6, 33.9, 33.6}, {30.0, 32.4, 30.8, 30.7, 30.6},
    {28.0, 31.7, 31.7, 31.7, 31.7}, {32.0, 32.0, 32.0, 32.0, 32.0}};
// As in the 1995 interest table, chemistry is U for both column 0 and column 1, so grade 7 keeps
// the previous chemistry values too.
constexpr GradeTable kHome1995 = {
    {31, 33, 34, 34, 36}, {U, 27, 29, 29, 35}, {U, U, 28, 28, 29}, {32, 29, 31, 31, 32},
    {22, 23, 23, 23, 27}, {31, 31, 29, 29, 29}, {33, 32, 32, 32, 47}, {29, 29, 29, 29, 29},
    {20, 20, 20, 20, 20}, {20, 20, 20, 20, 20}, {20, 29, 29, 29, 29}};
constexpr GradeTable kAttention1995 = {
    {34.8, 34.8, 34.5, 34.5, 34.5}, {U, 34.2, 33.7, 33.7, 33.4}, {U, U, 33.7, 33.7, 33.2},
    {34.3, 34.3, 32.3, 32.3, 30.0}, {33.0, 33.0, 32.4, 32.4, 30.7}, {34.2, 34.2, 32.3, 32.3, 32.0},
    {34.2, 34.2, 32.4, 32.4, 32.3}, {32.0, 32.0, 32.0, 32.0, 32.0}, {30.0, 30.0, 30.0, 30.0, 30.0},
    {31.0, 31.0, 31.0, 31.0, 29.0}, {32.0, 32.0, 32.0, 32.0, 32.0}};

// Indexed by slot minus one over slots 1 to 11; these marks do not depend on the grade.
constexpr double kMarkCurrent[11] = {3.71, 3.78, 3.80, 4.05, 4.04, 4.01, 4.11, 3.76, 4.02, 4.23, 4.00};
constexpr double kMark1995[11] = {3.58, 3.61, 3.70, 3.92, 3.88, 3.83, 3.90, 3.75, 3.92, 3.80, 4.00};
constexpr int kFavourite[11] = {56, 31, 29, 46, 28, 33, 49, 49, 28, 21, 3};
constexpr int kDemanding[11] = {65, 45, 42, 33, 20, 25, 50, 50, 25, 17, 3};
// Has 12 entries, unlike the 11-entry tables, because the weekly lessons also cover the spare slot
// 12.
constexpr int kWeekly[12] = {5, 3, 3, 4, 2, 3, 2, 3, 2, 2, 2, 2};

const char* const kNames[11] = {"Алгебра", "Физика", "Химия", "История", "Биология", "Ин.язык",
                                "Литература", "Рус.язык", "География", "Информатика", "Дополн."};
const char* const kDative[11] = {"алгебре", "физике", "химии", "истории", "биологии", "иностранному языку",
                                 "литературе ", "русскому языку", "географии  ", "информатике", "дополнительному"};
const char* const kGenitive[11] = {"алгебры", "физики", "химии", "истории", "биологии", "иностранного языка",
                                   "литературы ", "русского языка", "географии  ", "информатики",
                                   "дополнительного язык"};
const char* const kShort[11] = {"Алг", "Физ", "Хим", "Ист", "Био", "Ин.яз", "Лит", "Рус", "Гео", "Инф", "Доп"};

template <typename T>
void AssignColumn(PerSubject<T>& target, const GradeTable& table, int column) {
  // Only slots 1 to 11 are written; slots 0 and 12 keep their values. The cast truncates, which
  // only matters for fractional cells, and the int targets receive whole-number tables.
  for (int s = 1; s <= 11; ++s) {
    const double v = table[s - 1][column];
    if (v != U) target[s] = static_cast<T>(v);
  }
}

}  // namespace

void LoadGradeNorms(NationalNorms& n, int grade, bool use_1995) {
  for (int s = 1; s <= kSubjectSlots; ++s) n.StandardWeeklyLessons[s] = kWeekly[s - 1];
  for (int s = 1; s <= 11; ++s) {
    // Slot 11 ("Дополн.") gets subject number 0, setting it apart from the ten numbered subjects.
    n.SubjectNumber[s] = s <= kSubjects ? s : 0;
    // "Дополн." is stored with two trailing blanks, not padded to the full width.
    n.SubjectNames[s] = s <= kSubjects ? platform::PadRight(kNames[s - 1], 11) : std::string(kNames[s - 1]) + "  ";
    n.SubjectNamesDative[s] = kDative[s - 1];
    n.SubjectNamesGenitive[s] = kGenitive[s - 1];
    n.SubjectShortNames[s] = kShort[s - 1];
    n.NationalFavouriteShare[s] = kFavourite[s - 1];
    n.NationalDemandingShare[s] = kDemanding[s - 1];
    n.NationalMark[s] = use_1995 ? kMark1995[s - 1] : kMarkCurrent[s - 1];
  }

  // For a grade above 11 nothing in this block runs, so every grade-dependent value keeps what it
  // held.
  if (grade <= 11) {
    const int col = GradeColumn(grade);
    AssignColumn(n.NationalHomeMinutes, use_1995 ? kHome1995 : kHomeCurrent, col);
    AssignColumn(n.NationalInterest, use_1995 ? kInterest1995 : kInterestCurrent, col);
    AssignColumn(n.NationalAttentionMinutes, use_1995 ? kAttention1995 : kAttentionCurrent, col);

    // A grade below 5 matches none of these tests and leaves SanitaryHomeMinutes unchanged; grade
    // 7 gives 150 and grade 10 gives 210.
    if (grade == 5) n.SanitaryHomeMinutes = 120;
    if (grade >= 6 && grade <= 8) n.SanitaryHomeMinutes = 150;
    if (grade >= 9) n.SanitaryHomeMinutes = 210;
    struct Daily { int home_current, home_1995; double line_current, line_1995; };
    // Grades 6 and below share the first row, and 10 and above the last. Only the first row's home
    // minutes and grade 8's interest line differ between the current and the 1995 values.
    const Daily daily = grade <= 6 ? Daily{123, 100, 13.6, 13.6}
                      : grade == 7 ? Daily{123, 123, 13.4, 13.4}
                      : grade == 8 ? Daily{124, 124, 12.7, 12.6}
                      : grade == 9 ? Daily{124, 124, 12.6, 12.6}
                                   : Daily{137, 137, 12.2, 12.2};
    n.NationalDailyHomeMinutes = use_1995 ? daily.home_1995 : daily.home_current;
    n.NationalInterestLine = use_1995 ? daily.line_1995 : daily.line_current;
  }
  // Set outside the grade block, so it is assigned even above grade 11.
  n.NationalMeanMark = (use_1995 && grade >= 7) ? 3.78 : 3.95;
}

grids::StringGrid MakeNormGrid() {
  // The grid is 24 columns by 11 rows. Column 0 takes the short subject names down rows 1 to 10,
  // and row 0 takes the headings across columns 1 to 10, with "N" in column 23.
  grids::StringGrid grid(24, 11);
  static const char* const kRows[10] = {"Алг", "Физ", "Хим", "Ист", "Био", "Ино", "Лит", "Рус", "Гео", "Инф"};
  static const char* const kCols[10] = {"Балл5", "ДНмин", "ВНмин", "Инт20", "Инт100",
                                        "Отн", "ОтСтр", "ЛюбПр", "ТребПр", "Имя"};
  for (int i = 1; i <= 10; ++i) {
    grid.SetCell(0, i, kRows[i - 1]);
    grid.SetCell(i, 0, kCols[i - 1]);
  }
  grid.SetCell(23, 0, "N");
  return grid;
}

void ShowGradeNorms(const NationalNorms& n, int class_grade, int subject_count, grids::StringGrid& grid) {
  // The RowCount bound stops at row 10 for the 11-row norm grid, even when subject_count is
  // larger.
  for (int i = 1; i <= subject_count && i < grid.RowCount(); ++i) {
    // Chemistry counts as not taught through grade 7 and physics through grade 6. For grade 7, for
    // example, chemistry is dashed and physics is shown.
    if ((class_grade <= 7 && i == kChemistry) || (class_grade <= 6 && i == kPhysics)) {
      for (int c = 1; c <= 11; ++c) grid.SetCell(c, i, "-");
      continue;
    }
    // Columns 6 and 7 are never written here, so they keep whatever the grid already held.
    grid.SetCell(1, i, RealText(RoundToDigits(n.NationalMark[i], 2)));
    grid.SetCell(2, i, IntegerText(n.NationalHomeMinutes[i]));
    grid.SetCell(3, i, RealText(RoundToDigits(n.NationalAttentionMinutes[i], 2)));
    // The 20-point interest is the 100-point value divided by 5, so 67 gives 13.4.
    grid.SetCell(4, i, RealText(RoundToDigits(n.NationalInterest[i] / 5.0L, 2)));
    grid.SetCell(5, i, IntegerText(n.NationalInterest[i]));
    grid.SetCell(8, i, IntegerText(n.NationalFavouriteShare[i]));
    grid.SetCell(9, i, IntegerText(n.NationalDemandingShare[i]));
    grid.SetCell(10, i, n.SubjectShortNames[i]);
    grid.SetCell(11, i, IntegerText(n.SubjectNumber[i]));
  }
}

}  // namespace classdata
