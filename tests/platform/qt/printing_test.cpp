#include "platform/qt/printing.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextDocument>
#include <memory>
#include <set>

#include "common/reportwindowchecks.h"
#include "platform/qt/documentrenderer.h"
#include "reportdemo_fixture.h"

namespace platform::qt {

using reportmodel::CellLook;
using reportmodel::Chart;
using reportmodel::GridControl;
using reportmodel::Picture;
using reportmodel::PrintSettings;
using reportmodel::ReportSheet;
using reportmodel::RichDocument;
using reportmodel::Series;
using reportmodel::SeriesKind;
using reportmodel::StringGrid;
using reportmodel::TextStyleSheet;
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

// A bar chart of `bars` bars labelled `label` + number, under a one-word title.
std::shared_ptr<Chart> BarChart(int width, int height, const std::string& title, const std::string& label, int bars) {
  auto chart = std::make_shared<Chart>();
  chart->width = width;
  chart->height = height;
  chart->SetTitleText(title);
  Series& series = chart->AddSeries(SeriesKind::Bar);
  for (int i = 0; i < bars; ++i) series.Add(i + 1, label + std::to_string(i));
  return chart;
}

// A report of the shape that printed small and with lines twice: paragraphs long enough to run
// over page ends, a teachers' table of 24 columns (48 + 23 × 39 pixels, wider than the page),
// and a chart and a picture wider than the page. Every word is unique, so every line is too.
struct WideReport {
  WideReport() : doc(std::make_shared<TextStyleSheet>(TextStyleSheet::ForReport(ReportSheet::Pupil))) {
    for (int p = 0; p < 24; ++p) {
      std::string text;
      // Paragraphs of unlike lengths, so that pages do not end where paragraphs do.
      for (int w = 0; w < 90 + 7 * (p % 3); ++w) text += "п" + std::to_string(p) + "с" + std::to_string(w) + " ";
      doc.AddTextItem(text, 0, 0);
      if (p == 2) AddTeachersTable();
      if (p == 5) AddWideChart();
      if (p == 8) AddWidePicture();
    }
  }
  void AddTeachersTable() {
    auto grid = std::make_shared<GridControl>();
    grid->grid = StringGrid(24, 11);
    for (int r = 0; r < 11; ++r) {
      for (int c = 0; c < 24; ++c) {
        grid->grid.SetCell(c, r, r == 0 ? "з" + std::to_string(c) : c == 0 ? "п" + std::to_string(r) : "я" + std::to_string(r) + "." + std::to_string(c));
        CellLook look;
        if (r % 2 == 1) look.background = 0xE6E6E6;
        grid->SetLook(c, r, look);
      }
    }
    grid->col_widths.assign(24, 39);
    grid->col_widths[0] = 48;
    grid->width = 960;
    doc.AddControlItem(grid, 1);
  }
  void AddWideChart() { doc.AddControlItem(BarChart(690, 150, "Широкаядиаграмма", "б", 10), 1); }
  void AddWidePicture() {
    QImage image(690, 300, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    auto picture = std::make_shared<Picture>();
    picture->name = "wide.jpg";
    picture->bytes = bytes.toStdString();
    picture->width = 690;
    picture->height = 300;
    doc.AddPictureItem(picture, 1);
  }
  RichDocument doc;
};

// The report printed as a report window prints it (the shown document) and straight from the
// report; both ways print body text at the screen's size, fit the wide items alone and print
// every line once.
TEST_F(PrintingTest, WideItemsAreFittedAloneAndEveryLinePrintsOnceAtReadingSize) {
  WideReport report;
  QTemporaryDir dir;
  for (const bool from_screen : {true, false}) {
    SCOPED_TRACE(from_screen ? "the shown document" : "the report");
    const QString pdf = dir.filePath(from_screen ? "shown.pdf" : "report.pdf");
    PrintSettings settings;
    settings.job_title = "Report_PupInd_10_1_4670786";
    if (from_screen) {
      const std::unique_ptr<QTextDocument> shown(RenderDocument(report.doc));
      shown->setTextWidth(1004);  // laid out in a report window first
      shown->documentLayout()->documentSize();
      ASSERT_TRUE(PrintToPdf(*shown, settings, pdf));
    } else {
      ASSERT_TRUE(PrintToPdf(report.doc, settings, pdf));
    }
    const auto words = reporttest::PdfWords(pdf);
    const auto text = reporttest::PdfText(pdf);
    const auto runs = reporttest::PdfRuns(pdf);
    ASSERT_TRUE(words && text && runs);

    // Body text at its own size, the screen's (10 points), the table's cells at their own 8.
    const int body_size = report.doc.Styles().TextStyleAt(0).size;
    ASSERT_EQ(body_size, 10);
    EXPECT_EQ(reporttest::MedianTextSize(*runs), body_size);
    std::vector<reporttest::PdfRun> rows;
    for (const auto& run : *runs)
      if (run.text.find("я") != std::string::npos) rows.push_back(run);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(reporttest::MedianTextSize(rows), 8);

    // The table is whole: each data cell once, its heading column beside every part.
    std::set<std::string> seen;
    int row_headings = 0;
    for (const auto& w : *words) {
      if (w.text.rfind("я", 0) == 0) {
        EXPECT_TRUE(seen.insert(w.text).second) << w.text;
      }
      if (w.text == "п3") ++row_headings;
    }
    EXPECT_EQ(seen.size(), 10u * 23u);
    EXPECT_GE(row_headings, 2);

    // Nothing is cut at the page's edges or left, clipped, in its margins.
    for (const auto& w : reporttest::WordsInMargins(*words, 20))
      ADD_FAILURE() << "page " << w.page << ": \"" << w.text << "\" at " << w.x_min << "," << w.y_min;
    EXPECT_EQ(reporttest::RepeatedLines(*text), std::vector<std::string>{});

    // The fixture shows the fault: some paragraph runs from one page onto the next.
    int runs_on = 0;
    for (size_t i = 1; i < words->size(); ++i) {
      const auto& a = (*words)[i - 1];
      const auto& b = (*words)[i];
      if (a.page + 1 == b.page && a.text.rfind("п", 0) == 0 && b.text.rfind("п", 0) == 0 &&
          a.text.substr(0, a.text.find("с")) == b.text.substr(0, b.text.find("с")))
        ++runs_on;
    }
    EXPECT_GE(runs_on, 2);
  }
}

// A chart taller than the page's text (a bar per pupil of a large class, drawn tall so that every
// name shows) prints whole on one page, scaled down, instead of cut across two.
TEST_F(PrintingTest, AChartTallerThanThePagePrintsWholeOnOnePage) {
  RichDocument doc(std::make_shared<TextStyleSheet>(TextStyleSheet::ForReport(ReportSheet::Pupil)));
  doc.AddTextItem("Вступление", 0, 0);
  doc.AddControlItem(BarChart(600, 1500, "Высокаядиаграмма", "т", 8), 1);
  doc.AddTextItem("Заключение", 0, 0);

  QTemporaryDir dir;
  const QString pdf = dir.filePath("tall.pdf");
  PrintSettings settings;
  settings.job_title = "Report_Tall";
  ASSERT_TRUE(PrintToPdf(doc, settings, pdf));
  const auto words = reporttest::PdfWords(pdf);
  ASSERT_TRUE(words);
  std::set<int> chart_pages;
  int labels = 0;
  for (const auto& w : *words) {
    if (w.text == "Высокаядиаграмма" || w.text.rfind("т", 0) == 0) chart_pages.insert(w.page);
    if (w.text.rfind("т", 0) == 0) ++labels;
  }
  EXPECT_EQ(labels, 8);
  EXPECT_EQ(chart_pages.size(), 1u);
  for (const auto& w : reporttest::WordsInMargins(*words, 20))
    ADD_FAILURE() << "page " << w.page << ": \"" << w.text << "\" at " << w.x_min << "," << w.y_min;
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
