// The spreadsheet writer of the class matrix window's exports: a workbook with the one sheet
// "Лист1" holding the cells as text, its first cell bold (also when it stays empty), saved as
// .xlsx by the program's spreadsheet writer (platform/xlsxsheet.h).
#pragma once

#include <string>

#include "matrix/spreadsheetexport.h"

namespace matrix {

// Replaces `path` with the workbook. Throws platform::FileWriteError with the safe writer's
// message when the file cannot be made or written, std::runtime_error when the sheet refuses
// it; the old file then stays as it was.
void WriteXlsxSheet(const SheetContent& content, const std::string& path);

}  // namespace matrix
