// Where the values of a chart's bars and lines stand. A bar's value stands beyond the end of its
// bar: over its top, or right of a lying bar, and for a value below zero the other way, under
// it or left of it, inside the plot and so clear of the names beside or under the bars. Where a
// line would cross it, it stands beyond the line instead, clear of its pen; where it is wider
// than its bar's room, it stands clear of its neighbours' bars and values too, so that values of
// narrow bars stand in as few rows (or columns) as they need, each level with its own bar, and
// none meets another. A line's own value stands above it at each point, or, where those would
// meet other values or bars, once beside the plot at the line's height. The value axis is made
// long enough, both ways, for every value to stand inside the plot.
#pragma once

#include <QRectF>
#include <QString>
#include <vector>

#include "charts/qt/chartplan.h"

namespace charts::qt {

// Qt Charts' share of a category that its bars take.
constexpr double kBarShare = 0.5;

// The plot of a bar or line chart: categories across it (up it, for lying bars), values along.
struct ValueScale {
  QRectF plot;
  double min = 0;
  double max = 1;
  bool horizontal = false;
  int categories = 1;

  // The position of `value` along the value axis: y for upright bars, x for lying ones.
  qreal At(double value) const;
  // The middle of category `k` across the categories.
  qreal Centre(int k) const;
  qreal Slot() const;
};

ValueScale ScaleOf(const ChartTexts& texts, const ChartPlan& plan);

// The bar of series `series` of `count` side by side in category `k`, from 0 to `value`, as Qt
// Charts lays it out.
QRectF BarRect(const ValueScale& scale, int series, int count, int k, double value);

struct PlacedMark {
  QString text;
  QRectF rect;     // in chart coordinates
  bool upright = false;
  int line = -1;   // the line whose value it is; -1: a bar's
  double anchor = 0;  // the value it stands beyond (its bar's end, or a line it stands above)
  bool below = false;  // a value below zero: it stands beyond its bar's end the other way
};

// Every value mark of the chart at `plan`'s plot, range and mark size.
std::vector<PlacedMark> PlaceValueMarks(const ChartTexts& texts, const ChartPlan& plan);

// The value axis' ends.
struct ValueRange {
  double min = 0;
  double max = 1;
};

// The least range of the value axis, from `plan`'s outwards, at which every value mark stands
// inside the plot: its end raised for the values beyond the tallest bars, its start lowered for
// those beyond the bars below zero; `plan`'s own where they all do.
ValueRange RoomyRange(const ChartTexts& texts, const ChartPlan& plan);

}  // namespace charts::qt
