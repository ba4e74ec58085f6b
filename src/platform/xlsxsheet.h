// The one spreadsheet writer of the program: a workbook with a single worksheet, saved as .xlsx
// through libxlsxwriter. The exports decide what goes into which cell and how failures show.
#pragma once

#include <string>
#include <vector>

namespace platform {

// A worksheet cell, row and column counted from 0. An empty text leaves the cell empty (a bold
// one is still written, as a formatted blank).
struct XlsxCell {
  int row = 0;
  int col = 0;
  std::string text;
  bool as_number = false;  // written as `number` rather than as the text
  double number = 0;
  bool bold = false;
};

struct XlsxOptions {
  // Rows then go out in order and texts stay inline in the sheet, in constant memory.
  bool constant_memory = false;
  // Stop writing at the first cell the sheet refuses; otherwise that cell is skipped and its
  // error is not reported.
  bool stop_at_cell_error = true;
};

enum class XlsxOutcome {
  Saved,
  NotCreated,    // the workbook could not even be started: its file may not be made there
  SheetRefused,  // the sheet name was refused: nothing is written
  CellRefused,   // a cell was refused (with stop_at_cell_error): nothing is written
  WriteFailed,   // writing the workbook failed (a full disk, a file-size limit)
};

struct XlsxResult {
  XlsxOutcome outcome = XlsxOutcome::Saved;
  // Why it failed: the safe writer's message for NotCreated and WriteFailed ("Не удается создать
  // файл …", "Ошибка записи файла …"), libxlsxwriter's text for a refused sheet name or cell.
  std::string error;
};

// Writes `cells`, in their order, into the sheet `sheet_name` of a new workbook and saves it at
// `path` through the safe writer (platform/safefile.h). Every step is checked, and the saved
// workbook is read back (a whole archive whose sheet has every row written) before it is renamed
// over a file of that name, so any failure leaves the old file as it was.
XlsxResult SaveXlsxSheet(const std::string& path, const std::string& sheet_name, const std::vector<XlsxCell>& cells,
                         const XlsxOptions& options = {});

}  // namespace platform
