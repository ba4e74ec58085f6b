#include "platform/qt/printing.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include "common/reportwindowchecks.h"
#include "reportdemo_fixture.h"

namespace platform::qt {
namespace {

// Runs a poppler tool and gives its standard output (empty when it fails).
QString RunTool(const QString& program, const QStringList& args) {
  return QString::fromStdString(reporttest::ToolOutput(program, args, 30000).value_or(std::string{}));
}

class PrintingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"pdftotext", "pdfinfo", "pdfimages"}) {
      if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is missing";
    }
  }
};

TEST_F(PrintingTest, DemoPrintsToAReadableVectorPdf) {
  testing::DemoFixture fixture;
  const QString pdf = fixture.dir().filePath("demo.pdf");
  PrintSettings settings;
  settings.job_title = "Report_Pup_7_2_Ш-3";
  ASSERT_TRUE(PrintToPdf(fixture.demo().views.RichView1, settings, pdf));

  const QString text = RunTool("pdftotext", {"-layout", pdf, "-"});
  for (const char* expected : {"МОНИТОРИНГ КАЧЕСТВА ОБРАЗОВАНИЯ", "ДОМАШНЯЯ НАГРУЗКА", "ТАБЛИЦА ПОКАЗАТЕЛЕЙ",
                               "Интерес к учебе", "Профессиональные наклонности.", "ЗАКЛЮЧЕНИЕ",
                               "Как видим школьник занял 5-ое место"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  }

  const QString info = RunTool("pdfinfo", {pdf});
  EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Report_Pup_7_2_Ш-3\\n"))) << info.toStdString();
  EXPECT_TRUE(info.contains("A4")) << info.toStdString();

  // The cover picture is the only bitmap: charts are drawn as vectors.
  const QStringList images = RunTool("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
  ASSERT_GE(images.size(), 2);
  EXPECT_EQ(images.size() - 2, 1) << RunTool("pdfimages", {"-list", pdf}).toStdString();
}

TEST_F(PrintingTest, PrinterSettings) {
  QPrinter printer(QPrinter::HighResolution);
  PrintSettings settings;
  settings.job_title = "Report_8 2 класс";
  settings.copies = 3;  // even a mistaken request gives at least one copy
  ApplyPrintSettings(printer, settings);
  EXPECT_EQ(printer.docName(), QString::fromUtf8("Report_8 2 класс"));
  EXPECT_EQ(printer.printRange(), QPrinter::AllPages);
  EXPECT_FALSE(printer.collateCopies());
  const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
  EXPECT_NEAR(margins.left(), 20, 0.01);
  EXPECT_NEAR(margins.top(), 20, 0.01);
  EXPECT_NEAR(margins.right(), 20, 0.01);
  EXPECT_NEAR(margins.bottom(), 20, 0.01);
}

}  // namespace
}  // namespace platform::qt
