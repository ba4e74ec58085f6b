#include "reportmodel/qt/paperscale.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPageSize>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "charts/qt/qchartbuilder.h"
#include "reportmodel/richdocument.h"

namespace reportmodel::qt {

qreal DocumentDpi() {
  if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi)) return 96;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) return std::round(screen->logicalDotsPerInchY());
  return 100;
}

namespace {

qreal PixelsPerMm() { return DocumentDpi() / 25.4; }

}  // namespace

qreal DocumentPrintScale(qreal width) {
  const qreal text_mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter).width() - 2 * reportmodel::PrintSettings{}.margin_mm;
  // A chart wider than the text prints scaled down by the text's width over its own.
  return std::min<qreal>(1, text_mm * PixelsPerMm() / std::max<qreal>(width, 1));
}

qreal DocumentLeastPlot(qreal width) { return std::ceil(kLeastPlotMm * PixelsPerMm() / DocumentPrintScale(width)); }

charts::qt::PaperTerms DocumentPaper(qreal width) { return {DocumentLeastPlot(width), DocumentPrintScale(width)}; }

QSizeF DocumentChartSize(const charts::Chart& model) {
  if (model.width <= 0 || model.height <= 0) return QSizeF(std::max(model.width, 0), std::max(model.height, 0));
  return QSizeF(model.width, charts::qt::ReadableHeight(model, model.width, DocumentPaper(model.width)));
}

}  // namespace reportmodel::qt
