#include "reportmodel/qt/documentview.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "classdata/classstate.h"
#include "common/reportwindowchecks.h"
#include "fixtures/classgenerator.h"
#include "fixtures/reportruns.h"
#include "online/onlinerequest.h"
#include "platform/recordingui.h"
#include "reportmodel/qt/commentgrid.h"
#include "reportmodel/qt/jpegpicture.h"

namespace reportmodel::qt {
namespace {

using reportmodel::GridControl;
using reportmodel::RichDocument;

// Sizes `view` so that its document's viewport is `width` pixels wide, and shows it.
void SizeForDocumentWidth(DocumentView& view, int width) {
  view.show();
  QApplication::processEvents();
  const int around = view.width() - view.DocumentBrowser()->viewport()->width();
  view.resize(width + around, 700);
  QApplication::processEvents();
  ASSERT_EQ(view.DocumentBrowser()->viewport()->width(), width);
}

std::string ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// The width of the document view of the report windows on the screens they are used on.
struct ViewWidth {
  const char* screen;
  int width;
};
const ViewWidth kViewWidths[] = {{"1366 × 768 at 150 %", 486},
                                 {"1920 × 1080 at 200 %, the individual report", 537},
                                 {"1920 × 1080 at 200 %", 597}};

// Builds every report `code` opens from the class's two tables and hands each document to `check`.
void ForEachReport(const std::string& prep_body, const std::string& pup_body, const std::string& code,
                   const std::function<void(const reportdoc::ReportViews&)>& check) {
  SCOPED_TRACE(code);
  classdata::ClassState state;
  platform::RecordingUi ui;
  fixtures::ServedBodies http(prep_body, pup_body);
  const online::OnlineRequestResult request = online::OnLineFetch(state, http, code, "", "http://127.0.0.1:1");
  ASSERT_FALSE(request.matches.empty()) << request.message;
  for (const online::ReportMatch& match : request.matches) {
    fixtures::BuildMatchedReport(state, ui, match, code, nullptr,
                                 [&](const reportdoc::ReportViews& views, const std::string&) { check(views); });
  }
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
}

// The sample class's pupil text, individual and attestation reports in a view as narrow as the
// report windows give them on a laptop at 150 % and on a large screen at 200 %, and a class of 99
// pupils: every table shows whole words and fits the view, unless its longest words do not fit
// side by side there (in Arial they do; DejaVu Sans is wider).
TEST(DocumentView, ReportTablesNarrowedToTheViewKeepWholeWords) {
  const QString samples = QString(TALVERIA_SOURCE_DIR) + "/samples/ZEV/62/45/62004592";
  const std::string prep = ReadFile(samples + ".17p");
  const std::string pup = ReadFile(samples + ".17s");
  ASSERT_FALSE(prep.empty());
  ASSERT_FALSE(pup.empty());
  for (const char* code : {"620045921162555", "62004592026376", "6200459241137"}) {
    ForEachReport(prep, pup, code, [](const reportdoc::ReportViews& views) {
      for (const ViewWidth& w : kViewWidths) {
        SCOPED_TRACE(w.screen);
        DocumentView view;
        ASSERT_NO_FATAL_FAILURE(SizeForDocumentWidth(view, w.width));
        view.SetDocuments(views.rvTop, views.RichView1);
        reporttest::ExpectWholeWordsInTheViewsWidth(view);
      }
    });
  }

  fixtures::ClassSpec spec;
  spec.seed = 99;
  spec.pupils = 99;
  const fixtures::GeneratedClass large = fixtures::GenerateClass(spec);
  for (const std::string& code : fixtures::CodesForBodies(large.class_code, large.prep_body, large.pup_body)) {
    ForEachReport(large.prep_body, large.pup_body, code, [](const reportdoc::ReportViews& views) {
      DocumentView view;
      ASSERT_NO_FATAL_FAILURE(SizeForDocumentWidth(view, kViewWidths[0].width));
      view.SetDocuments(views.rvTop, views.RichView1);
      reporttest::ExpectWholeWordsInTheViewsWidth(view);
    });
  }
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
    ASSERT_NO_FATAL_FAILURE(SizeForDocumentWidth(view, width));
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
  ASSERT_NO_FATAL_FAILURE(SizeForDocumentWidth(view, 900));
  view.SetDocuments(contents, doc);
  QApplication::processEvents();
  QTextDocument* shown = view.DocumentBrowser()->document();
  const reporttest::ShownTable designed = reporttest::ShownTables(shown).at(0);
  std::optional<reporttest::ShownTable> narrowed;
  for (const int width : {400, 900, 400, 900}) {
    SCOPED_TRACE(width);
    ASSERT_NO_FATAL_FAILURE(SizeForDocumentWidth(view, width));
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
