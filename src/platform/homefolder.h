// The user's home folder, by one rule for every file the program puts there: HOME, or the home
// directory of the user's password entry when HOME is unset or empty.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The home folder ending in "/"; empty when neither HOME nor the password entry names one.
std::string HomeFolder();

// `name` as a file in the home folder. A "/" in the name becomes "_", so that a name made of
// data (a print job title) names a file there and no other folder. Without a home folder no file
// is put anywhere else (the current folder): throws FileWriteError with
// CannotCreateFileMessage(the name).
std::string HomeFilePath(std::string_view name);

// The spreadsheet the exports write (the class matrix window's and the pupils' window's):
// ~/MyExcelFile.xlsx.
std::string SpreadsheetExportPath();

}  // namespace platform
