// Qt Charts charts made from the chart model, with their texts fitted to their size.
#pragma once

#include <QSizeF>

#include "charts/chart.h"

QT_BEGIN_NAMESPACE
class QChart;
class QPainter;
QT_END_NAMESPACE

namespace charts::qt {

// What a document's paper asks of a chart it prints: a plot at least `least_plot` high (0: a
// window's least, kMinPlotHeight), and values that print legibly at `print_scale`, the share of
// its size the chart prints at (0: a window's chart, never printed); the most it prints at without
// being scaled down further, `room` (empty: a window's chart; see ChartTexts::room).
struct PaperTerms {
  qreal least_plot = 0;
  qreal print_scale = 0;
  QSizeF room;
};

// A Qt Charts chart showing the model (the caller owns it), laid out at the model's size with
// its texts fitted (see chartfit.h): every point a bar, every label whole, all model text shown
// as plain text. Resized (as a chart view does), it fits its texts to the new size.
QChart* BuildQChart(const charts::Chart& chart);

// The same at another size (a view's, or the document's readable size), on `paper`.
QChart* BuildQChart(const charts::Chart& chart, const QSizeF& size, const PaperTerms& paper = {});

// Paints the chart that BuildQChart(chart, size, paper) makes into `painter`, from (0, 0) to
// `size`, as it would draw itself. Qt charts are costly to make: one is kept for each shape of
// chart (its kinds of series and how many) and refilled with the contents of each chart painted.
void PaintChart(QPainter* painter, const charts::Chart& chart, const QSizeF& size, const PaperTerms& paper = {});

// The height at which the chart, `width` wide, shows every label clear of its neighbours and its
// title at its own size above a plot of at least `paper`'s least: its own height where that is
// enough (see ReadableHeight in chartfit.h). Windows give their views this height.
int ReadableHeight(const charts::Chart& chart, int width, const PaperTerms& paper = {});

// The size a document gives the chart, `width` wide on `paper`: that width and its readable
// height, or, where names beside lying bars would make it taller than the paper's room, that
// room's height and wider, the names in columns (see ReadableSize in chartfit.h).
QSizeF ReadableSize(const charts::Chart& chart, int width, const PaperTerms& paper);

}  // namespace charts::qt
