// What the pupil text report window prepares when it is shown, before the document is built:
// the grade's taught subjects, the pupil's and the class's mean marks, the per-subject teacher
// values copied from the teachers' table, the class ratings and the pupil's indicators.
#pragma once

#include <string>

#include "classdata/classstate.h"
#include "grids/stringgrid.h"

namespace pupilreports {

// Subjects taught in a grade: 10 above grade 7, 9 at grade 7, 8 below.
int TaughtSubjectCountForGrade(int grade);
// Physics is taught from grade 7 on, chemistry from grade 8 on, the rest always.
bool SubjectTaughtInGrade(int grade, int subject);

// The pupil a report window is about: the key of his GridOnLinePup row and its pupil number
// key, which tells him from a classmate who shares his key.
struct PupilMatch {
  std::string key;
  // Empty: the first row that holds the key.
  std::string number_key;
  // The code as typed in the main window; the report's title line quotes it.
  std::string typed_code;
};

// Whether `row` of GridOnLinePup is the matched pupil's: his key (compared trimmed) and, when
// the match has one, his pupil number key.
bool IsPupilRow(const grids::StringGrid& pupils, int row, const PupilMatch& match);
// The row of the matched pupil in GridOnLinePup as it stands, or -1.
int FindPupilRow(const grids::StringGrid& pupils, const PupilMatch& match);

// The window caption for the typed pupil key.
std::string PupTextCaption(const std::string& pupil_key);

// The show handler's preparation for the matched pupil. Writes TaughtSubjectCount, the pupil's
// PupilMeanMark, ClassMeanMark, TeacherTable slots 3, 7, 8, 10 and 16, SubjectAttentionMinutes,
// SubjectHomeLoad20, the four class ratings, the pupil's PupilIndicators 0 to 7 and his
// PupilMeanAttention; sets CurrentPupil to the pupil's row. The class's tables are only read.
// Returns the pupil's key as it stands in his row. Throws std::runtime_error when the pupil is
// not in the grid and platform::ConversionError on a cell that is no number.
std::string PrepareFormShow(classdata::ClassState& state, const PupilMatch& match);

// The class ratings of columns 98 to 101 of the first pupil row (the same in every row).
void ReadClassRatings(classdata::ClassState& state);
// TaughtSubjectCount, the pupil's PupilMeanMark[r] and ClassMeanMark (all ten subjects summed,
// divided by the taught count), and the per-subject teacher values of GridOnLinePrep (rows in
// subject order): TeacherTable slots 3, 7, 8, 10 and 16, SubjectAttentionMinutes,
// SubjectHomeLoad20.
void CopyMarksAndTeacherValues(classdata::ClassState& state, int r);

// The mean of the pupil's attention minutes (columns 22 to 31 of his row) over the subjects
// taught in `grade`.
double PupilMeanAttentionOf(const grids::StringGrid& pupils, int row, int grade);

// The teachers'-table layout of a window's copy: subject_count + 1 rows of 24 columns, the
// column headings in row 0 and the short subject names in column 0.
void WritePrepTableFrame(int subject_count, grids::StringGrid& copy);

// Copies the teachers' table into the window's copy: its headings, short names and every value.
void BuildGraf(const grids::StringGrid& prep, int subject_count, grids::StringGrid& grid_prep_copy);

}  // namespace pupilreports
