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

namespace {

// What every mark of one chart is placed by.
struct MarkRoom {
  const ChartTexts& texts;
  const ChartPlan& plan;
  ValueScale scale;
  int size = 8;
  qreal line = 0;  // a mark's line height
};

MarkRoom RoomOf(const ChartTexts& texts, const ChartPlan& plan) {
  MarkRoom room{texts, plan, ScaleOf(texts, plan)};
  room.size = plan.marks_size;
  room.line = LineHeight(room.size);
  return room;
}

// The way a value moves beyond its bar's end: up, or right for lying bars; for a value below
// zero down, or left.
struct Way {
  bool horizontal = false;
  bool below = false;
};

// A box seen from the value axis: `from` to `to` along it, growing the values' way, and `low` to
// `high` across it.
struct Extent {
  qreal from = 0;
  qreal to = 0;
  qreal low = 0;
  qreal high = 0;
};

Extent ExtentOf(const QRectF& r, Way way) {
  if (way.horizontal) {
    return way.below ? Extent{-r.right(), -r.left(), r.top(), r.bottom()} : Extent{r.left(), r.right(), r.top(), r.bottom()};
  }
  return way.below ? Extent{r.top(), r.bottom(), r.left(), r.right()} : Extent{-r.bottom(), -r.top(), r.left(), r.right()};
}

// Where a line crosses the values' way, along the value axis as Extent measures it.
qreal Along(qreal at, Way way) { return way.horizontal != way.below ? at : -at; }

// A bar's value at its own place beyond the end of `bar`: beside a lying bar (left of it when
// negative), over an upright one (under it when negative), upright where the plan turns the
// values.
PlacedMark BarMark(const MarkRoom& room, const QString& text, double value, const QRectF& bar) {
  const ChartPlan& plan = room.plan;
  PlacedMark mark;
  mark.text = text;
  mark.below = value < 0;
  mark.anchor = std::clamp(value, plan.value_min, plan.value_max);
  const qreal end = room.scale.At(mark.anchor);
  const qreal width = TextWidth(text, room.size);
  if (room.texts.horizontal) {
    mark.rect = QRectF(end + kMarkGap, bar.center().y() - room.line / 2, width, room.line);
    if (value < 0) mark.rect.moveRight(end - kMarkGap);
    return mark;
  }
  mark.upright = plan.marks_upright;
  const QSizeF box = mark.upright ? QSizeF(room.line, width) : QSizeF(width, room.line);
  const QRectF& plot = room.scale.plot;
  const qreal left =
      std::clamp(bar.center().x() - box.width() / 2, plot.left(), std::max(plot.left(), plot.right() - box.width()));
  mark.rect = QRectF(QPointF(left, end - kMarkGap - box.height()), box);
  if (value < 0) mark.rect.moveTop(end + kMarkGap);
  return mark;
}

// What a value must stand clear of: a bar, or a value placed before it; and what it spans along
// the value axis (a bar from zero to its end, a value its anchor).
struct Obstacle {
  QRectF rect;
  double low = 0;
  double high = 0;
  bool mark = false;
};

// The bars and values placed so far, by category: a value wider than its category's room meets
// only those of the categories near it. Each category holds at most a bar and a value per series.
class Obstacles {
 public:
  Obstacles(int categories, int series)
      : per_(2 * std::max(1, series)),
        items_(static_cast<size_t>(std::max(1, categories) * per_)),
        counts_(static_cast<size_t>(std::max(1, categories)), 0) {}
  void Add(int k, const Obstacle& o) {
    int& count = counts_[static_cast<size_t>(k)];
    if (count < per_) items_[static_cast<size_t>(k * per_ + count++)] = o;
  }
  template <class F>
  void Near(int k, int reach, F&& each) const {
    const int last = static_cast<int>(counts_.size()) - 1;
    for (int j = std::max(0, k - reach); j <= std::min(last, k + reach); ++j) {
      for (int i = 0; i < counts_[static_cast<size_t>(j)]; ++i) each(items_[static_cast<size_t>(j * per_ + i)]);
    }
  }

 private:
  int per_;
  std::vector<Obstacle> items_;
  std::vector<int> counts_;
};

// A line crossing category `k`, along the value axis as Extent measures it.
struct Crossing {
  qreal at = 0;
  qreal half = 0;
  double value = 0;
};

// A bar or value that a value would meet across the axis, as Extent measures it, and the value
// beyond which it stands once it clears it.
struct Near {
  Extent extent;
  double value = 0;
};

// What placing one value needs, kept from one to the next.
struct Scratch {
  std::vector<Crossing> lines;
  std::vector<Near> near;
  std::vector<qreal> starts;
};

// Moves a bar's value `mark` of category `k` beyond its bar, its way, to the nearest place where
// it keeps a gap from every bar and value it would meet and from the lines crossing there: the
// values of narrow bars thus stand in as few rows as their neighbours leave them, each at its own
// bar where that is free.
void StandClear(const MarkRoom& room, PlacedMark& mark, int k, const Obstacles& obstacles, Scratch& scratch) {
  const Way way{room.texts.horizontal, mark.below};
  const Extent own = ExtentOf(mark.rect, way);
  const qreal length = own.to - own.from;
  const qreal across = own.high - own.low;
  const int reach = static_cast<int>(std::ceil((across / 2 + kMarkGap) / std::max<qreal>(room.scale.Slot(), 1))) + 1;
  std::vector<Crossing>& lines = scratch.lines;
  lines.clear();
  for (const LineValues& l : room.texts.lines) {
    if (!LineAcross(l, k)) continue;
    const LineBand band = BandOf(l, room.scale, k);
    lines.push_back({Along(band.at, way), band.half, ValueAt(l, k)});
  }
  // What it would meet across the axis: bars beside it, and values apart by less than a gap. The
  // values of lying bars stand one line over another, whose leading keeps their digits apart:
  // their lines may touch.
  const qreal values_gap = way.horizontal ? 0 : kMarkGap / 2;
  std::vector<Near>& near = scratch.near;
  near.clear();
  obstacles.Near(k, reach, [&](const Obstacle& o) {
    const qreal gap = o.mark ? values_gap : 0;
    const Extent e = ExtentOf(o.rect, way);
    if (e.low < own.high + gap - 0.01 && e.high > own.low - gap + 0.01) near.push_back({e, way.below ? o.low : o.high});
  });
  // Its own place, or just beyond one of them.
  std::vector<qreal>& starts = scratch.starts;
  starts.assign(1, own.from);
  for (const Near& n : near) starts.push_back(n.extent.to + kMarkGap);
  for (const Crossing& c : lines) starts.push_back(c.at + c.half + kMarkGap);
  std::sort(starts.begin(), starts.end());
  auto free = [&](qreal from) {
    return std::none_of(near.begin(), near.end(),
                        [&](const Near& n) {
                          return from < n.extent.to + kMarkGap - 0.01 && from + length > n.extent.from - kMarkGap + 0.01;
                        }) &&
           std::none_of(lines.begin(), lines.end(), [&](const Crossing& c) {
             return from < c.at + c.half + kMarkGap - 0.01 && from + length > c.at - c.half - kMarkGap + 0.01;
           });
  };
  qreal start = starts.back();  // beyond all of them, which is free
  for (qreal from : starts) {
    if (from >= own.from && free(from)) {
      start = from;
      break;
    }
  }
  // It stands beyond everything it clears.
  auto beyond = [&](double value) {
    mark.anchor = way.below ? std::min(mark.anchor, value) : std::max(mark.anchor, value);
  };
  for (const Near& n : near) {
    if (n.extent.to <= start) beyond(n.value);
  }
  for (const Crossing& c : lines) {
    if (c.at <= start) beyond(c.value);
  }
  const qreal shift = (start - own.from) * (way.below ? -1 : 1);
  if (way.horizontal) {
    mark.rect.translate(shift, 0);
  } else {
    mark.rect.translate(0, -shift);
  }
}

// Every bar's value; `bars` gets every bar as drawn inside the plot.
std::vector<PlacedMark> BarMarks(const MarkRoom& room, std::vector<QRectF>& bars) {
  std::vector<PlacedMark> placed;
  const int count = static_cast<int>(room.texts.bars.size());
  const int categories = room.scale.categories;
  Obstacles obstacles(categories, count);
  Scratch scratch;
  for (int s = 0; s < count; ++s) {
    const BarValues& series = room.texts.bars[static_cast<size_t>(s)];
    for (int k = 0; k < static_cast<int>(series.values.size()) && k < categories; ++k) {
      const std::optional<double>& value = series.values[static_cast<size_t>(k)];
      if (!value) continue;
      const QRectF bar = BarRect(room.scale, s, count, k, *value).intersected(room.scale.plot);
      bars.push_back(bar);
      auto on_axis = [&](double v) { return std::clamp(v, room.plan.value_min, room.plan.value_max); };
      obstacles.Add(k, {bar, on_axis(std::min(*value, 0.0)), on_axis(std::max(*value, 0.0))});
    }
  }
  // Each value in turn, by series and category.
  struct Pending {
    int series = 0;
    int k = 0;
    double value = 0;
    QString text;
  };
  auto each = [&](auto&& take) {
    for (int s = 0; s < count; ++s) {
      const BarValues& series = room.texts.bars[static_cast<size_t>(s)];
      for (int k = 0; k < static_cast<int>(series.values.size()) && k < categories; ++k) {
        const std::optional<double>& value = series.values[static_cast<size_t>(k)];
        if (value && k < series.marks.size() && !series.marks[k].isEmpty()) take(Pending{s, k, *value, series.marks[k]});
      }
    }
  };
  auto place = [&](const Pending& p) {
    PlacedMark mark = BarMark(room, p.text, p.value, BarRect(room.scale, p.series, count, p.k, p.value));
    StandClear(room, mark, p.k, obstacles, scratch);
    obstacles.Add(p.k, {mark.rect, mark.anchor, mark.anchor, true});
    return mark;
  };
  const bool below = std::any_of(room.texts.bars.begin(), room.texts.bars.end(), [](const BarValues& series) {
    return std::any_of(series.values.begin(), series.values.end(), [](const auto& v) { return v && *v < 0; });
  });
  if (!below) {
    each([&](const Pending& p) { placed.push_back(place(p)); });
    return placed;
  }
  std::vector<Pending> pending;
  each([&](const Pending& p) { pending.push_back(p); });
  // Values below zero are placed from the shortest bar out: a value beyond a short bar stands
  // nearest the axis and the longer bars' values find room beside it, so that crowded values
  // take as few columns (rows) as they need, sorted ascending or not.
  std::vector<size_t> order(pending.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const double va = pending[a].value;
    const double vb = pending[b].value;
    if ((va < 0) != (vb < 0)) return vb < 0;
    return va < 0 && va > vb;
  });
  std::vector<PlacedMark> marks(pending.size());
  for (size_t i : order) marks[i] = place(pending[i]);
  placed.insert(placed.end(), marks.begin(), marks.end());
  return placed;
}

// Line `index`'s value over it at each of its points (beside it, for lying bars), or nothing
// where one of them would leave the plot's breadth or meet what is `taken`, a bar, another of
// them or another line.
std::vector<PlacedMark> LineMarksAtPoints(const MarkRoom& room, int index, const std::vector<QRectF>& taken,
                                          const std::vector<QRectF>& bars) {
  const std::vector<LineValues>& lines = room.texts.lines;
  const LineValues& l = lines[static_cast<size_t>(index)];
  const bool horizontal = room.texts.horizontal;
  const ValueScale& scale = room.scale;
  const qreal width = TextWidth(l.mark, room.size);
  const int n = l.Constant() ? scale.categories : static_cast<int>(l.values.size());
  std::vector<PlacedMark> points;
  for (int k = 0; k < n; ++k) {
    const LineBand band = BandOf(l, scale, k);
    PlacedMark mark;
    mark.text = l.mark;
    mark.line = index;
    mark.anchor = ValueAt(l, k);
    if (horizontal) {
      mark.rect = QRectF(band.at + band.half + kMarkGap, scale.Centre(k) - room.line / 2, width, room.line);
    } else {
      mark.rect = QRectF(scale.Centre(k) - width / 2, band.at - band.half - kMarkGap - room.line, width, room.line);
    }
    const auto across = horizontal ? std::pair{mark.rect.top(), mark.rect.bottom()}
                                   : std::pair{mark.rect.left(), mark.rect.right()};
    const auto breadth = horizontal ? std::pair{scale.plot.top(), scale.plot.bottom()}
                                    : std::pair{scale.plot.left(), scale.plot.right()};
    if (across.first < breadth.first - 0.5 || across.second > breadth.second + 0.5) return {};
    auto meets = [&](const QRectF& r) { return Meets(r, mark.rect); };
    if (std::any_of(taken.begin(), taken.end(), meets) || std::any_of(bars.begin(), bars.end(), meets) ||
        std::any_of(points.begin(), points.end(), [&](const PlacedMark& p) { return meets(p.rect); })) {
      return {};
    }
    for (size_t other = 0; other < lines.size(); ++other) {
      if (static_cast<int>(other) == index || !LineAcross(lines[other], k)) continue;
      QRectF probe = mark.rect;
      if (StepOver(probe, BandOf(lines[other], scale, k), horizontal)) return {};
    }
    points.push_back(mark);
  }
  return points;
}

// Line `index`'s value once, at its last height: beside the plot, or above lying bars.
PlacedMark LineMarkBeside(const MarkRoom& room, int index) {
  const LineValues& l = room.texts.lines[static_cast<size_t>(index)];
  const ValueScale& scale = room.scale;
  const int n = l.Constant() ? scale.categories : static_cast<int>(l.values.size());
  const qreal width = TextWidth(l.mark, room.size);
  PlacedMark mark;
  mark.text = l.mark;
  mark.line = index;
  mark.anchor = l.values.back();
  const LineBand band = BandOf(l, scale, n - 1);
  if (room.texts.horizontal) {
    mark.rect = QRectF(band.at + band.half + kMarkGap, scale.plot.top() + 1, width, room.line);
  } else {
    mark.rect = QRectF(scale.plot.right() + kBesideGap, band.at - room.line / 2, width, room.line);
  }
  return mark;
}

// Values shown once keep apart, top to bottom, inside the chart.
void KeepApart(const MarkRoom& room, std::vector<PlacedMark>& once) {
  std::sort(once.begin(), once.end(), [](const PlacedMark& a, const PlacedMark& b) { return a.rect.top() < b.rect.top(); });
  const qreal height = room.plan.size.height();
  for (size_t i = 0; i < once.size(); ++i) {
    QRectF& r = once[i].rect;
    if (i > 0 && !room.texts.horizontal) r.moveTop(std::max(r.top(), once[i - 1].rect.bottom() + 1));
    r.moveTop(std::clamp(r.top(), 0.0, std::max(0.0, height - r.height())));
  }
}

}  // namespace

std::vector<PlacedMark> PlaceValueMarks(const ChartTexts& texts, const ChartPlan& plan) {
  if (texts.pie || texts.categories.isEmpty()) return {};
  const MarkRoom room = RoomOf(texts, plan);
  std::vector<QRectF> bars;
  std::vector<PlacedMark> placed = BarMarks(room, bars);
  // A line's value: at each of its points where all of them stand clear, else once beside the plot.
  std::vector<QRectF> taken;
  for (const PlacedMark& m : placed) taken.push_back(m.rect);
  std::vector<PlacedMark> once;
  for (int index = 0; index < static_cast<int>(texts.lines.size()); ++index) {
    const LineValues& l = texts.lines[static_cast<size_t>(index)];
    if (l.mark.isEmpty() || l.values.empty()) continue;
    const std::vector<PlacedMark> points = LineMarksAtPoints(room, index, taken, bars);
    if (points.empty()) {
      once.push_back(LineMarkBeside(room, index));
      continue;
    }
    for (const PlacedMark& p : points) taken.push_back(p.rect);
    placed.insert(placed.end(), points.begin(), points.end());
  }
  KeepApart(room, once);
  placed.insert(placed.end(), once.begin(), once.end());
  return placed;
}

namespace {

// What a value beyond its bar's end needs: the share of the axis between its anchor and the
// axis' end its way must hold how far it reaches beyond the anchor,
// (max - anchor) / (max - min) * extent >= beyond, or (anchor - min) for a value below zero.
struct Need {
  double anchor = 0;
  qreal beyond = 0;
  bool below = false;
};

struct Ends {
  double min = 0;
  double max = 1;
};

// The narrowest ends, from `min` and `max` outwards, that give every need its room. Over a span
// s the ends must reach anchor + beyond / extent * s above and anchor - beyond / extent * s
// below, so the span they take, less s, falls ever more slowly as s grows (it is convex in s):
// from the ends as they are, each step solves the needs that bind there, a few steps in all.
// Where the widest needs both ways take the whole extent no span holds them: the ends then give
// each way its share of the plot (every value as near its place as the plot allows) and stay
// finite.
Ends EndsFor(const std::vector<Need>& needs, double min, double max, qreal extent) {
  qreal widest_above = 0;
  qreal widest_below = 0;
  for (const Need& n : needs) {
    qreal& widest = n.below ? widest_below : widest_above;
    widest = std::max(widest, n.beyond);
  }
  const double share = (widest_above + widest_below) / extent;
  const double shrink = share > kMostValuesShare ? kMostValuesShare / share : 1;
  // Each end over a span s: the highest of max and every anchor above plus its share of s, and
  // the lowest the other way; `rate` the share of s the binding need adds.
  struct End {
    double at = 0;
    double anchor = 0;
    double rate = 0;
  };
  auto ends_at = [&](double span) {
    End high{max, max, 0};
    End low{min, min, 0};
    for (const Need& n : needs) {
      const double rate = n.beyond * shrink / extent;
      if (n.below) {
        const double at = n.anchor - rate * span;
        if (at < low.at) low = {at, n.anchor, rate};
      } else {
        const double at = n.anchor + rate * span;
        if (at > high.at) high = {at, n.anchor, rate};
      }
    }
    return std::pair{low, high};
  };
  double span = max - min;
  for (int step = 0; step < 64; ++step) {
    const auto [low, high] = ends_at(span);
    if (high.at - low.at <= span * (1 + 1e-12)) break;
    span = (high.anchor - low.anchor) / (1 - high.rate - low.rate);
  }
  const auto [low, high] = ends_at(span);
  return {low.at, high.at};
}

}  // namespace

ValueRange RoomyRange(const ChartTexts& texts, const ChartPlan& plan) {
  ChartPlan trial = plan;
  const qreal extent = texts.horizontal ? plan.plot.width() : plan.plot.height();
  if (extent <= 0 || !(plan.value_max > plan.value_min)) return {plan.value_min, plan.value_max};
  std::vector<Need> needs;
  // Moving an end moves the bars, which can bring a value onto a line or beside another: a few
  // rounds.
  for (int round = 0; round < 12; ++round) {
    const ValueScale scale = ScaleOf(texts, trial);
    needs.clear();
    for (const PlacedMark& mark : PlaceValueMarks(texts, trial)) {
      // A value shown once beside the plot needs no room inside it.
      if (texts.horizontal ? mark.rect.bottom() <= scale.plot.top() : mark.rect.left() >= scale.plot.right()) continue;
      const Way way{texts.horizontal, mark.below};
      const qreal reach = ExtentOf(mark.rect, way).to;
      const qreal beyond = reach - Along(scale.At(mark.anchor), way);
      // Values inside the plot count too: the ends that make room for the others must keep theirs.
      if (beyond > 0 && beyond < extent * 0.9) needs.push_back({mark.anchor, beyond, mark.below});
    }
    const Ends ends = EndsFor(needs, trial.value_min, trial.value_max, extent);
    const double low = ends.min;
    const double high = ends.max;
    // Ends that would move the values by less than a two-hundredth of a pixel have found their
    // place (values crowded in rows come nearer it round by round).
    const double still = (trial.value_max - trial.value_min) * 0.005 / extent;
    const bool lowered = low < trial.value_min - still;
    const bool raised = high > trial.value_max + still;
    if (!lowered && !raised) break;
    trial.value_min = low;
    trial.value_max = high;
  }
  return {trial.value_min, trial.value_max};
}

}  // namespace charts::qt
