#include "charts/qt/valuemarks.h"

#include <algorithm>
#include <cmath>

namespace charts::qt {

namespace {

// Between a line's value shown once and the plot's edge.
constexpr qreal kBesideGap = 4;

// A line's position along the value axis at category `k` and the half of its pen's band that a
// value keeps clear of.
struct LineBand {
  qreal at = 0;
  qreal half = 0;
};

// A line's value at category `k`: a constant line has one for every category, another one at
// its points, its last beyond them.
double ValueAt(const LineValues& line, int k) {
  if (line.values.empty()) return 0;
  return line.values[static_cast<size_t>(std::clamp<int>(k, 0, static_cast<int>(line.values.size()) - 1))];
}

LineBand BandOf(const LineValues& line, const ValueScale& scale, int k) {
  return {scale.At(ValueAt(line, k)), line.width / 2 + 0.5};
}

// The extent of `rect` along the value axis, and the same across.
std::pair<qreal, qreal> Along(const QRectF& rect, bool horizontal) {
  return horizontal ? std::pair{rect.left(), rect.right()} : std::pair{rect.top(), rect.bottom()};
}

bool Meets(const QRectF& a, const QRectF& b) { return a.adjusted(0.25, 0.25, -0.25, -0.25).intersects(b); }

// Moves `rect` beyond `band` (above it, or right of it for lying bars) when it comes nearer the
// band than a gap.
bool StepOver(QRectF& rect, const LineBand& band, bool horizontal) {
  const auto [from, to] = Along(rect, horizontal);
  const qreal clear = band.half + kMarkGap - 0.01;
  if (to <= band.at - clear || from >= band.at + clear) return false;
  if (horizontal) {
    rect.moveLeft(band.at + band.half + kMarkGap);
  } else {
    rect.moveBottom(band.at - band.half - kMarkGap);
  }
  return true;
}

// Whether `line` crosses category `k`: a constant line the whole plot, another one where it has
// a point.
bool LineAcross(const LineValues& line, int k) {
  return k < static_cast<int>(line.values.size()) || (!line.values.empty() && line.Constant());
}

}  // namespace

qreal ValueScale::At(double value) const {
  const double span = max - min;
  const double share = span > 0 ? (value - min) / span : 0;
  return horizontal ? plot.left() + share * plot.width() : plot.bottom() - share * plot.height();
}

qreal ValueScale::Slot() const { return (horizontal ? plot.height() : plot.width()) / std::max(1, categories); }

qreal ValueScale::Centre(int k) const {
  // Upright bars run left to right; lying ones from the bottom up, as Qt Charts' axis grows.
  return horizontal ? plot.bottom() - (k + 0.5) * Slot() : plot.left() + (k + 0.5) * Slot();
}

ValueScale ScaleOf(const ChartTexts& texts, const ChartPlan& plan) {
  ValueScale scale;
  scale.plot = plan.plot;
  scale.min = plan.value_min;
  scale.max = plan.value_max;
  scale.horizontal = texts.horizontal;
  scale.categories = std::max<int>(1, static_cast<int>(texts.categories.size()));
  return scale;
}

QRectF BarRect(const ValueScale& scale, int series, int count, int k, double value) {
  const qreal width = scale.Slot() * kBarShare / std::max(1, count);
  const qreal start = scale.Centre(k) - scale.Slot() * kBarShare / 2 + series * width;
  const qreal base = scale.At(0);
  const qreal end = scale.At(value);
  if (scale.horizontal) {
    // Across runs upwards: the first series lies lowest.
    const qreal bottom = scale.Centre(k) + scale.Slot() * kBarShare / 2 - series * width;
    return QRectF(QPointF(std::min(base, end), bottom - width), QPointF(std::max(base, end), bottom));
  }
  return QRectF(QPointF(start, std::min(base, end)), QPointF(start + width, std::max(base, end)));
}

std::vector<PlacedMark> PlaceValueMarks(const ChartTexts& texts, const ChartPlan& plan) {
  std::vector<PlacedMark> placed;
  if (texts.pie || texts.categories.isEmpty()) return placed;
  const ValueScale scale = ScaleOf(texts, plan);
  const bool horizontal = texts.horizontal;
  const int size = plan.marks_size;
  const qreal line = LineHeight(size);
  const int count = static_cast<int>(texts.bars.size());
  qreal widest_along = 0;  // the longest value along the value axis, for rows taking turns
  if (plan.marks_tiers > 1) {
    for (const BarValues& series : texts.bars) widest_along = std::max(widest_along, WidestLine(series.marks, size));
  }
  std::vector<QRectF> bars;
  for (int s = 0; s < count; ++s) {
    const BarValues& series = texts.bars[static_cast<size_t>(s)];
    for (int k = 0; k < static_cast<int>(series.values.size()); ++k) {
      const std::optional<double>& value = series.values[static_cast<size_t>(k)];
      if (!value) continue;
      const QRectF bar = BarRect(scale, s, count, k, *value);
      bars.push_back(bar.intersected(scale.plot));
      const QString text = k < series.marks.size() ? series.marks[k] : QString();
      if (text.isEmpty()) continue;
      PlacedMark mark;
      mark.text = text;
      mark.anchor = std::clamp(*value, plan.value_min, plan.value_max);
      const qreal end = scale.At(mark.anchor);
      const qreal width = TextWidth(text, size);
      if (horizontal) {
        mark.rect = QRectF(end + kMarkGap, bar.center().y() - line / 2, width, line);
        if (*value < 0) mark.rect.moveRight(end - kMarkGap);
      } else {
        mark.upright = plan.marks_upright;
        const QSizeF box = mark.upright ? QSizeF(line, width) : QSizeF(width, line);
        // Values wider than their bars' room take turns in rows, each a value's length further out.
        const qreal row = (k % std::max(1, plan.marks_tiers)) * (widest_along + kMarkGap);
        const qreal left = std::clamp(bar.center().x() - box.width() / 2, scale.plot.left(),
                                      std::max(scale.plot.left(), scale.plot.right() - box.width()));
        mark.rect = QRectF(QPointF(left, end - kMarkGap - row - box.height()), box);
        if (*value < 0) mark.rect.moveTop(end + kMarkGap + row);
      }
      // Lines cross the plot at their values: a value they would strike stands beyond them.
      for (int pass = 0; pass <= static_cast<int>(texts.lines.size()); ++pass) {
        bool moved = false;
        for (const LineValues& l : texts.lines) {
          if (*value < 0 || !LineAcross(l, k)) continue;
          const LineBand band = BandOf(l, scale, k);
          if (StepOver(mark.rect, band, horizontal)) {
            moved = true;
            mark.anchor = std::max(mark.anchor, ValueAt(l, k));
          }
        }
        if (!moved) break;
      }
      placed.push_back(mark);
    }
  }
  // A line's value: at each of its points where all of them stand clear, else once beside the plot.
  std::vector<QRectF> taken;
  for (const PlacedMark& m : placed) taken.push_back(m.rect);
  std::vector<PlacedMark> once;
  for (int index = 0; index < static_cast<int>(texts.lines.size()); ++index) {
    const LineValues& l = texts.lines[static_cast<size_t>(index)];
    if (l.mark.isEmpty() || l.values.empty()) continue;
    const qreal width = TextWidth(l.mark, size);
    std::vector<PlacedMark> points;
    bool clear = true;
    const int n = l.Constant() ? scale.categories : static_cast<int>(l.values.size());
    for (int k = 0; k < n && clear; ++k) {
      const LineBand band = BandOf(l, scale, k);
      PlacedMark mark;
      mark.text = l.mark;
      mark.line = index;
      mark.anchor = ValueAt(l, k);
      if (horizontal) {
        mark.rect = QRectF(band.at + band.half + kMarkGap, scale.Centre(k) - line / 2, width, line);
      } else {
        mark.rect = QRectF(scale.Centre(k) - width / 2, band.at - band.half - kMarkGap - line, width, line);
      }
      const auto across = horizontal ? std::pair{mark.rect.top(), mark.rect.bottom()}
                                     : std::pair{mark.rect.left(), mark.rect.right()};
      const auto room = horizontal ? std::pair{scale.plot.top(), scale.plot.bottom()}
                                   : std::pair{scale.plot.left(), scale.plot.right()};
      clear = across.first >= room.first - 0.5 && across.second <= room.second + 0.5;
      for (const QRectF& r : taken) clear = clear && !Meets(r, mark.rect);
      for (const QRectF& r : bars) clear = clear && !Meets(r, mark.rect);
      for (const PlacedMark& p : points) clear = clear && !Meets(p.rect, mark.rect);
      for (size_t other = 0; other < texts.lines.size() && clear; ++other) {
        if (static_cast<int>(other) == index || !LineAcross(texts.lines[other], k)) continue;
        QRectF probe = mark.rect;
        clear = !StepOver(probe, BandOf(texts.lines[other], scale, k), horizontal);
      }
      points.push_back(mark);
    }
    if (clear) {
      for (const PlacedMark& p : points) taken.push_back(p.rect);
      placed.insert(placed.end(), points.begin(), points.end());
      continue;
    }
    PlacedMark mark;
    mark.text = l.mark;
    mark.line = index;
    mark.anchor = l.values.back();
    const LineBand band = BandOf(l, scale, n - 1);
    if (horizontal) {
      mark.rect = QRectF(band.at + band.half + kMarkGap, scale.plot.top() + 1, width, line);
    } else {
      mark.rect = QRectF(scale.plot.right() + kBesideGap, band.at - line / 2, width, line);
    }
    once.push_back(mark);
  }
  // Values shown once keep apart, top to bottom, inside the chart.
  std::sort(once.begin(), once.end(), [](const PlacedMark& a, const PlacedMark& b) { return a.rect.top() < b.rect.top(); });
  for (size_t i = 0; i < once.size(); ++i) {
    QRectF& r = once[i].rect;
    if (i > 0 && !horizontal) r.moveTop(std::max(r.top(), once[i - 1].rect.bottom() + 1));
    r.moveTop(std::clamp(r.top(), 0.0, std::max(0.0, plan.size.height() - r.height())));
  }
  placed.insert(placed.end(), once.begin(), once.end());
  return placed;
}

double RoomyMaximum(const ChartTexts& texts, const ChartPlan& plan) {
  ChartPlan trial = plan;
  const qreal extent = texts.horizontal ? plan.plot.width() : plan.plot.height();
  if (extent <= 0 || !(plan.value_max > plan.value_min)) return plan.value_max;
  // Raising the end draws the bars lower, which can bring a value onto a line: a few rounds.
  for (int round = 0; round < 6; ++round) {
    const ValueScale scale = ScaleOf(texts, trial);
    double needed = trial.value_max;
    for (const PlacedMark& mark : PlaceValueMarks(texts, trial)) {
      // A value shown once beside the plot needs no room inside it.
      if (texts.horizontal ? mark.rect.bottom() <= scale.plot.top() : mark.rect.left() >= scale.plot.right()) continue;
      const qreal beyond = texts.horizontal ? mark.rect.right() - scale.At(mark.anchor)
                                            : scale.At(mark.anchor) - mark.rect.top();
      const qreal over = texts.horizontal ? mark.rect.right() - scale.plot.right() : scale.plot.top() - mark.rect.top();
      if (over <= 0.01 || beyond >= extent * 0.9) continue;
      // (max - anchor) / (max - min) * extent >= beyond
      const double end = (mark.anchor * extent - beyond * trial.value_min) / (extent - beyond);
      needed = std::max(needed, end);
    }
    if (needed <= trial.value_max * (1 + 1e-12) + 1e-12) break;
    trial.value_max = needed;
  }
  return trial.value_max;
}

}  // namespace charts::qt
