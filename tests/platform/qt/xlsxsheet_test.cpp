/*
 * Writes small workbooks with SaveXlsxSheet and inspects the XML members inside the saved zip. The
 * checks cover cell addresses, styles and the sheet name, and the outcome values for a refused
 * sheet name, an unwritable path and rows out of order in constant-memory mode.
 */
#include "platform/qt/xlsxsheet.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <string>

namespace platform::qt {
namespace {

// Runs the external unzip with -p, which prints one archive member to standard output. The tests
// therefore need unzip on the PATH; if it cannot start, the result is empty and every find check
// fails.
std::string Member(const QString& file, const QString& member) {
  QProcess unzip;
  unzip.start("unzip", {"-p", file, member});
  unzip.waitForFinished();
  return unzip.readAllStandardOutput().toStdString();
}

TEST(XlsxSheet, WritesTextsNumbersAndBoldCellsIntoTheNamedSheet) {
  QTemporaryDir dir;
  const QString file = dir.filePath("a.xlsx");
  // Rows and columns count from zero, so row 1, col 2 is cell C2.
  const auto result = SaveXlsxSheet(file.toStdString(), "Лист1",
                                    {{.row = 0, .col = 0, .text = "Имя", .bold = true},
                                     {.row = 1, .col = 2, .text = "4.5", .as_number = true, .number = 4.5},
                                     {.row = 2, .col = 0, .text = ""}});
  ASSERT_EQ(result.outcome, XlsxOutcome::Saved);
  const std::string sheet = Member(file, "xl/worksheets/sheet1.xml");
  // The bold cell uses style index 1 and is stored as a shared string (t="s").
  EXPECT_NE(sheet.find("<c r=\"A1\" s=\"1\" t=\"s\">"), std::string::npos) << sheet;
  // A numeric cell carries its value directly, with no style and no type attribute.
  EXPECT_NE(sheet.find("<c r=\"C2\"><v>4.5</v></c>"), std::string::npos) << sheet;
  // A cell with empty text and no style produces no element at all.
  EXPECT_EQ(sheet.find("r=\"A3\""), std::string::npos);
  EXPECT_NE(Member(file, "xl/workbook.xml").find("name=\"Лист1\""), std::string::npos);
  // The bold style shows up in styles.xml as a font with a b element.
  EXPECT_NE(Member(file, "xl/styles.xml").find("<b/>"), std::string::npos);
}

TEST(XlsxSheet, FailuresSayWhatFailed) {
  QTemporaryDir dir;
  // Square brackets make the sheet name invalid, so the save stops before any file exists.
  const auto refused = SaveXlsxSheet(dir.filePath("b.xlsx").toStdString(), "bad[name]", {});
  EXPECT_EQ(refused.outcome, XlsxOutcome::SheetRefused);
  EXPECT_FALSE(QFile::exists(dir.filePath("b.xlsx")));

  // The folder "no" does not exist, so the file cannot be written, and the result carries a
  // non-empty error text.
  const auto unsaved = SaveXlsxSheet(dir.filePath("no/c.xlsx").toStdString(), "s", {{.text = "x"}});
  EXPECT_EQ(unsaved.outcome, XlsxOutcome::Failed);
  EXPECT_FALSE(unsaved.error.empty());

  // In constant memory a row before the last one written is refused: it stops the writing, or
  // with stop_at_cell_error off it is left out and the rest is saved.
  const std::vector<XlsxCell> backwards = {{.row = 1, .text = "b"}, {.row = 0, .text = "a"}, {.row = 2, .text = "c"}};
  // Row 0 comes after row 1 was written; with the default stop on cell errors the whole save
  // reports Failed.
  const auto stopped = SaveXlsxSheet(dir.filePath("d.xlsx").toStdString(), "s", backwards, {.constant_memory = true});
  EXPECT_EQ(stopped.outcome, XlsxOutcome::Failed);
  const QString skipping = dir.filePath("e.xlsx");
  const auto skipped = SaveXlsxSheet(skipping.toStdString(), "s", backwards,
                                     {.constant_memory = true, .stop_at_cell_error = false});
  EXPECT_EQ(skipped.outcome, XlsxOutcome::Saved);
  const std::string sheet = Member(skipping, "xl/worksheets/sheet1.xml");
  // The out-of-order row 0 (A1) is missing, yet row 2 (A3), written after it, is present.
  EXPECT_EQ(sheet.find("r=\"A1\""), std::string::npos);
  EXPECT_NE(sheet.find("r=\"A3\""), std::string::npos);
}

}  // namespace
}  // namespace platform::qt
