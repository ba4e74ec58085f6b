/*
 * Turns the model's packed colours and pen styles into Qt's own types.
 */
#include "charts/qt/modelstyle.h"

namespace charts::qt {

using grids::Color;
using charts::PenStyle;

// Red, green and blue come from bits 16–23, 8–15 and 0–7, so 0x336699 gives (51, 102, 153).
QColor ToQColor(Color c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

Qt::PenStyle ToPenStyle(PenStyle style) {
  switch (style) {
    case PenStyle::Solid: return Qt::SolidLine;
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::DashDot: return Qt::DashDotLine;
  }
  return Qt::SolidLine;
}

}  // namespace charts::qt
