/*
 * Reads a pupil's and the class's values from the online pupil and teacher grids into the class
 * model. PrepareFormShow is the entry point: it reads the class ratings from row 1 and finds the
 * pupil's row. It then stores marks, teacher values, eight indicators and mean attention under
 * that row, and returns the pupil's key from column 0. The grade rules decide which subjects count
 * and the divisors of the means. WritePrepTableFrame and BuildGraf copy the teachers' table into a
 * 24-column grid under short headings.
 */
#include "pupilreports/pupiltextprep.h"

#include <stdexcept>

#include "online/onlinetables.h"
#include "platform/numbertext.h"

namespace pupilreports {

using platform::ParseInteger;
using platform::ParseReal;
using grids::StringGrid;

// Consistent with SubjectTaughtInGrade: grade 7 lacks chemistry (9 subjects), and grades 6 and
// below, zero included, lack physics as well (8 subjects).
int TaughtSubjectCountForGrade(int grade) {
  if (grade > 7) return 10;
  if (grade == 7) return 9;
  return 8;
}

bool SubjectTaughtInGrade(int grade, int subject) {
  if (subject == classdata::kPhysics) return grade > 6;
  if (subject == classdata::kChemistry) return grade > 7;
  return true;
}

bool IsPupilRow(const StringGrid& pupils, int row, const PupilMatch& match) {
  return online::IsPupilRow(pupils, row, match.key, match.number_key);
}

int FindPupilRow(const StringGrid& pupils, const PupilMatch& match) {
  // Searches the rows up to the grid's last index, RowCount() - 1.
  return online::FindPupilRow(pupils, pupils.RowCount() - 1, match.key, match.number_key);
}

std::string PupTextCaption(const std::string& pupil_key) { return "Код школьника: " + pupil_key; }

// Only taught subjects' attention (columns 22–31) is summed, and the sum is divided by their
// count. For example, grade 6 with 30 minutes in each of the 8 taught subjects gives 240 / 8 = 30.
double PupilMeanAttentionOf(const StringGrid& pupils, int row, int grade) {
  double sum = 0;
  for (int s = 1; s <= classdata::kSubjects; ++s)
    if (SubjectTaughtInGrade(grade, s)) sum += ParseInteger(pupils.Cell(21 + s, row));
  return sum / TaughtSubjectCountForGrade(grade);
}

void ReadClassRatings(classdata::ClassState& state) {
  auto& m = state.model;
  const StringGrid& pup = state.GridOnLinePup;
  // The ratings sit in columns 98–101 of row 1.
  m.ClassHomeLoadRating = ParseInteger(pup.Cell(98, 1));
  m.ClassAttentionRating = ParseInteger(pup.Cell(99, 1));
  m.ClassMarkRating = ParseInteger(pup.Cell(100, 1));
  m.ClassInterestRating = ParseInteger(pup.Cell(101, 1));
}

void CopyMarksAndTeacherValues(classdata::ClassState& state, int r) {
  auto& m = state.model;
  const StringGrid& pup = state.GridOnLinePup;
  const StringGrid& prep = state.GridOnLinePrep;
  m.TaughtSubjectCount = TaughtSubjectCountForGrade(m.ClassNumber);

  // All ten columns are summed; only the divisor follows the grade.
  double pupil_sum = 0;
  double class_sum = 0;
  for (int s = 1; s <= classdata::kSubjects; ++s) {
    pupil_sum += static_cast<double>(ParseReal(pup.Cell(1 + s, r)));
    class_sum += static_cast<double>(ParseReal(prep.Cell(1, s)));
  }
  // For example, grade 6 with the ten marks summing to 40 gives 40 / 8 = 5.0, because untaught
  // columns still add whatever they parse to.
  m.PupilMeanMark[r] = pupil_sum / m.TaughtSubjectCount;
  m.ClassMeanMark = class_sum / m.TaughtSubjectCount;

  for (int s = 1; s <= classdata::kSubjects; ++s) {
    auto& t = m.TeacherTable[s];
    // The teacher values come from the subject's row of the teachers' grid: columns 8, 10, 13, 12
    // and 14. Attention minutes come from column 6 and home load from column 5.
    t[classdata::kTeacherInterest20] = ParseInteger(prep.Cell(8, s));
    t[classdata::kTeacherAttitude] = ParseInteger(prep.Cell(10, s));
    t[classdata::kTeacherLessonEff] = ParseInteger(prep.Cell(13, s));
    m.SubjectAttentionMinutes[s] = static_cast<double>(ParseReal(prep.Cell(6, s)));
    m.SubjectHomeLoad20[s] = ParseInteger(prep.Cell(5, s));
    t[classdata::kTeacherAbsStrictness] = ParseInteger(prep.Cell(12, s));
    t[classdata::kTeacherDemand] = ParseInteger(prep.Cell(14, s));
  }
}

std::string PrepareFormShow(classdata::ClassState& state, const PupilMatch& match) {
  auto& m = state.model;
  const StringGrid& pup = state.GridOnLinePup;

  // The class ratings stand in every row; they are read from the first.
  ReadClassRatings(state);

  const int r = FindPupilRow(pup, match);
  if (r < 1 || r > classdata::kMaxPupils) throw std::runtime_error("Учащийся с кодом " + match.key + " не найден");
  m.CurrentPupil = r;

  CopyMarksAndTeacherValues(state, r);

  // Indicators 0 to 7 come from pupil columns 69 to 76.
  for (int f = 0; f <= 7; ++f) m.PupilIndicators[r][f] = ParseInteger(pup.Cell(69 + f, r));

  // The online tables carry no mean attention per pupil; the report's advice needs it.
  m.PupilMeanAttention[r] = PupilMeanAttentionOf(pup, r, m.ClassNumber);

  return pup.Cell(0, r);
}

void WritePrepTableFrame(int subject_count, StringGrid& copy) {
  static const char* const kShort[10] = {"Алг", "Физ", "Хим", "Ист", "Био", "Ино", "Лит", "Рус", "Гео", "Инф"};
  static const char* const kHeadings[23] = {"Балл5", "Балл20", "БлОпт", "ДНмин", "ДН20", "ВНмин",
                                            "КВН%", "Инт20", "Инт100", "Отн", "ОтСтр", "АбсСтр",
                                            "ЭфУр", "Треб", "Трев", "Знания", "ЛюбПр", "ТребПр",
                                            "RОбр", "RВосп", "R", "Имя", "N"};
  // The grid is resized to 24 columns and subject_count + 1 rows. Only the first ten subject rows
  // get a short name.
  copy.Resize(24, subject_count + 1);
  for (int s = 1; s <= classdata::kSubjects && s <= subject_count; ++s) copy.SetCell(0, s, kShort[s - 1]);
  for (int c = 1; c <= 23; ++c) copy.SetCell(c, 0, kHeadings[c - 1]);
}

void BuildGraf(const StringGrid& prep, int subject_count, StringGrid& copy) {
  WritePrepTableFrame(subject_count, copy);
  // Copies columns 1–23 for at most ten subject rows; column 0 keeps the frame's short names, not
  // the teachers' grid's.
  for (int c = 1; c <= 23; ++c)
    for (int s = 1; s <= classdata::kSubjects && s <= subject_count; ++s) copy.SetCell(c, s, prep.Cell(c, s));
}

}  // namespace pupilreports
