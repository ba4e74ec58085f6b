// The model's colours and pens in Qt's terms.
#pragma once

#include <QColor>
#include <Qt>

#include "charts/chart.h"

namespace charts::qt {

QColor ToQColor(grids::Color c);
Qt::PenStyle ToPenStyle(charts::PenStyle style);

}  // namespace charts::qt
