#include "platform/xlsxsheet.h"

#include <xlsxwriter.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

#include "platform/safefile.h"
#include "platform/ziparchive.h"

namespace platform {
namespace {

constexpr const char* kSheetMember = "xl/worksheets/sheet1.xml";

// libxlsxwriter does not check its own writes of the sheet into its temporary files: a full
// disk leaves a shorter sheet in a workbook that closes without an error. The workbook counts
// as written only when it reads back whole with every row that went in.
bool HoldsRows(const std::string& file, size_t rows) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return false;
  const auto members = ReadZipArchive(bytes);
  if (!members) return false;
  const auto sheet = members->find(kSheetMember);
  if (sheet == members->end()) return false;
  size_t found = 0;
  // Texts are escaped in the sheet, so "<row " is only ever the start of a row.
  for (size_t at = sheet->second.find("<row "); at != std::string::npos; at = sheet->second.find("<row ", at + 1))
    ++found;
  return found == rows;
}

}  // namespace

XlsxResult SaveXlsxSheet(const std::string& path, const std::string& sheet_name, const std::vector<XlsxCell>& cells,
                         const XlsxOptions& options) {
  // The workbook is written beside the target and renamed over it only when it is whole; its
  // temporary files lie beside it too, on the disk that will hold it.
  std::optional<FileReplacement> file;
  try {
    file.emplace(path);
  } catch (const FileWriteError& e) {
    return {XlsxOutcome::NotCreated, e.what()};
  }
  const XlsxResult write_failed{XlsxOutcome::WriteFailed, FileWriteFailedMessage(path)};
  std::string folder = std::filesystem::path(file->TemporaryPath()).parent_path().string();
  lxw_workbook_options book_options{};
  book_options.constant_memory = options.constant_memory ? LXW_TRUE : LXW_FALSE;
  book_options.tmpdir = folder.data();
  lxw_workbook* book = workbook_new_opt(file->TemporaryPath().c_str(), &book_options);
  if (book == nullptr) return {XlsxOutcome::NotCreated, CannotCreateFileMessage(path)};
  lxw_worksheet* sheet = workbook_add_worksheet(book, sheet_name.c_str());
  if (sheet == nullptr) {
    lxw_workbook_free(book);
    return {XlsxOutcome::SheetRefused, lxw_strerror(LXW_ERROR_PARAMETER_VALIDATION)};
  }
  lxw_format* bold = nullptr;
  XlsxResult failure;
  std::set<int> rows;  // the rows that hold a written cell
  for (const XlsxCell& cell : cells) {
    lxw_format* format = nullptr;
    if (cell.bold) {
      if (bold == nullptr) {
        bold = workbook_add_format(book);
        if (bold == nullptr) {
          failure = write_failed;
          break;
        }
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
    if (written == LXW_NO_ERROR) {
      rows.insert(cell.row);
    } else if (options.stop_at_cell_error) {
      failure = {XlsxOutcome::CellRefused, lxw_strerror(written)};
      break;
    }
  }
  // Closing saves the file and frees the workbook, also after an error.
  const lxw_error closed = workbook_close(book);
  if (failure.outcome != XlsxOutcome::Saved) return failure;
  if (closed != LXW_NO_ERROR || !HoldsRows(file->TemporaryPath(), rows.size())) return write_failed;
  try {
    file->Commit();
  } catch (const FileWriteError& e) {
    return {XlsxOutcome::WriteFailed, e.what()};
  }
  return {};
}

}  // namespace platform
