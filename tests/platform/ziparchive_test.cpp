#include "platform/ziparchive.h"

#include <gtest/gtest.h>

#include <string>

#include "common/limitedchild.h"
#include "common/unzipped.h"
#include "platform/xlsxsheet.h"

namespace platform {
namespace {

using testing_zip::Unzipped;

// A workbook as the spreadsheet writer makes it reads back member for member as unzip reads it;
// one cut short or with a damaged member does not read at all.
TEST(ZipArchive, ReadsAWholeWorkbookAndNothingElse) {
  limitedchild::TempFolder dir;
  const std::string file = (dir.path() / "a.xlsx").string();
  std::vector<XlsxCell> cells;
  for (int r = 0; r < 300; ++r) cells.push_back({.row = r, .text = "ячейка " + std::to_string(r)});
  ASSERT_EQ(SaveXlsxSheet(file, "Лист1", cells).outcome, XlsxOutcome::Saved);
  const std::string bytes = limitedchild::ReadBytes(file);

  const auto members = ReadZipArchive(bytes);
  ASSERT_TRUE(members.has_value());
  for (const char* name : {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml", "xl/workbook.xml", "docProps/app.xml"}) {
    ASSERT_EQ(members->count(name), 1u) << name;
    EXPECT_EQ(members->at(name), Unzipped(file, name)) << name;
  }

  // The first member's data begin after its 30-byte header, its name and its extra field.
  const size_t first_data = 30 + static_cast<unsigned char>(bytes[26]) + static_cast<unsigned char>(bytes[28]);
  std::string damaged = bytes;
  damaged[first_data + 4] = static_cast<char>(damaged[first_data + 4] ^ 0x55);
  const struct {
    const char* what;
    std::string bytes;
  } broken[] = {{"empty", ""},
                {"cut short", bytes.substr(0, bytes.size() - 1)},
                {"only its first half", bytes.substr(0, bytes.size() / 2)},
                {"a damaged member", damaged}};
  for (const auto& b : broken) EXPECT_FALSE(ReadZipArchive(b.bytes).has_value()) << b.what;
}

}  // namespace
}  // namespace platform
