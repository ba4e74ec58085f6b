// A reader of zip archives as the spreadsheet writer makes them (members stored or deflated, no
// zip64): a written workbook is read back whole before it replaces the old file.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The members of the archive by name, each inflated and checked against its recorded size and
// CRC; none when the bytes are not a whole archive of that kind (cut short, damaged, another
// compression method).
std::optional<std::map<std::string, std::string>> ReadZipArchive(std::string_view bytes);

}  // namespace platform
