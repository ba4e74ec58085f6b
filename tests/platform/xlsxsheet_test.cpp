#include "platform/xlsxsheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/limitedchild.h"
#include "common/unzipped.h"

namespace platform {
namespace {

using testing_zip::Unzipped;

TEST(XlsxSheet, WritesTextsNumbersAndBoldCellsIntoTheNamedSheet) {
  limitedchild::TempFolder dir;
  const std::string file = (dir.path() / "a.xlsx").string();
  const auto result = SaveXlsxSheet(file, "Лист1",
                                    {{.row = 0, .col = 0, .text = "Имя", .bold = true},
                                     {.row = 1, .col = 2, .text = "4.5", .as_number = true, .number = 4.5},
                                     {.row = 2, .col = 0, .text = ""},
                                     {.row = 3, .col = 1, .bold = true}});
  ASSERT_EQ(result.outcome, XlsxOutcome::Saved);
  const std::string sheet = Unzipped(file, "xl/worksheets/sheet1.xml");
  EXPECT_NE(sheet.find("<c r=\"A1\" s=\"1\" t=\"s\">"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("<c r=\"C2\"><v>4.5</v></c>"), std::string::npos) << sheet;
  EXPECT_EQ(sheet.find("r=\"A3\""), std::string::npos);
  EXPECT_NE(sheet.find("<c r=\"B4\" s=\"1\"/>"), std::string::npos) << sheet;  // empty, but bold
  EXPECT_NE(Unzipped(file, "xl/workbook.xml").find("name=\"Лист1\""), std::string::npos);
  EXPECT_NE(Unzipped(file, "xl/styles.xml").find("<b/>"), std::string::npos);
}

TEST(XlsxSheet, FailuresSayWhatFailed) {
  limitedchild::TempFolder dir;
  const auto refused = SaveXlsxSheet((dir.path() / "b.xlsx").string(), "bad[name]", {});
  EXPECT_EQ(refused.outcome, XlsxOutcome::SheetRefused);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "b.xlsx"));

  // A workbook whose file cannot be made beside its place is not even started.
  const auto unsaved = SaveXlsxSheet((dir.path() / "no/c.xlsx").string(), "s", {{.text = "x"}});
  EXPECT_EQ(unsaved.outcome, XlsxOutcome::NotCreated);
  EXPECT_EQ(unsaved.error, "Не удается создать файл " + (dir.path() / "no/c.xlsx").string());

  // In constant memory a row before the last one written is refused: it stops the writing, or
  // with stop_at_cell_error off it is left out and the rest is saved.
  const std::vector<XlsxCell> backwards = {{.row = 1, .text = "b"}, {.row = 0, .text = "a"}, {.row = 2, .text = "c"}};
  const auto stopped = SaveXlsxSheet((dir.path() / "d.xlsx").string(), "s", backwards, {.constant_memory = true});
  EXPECT_EQ(stopped.outcome, XlsxOutcome::CellRefused);
  const std::string skipping = (dir.path() / "e.xlsx").string();
  const auto skipped = SaveXlsxSheet(skipping, "s", backwards,
                                     {.constant_memory = true, .stop_at_cell_error = false});
  EXPECT_EQ(skipped.outcome, XlsxOutcome::Saved);
  const std::string sheet = Unzipped(skipping, "xl/worksheets/sheet1.xml");
  EXPECT_EQ(sheet.find("r=\"A1\""), std::string::npos);
  EXPECT_NE(sheet.find("r=\"A3\""), std::string::npos);
}

// The workbook goes through the safe writer: a link at its place is replaced, not followed.
TEST(XlsxSheet, ReplacesALinkAtItsPlace) {
  limitedchild::TempFolder dir, other;
  const std::string victim = (other.path() / "victim").string();
  limitedchild::WriteBytes(victim, "victim");
  const std::string file = (dir.path() / "MyExcelFile.xlsx").string();
  std::filesystem::create_symlink(victim, file);
  ASSERT_EQ(SaveXlsxSheet(file, "Лист1", {{.text = "первый"}}).outcome, XlsxOutcome::Saved);
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
  EXPECT_EQ(limitedchild::ReadBytes(victim), "victim");
}

// A full disk under the writer: the workbook of 20,000 rows does not fit, whether the disk is
// full or the file-size limit stops its files. The save says so, the old workbook stays byte
// for byte and nothing is left beside it.
TEST(XlsxSheet, AFullDiskKeepsTheOldWorkbook) {
  std::vector<XlsxCell> many;
  for (int r = 0; r < 20000; ++r) many.push_back({.row = r, .text = "строка " + std::to_string(r)});
  const struct {
    const char* what;
    bool small_disk;
    bool constant_memory;
  } cases[] = {{"file-size limit", false, false},
               {"file-size limit, constant memory", false, true},
               {"small full disk", true, false},
               {"small full disk, constant memory", true, true}};
  for (const auto& c : cases) {
    limitedchild::TempFolder dir;
    const std::string file = (dir.path() / "MyExcelFile.xlsx").string();
    limitedchild::Limits limits;
    if (c.small_disk) limits = {.small_disk = dir.path(), .small_disk_bytes = 128 << 10};
    else limits.file_size = 64 << 10;
    const int rc = limitedchild::RunInChild(
        [&] {
          if (SaveXlsxSheet(file, "Лист1", {{.text = "первый"}}).outcome != XlsxOutcome::Saved) return 1;
          const std::string old_bytes = limitedchild::ReadBytes(file);
          const XlsxResult result = SaveXlsxSheet(file, "Лист1", many, {.constant_memory = c.constant_memory});
          if (result.outcome != XlsxOutcome::WriteFailed) return 2;
          if (result.error != "Ошибка записи файла " + file) return 3;
          if (limitedchild::ReadBytes(file) != old_bytes) return 4;
          if (limitedchild::Names(dir.path()) != std::set<std::string>{"MyExcelFile.xlsx"}) return 5;
          return 0;
        },
        limits);
    limitedchild::ExpectPassed(rc, c.what);
  }
}

}  // namespace
}  // namespace platform
