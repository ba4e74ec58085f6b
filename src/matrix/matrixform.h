// What the class matrix window shows and does besides its files: the headings it writes when
// activated, its link list, the attestation and pupil menus, the colours and alignment of its
// grids, and the small commands whose logic lives outside the window.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "classdata/classstate.h"
#include "classdata/technical.h"
#include "grids/stringgrid.h"
#include "matrix/matrixstate.h"
#include "platform/ui.h"

namespace matrix {

inline const std::string kMatrixCaption = "Form_ZEV_COUNT";
inline const std::string kNoClassDataMessage = "Отсутствуют данные! Загрузите статистику класса.";
inline const std::string kMatrixNoInternetMessage = "Вероятно отсутствует подключение Internet";
// The filter of the text-file chooser, as stored and as the dialog service takes it.
inline const std::string kTextFilesFilterStored = "Text files (*.txt)|*.txt|All files (*.*)|*.*";
inline const std::string kTextFilesFilter = "Text files (*.txt);;All files (*.*)";
// The database that N2Click asks the opener for; a fixed Windows path, which the opener refuses.
inline const std::string kFixedDatabasePath = "C:\\Program Files\\SEVLO-D\\db2.mdb";

// A Windows colour value (0x00BBGGRR) as 0xRRGGBB.
constexpr grids::Color FromWindowsColor(std::uint32_t bgr) {
  return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

// The link list ComboBox5 and the pop-up menu's "Ссылки": item text and address.
struct MatrixLink {
  std::string text;        // the list's item text
  std::string menu_text;   // the pop-up menu item's text
  std::string address;
};
const std::array<MatrixLink, 5>& MatrixLinks();
// Opens link `index` through the Ui; a refusal or failure shows kMatrixNoInternetMessage. An
// index outside the list does nothing.
void OpenMatrixLink(platform::Ui& ui, int index);

// The "Аттестация" submenu: N10 … N19.
struct AttestationItem {
  std::string caption;
  int subject = 0;
  std::string title;  // written into the attestation window's corner cell
};
const std::array<AttestationItem, 10>& AttestationItems();

// FormActivate's headings: SubjectCount := 10, row 0 of AdvStringGrid1, AdvStringGrid4,
// AdvStringGrid5 and the technical indicators table of the matrix window.
void WriteMatrixHeadings(classdata::ClassModel& model, MatrixState& matrix, classdata::TechnicalIndicators& tech);

// A pupil of the "Учащийся" submenu was chosen: with DataVersion 4 its item takes the name in
// column 0 of row `pupil` of AdvStringGrid1, with 0 or 2 that of AdvStringGridOld; CurPupil :=
// pupil.
void PreparePupilItem(classdata::ClassModel& model, MatrixState& matrix, int pupil);

// "Преподаватели" / "Учащиеся": true when the loaded study has subject blocks; otherwise shows
// kNoClassDataMessage, disables the class commands and gives false.
bool ClassDataPresent(const classdata::ClassModel& model, MatrixState& matrix, platform::Ui& ui);

// AdvGlassButton1Click: "0" into columns 1..10 of rows 1..22 of the teachers' window's
// AdvStringGrid5 and its corner emptied, ResultsFilePresent := 1, N25Click, then the version
// label of DataVersion 0..3 into Edit6.
void ResetForReload(classdata::ClassState& state, MatrixState& matrix);

// Appends the first line of the text file (CP1251) to Memo2, at most kMaxFirstLineBytes of it;
// an empty file adds an empty line. Throws std::runtime_error when the file cannot be read or is
// no regular file (a FIFO or a device is not waited on).
inline constexpr size_t kMaxFirstLineBytes = 1u << 20;
void AppendFirstLine(MatrixState& matrix, const std::string& file_name);

// Display of the grids. Alignment: true for centred cells.
bool MatrixCellCentered(int col, int row);          // AdvStringGrid1, GridOnLinePup, AdvStringGridOld
std::optional<grids::Color> MatrixCellColor(int col, int row);  // AdvStringGrid1, GridOnLinePup
bool SummaryCellCentered(int col, int row);          // AdvStringGrid4
std::optional<grids::Color> SummaryCellColor(int col, int row);
bool TeacherCellCentered(int col, int row);          // AdvStringGrid5, AdvStringGrid6
std::optional<grids::Color> TeacherCellColor(int col, int row);
std::optional<grids::Color> OldCellColor(int col, int row);     // AdvStringGridOld
bool Row0Centered(int col, int row);                 // AdvStringGrid2

}  // namespace matrix
