#include "reportmodel/qt/documentview.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QRect>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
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

}  // namespace
}  // namespace reportmodel::qt
