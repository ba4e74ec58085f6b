/*
 * Writes SheetContent, whose rows and columns count from 1, into a one-sheet .xlsx file through
 * the platform writer, which counts from 0. Each failure outcome of that writer becomes an
 * exception.
 */
#include "matrix/ui/xlsxsheet.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/qt/xlsxsheet.h"
#include "platform/safefile.h"

namespace matrix::ui {

void WriteXlsxSheet(const SheetContent& content, const std::string& path) {
  std::vector<platform::qt::XlsxCell> cells;
  cells.reserve(content.cells.size() + 1);
  // The first cell is made bold before anything is written, whatever it will hold.
  const bool has_first = std::any_of(content.cells.begin(), content.cells.end(),
                                     [](const SheetCell& cell) { return cell.row == 1 && cell.col == 1; });
  // With no cell at row 1, column 1, an empty bold cell goes to 0,0 so that corner is bold
  // regardless; this is the one extra slot reserved above.
  if (!has_first) cells.push_back({.row = 0, .col = 0, .bold = true});
  for (const SheetCell& cell : content.cells)
    cells.push_back({.row = cell.row - 1, .col = cell.col - 1, .text = cell.text, .bold = cell.row == 1 && cell.col == 1});
  const auto result = platform::qt::SaveXlsxSheet(path, kSheetName, cells);
  using platform::qt::XlsxOutcome;
  switch (result.outcome) {
    case XlsxOutcome::Saved: return;
    case XlsxOutcome::NotCreated:
    // Failing to create or write the file gives FileWriteError; a refused sheet or cell, and any
    // outcome not listed, falls through to the runtime_error below, which names the path.
    case XlsxOutcome::WriteFailed: throw platform::FileWriteError(result.error);
    case XlsxOutcome::SheetRefused:
    case XlsxOutcome::CellRefused: break;
  }
  throw std::runtime_error("Не удается записать электронную таблицу " + path + ": " + result.error);
}

}  // namespace matrix::ui
