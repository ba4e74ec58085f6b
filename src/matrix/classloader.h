// The class loader of the matrix window: the user picks a class data file, its results file
// must be there and belong to it, the model is reset, the file parsed, the grade's norms loaded,
// the class-wide values computed, the pupils' and teachers' grids filled and the commands
// enabled. Also the reset AllNull and the small commands around it.
#pragma once

#include <string_view>

#include "classdata/classstate.h"
#include "classdata/technical.h"
#include "matrix/matrixstate.h"
#include "platform/ui.h"

namespace matrix {

// The file dialog's filter as the window stores it, and as the dialog service takes it.
inline constexpr std::string_view kClassFileFilterStored =
    "все файлы Торвеник|*.04;*.05;*.06;*.07;*.08;*.09;*.10;*.11;*.12;*.13; *.14; *.15; *.16 ";
inline constexpr std::string_view kClassFileFilter =
    "все файлы Торвеник (*.04 *.05 *.06 *.07 *.08 *.09 *.10 *.11 *.12 *.13 *.14 *.15 *.16)";

inline constexpr std::string_view kNoDataMessage = "Отсутствуют данные!";
inline constexpr std::string_view kGradeRefusedMessage = "Программа работает с 7 - 11 классами";
inline constexpr std::string_view kResultsMismatchMessage = "Отсутствую результаты исследований!";

// Resets the model for a new load (pupil tables, mark sums, choice counts, ratings, results
// source, ExtraStudyFlags, column 0 of the matrix and raw grids) and hides the pupil menus.
void AllNull(classdata::ClassModel& model, MatrixState& matrix);
// Hides the 33 pupil items of the matrix window and the 33 of the pupils' window.
void HidePupilMenus(MatrixState& matrix);
void DisableClassCommands(MatrixState& matrix);
// "Учащийся" (N9) only when DataVersion is above 2.
void EnableClassCommands(const classdata::ClassModel& model, MatrixState& matrix);
// TaughtSubjectCount for a grade: above 7: 10; 7: 9; below: 8.
int TaughtSubjectsOfGrade(int grade);
// AllNull, the grade's norm grid, TaughtSubjectCount from ClassGrade, ExtraStudyFlags[2] = 0.
void N25Click(classdata::ClassState& state, MatrixState& matrix);
// "Загружена версия 0" … "Загружена версия 3" for DataVersion 0..3, else empty.
std::string VersionLabel(int data_version);
// The five debug messages "VPup=   " … "Ru3=   ".
void Button_UPClick(const classdata::ClassModel& model, const MatrixState& matrix, platform::Ui& ui);

// SubjectOptimalMark from TeacherTable slot 2 and the national mark: k = 5 × slot 2; k ≤ 50:
// (n − 2) / 50 × k + 2, else n + (5 − n) / 50 × (k − 50); exactly 2 gives 0.
double OptimalMark(double knowledge_slot2, double national_mark);

enum class LoadResult {
  Cancelled,        // dialog cancelled or file gone: nothing changed
  NoResults,        // no results file: "Отсутствуют данные!", commands disabled
  GradeRefused,     // below grade 7 after parsing
  ResultsMismatch,  // results file of another class
  Loaded,
};

// The whole load. The file is chosen through ui.RunDialog. A class data file that does not read
// (unreadable, no regular file, a bad field anywhere the load or its derivations read, a pupil
// count outside 1..99) or a results file that cannot be read throws before the reset: the class
// loaded before, its grids and labels stay exactly as they were. A results file that is no
// regular file counts as missing.
LoadResult LoadClassFile(classdata::ClassState& state, MatrixState& matrix, classdata::TechnicalIndicators& tech,
                         platform::Ui& ui);

}  // namespace matrix
