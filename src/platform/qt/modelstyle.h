// The model's colours, brushes and pens in Qt's terms.
#pragma once

#include <QColor>
#include <Qt>

#include "platform/chart.h"

namespace platform::qt {

QColor ToQColor(Color c);
Qt::BrushStyle ToBrushStyle(BrushStyle style);
Qt::PenStyle ToPenStyle(PenStyle style);

}  // namespace platform::qt
