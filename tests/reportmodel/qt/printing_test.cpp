#include "reportmodel/qt/printing.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextDocument>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>

#include "charts/qt/chartplan.h"
#include "common/limitedchild.h"
#include "common/longnames.h"
#include "common/printdialog.h"
#include "common/reportwindowchecks.h"
#include "platform/safefile.h"
#include "reportmodel/qt/chartpictures.h"
#include "reportmodel/qt/documentrenderer.h"
#include "reportmodel/qt/jpegpicture.h"
#include "reportmodel/qt/paperscale.h"
#include "reportmodel/qt/reportdemo_fixture.h"

namespace reportmodel::qt {

using reportmodel::CellLook;
using charts::Chart;
using reportmodel::GridControl;
using reportmodel::PrintSettings;
using reportmodel::ReportSheet;
using reportmodel::RichDocument;
using longnames::kLongTitle;
using longnames::Repeated;
using charts::Series;
using charts::SeriesKind;
using grids::StringGrid;
using reportmodel::TextStyleSheet;
namespace {

// Runs a poppler tool and gives its standard output (empty when it fails).
QString RunTool(const QString& program, const QStringList& args) {
  return QString::fromStdString(reporttest::ToolOutput(program, args, 30000).value_or(std::string{}));
}

// Prints `doc` under `title` to a PDF in `dir` and gives its words (pdftotext -bbox), or nullopt
// when it could not print or read them.
std::optional<std::vector<reporttest::PdfWord>> PrintedWords(const RichDocument& doc, const QTemporaryDir& dir,
                                                             const std::string& title, QString* path = nullptr) {
  const QString pdf = dir.filePath(QString::fromStdString(title) + ".pdf");
  if (path != nullptr) *path = pdf;
  PrintSettings settings;
  settings.job_title = title;
  if (!PrintToPdf(doc, settings, pdf)) return std::nullopt;
  return reporttest::PdfWords(pdf);
}

// The words of a page of the PDF in the order they are drawn (pdftotext -raw), as copying and
// screen readers take them.
QStringList DrawnWords(const QString& pdf, int page) {
  return RunTool("pdftotext", {"-raw", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"})
      .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

// A page of the PDF as paper shows it: greyscale at 72 dpi, a pixel to a point (pdftoppm); a null
// image when it cannot be made.
QImage PageImage(const QString& pdf, int page, const QTemporaryDir& dir) {
  const QString prefix = dir.filePath(QString("page-%1").arg(page));
  RunTool("pdftoppm", {"-r", "72", "-gray", "-png", "-singlefile", "-f", QString::number(page), "-l",
                       QString::number(page), pdf, prefix});
  return QImage(prefix + ".png");
}

// The darkest and the lightest grey (0 black, 255 white) within a word's box on its page's image.
std::pair<int, int> GreysIn(const QImage& image, const reporttest::PdfWord& w) {
  int darkest = 255, lightest = 0;
  for (int y = static_cast<int>(std::floor(w.y_min)); y < static_cast<int>(std::ceil(w.y_max)); ++y)
    for (int x = static_cast<int>(std::floor(w.x_min)); x < static_cast<int>(std::ceil(w.x_max)); ++x) {
      if (!image.valid(x, y)) continue;
      const int grey = qGray(image.pixel(x, y));
      darkest = std::min(darkest, grey);
      lightest = std::max(lightest, grey);
    }
  return {darkest, lightest};
}

class PrintingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"pdftotext", "pdfinfo", "pdfimages", "pdftoppm"}) {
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

  const auto text = reporttest::PdfFlowText(pdf);
  ASSERT_TRUE(text);
  for (const char* expected : {"МОНИТОРИНГ КАЧЕСТВА ОБРАЗОВАНИЯ", "ДОМАШНЯЯ НАГРУЗКА", "ТАБЛИЦА ПОКАЗАТЕЛЕЙ",
                               "Интерес к учебе", "Профессиональные наклонности.", "ЗАКЛЮЧЕНИЕ",
                               "Как видим школьник занял 5-ое место"}) {
    EXPECT_TRUE(reporttest::FlowHolds(*text, expected)) << expected << "\n" << *text;
  }

  const QString info = RunTool("pdfinfo", {pdf});
  EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Report_Pup_7_2_Ш-3\\n"))) << info.toStdString();
  EXPECT_TRUE(info.contains("A4")) << info.toStdString();

  // The cover picture is the only bitmap: charts are drawn as vectors.
  const QStringList images = RunTool("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
  ASSERT_GE(images.size(), 2);
  EXPECT_EQ(images.size() - 2, 1) << RunTool("pdfimages", {"-list", pdf}).toStdString();
}

// A print right after opening finds charts that nothing has drawn yet: it records them as it
// prints and keeps them, so nothing draws them again; charts drawn before are replayed from their
// pictures. Either way every chart prints its texts, as vectors.
TEST_F(PrintingTest, ChartsPrintAsVectorsWhetherOrNotTheyWereDrawnBefore) {
  testing::DemoFixture fixture;
  for (const bool drawn : {false, true}) {
    SCOPED_TRACE(drawn ? "drawn on screen before" : "never drawn");
    // The pictures other tests recorded go, and recordings are counted from here on: the count
    // runs on over a clear.
    SharedChartPictures().Clear();
    const int before = SharedChartPictures().Recorded();
    const std::unique_ptr<QTextDocument> shown(RenderDocument(fixture.demo().views.RichView1));
    shown->setTextWidth(1004);
    const QSizeF size = shown->documentLayout()->documentSize();
    if (drawn) {
      QImage screen(size.toSize(), QImage::Format_RGB32);
      QPainter painter(&screen);
      shown->drawContents(&painter);
    }
    const int recorded = SharedChartPictures().Recorded();
    EXPECT_EQ(recorded > before, drawn);
    const QString pdf = fixture.dir().filePath(drawn ? "drawn.pdf" : "fresh.pdf");
    PrintSettings settings;
    settings.job_title = "Report_Pup_7_2_Ш-3";
    ASSERT_TRUE(PrintToPdf(*shown, settings, pdf));
    const int printed = SharedChartPictures().Recorded();
    EXPECT_EQ(printed > recorded, !drawn);
    ASSERT_TRUE(PrintToPdf(*shown, settings, pdf));
    EXPECT_EQ(SharedChartPictures().Recorded(), printed);

    const QString text = RunTool("pdftotext", {pdf, "-"});
    for (const char* title : {"Структура нагрузки в классе", "Профессиональные наклонности.", "Спортивное"}) {
      EXPECT_TRUE(text.contains(QString::fromUtf8(title))) << title;
    }
    // The cover picture is the only bitmap.
    const QStringList images = RunTool("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(images.size() - 2, 1);
  }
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
// over page ends (one over two), a teachers' table of 24 columns (48 + 23 × 39 pixels, wider than the page),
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
    // And one paragraph longer than two pages, printed in three parts.
    std::string text;
    for (int w = 0; w < 3000; ++w) text += "д" + std::to_string(w) + " ";
    doc.AddTextItem(text, 0, 0);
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
  void AddWidePicture() { doc.AddPictureItem(testing::JpegPicture("wide.jpg", 690, 300, Qt::darkCyan), 1); }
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
    std::set<int> long_pages;
    for (const auto& w : *words)
      if (w.text.rfind("д", 0) == 0) long_pages.insert(w.page);
    EXPECT_GE(long_pages.size(), 3u);
  }
}

// The paragraph a word of WideReport belongs to ("п7" for "п7с12", "д" for "д345"); empty for
// the table's and the chart's words.
std::string ParagraphOf(const std::string& word) {
  static const std::regex text_word("(п[0-9]+)с[0-9]+|(д)[0-9]+");
  std::smatch match;
  if (!std::regex_match(word, match, text_word)) return {};
  return match[1].matched ? match[1].str() : match[2].str();
}

// Where a word of WideReport's paragraphs stands in the document: its paragraph (the long one
// last), then its place there; none for the table's and the chart's words.
std::optional<std::pair<int, int>> PlaceInDocument(const std::string& word) {
  static const std::regex text_word("п([0-9]+)с([0-9]+)|д([0-9]+)");
  std::smatch match;
  if (!std::regex_match(word, match, text_word)) return std::nullopt;
  if (match[3].matched) return std::make_pair(1000, std::stoi(match[3].str()));
  return std::make_pair(std::stoi(match[1].str()), std::stoi(match[2].str()));
}

// A paragraph that runs over a page end prints both pages' text in order, as copying, searching
// and screen readers take it (the order it is drawn in, pdftotext -raw): on the page where it
// starts, its lines follow what stands above them; on the page it runs on to, they open the page,
// not after the rest of it.
TEST_F(PrintingTest, AParagraphThatRunsOverAPageEndKeepsBothPagesTextInOrder) {
  WideReport report;
  QTemporaryDir dir;
  const QString pdf = dir.filePath("report.pdf");
  PrintSettings settings;
  settings.job_title = "Report_PupInd_10_1_4670786";
  const std::unique_ptr<QTextDocument> shown(RenderDocument(report.doc));
  shown->setTextWidth(1004);  // laid out in a report window first
  shown->documentLayout()->documentSize();
  ASSERT_TRUE(PrintToPdf(*shown, settings, pdf));
  const auto words = reporttest::PdfWords(pdf);
  ASSERT_TRUE(words);
  std::map<int, std::vector<reporttest::PdfWord>> pages;
  std::map<std::string, std::set<int>> paragraph_pages;
  std::map<int, std::set<std::string>> openings;  // page -> paragraphs whose first word is on it
  for (const auto& w : *words) {
    pages[w.page].push_back(w);
    const std::string paragraph = ParagraphOf(w.text);
    if (paragraph.empty()) continue;
    paragraph_pages[paragraph].insert(w.page);
    if (PlaceInDocument(w.text)->second == 0) openings[w.page].insert(paragraph);
  }
  int started = 0;
  int continued = 0;
  for (const auto& [page, on_page] : pages) {
    SCOPED_TRACE("page " + std::to_string(page));
    const QStringList drawn = DrawnWords(pdf, page);
    // The paragraphs' words in the order drawn are in the document's order.
    std::optional<std::pair<int, int>> previous;
    for (const QString& word : drawn) {
      const auto place = PlaceInDocument(word.toStdString());
      if (!place) continue;
      if (previous) {
        EXPECT_LT(*previous, *place) << word.toStdString() << " drawn after a word that follows it";
      }
      previous = place;
    }
    for (const std::string& paragraph : openings[page])
      if (paragraph_pages[paragraph].count(page + 1)) ++started;

    // The page's top line, left to right, is drawn first where a paragraph runs on to the page.
    const double top = std::min_element(on_page.begin(), on_page.end(), [](const auto& a, const auto& b) {
                         return a.y_min < b.y_min;
                       })->y_min;
    std::vector<reporttest::PdfWord> line;
    for (const auto& w : on_page)
      if (w.y_min < top + 2) line.push_back(w);
    std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.x_min < b.x_min; });
    const std::string paragraph = ParagraphOf(line.front().text);
    if (paragraph.empty() || !paragraph_pages[paragraph].count(page - 1)) continue;
    ++continued;
    SCOPED_TRACE("paragraph " + paragraph);
    std::string top_line;
    for (const auto& w : line) top_line += (top_line.empty() ? "" : " ") + w.text;
    EXPECT_EQ(drawn.mid(0, static_cast<qsizetype>(line.size())).join(' ').toStdString(), top_line);
  }
  // The fixture shows the fault: paragraphs start on several pages and run on, the long one twice.
  EXPECT_GE(started, 3);
  EXPECT_GE(continued, 3);
}

// A table cell's paragraph that runs on over a page end: its lines print once, after the
// table's rows and backgrounds on the page (which would cover them) and before what follows the
// table, and show on paper over the cell's background; nothing of the page is drawn twice or
// left out.
TEST_F(PrintingTest, ATableCellsLinesThatRunOnPrintOnceBeforeWhatFollowsTheTable) {
  RichDocument doc(std::make_shared<TextStyleSheet>(TextStyleSheet::ForReport(ReportSheet::Pupil)));
  for (int p = 0; p < 30; ++p) doc.AddTextItem("в" + std::to_string(p), 0, 0);
  auto grid = std::make_shared<GridControl>();
  grid->grid = StringGrid(2, 4);
  grid->grid.SetCell(0, 0, "ш0");
  grid->grid.SetCell(1, 0, "ш1");
  std::string cell;
  for (int w = 0; w < 2000; ++w) cell += "я" + std::to_string(w) + " ";
  grid->grid.SetCell(0, 1, "р1");
  grid->grid.SetCell(1, 1, cell);
  CellLook band;  // the grey of a report's banded rows
  band.background = 0xE4E1DC;
  grid->SetLook(1, 1, band);
  grid->grid.SetCell(0, 2, "р2");
  grid->grid.SetCell(1, 2, "к2");
  grid->grid.SetCell(0, 3, "р3");
  grid->grid.SetCell(1, 3, "к3");
  grid->col_widths = {60, 500};
  doc.AddControlItem(grid, 1);
  doc.AddTextItem("после таблицы", 0, 0);

  QTemporaryDir dir;
  QString pdf;
  const auto words = PrintedWords(doc, dir, "Report_Cell", &pdf);
  ASSERT_TRUE(words);
  std::map<std::string, int> times;
  std::set<int> cell_pages;
  int last_cell_page = 0;
  for (const auto& w : *words) {
    ++times[w.text];
    if (w.text.rfind("я", 0) == 0) {
      cell_pages.insert(w.page);
      last_cell_page = std::max(last_cell_page, w.page);
    }
  }
  for (int w = 0; w < 2000; ++w) EXPECT_EQ(times["я" + std::to_string(w)], 1) << w;
  for (const char* word : {"р1", "р2", "к2", "р3", "к3", "после", "таблицы", "в0", "в29"}) EXPECT_EQ(times[word], 1) << word;
  ASSERT_GE(cell_pages.size(), 2u);  // the fixture shows the fault

  // On the cell's last page, in the order drawn: its lines in order, the rows after it, then the
  // paragraph after the table.
  const QStringList drawn = DrawnWords(pdf, last_cell_page);
  const qsizetype after = drawn.indexOf("после");
  ASSERT_GE(after, 0);
  qsizetype previous = -1;
  int previous_number = -1;
  for (qsizetype i = 0; i < drawn.size(); ++i) {
    if (!drawn[i].startsWith(QString::fromUtf8("я"))) continue;
    EXPECT_LT(i, after) << drawn[i].toStdString();
    const int number = drawn[i].mid(1).toInt();
    if (previous >= 0) {
      EXPECT_EQ(number, previous_number + 1) << "a cell's lines out of order";
    }
    previous = i;
    previous_number = number;
  }
  EXPECT_EQ(previous_number, 1999);
  EXPECT_LT(drawn.indexOf("к3"), after);

  // On paper each of the cell's words is ink on the band: its box holds black and the band's grey
  // (not the page's white: the band is there to cover it).
  for (const int page : cell_pages) {
    const QImage image = PageImage(pdf, page, dir);
    ASSERT_FALSE(image.isNull()) << page;
    std::vector<std::string> unseen, off_band;
    for (const auto& w : *words) {
      if (w.page != page || w.text.rfind("я", 0) != 0) continue;
      const auto [darkest, lightest] = GreysIn(image, w);
      if (darkest >= 100) unseen.push_back(w.text);
      if (lightest >= 240) off_band.push_back(w.text);
    }
    EXPECT_EQ(unseen.size(), 0u) << "page " << page << ": " << unseen.size() << " words do not show, "
                                 << (unseen.empty() ? "" : unseen.front()) << " first";
    EXPECT_EQ(off_band.size(), 0u) << "page " << page << ": " << off_band.size() << " words are not on the band, "
                                   << (off_band.empty() ? "" : off_band.front()) << " first";
  }
}

// The box around the words of WideReport's chart (its title and its bar names) on paper.
std::optional<QRectF> ChartExtent(const std::vector<reporttest::PdfWord>& words) {
  std::optional<QRectF> extent;
  static const std::regex chart_word("Широкаядиаграмма|б[0-9]");
  for (const auto& w : words) {
    if (!std::regex_match(w.text, chart_word)) continue;
    const QRectF box(QPointF(w.x_min, w.y_min), QPointF(w.x_max, w.y_max));
    extent = extent ? extent->united(box) : box;
  }
  return extent;
}

// A document shown in a view narrower than its chart, picture and table (a laptop) shows the
// chart and picture at the view's width, the table narrowed as far as its words stay whole, and
// prints them as a wide view does: the same words in the same places, the chart at its own
// width, although the view painted it narrower just before.
TEST_F(PrintingTest, ADocumentShownNarrowPrintsAsOneShownWide) {
  WideReport report;
  QTemporaryDir dir;
  std::vector<std::vector<reporttest::PdfWord>> printed;
  for (const qreal width : {1004.0, 420.0}) {
    SCOPED_TRACE(width);
    const std::unique_ptr<QTextDocument> shown(RenderDocument(report.doc));
    FitTablesToWidth(*shown, width - 2 * shown->documentMargin());
    shown->setTextWidth(width);
    const QSizeF size = shown->documentLayout()->documentSize();
    EXPECT_EQ(reporttest::WordsBrokenInTables(shown.get()), std::vector<std::string>{});
    for (const reporttest::ObjectWidth& w : reporttest::ObjectWidths(shown.get())) {
      EXPECT_EQ(w.own, 690);
      EXPECT_EQ(w.shown, std::min<qreal>(690, std::floor(w.line)));
    }
    // Painted as the view paints it: the chart records its picture at the width shown.
    const int before = SharedChartPictures().Recorded();
    {
      QImage screen(size.toSize(), QImage::Format_RGB32);
      QPainter painter(&screen);
      shown->drawContents(&painter);
    }
    if (width < 690) {
      EXPECT_GT(SharedChartPictures().Recorded(), before);  // the fixture shows the fault
    }
    const QString pdf = dir.filePath(QString("shown-%1.pdf").arg(width));
    ASSERT_TRUE(PrintToPdf(*shown, PrintSettings{}, pdf));
    const auto words = reporttest::PdfWords(pdf);
    ASSERT_TRUE(words);
    printed.push_back(*words);
  }
  // The chart prints as wide, its words where they are: its own width.
  const std::optional<QRectF> wide = ChartExtent(printed[0]);
  const std::optional<QRectF> narrow = ChartExtent(printed[1]);
  ASSERT_TRUE(wide && narrow);
  EXPECT_GT(wide->width(), 300);
  EXPECT_NEAR(narrow->left(), wide->left(), 0.01);
  EXPECT_NEAR(narrow->top(), wide->top(), 0.01);
  EXPECT_NEAR(narrow->width(), wide->width(), 0.01);
  EXPECT_NEAR(narrow->height(), wide->height(), 0.01);
  ASSERT_EQ(printed[0].size(), printed[1].size());
  for (size_t i = 0; i < printed[0].size(); ++i) {
    const auto& a = printed[0][i];
    const auto& b = printed[1][i];
    ASSERT_EQ(a.text, b.text) << i;
    EXPECT_EQ(a.page, b.page) << a.text;
    EXPECT_NEAR(a.x_min, b.x_min, 0.01) << a.text;
    EXPECT_NEAR(a.y_min, b.y_min, 0.01) << a.text;
  }
}

// A chart taller than the page's text (a bar per pupil of a large class, drawn tall so that every
// name shows) prints whole on one page, scaled down, instead of cut across two; and, scaled to the
// room the reports make charts for, it goes to its page with the heading before it (of one or two
// lines, as the specialisation report's over its profiles, and the empty line after it), wherever
// the page's foot falls.
TEST_F(PrintingTest, AChartTallerThanThePagePrintsWholeOnOnePageUnderItsHeading) {
  const auto sheet = std::make_shared<TextStyleSheet>(TextStyleSheet::ForReport(ReportSheet::Specialisation));
  // A heading of `lines` lines on the page's 170 × 257 mm of text.
  auto heading_of = [&](int lines) {
    std::string heading = " Заголовокдиаграммы";
    for (;;) {
      RichDocument probe(sheet);
      probe.AddTextItem(heading, 0, 1);
      const std::unique_ptr<QTextDocument> shown(RenderDocument(probe));
      shown->setPageSize(QSizeF(170, 257) * (DocumentDpi() / 25.4));
      shown->documentLayout()->documentSize();
      if (shown->begin().layout()->lineCount() >= lines) return heading;
      heading += " распределения";
    }
  };
  for (int lines : {0, 1, 2}) {
    const std::string heading = lines > 0 ? heading_of(lines) : std::string();
    for (int filler : {0, 10, 20, 30, 35, 40, 44, 48}) {
      SCOPED_TRACE(::testing::Message() << lines << " heading lines after " << filler << " lines");
      RichDocument doc(sheet);
      doc.AddTextItem("Вступление", 0, 0);
      for (int line = 0; line < filler; ++line) doc.AddTextItem("в" + std::to_string(line), 0, 0);
      if (lines > 0) {
        doc.AddTextItem(heading, 0, 1);
        doc.AddTextItem("", 0, 0);
      }
      doc.AddControlItem(BarChart(600, 1500, "Высокаядиаграмма", "т", 8), 1);
      doc.AddTextItem("Заключение", 0, 0);

      QTemporaryDir dir;
      const auto words = PrintedWords(doc, dir, "Report_Tall");
      ASSERT_TRUE(words);
      std::set<int> chart_pages;
      int labels = 0;
      for (const auto& w : *words) {
        if (w.text == "Высокаядиаграмма" || w.text.rfind("т", 0) == 0) chart_pages.insert(w.page);
        if (w.text.rfind("т", 0) == 0) ++labels;
      }
      EXPECT_EQ(labels, 8);
      ASSERT_EQ(chart_pages.size(), 1u);
      for (const auto& w : *words) {
        if (w.text == "Заголовокдиаграммы") {
          EXPECT_EQ(w.page, *chart_pages.begin());
        }
      }
      for (const auto& w : reporttest::WordsInMargins(*words, 20))
        ADD_FAILURE() << "page " << w.page << ": \"" << w.text << "\" at " << w.x_min << "," << w.y_min;
    }
  }
}

// A chart made as tall as the room the reports make charts for (a bar per pupil of a class of
// 99, named beside it) prints at its own size: its names at their own printed size, not a
// fraction of a point smaller.
TEST_F(PrintingTest, AChartMadeForThePagesRoomPrintsAtItsOwnSize) {
  auto chart = std::make_shared<Chart>();
  chart->width = 200;
  chart->height = 700;
  chart->SetTitleText("Физ-мат (20бл.)");
  chart->legend_visible = false;
  Series& bars = chart->AddSeries(SeriesKind::HorizBar);
  for (int i = 0; i < 99; ++i) bars.Add(3 + (5 * i) % 17, "Учащийся" + std::to_string(i + 1), 0x485968);
  ASSERT_EQ(DocumentChartSize(*chart).height(), std::floor(DocumentPaper(chart->width).room.height()));
  RichDocument doc(std::make_shared<TextStyleSheet>(TextStyleSheet::ForReport(ReportSheet::Specialisation)));
  doc.AddTextItem(" Графики распределения учащихся.", 0, 1);
  doc.AddTextItem("", 0, 0);
  doc.AddControlItem(chart, 1);

  QTemporaryDir dir;
  QString pdf;
  ASSERT_TRUE(PrintedWords(doc, dir, "Report_Room", &pdf));
  const auto spans = reporttest::PdfSpans(pdf);
  ASSERT_TRUE(spans) << "mutool is missing: tools/install-deps installs it";
  int names = 0;  // a span may hold two names side by side
  for (const reporttest::PdfSpan& span : *spans) {
    if (span.text.find("Учащийся") == std::string::npos) continue;
    for (size_t at = span.text.find("Учащийся"); at != std::string::npos; at = span.text.find("Учащийся", at + 1)) ++names;
    EXPECT_NEAR(span.size, charts::qt::PrintedPoint(8), 0.001) << span.text;
  }
  EXPECT_EQ(names, 99);
}

// Sections whose starts fall all over the page: a little text of varying length, a centred
// heading, then a paragraph or a table (a heading row and body rows; the last table runs over
// more than a page). Words are unique: "з7" heads section 7, "ш7" begins its table's heading row,
// "р7.3" the third body row, "т7.1" is the first word of its paragraph.
struct SectionedReport {
  static constexpr int kSections = 36;
  static constexpr int kLongTableRows = 70;
  SectionedReport() : doc(std::make_shared<TextStyleSheet>(TextStyleSheet::ForReport(ReportSheet::Pupil))) {
    for (int s = 0; s < kSections; ++s) {
      const std::string n = std::to_string(s);
      for (int line = 0; line <= s % 7; ++line) doc.AddTextItem("в" + n + "." + std::to_string(line), 0, 0);
      doc.AddTextItem("з" + n, 1, 1);
      if (s % 2 == 0) {
        std::string text;
        for (int w = 1; w <= 40; ++w) text += "т" + n + "." + std::to_string(w) + " ";
        doc.AddTextItem(text, 0, 0);
      } else {
        AddTable(n, s + 1 == kSections ? kLongTableRows : 4);
      }
    }
  }
  void AddTable(const std::string& n, int body_rows) {
    auto grid = std::make_shared<GridControl>();
    grid->grid = StringGrid(3, body_rows + 1);
    grid->grid.SetCell(0, 0, "ш" + n);
    for (int r = 1; r <= body_rows; ++r) grid->grid.SetCell(0, r, "р" + n + "." + std::to_string(r));
    for (int r = 0; r <= body_rows; ++r)
      for (int c = 1; c < 3; ++c) grid->grid.SetCell(c, r, "к" + n + "." + std::to_string(r) + "." + std::to_string(c));
    grid->col_widths.assign(3, 120);
    doc.AddControlItem(grid, 1);
  }
  RichDocument doc;
};

// On paper a heading stands on the page of the first lines of its paragraph, or of its table's
// heading row and first two body rows. A table that runs onto another page repeats its heading
// row there, and every body row prints once.
TEST_F(PrintingTest, HeadingsStayWithWhatFollowsAndTableHeadingsRepeat) {
  SectionedReport report;
  QTemporaryDir dir;
  const auto words = PrintedWords(report.doc, dir, "Report_Sections");
  ASSERT_TRUE(words);
  std::map<std::string, std::vector<int>> pages;  // word -> the pages it prints on
  for (const auto& w : *words) pages[w.text].push_back(w.page);
  auto page_of = [&](const std::string& word) {
    const auto it = pages.find(word);
    return it == pages.end() || it->second.size() != 1 ? -1 : it->second.front();
  };
  int tables_run_on = 0;
  for (int s = 0; s < SectionedReport::kSections; ++s) {
    SCOPED_TRACE("section " + std::to_string(s));
    const std::string n = std::to_string(s);
    const int heading = page_of("з" + n);
    ASSERT_GT(heading, 0);
    if (s % 2 == 0) {
      EXPECT_EQ(page_of("т" + n + ".1"), heading);
      continue;
    }
    EXPECT_EQ(page_of("р" + n + ".1"), heading);
    EXPECT_EQ(page_of("р" + n + ".2"), heading);
    // The heading row on each page of the table, once.
    const int rows = s + 1 == SectionedReport::kSections ? SectionedReport::kLongTableRows : 4;
    std::multiset<int> row_pages;
    for (int r = 1; r <= rows; ++r) {
      const int page = page_of("р" + n + "." + std::to_string(r));
      EXPECT_GT(page, 0) << r;  // once
      row_pages.insert(page);
    }
    const std::set<int> table_pages(row_pages.begin(), row_pages.end());
    const auto& printed = pages["ш" + n];
    EXPECT_EQ(std::vector<int>(table_pages.begin(), table_pages.end()), printed);
    if (table_pages.size() > 1) ++tables_run_on;
  }
  EXPECT_GE(tables_run_on, 1);  // the fixture shows the fault
}

// HOME names `folder` for the life of the object.
class HomeAt {
 public:
  explicit HomeAt(const std::filesystem::path& folder) {
    if (const char* home = std::getenv("HOME")) old_ = home;
    setenv("HOME", folder.c_str(), 1);
  }
  ~HomeAt() {
    if (old_) setenv("HOME", old_->c_str(), 1);
    else unsetenv("HOME");
  }
  HomeAt(const HomeAt&) = delete;
  HomeAt& operator=(const HomeAt&) = delete;

 private:
  std::optional<std::string> old_;
};

// A report of a few lines, for the tests about where a print goes.
RichDocument ShortReport() {
  RichDocument doc;
  doc.AddTextItem("МОНИТОРИНГ КАЧЕСТВА ОБРАЗОВАНИЯ", 0, 1);
  doc.AddTextItem("Отчёт в одну строку.", 0, 0);
  return doc;
}

// How a test prints to a file: through the print dialog, which offers the job title in the home
// folder and is accepted as offered, or straight to a named file.
enum class PrintWay { Dialog, File };

// Prints `doc` under `title` the given way into `home`/`title`.pdf. Throws what the print throws
// (the dialog's way); the straight way gives its result.
bool PrintInto(PrintWay way, const RichDocument& doc, const std::string& title, const std::filesystem::path& home) {
  PrintSettings settings;
  settings.job_title = title;
  if (way == PrintWay::File) return PrintToPdf(doc, settings, QString::fromStdString((home / (title + ".pdf")).string()));
  HomeAt at(home);
  printdialog::AcceptWhenShown();
  return PrintWithDialog(doc, settings, nullptr);
}

// Only a PDF that reaches its last byte, with nothing lost on the way, counts as written whole.
TEST_F(PrintingTest, OnlyAPdfWrittenToItsEndIsWhole) {
  testing::DemoFixture fixture;
  PrintSettings settings;
  settings.job_title = "Report_Pup_9_2_1162555";
  const std::string pdf = fixture.dir().filePath("whole.pdf").toStdString();
  ASSERT_TRUE(PrintToPdf(fixture.demo().views.RichView1, settings, QString::fromStdString(pdf)));
  const std::string whole = limitedchild::ReadBytes(pdf);
  const size_t n = whole.size();
  ASSERT_GT(n, 20480u);
  const size_t trailer = whole.rfind("trailer");
  ASSERT_NE(trailer, std::string::npos);
  const struct {
    const char* what;
    std::string bytes;
    bool whole;
  } cases[] = {
      {"as written", whole, true},
      {"cut at 16 KiB (a full 16 KiB disk)", whole.substr(0, 16384), false},
      {"cut at 20 KiB (ulimit -f 20)", whole.substr(0, 20480), false},
      {"without its last byte", whole.substr(0, n - 1), false},
      {"cut before the trailer", whole.substr(0, trailer), false},
      {"4 KiB lost in the middle, the end written", whole.substr(0, n / 2) + whole.substr(n / 2 + 4096), false},
      {"an entry of the table lost", whole.substr(0, trailer - 20) + whole.substr(trailer), false},
      {"empty", "", false},
      {"no PDF", "%PDF-1.4\nan old report\n", false},
  };
  for (const auto& c : cases) {
    const std::string file = fixture.dir().filePath("case.pdf").toStdString();
    limitedchild::WriteBytes(file, c.bytes);
    EXPECT_EQ(PdfWrittenWhole(file), c.whole) << c.what;
  }
  EXPECT_FALSE(PdfWrittenWhole(fixture.dir().filePath("missing.pdf").toStdString()));
}

// The cases of APrintToAFileThatCannotBeWrittenKeepsTheOldFile: either way to a file, a full disk
// or a file-size limit, under a short or a long Cyrillic title.
struct UnwritableCase {
  std::string what;
  PrintWay way;
  bool small_disk;  // else a file-size limit
  std::string title;
};
std::vector<UnwritableCase> UnwritableCases() {
  std::vector<UnwritableCase> cases;
  for (const std::string& title : {std::string("Report_Pup_9_2_1162555"), kLongTitle}) {
    cases.push_back({"print dialog, full disk, " + title, PrintWay::Dialog, true, title});
    cases.push_back({"print dialog, file-size limit, " + title, PrintWay::Dialog, false, title});
    cases.push_back({"straight to a file, full disk, " + title, PrintWay::File, true, title});
    cases.push_back({"straight to a file, file-size limit, " + title, PrintWay::File, false, title});
  }
  return cases;
}

const std::string kOldPdf = "%PDF-1.4\n% an older report\n" + std::string(2000, 'o') + "\n%%EOF\n";

// A print to a file that cannot be written whole (a full 16 KiB disk as the home folder, a
// file-size limit of 20 KiB with SIGXFSZ ignored) says so and leaves the folder as it was: the
// old PDF byte for byte, the file beside it, nothing more. The print dialog's way throws the
// write error the report window shows, the straight way gives false. A long Cyrillic name (its
// 64th byte inside a letter) fails the same way. Each case prints in a process of its own
// (DISABLED_PrintsWhereTheFileCannotBeWritten) under its limits.
TEST_F(PrintingTest, APrintToAFileThatCannotBeWrittenKeepsTheOldFile) {
  {
    // The fixture shows the fault: the report's PDF is larger than either limit.
    testing::DemoFixture fixture;
    limitedchild::TempFolder scratch;
    ASSERT_TRUE(PrintInto(PrintWay::File, fixture.demo().views.RichView1, "Report", scratch.path()));
    ASSERT_GT(std::filesystem::file_size(scratch.path() / "Report.pdf"), 20u << 10);
  }
  const std::vector<UnwritableCase> cases = UnwritableCases();
  for (size_t i = 0; i < cases.size(); ++i) {
    const UnwritableCase& c = cases[i];
    limitedchild::TempFolder home;
    limitedchild::Limits limits;
    if (c.small_disk) limits = {.small_disk = home.path(), .small_disk_bytes = 16 << 10};
    else limits.file_size = 20 << 10;
    const int rc = limitedchild::RunTestInChild({"PrintingTest.DISABLED_PrintsWhereTheFileCannotBeWritten",
                                                 {{"TALVERIA_CHILD_CASE", std::to_string(i)},
                                                  {"TALVERIA_CHILD_HOME", home.path().string()}}},
                                                limits);
    limitedchild::ExpectPassed(rc, c.what);
    if (!c.small_disk) {
      // The folder the child left, as the parent sees it (a small disk went with the child).
      EXPECT_EQ(limitedchild::ReadBytes(home.path() / (c.title + ".pdf")), kOldPdf) << c.what;
      EXPECT_EQ(limitedchild::Names(home.path()), (std::set<std::string>{"other.txt", c.title + ".pdf"})) << c.what;
    }
  }
}

// A case of APrintToAFileThatCannotBeWrittenKeepsTheOldFile, in the process of its own and under
// the limits its parent set.
TEST_F(PrintingTest, DISABLED_PrintsWhereTheFileCannotBeWritten) {
  const UnwritableCase c = UnwritableCases().at(std::stoul(limitedchild::ChildVariable("TALVERIA_CHILD_CASE")));
  const std::filesystem::path home = limitedchild::ChildVariable("TALVERIA_CHILD_HOME");
  const std::filesystem::path target = home / (c.title + ".pdf");
  testing::DemoFixture fixture;
  // On a small disk the old files are written there first.
  limitedchild::WriteBytes(target, kOldPdf);
  limitedchild::WriteBytes(home / "other.txt", "other");
  ASSERT_EQ(limitedchild::ReadBytes(target), kOldPdf);
  const std::set<std::string> before = limitedchild::Names(home);
  if (c.way == PrintWay::Dialog) {
    try {
      PrintInto(c.way, fixture.demo().views.RichView1, c.title, home);
      ADD_FAILURE() << "printed";
    } catch (const platform::FileWriteError& e) {
      EXPECT_EQ(e.what(), platform::FileWriteFailedMessage(target.string()));
    }
  } else {
    EXPECT_FALSE(PrintInto(c.way, fixture.demo().views.RichView1, c.title, home));
  }
  EXPECT_EQ(limitedchild::ReadBytes(target), kOldPdf);
  EXPECT_EQ(limitedchild::Names(home), before);
}

// A print to a file puts a whole PDF in the target's place: a link planted there is replaced,
// and the file it pointed at stays as it was, or stays missing.
TEST_F(PrintingTest, APrintToAFileReplacesALinkWithoutFollowingIt) {
  testing::DemoFixture fixture;
  const std::string title = "Report_PupInd_10_1_4670786";
  const struct {
    const char* what;
    PrintWay way;
    bool victim_exists;
  } cases[] = {
      {"print dialog, link to a file", PrintWay::Dialog, true},
      {"print dialog, dangling link", PrintWay::Dialog, false},
      {"straight to a file, link to a file", PrintWay::File, true},
      {"straight to a file, dangling link", PrintWay::File, false},
  };
  for (const auto& c : cases) {
    limitedchild::TempFolder home, other;
    const std::filesystem::path victim = other.path() / "victim";
    if (c.victim_exists) limitedchild::WriteBytes(victim, "victim's own bytes");
    const std::filesystem::path target = home.path() / (title + ".pdf");
    std::filesystem::create_symlink(victim, target);
    EXPECT_TRUE(PrintInto(c.way, fixture.demo().views.RichView1, title, home.path())) << c.what;
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(target))) << c.what;
    EXPECT_TRUE(PdfWrittenWhole(target.string())) << c.what;
    EXPECT_EQ(std::filesystem::exists(victim), c.victim_exists) << c.what;
    if (c.victim_exists) {
      EXPECT_EQ(limitedchild::ReadBytes(victim), "victim's own bytes") << c.what;
    }
    EXPECT_EQ(limitedchild::Names(home.path()), std::set<std::string>{title + ".pdf"}) << c.what;
  }
}

// A print to a file under a long name, the real print path either way: the folder then holds what
// it held and the target, with the old file's permissions (a new one 0666 less the umask), and a
// whole PDF in it; nothing beside. A name longer than the folder takes is refused before anything
// is written, and the folder holds exactly what it held.
TEST_F(PrintingTest, LongNamesPrintWholeWithTheOldFilesMode) {
  const RichDocument doc = ShortReport();
  const mode_t umask_now = ::umask(022);
  ::umask(umask_now);
  const struct {
    const char* what;
    std::string title;
    bool fits;
  } names[] = {
      {"the 64th byte inside a letter", kLongTitle, true},
      {"the 64th byte ends a letter", Repeated("Ж", 40), true},
      {"one byte before, the 64th inside a letter", "a" + Repeated("Ж", 40), true},
      {"255 bytes with .pdf", Repeated("я", 125) + "x", true},
      {"256 bytes with .pdf", Repeated("я", 126), false},
  };
  for (const auto& n : names)
    for (const PrintWay way : {PrintWay::Dialog, PrintWay::File})
      for (const int old_mode : {0600, -1}) {
        const std::string what = std::string(n.what) + (way == PrintWay::Dialog ? ", dialog" : ", file") +
                                 (old_mode < 0 ? ", new file" : ", old file 0600");
        limitedchild::TempFolder folder;
        // The home folder's own name is Cyrillic too.
        const std::filesystem::path home = folder.path() / "Домашняя папка учителя";
        std::filesystem::create_directory(home);
        const std::string name = n.title + ".pdf";
        const std::filesystem::path target = home / name;
        limitedchild::WriteBytes(home / "other.txt", "other");
        if (old_mode >= 0 && n.fits) {
          limitedchild::WriteBytes(target, "%PDF-1.4\n% an older report\n%%EOF\n");
          std::filesystem::permissions(target, static_cast<std::filesystem::perms>(old_mode));
        }
        const std::set<std::string> before = limitedchild::Names(home);
        bool printed = false;
        try {
          printed = PrintInto(way, doc, n.title, home);
        } catch (const platform::FileWriteError& e) {
          EXPECT_EQ(e.what(), platform::CannotCreateFileMessage(target.string())) << what;
        }
        EXPECT_EQ(printed, n.fits) << what;
        if (!n.fits) {
          EXPECT_EQ(limitedchild::Names(home), before) << what;
          continue;
        }
        EXPECT_EQ(limitedchild::Names(home), (std::set<std::string>{"other.txt", name})) << what;
        EXPECT_TRUE(PdfWrittenWhole(target.string())) << what;
        struct stat st {};
        ASSERT_EQ(::stat(target.c_str(), &st), 0) << what;
        EXPECT_EQ(static_cast<int>(st.st_mode & 07777), old_mode >= 0 ? old_mode : static_cast<int>(0666 & ~umask_now))
            << what;
      }
}

// The print dialog offers the job title in the home folder as a file name, a "/" in it made "_";
// accepted as offered, the PDF is that file.
TEST_F(PrintingTest, TheDialogOffersTheJobTitleInTheHomeFolder) {
  const RichDocument doc = ShortReport();
  const struct {
    std::string title;
    std::string file;
  } cases[] = {
      {"Report_Pup_9_2_1162555", "Report_Pup_9_2_1162555.pdf"},
      {"Report_Attest_Алгебра/геометрия 9 1 класс", "Report_Attest_Алгебра_геометрия 9 1 класс.pdf"},
      {"Report_Pup_../../etc/9_2_1", "Report_Pup_.._.._etc_9_2_1.pdf"},
      {kLongTitle, kLongTitle + ".pdf"},
  };
  for (const auto& c : cases) {
    limitedchild::TempFolder folder;
    const std::filesystem::path home = folder.path() / "Домашняя папка";
    std::filesystem::create_directory(home);
    HomeAt at(home);
    QString offered;
    printdialog::AcceptWhenShown(&offered);
    PrintSettings settings;
    settings.job_title = c.title;
    EXPECT_TRUE(PrintWithDialog(doc, settings, nullptr)) << c.title;
    EXPECT_EQ(offered.toStdString(), (home / c.file).string()) << c.title;
    EXPECT_EQ(limitedchild::Names(home), std::set<std::string>{c.file}) << c.title;
    EXPECT_EQ(limitedchild::Names(folder.path()), std::set<std::string>{"Домашняя папка"}) << c.title;
  }
}

// Every file under `folder` by the bytes of its path below it, with its bytes ("/" for a folder).
std::map<std::string, std::string> FilesUnder(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    files[entry.path().lexically_relative(folder).native()] = entry.is_directory() ? "/" : limitedchild::ReadBytes(entry.path());
  return files;
}

// A file chosen in the print dialog is the file printed, or the print is refused. The dialog shows
// a name whose bytes are no text with U+FFFD in their place and gives it back so, and the PDF
// writer can only be given that name: such a choice is refused with the message of a file that
// cannot be created (naming the file as the dialog showed it), nothing is written and the chosen
// file stays byte for byte. A real name with U+FFFD in it, chosen or typed anew, is printed into.
TEST_F(PrintingTest, AFileChosenInTheDialogIsTheFilePrintedOrThePrintIsRefused) {
  const RichDocument doc = ShortReport();
  const std::string latin1 = "Otch\xE9t.pdf";               // "Otchét.pdf" in Latin-1: no UTF-8
  const std::string replacement = "Otch\xEF\xBF\xBDt.pdf";   // the name the dialog shows for it
  const std::string cp1251_folder = "\xCE\xF2\xF7\xE5\xF2\xFB";  // "Отчеты" in CP1251
  const struct {
    const char* what;
    std::vector<std::string> files;  // in the folder before, each holding its own name
    std::string chosen;
    bool typed;  // into the file field, as the dialog would show it; else picked with "..."
    bool printed;
  } cases[] = {
      {"picked: a name that is no text", {latin1, "other.pdf"}, latin1, false, false},
      {"picked: a real name with U+FFFD", {replacement}, replacement, false, true},
      {"picked: a name that is no text beside the real one it is shown as", {replacement, latin1}, latin1, false, false},
      {"typed: a new name with U+FFFD", {latin1 + ".old"}, replacement, true, true},
      {"typed: into a folder whose name is no text", {cp1251_folder + "/other.pdf"}, cp1251_folder + "/Report.pdf", true,
       false},
  };
  for (const auto& c : cases) {
    limitedchild::TempFolder folder, home;
    for (const std::string& file : c.files) {
      std::filesystem::create_directories((folder.path() / file).parent_path());
      limitedchild::WriteBytes(folder.path() / file, file);
    }
    const std::map<std::string, std::string> before = FilesUnder(folder.path());
    HomeAt at(home.path());
    printdialog::FileChoice choice;
    if (c.typed) choice.typed = printdialog::ShownName(folder.path() / c.chosen);
    else choice.picked = folder.path() / c.chosen;
    printdialog::AcceptWhenShown(nullptr, choice);
    PrintSettings settings;
    settings.job_title = "Report_Pup_9_2_1162555";
    // The file the dialog names, as it shows it.
    const std::string named = QFile::encodeName(printdialog::ShownName(folder.path() / c.chosen)).toStdString();
    try {
      EXPECT_TRUE(PrintWithDialog(doc, settings, nullptr)) << c.what;
      EXPECT_TRUE(c.printed) << c.what;
    } catch (const platform::FileWriteError& e) {
      EXPECT_FALSE(c.printed) << c.what;
      EXPECT_EQ(e.what(), platform::CannotCreateFileMessage(named)) << c.what;
    }
    std::map<std::string, std::string> after = FilesUnder(folder.path());
    if (c.printed) {
      EXPECT_TRUE(PdfWrittenWhole(named)) << c.what;
      const std::string written = std::filesystem::path(named).lexically_relative(folder.path()).native();
      after.erase(written);
      std::map<std::string, std::string> expected = before;
      expected.erase(written);
      EXPECT_EQ(after, expected) << c.what;
    } else {
      EXPECT_EQ(after, before) << c.what;
    }
    // Nothing in the home folder but what Qt's file dialog keeps of itself.
    std::set<std::string> in_home = limitedchild::Names(home.path());
    in_home.erase(".config");
    EXPECT_EQ(in_home, std::set<std::string>{}) << c.what;
  }
}

// With no home folder at all (HOME unset or empty, no password entry) the dialog offers no file
// of its own, and a print to a file typed into it is refused with the message of a file that
// cannot be created; nothing is written, neither there nor in the current folder (both open to
// the user). The dialog shows in a process of its own (DISABLED_PrintsWithoutAnyHome).
TEST_F(PrintingTest, WithoutAnyHomeAPrintToAFileIsRefused) {
  for (const bool unset : {true, false}) {
    limitedchild::TempFolder current, folder;
    const std::filesystem::path target = folder.path() / "Отчёт ученика.pdf";
    const std::optional<std::string> home = unset ? std::nullopt : std::optional<std::string>("");
    const int rc = limitedchild::RunTestInChild(
        {"PrintingTest.DISABLED_PrintsWithoutAnyHome", {{"HOME", home}, {"TALVERIA_CHILD_TARGET", target.string()}},
         current.path()},
        {.no_password_entry = true});
    limitedchild::ExpectPassed(rc, unset ? "HOME unset" : "HOME empty");
    EXPECT_EQ(limitedchild::Names(current.path()), std::set<std::string>{});
    EXPECT_EQ(limitedchild::Names(folder.path()), std::set<std::string>{});
  }
}

// WithoutAnyHomeAPrintToAFileIsRefused's print, by a user without a home folder.
TEST_F(PrintingTest, DISABLED_PrintsWithoutAnyHome) {
  const std::string target = limitedchild::ChildVariable("TALVERIA_CHILD_TARGET");
  QString offered;
  printdialog::AcceptWhenShown(&offered, {.typed = QString::fromStdString(target)});
  PrintSettings settings;
  settings.job_title = "Report_Pup_9_2_1162555";
  try {
    PrintWithDialog(ShortReport(), settings, nullptr);
    ADD_FAILURE() << "printed";
  } catch (const platform::FileWriteError& e) {
    EXPECT_EQ(e.what(), platform::CannotCreateFileMessage(target));
  }
  // The program offered no file: the dialog offers its own, in the current folder.
  EXPECT_TRUE(offered.startsWith(QString::fromStdString(std::filesystem::current_path().string() + "/")))
      << offered.toStdString();
  EXPECT_FALSE(std::filesystem::exists(target));
  EXPECT_EQ(limitedchild::Names(std::filesystem::current_path()), std::set<std::string>{});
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
}  // namespace reportmodel::qt
