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

qreal DocumentLeastPlot(qreal width) {
  const qreal per_mm = DocumentDpi() / 25.4;
  const qreal text_mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter).width() - 2 * reportmodel::PrintSettings{}.margin_mm;
  // A chart wider than the text prints scaled down by the text's width over its own.
  const qreal scale = std::min<qreal>(1, text_mm * per_mm / std::max<qreal>(width, 1));
  return std::ceil(kLeastPlotMm * per_mm / scale);
}

QSizeF DocumentChartSize(const charts::Chart& model) {
  if (model.width <= 0 || model.height <= 0) return QSizeF(std::max(model.width, 0), std::max(model.height, 0));
  return QSizeF(model.width, charts::qt::ReadableHeight(model, model.width, DocumentLeastPlot(model.width)));
}

}  // namespace reportmodel::qt
