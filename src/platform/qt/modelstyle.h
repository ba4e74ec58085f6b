// The model's colours and pens in Qt's terms.
#pragma once

#include <QColor>
#include <Qt>

#include "reportmodel/chart.h"

namespace platform::qt {

QColor ToQColor(reportmodel::Color c);
Qt::PenStyle ToPenStyle(reportmodel::PenStyle style);

}  // namespace platform::qt
