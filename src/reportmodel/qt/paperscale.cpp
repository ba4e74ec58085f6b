#include "reportmodel/qt/paperscale.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPageSize>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "charts/qt/qchartbuilder.h"
#include "platform/qt/plaintext.h"
#include "reportmodel/qt/pagebreaks.h"
#include "reportmodel/richdocument.h"

namespace reportmodel::qt {

qreal DocumentDpi() {
  if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi)) return 96;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) return std::round(screen->logicalDotsPerInchY());
  return 100;
}

namespace {

qreal PixelsPerMm() { return DocumentDpi() / 25.4; }

// The reports' page inside its margins, in millimetres.
QSizeF TextMm() {
  const qreal margin = reportmodel::PrintSettings{}.margin_mm;
  return QPageSize(QPageSize::A4).size(QPageSize::Millimeter) - QSizeF(2 * margin, 2 * margin);
}

// The height of a line of the reports' text (their styles' own face and size) as a document lays
// it out.
qreal TextLineHeight() {
  static const qreal height = [] {
    const reportmodel::TextStyle text;
    QFont font(platform::qt::FromUtf8(text.font_name));
    font.setPointSize(text.size);
    QTextCharFormat format;
    format.setFont(font);
    QTextDocument doc;
    QTextCursor(&doc).insertText(QStringLiteral("Ж"), format);
    doc.setTextWidth(1000);
    return doc.documentLayout()->blockBoundingRect(doc.begin()).height();
  }();
  return height;
}

}  // namespace

qreal DocumentPrintScale(qreal width) {
  // A chart wider than the text prints scaled down by the text's width over its own.
  return std::min<qreal>(1, TextMm().width() * PixelsPerMm() / std::max<qreal>(width, 1));
}

QSizeF ChartRoomUnderHeading(const QSizeF& text) {
  // A little of the page's height is left for the spacing of the line the chart stands in.
  const QSizeF room(text.width(), 0.95 * text.height());
  return QSizeF(room.width(), std::min(room.height(), text.height() - (kHeadingLines + 1) * TextLineHeight()));
}

qreal DocumentLeastPlot(qreal width) { return std::ceil(kLeastPlotMm * PixelsPerMm() / DocumentPrintScale(width)); }

charts::qt::PaperTerms DocumentPaper(qreal width) {
  // A document keeps Qt's own margin inside the page's.
  static const qreal document_margin = QTextDocument().documentMargin();
  const QSizeF text = TextMm() * PixelsPerMm() - QSizeF(2 * document_margin, 2 * document_margin);
  const QSizeF room = ChartRoomUnderHeading(text);
  // A chart wider than the room prints scaled down to its width: its height's room grows by as
  // much, and it may not grow wider.
  const qreal across = std::min<qreal>(1, room.width() / std::max<qreal>(width, 1));
  return {DocumentLeastPlot(width), DocumentPrintScale(width), QSizeF(std::max(room.width(), width), room.height() / across)};
}

QSizeF DocumentChartSize(const charts::Chart& model) {
  if (model.width <= 0 || model.height <= 0) return QSizeF(std::max(model.width, 0), std::max(model.height, 0));
  return charts::qt::ReadableSize(model, model.width, DocumentPaper(model.width));
}

}  // namespace reportmodel::qt
