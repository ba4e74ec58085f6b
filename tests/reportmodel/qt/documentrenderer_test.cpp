#include "reportmodel/qt/documentrenderer.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include "common/reportwindowchecks.h"
#include "reportmodel/qt/chartobject.h"
#include "reportmodel/qt/commentgrid.h"
#include "reportmodel/qt/printing.h"
#include "reportmodel/qt/reportdemo_fixture.h"

namespace reportmodel::qt {

using reportmodel::CellAlignment;
using reportmodel::CellLook;
using reportmodel::GridControl;
using reportmodel::Picture;
using reportmodel::RichDocument;
using grids::StringGrid;
namespace {

// Every link address in a rendered document, in order.
int CountObjects(const QTextDocument& doc, int type) {
  int count = 0;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().objectType() == type) count += it.fragment().length();
    }
  }
  return count;
}

TEST(DocumentRenderer, DemoReport) {
  testing::DemoFixture fixture;
  const RichDocument& doc = fixture.demo().views.RichView1;
  std::unique_ptr<QTextDocument> out(RenderDocument(doc));
  const QString text = out->toPlainText();
  EXPECT_TRUE(text.contains("МОНИТОРИНГ КАЧЕСТВА ОБРАЗОВАНИЯ (образец отчета)"));
  EXPECT_TRUE(text.contains("ДОМАШНЯЯ НАГРУЗКА - среднее время"));  // continued paragraph
  EXPECT_TRUE(text.contains("Как видим школьник занял 5-ое место"));

  // Links carry the document's jump numbers.
  EXPECT_EQ(testing::Hrefs(*out), (std::vector<QString>{"jump:0", "jump:1"}));
  EXPECT_EQ(doc.JumpCount(), 2);

  EXPECT_EQ(CountObjects(*out, kChartObjectType), 6);
  EXPECT_EQ(CountObjects(*out, kRuleObjectType), 3);
  int images = 0;
  int tables = 0;
  for (QTextBlock b = out->begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) images += it.fragment().charFormat().isImageFormat();
  }
  for (QTextFrame* frame : out->rootFrame()->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(frame)) {
      ++tables;
      EXPECT_EQ(table->columns(), 3);
      EXPECT_EQ(table->rows(), 4);
      EXPECT_EQ(table->cellAt(2, 0).firstCursorPosition().block().text(), "Интерес к учебе");
    }
  }
  EXPECT_EQ(images, 1);
  EXPECT_EQ(tables, 1);

  // Checkpoints: every one of the contents table, in document order.
  int last = -1;
  for (const std::string& name : fixture.demo().checkpoint_by_tag) {
    const int pos = CheckpointPosition(out.get(), name);
    EXPECT_GT(pos, last) << name;
    last = pos;
  }
  EXPECT_EQ(CheckpointPosition(out.get(), "missing"), -1);
  out->setTextWidth(900);
  EXPECT_GT(CheckpointY(out.get(), "TheEnd"), CheckpointY(out.get(), "Table"));
  EXPECT_LT(CheckpointY(out.get(), "missing"), 0);
}

// A rendered document waits for the width it is shown or printed at: laid out before, it would be
// laid out twice, and a report's tables cost the most to lay out.
TEST(DocumentRenderer, NothingIsLaidOutBeforeAWidthIsGiven) {
  testing::DemoFixture fixture;
  std::unique_ptr<QTextDocument> out(RenderDocument(fixture.demo().views.RichView1));
  out->documentLayout()->documentSize();
  int blocks = 0;
  for (QTextBlock b = out->begin(); b.isValid(); b = b.next(), ++blocks) EXPECT_EQ(b.layout()->lineCount(), 0);
  ASSERT_GT(blocks, 10);
  out->setTextWidth(600);
  const QSizeF size = out->documentLayout()->documentSize();
  EXPECT_GT(size.height(), 1000);
  EXPECT_GT(out->begin().layout()->lineCount(), 0);
  EXPECT_GT(out->lastBlock().layout()->lineCount(), 0);
}

TEST(DocumentRenderer, UndecodablePictureIsLeftOut) {
  RichDocument doc;
  auto picture = std::make_shared<Picture>();
  picture->name = "broken.jpg";
  picture->bytes = std::string("\xFF\xD8\xFF\xC0\x00\x11\x08\x00\x10\x00\x10", 11) + "garbage";
  picture->width = 16;
  picture->height = 16;
  doc.AddPictureItem(picture, 1);
  doc.AddTextItem("после картинки", 0, 0);
  std::unique_ptr<QTextDocument> out(RenderDocument(doc));
  EXPECT_EQ(out->toPlainText().trimmed(), "после картинки");
}

// A grid of `cols` × `rows` cells "r.c", row 0 and column 0 the headings, odd rows banded,
// data columns centred.
std::shared_ptr<GridControl> BandedGrid(int cols, int rows, int col_width) {
  auto grid = std::make_shared<GridControl>();
  grid->grid = StringGrid(cols, rows);
  grid->col_widths.assign(static_cast<size_t>(cols), col_width);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      grid->grid.SetCell(c, r, std::to_string(r) + "." + std::to_string(c));
      CellLook look;
      if (c > 0) look.alignment = CellAlignment::Center;
      if (r > 0 && r % 2 == 1) look.background = 0xE4E4E4;
      grid->SetLook(c, r, look);
    }
  }
  return grid;
}

std::vector<QTextTable*> Tables(const QTextDocument& doc) {
  std::vector<QTextTable*> tables;
  for (QTextFrame* frame : doc.rootFrame()->childFrames())
    if (auto* table = qobject_cast<QTextTable*>(frame)) tables.push_back(table);
  return tables;
}

QString CellText(QTextTable* table, int row, int col) {
  return table->cellAt(row, col).firstCursorPosition().block().text();
}

TEST(DocumentRenderer, GridBecomesATableInItsLook) {
  RichDocument doc;
  doc.AddControlItem(BandedGrid(4, 5, 60), 1);
  std::unique_ptr<QTextDocument> out(RenderDocument(doc));
  const auto tables = Tables(*out);
  ASSERT_EQ(tables.size(), 1u);
  QTextTable* table = tables[0];
  ASSERT_EQ(table->rows(), 5);
  ASSERT_EQ(table->columns(), 4);
  EXPECT_EQ(GridIndexOf(*table), 0);
  EXPECT_DOUBLE_EQ(TableWidth(*table), 4 * 60 + 5);  // columns and the five one-pixel lines
  const QColor heading(0xF0, 0xF0, 0xF0), band(0xE4, 0xE4, 0xE4), white(Qt::white);
  struct Case {
    int row, col;
    QColor background;
    Qt::Alignment alignment;
  };
  for (const Case& c : std::vector<Case>{{0, 0, heading, Qt::AlignLeft},
                                         {0, 2, heading, Qt::AlignHCenter},
                                         {1, 0, band, Qt::AlignLeft},
                                         {1, 3, band, Qt::AlignHCenter},
                                         {2, 0, heading, Qt::AlignLeft},
                                         {2, 1, white, Qt::AlignHCenter},
                                         {3, 2, band, Qt::AlignHCenter},
                                         {4, 3, white, Qt::AlignHCenter}}) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
    const QTextTableCell cell = table->cellAt(c.row, c.col);
    EXPECT_EQ(cell.format().background().color(), c.background);
    EXPECT_EQ(cell.firstCursorPosition().blockFormat().alignment() & Qt::AlignHorizontal_Mask, c.alignment);
    EXPECT_EQ(CellText(table, c.row, c.col), QString("%1.%2").arg(c.row).arg(c.col));
    EXPECT_EQ(cell.firstCursorPosition().charFormat().font().pointSize(), 8);
  }
}

// A grid wider than the room is fitted on its own: narrower columns where its cells allow,
// else parts of whole columns, each repeating the heading column; the cells keep their font.
TEST(DocumentRenderer, WideGridIsFittedToAWidth) {
  struct Case {
    const char* name;
    int cols, col_width;
    qreal max_width;
    bool in_parts;
  };
  for (const Case& c : std::vector<Case>{{"fits as designed", 5, 60, 400, false},
                                         {"narrower columns", 7, 95, 400, false},
                                         {"in parts", 24, 39, 300, true}}) {
    SCOPED_TRACE(c.name);
    const auto grid = BandedGrid(c.cols, 3, c.col_width);
    QTextDocument out;
    QTextCursor cursor(&out);
    InsertGrid(cursor, *grid, 7, c.max_width);
    cursor.insertText("после");
    const auto tables = Tables(out);
    if (c.in_parts) {
      EXPECT_GE(tables.size(), 2u);
    } else {
      ASSERT_EQ(tables.size(), 1u);
    }
    std::multiset<QString> cells;
    for (QTextTable* table : tables) {
      EXPECT_EQ(GridIndexOf(*table), 7);
      EXPECT_LE(TableWidth(*table), c.max_width);
      EXPECT_EQ(CellText(table, 1, 0), "1.0");  // the heading column in every part
      for (int r = 0; r < table->rows(); ++r)
        for (int col = 1; col < table->columns(); ++col) cells.insert(CellText(table, r, col));
      EXPECT_EQ(table->cellAt(1, 1).firstCursorPosition().charFormat().font().pointSize(), 8);
    }
    // Every other cell once, in order of columns.
    std::multiset<QString> expected;
    for (int r = 0; r < 3; ++r)
      for (int col = 1; col < c.cols; ++col) expected.insert(QString("%1.%2").arg(r).arg(col));
    EXPECT_EQ(cells, expected);
    EXPECT_EQ(out.lastBlock().text(), "после");  // the cursor ends after the last part
  }
}

// A column narrower than the longest word of its cells is widened, so that no word breaks inside
// ("Рекомендаци / я"); a column wide enough keeps its designed width. The grid's heading rows are
// the table's header, which repeats on every page the table runs onto.
TEST(DocumentRenderer, ColumnsHoldTheirLongestWordsAndHeadingRowsRepeat) {
  struct Case {
    const char* name;
    int col_width, fixed_rows, rows;
    std::string heading;
    int header_rows;
    bool designed_width;
    bool longer_than_words = false;  // a run of data, not a word
  };
  std::string run;
  for (int i = 0; i < 200; ++i) run += "ж";
  for (const Case& c : std::vector<Case>{{"a word wider than its column", 20, 1, 4, "Рекомендация", 1, false},
                                         {"words in a narrow column", 20, 1, 4, "Знания за ед.нагрузки", 1, false},
                                         {"a column wide enough", 300, 1, 4, "Рекомендация", 1, true},
                                         {"two heading rows", 300, 2, 5, "Оценка", 2, true},
                                         {"no heading rows", 300, 0, 3, "Оценка", 0, true},
                                         {"headings only", 300, 1, 1, "Оценка", 0, true},
                                         {"a run longer than any word", 20, 1, 4, run, 1, false, true}}) {
    SCOPED_TRACE(c.name);
    auto grid = BandedGrid(3, c.rows, c.col_width);
    grid->fixed_rows = c.fixed_rows;
    grid->grid.SetCell(1, 0, c.heading);
    CellLook bold;
    bold.bold = true;
    grid->SetLook(1, 0, bold);
    RichDocument doc;
    doc.AddControlItem(grid, 1);
    std::unique_ptr<QTextDocument> out(RenderDocument(doc));
    const auto tables = Tables(*out);
    ASSERT_EQ(tables.size(), 1u);
    QTextTable* table = tables[0];
    EXPECT_EQ(table->format().headerRowCount(), c.header_rows);
    if (c.designed_width) { EXPECT_DOUBLE_EQ(TableWidth(*table), 3 * c.col_width + 4); }
    out->setTextWidth(2000);
    out->documentLayout()->documentSize();
    if (c.longer_than_words) {
      // Its column grows, but the run wraps inside it rather than making it as wide as the run.
      EXPECT_GT(table->format().columnWidthConstraints().at(1).rawValue(), c.col_width);
      EXPECT_GE(table->cellAt(0, 1).firstCursorPosition().block().layout()->lineCount(), 2);
      continue;
    }
    // Every line of a cell after its first begins after a blank: no word is cut.
    for (int r = 0; r < table->rows(); ++r) {
      for (int col = 0; col < table->columns(); ++col) {
        const QTextBlock block = table->cellAt(r, col).firstCursorPosition().block();
        const QString text = block.text();
        for (int i = 1; i < block.layout()->lineCount(); ++i) {
          const int start = block.layout()->lineAt(i).textStart();
          EXPECT_TRUE(start > 0 && text.at(start - 1).isSpace()) << text.toStdString() << " line " << i;
        }
      }
    }
  }
}

// A table wider than its view gives up the room its columns have beyond their longest words
// (measured in the cells' own fonts, the bold heading's too), the most from the column that has
// the most; a column with no room keeps its width, and a table whose longest words do not fit
// side by side stays at their widths. In a view wide enough again it has its designed widths.
TEST(DocumentRenderer, TablesNarrowedToAWidthKeepWholeWords) {
  RichDocument doc;
  doc.AddControlItem(testing::CommentGrid(), 1);
  std::unique_ptr<QTextDocument> out(RenderDocument(doc));
  // The document laid out `width` wide, as a view of that width shows it.
  auto shown_at = [&](qreal width) {
    FitTablesToWidth(*out, width - 2 * out->documentMargin());
    out->setTextWidth(width);
    return reporttest::ShownTables(out.get()).at(0);
  };
  const reporttest::ShownTable designed = shown_at(900);
  ASSERT_EQ(designed.cell_widths.size(), 3u);
  struct Step {
    const char* name;
    qreal width;
  };
  for (const Step& step : std::vector<Step>{{"fits", 900}, {"narrower", 400}, {"longest words wider", 200},
                                            {"fits again", 900}, {"narrower again", 400}}) {
    SCOPED_TRACE(step.name);
    const reporttest::ShownTable table = shown_at(step.width);
    EXPECT_EQ(reporttest::WordsBrokenInTables(out.get()), std::vector<std::string>{});
    const qreal room = step.width - 2 * out->documentMargin();
    if (designed.width <= room) {
      EXPECT_EQ(table.cell_widths, designed.cell_widths);
      continue;
    }
    // The heading column is at its word already; the comment column gives the most.
    EXPECT_EQ(table.cell_widths[0], designed.cell_widths[0]);
    EXPECT_GT(designed.cell_widths[2] - table.cell_widths[2], designed.cell_widths[1] - table.cell_widths[1]);
    EXPECT_GT(designed.width - table.width, 0);
    if (step.width >= 400) {
      // It gives up what the room needs, a pixel a column at most besides.
      EXPECT_LE(table.width, room);
      EXPECT_GT(table.width, room - table.cell_widths.size());
    } else {
      // Each column as narrow as its widest word allows; the table is wider than the room.
      EXPECT_GT(table.width, room);
      for (size_t c = 0; c < table.cell_widths.size(); ++c)
        EXPECT_LE(table.cell_widths[c] - table.widest_lines[c], reporttest::kCellSlack) << c;
    }
  }
  // At every width between, words stay whole, those joined by a hyphen ("3-ой") too.
  for (int width = 150; width <= 650; ++width) {
    shown_at(width);
    ASSERT_EQ(reporttest::WordsBrokenInTables(out.get()), std::vector<std::string>{}) << width;
  }
}

// A document a view shows narrower prints its tables as they were made: the same words in the
// same places as a print of the document itself, a word joined by a hyphen whole.
TEST(DocumentRenderer, ATableShownNarrowerPrintsAsMade) {
  RichDocument doc(std::make_shared<reportmodel::TextStyleSheet>(
      reportmodel::TextStyleSheet::ForReport(reportmodel::ReportSheet::Pupil)));
  doc.AddTextItem("Таблица", 0, 0);
  doc.AddControlItem(testing::CommentGrid(), 1);
  std::unique_ptr<QTextDocument> shown(RenderDocument(doc));
  FitTablesToWidth(*shown, 300);
  shown->setTextWidth(308);
  shown->documentLayout()->documentSize();
  QTemporaryDir dir;
  reportmodel::PrintSettings settings;
  settings.job_title = "table";
  ASSERT_TRUE(PrintToPdf(*shown, settings, dir.filePath("shown.pdf")));
  ASSERT_TRUE(PrintToPdf(doc, settings, dir.filePath("made.pdf")));
  const auto from_view = reporttest::PdfWords(dir.filePath("shown.pdf"));
  const auto made = reporttest::PdfWords(dir.filePath("made.pdf"));
  if (!from_view || !made) GTEST_SKIP() << "pdftotext is not installed";
  ASSERT_EQ(from_view->size(), made->size());
  for (size_t i = 0; i < made->size(); ++i) {
    EXPECT_EQ((*from_view)[i].text, (*made)[i].text) << i;
    EXPECT_NEAR((*from_view)[i].x_min, (*made)[i].x_min, 0.01) << (*made)[i].text;
    EXPECT_NEAR((*from_view)[i].y_min, (*made)[i].y_min, 0.01) << (*made)[i].text;
  }
  EXPECT_TRUE(std::any_of(made->begin(), made->end(), [](const reporttest::PdfWord& w) { return w.text == "3-ой"; }));
}

// On screen a character its face lacks ("✓" in Arial) is drawn from another face, in a paragraph
// or a cell that also holds the characters the screen adds (a word joiner, a zero-width space):
// only those added are kept to the text's own face.
TEST(DocumentRenderer, ShownCharactersTheFaceLacksComeFromAnotherFace) {
  const QString tick = QString::fromUtf8("✓");
  RichDocument doc(std::make_shared<reportmodel::TextStyleSheet>(
      reportmodel::TextStyleSheet::ForReport(reportmodel::ReportSheet::Pupil)));
  doc.AddTextItem("Итог ✓ " + std::string(100, 'x'), 0, 0);
  auto grid = std::make_shared<GridControl>();
  grid->grid = StringGrid(1, 1);
  grid->grid.SetCell(0, 0, "Физ-мат класс ✓");
  doc.AddControlItem(grid, 1);
  std::unique_ptr<QTextDocument> shown(RenderDocument(doc));
  shown->setTextWidth(2000);
  shown->documentLayout()->documentSize();
  int found = 0;
  for (QTextBlock block = shown->begin(); block.isValid(); block = block.next()) {
    // Table cells' blocks come in order too (QTextDocument::begin walks every block).
    const int at = static_cast<int>(block.text().indexOf(tick));
    if (at < 0) continue;
    ++found;
    SCOPED_TRACE(block.text().toStdString());
    ASSERT_GT(block.text().size(), block.text().remove(QChar(0x2060)).remove(QChar(0x200B)).size());
    const QList<QGlyphRun> runs = block.layout()->glyphRuns(at, 1);
    ASSERT_FALSE(runs.isEmpty());
    for (const QGlyphRun& run : runs)
      EXPECT_TRUE(run.rawFont().supportsCharacter(tick.at(0))) << run.rawFont().familyName().toStdString();
  }
  EXPECT_EQ(found, 2);
}

// Downloaded text is shown as written: markup in a paragraph or a grid cell makes no link, no
// image and no formatting.
TEST(DocumentRenderer, MarkupInTextAndCellsStaysText) {
  // The last is a run that lays out with breaks (zero-width spaces) and still reads whole.
  const std::vector<std::string> hostile = {R"(<a href="file:///etc/passwd">x</a>)", R"(<img src="/dev/zero">)",
                                            "<b>жирный</b> &amp; <script>x</script>", std::string(1024, '7')};
  RichDocument doc;
  auto grid = std::make_shared<GridControl>();
  grid->grid = StringGrid(2, static_cast<int>(hostile.size()));
  for (size_t i = 0; i < hostile.size(); ++i) {
    doc.AddTextItem(hostile[i], 0, 0);
    grid->grid.SetCell(1, static_cast<int>(i), hostile[i]);
  }
  doc.AddControlItem(grid, 1);
  std::unique_ptr<QTextDocument> out(RenderDocument(doc));
  // Less the zero-width spaces of the long run and the word joiners of the cells.
  const QString text = out->toPlainText().remove(QChar(0x200B)).remove(QChar(0x2060));
  for (const std::string& h : hostile) EXPECT_EQ(text.count(QString::fromStdString(h)), 2) << h;
  EXPECT_TRUE(testing::Hrefs(*out).empty());
  for (QTextBlock b = out->begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      EXPECT_FALSE(it.fragment().charFormat().isImageFormat());
      EXPECT_FALSE(it.fragment().charFormat().fontWeight() > QFont::Normal) << it.fragment().text().toStdString();
    }
  }
}

// The faces a PDF embeds (pdffonts), as families without blanks ("LiberationMono"); nullopt
// when pdffonts cannot run.
std::optional<std::set<std::string>> PdfFaces(const QString& path) {
  const auto listing = reporttest::ToolOutput("pdffonts", {path});
  if (!listing) return std::nullopt;
  std::set<std::string> faces;
  std::istringstream lines(*listing);
  std::string line;
  for (int heading = 0; heading < 2 && std::getline(lines, line);) ++heading;
  while (std::getline(lines, line)) {
    std::string name = line.substr(0, line.find(' '));
    if (name.size() > 7 && name[6] == '+') name = name.substr(7);  // a subset's tag
    faces.insert(name.substr(0, name.find('-')));
  }
  return faces;
}

std::string FaceOf(const QFont& font) { return QFontInfo(font).family().remove(' ').toStdString(); }

// A report prints in the faces of its styles only. Zero-width spaces (a checkpoint on an empty
// item, where the individual report opens; breaks in a long run of a paragraph, a link or a grid
// cell) draw nothing, and are not set in another face where the style's face lacks them
// (Courier New has none).
TEST(DocumentRenderer, PrintsInTheStylesFacesOnly) {
  const std::string run(150, 'x');
  struct Case {
    const char* name;
    std::function<void(RichDocument&)> build;
  };
  const Case cases[] = {
      {"a checkpoint on an empty item",
       [](RichDocument& doc) {
         doc.AddTextItem("", 0, 0);
         doc.MarkCheckpoint("Oglav");
         doc.AddTextItem("", 0, 0);
         doc.AddTextItem("Текст отчета", 0, 0);
       }},
      {"a long run in a paragraph", [&](RichDocument& doc) { doc.AddTextItem("Текст " + run, 0, 0); }},
      {"a long run in a link",
       [&](RichDocument& doc) {
         doc.AddTextItem("     ", 0, 0);
         doc.AddTaggedTextItem(run, 0, -1, std::string("https://example.org/"));
       }},
      {"a long run in a grid cell",
       [&](RichDocument& doc) {
         doc.AddTextItem("Текст отчета", 0, 0);
         auto grid = std::make_shared<GridControl>();
         grid->grid = StringGrid(2, 2);
         grid->grid.SetCell(0, 0, "Предмет");
         grid->grid.SetCell(1, 1, run);
         doc.AddControlItem(grid, 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RichDocument doc(std::make_shared<reportmodel::TextStyleSheet>(
        reportmodel::TextStyleSheet::ForReport(reportmodel::ReportSheet::Pupil)));
    c.build(doc);
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    reportmodel::PrintSettings settings;
    settings.job_title = "faces";
    ASSERT_TRUE(PrintToPdf(doc, settings, path));
    const auto faces = PdfFaces(path);
    if (!faces) GTEST_SKIP() << "pdffonts is not installed";
    // Body text in style 0's face; grid cells and the page numbers' face are Arial's.
    const std::string body = FaceOf(QFont(QString::fromStdString(doc.Styles().TextStyleAt(0).font_name)));
    const std::string cells = FaceOf(QFont("Arial"));
    for (const std::string& face : *faces) EXPECT_TRUE(face == body || face == cells) << face;
    EXPECT_TRUE(faces->count(body)) << body;
  }
}

}  // namespace
}  // namespace reportmodel::qt
