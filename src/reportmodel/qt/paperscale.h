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

// The room a chart is made for on a page whose text, inside the document's own margin, is `text`
// large: its width, and a little less than its height (which the line the chart stands in takes
// too), less a heading's lines (as many as a heading that the page breaks keep with what follows
// it has, and the empty line after it), so that a chart as tall as the room goes to its page with
// its heading above it.
QSizeF ChartRoomUnderHeading(const QSizeF& text);

// What the page asks of a chart `width` pixels wide: its least plot and its print scale, so that
// its labels and values print at their least size or more (see ChartTexts::LeastSize), and the
// room it is made for (ChartRoomUnderHeading on the reports' A4 page).
charts::qt::PaperTerms DocumentPaper(qreal width);

// The size a document gives the chart: its readable size on its paper (DocumentPaper), its own
// width or wider for names in columns (see charts::qt::ReadableSize).
QSizeF DocumentChartSize(const charts::Chart& chart);

}  // namespace reportmodel::qt
