// The model's colours, brushes and pens in Qt's terms.
#pragma once

#include <QColor>
#include <Qt>

#include "reportmodel/chart.h"

namespace platform::qt {

QColor ToQColor(reportmodel::Color c);
Qt::BrushStyle ToBrushStyle(reportmodel::BrushStyle style);
Qt::PenStyle ToPenStyle(reportmodel::PenStyle style);

}  // namespace platform::qt
