#include "matrix/ui/xlsxsheet.h"

#include <xlsxwriter.h>

#include <stdexcept>

namespace matrix::ui {

void WriteXlsxSheet(const SheetContent& content, const std::string& path) {
  lxw_workbook* workbook = workbook_new(path.c_str());
  if (workbook == nullptr) throw std::runtime_error("Не удается создать файл " + path);
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, kSheetName.c_str());
  lxw_format* bold = workbook_add_format(workbook);
  format_set_bold(bold);
  lxw_error error = sheet == nullptr ? LXW_ERROR_MEMORY_MALLOC_FAILED : LXW_NO_ERROR;
  for (const SheetCell& cell : content.cells) {
    if (error != LXW_NO_ERROR) break;
    if (cell.text.empty()) continue;  // an empty text leaves the cell empty
    lxw_format* format = cell.row == 1 && cell.col == 1 ? bold : nullptr;
    error = worksheet_write_string(sheet, static_cast<lxw_row_t>(cell.row - 1),
                                   static_cast<lxw_col_t>(cell.col - 1), cell.text.c_str(), format);
  }
  // Closing saves the file and frees the workbook, also after an error.
  const lxw_error closed = workbook_close(workbook);
  if (error == LXW_NO_ERROR) error = closed;
  if (error != LXW_NO_ERROR)
    throw std::runtime_error("Не удается записать электронную таблицу " + path + ": " + lxw_strerror(error));
}

}  // namespace matrix::ui
