// How a document's pixels come out on paper. Reports are laid out at the screen's resolution, as
// their windows show them, and print at that scale on A4 within the report's margins; a chart
// wider than the text is scaled down to its width.
#pragma once

#include <QSizeF>
#include <QtGlobal>

#include "charts/chart.h"
#include "charts/qt/qchartbuilder.h"

namespace reportmodel::qt {

// The resolution Qt lays out a document at when it has no device of its own, as the screen's
// view does: the pixels of chart, picture and column sizes and of the fonts. A print measures its
// page in the same pixels, so that the text prints at its own point size.
qreal DocumentDpi();

// A chart's plot prints at least this high.
constexpr qreal kLeastPlotMm = 35;

// The share of its size a chart `width` pixels wide prints at: 1, or less where it is wider than
// the page's text and is scaled down to it.
qreal DocumentPrintScale(qreal width);

// The plot height, in document pixels, that a chart `width` pixels wide needs for its plot to
// print kLeastPlotMm high.
qreal DocumentLeastPlot(qreal width);

// What the page asks of a chart `width` pixels wide: its least plot and its print scale, so that
// its labels and values print at their least size or more (see ChartTexts::LeastSize).
charts::qt::PaperTerms DocumentPaper(qreal width);

// The size a document gives the chart: its own width, its readable height on its paper
// (DocumentPaper).
QSizeF DocumentChartSize(const charts::Chart& chart);

}  // namespace reportmodel::qt
