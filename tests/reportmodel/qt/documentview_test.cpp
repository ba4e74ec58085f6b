#include "reportmodel/qt/documentview.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QRect>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/reportwindowchecks.h"
#include "reportmodel/qt/commentgrid.h"
#include "reportmodel/qt/jpegpicture.h"

namespace reportmodel::qt {
namespace {

using reportmodel::RichDocument;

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
  auto grid = std::make_shared<GridControl>();
  const char* words[] = {"Характеристика", "Тревожность", "Рекомендация", "Успеваемость", "Дисперсия"};
  grid->grid = grids::StringGrid(5, 2);
  grid->col_widths = {220, 220, 220, 220, 220};
  for (int c = 0; c < 5; ++c) {
    grid->grid.SetCell(c, 0, words[c]);
    grid->grid.SetCell(c, 1, std::string("у ") + words[4 - c]);
  }
  RichDocument doc;
  doc.AddTextItem("Таблица", 0, 0);
  doc.AddControlItem(grid, 1);
  // A contents title opened by a run of blanks, as the reports' are, and entries of long words.
  RichDocument contents;
  contents.AddTextItem("     ", 0, 0);
  contents.ContinueTextItem("                       ОГЛАВЛЕНИЕ: ", 6);
  contents.AddTextItem("   3. ", 6, 0);
  contents.ContinueTextItem("Характеристика класса", 4);
  DocumentView view;
  view.show();
  view.resize(2000, 600);
  view.SetDocuments(contents, doc);
  QApplication::processEvents();
  QTextBrowser* browser = view.DocumentBrowser();
  QTextDocument* shown = browser->document();
  ASSERT_EQ(view.ContentsBrowser()->width(), DocumentView::kContentsWidth);
  const int chrome = view.width() - view.ContentsBrowser()->width() - browser->viewport()->width();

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

}  // namespace
}  // namespace reportmodel::qt
