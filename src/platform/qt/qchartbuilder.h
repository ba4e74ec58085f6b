// Qt Charts charts made from the chart model, with their texts fitted to their size.
#pragma once

#include <QSizeF>

#include "reportmodel/chart.h"

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace platform::qt {

// A Qt Charts chart showing the model (the caller owns it), laid out at the model's size with
// its texts fitted (see chartfit.h): every point a bar, every label whole, all model text shown
// as plain text. Resized (as a chart view does), it fits its texts to the new size.
QChart* BuildQChart(const reportmodel::Chart& chart);

// The same at another size (a view's, or the document's readable size), its plot at least
// `least_plot` high (0: a window's least, kMinPlotHeight).
QChart* BuildQChart(const reportmodel::Chart& chart, const QSizeF& size, qreal least_plot = 0);

// The height at which the chart, `width` wide, shows every label clear of its neighbours and its
// title at its own size above a plot of at least `least_plot` (0: a window's least): its own
// height where that is enough (see ReadableHeight in chartfit.h). Windows give their views this
// height.
int ReadableHeight(const reportmodel::Chart& chart, int width, qreal least_plot = 0);
// The size a document gives the chart: its own width, its readable height above a plot that
// keeps its height on paper (DocumentLeastPlot).
QSizeF DocumentChartSize(const reportmodel::Chart& chart);

}  // namespace platform::qt
