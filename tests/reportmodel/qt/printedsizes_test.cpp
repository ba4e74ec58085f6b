// The sizes texts print at, read from the PDF: the reader of printed spans against a page of known
// sizes, and the charts' texts as a print really draws them.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <string>
#include <vector>

#include "charts/qt/chartplan.h"
#include "common/reportwindowchecks.h"
#include "reportmodel/qt/chartpictures.h"
#include "reportmodel/qt/paperscale.h"

namespace reportmodel::qt {
namespace {

using reporttest::PdfSpan;

// The size the span holding `text` prints at; -1 when there is none.
double SizeOf(const std::vector<PdfSpan>& spans, const std::string& text) {
  for (const PdfSpan& span : spans)
    if (span.text.find(text) != std::string::npos) return span.size;
  return -1;
}

TEST(PrintedSizes, TheReaderGivesTheSizeAsPrinted) {
  // A page of texts of known printed sizes: a document line asked at 7 points and laid out at
  // the writer's resolution, where 7 points are a whole number of pixels; text of a 100-pixel
  // font, upright too; and a chart's 7-point text recorded as a document records its charts (at
  // the screen's resolution, where its font resolves to a whole number of pixels) and replayed
  // as a print replays it, at the page's scale and at half of it.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("sizes.pdf");
  constexpr int kDpi = 720;  // 7 points are 70 pixels, 100 pixels 10 points
  QPicture picture;
  {
    QPainter recording(&picture);
    recording.setFont(charts::qt::ChartFont(7));
    recording.drawText(QPointF(0, 20), "chart");
  }
  // The size the chart's text prints at unscaled: the pixels its font resolves to on the
  // recording device (9 of the 9.33 a 7-point font asks at 96 dpi), each a document pixel.
  const QFont resolved(charts::qt::ChartFont(7), &picture);
  const double chart_points = QFontInfo(resolved).pixelSize() * 72.0 / DocumentDpi();
  {
    QPdfWriter writer(path);
    writer.setResolution(kDpi);
    QTextDocument doc;
    QFont seven("Arial");
    seven.setPointSize(7);
    doc.setDefaultFont(seven);
    doc.documentLayout()->setPaintDevice(&writer);
    QTextCursor(&doc).insertText("document");
    doc.setPageSize(QSizeF(writer.width(), writer.height()));
    QPainter painter(&writer);
    doc.drawContents(&painter);
    QFont hundred("Arial");
    hundred.setPixelSize(100);
    painter.setFont(hundred);
    painter.drawText(QPointF(100, 1500), "flat");
    painter.save();
    painter.translate(500, 3000);
    painter.rotate(-90);
    painter.drawText(QPointF(0, 0), "upright");
    painter.restore();
    // Document pixels to the writer's, as a print maps them; then the chart at its own size and
    // at half of it.
    painter.scale(qreal(kDpi) / DocumentDpi(), qreal(kDpi) / DocumentDpi());
    DrawChartPicture(&painter, QRectF(100, 400, 100, 40), QSizeF(100, 40), picture);
    DrawChartPicture(&painter, QRectF(100, 500, 50, 20), QSizeF(100, 40), picture);
  }
  const auto spans = reporttest::PdfSpans(path);
  ASSERT_TRUE(spans) << "mutool is missing: tools/install-deps installs it";
  EXPECT_NEAR(SizeOf(*spans, "document"), 7, 0.005);
  EXPECT_NEAR(SizeOf(*spans, "flat"), 10, 0.005);
  EXPECT_NEAR(SizeOf(*spans, "upright"), 10, 0.005);
  std::vector<double> chart;
  for (const PdfSpan& span : *spans)
    if (span.text == "chart") chart.push_back(span.size);
  ASSERT_EQ(chart.size(), 2u);
  EXPECT_NEAR(chart[0], chart_points, 0.005);
  EXPECT_NEAR(chart[1], chart_points / 2, 0.005);
  // At 96 dpi the 7-point chart text prints at 6.75 points.
  if (DocumentDpi() == 96) { EXPECT_NEAR(chart[0], 6.75, 0.005); }
}

}  // namespace
}  // namespace reportmodel::qt
