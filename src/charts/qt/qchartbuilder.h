// Qt Charts charts made from the chart model, with their texts fitted to their size.
#pragma once

#include <QSizeF>

#include "charts/chart.h"

QT_BEGIN_NAMESPACE
class QChart;
class QPainter;
QT_END_NAMESPACE

namespace charts::qt {

// A Qt Charts chart showing the model (the caller owns it), laid out at the model's size with
// its texts fitted (see chartfit.h): every point a bar, every label whole, all model text shown
// as plain text. Resized (as a chart view does), it fits its texts to the new size.
QChart* BuildQChart(const charts::Chart& chart);

// The same at another size (a view's, or the document's readable size), its plot at least
// `least_plot` high (0: a window's least, kMinPlotHeight).
QChart* BuildQChart(const charts::Chart& chart, const QSizeF& size, qreal least_plot = 0);

// Paints the chart that BuildQChart(chart, size, least_plot) makes into `painter`, from (0, 0) to
// `size`, as it would draw itself. Qt charts are costly to make: one is kept for each shape of
// chart (its kinds of series and how many) and refilled with the contents of each chart painted.
void PaintChart(QPainter* painter, const charts::Chart& chart, const QSizeF& size, qreal least_plot = 0);

// The height at which the chart, `width` wide, shows every label clear of its neighbours and its
// title at its own size above a plot of at least `least_plot` (0: a window's least): its own
// height where that is enough (see ReadableHeight in chartfit.h). Windows give their views this
// height.
int ReadableHeight(const charts::Chart& chart, int width, qreal least_plot = 0);

}  // namespace charts::qt
