/*
 * Builds the teacher indicator table as text in a string grid. BuildGraf writes the headings, then
 * fills 23 cells for each subject from the class model's per-subject arrays, the model's
 * TeacherTable entries and the norms. Numbers are formatted to hundredths, to whole numbers or as
 * plain text. Afterwards BuildGraf blanks the rows of subjects the class's grade does not teach.
 * PollShare turns a count of poll choices into a percentage of the class.
 */
#include "teacherreports/teachertable.h"

#include "platform/numbertext.h"

namespace teacherreports {

using platform::IntegerText;
using platform::ParseInteger;
using platform::RealText;
using platform::RoundHalfEven;
using platform::RoundToInt;
using platform::RoundToDigits;
using grids::StringGrid;

namespace {

// Row labels for grid rows 1 to 10: row s gets entry s - 1. Column 0 of row 0 is never written.
const char* const kRowNames[classdata::kSubjects] = {
    "Алгебра", "Физика",     "Химия",       "История",   "Биология",
    "Иностр. яз.", "Литература", "Русский яз.", "География", "Информатика"};

// Headings for columns 1 to 23, so column col gets entry col - 1.
const char* const kHeadings[kTeacherTableCols - 1] = {
    "Балл5", "Балл20", "БлОпт", "ДНмин", "ДН20",  "ВНмин",  "КВН%",   "Инт20",
    "Инт100", "Отн",   "ОтСтр", "АбсСтр", "ЭфУр", "Треб",   "Трев",   "Знания",
    "ЛюбПр", "ТребПр", "RОбр",  "RВосп",  "R",    "Имя",    "N"};

// Rounds to two decimal places before formatting, so the stored text never carries more than
// hundredths.
std::string Hundredths(long double value) { return RealText(RoundToDigits(value, 2)); }
// Rounds with RoundHalfEven, then formats the result as a whole number.
std::string Integer(long double value) { return IntegerText(RoundHalfEven(value)); }

// Physics is taught from grade 7 on, chemistry from grade 8 on.
bool TaughtInGrade(int grade, int subject) {
  // Chemistry is checked first, but the two tests are independent. Any subject number other than
  // these two counts as taught.
  if (subject == classdata::kChemistry) return grade >= 8;
  if (subject == classdata::kPhysics) return grade >= 7;
  return true;
}

}  // namespace

StringGrid MakeTeacherTableGrid() { return StringGrid(kTeacherTableCols, kTeacherTableRows); }

int PollShare(int count, int pupil_count) {
  // A zero or negative pupil count returns 0 instead of dividing by it.
  if (pupil_count <= 0) return 0;
  // Computed in long double and rounded at the end. For example, 7 of 25 pupils gives 7 / 25 * 100
  // = 28.
  return RoundToInt(static_cast<long double>(count) / pupil_count * 100);
}

void BuildGraf(const classdata::ClassModel& m, const classdata::NationalNorms& n, StringGrid& grid) {
  grid.SetRowCount(m.SubjectCount + 1);
  if (grid.RowCount() < kTeacherTableRows) grid.SetRowCount(kTeacherTableRows);
  for (int s = 1; s <= classdata::kSubjects; ++s) grid.SetCell(0, s, kRowNames[s - 1]);
  for (int col = 1; col < kTeacherTableCols; ++col) grid.SetCell(col, 0, kHeadings[col - 1]);

  for (int s = 1; s <= classdata::kSubjects; ++s) {
    // Per-subject teacher values, read by the classdata::kTeacher* indices.
    const auto& t = m.TeacherTable[s];
    grid.SetCell(1, s, Hundredths(m.SubjectMark5[s]));
    grid.SetCell(2, s, RealText(m.SubjectMark20[s]));
    grid.SetCell(3, s, Hundredths(m.SubjectOptimalMark[s]));
    grid.SetCell(4, s, Integer(m.SubjectHomeMinutes[s]));
    grid.SetCell(5, s, RealText(m.SubjectHomeLoad20[s]));
    grid.SetCell(6, s, Hundredths(m.SubjectAttentionMinutes[s]));
    // Attention minutes expressed as a share of 40 minutes. For example, 30 minutes gives 30 * 100
    // / 40 = 75.
    grid.SetCell(7, s, Integer(static_cast<long double>(m.SubjectAttentionMinutes[s]) * 100 / 40));
    grid.SetCell(8, s, Hundredths(t[classdata::kTeacherInterest20]));
    grid.SetCell(9, s, Integer(m.SubjectInterest100[s]));
    grid.SetCell(10, s, Hundredths(t[classdata::kTeacherAttitude]));
    grid.SetCell(11, s, Hundredths(m.SubjectRelativeStrictness[s]));
    grid.SetCell(12, s, Hundredths(t[classdata::kTeacherAbsStrictness]));
    grid.SetCell(13, s, Hundredths(t[classdata::kTeacherLessonEff]));
    grid.SetCell(14, s, Hundredths(t[classdata::kTeacherDemand]));
    // Anxiety is kept to one decimal place, unlike the two places of the other real-valued
    // columns.
    grid.SetCell(15, s, RealText(RoundToDigits(m.SubjectAnxiety[s], 1)));
    grid.SetCell(16, s, Hundredths(t[classdata::kTeacherKnowledge]));
    // Columns 17 and 18 take ChoiceCounts3 entries 5 and 8 for the subject and convert them to per
    // cent of PupilCount.
    grid.SetCell(17, s, IntegerText(PollShare(m.ChoiceCounts3[5][s], m.PupilCount)));
    grid.SetCell(18, s, IntegerText(PollShare(m.ChoiceCounts3[8][s], m.PupilCount)));
    grid.SetCell(19, s, Hundredths(t[classdata::kTeacherEduRating]));
    grid.SetCell(20, s, Hundredths(t[classdata::kTeacherUpbringRating]));
    grid.SetCell(21, s, Hundredths(t[classdata::kTeacherRating]));
    grid.SetCell(kColShortName, s, n.SubjectShortNames[s]);
    grid.SetCell(kColSubjectNumber, s, IntegerText(n.SubjectNumber[s]));
  }

  // Untaught subjects are found by their number: the rows may have been re-sorted by a reader.
  for (int row = 1; row <= classdata::kSubjects; ++row) {
    // The subject number is read back from column 23, which this function has just written for
    // each row.
    const int subject = ParseInteger(grid.Cell(kColSubjectNumber, row));
    if (TaughtInGrade(m.ClassGrade, subject)) continue;
    // Columns 1 to 22 become "0", including the short name. Column 0 (the name) and column 23 (the
    // number) are left intact, so the row can still be told apart later.
    for (int col = 1; col <= kColShortName; ++col) grid.SetCell(col, row, "0");
  }
}

}  // namespace teacherreports
