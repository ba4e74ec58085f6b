#include "reportmodel/qt/documentview.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLayout>
#include <QMenu>
#include <QMimeData>
#include <QRect>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/reportwindowchecks.h"
#include "reportmodel/qt/commentgrid.h"
#include "reportmodel/qt/documentrenderer.h"
#include "reportmodel/qt/jpegpicture.h"
#include "reportmodel/qt/reportdemo_fixture.h"
#include "reportmodel/textstylesheet.h"

namespace reportmodel::qt {
namespace {

using reportmodel::RichDocument;

// Shows the documents in `view` 2000 pixels wide, where the contents column has its own width;
// `chrome` is what the view takes beside the column and the document's room. Fatal failures stop
// only this function: call it under ASSERT_NO_FATAL_FAILURE.
void ShowWide(DocumentView& view, const RichDocument& contents, const RichDocument& doc, int& chrome) {
  view.show();
  view.resize(2000, 600);
  view.SetDocuments(contents, doc);
  QApplication::processEvents();
  ASSERT_EQ(view.ContentsBrowser()->width(), DocumentView::kContentsWidth);
  chrome = view.width() - view.ContentsBrowser()->width() - view.DocumentBrowser()->viewport()->width();
}

// A table of five columns of long words, which a view narrower than 1100 pixels or so narrows.
std::shared_ptr<GridControl> LongWordsGrid() {
  auto grid = std::make_shared<GridControl>();
  const char* words[] = {"Характеристика", "Тревожность", "Рекомендация", "Успеваемость", "Дисперсия"};
  grid->grid = grids::StringGrid(5, 2);
  grid->col_widths = {220, 220, 220, 220, 220};
  for (int c = 0; c < 5; ++c) {
    grid->grid.SetCell(c, 0, words[c]);
    grid->grid.SetCell(c, 1, std::string("у ") + words[4 - c]);
  }
  return grid;
}

// A picture wider than the view is shown at the width of its line and keeps its proportions, as
// the layout gives it and as it is painted; one that fits is shown at its own size.
TEST(DocumentView, APictureNarrowedToTheViewKeepsItsProportions) {
  RichDocument doc;
  RichDocument contents;
  doc.AddTextItem("Перед картинкой", 0, 0);
  doc.AddPictureItem(testing::JpegPicture("wide.jpg", 800, 300, QColor(0, 0, 255)), 1);
  doc.AddTextItem("После картинки", 0, 0);
  for (const int width : {400, 900}) {
    SCOPED_TRACE(width);
    DocumentView view;
    ASSERT_NO_FATAL_FAILURE(reporttest::ShowWithDocumentWidth(view, width));
    view.SetDocuments(contents, doc);
    QApplication::processEvents();
    QTextDocument* shown_doc = view.DocumentBrowser()->document();
    const std::vector<reporttest::ObjectWidth> pictures = reporttest::ObjectWidths(shown_doc);
    ASSERT_EQ(pictures.size(), 1u);
    const reporttest::ObjectWidth& picture = pictures[0];
    const qreal line = width - 2 * shown_doc->documentMargin();
    EXPECT_EQ(picture.shown, std::min<qreal>(800, line));
    EXPECT_DOUBLE_EQ(picture.shown_height, 300 * picture.shown / 800);

    // What the view paints: the blue of the picture, at the size the layout gave it.
    const QImage painted = view.DocumentBrowser()->viewport()->grab().toImage();
    const qreal dpr = painted.devicePixelRatio();
    QRect blue;
    for (int y = 0; y < painted.height(); ++y) {
      for (int x = 0; x < painted.width(); ++x) {
        const QColor c = painted.pixelColor(x, y);
        if (c.blue() > 160 && c.red() < 96 && c.green() < 96) blue |= QRect(x, y, 1, 1);
      }
    }
    ASSERT_FALSE(blue.isEmpty());
    EXPECT_NEAR(blue.width() / dpr, picture.shown, 1.5);
    EXPECT_NEAR(blue.height() / dpr, picture.shown_height, 1.5);
  }
}

// A view made narrower fits its tables again each time, whole words kept and nothing to scroll
// sideways; made wide again, its tables have their designed widths exactly.
TEST(DocumentView, AResizedViewFitsItsTablesEachTime) {
  RichDocument doc;
  RichDocument contents;
  doc.AddTextItem("Таблица", 0, 0);
  doc.AddControlItem(testing::CommentGrid(), 1);
  doc.AddTextItem("После таблицы", 0, 0);
  DocumentView view;
  ASSERT_NO_FATAL_FAILURE(reporttest::ShowWithDocumentWidth(view, 900));
  view.SetDocuments(contents, doc);
  QApplication::processEvents();
  QTextDocument* shown = view.DocumentBrowser()->document();
  const reporttest::ShownTable designed = reporttest::ShownTables(shown).at(0);
  std::optional<reporttest::ShownTable> narrowed;
  for (const int width : {400, 900, 400, 900}) {
    SCOPED_TRACE(width);
    ASSERT_NO_FATAL_FAILURE(reporttest::ShowWithDocumentWidth(view, width));
    const reporttest::ShownTable table = reporttest::ShownTables(shown).at(0);
    reporttest::ExpectWholeWordsInTheViewsWidth(view);
    EXPECT_EQ(view.DocumentBrowser()->horizontalScrollBar()->maximum(), 0);
    if (width == 900) {
      EXPECT_EQ(table.cell_widths, designed.cell_widths);
      EXPECT_EQ(table.width, designed.width);
      continue;
    }
    EXPECT_LT(table.width, designed.width);
    EXPECT_LE(table.width, width - 2 * shown->documentMargin());
    if (narrowed) {
      EXPECT_EQ(table.cell_widths, narrowed->cell_widths);
    }
    narrowed = table;
  }
}

// Where a table's longest words do not fit beside the contents column at its own width, the
// column gives way as far as they need, down to its least width; beyond that the document
// scrolls sideways as far as the table needs. A window wide again gives the column back its width.
TEST(DocumentView, TheContentsColumnGivesWayToATablesWords) {
  RichDocument doc;
  doc.AddTextItem("Таблица", 0, 0);
  doc.AddControlItem(LongWordsGrid(), 1);
  // A contents title opened by a run of blanks, as the reports' are, and entries of long words.
  RichDocument contents;
  contents.AddTextItem("     ", 0, 0);
  contents.ContinueTextItem("                       ОГЛАВЛЕНИЕ: ", 6);
  contents.AddTextItem("   3. ", 6, 0);
  contents.ContinueTextItem("Характеристика класса", 4);
  DocumentView view;
  int chrome = 0;
  ASSERT_NO_FATAL_FAILURE(ShowWide(view, contents, doc, chrome));
  QTextBrowser* browser = view.DocumentBrowser();
  QTextDocument* shown = browser->document();

  // Too narrow for the words even beside the least column: the table stands at its words.
  view.resize(view.LeastContentsWidth() + chrome + 200, 600);
  QApplication::processEvents();
  EXPECT_EQ(view.ContentsBrowser()->width(), view.LeastContentsWidth());
  reporttest::ExpectWholeWordsInTheViewsWidth(view);
  const int words_width = static_cast<int>(std::ceil(reporttest::ShownTables(shown).at(0).width + 2 * shown->documentMargin()));
  EXPECT_GT(browser->horizontalScrollBar()->maximum(), 0);
  ASSERT_LT(words_width, 1100 - DocumentView::kContentsWidth - chrome);  // the fixture fits a wide view

  struct Case {
    int total;
    int contents;
    bool scrolls;
  };
  const Case cases[] = {
      {DocumentView::kContentsWidth + chrome + words_width + 20, DocumentView::kContentsWidth, false},
      {DocumentView::kContentsWidth + chrome + words_width - 50, DocumentView::kContentsWidth - 50, false},
      {view.LeastContentsWidth() + chrome + words_width - 40, view.LeastContentsWidth(), true},
      {1100, DocumentView::kContentsWidth, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    view.resize(c.total, 600);
    QApplication::processEvents();
    EXPECT_NEAR(view.ContentsBrowser()->width(), c.contents, 1);
    reporttest::ExpectWholeWordsInTheViewsWidth(view);
    EXPECT_EQ(browser->horizontalScrollBar()->maximum() > 0, c.scrolls);
    // The contents show their words whole, the title's too, and nothing to scroll sideways.
    QTextDocument* top = view.ContentsBrowser()->document();
    for (QTextBlock block = top->begin(); block.isValid(); block = block.next()) {
      for (int i = 1; i < block.layout()->lineCount(); ++i) {
        const int start = block.layout()->lineAt(i).textStart();
        EXPECT_TRUE(block.text().at(start - 1).isSpace()) << block.text().toStdString() << " cut at " << start;
      }
    }
    EXPECT_EQ(view.ContentsBrowser()->horizontalScrollBar()->maximum(), 0);
  }
}

// The contents column is never wider than the room it leaves the document, nor narrower than its
// least (its words, or a quarter of its own width where they are short): in a narrow window the
// two views share the room, the spacing between them and the document's scroll bar and frame
// counted aside.
TEST(DocumentView, TheContentsColumnLeavesTheDocumentAsMuchRoom) {
  RichDocument doc;
  doc.AddTextItem("Текст без таблиц", 0, 0);
  RichDocument contents;
  contents.AddTextItem("1. Характеристика класса", 0, 0);
  contents.AddTextItem("2. Самоопределившиеся учащиеся", 0, 0);
  const int own = DocumentView::kContentsWidth;
  // Views side by side, and a window's spacing between them.
  for (const int spacing : {0, 41}) {
    SCOPED_TRACE(spacing);
    DocumentView view;
    view.layout()->setSpacing(spacing);
    int around = 0;  // the spacing, and the document view's frame and scroll bar
    ASSERT_NO_FATAL_FAILURE(ShowWide(view, contents, doc, around));
    const int least = view.LeastContentsWidth();
    ASSERT_GT(least, own / 4);  // its own words, not a quarter of its width
    struct Case {
      int total;
      int contents;
    };
    const Case cases[] = {
        {2 * own + around, own},
        {2 * own + around - 1, own - 1},
        {2 * (least + 30) + around, least + 30},
        {2 * (least + 30) + around + 1, least + 30},
        {2 * least + around - 9, least},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.total);
      // The window's least width follows the column's width: a long step narrower takes two.
      for (int step = 0; step < 2; ++step) {
        view.resize(c.total, 600);
        QApplication::processEvents();
      }
      ASSERT_EQ(view.width(), c.total);
      EXPECT_EQ(view.ContentsBrowser()->width(), c.contents);
      EXPECT_EQ(view.ContentsBrowser()->horizontalScrollBar()->maximum(), 0);
    }
  }
  // Contents of short lines give way to a table's words down to a quarter of their own width.
  RichDocument table;
  table.AddControlItem(LongWordsGrid(), 1);
  RichDocument short_contents;
  short_contents.AddTextItem("1. Итоги", 0, 0);
  DocumentView view;
  int around = 0;
  ASSERT_NO_FATAL_FAILURE(ShowWide(view, short_contents, table, around));
  for (int step = 0; step < 2; ++step) {
    view.resize(own / 4 + around + 200, 600);
    QApplication::processEvents();
  }
  EXPECT_EQ(view.ContentsBrowser()->width(), own / 4);
}

// The x of a laid-out line's character at `position` (in its block), from the block's left edge.
qreal XOf(const QTextBlock& block, int position) {
  const QTextLine line = block.layout()->lineForTextPosition(position);
  return line.cursorToX(position);
}

// A contents column that gives way keeps its shape: an entry's wrapped lines go on under its
// caption, and the title set off by blanks keeps the share of the room beside it that its blanks
// take at the column's own width, on one line. At its own width the column shows its lines
// exactly where the contents laid out alone have them.
TEST(DocumentView, AContentsColumnThatGivesWayKeepsItsShape) {
  RichDocument doc;
  doc.AddTextItem("Таблица", 0, 0);
  doc.AddControlItem(LongWordsGrid(), 1);
  // As the reports write them: a title after blanks, entries of a hotspot, a number and a caption.
  RichDocument contents(std::make_shared<TextStyleSheet>(TextStyleSheet::ForReport(ReportSheet::Pupil)));
  contents.AddTextItem("     ", 0, 0);
  contents.AddTextItem("     ", 0, 0);
  contents.ContinueTextItem("                   ОГЛАВЛЕНИЕ: ", 6);
  contents.AddRuleItem(grids::kGrey, 3);
  // The last one's first caption word is the contents' longest.
  const char* entries[][2] = {{" 4. ", "Аналитика результатов"},
                              {"    4.8 ", "Повышение качества образования"},
                              {"    2.4 ", "Предоставление формы "}};
  for (int n = 0; n < 3; ++n) {
    contents.AddHotspotItem(0, n);
    contents.ContinueTextItem(entries[n][0], 6);
    contents.AddTaggedTextItem(entries[n][1], 4, -1, n);
  }
  DocumentView view;
  int chrome = 0;
  ASSERT_NO_FATAL_FAILURE(ShowWide(view, contents, doc, chrome));
  QTextBrowser* browser = view.DocumentBrowser();
  QTextDocument* top = view.ContentsBrowser()->document();
  const int own = DocumentView::kContentsWidth;
  const QTextBlock title = top->findBlock(1).next();
  ASSERT_TRUE(title.text().endsWith("ОГЛАВЛЕНИЕ: "));
  const int title_at = static_cast<int>(title.text().indexOf(QStringLiteral("ОГЛАВЛЕНИЕ")));
  const auto room = [&] { return view.ContentsBrowser()->viewport()->width() - 2 * top->documentMargin(); };
  const qreal title_width = XOf(title, title_at + 11) - XOf(title, title_at);
  const qreal share = XOf(title, title_at) / (room() - title_width);

  // The contents alone, laid out at the column's own text width.
  std::unique_ptr<QTextDocument> alone(RenderDocument(contents));
  alone->setDefaultTextOption(top->defaultTextOption());
  alone->setTextWidth(view.ContentsBrowser()->viewport()->width());
  for (QTextBlock shown = top->begin(), made = alone->begin(); shown.isValid(); shown = shown.next(), made = made.next()) {
    ASSERT_TRUE(made.isValid());
    ASSERT_EQ(shown.layout()->lineCount(), made.layout()->lineCount()) << shown.text().toStdString();
    EXPECT_EQ(top->documentLayout()->blockBoundingRect(shown), alone->documentLayout()->blockBoundingRect(made));
    for (int i = 0; i < shown.layout()->lineCount(); ++i)
      EXPECT_EQ(shown.layout()->lineAt(i).x(), made.layout()->lineAt(i).x()) << shown.text().toStdString();
  }

  // The document needs the width of its table's longest words beside the column.
  view.resize(view.LeastContentsWidth() + chrome + 200, 600);
  QApplication::processEvents();
  const int words_width = static_cast<int>(std::ceil(reporttest::ShownTables(browser->document()).at(0).width +
                                                     2 * browser->document()->documentMargin()));
  for (const int contents_width : {own - 80, own - 160, view.LeastContentsWidth()}) {
    SCOPED_TRACE(contents_width);
    view.resize(contents_width + chrome + words_width, 600);
    QApplication::processEvents();
    ASSERT_EQ(view.ContentsBrowser()->width(), contents_width);
    ASSERT_LT(contents_width, own);
    EXPECT_EQ(title.layout()->lineCount(), 1);
    EXPECT_NEAR(XOf(title, title_at), share * (room() - title_width), 1);
    EXPECT_LE(XOf(title, title_at) + title_width, room());
    int wrapped = 0;
    for (QTextBlock block = title.next(); block.isValid(); block = block.next()) {
      const int caption = static_cast<int>(block.text().indexOf(QRegularExpression("[А-Я]")));
      if (caption < 0) continue;
      for (int i = 1; i < block.layout()->lineCount(); ++i, ++wrapped)
        EXPECT_NEAR(block.layout()->lineAt(i).x(), XOf(block, caption), 0.5) << block.text().toStdString();
    }
    EXPECT_GT(wrapped, 0);
    EXPECT_EQ(view.ContentsBrowser()->horizontalScrollBar()->maximum(), 0);
  }
}

// The report's lines, its paragraphs and its tables' cells each on a line of their own, none
// empty (ReportCharacters' line ends).
QStringList ReportLines(const QString& text) { return text.split('\n', Qt::SkipEmptyParts); }

// A copy of either view holds the report's lines as the report has them: a paragraph and each
// cell on a line of their own, a line end inside a paragraph kept, a long run of letters and
// words joined by a hyphen whole; as plain text, as HTML and as an OpenDocument text at the
// letters' own spacing (a title's blanks narrowed in a column that gave way are not), each
// offered before any is read.
TEST(DocumentView, ACopyHoldsTheReportsLinesInEveryFormat) {
  RichDocument doc;
  doc.AddTextItem("Первая строка\nвторая строка абзаца", 0, 0);
  doc.AddRuleItem(grids::kGrey, 3);
  doc.AddTextItem("Длинное " + std::string(100, 'x') + " слово", 0, 0);
  doc.AddControlItem(LongWordsGrid(), 1);
  doc.AddControlItem(testing::CommentGrid(), 1);
  doc.AddTextItem("После таблиц", 0, 0);
  RichDocument contents(std::make_shared<TextStyleSheet>(TextStyleSheet::ForReport(ReportSheet::Pupil)));
  contents.AddTextItem("     ", 0, 0);
  contents.ContinueTextItem("                   ОГЛАВЛЕНИЕ: ", 6);
  contents.AddHotspotItem(0, 0);
  contents.ContinueTextItem(" 4. ", 6);
  contents.AddTaggedTextItem("Аналитика результатов исследований", 4, -1, 0);
  DocumentView view;
  int chrome = 0;
  ASSERT_NO_FATAL_FAILURE(ShowWide(view, contents, doc, chrome));
  // The contents column given way, its title's blanks narrowed.
  view.resize(view.LeastContentsWidth() + chrome + 200, 600);
  QApplication::processEvents();
  ASSERT_LT(view.ContentsBrowser()->width(), DocumentView::kContentsWidth);
  bool narrowed = false;
  for (QTextBlock b = view.ContentsBrowser()->document()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) narrowed = narrowed || it.fragment().charFormat().fontLetterSpacing() < 0;
  ASSERT_TRUE(narrowed);

  const QStringList offered = {"text/plain", "text/html", "application/vnd.oasis.opendocument.text"};
  const std::pair<QTextBrowser*, const RichDocument*> views[] = {{view.ContentsBrowser(), &contents},
                                                                  {view.DocumentBrowser(), &doc}};
  for (const auto& [browser, report] : views) {
    const QStringList own = ReportLines(reporttest::ReportCharacters(*report));
    for (const reporttest::CopyWay& way : reporttest::kCopyWays) {
      SCOPED_TRACE(std::string(way.name) + (browser == view.ContentsBrowser() ? " in the contents" : " in the document"));
      QApplication::clipboard()->clear();
      way.select_all_and_copy(*browser);
      const QMimeData* copied = QApplication::clipboard()->mimeData();
      ASSERT_NE(copied, nullptr);
      EXPECT_EQ(copied->formats(), offered);
      EXPECT_EQ(reporttest::WhereTheyPart(ReportLines(copied->text()).join('\n'), own.join('\n')), "");
      QTextDocument html;
      html.setHtml(copied->html());
      EXPECT_EQ(reporttest::WhereTheyPart(ReportLines(html.toPlainText()).join('\n'), own.join('\n')), "");
      QTemporaryDir dir;
      QFile odt(dir.filePath("copy.odt"));
      ASSERT_TRUE(odt.open(QIODevice::WriteOnly));
      odt.write(copied->data("application/vnd.oasis.opendocument.text"));
      odt.close();
      const std::optional<std::string> odf = reporttest::ToolOutput("unzip", {"-p", odt.fileName(), "content.xml"});
      if (!odf) continue;  // no unzip
      EXPECT_NE(odf->find(own.front().split(' ', Qt::SkipEmptyParts).front().toStdString()), std::string::npos) << *odf;
      EXPECT_EQ(odf->find("letter-spacing=\"-"), std::string::npos) << *odf;
    }
  }
}

// The view given new documents shows them as a new view of its size does: their tables fitted
// to its width, the contents column's width and lines, a title's blanks.
TEST(DocumentView, NewDocumentsShowAsInANewView) {
  RichDocument first_contents;
  first_contents.AddTextItem("   ", 0, 0);
  first_contents.ContinueTextItem("                      ОГЛАВЛЕНИЕ: ", 6);
  first_contents.AddTextItem("1. Введение", 0, 0);
  RichDocument doc;
  doc.AddTextItem("Таблица", 0, 0);
  doc.AddControlItem(LongWordsGrid(), 1);
  RichDocument other;
  other.AddControlItem(testing::CommentGrid(), 1);
  RichDocument contents;
  contents.AddTextItem("1. Характеристика класса и его успеваемость", 0, 0);
  contents.AddTextItem("   ", 0, 0);
  contents.ContinueTextItem("            ОГЛАВЛЕНИЕ ОТЧЁТА: ", 6);

  // Shown after the same document (the views keep their widths) or after another one.
  for (const RichDocument* before : {&doc, &other}) {
    SCOPED_TRACE(before == &doc ? "after the same document" : "after another document");
    DocumentView reused;
    int chrome = 0;
    ASSERT_NO_FATAL_FAILURE(ShowWide(reused, first_contents, *before, chrome));
    const int width = DocumentView::kContentsWidth + chrome + 400;
    reused.resize(width, 600);
    QApplication::processEvents();
    const int contents_width = reused.ContentsBrowser()->width();
    reused.SetDocuments(contents, doc);
    QApplication::processEvents();
    DocumentView fresh;
    fresh.show();
    fresh.resize(width, 600);
    QApplication::processEvents();
    fresh.SetDocuments(contents, doc);
    QApplication::processEvents();

    ASSERT_LT(fresh.ContentsBrowser()->width(), DocumentView::kContentsWidth);
    EXPECT_EQ(reused.ContentsBrowser()->width(), fresh.ContentsBrowser()->width());
    if (before == &doc) {
      // The same document again: the column keeps the width it had.
      EXPECT_EQ(reused.ContentsBrowser()->width(), contents_width);
    } else {
      // After a document whose table left it more room, it gives way to this one's longer words.
      EXPECT_LT(reused.ContentsBrowser()->width(), contents_width);
    }
    const std::vector<reporttest::ShownTable> tables = reporttest::ShownTables(fresh.DocumentBrowser()->document());
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(reporttest::ShownTables(reused.DocumentBrowser()->document()).at(0).cell_widths, tables[0].cell_widths);
    EXPECT_EQ(reused.DocumentBrowser()->horizontalScrollBar()->maximum(),
              fresh.DocumentBrowser()->horizontalScrollBar()->maximum());
    QTextDocument* top = fresh.ContentsBrowser()->document();
    for (QTextBlock shown = reused.ContentsBrowser()->document()->begin(), made = top->begin(); shown.isValid();
         shown = shown.next(), made = made.next()) {
      SCOPED_TRACE(shown.text().toStdString());
      ASSERT_TRUE(made.isValid());
      ASSERT_EQ(shown.layout()->lineCount(), made.layout()->lineCount());
      for (int i = 0; i < shown.text().size(); ++i) EXPECT_EQ(XOf(shown, i), XOf(made, i)) << i;
    }
  }
}

// The context menu on a jump of either view (a contents line, a link in the report) offers no
// "Copy Link Location": its address is the view's own ("jump:0"), nothing a reader could paste
// anywhere. Elsewhere the menu is the text view's own.
TEST(DocumentView, TheContextMenuOnAJumpOffersNoAddressToCopy) {
  testing::DemoFixture fixture;
  DocumentView view;
  int chrome = 0;
  ASSERT_NO_FATAL_FAILURE(ShowWide(view, fixture.demo().views.rvTop, fixture.demo().views.RichView1, chrome));
  auto names = [](const QMenu& menu) {
    QStringList found;
    for (const QAction* action : menu.actions())
      if (!action->isSeparator()) found << action->objectName();
    return found;
  };
  for (QTextBrowser* browser : {view.ContentsBrowser(), view.DocumentBrowser()}) {
    SCOPED_TRACE(browser == view.ContentsBrowser() ? "the contents" : "the document");
    // The middle of the first link's first character, where the view shows it.
    std::optional<QPoint> on_link;
    for (QTextBlock b = browser->document()->begin(); b.isValid() && !on_link; b = b.next()) {
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        if (!it.fragment().charFormat().anchorHref().startsWith("jump:")) continue;
        QTextCursor cursor(browser->document());
        cursor.setPosition(it.fragment().position());
        browser->setTextCursor(cursor);
        browser->ensureCursorVisible();
        cursor.setPosition(it.fragment().position() + 1);
        const QRect from = browser->cursorRect(), to = browser->cursorRect(cursor);
        on_link = QPoint((from.left() + to.left()) / 2, from.center().y());
        break;
      }
    }
    ASSERT_TRUE(on_link);
    ASSERT_TRUE(browser->anchorAt(*on_link).startsWith("jump:"));
    const std::unique_ptr<QMenu> on_jump(ReportContextMenu(*browser, *on_link));
    EXPECT_FALSE(names(*on_jump).contains("link-copy")) << names(*on_jump).join(", ").toStdString();
    EXPECT_TRUE(names(*on_jump).contains("select-all"));
    const std::unique_ptr<QMenu> standard(browser->createStandardContextMenu(*on_link));
    EXPECT_EQ(names(*on_jump).size() + 1, names(*standard).size());
    const QPoint off_link(browser->viewport()->width() - 2, browser->viewport()->height() - 2);
    ASSERT_TRUE(browser->anchorAt(off_link).isEmpty());
    const std::unique_ptr<QMenu> elsewhere(ReportContextMenu(*browser, off_link));
    EXPECT_EQ(names(*elsewhere), names(*std::unique_ptr<QMenu>(browser->createStandardContextMenu(off_link))));
  }
}

}  // namespace
}  // namespace reportmodel::qt
