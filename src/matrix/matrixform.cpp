/*
 * Supplies the class matrix window's fixed content and display rules: link and attestation tables
 * built once as function statics, the heading texts WriteMatrixHeadings puts into row 0 and column
 * 0 of the grids, and per-cell colour and alignment callbacks the grids query with a column and a
 * row. The remaining functions are small commands: choosing a pupil menu item, the data-present
 * guard, the reset before a reload that ends in N25Click, and reading a text file's first line
 * into Memo2.
 */
#include "matrix/matrixform.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "matrix/classloader.h"
#include "platform/codepage.h"
#include "platform/encyclopaedia.h"
#include "platform/filereading.h"
#include "platform/httpclient.h"

namespace matrix {

using platform::kEncyclopaedia;

namespace {

// Computed at compile time from Windows colour values through FromWindowsColor and shared by the
// colour callbacks below.
constexpr grids::Color kGreyGreen = FromWindowsColor(12765630);
constexpr grids::Color kGreyBlue = FromWindowsColor(13814206);
constexpr grids::Color kPaleTeal = FromWindowsColor(13551784);
using grids::kWhite;

// The ten subject abbreviations in subject order 1..10, the same order as AttestationItems; they
// head the four column groups of AdvStringGrid1 and rows 1..10 of AdvStringGrid4.
const char* const kAbbrev[] = {"Алг", "Физ", "Хим", "Ист", "Био", "Ино1", "Лит", "Рус", "Гео", "Инф"};

// Both bounds are inclusive: with {42, 44}, 42 and 44 match and 45 does not.
bool InRanges(int value, std::initializer_list<std::pair<int, int>> ranges) {
  for (const auto& [lo, hi] : ranges)
    if (value >= lo && value <= hi) return true;
  return false;
}

}  // namespace

const std::array<MatrixLink, 5>& MatrixLinks() {
  // Built on the first call, which is when ServerBaseUrl is read; every later call returns the
  // same array, and OpenMatrixLink's index counts in this order.
  static const std::array<MatrixLink, 5> links = {{
      {"Введение в аналитические методы в образовании", "Введение в аналитические методы в образовании",
       platform::ServerBaseUrl() + "/ZEV.html"},
      {"Теория \"ЗУЛТ\"", "Теория \"ЗУЛТ\"", platform::ServerBaseUrl() + "/theoryZEV.html"},
      {"Результаты ", "Результаты", platform::ServerBaseUrl() + "/resultZEV.html"},
      {"Интернет энциклопедия \"мониторинг качества образования\"",
       "Интернет энциклопедия \"мониторинг качества образования\"",
       kEncyclopaedia + "/wiki/Мониторинг_качества_образования"},
      {"Интернет энциклопедия \"аналитические методы\"", "Интернет энциклопедия \"аналитические методы\"",
       kEncyclopaedia + "/wiki/ЗУЛТ"},
  }};
  return links;
}

void OpenMatrixLink(platform::Ui& ui, int index) {
  // An index outside 0..4 returns before MatrixLinks is indexed, and no message is shown.
  if (index < 0 || index >= static_cast<int>(MatrixLinks().size())) return;
  if (!ui.OpenDocument(MatrixLinks()[static_cast<size_t>(index)].address)) ui.InfoMessage(kMatrixNoInternetMessage);
}

const std::array<AttestationItem, 10>& AttestationItems() {
  static const std::array<AttestationItem, 10> items = {{
      {"Алгебра", 1, "Алгебра"},
      {"Физика", 2, "Физика"},
      {"Химия", 3, "Химия"},
      {"История", 4, "История"},
      {"Биология", 5, "Биология"},
      {"Иностранный язык", 6, "Ин. язык"},
      {"Литература", 7, "Литература"},
      {"Русский язык", 8, "Рус.язык"},
      {"Геграфия", 9, "География"},
      {"Информатика", 10, "Информатика"},
  }};
  return items;
}

void WriteMatrixHeadings(classdata::ClassModel& model, MatrixState& matrix, classdata::TechnicalIndicators& tech) {
  model.SubjectCount = classdata::kSubjects;

  auto& g1 = matrix.AdvStringGrid1;
  g1.SetCell(0, 0, "Фам");
  g1.SetCell(1, 0, "Пол");
  // Columns 2..41 hold four groups of the same ten abbreviations: group 0 in 2..11, group 3 in
  // 32..41.
  for (int group = 0; group < 4; ++group)
    for (int s = 0; s < 10; ++s) g1.SetCell(2 + group * 10 + s, 0, kAbbrev[s]);
  const char* const tail[] = {"1Л", "2Л", "3Л", "1Т", "2Т", "3Т"};
  for (int i = 0; i < 6; ++i) g1.SetCell(42 + i, 0, tail[i]);
  const char* const zero[] = {"Алг0", "Физ0", "Хим0", "Ист0", "Био0", "Ино0", "Лит0", "Рус0", "Гео0", "Инф0"};
  const char* const plain[] = {"Алг", "Физ", "Хим", "Ист", "Био", "Ино", "Лит", "Рус", "Гео", "Инф"};
  // Columns 48..57 take the "0" headings and 58..67 the plain ones; columns from 68 up are not
  // written here.
  for (int s = 0; s < 10; ++s) {
    g1.SetCell(48 + s, 0, zero[s]);
    g1.SetCell(58 + s, 0, plain[s]);
  }

  auto& g4 = matrix.AdvStringGrid4;
  const char* const summary[] = {"ПРЕДМЕТ", "Оценка", "Оценка100", "Нагр.", "Нагр.100",
                                 "Вним.",   "Вним.100", "Отнош.", "Отнош.100"};
  // AdvStringGrid4 gets headings in columns 0..8 of row 0, subjects in rows 1..10 of column 0 and
  // the average row 11.
  for (int c = 0; c < 9; ++c) g4.SetCell(c, 0, summary[c]);
  for (int s = 0; s < 10; ++s) g4.SetCell(0, 1 + s, kAbbrev[s]);
  g4.SetCell(0, 11, "Срд.");

  auto& g5 = matrix.AdvStringGrid5;
  for (int s = 0; s < 10; ++s) g5.SetCell(1 + s, 0, plain[s]);
  const char* const indicators[] = {
      "Средний балл", "Средний балл 20 бл", "Среднее время подготовки (мин)",
      "Среднее время подготовки 20 бл", "Концентрация внимания (мин)", "Концентрация внимания %",
      "Интерес к предмету", "Интерес к предмету 20 бл", "Относительная строгость",
      "Абсолютнаяная строгость", "Эффективность уроков", "Коррект. время дом нагр 20бл.",
      "Знания 20бл.", "Оптимальная отметка в 5 бл.", "Требовательность", "Любимые", "Требовательные",
      "Отношение к преподавателю", "Образовательный рейтинг", "Воспитательный рейтинг", "Общий рейтинг"};
  // Rows 1..21 of column 0; the grid has 23 rows, so row 22 keeps whatever it held.
  for (int r = 0; r < 21; ++r) g5.SetCell(0, 1 + r, indicators[r]);

  // Only row 0 and column 0 are copied from a freshly made technical grid, so the indicator values
  // already in tech.matrix_grid stay.
  const grids::StringGrid headings = classdata::MakeTechnicalGrid();
  auto& g7 = tech.matrix_grid;
  for (int c = 0; c < headings.ColCount(); ++c) g7.SetCell(c, 0, headings.Cell(c, 0));
  for (int r = 1; r < headings.RowCount(); ++r) g7.SetCell(0, r, headings.Cell(0, r));
}

void PreparePupilItem(classdata::ClassModel& model, MatrixState& matrix, int pupil) {
  // A pupil outside 1..kPupilMenuItems, or DataVersion 1 or 3, leaves the captions unchanged, yet
  // CurPupil is still set.
  if (pupil >= 1 && pupil <= classdata::kPupilMenuItems) {
    auto& item = matrix.N9Items[static_cast<size_t>(pupil)];
    if (model.DataVersion == 4) item.caption = matrix.AdvStringGrid1.Cell(0, pupil);
    if (model.DataVersion == 0 || model.DataVersion == 2) item.caption = matrix.AdvStringGridOld.Cell(0, pupil);
  }
  model.CurPupil = pupil;
}

bool ClassDataPresent(const classdata::ClassModel& model, MatrixState& matrix, platform::Ui& ui) {
  // A study without surveyed subjects counts as no data, whatever else is loaded.
  if (model.SurveyedSubjectCount != 0) return true;
  ui.InfoMessage(kNoClassDataMessage);
  DisableClassCommands(matrix);
  return false;
}

void ResetForReload(classdata::ClassState& state, MatrixState& matrix) {
  auto& grid = matrix.teachers.AdvStringGrid5;
  // The teachers' window keeps the table at 22 rows; the last row is then left out.
  for (int r = 1; r <= std::min(22, grid.RowCount() - 1); ++r)
    for (int c = 1; c <= 10; ++c) grid.SetCell(c, r, "0");
  // With a grid of fewer than 23 rows, the loop above only zeroes rows up to RowCount − 1.
  grid.SetCell(0, 0, "");
  state.model.ResultsFilePresent = 1;
  // N25Click runs after ResultsFilePresent is set; for DataVersion 4 or any value outside 0..3,
  // Edit6 keeps its text.
  N25Click(state, matrix);
  if (state.model.DataVersion >= 0 && state.model.DataVersion <= 3) matrix.Edit6 = VersionLabel(state.model.DataVersion);
}

void AppendFirstLine(MatrixState& matrix, const std::string& file_name) {
  // At most kMaxFirstLineBytes are read, so a large file is never read whole.
  std::string line = platform::ReadRegularFile(file_name, kMaxFirstLineBytes);
  // Without a newline, find gives npos and min keeps everything read: "abc\r\nxyz" yields "abc\r",
  // and the next line drops the '\r'.
  line = line.substr(0, std::min(line.find('\n'), kMaxFirstLineBytes));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  matrix.Memo2.push_back(platform::codepage::Cp1251ToUtf8(line));
}

// Every column but 0 is centred, and column 0 only in row 5: (0, 5) is centred, (0, 4) is not.
bool MatrixCellCentered(int col, int row) { return row == 5 || col > 0; }

std::optional<grids::Color> MatrixCellColor(int col, int /*row*/) {
  // The colour depends only on the column; the row is ignored.
  if (InRanges(col, {{2, 11}, {22, 31}, {42, 44}, {48, 57}, {68, 77}, {88, 97}, {108, 117}, {123, 125}, {129, 131}}))
    return kGreyGreen;
  return std::nullopt;
}

bool SummaryCellCentered(int col, int row) { return row == 0 || col > 0; }

std::optional<grids::Color> SummaryCellColor(int col, int row) {
  std::optional<grids::Color> color;
  // Later assignments override earlier ones: (1, 2) is grey-green, (1, 1) grey-blue, (1, 0) and
  // (0, 3) white, and (2, 2) has no colour.
  if (col == 1 || col == 3 || col == 5 || col == 7) color = kGreyGreen;
  if (row == 1 || row == 3 || row == 5 || row == 7 || row == 9) color = kGreyBlue;
  if (row == 0 || row == 11 || col == 0) color = kWhite;
  return color;
}

bool TeacherCellCentered(int col, int /*row*/) { return col > 0; }

std::optional<grids::Color> TeacherCellColor(int /*col*/, int row) {
  // Odd rows 1..21 are shaded; the rest keep the grid's default.
  if (row >= 1 && row <= 21 && row % 2 == 1) return kPaleTeal;
  return std::nullopt;
}

std::optional<grids::Color> OldCellColor(int col, int /*row*/) {
  if (InRanges(col, {{2, 13}, {26, 37}, {50, 61}, {74, 85}, {94, 96}, {100, 111}})) return kGreyGreen;
  return std::nullopt;
}

// Only row 0 is centred.
bool Row0Centered(int /*col*/, int row) { return row == 0; }

}  // namespace matrix
