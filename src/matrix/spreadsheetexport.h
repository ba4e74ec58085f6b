// The class matrix window's spreadsheet exports: what goes into which worksheet cell for the
// teachers' indicator table and the two pupil lists, and the export run that hands the cells to
// a spreadsheet writer (the .xlsx writer of the window) and reports success.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "classdata/classmodel.h"
#include "grids/stringgrid.h"
#include "platform/ui.h"

namespace matrix {

inline const std::string kSheetName = "Лист1";
inline const std::string kSpreadsheetDone = "Данные успешно занесены в электронную таблицу!";

// A worksheet cell, row and column counted from 1, written as text.
struct SheetCell {
  int row = 1;
  int col = 1;
  std::string text;
  bool operator==(const SheetCell&) const = default;
};

// The cells in the order they are written. The worksheet's first cell is bold in every export.
struct SheetContent {
  std::vector<SheetCell> cells;
};

// Teachers' table: grid cell (c, r), c 0..10 (outer), r 0..21 (inner), to worksheet (r + 1, c + 1).
SheetContent TeacherTableSheet(const grids::StringGrid& grid);
// Pupils 1..PupilCount: the name in column 1 and the short code in column 2 of row p.
SheetContent PupilNamesSheet(const classdata::ClassModel& model);
// Pupils 1..PupilCount: columns 0 and 137 of the matrix grid's row p into columns 1 and 2 of row p.
SheetContent PupilKeysSheet(const classdata::ClassModel& model, const grids::StringGrid& matrix_grid);

// Where the exports are saved: "~/MyExcelFile.xlsx".
std::string SpreadsheetFileName();

// Writes the content as a workbook with the one sheet "Лист1" to the path; throws on failure.
using SheetWriter = std::function<void(const SheetContent& content, const std::string& path)>;

// Writes the content to SpreadsheetFileName() and shows the success message. A writer failure
// propagates and no message is shown.
void RunSpreadsheetExport(const SheetContent& content, const SheetWriter& writer, platform::Ui& ui);

}  // namespace matrix
