// Keeps the texts of small report charts legible: fonts and margins chosen from the chart's size,
// then, once the chart is laid out, the labels Qt Charts would elide are made to fit instead
// (titles and category names wrapped, labels turned upright or every other one left out, fewer
// value ticks).
#pragma once

#include <QStringList>

#include "platform/chart.h"

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace platform::qt {

// Point sizes a chart of the model's size is drawn with. The model's own sizes hold while the
// chart has room for them; smaller charts get no larger than 7 pt (6 pt for tiny ones), and the
// marks of a crowded bar chart (more than 20 bars) 6 pt.
struct ChartFonts {
  int title = 8;
  int axis_labels = 8;  // both axes
  int legend = 8;
  int marks = 8;
  int margin = 8;  // pixels around the chart's contents
  bool operator==(const ChartFonts&) const = default;
};
ChartFonts FontsForChart(const Chart& model, int categories);

// Resizes the chart to the model's size and mends the texts Qt Charts elided ("...") or hid
// for want of room, until none is left or nothing else can be tried.
void FitChartTexts(QChart* chart, const Chart& model, const ChartFonts& fonts);

// The texts of the chart's elided labels, title and legend entries after layout (tests and
// fitting).
QStringList ElidedTexts(QChart* chart);

}  // namespace platform::qt
