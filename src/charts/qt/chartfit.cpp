#include "charts/qt/chartfit.h"

#include <QHash>
#include <QtGlobal>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "charts/qt/pielabels.h"
#include "charts/qt/valuemarks.h"

namespace charts::qt {

namespace {

constexpr qreal kBesideRoom = 6;  // around a line's value shown beside the plot
constexpr int kMostRows = 32;     // rows of category labels taking turns
constexpr qreal kLegendShare = 0.4;  // a side legend or key takes at most this share of the width
constexpr qreal kNamesShare = 0.45;  // names beside lying bars take at most this share of the width

// Sizes from `from` down to `least` (the smallest), largest first.
std::vector<int> SizesDown(int from, int least) {
  std::vector<int> sizes;
  for (int s = std::max(from, least); s >= least; --s) sizes.push_back(s);
  return sizes;
}

// Greedy line breaking at blanks (and after hyphens and points) so that no line is wider than
// `width`; a word wider than the width keeps a line of its own.
QStringList Wrapped(const QString& text, int point_size, qreal width) {
  QStringList words;
  QString word;
  for (QChar ch : text) {
    if (ch == ' ') {
      if (!word.isEmpty()) words << word;
      word.clear();
    } else {
      word += ch;
      if (ch == '-' || ch == '.') {
        words << word;
        word.clear();
      }
    }
  }
  if (!word.isEmpty()) words << word;
  QStringList lines;
  QString line;
  for (const QString& w : words) {
    const bool glued = line.endsWith('-') || line.endsWith('.');
    const QString joined = line.isEmpty() ? w : (glued ? line + w : line + ' ' + w);
    if (!line.isEmpty() && TextWidth(joined, point_size) > width) {
      lines << line;
      line = w;
    } else {
      line = joined;
    }
  }
  if (!line.isEmpty()) lines << line;
  return lines;
}

// The multiples of `step` from `min` to `max` (twelve at most), 0 written as 0.
std::vector<double> TicksBetween(double min, double max, double step) {
  std::vector<double> ticks;
  if (!(step > 0)) return ticks;
  const double first = std::ceil(min / step - 1e-9) * step;
  for (int k = 0; k <= 11; ++k) {
    const double v = first + k * step;
    if (v > max + step * 1e-6) break;
    ticks.push_back(std::abs(v) < step * 1e-9 ? 0.0 : v);
  }
  return ticks;
}

// The smallest step of 1, 2, 2.5 or 5 times a power of ten that is at least `raw`.
double NiceStep(double raw) {
  if (!(raw > 0) || !std::isfinite(raw)) return 1;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
    if (m * power >= raw * (1 - 1e-9)) return m * power;
  }
  return 10 * power;
}

// The largest step of 1, 2, 2.5 or 5 times a power of ten that is at most `raw`.
double NiceStepAtMost(double raw) {
  if (!(raw > 0) || !std::isfinite(raw)) return 1;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {5.0, 2.5, 2.0}) {
    if (m * power <= raw * (1 + 1e-9)) return m * power;
  }
  return power;
}

// Room between two neighbouring labels: side by side they need a blank's width, stacked or
// upright a pixel.
qreal LabelSpacing(bool horizontal, bool upright) { return horizontal || upright ? 1 : 4; }

// The room across the axis that labels `one` deep take in `tiers` turns: rows of flat labels
// under the plot, or columns of names beside lying bars.
qreal TiersDepth(qreal one, int tiers, bool horizontal, int point_size) {
  return horizontal ? tiers * one + (tiers - 1) * kColumnGap : tiers * LineHeight(point_size);
}

// The geometry of one candidate plan, from which the plot follows.
struct Frame {
  qreal title = 0;   // height above the plot taken by the title
  qreal legend_top = 0;
  qreal legend_side = 0;
  qreal value_side = 0;     // width left of the plot (vertical value axis)
  qreal value_bottom = 0;   // height under the plot (horizontal value axis)
  qreal value_overhang = 0; // the first and last value labels beyond the plot's ends
};

// The lists of labels a plan draws at its bars: the category names, or their numbers with a key.
enum class LabelList { Names, Numbers };

// One way of drawing a list of labels, and each label's extent along the axis (< 0: a blank).
struct LabelWay {
  CategoryLabels labels;
  std::vector<qreal> along;
};

// A label's extent along its axis and across it, its lines `line` high: beside lying bars or
// turned upright, its lines stack along the axis; flat under the bars, its widest line runs along it.
qreal AlongAxis(const QStringList& lines, int size, bool upright, bool horizontal, qreal line) {
  return horizontal || upright ? lines.size() * line : WidestLine(lines, size);
}

qreal AcrossAxis(const QStringList& lines, int size, bool upright, bool horizontal, qreal line) {
  return horizontal || upright ? WidestLine(lines, size) : lines.size() * line;
}

// Whether labels of these extents keep clear of their neighbours along the plot, a label crowded
// towards an edge being moved inside the chart (as they are placed).
bool LabelsApart(const std::vector<qreal>& along, int tiers, bool horizontal, bool upright, const QRectF& plot,
                 const QSizeF& size) {
  const int n = static_cast<int>(along.size());
  if (n == 0) return true;
  const qreal length = horizontal ? plot.height() : plot.width();
  const qreal slot = length / n;
  const qreal start = horizontal ? plot.top() : plot.left();
  const qreal end = horizontal ? size.height() : size.width();
  const qreal spacing = LabelSpacing(horizontal, upright);
  tiers = std::max(1, tiers);
  std::vector<qreal> previous_end(static_cast<size_t>(tiers), -1e9);
  int labelled = 0;
  for (int i = 0; i < n; ++i) {
    const qreal extent = along[static_cast<size_t>(i)];
    if (extent < 0) continue;
    const size_t tier = static_cast<size_t>(labelled++ % tiers);
    if (extent > end) return false;
    const qreal from = std::clamp(start + (i + 0.5) * slot - extent / 2, 0.0, end - extent);
    if (from < previous_end[tier] + spacing) return false;
    previous_end[tier] = from + extent;
  }
  return true;
}

// The ways of drawing a chart's category labels and its key, each worked out once for all the
// plans tried: they do not depend on the chart's height, and a readable height tries many.
class LabelWays {
 public:
  explicit LabelWays(const ChartTexts& texts) : categories_(texts.categories), horizontal_(texts.horizontal) {
    for (int i = 0; i < categories_.size(); ++i) {
      const QString name = categories_[i].trimmed();
      numbers_ << (name.isEmpty() ? QString() : QString::number(i + 1));
      if (!name.isEmpty()) key_ << QString::number(i + 1) + " " + name;
    }
  }

  const LabelWay& Get(LabelList list, int size, bool upright, bool two_lines) {
    const auto key = std::make_tuple(list, size, upright, two_lines);
    auto found = ways_.find(key);
    if (found != ways_.end()) return found->second;
    LabelWay way;
    CategoryLabels& labels = way.labels;
    labels.point_size = size;
    labels.upright = upright;
    labels.lines = Lines(list, size, two_lines);
    way.along.reserve(labels.lines.size());
    const qreal line = LineHeight(size);
    qreal depth = 0;
    for (const QStringList& lines : labels.lines) {
      if (lines.isEmpty()) {
        way.along.push_back(-1);
        continue;
      }
      way.along.push_back(AlongAxis(lines, size, upright, horizontal_, line));
      depth = std::max(depth, AcrossAxis(lines, size, upright, horizontal_, line));
    }
    labels.depth = depth;
    return ways_.emplace(key, std::move(way)).first->second;
  }

  // The title's lines at `size`, each line broken to `room`.
  const QStringList& Title(const QStringList& title, int size, qreal room) {
    const auto key = std::make_pair(size, room);
    auto found = titles_.find(key);
    if (found != titles_.end()) return found->second;
    QStringList lines;
    for (const QString& line : title) {
      if (line.trimmed().isEmpty()) {
        lines << line;
        continue;
      }
      lines << Wrapped(line, size, room);
    }
    return titles_.emplace(key, std::move(lines)).first->second;
  }

  // The key's lines: each named category's number and name.
  const QStringList& Key() const { return key_; }
  qreal KeyWidth(int size) {
    auto found = key_widths_.find(size);
    if (found == key_widths_.end()) found = key_widths_.emplace(size, WidestLine(key_, size)).first;
    return found->second;
  }

 private:
  // Upright or flat, a label breaks into the same lines.
  const std::vector<QStringList>& Lines(LabelList list, int size, bool two_lines) {
    const auto key = std::make_tuple(list, size, two_lines);
    auto found = lines_.find(key);
    if (found != lines_.end()) return found->second;
    const QStringList& texts = list == LabelList::Names ? categories_ : numbers_;
    std::vector<QStringList> lines(static_cast<size_t>(texts.size()));
    for (int i = 0; i < texts.size(); ++i) {
      const QString& text = texts[i];
      if (text.trimmed().isEmpty()) continue;
      lines[static_cast<size_t>(i)] = two_lines ? TwoLines(text, size) : QStringList{text};
    }
    return lines_.emplace(key, std::move(lines)).first->second;
  }

  QStringList categories_;
  QStringList numbers_;  // each named category's number from 1, blank for a blank one
  QStringList key_;
  bool horizontal_;
  std::map<std::tuple<LabelList, int, bool, bool>, LabelWay> ways_;
  std::map<std::tuple<LabelList, int, bool>, std::vector<QStringList>> lines_;
  std::map<int, qreal> key_widths_;
  std::map<std::pair<int, qreal>, QStringList> titles_;
};

class Planner {
 public:
  // A plan `for_height` decides only what a readable height depends on: the plot, the title, the
  // labels and the ticks, not the values nor how far the value axis reaches beyond the tallest.
  // Labels and the key shrink down to `label_floor` (by default the least size that prints).
  // Names beside lying bars take turns in columns only on a chart as tall as its page's room
  // (see ReadableSize), and only where `columns` allows it.
  Planner(const ChartTexts& texts, LabelWays& ways, bool for_height = false, int label_floor = 0,
          bool columns = true)
      : t_(texts), ways_(ways), for_height_(for_height),
        label_floor_(label_floor > 0 ? label_floor : texts.LeastSize()),
        columns_(columns && texts.horizontal && !texts.room.isEmpty() &&
                 texts.size.height() >= std::floor(texts.room.height())) {}

  ChartPlan Plan() {
    // The value labels' width shapes the plot, and the plot the ticks' step, so their labels:
    // where the final ticks are wider than the plan made room for ("17.5" where a first plan had
    // "20"), the plot gives way beside them, and where its labels no longer keep apart then, the
    // plan is made again with that room.
    qreal room = 0;
    for (int round = 0;; ++round) {
      PlanWithValueLabels(room);
      if (t_.pie || !t_.values_shown || round == 2) return plan_;
      for (int narrower = 0; narrower < 3; ++narrower) {
        const qreal widest = WidestTick();
        if (widest <= value_labels_width_ + 0.01) return plan_;
        value_labels_width_ = widest;
        room = widest;
        plan_.plot = PlotFor(plan_.categories);
        if (!LabelsStillApart()) break;
        FinishValues();
      }
    }
  }

 private:
  qreal WidestTick() const {
    qreal widest = 0;
    for (double tick : Ticks(plan_)) widest = std::max(widest, TextWidth(TickText(tick), plan_.value_size));
    return widest;
  }

  // A plan whose value labels have at least `room` beside (or under) the plot.
  void PlanWithValueLabels(qreal room) {
    plan_ = ChartPlan{};
    plan_.size = t_.size;
    plan_.margin = (t_.size.height() <= 160 || t_.size.width() <= 320) ? 4 : 8;
    plan_.value_size = std::max(t_.value_size, kSmallestPoint);
    plan_.marks_size = std::max(t_.marks_size, t_.LeastSize());
    plan_.legend_shown = !t_.legend.isEmpty();
    plan_.legend_beside = t_.pie;
    plan_.legend_size = std::max(t_.legend_size, kSmallestPoint);
    if (!t_.pie && t_.LineMarks()) {
      qreal widest = 0;
      for (const LineValues& line : t_.lines) widest = std::max(widest, TextWidth(line.mark, plan_.marks_size));
      plan_.line_room = widest + kBesideRoom;
    }
    SetTitle(std::max(t_.title_size, kSmallestPoint));
    FitLegend();
    // The value labels' width shapes the plot: they are taken from a first plan of the ticks
    // on the plot without category labels.
    if (!t_.pie && t_.values_shown) {
      value_labels_width_ = std::max({room, TextWidth(TickText(t_.value_max), plan_.value_size),
                                      TextWidth(TickText(t_.value_min), plan_.value_size)});
      plan_.plot = PlotFor(0, 0);
      PlanValues();
      value_labels_width_ = std::max(room, WidestTick());
    }
    if (t_.pie) {
      // A pie keeps its title whole above it and its legend beside it, shrinking both to fit.
      while (plan_.title_size > TitleFloor() && PlotFor(0, 0).height() < MinPlot()) SetTitle(plan_.title_size - 1);
      plan_.plot = PlotFor(0, 0);
      PlanPie();
      return;
    }
    // The plot's least height comes first: a legend above it moves beside it or goes, then the
    // title shrinks, then the names give way to numbers and a key; only when nothing keeps the
    // plot do the labels take what they need. Names in columns come before all that, and so do
    // names beside lying bars that keep their size by taking more of the chart's width.
    wide_names_ = false;
    bool fits = ChooseCategories() || (columns_ && ChooseRows());
    if (!fits && t_.horizontal && t_.categories_shown && NamesWiderThanTheirShare()) {
      wide_names_ = true;
      fits = ChooseCategories() || (columns_ && ChooseRows());
      wide_names_ = fits;
    }
    if (!fits) {
      if (plan_.legend_shown && !plan_.legend_beside) {
        plan_.legend_beside = LegendBesideFits();
        if (!plan_.legend_beside) plan_.legend_shown = false;
      }
      const int own_title = plan_.title_size;
      bool chosen = ChooseCategories();
      for (int size = plan_.title_size - 1; size >= TitleFloor() && !chosen; --size) {
        SetTitle(size);
        chosen = ChooseCategories();
      }
      // Numbers and a key, or rows taking turns, with the title as large as they leave it.
      for (int size : SizesDown(own_title, TitleFloor())) {
        if (chosen) break;
        SetTitle(size);
        chosen = ChooseKey() || ChooseRows();
      }
      if (!chosen) Fallback();
    }
    plan_.plot = PlotFor(plan_.categories);
    FinishValues();
  }

  // Names beside lying bars wider than their share of the chart's width: in one column, or in two
  // where the chart lets them take turns.
  bool NamesWiderThanTheirShare() {
    const qreal one = ways_.Get(LabelList::Names, LabelSize(), false, false).labels.depth;
    return std::max(one, columns_ ? TiersDepth(one, 2, true, LabelSize()) : 0) > Width() * kNamesShare;
  }

  // Whether the labels as chosen keep apart on the plot as it stands (crowded ones stay so).
  bool LabelsStillApart() const {
    const CategoryLabels& labels = plan_.categories;
    if (!plan_.labels_fit || labels.lines.empty()) return true;
    const qreal line = LineHeight(labels.point_size);
    std::vector<qreal> along;
    for (const QStringList& lines : labels.lines) {
      along.push_back(lines.isEmpty() ? -1 : AlongAxis(lines, labels.point_size, labels.upright, t_.horizontal, line));
    }
    return LabelsApart(along, labels.tiers, t_.horizontal, labels.upright, plan_.plot, t_.size);
  }

  // The values and ticks on the plot as it stands. A plan for a height needs no values, only the
  // ticks whose labels shape the plot.
  void FinishValues() {
    plan_.marks_size = std::max(t_.marks_size, t_.LeastSize());
    plan_.marks_upright = false;
    if (!for_height_) PlanMarks();
    PlanValues();
  }

  qreal Height() const { return t_.size.height(); }
  // The least size the title shrinks to: on paper one that prints legibly.
  int TitleFloor() const { return std::min(std::max(t_.title_size, kSmallestPoint), t_.LeastSize()); }
  qreal Width() const { return t_.size.width(); }
  qreal MinPlot() const { return t_.LeastPlot(); }
  // The labels' least size and the size they start from (values: ChartTexts::LeastSize).
  int LabelFloor() const { return label_floor_; }
  int LabelSize() const { return std::max(t_.category_size, LabelFloor()); }

  void SetTitle(int size) {
    plan_.title_size = size;
    plan_.title_lines = ways_.Title(t_.title, size, Width() - 2 * (plan_.margin + t_.frame));
  }

  qreal TitleHeight() const {
    const bool any = std::any_of(plan_.title_lines.begin(), plan_.title_lines.end(),
                                 [](const QString& l) { return !l.trimmed().isEmpty(); });
    if (!any) return 0;
    return plan_.title_lines.size() * LineHeight(plan_.title_size) + kTitleGap;
  }

  // A legend entry: its marker, the text and the room to the next entry.
  qreal LegendEntryWidth(const QString& entry) const {
    return LineHeight(plan_.legend_size) + TextWidth(entry, plan_.legend_size) + kLegendSpacing;
  }

  qreal LegendBesideWidth() const {
    qreal widest = 0;
    for (const QString& e : t_.legend) widest = std::max(widest, TextWidth(e, plan_.legend_size));
    return LineHeight(plan_.legend_size) + widest + kLegendGap;
  }

  qreal LegendBesideHeight() const { return t_.legend.size() * LineHeight(plan_.legend_size); }

  bool LegendBesideFits() const {
    return LegendBesideWidth() <= Width() * kLegendShare &&
           LegendBesideHeight() <= Height() - 2 * plan_.margin - TitleHeight();
  }

  // A legend above the plot is one row of entries, beside it a column; either shrinks to the
  // smallest size to fit, and a row that cannot fit becomes a column.
  void FitLegend() {
    if (!plan_.legend_shown) return;
    if (plan_.legend_beside) {
      for (int size : SizesDown(plan_.legend_size, kSmallestPoint)) {
        plan_.legend_size = size;
        if (LegendBesideFits()) return;
      }
      plan_.legend_shown = false;
      return;
    }
    for (int size : SizesDown(plan_.legend_size, kSmallestPoint)) {
      plan_.legend_size = size;
      qreal row = 0;
      for (const QString& e : t_.legend) row += LegendEntryWidth(e);
      if (row <= Width() - 2 * plan_.margin) return;
    }
    plan_.legend_beside = LegendBesideFits();
    if (!plan_.legend_beside) plan_.legend_shown = false;
  }

  Frame FrameNow() const {
    Frame f;
    f.title = TitleHeight();
    if (plan_.legend_shown) {
      if (plan_.legend_beside) {
        f.legend_side = std::min(LegendBesideWidth(), Width() * kLegendShare);
      } else {
        f.legend_top = LineHeight(plan_.legend_size) + kLegendGap;
      }
    }
    if (!t_.pie && t_.values_shown) {
      const qreal h = LineHeight(plan_.value_size);
      if (t_.horizontal) {
        f.value_bottom = h + kTickRoom;
        f.value_overhang = value_labels_width_ / 2;
      } else {
        f.value_side = value_labels_width_ + kTickRoom;
        f.value_overhang = h / 2;
      }
    }
    return f;
  }

  // The plot area left beside category labels `depth` deep and a key taking `key_room`.
  QRectF PlotFor(qreal depth, qreal key_room) const {
    const Frame f = FrameNow();
    const qreal m = plan_.margin + t_.frame;
    qreal left = m, top = m, right = Width() - m, bottom = Height() - m;
    top += f.title + f.legend_top;
    right -= f.legend_side + key_room;
    if (!t_.pie) {
      right -= plan_.line_room;
      if (t_.horizontal) {
        left += std::max(depth + kLabelGap, f.value_overhang);
        right -= f.value_overhang;
        bottom -= f.value_bottom;
      } else {
        left += f.value_side;
        top += f.value_overhang;
        bottom -= std::max(depth + kLabelGap, f.value_overhang);
      }
    }
    QRectF plot(QPointF(left, top), QPointF(right, bottom));
    if (plot.width() < 0) plot.setWidth(0);
    if (plot.height() < 0) plot.setHeight(0);
    return plot;
  }

  static qreal KeyRoom(const QStringList& key, qreal key_width) { return key.isEmpty() ? 0 : key_width + kKeyGap; }

  QRectF PlotFor(const CategoryLabels& labels) const {
    return PlotFor(labels.depth, KeyRoom(labels.key, labels.key_width));
  }

  bool DepthAllowed(qreal depth, qreal key_room) const {
    const QRectF plot = PlotFor(depth, key_room);
    if (t_.horizontal) {
      const qreal slot = plot.height() / std::max<qreal>(1, t_.categories.size());
      return (depth <= Width() * kNamesShare || (wide_names_ && plot.width() >= LeastAcross(slot))) &&
             plot.height() >= MinPlot();
    }
    return plot.height() >= MinPlot() && plot.width() >= std::min(MinPlot(), kMinPlotHeight);
  }

  // The least plot across lying bars that names wider than their share leave: room for the
  // widest values beyond both ends of the bars, in two columns where bars `slot` apart are closer
  // than a value's line and neighbours take turns, within the share of the plot values may take.
  qreal LeastAcross(qreal slot) const {
    qreal above = 0;
    qreal below = 0;
    for (const BarValues& bars : t_.bars) {
      for (size_t k = 0; k < bars.values.size() && k < static_cast<size_t>(bars.marks.size()); ++k) {
        if (!bars.values[k] || bars.marks[static_cast<int>(k)].isEmpty()) continue;
        qreal& way = *bars.values[k] < 0 ? below : above;
        way = std::max(way, TextWidth(bars.marks[static_cast<int>(k)], plan_.marks_size) + kMarkGap);
      }
    }
    const int columns = slot >= LineHeight(plan_.marks_size) ? 1 : 2;
    return std::max(kMinPlotHeight, columns * (above + below) / kMostValuesShare);
  }

  bool Apart(const LabelWay& way, int tiers, qreal depth, qreal key_room) const {
    return LabelsApart(way.along, tiers, t_.horizontal, way.labels.upright, PlotFor(depth, key_room), t_.size);
  }

  // The first way of drawing `texts` that fits, in order of legibility: the chart's own size
  // flat, then in two lines, then smaller; upright after that (or first when the chart asks).
  bool ChooseLabels(LabelList list, int requested, const QStringList& key, qreal key_width) {
    const std::vector<std::pair<bool, bool>> flat = {{false, false}, {false, true}};
    const std::vector<std::pair<bool, bool>> upright = {{true, false}, {true, true}};
    const qreal key_room = KeyRoom(key, key_width);
    auto take = [&](const LabelWay& way) {
      const qreal depth = way.labels.depth;
      if (!DepthAllowed(depth, key_room) || !Apart(way, way.labels.tiers, depth, key_room)) return false;
      plan_.categories = way.labels;
      plan_.categories.key = key;
      plan_.categories.key_width = key_width;
      return true;
    };
    auto try_ways = [&](const std::vector<std::pair<bool, bool>>& ways) {
      for (int size : SizesDown(requested, LabelFloor())) {
        for (auto [up, two] : ways) {
          if (t_.horizontal && up) continue;
          if (take(ways_.Get(list, size, up, two))) return true;
        }
      }
      return false;
    };
    // Labels turn upright only where they do not fit lying flat side by side at their own size
    // ("2" to "5", a pupil's place lie flat): a plot too shallow for them is made taller instead
    // (see ReadableHeight).
    const LabelWay& own = ways_.Get(list, requested, false, false);
    if (t_.horizontal || Apart(own, own.labels.tiers, own.labels.depth, key_room)) return try_ways(flat);
    if (t_.upright) return try_ways(upright) || try_ways(flat);
    return try_ways(flat) || try_ways(upright);
  }

  bool ChooseCategories() {
    if (!t_.categories_shown || t_.categories.isEmpty()) {
      plan_.categories = CategoryLabels{};
      return PlotFor(plan_.categories).height() >= MinPlot();
    }
    return ChooseLabels(LabelList::Names, LabelSize(), {}, 0);
  }

  // The bars numbered from 1 and a key beside the plot with each number's name.
  bool ChooseKey() {
    if (!t_.categories_shown) return false;
    const QStringList& key = ways_.Key();
    if (key.isEmpty()) return false;
    for (int size : SizesDown(LabelSize(), LabelFloor())) {
      const qreal height = key.size() * LineHeight(size);
      const qreal width = ways_.KeyWidth(size) + 2;
      if (height > Height() - 2 * plan_.margin || width > Width() * kLegendShare) continue;
      if (ChooseLabels(LabelList::Numbers, size, key, width)) {
        plan_.categories.key_point_size = size;
        return true;
      }
    }
    return false;
  }

  // Flat labels taking turns in rows under the plot, as few rows as keep neighbours apart; names
  // beside lying bars, where the chart allows it, in as few columns.
  bool ChooseRows() {
    if (!t_.categories_shown || (t_.horizontal && !columns_)) return false;
    for (int size : SizesDown(LabelSize(), LabelFloor())) {
      const LabelWay& way = ways_.Get(LabelList::Names, size, false, false);
      for (int tiers = 2; tiers <= kMostRows; ++tiers) {
        const qreal depth = TiersDepth(way.labels.depth, tiers, t_.horizontal, size);
        if (!DepthAllowed(depth, 0)) break;
        if (Apart(way, tiers, depth, 0)) {
          plan_.categories = way.labels;
          plan_.categories.tiers = tiers;
          plan_.categories.depth = depth;
          return true;
        }
      }
    }
    return false;
  }

  // Nothing fits: the plot keeps its least height and every label is still drawn whole, at the
  // least size it may take (on paper one that prints legibly), flat, in as many rows as the room
  // under the plot holds (beside it: in one column); neighbours that still meet overlap.
  void Fallback() {
    if (!t_.categories_shown) {
      plan_.categories = CategoryLabels{};
      return;
    }
    plan_.labels_fit = false;
    const LabelWay& way = ways_.Get(LabelList::Names, LabelFloor(), false, false);
    plan_.categories = way.labels;
    if (t_.horizontal) return;
    const qreal row = LineHeight(LabelFloor());
    const qreal room = PlotFor(0, 0).height() - MinPlot();
    const int most = std::max(1, static_cast<int>((room - kLabelGap) / row));
    int tiers = 1;
    qreal depth = way.labels.depth;
    while (tiers < most && !Apart(way, tiers, depth, 0)) {
      ++tiers;
      depth = tiers * row;
    }
    plan_.categories.tiers = tiers;
    plan_.categories.depth = depth;
  }

  void PlanValues() {
    plan_.value_min = t_.value_min;
    plan_.value_max = t_.value_max;
    if (plan_.value_max <= plan_.value_min) plan_.value_max = plan_.value_min + 1;
    // An automatic end leaves a little room above the tallest bar; the values beyond the bars
    // get all they need, even past a fixed end.
    if (t_.automatic_max && !t_.BarMarks()) plan_.value_max = t_.value_max > 0 ? t_.value_max * 1.05 : plan_.value_max;
    const ValueRange fixed{plan_.value_min, plan_.value_max};
    const bool roomy = !for_height_ && (t_.BarMarks() || t_.LineMarks());
    double fine = 0;
    double fine_below = 0;
    for (int round = 0; round < 4; ++round) {
      const ValueRange before{plan_.value_min, plan_.value_max};
      if (roomy) {
        const ValueRange needed = RoomyRange(t_, plan_);
        plan_.value_min = needed.min;
        plan_.value_max = needed.max;
      }
      // An automatic end is rounded to a fine round step, so the bars keep most of the plot; the
      // ends rounded once do not make the step coarser ("-3.1" to -3.5, not then to -4).
      const double twentieth = (plan_.value_max - plan_.value_min) / 20;
      const double step = NiceStep(twentieth);
      fine = fine > 0 ? std::min(fine, step) : step;
      if (t_.automatic_max || plan_.value_max > fixed.max) {
        plan_.value_max = std::ceil(plan_.value_max / fine - 1e-9) * fine;
      }
      if (t_.automatic_min || plan_.value_min < fixed.min) {
        // Below zero the axis reaches no further than a twentieth of its values' range beyond
        // what they need, on a finer step where need be ("-3.2" to -3.5, not to -4 where the
        // step has just become 1), and once rounded so it stays.
        const double low = plan_.value_min;
        double step_below = fine_below > 0 ? std::min(fine_below, fine) : fine;
        if (low < 0 && low - std::floor(low / step_below + 1e-9) * step_below > twentieth) {
          step_below = NiceStepAtMost(twentieth);
        }
        if (low < 0) fine_below = step_below;
        plan_.value_min = std::floor(low / step_below + 1e-9) * step_below;
      }
      // Where the axis reaches below zero, rounding one end outwards narrows the room beyond the
      // other: the values are given room again until the rounded ends hold them.
      const bool same = round > 0 && plan_.value_min == before.min && plan_.value_max == before.max;
      if (!roomy || plan_.value_min >= 0 || same) break;
    }
    // Labels at the finest round step whose labels keep apart, and no more than eleven of them.
    const double range = plan_.value_max - plan_.value_min;
    const QRectF plot = plan_.plot;
    const qreal extent = t_.horizontal ? plot.width() : plot.height();
    qreal needed = TickRoom();
    if (t_.horizontal) {
      needed += std::max(TextWidth(TickText(plan_.value_max), plan_.value_size),
                         TextWidth(TickText(plan_.value_min), plan_.value_size));
    }
    // Among those, the finest whose labels fit the room kept for them beside the plot, where one
    // does: a finer step's wider labels ("17.5") would make the plan start again (see Plan).
    double apart = 0;
    double step = NiceStep(range / 10);
    for (int tries = 0; tries < 40; ++tries, step = NiceStep(step * 1.01)) {
      const double intervals = std::floor(range / step + 1e-9);
      if (intervals > 10) continue;
      if (intervals > 1 && extent * step / range < needed) continue;
      // A step as long as the axis or nearly: its one or two numbers are measured as they are.
      if (intervals <= 1 && !NumbersApart(step, range, extent)) continue;
      if (apart == 0) apart = step;
      plan_.tick_step = step;
      if (intervals <= 1) {
        TwoTicksWhereTheyFit(range, extent);
        return;
      }
      if (WidestTick() <= value_labels_width_ + 0.01) return;
    }
    plan_.tick_step = apart > 0 ? apart : step;
  }

  // What an axis' number takes besides its width from the next one's middle: the gap between
  // numbers side by side (lying bars), or a line and the gap (upright bars).
  qreal TickRoom() const { return t_.horizontal ? 12 : LineHeight(plan_.value_size) + 4; }

  // Whether the axis' numbers at `step` keep apart, each from the next by half their widths and
  // the gap (lying bars), or by a line and the gap (upright bars).
  bool NumbersApart(double step, double range, qreal extent) const {
    const std::vector<double> ticks = TicksBetween(plan_.value_min, plan_.value_max, step);
    const qreal distance = extent * step / range;
    for (size_t k = 1; k < ticks.size(); ++k) {
      qreal needed = TickRoom();
      if (t_.horizontal) {
        needed += (TextWidth(TickText(ticks[k - 1]), plan_.value_size) + TextWidth(TickText(ticks[k]), plan_.value_size)) / 2;
      }
      if (distance < needed) return false;
    }
    return true;
  }

  // A step as long as the axis may leave a single number on it ("0" under bars of 9999): the
  // finest round step giving two numbers or more that keep apart, where one does.
  void TwoTicksWhereTheyFit(double range, qreal extent) {
    if (Ticks(plan_).size() >= 2 || !(range > 0) || !(extent > 0)) return;
    for (double step = NiceStep(range / 10); step < plan_.tick_step; step = NiceStep(step * 1.01)) {
      const size_t count = TicksBetween(plan_.value_min, plan_.value_max, step).size();
      if (count < 2 || count > 11 || !NumbersApart(step, range, extent)) continue;
      plan_.tick_step = step;
      return;
    }
  }

  // The pie and its marks around it (see pielabels.h).
  void PlanPie() {
    const qreal half_side = std::min(plan_.plot.width(), plan_.plot.height()) / 2;
    if (half_side <= 0) return;
    const PieLabels labels = PlacePieLabels(plan_.plot, t_.slices, t_.slice_marks, plan_.marks_size, t_.LeastSize());
    plan_.marks_size = labels.point_size;
    plan_.pie_size = labels.radius / half_side;
  }

  // Values wider than their bar's share of the plot turn upright, at a size whose line fits it,
  // down to the least size that still prints legibly; at that size values wider still stand in as
  // few rows as their neighbours leave them (see valuemarks.h).
  void PlanMarks() {
    if (!t_.BarMarks() || t_.categories.isEmpty() || t_.horizontal) return;
    const int series = std::max<int>(1, static_cast<int>(t_.bars.size()));
    const qreal slot = plan_.plot.width() / t_.categories.size() / (series > 1 ? series / kBarShare : 1);
    qreal widest = 0;
    for (const BarValues& bars : t_.bars) widest = std::max(widest, WidestLine(bars.marks, plan_.marks_size));
    if (widest + 2 <= slot) return;
    plan_.marks_upright = true;
    for (int size : SizesDown(plan_.marks_size, t_.LeastSize())) {
      plan_.marks_size = size;
      if (LineHeight(size) <= slot) return;
    }
  }

  const ChartTexts& t_;
  LabelWays& ways_;
  bool for_height_;
  int label_floor_;
  bool columns_;
  bool wide_names_ = false;  // names beside lying bars may take more than kNamesShare of the width
  ChartPlan plan_;
  qreal value_labels_width_ = 0;
};

}  // namespace

std::vector<double> Ticks(const ChartPlan& plan) { return TicksBetween(plan.value_min, plan.value_max, plan.tick_step); }

QString TickText(double value) {
  // Asked for again and again while plans are tried: each value is written once (by its bits, so
  // that -0 keeps its own text).
  static QHash<quint64, QString> known;
  const auto bits = std::bit_cast<quint64>(value);
  if (auto found = known.constFind(bits); found != known.constEnd()) return *found;
  if (known.size() > 4096) known.clear();
  const QString text = QString::number(value, 'g', 6);
  known.insert(bits, text);
  return text;
}

QStringList TwoLines(const QString& text, int point_size) {
  // Break places: after a blank (dropped), a hyphen or a point (kept).
  QStringList best{text};
  qreal best_width = TextWidth(text, point_size);
  for (int i = 1; i < text.size(); ++i) {
    QString first;
    QString second;
    if (text[i] == ' ') {
      first = text.left(i).trimmed();
      second = text.mid(i + 1).trimmed();
    } else if (text[i - 1] == '-' || text[i - 1] == '.') {
      first = text.left(i);
      second = text.mid(i);
      if (second.startsWith(' ')) continue;  // the blank's own break covers it
    } else {
      continue;
    }
    if (first.isEmpty() || second.isEmpty()) continue;
    const qreal width = std::max(TextWidth(first, point_size), TextWidth(second, point_size));
    if (width < best_width) {
      best_width = width;
      best = {first, second};
    }
  }
  return best;
}

ChartPlan PlanChart(const ChartTexts& texts) {
  LabelWays ways(texts);
  return Planner(texts, ways).Plan();
}

namespace {

// A readable height, and whether the names stand there at their own size.
struct Readable {
  qreal height = 0;
  bool own_size = false;
};

// ReadableHeight with the labels shrinking down to `label_floor`.
Readable ReadableHeightAtLeast(const ChartTexts& texts, LabelWays& ways, int label_floor) {
  const int title_size = std::max(texts.title_size, kSmallestPoint);
  const int label_size = std::max(texts.category_size, label_floor);
  ChartTexts tall = texts;
  auto plan_at = [&](qreal height, bool for_height = true) {
    tall.size.setHeight(height);
    return Planner(tall, ways, for_height, label_floor, false).Plan();
  };
  // Readable: every label clear, the title at its own size, the plot at least its least height;
  // and, as far as some height gives them that, the names at their bars rather than numbers and
  // a key, and at their own size.
  enum Names { kOwnSize, kAtBars, kAny };
  auto readable = [&](const ChartPlan& plan, Names names) {
    const CategoryLabels& labels = plan.categories;
    const bool at_bars = labels.lines.empty() || labels.key.isEmpty();
    const bool own = labels.lines.empty() || labels.point_size >= label_size;
    return plan.labels_fit && plan.title_size == title_size && plan.plot.height() >= texts.LeastPlot() - 0.5 &&
           (names == kAny || (at_bars && (names == kAtBars || own)));
  };
  const qreal own = texts.size.height();
  const ChartPlan at_own = plan_at(own);
  if (texts.pie || readable(at_own, kOwnSize)) return {own, true};
  // Up to four times its own height, or a line of the smallest labels for each category.
  const qreal most = std::max(own * 4, texts.categories.size() * (LineHeight(label_floor) + 2) + 200.0);
  const ChartPlan at_most = plan_at(most);
  // The least height, from its own up, readable with the names as `names` asks.
  auto least = [&](Names names) {
    // Fitting grows with the height. Mostly it is the plot that lacks height: the chart grows by
    // what it lacks, and a few pixels less do not do.
    qreal low = own;
    qreal high = most;
    const qreal guess = std::ceil(own + std::max<qreal>(0, texts.LeastPlot() - at_own.plot.height()));
    if (guess > own && guess < most && readable(plan_at(guess), names)) {
      if (!readable(plan_at(guess - 4), names)) return guess;
      high = guess - 4;
    }
    // Otherwise halve the gap down to a few pixels.
    while (high - low > 4) {
      const qreal middle = std::floor((low + high) / 2);
      (readable(plan_at(middle), names) ? high : low) = middle;
    }
    return std::ceil(high);
  };
  for (Names names = kOwnSize;; names = static_cast<Names>(names + 1)) {
    if (readable(at_own, names)) return {own, names == kOwnSize};
    if (!readable(at_most, names)) {
      if (names == kAny) return {own, false};
      continue;
    }
    // A plan for a height lays no values out; the values can lengthen the value axis, widen its
    // labels and so narrow the plot: the whole plan must be readable there too, or the names give
    // way a step.
    const qreal height = least(names);
    if (names == kAny || readable(plan_at(height, false), names)) return {height, names == kOwnSize};
  }
}

// ReadableHeight, and whether the names stand at their bars at their own size there.
Readable ReadableAt(const ChartTexts& texts, LabelWays& ways) {
  // The height is sought as for a window's chart, whose labels may be smaller than print allows;
  // on paper, where they are smaller at that height, it is sought again with them no smaller
  // (in rows taking turns, or on a taller chart).
  const int least = texts.LeastSize();
  const Readable found = ReadableHeightAtLeast(texts, ways, kSmallestPoint);
  if (least <= kSmallestPoint || (found.own_size && texts.category_size >= least)) return found;
  ChartTexts there = texts;
  there.size.setHeight(found.height);
  const CategoryLabels labels = Planner(there, ways, false, kSmallestPoint, false).Plan().categories;
  if (labels.lines.empty() || labels.point_size >= least) return found;
  return ReadableHeightAtLeast(texts, ways, least);
}

// Whether a plan on paper shows its names beside lying bars as legibly as their chart allows:
// at their bars, at `size`, clear of each other, under the title at its own size, above a plot
// of its least height (which, for names wider than their share, holds the values: see
// LeastAcross), with two numbers on its value axis.
bool NamesAndValuesHold(const ChartTexts& texts, const ChartPlan& plan, int size) {
  const CategoryLabels& labels = plan.categories;
  return plan.labels_fit && plan.title_size == std::max(texts.title_size, kSmallestPoint) && labels.key.isEmpty() &&
         labels.point_size >= size && plan.plot.height() >= texts.LeastPlot() - 0.5 &&
         (!texts.values_shown || Ticks(plan).size() >= 2);
}

// Names beside lying bars that take turns in columns on a chart as tall as its page's room
// (ChartTexts::room): as few columns as keep them apart, the chart as much wider as they take,
// its plot keeping its width, and their share of the width no more than kNamesShare where the
// room allows it; the widest names take more of it, as far as the plot still holds the values.
std::optional<QSizeF> InColumns(const ChartTexts& texts, LabelWays& ways, qreal own_width, int size) {
  const QSizeF& room = texts.room;
  ChartTexts there = texts;
  there.size.setHeight(std::floor(room.height()));
  const qreal one = ways.Get(LabelList::Names, size, false, false).labels.depth;
  for (int tiers = 2; tiers <= kMostRows; ++tiers) {
    const qreal depth = TiersDepth(one, tiers, true, size);
    if (depth + kLabelGap + kMinPlotHeight > room.width()) break;
    const qreal width = std::min(std::ceil(std::max(own_width + depth - one, depth / kNamesShare)), std::floor(room.width()));
    there.size.setWidth(width);
    if (NamesAndValuesHold(there, Planner(there, ways).Plan(), size)) return there.size;
  }
  return std::nullopt;
}

// Names beside lying bars wider than their share of a chart too narrow to hold them at their own
// size beside a plot that holds the values and two axis numbers (a capitalised name of twelve wide
// letters, values far beyond both ends of the bars): the least width, up to the page's room, at
// which they stand one under another at their bars at their own size within the room's height,
// with that readable height.
std::optional<QSizeF> Wider(const ChartTexts& texts, LabelWays& ways, int size) {
  const qreal own = texts.size.width();
  const qreal most = std::floor(texts.room.width());
  ChartTexts there = texts;
  auto holds_at = [&](qreal width) -> std::optional<QSizeF> {
    there.size = QSizeF(width, texts.size.height());
    const Readable found = ReadableAt(there, ways);
    if (!found.own_size || found.height > texts.room.height()) return std::nullopt;
    there.size.setHeight(found.height);
    if (!NamesAndValuesHold(there, Planner(there, ways).Plan(), size)) return std::nullopt;
    return there.size;
  };
  std::optional<QSizeF> best = most > own ? holds_at(most) : std::nullopt;
  if (!best) return std::nullopt;
  // They hold from some width on: the least such, to a pixel.
  qreal low = own;
  qreal high = most;
  while (high - low > 1) {
    const qreal middle = std::floor((low + high) / 2);
    if (const auto found = holds_at(middle)) {
      best = found;
      high = middle;
    } else {
      low = middle;
    }
  }
  return best;
}

}  // namespace

qreal ReadableHeight(const ChartTexts& texts) {
  // Every height tried draws the same labels: their ways are worked out once.
  LabelWays ways(texts);
  return ReadableAt(texts, ways).height;
}

QSizeF ReadableSize(const ChartTexts& texts) {
  LabelWays ways(texts);
  const Readable found = ReadableAt(texts, ways);
  const QSizeF own(texts.size.width(), found.height);
  const QSizeF& room = texts.room;
  if (!texts.horizontal || !texts.categories_shown || room.isEmpty()) return own;
  // The size the names keep on paper.
  const int size = std::max(texts.category_size, texts.LeastSize());
  if (own.height() > room.height()) {
    // The names one under another would make the chart taller than its page's room: it takes that
    // height and its names take turns in columns.
    if (const auto columns = InColumns(texts, ways, own.width(), size)) return *columns;
    return own;
  }
  if (ways.Get(LabelList::Names, size, false, false).labels.depth <= own.width() * kNamesShare) return own;
  // Names wider than their share may stand at their own size beside a plot too narrow for two
  // axis numbers ("0" alone under bars of 9999).
  if (found.own_size) {
    ChartTexts there = texts;
    there.size = own;
    if (NamesAndValuesHold(there, Planner(there, ways).Plan(), size)) return own;
  }
  // Names wider than their share that do not stand at their own size beside a plot holding the
  // values and two axis numbers: a wider chart, or one as tall as the room with the names in
  // columns.
  if (const auto wider = Wider(texts, ways, size)) return *wider;
  if (const auto columns = InColumns(texts, ways, own.width(), size)) return *columns;
  return own;
}

}  // namespace charts::qt
