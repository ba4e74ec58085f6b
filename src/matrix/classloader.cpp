/*
 * Runs the open-class command and the resets around it. LoadClassFile asks for a path and reads
 * the class file and its results file in full. Only then does it clear the model with AllNull,
 * apply the class data, load the grade norms and fill derived values, grids and labels. Each early
 * return gives a LoadResult telling how far the load got. N25Click shares AllNull to clear the
 * class without loading another, and OptimalMark maps a knowledge score onto the span from 2 to
 * the national mark, or from that mark to 5.
 */
#include "matrix/classloader.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>

#include "classdata/norms.h"
#include "matrix/classfile.h"
#include "matrix/pupilderivations.h"
#include "matrix/resultsfile.h"
#include "platform/numbertext.h"

namespace matrix {

namespace {

using platform::IntegerText;
using platform::RealText;
using platform::RoundToDigits;
using platform::TrimBlanks;

constexpr const char* kSummarySubjects[] = {"Алг", "Физ", "Хим", "Ист", "Био", "Ино", "Лит", "Рус", "Гео", "Инф"};
constexpr const char* kSummaryRows[] = {
    "Средний балл", "Средний балл 20 бл", "Среднее время подготовки (мин)",
    "Среднее время подготовки 20 бл", "Концентрация внимания (мин)", "Концентрация внимания %",
    "Интерес к предмету", "Интерес к предмету 20 бл", "Относительная строгость",
    "Абсолютнаяная строгость", "Эффективность уроков", "Коррект. время дом нагр 20бл.", "Знания 20бл.",
    "Оптимальная отметка в 5 бл.", "Требовательность", "Любимые", "Требовательные",
    "Отношение к преподавателю", "Образовательный рейтинг", "Воспитательный рейтинг", "Общий рейтинг"};

void ClearColumn0(grids::StringGrid& grid) {
  // The column check keeps SetCell from throwing on a grid with no columns, and starting at row 1
  // keeps the heading cell.
  for (int r = 1; r < grid.RowCount() && grid.ColCount() > 0; ++r) grid.SetCell(0, r, "");
}

// Cells past the grid are skipped: the teachers' window keeps its grids smaller than the range.
void FillGrid(grids::StringGrid& grid, int col_first, int col_last, int row_first, int row_last) {
  // The range is clamped to the grid. For example, a grid of 8 columns is filled only up to column
  // 7.
  col_last = std::min(col_last, grid.ColCount() - 1);
  row_last = std::min(row_last, grid.RowCount() - 1);
  for (int c = col_first; c <= col_last; ++c)
    for (int r = row_first; r <= row_last; ++r) grid.SetCell(c, r, "0");
  // The corner is cleared last, because a range starting at column 0 and row 0 would have set it
  // to "0".
  grid.SetCell(0, 0, "");
}

}  // namespace

void HidePupilMenus(MatrixState& matrix) {
  for (int i = 1; i <= classdata::kPupilMenuItems; ++i) {
    matrix.N9Items[i].visible = false;
    matrix.pupils.pupil_menu[i].visible = false;
  }
}

void AllNull(classdata::ClassModel& m, MatrixState& matrix) {
  m.ClassMarkValue = 0;
  matrix.VPup = 0;
  m.ClassMarkRating = 0;
  m.ClassHomeLoadRating = 0;
  m.ClassAttentionRating = 0;
  m.ClassInterestRatingOnline = 0;
  m.ClassInterestRating = 0;
  m.PupilMeanMark.fill(0);
  m.PupilMark20.fill(0);
  m.SociometryCommunication.fill(0);
  m.SociometryLeadership.fill(0);
  m.SociometrySport.fill(0);
  m.SociometryKnowledge.fill(0);
  // Slots are 1-based, so index 0 is never touched.
  for (int s = 1; s <= classdata::kSubjectSlots; ++s) {
    m.SubjectMarkSum[s] = 0;
    m.ChoiceCounts[5][s] = m.ChoiceCounts[8][s] = 0;
    m.ChoiceCounts3[5][s] = m.ChoiceCounts3[8][s] = 0;
    m.ResultSourceMark[s] = 0;
    for (int k = 1; k <= 26; ++k) m.ResultSourceTable[s][k] = 0;
  }
  for (int w = 1; w <= classdata::kMaxPupils; ++w)
    for (int s = 1; s <= classdata::kSubjectSlots; ++s) {
      m.PupilSubjectMarks[w][s] = 0;
      m.PupilHomeMinutes[w][s] = 0;
      m.PupilAttentionMinutes[w][s] = 0;
      m.PupilSubjectInterest[w][s] = 0;
      m.PupilSubjectFifthValues[w][s] = 0;
    }
  ClearColumn0(matrix.AdvStringGrid1);
  ClearColumn0(matrix.AdvStringGridOld);
  m.ExtraStudyFlags[1] = 0;
  m.ExtraStudyFlags[2] = 0;
  HidePupilMenus(matrix);
}

void DisableClassCommands(MatrixState& matrix) {
  matrix.AdvGlassButton2Enabled = false;
  matrix.AdvGlassButton_ExcelEnabled = false;
  matrix.N4Enabled = matrix.N5Enabled = matrix.N7Enabled = matrix.N8Enabled = matrix.N9Enabled = false;
}

void EnableClassCommands(const classdata::ClassModel& model, MatrixState& matrix) {
  matrix.AdvGlassButton2Enabled = true;
  matrix.AdvGlassButton_ExcelEnabled = true;
  matrix.N4Enabled = matrix.N5Enabled = matrix.N7Enabled = matrix.N8Enabled = true;
  // The pupil menu command is enabled only for versions above 2.
  matrix.N9Enabled = model.DataVersion > 2;
}

// Grade 8 or above gives 10, grade 7 gives 9, and anything lower gives 8.
int TaughtSubjectsOfGrade(int grade) { return grade > 7 ? 10 : grade == 7 ? 9 : 8; }

void N25Click(classdata::ClassState& state, MatrixState& matrix) {
  state.ClassChanged({});
  AllNull(state.model, matrix);
  // AllNull leaves ClassGrade alone, so the norms shown are those of the grade loaded last.
  classdata::ShowGradeNorms(state.norms, state.model.ClassGrade, state.model.SubjectCount, state.Grid_Pred0);
  state.model.TaughtSubjectCount = TaughtSubjectsOfGrade(state.model.ClassGrade);
  state.model.ExtraStudyFlags[2] = 0;
}

std::string VersionLabel(int data_version) {
  // Versions outside 0..3 give an empty label.
  if (data_version < 0 || data_version > 3) return {};
  return "Загружена версия " + IntegerText(data_version);
}

void Button_UPClick(const classdata::ClassModel& model, const MatrixState& matrix, platform::Ui& ui) {
  ui.InfoMessage("VPup=   " + RealText(matrix.VPup));
  ui.InfoMessage("Rt3=   " + IntegerText(model.ClassHomeLoadRating));
  ui.InfoMessage("Rwp=   " + IntegerText(model.ClassMarkRating));
  ui.InfoMessage("Rvnp=   " + IntegerText(model.ClassAttentionRating));
  ui.InfoMessage("Ru3=   " + IntegerText(model.ClassInterestRatingOnline));
}

double OptimalMark(double knowledge_slot2, double national_mark) {
  const long double k = 5.0L * knowledge_slot2;
  const long double n = national_mark;
  // Knowledge is scaled by 5. For example, slot value 8 gives k=40, and with a national mark of 4
  // that gives (4-2)/50*40+2 = 3.6. Slot value 12 gives k=60 and 4+(1/50)*10 = 4.2.
  const long double v = k <= 50 ? (n - 2) / 50 * k + 2 : n + (5 - n) / 50 * (k - 50);
  // A result of exactly 2 is reported as 0. That happens when k is 0, or when the national mark is
  // 2 and k ≤ 50.
  return v == 2 ? 0.0 : static_cast<double>(v);
}

LoadResult LoadClassFile(classdata::ClassState& state, MatrixState& matrix, classdata::TechnicalIndicators& tech,
                         platform::Ui& ui) {
  auto& m = state.model;
  // The flag is set at the start, and only the NoResults path clears it.
  m.ResultsFilePresent = 1;

  platform::DialogRequest dialog;
  dialog.kind = platform::DialogRequest::Kind::OpenFile;
  dialog.filter = std::string(kClassFileFilter);
  if (!ui.RunDialog(dialog) || dialog.path.empty()) return LoadResult::Cancelled;
  // A file gone since it was chosen ends the command silently; whatever else stands at the path
  // (a folder, a FIFO, a device, a loop of links) is the reader's to refuse with its message.
  std::error_code ec;
  // The error_code form keeps a failing status from throwing. Only not_found cancels, and other
  // troubles are left for the reader to report.
  if (std::filesystem::status(dialog.path, ec).type() == std::filesystem::file_type::not_found)
    return LoadResult::Cancelled;

  // The class file and its results file are read whole before the reset: one that does not read
  // is refused with the class loaded before left exactly as it was.
  const ClassFileData data = ReadClassFile(dialog.path);
  // The results file is the class path with "R" appended, so "73.dat" gives "73.datR".
  const std::string results_path = dialog.path + "R";
  std::optional<std::array<std::string, 6>> results;
  if (std::filesystem::is_regular_file(results_path, ec)) results = ReadResultsFields(results_path);

  state.ClassChanged(dialog.path);
  AllNull(m, matrix);
  for (int s = 1; s <= classdata::kSubjects; ++s) m.SubjectStudied[s] = 0;
  m.GradeCounts.fill({});

  FillGrid(matrix.teachers.AdvStringGrid5, 1, 10, 1, 22);
  FillGrid(matrix.teachers.Grid_Prep_Copy, 0, 23, 0, 12);

  const std::filesystem::path path(dialog.path);
  m.ClassFilePath = path.string();
  m.ClassFileFolder = path.parent_path().string();
  // Without results the model stays reset: ApplyClassFile never runs, and the class commands are
  // disabled.
  if (!results) {
    ui.InfoMessage(std::string(kNoDataMessage));
    m.ResultsFilePresent = 0;
    DisableClassCommands(matrix);
    return LoadResult::NoResults;
  }
  m.ResultsFields = *results;

  ApplyClassFile(m, matrix, matrix.AdvStringGridOld, data);

  // The grade is checked after ApplyClassFile, so a refused class is already in the model and
  // grids.
  if (m.ClassGrade < 7) {
    ui.InfoMessage(std::string(kGradeRefusedMessage));
    return LoadResult::GradeRefused;
  }
  m.TaughtSubjectCount = TaughtSubjectsOfGrade(m.ClassGrade);
  m.ClassLetter = classdata::ClassLetter(m.ClassLetterIndex);

  matrix.Edit5 = IntegerText(m.SchoolNumber);
  matrix.sLabelFX2 = "Загружен : " + IntegerText(m.ClassGrade) + " " + m.ClassLetter + " класс" + " школа N " +
                     IntegerText(m.SchoolNumber);

  classdata::LoadGradeNorms(state.norms, m.ClassGrade, state.use_1995_statistics);
  classdata::ShowGradeNorms(state.norms, m.ClassGrade, m.SubjectCount, state.Grid_Pred0);

  long double mark_sum = 0;
  for (int s = 1; s <= classdata::kSubjects; ++s) mark_sum += state.norms.NationalMark[s];
  matrix.N9Enabled = false;
  // The mean of the national marks is taken over the taught count, not over kSubjects.
  m.ClassMeanMark = RoundToDigits(mark_sum / m.TaughtSubjectCount, 2);

  if (m.DataVersion == 0 || m.DataVersion == 2) {
    const int blocks = m.DataVersion == 2 ? kBlocksV2 : kBlocksV0;
    for (int b = 1; b <= blocks; ++b) {
      // This uses ApplyClassFile's block-to-slot mapping, so slot 8 is computed twice from the
      // same teacher-table row.
      const int s = b <= 8 ? b : b - 1;
      m.SubjectOptimalMark[s] =
          OptimalMark(m.TeacherTable[s][classdata::kTeacherKnowledge], state.norms.NationalMark[s]);
    }
    const int columns = m.DataVersion == 2 ? classdata::kSubjects : kBlocksV0;
    for (int s = 1; s <= columns; ++s)
      matrix.teachers.AdvStringGrid5.SetCell(s, 14, RealText(RoundToDigits(m.SubjectOptimalMark[s], 2)));
  }

  // The results file's field 1 must equal, after trimming, subject 1's home minutes in row 3 of
  // the teachers' grid. A mismatch stops the load before the derivations, with N9 still disabled.
  if (TrimBlanks(m.ResultsFields[1]) != TrimBlanks(matrix.teachers.AdvStringGrid5.Cell(1, 3))) {
    matrix.AdvGlassButton2Enabled = false;
    ui.InfoMessage(std::string(kResultsMismatchMessage));
    return LoadResult::ResultsMismatch;
  }

  // This re-enables the commands, and N9Enabled now follows the version rather than the earlier
  // false.
  EnableClassCommands(m, matrix);
  if (m.ResultsFilePresent == 1 && !m.ClassFilePath.empty()) {
    matrix.AdvGlassButton2Enabled = true;
    matrix.AdvGlassButton_ExcelEnabled = true;
  }

  // The derivations run only after the norms and optimal marks are in place.
  DeriveClassFilePupils(m, matrix, tech);

  for (int i = 1; i <= classdata::kPupilMenuItems; ++i)
    matrix.pupils.pupil_menu[i].caption = matrix.AdvStringGridOld.Cell(0, i);

  auto& summary = matrix.AdvStringGrid6;
  // The summary grid gets one abbreviated subject heading per column and 21 row labels in column
  // 0.
  for (int s = 1; s <= classdata::kSubjects; ++s) summary.SetCell(s, 0, kSummarySubjects[s - 1]);
  for (int r = 1; r <= 21; ++r) summary.SetCell(0, r, kSummaryRows[r - 1]);

  matrix.Edit6 = VersionLabel(m.DataVersion);
  // The variances are computed last, once every model value above is set.
  classdata::ComputeClassVariances(m, tech);
  return LoadResult::Loaded;
}

}  // namespace matrix
