/*
 * Writes cells into a one-sheet xlsx workbook through libxlsxwriter, into the temporary file of a
 * FileReplacement, so the target changes only after the workbook closes without error and Commit
 * succeeds. NotCreated means the temporary file or the workbook could not be made. SheetRefused
 * means the sheet name was refused. Failed means a cell (with stop_at_cell_error), closing or
 * Commit failed. On any return before Commit, destroying the optional's FileReplacement removes
 * the temporary file.
 */
#include "platform/qt/xlsxsheet.h"

#include <xlsxwriter.h>

#include <optional>

#include "platform/safefile.h"

namespace platform::qt {

XlsxResult SaveXlsxSheet(const std::string& path, const std::string& sheet_name, const std::vector<XlsxCell>& cells,
                         const XlsxOptions& options) {
  // The workbook is written beside the target and renamed over it only when it is whole.
  std::optional<FileReplacement> file;
  try {
    file.emplace(path);
  } catch (const FileWriteError& e) {
    return {XlsxOutcome::NotCreated, e.what()};
  }
  lxw_workbook_options book_options{};
  book_options.constant_memory = options.constant_memory ? LXW_TRUE : LXW_FALSE;
  lxw_workbook* book = workbook_new_opt(file->TemporaryPath().c_str(), &book_options);
  // The result carries no text here, and the temporary file is removed when `file` goes out of
  // scope.
  if (book == nullptr) return {XlsxOutcome::NotCreated, {}};
  lxw_worksheet* sheet = workbook_add_worksheet(book, sheet_name.c_str());
  if (sheet == nullptr) {
    lxw_workbook_free(book);
    return {XlsxOutcome::SheetRefused, lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED)};
  }
  lxw_format* bold = nullptr;
  lxw_error error = LXW_NO_ERROR;
  for (const XlsxCell& cell : cells) {
    lxw_format* format = nullptr;
    if (cell.bold) {
      if (bold == nullptr) {
        // One bold format is made the first time it is needed and shared by every bold cell. The
        // workbook owns it, so workbook_close frees it.
        bold = workbook_add_format(book);
        format_set_bold(bold);
      }
      format = bold;
    }
    // An empty cell stays empty, but keeps its format.
    if (cell.text.empty() && !cell.as_number && format == nullptr) continue;
    const auto r = static_cast<lxw_row_t>(cell.row);
    const auto c = static_cast<lxw_col_t>(cell.col);
    const lxw_error written = cell.as_number      ? worksheet_write_number(sheet, r, c, cell.number, format)
                              : cell.text.empty() ? worksheet_write_blank(sheet, r, c, format)
                                                  : worksheet_write_string(sheet, r, c, cell.text.c_str(), format);
    // Without stop_at_cell_error a refused cell is skipped and the remaining cells are still
    // written.
    if (written != LXW_NO_ERROR && options.stop_at_cell_error) {
      error = written;
      break;
    }
  }
  // Closing saves the file and frees the workbook, also after an error.
  const lxw_error closed = workbook_close(book);
  // A cell error is reported first; the close error counts only when no cell failed.
  if (error == LXW_NO_ERROR) error = closed;
  if (error != LXW_NO_ERROR) return {XlsxOutcome::Failed, lxw_strerror(error)};
  try {
    file->Commit();
  } catch (const FileWriteError& e) {
    return {XlsxOutcome::Failed, e.what()};
  }
  return {};
}

}  // namespace platform::qt
