#include "charts/qt/pielabels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "charts/qt/chartplan.h"

namespace charts::qt {

namespace {

constexpr qreal kArm = 10;       // from the rim to the marks' column
constexpr qreal kLeastShare = 0.3;  // the pie's least radius over half the plot's smaller side

struct Side {
  std::vector<int> slices;  // top to bottom by where their leaders leave the pie
};

// Spreads boxes of height `line` wanted at `wanted` (their middles, in order) so that none meets
// the next, within [top, bottom] where they fit there.
std::vector<qreal> Spread(const std::vector<qreal>& wanted, qreal line, qreal top, qreal bottom) {
  std::vector<qreal> at = wanted;
  const size_t n = at.size();
  if (n == 0) return at;
  const qreal first = top + line / 2;
  const qreal last = bottom - line / 2;
  for (size_t i = 0; i < n; ++i) {
    at[i] = std::max(at[i], i == 0 ? first : at[i - 1] + line);
  }
  if (at[n - 1] > last) {
    at[n - 1] = std::max(last, first + (n - 1) * line);
    for (size_t i = n - 1; i-- > 0;) at[i] = std::min(at[i], at[i + 1] - line);
  }
  return at;
}

}  // namespace

PieLabels PlacePieLabels(const QRectF& plot, const std::vector<double>& values, const QStringList& marks,
                         int point_size, int least_size) {
  PieLabels out;
  const size_t n = values.size();
  out.centre = plot.center();
  out.boxes.assign(n, QRectF());
  out.leaders.assign(n, QPolygonF());
  double total = 0;
  for (double v : values) total += std::max(0.0, v);
  // The middle angle of each slice, clockwise from the top.
  std::vector<qreal> middle(n, 0);
  double start = 0;
  for (size_t i = 0; i < n; ++i) {
    const double sweep = total > 0 ? std::max(0.0, values[i]) / total * 360 : 0;
    middle[i] = (start + sweep / 2) * std::numbers::pi / 180;
    start += sweep;
  }
  std::vector<size_t> marked;
  for (size_t i = 0; i < n; ++i) {
    if (static_cast<int>(i) < marks.size() && !marks[static_cast<int>(i)].isEmpty()) marked.push_back(i);
  }
  const qreal half_side = std::min(plot.width(), plot.height()) / 2;
  if (marked.empty()) {
    out.radius = half_side * 0.85;
    return out;
  }
  // The largest pie whose columns of marks fit beside it, at the largest size that leaves it
  // a fair share of the plot.
  auto radius_at = [&](int size) {
    qreal widest = 0;
    for (size_t i : marked) widest = std::max(widest, TextWidth(marks[static_cast<int>(i)], size));
    return std::min(plot.width() / 2 - kArm - widest - 2, plot.height() / 2 - LineHeight(size) / 2);
  };
  least_size = std::max(least_size, kSmallestPoint);
  int size = std::max(point_size, least_size);
  for (int s = size; s >= least_size; --s) {
    size = s;
    if (radius_at(s) >= half_side * kLeastShare) break;
  }
  out.point_size = size;
  out.radius = std::clamp(radius_at(size), std::min(half_side * 0.2, half_side), half_side * 0.85);
  const qreal line = LineHeight(size);
  const qreal r = out.radius;
  // Each side's marks, top to bottom in the order their slices leave the pie there.
  Side right;
  Side left;
  for (size_t i : marked) (std::sin(middle[i]) >= 0 ? right : left).slices.push_back(static_cast<int>(i));
  for (Side* side : {&right, &left}) {
    const bool is_right = side == &right;
    std::vector<int>& order = side->slices;
    auto y_of = [&](int i) { return out.centre.y() - (r + kArm / 2) * std::cos(middle[static_cast<size_t>(i)]); };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return y_of(a) < y_of(b); });
    std::vector<qreal> wanted;
    for (int i : order) wanted.push_back(y_of(i));
    const std::vector<qreal> at = Spread(wanted, line, plot.top(), plot.bottom());
    const qreal column = is_right ? out.centre.x() + r + kArm : out.centre.x() - r - kArm;
    for (size_t j = 0; j < order.size(); ++j) {
      const size_t i = static_cast<size_t>(order[j]);
      const qreal width = TextWidth(marks[static_cast<int>(i)], size);
      const QPointF rim(out.centre.x() + r * std::sin(middle[i]), out.centre.y() - r * std::cos(middle[i]));
      const QPointF elbow(out.centre.x() + (r + kArm / 2) * std::sin(middle[i]),
                          out.centre.y() - (r + kArm / 2) * std::cos(middle[i]));
      const QPointF end(is_right ? column - 1 : column + 1, at[j]);
      out.leaders[i] = QPolygonF({rim, elbow, end});
      out.boxes[i] = is_right ? QRectF(column, at[j] - line / 2, width, line)
                              : QRectF(column - width, at[j] - line / 2, width, line);
    }
  }
  return out;
}

}  // namespace charts::qt
