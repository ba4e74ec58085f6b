// Where a pie's slice marks stand: outside the pie in a column on either side, each joined to
// its slice by a leader line, spread up and down so that no two meet however small the slices.
// The pie shrinks and the marks get smaller (to their least size) until the columns fit beside it.
#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QStringList>
#include <vector>

#include "charts/qt/chartplan.h"

namespace charts::qt {

struct PieLabels {
  int point_size = 8;
  QPointF centre;
  qreal radius = 0;
  std::vector<QRectF> boxes;       // per slice; empty for a slice without a mark
  std::vector<QPolygonF> leaders;  // per slice: from its rim out to its mark
};

// Slices start at the top and run clockwise, as Qt Charts draws them. The marks take
// `point_size`, or less down to `least_size` where the pie would be too small beside them.
PieLabels PlacePieLabels(const QRectF& plot, const std::vector<double>& values, const QStringList& marks,
                         int point_size, int least_size = kSmallestPoint);

}  // namespace charts::qt
