// How a document's pixels come out on paper. Reports are laid out at the screen's resolution, as
// their windows show them, and print at that scale on A4 within the report's margins; a chart
// wider than the text is scaled down to its width.
#pragma once

#include <QtGlobal>

namespace platform::qt {

// Pixels per inch of a document's layout (the print lays its page out at the same resolution).
qreal DocumentDpi();

// A chart's plot prints at least this high.
constexpr qreal kLeastPlotMm = 35;

// The plot height, in document pixels, that a chart `width` pixels wide needs for its plot to
// print kLeastPlotMm high.
qreal DocumentLeastPlot(qreal width);

}  // namespace platform::qt
