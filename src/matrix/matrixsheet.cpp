/*
 * Turns the 1-based cells of a SheetContent into the 0-based cells of the spreadsheet writer and
 * saves them, mapping the writer's outcome to a return or an exception.
 */
#include "matrix/matrixsheet.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/safefile.h"
#include "platform/xlsxsheet.h"

namespace matrix {

void WriteXlsxSheet(const SheetContent& content, const std::string& path) {
  std::vector<platform::XlsxCell> cells;
  cells.reserve(content.cells.size() + 1);
  // The first cell is made bold before anything is written, whatever it will hold.
  const bool has_first = std::any_of(content.cells.begin(), content.cells.end(),
                                     [](const SheetCell& cell) { return cell.row == 1 && cell.col == 1; });
  // Without a content cell at (1, 1), an empty bold cell at (0, 0) is added.
  if (!has_first) cells.push_back({.row = 0, .col = 0, .bold = true});
  for (const SheetCell& cell : content.cells)
    cells.push_back({.row = cell.row - 1, .col = cell.col - 1, .text = cell.text, .bold = cell.row == 1 && cell.col == 1});
  const auto result = platform::SaveXlsxSheet(path, kSheetName, cells);
  using platform::XlsxOutcome;
  switch (result.outcome) {
    case XlsxOutcome::Saved: return;
    // Failures to create or write the file throw FileWriteError; sheet or cell refusals fall
    // through to the runtime_error naming the path.
    case XlsxOutcome::NotCreated:
    case XlsxOutcome::WriteFailed: throw platform::FileWriteError(result.error);
    case XlsxOutcome::SheetRefused:
    case XlsxOutcome::CellRefused: break;
  }
  throw std::runtime_error("Не удается записать электронную таблицу " + path + ": " + result.error);
}

}  // namespace matrix
