#include "charts/qt/qchartbuilder.h"

#include <QBarSeries>
#include <QBarSet>
#include <QHorizontalBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QLineSeries>
#include <QLinearGradient>
#include <QPieSeries>
#include <QPieSlice>
#include <QSignalBlocker>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <set>
#include <string>

#include "charts/qt/chartfit.h"
#include "charts/qt/fittedchart.h"
#include "charts/qt/itempainting.h"
#include "charts/qt/modelstyle.h"
#include "platform/numbertext.h"
#include "platform/qt/plaintext.h"

namespace charts::qt {

using charts::BrushStyle;
using charts::Chart;
using charts::ChartAxis;
using charts::ChartPoint;
using grids::Color;
using charts::MarksStyle;
using charts::Series;
using charts::SeriesKind;
using charts::SeriesMarks;

namespace {

// A value's text, as RealText writes it. Charts show the same values again and again (a class's
// distributions, each picture of a chart): each is written once for each decimal separator.
QString ValueText(double value) {
  if (std::isnan(value)) return QString::fromStdString(platform::RealText(value));
  static std::map<std::pair<double, char>, QString> written;
  const auto key = std::make_pair(value, platform::DecimalSeparator());
  auto found = written.find(key);
  if (found != written.end()) return found->second;
  if (written.size() > 4096) written.clear();
  return written.emplace(key, QString::fromStdString(platform::RealText(value))).first->second;
}

QString MarkText(const SeriesMarks& marks, const ChartPoint& p, double total) {
  auto percent = [&] {
    return total > 0 ? ValueText(platform::RoundToDigits(p.value * 100.0 / total, 0)) + "%" : QString("0%");
  };
  auto label = [&] { return platform::qt::FromUtf8(p.label); };
  switch (marks.style) {
    case MarksStyle::Value: return ValueText(p.value);
    case MarksStyle::Percent: return percent();
    case MarksStyle::Label: return label();
    case MarksStyle::LabelValue: return label() + " " + ValueText(p.value);
    case MarksStyle::LabelPercent: return label() + " " + percent();
  }
  return {};
}

// A slice's mark names its slice, so that slices whose colours print in one grey are told apart
// on paper: its label before the value or share the series shows, or alone where it shows none.
QString SliceMark(const SeriesMarks& marks, const ChartPoint& p, double total) {
  const QString label = platform::qt::FromUtf8(p.label).trimmed();
  if (!marks.visible) return label;
  const bool named = marks.style == MarksStyle::Label || marks.style == MarksStyle::LabelValue ||
                     marks.style == MarksStyle::LabelPercent;
  const QString mark = MarkText(marks, p, total);
  return named || label.isEmpty() ? mark : label + " " + mark;
}

double Total(const Series& s) {
  double total = 0;
  for (const ChartPoint& p : s.Points()) total += p.value;
  return total;
}

bool IsBar(SeriesKind kind) { return kind == SeriesKind::Bar || kind == SeriesKind::HorizBar; }

// The series a chart draws, sorted by kind.
struct Layout {
  std::vector<int> bars;
  std::vector<int> lines;
  std::vector<int> pies;
  int categories = 0;
  const std::vector<ChartPoint>* label_points = nullptr;  // the first bar series' points
  bool horizontal = false;
};

Layout LayoutOf(const Chart& model) {
  Layout l;
  for (int i = 0; i < model.SeriesCount(); ++i) {
    const Series& s = model.SeriesAt(i);
    if (!s.active) continue;
    if (s.Kind() == SeriesKind::Pie) {
      l.pies.push_back(i);
      continue;
    }
    const int count = static_cast<int>(model.ShownPoints(i).size());
    if (count == 0) continue;
    if (IsBar(s.Kind())) {
      l.bars.push_back(i);
      if (s.Kind() == SeriesKind::HorizBar) l.horizontal = true;
      if (l.label_points == nullptr) l.label_points = &s.Points();
    } else {
      l.lines.push_back(i);
    }
    l.categories = std::max(l.categories, count);
  }
  return l;
}

// One label per category: the first bar series' labels, blank beyond its points.
QStringList CategoryLabelsOf(const Layout& l) {
  QStringList labels;
  for (int k = 0; k < l.categories; ++k) {
    const bool labelled = l.label_points && k < static_cast<int>(l.label_points->size());
    labels << (labelled ? platform::qt::FromUtf8((*l.label_points)[static_cast<size_t>(k)].label) : QString());
  }
  return labels;
}

// How light a colour prints in grey (0 black to 255 white).
double Grey(Color c) { return 0.299 * ((c >> 16) & 0xFF) + 0.587 * ((c >> 8) & 0xFF) + 0.114 * (c & 0xFF); }

// Two colours that print in greys this close look alike on a black-and-white printer.
constexpr double kAlikeGreys = 40;

// The colours of one bar series' points: the one most of them share (the series' bars), and
// those of the bars it singles out.
struct PointColours {
  std::vector<Color> colours;  // by first use
  Color main = 0;
  std::set<Color> singled_out;  // printing like the main colour: the chart marks them itself
};

PointColours ColoursOf(const Chart& model, int index) {
  const Series& s = model.SeriesAt(index);
  PointColours out;
  struct Use {
    int count = 0;
    int unlabelled = 0;
  };
  std::vector<Use> uses;
  for (int k = 0; k < s.Count(); ++k) {
    const Color c = model.DrawColor(index, k);
    auto at = std::find(out.colours.begin(), out.colours.end(), c);
    if (at == out.colours.end()) {
      out.colours.push_back(c);
      uses.emplace_back();
      at = out.colours.end() - 1;
    }
    Use& use = uses[static_cast<size_t>(at - out.colours.begin())];
    ++use.count;
    if (platform::TrimBlanks(s.Points()[static_cast<size_t>(k)].label).empty()) ++use.unlabelled;
  }
  if (out.colours.empty()) {
    out.main = model.SeriesColor(index);
    return out;
  }
  // The most frequent colour; among equals the one with the most unlabelled bars.
  size_t main = 0;
  for (size_t i = 1; i < uses.size(); ++i) {
    if (uses[i].count > uses[main].count ||
        (uses[i].count == uses[main].count && uses[i].unlabelled > uses[main].unlabelled)) {
      main = i;
    }
  }
  out.main = out.colours[main];
  // A colour of fewer bars (or of the labelled bars among unlabelled ones) that prints in
  // nearly the main colour's grey is singled out.
  for (size_t i = 0; i < uses.size(); ++i) {
    if (i == main) continue;
    const bool fewer = uses[i].count < uses[main].count;
    const bool named = uses[i].unlabelled == 0 && uses[main].unlabelled == uses[main].count;
    if ((fewer || named) && std::abs(Grey(out.colours[i]) - Grey(out.main)) < kAlikeGreys) {
      out.singled_out.insert(out.colours[i]);
    }
  }
  return out;
}

Hatch HatchOf(BrushStyle brush) {
  switch (brush) {
    case BrushStyle::ForwardDiagonal: return Hatch::Forward;
    case BrushStyle::BackwardDiagonal: return Hatch::Backward;
    case BrushStyle::Cross: return Hatch::Cross;
    default: return Hatch::None;
  }
}

// A hatched bar: white, hatched and outlined in its colour.
Swatch HatchedSwatch(const QColor& colour, Hatch hatch) {
  Swatch s;
  s.fill = Qt::white;
  s.hatch = hatch;
  s.ink = colour;
  s.outline = 0.8;
  s.outline_colour = colour;
  return s;
}

// A bar that would print in the grey of bars beside it keeps its colour, striped white: a bar
// singled out in its series "\" and framed in black, a series beside another "/".
Swatch WhiteStriped(const QColor& colour, bool singled_out) {
  Swatch s;
  s.fill = colour;
  s.hatch = singled_out ? Hatch::Forward : Hatch::Backward;
  s.ink = Qt::white;
  s.ink_width = 1.4;
  if (singled_out) {
    s.outline = 1.6;
    s.outline_colour = Qt::black;
  }
  return s;
}

// Whether bar series `index` stands beside an earlier unhatched one whose colour prints in
// nearly its grey: its bars and its legend marker are then striped.
bool Striped(const Chart& model, const Layout& l, int index) {
  if (l.bars.size() < 2 || HatchOf(model.SeriesAt(index).brush) != Hatch::None) return false;
  const double grey = Grey(ColoursOf(model, index).main);
  for (int earlier : l.bars) {
    if (earlier == index) return false;
    if (HatchOf(model.SeriesAt(earlier).brush) == Hatch::None &&
        std::abs(Grey(ColoursOf(model, earlier).main) - grey) < kAlikeGreys) {
      return true;
    }
  }
  return false;
}

// The swatch of bar series `index`'s legend entry.
Swatch LegendSwatch(const Chart& model, const Layout& l, int index) {
  const Series& s = model.SeriesAt(index);
  const QColor colour = ToQColor(s.Count() > 0 ? ColoursOf(model, index).main : model.SeriesColor(index));
  const Hatch hatch = HatchOf(s.brush);
  if (hatch != Hatch::None) return HatchedSwatch(colour, hatch);
  if (Striped(model, l, index)) return WhiteStriped(colour, false);
  Swatch swatch;
  if (s.brush != BrushStyle::Clear) swatch.fill = colour;
  return swatch;
}

// The marks' size: the size of the chart's values on its axis, or the marks' own where that is
// larger.
int MarksSize(const Chart& model, const Layout& l) {
  int size = 0;
  for (int i = 0; i < model.SeriesCount(); ++i) {
    const Series& s = model.SeriesAt(i);
    if (s.active && s.marks.visible) size = std::max(size, s.marks.font_size);
  }
  const ChartAxis& value_axis = l.horizontal ? model.bottom_axis : model.left_axis;
  return std::max(size, value_axis.label_font_size);
}

ChartTexts TextsOf(const Chart& model, const Layout& l, const QSizeF& size) {
  ChartTexts t;
  t.size = size;
  t.frame = model.border_visible ? (model.border_width + 1) / 2.0 : 0;
  for (const std::string& line : model.title) t.title << platform::qt::FromUtf8(line);
  t.title_size = model.title_font_size;
  t.pie = l.bars.empty() && l.lines.empty() && !l.pies.empty();
  const ChartAxis& value_axis = l.horizontal ? model.bottom_axis : model.left_axis;
  const ChartAxis& category_axis = l.horizontal ? model.left_axis : model.bottom_axis;
  t.horizontal = l.horizontal;
  t.categories_shown = category_axis.visible;
  t.category_size = category_axis.label_font_size;
  t.upright = category_axis.label_angle != 0;
  t.values_shown = value_axis.visible;
  t.value_size = value_axis.label_font_size;
  t.automatic_min = value_axis.automatic_minimum;
  t.automatic_max = value_axis.automatic_maximum;
  t.categories = CategoryLabelsOf(l);
  t.marks_size = MarksSize(model, l);
  double lo = 0;
  double hi = 0;
  for (int index : l.bars) {
    const Series& s = model.SeriesAt(index);
    const double total = Total(s);
    BarValues bars;
    for (int k = 0; k < l.categories; ++k) {
      if (k >= s.Count()) {
        bars.values.emplace_back();
        bars.marks << QString();
        continue;
      }
      const ChartPoint& p = s.Points()[static_cast<size_t>(k)];
      bars.values.emplace_back(p.value);
      bars.marks << (s.marks.visible ? MarkText(s.marks, p, total) : QString());
      lo = std::min(lo, p.value);
      hi = std::max(hi, p.value);
    }
    t.bars.push_back(std::move(bars));
  }
  for (int index : l.lines) {
    const Series& s = model.SeriesAt(index);
    LineValues line;
    for (const ChartPoint& p : model.ShownPoints(index)) {
      line.values.push_back(p.value);
      lo = std::min(lo, p.value);
      hi = std::max(hi, p.value);
    }
    line.width = s.line_width;
    // A line's value is one number: shown to hundredths.
    if (s.marks.visible && line.Constant()) line.mark = ValueText(platform::RoundToDigits(line.values.front(), 2));
    t.lines.push_back(std::move(line));
  }
  for (int index : l.pies) {
    const Series& s = model.SeriesAt(index);
    const double total = Total(s);
    for (const ChartPoint& p : s.Points()) {
      t.slices.push_back(p.value);
      t.slice_marks << SliceMark(s.marks, p, total);
    }
  }
  t.value_min = value_axis.automatic_minimum ? lo : value_axis.minimum;
  t.value_max = value_axis.automatic_maximum ? hi : value_axis.maximum;
  if (!value_axis.automatic_maximum && t.value_max <= t.value_min) t.value_max = t.value_min + 1;
  // A pie names its slices beside them: it needs no legend.
  if (model.legend_visible && !t.pie) {
    std::set<QString> seen;
    for (int index : l.bars) {
      const QString entry = platform::qt::FromUtf8(model.SeriesAt(index).title).trimmed();
      if (!entry.isEmpty() && seen.insert(entry).second) t.legend << entry;
    }
  }
  return t;
}

ChartLook LookOf(const Chart& model, const Layout& l, const ChartTexts& t) {
  ChartLook look;
  look.title = ToQColor(model.title_font_color);
  if (model.band_tool) look.bands = ToQColor(model.band_tool->color1);
  if (model.legend_visible && !t.pie) {
    // The same entries as the texts' legend, in its order.
    std::set<QString> seen;
    for (int index : l.bars) {
      const QString entry = platform::qt::FromUtf8(model.SeriesAt(index).title).trimmed();
      if (entry.isEmpty() || !seen.insert(entry).second) continue;
      look.legend.push_back(LegendSwatch(model, l, index));
    }
  }
  for (int index : l.lines) {
    const Series& s = model.SeriesAt(index);
    const std::vector<ChartPoint> shown = model.ShownPoints(index);
    look.lines.push_back(s.color ? ToQColor(*s.color)
                                 : (shown.empty() || !shown.front().color ? ToQColor(model.SeriesColor(index))
                                                                          : ToQColor(*shown.front().color)));
  }
  for (int index : l.bars) {
    const Series& s = model.SeriesAt(index);
    const Hatch hatch = HatchOf(s.brush);
    const PointColours colours = ColoursOf(model, index);
    const bool striped = Striped(model, l, index);
    std::vector<std::optional<Swatch>> swatches(static_cast<size_t>(l.categories));
    for (int k = 0; k < s.Count(); ++k) {
      const Color c = model.DrawColor(index, k);
      if (hatch != Hatch::None) {
        swatches[static_cast<size_t>(k)] = HatchedSwatch(ToQColor(c), hatch);
      } else if (striped) {
        swatches[static_cast<size_t>(k)] = WhiteStriped(ToQColor(c), false);
      } else if (l.bars.size() == 1 && colours.singled_out.count(c) != 0) {
        swatches[static_cast<size_t>(k)] = WhiteStriped(ToQColor(c), true);
      }
    }
    look.bars.push_back(std::move(swatches));
  }
  return look;
}

// A set's border: a shade darker than its bars, or their own colour.
QColor BorderColour(const Series& s, const QColor& colour) {
  return s.brush == BrushStyle::Solid ? colour.darker(130) : colour;
}

// Whether a set of bars in `colour` keeps Qt Charts' default pen, which the chart's theme
// replaces by its own when the series is shown: an unhatched set whose border is black, the
// default pen's colour. A chart refilled keeps that pen (see ShapeOf).
bool ThemePen(const Series& s, const QColor& colour) {
  return HatchOf(s.brush) == Hatch::None && BorderColour(s, colour) == QPen().color();
}

void StyleBarSet(QBarSet* set, const Series& s, const QColor& color) {
  set->setColor(color);
  if (!ThemePen(s, color)) set->setPen(QPen(BorderColour(s, color)));
  if (s.brush == BrushStyle::Clear) set->setBrush(Qt::NoBrush);
  // Hatched bars the chart draws itself, outline and all.
  if (HatchOf(s.brush) != Hatch::None) {
    set->setBrush(Qt::NoBrush);
    set->setPen(Qt::NoPen);
  }
}

// A slice of its own near-white colour would vanish on the white page: it gets a grey edge. The
// others are asked for a black one, the default pen's colour, so Qt Charts' theme gives them its
// white edge, which parts neighbouring slices on a black-and-white printer too.
bool NearWhite(const QColor& c) { return c.lightness() >= 240; }

// The slices of pie series `i`, made apart from their series and styled before they join it.
QList<QPieSlice*> Slices(const Chart& model, int i) {
  const Series& s = model.SeriesAt(i);
  QList<QPieSlice*> slices;
  for (int k = 0; k < s.Count(); ++k) {
    auto* slice = new QPieSlice(QString(), s.Points()[static_cast<size_t>(k)].value);
    const QColor colour = ToQColor(model.DrawColor(i, k));
    slice->setColor(colour);
    slice->setBorderColor(NearWhite(colour) ? QColor(Qt::darkGray) : QColor(Qt::black));
    slice->setLabelVisible(false);
    slices.append(slice);
  }
  return slices;
}

// Pie series `i` of the model in `pie`, which showed another of as many slices, each keeping
// the theme's edge where it keeps it (see ShapeOf).
void RefillPie(QPieSeries* pie, const Chart& model, int i) {
  const Series& s = model.SeriesAt(i);
  const QList<QPieSlice*> slices = pie->slices();
  for (int k = 0; k < s.Count(); ++k) {
    QPieSlice* slice = slices[k];
    const QColor colour = ToQColor(model.DrawColor(i, k));
    slice->setValue(s.Points()[static_cast<size_t>(k)].value);
    slice->setColor(colour);
    if (NearWhite(colour)) slice->setBorderColor(Qt::darkGray);
  }
}

// Puts `values` into `set` in place of its own. Qt Charts lays all the bars out again at every
// value replaced, and makes them anew when a set is emptied and filled: where the set holds as
// many values, they are replaced unheard (the set's private part, its child, tells the chart)
// and the chart hears of the last one only, which lays out all the bars once.
void SetValues(QBarSet* set, const QList<qreal>& values) {
  QObject* tells = set->findChild<QObject*>(QString(), Qt::FindDirectChildrenOnly);
  if (set->count() != values.size() || tells == nullptr) {
    if (set->count() > 0) set->remove(0, set->count());
    set->append(values);
    return;
  }
  int last = -1;
  for (int k = 0; k < values.size(); ++k) {
    if (set->at(k) != values[k]) last = k;
  }
  if (last < 0) return;
  {
    const QSignalBlocker unheard(tells);
    for (int k = 0; k < last; ++k) {
      if (set->at(k) != values[k]) set->replace(k, values[k]);
    }
  }
  set->replace(last, values[last]);
}

// Selects the bars at `selected` alone, in `colour`.
void Select(QBarSet* set, const QList<int>& selected, const QColor& colour) {
  set->deselectAllBars();
  set->setSelectedColor(selected.isEmpty() ? QColor() : colour);
  set->selectBars(selected);
}

// One bar series: one set in its main colour whose other bars are selected in the second colour;
// where the points have more colours, a stacked series with one set per colour, holding 0 at
// the other sets' points.
bool Stacked(const Chart& model, const Layout& l) {
  return l.bars.size() == 1 && ColoursOf(model, l.bars.front()).colours.size() > 2;
}

void FillSingleBars(const QList<QBarSet*>& sets, const Chart& model, const Layout& l, const ChartLook& look) {
  const int index = l.bars.front();
  const Series& s = model.SeriesAt(index);
  const PointColours colours = ColoursOf(model, index);
  const bool decorated = HatchOf(s.brush) != Hatch::None;
  auto filled_by_chart = [&](int k) { return look.bars.front()[static_cast<size_t>(k)].has_value(); };
  if (!Stacked(model, l)) {
    QBarSet* set = sets.front();
    StyleBarSet(set, s, ToQColor(colours.main));
    QList<qreal> values;
    for (int k = 0; k < s.Count(); ++k) values << s.Points()[static_cast<size_t>(k)].value;
    SetValues(set, values);
    QList<int> selected;
    QColor selected_colour;
    for (int k = 0; k < s.Count(); ++k) {
      const Color c = model.DrawColor(index, k);
      if (c == colours.main && !filled_by_chart(k)) continue;
      selected << k;
      selected_colour = filled_by_chart(k) ? QColor(Qt::transparent) : ToQColor(c);
    }
    Select(set, selected, selected_colour);
    return;
  }
  for (size_t n = 0; n < colours.colours.size(); ++n) {
    const Color c = colours.colours[n];
    QBarSet* set = sets[static_cast<int>(n)];
    StyleBarSet(set, s, ToQColor(c));
    if (decorated || colours.singled_out.count(c) != 0) set->setBrush(Qt::NoBrush);
    QList<qreal> values;
    for (int k = 0; k < s.Count(); ++k) {
      values << (model.DrawColor(index, k) == c ? s.Points()[static_cast<size_t>(k)].value : 0.0);
    }
    SetValues(set, values);
    Select(set, {}, {});
  }
}

// The colours a series' points are drawn in, the most used first (among equals, the first used).
std::vector<std::pair<Color, int>> UsesOf(const Chart& model, int index) {
  const Series& s = model.SeriesAt(index);
  std::vector<std::pair<Color, int>> uses;  // draw colours by first use, with their counts
  for (int k = 0; k < s.Count(); ++k) {
    const Color c = model.DrawColor(index, k);
    auto use = std::find_if(uses.begin(), uses.end(), [c](const auto& u) { return u.first == c; });
    if (use == uses.end()) uses.emplace_back(c, 1);
    else ++use->second;
  }
  std::stable_sort(uses.begin(), uses.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  return uses;
}

// Several bar series stand side by side, one set each. A set has one colour and one for its
// selected bars, so a series shows its most frequent point colour and, on the bars selected for
// it, its second one (the report's own bar among the others); a rarer third colour is drawn in
// the second.
void FillSideBySideBars(const QList<QBarSet*>& sets, const Chart& model, const Layout& l) {
  for (size_t n = 0; n < l.bars.size(); ++n) {
    const int index = l.bars[n];
    const Series& s = model.SeriesAt(index);
    const std::vector<std::pair<Color, int>> uses = UsesOf(model, index);
    const Color main = uses.empty() ? model.SeriesColor(index) : uses.front().first;
    QBarSet* set = sets[static_cast<int>(n)];
    StyleBarSet(set, s, ToQColor(main));
    // Bars the chart fills itself show only their outline here, the selected ones too.
    const bool striped = Striped(model, l, index);
    if (striped) set->setBrush(Qt::NoBrush);
    const bool decorated = striped || HatchOf(s.brush) != Hatch::None;
    QList<qreal> values;
    for (int k = 0; k < l.categories; ++k) values << (k < s.Count() ? s.Points()[static_cast<size_t>(k)].value : 0.0);
    SetValues(set, values);
    QList<int> selected;
    for (int k = 0; k < s.Count(); ++k) {
      if (model.DrawColor(index, k) != main) selected << k;
    }
    const QColor second =
        uses.size() > 1 ? (decorated ? QColor(Qt::transparent) : ToQColor(uses[1].first)) : QColor();
    Select(set, selected, second);
  }
}

// The bar series of the chart's shape, with as many sets as it fills: filled before they join
// it, as a series is filled and then shown.
QAbstractBarSeries* NewBarSeries(const Chart& model, const Layout& l, const ChartLook& look) {
  QAbstractBarSeries* series = nullptr;
  if (Stacked(model, l)) {
    series = l.horizontal ? static_cast<QAbstractBarSeries*>(new QHorizontalStackedBarSeries())
                          : static_cast<QAbstractBarSeries*>(new QStackedBarSeries());
  } else {
    series = l.horizontal ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries())
                          : static_cast<QAbstractBarSeries*>(new QBarSeries());
  }
  const size_t count =
      l.bars.size() > 1 ? l.bars.size() : Stacked(model, l) ? ColoursOf(model, l.bars.front()).colours.size() : 1;
  QList<QBarSet*> sets;
  for (size_t n = 0; n < count; ++n) sets.append(new QBarSet(QString()));
  if (l.bars.size() == 1) FillSingleBars(sets, model, l, look);
  if (l.bars.size() > 1) FillSideBySideBars(sets, model, l);
  series->append(sets);
  return series;
}

// The points of line `n` of the chart: a line of one value runs across the whole plot.
QList<QPointF> LinePoints(const LineValues& values, const Layout& l) {
  const double last = l.categories - 0.5;
  QList<QPointF> points;
  if (values.Constant()) {
    points = {{-0.5, values.values.front()}, {last, values.values.front()}};
  } else {
    for (size_t k = 0; k < values.values.size(); ++k) points.append(QPointF(static_cast<double>(k), values.values[k]));
  }
  if (l.horizontal) {
    for (QPointF& p : points) p = QPointF(p.y(), p.x());
  }
  return points;
}

// A Qt chart's parts that a model's contents go into; the chart owns them.
struct QtParts {
  FittedChart* chart = nullptr;
  QAbstractBarSeries* bars = nullptr;
  std::vector<QLineSeries*> lines;
  std::vector<QPieSeries*> pies;
  QValueAxis* across = nullptr;  // the hidden axis across the categories, where a line needs one
};

bool ThroughPoints(const ChartTexts& texts) {
  return std::any_of(texts.lines.begin(), texts.lines.end(), [](const LineValues& line) { return !line.Constant(); });
}

// What decides the parts a chart is made of: charts of one shape differ only in what the parts
// hold, so one Qt chart can show them all in turn. Qt Charts keeps the categories a chart was
// first shown with where no axis across sets them, and only widens them: their count is part of
// the shape.
std::string ShapeOf(const Chart& model, const Layout& l, const ChartTexts& texts) {
  std::string shape = "pies " + std::to_string(l.pies.size()) + (l.horizontal ? " lying" : " upright");
  // A slice's black edge is Qt Charts' default pen's colour: the theme gives it its own white edge
  // (see StyleBarSet), which a refilled slice keeps; a near-white slice keeps its grey one.
  for (int index : l.pies) {
    shape += " slices";
    const Series& s = model.SeriesAt(index);
    for (int k = 0; k < s.Count(); ++k) shape += NearWhite(ToQColor(model.DrawColor(index, k))) ? "g" : "t";
  }
  if (l.bars.size() > 1) shape += " side by side " + std::to_string(l.bars.size());
  if (l.bars.size() == 1) {
    shape += Stacked(model, l) ? " stacked " + std::to_string(ColoursOf(model, l.bars.front()).colours.size()) : " bars";
  }
  // Sets that keep the theme's pen keep it when refilled; others are given theirs.
  shape += " theme pens ";
  if (l.bars.size() > 1) {
    for (int index : l.bars) {
      const std::vector<std::pair<Color, int>> uses = UsesOf(model, index);
      const Color main = uses.empty() ? model.SeriesColor(index) : uses.front().first;
      shape += ThemePen(model.SeriesAt(index), ToQColor(main)) ? "y" : "n";
    }
  } else if (l.bars.size() == 1) {
    const Series& s = model.SeriesAt(l.bars.front());
    const PointColours colours = ColoursOf(model, l.bars.front());
    if (Stacked(model, l)) {
      for (Color c : colours.colours) shape += ThemePen(s, ToQColor(c)) ? "y" : "n";
    } else {
      shape += ThemePen(s, ToQColor(colours.main)) ? "y" : "n";
    }
  }
  shape += " lines " + std::to_string(l.lines.size()) + (ThroughPoints(texts) ? " through points" : "");
  if (!l.bars.empty() || !l.lines.empty()) shape += " categories " + std::to_string(l.categories);
  return shape;
}

void Decorate(FittedChart* chart, const Chart& model) {
  if (model.gradient) {
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, ToQColor(model.gradient->start));
    gradient.setColorAt(1, ToQColor(model.gradient->end));
    chart->setBackgroundBrush(gradient);
  } else {
    chart->setBackgroundBrush(ToQColor(model.back_color));
  }
  chart->setBackgroundPen(model.border_visible ? QPen(ToQColor(model.border_color), model.border_width)
                                               : QPen(Qt::NoPen));
}

void FillBars(QtParts& parts, const Chart& model, const Layout& l, const ChartLook& look) {
  if (l.bars.size() == 1) FillSingleBars(parts.bars->barSets(), model, l, look);
  if (l.bars.size() > 1) FillSideBySideBars(parts.bars->barSets(), model, l);
}

void FillLines(QtParts& parts, const Chart& model, const Layout& l, const ChartTexts& texts,
               const std::vector<QColor>& colours) {
  for (size_t n = 0; n < l.lines.size(); ++n) {
    const Series& s = model.SeriesAt(l.lines[n]);
    parts.lines[n]->setPen(QPen(colours[n], s.line_width, ToPenStyle(s.line_style)));
    parts.lines[n]->replace(LinePoints(texts.lines[n], l));
  }
}

// The chart with the model's contents; Qt draws the plot, the chart its texts.
QtParts BuildParts(const Chart& model, const Layout& l, ChartTexts texts, ChartLook look) {
  QtParts parts;
  if (!l.bars.empty()) parts.bars = NewBarSeries(model, l, look);
  const std::vector<QColor> line_colours = look.lines;
  auto* chart = new FittedChart(std::move(texts), std::move(look));
  parts.chart = chart;
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setDropShadowEnabled(false);
  chart->setBackgroundRoundness(0);
  Decorate(chart, model);

  // Pies stand alone; bars and lines share one value axis and one hidden axis across the
  // categories, each category a unit wide, so that bar k stands at k.
  for (int i : l.pies) {
    auto* pie = new QPieSeries();
    pie->append(Slices(model, i));
    pie->setPieSize(chart->Plan().pie_size);
    chart->addSeries(pie);
    parts.pies.push_back(pie);
  }
  if (l.bars.empty() && l.lines.empty()) return parts;
  std::vector<QAbstractSeries*> placed;
  if (parts.bars != nullptr) {
    parts.bars->setLabelsVisible(false);
    chart->addSeries(parts.bars);
    placed.push_back(parts.bars);
  }
  for (size_t n = 0; n < l.lines.size(); ++n) parts.lines.push_back(new QLineSeries());
  FillLines(parts, model, l, chart->Texts(), line_colours);
  for (QLineSeries* line : parts.lines) {
    chart->addSeries(line);
    placed.push_back(line);
  }
  // The axes only carry the ranges: the chart draws the value axis itself. Bars stand at their
  // category numbers on their own; a line through its points needs an axis across that puts its
  // points there too.
  auto* value_axis = new QValueAxis();
  FittedChart::ApplyValues(value_axis, chart->Plan());
  value_axis->setVisible(false);
  value_axis->setTickCount(2);
  chart->addAxis(value_axis, l.horizontal ? Qt::AlignBottom : Qt::AlignLeft);
  if (ThroughPoints(chart->Texts())) {
    parts.across = new QValueAxis();
    parts.across->setRange(-0.5, l.categories - 0.5);
    parts.across->setVisible(false);
    parts.across->setTickCount(2);
    chart->addAxis(parts.across, l.horizontal ? Qt::AlignLeft : Qt::AlignBottom);
  }
  for (QAbstractSeries* series : placed) {
    series->attachAxis(value_axis);
    if (parts.across != nullptr) series->attachAxis(parts.across);
  }
  chart->AttachValueAxis(value_axis);
  return parts;
}

// The model's contents put into the parts of a chart of its shape, in place of what they held.
void Refill(QtParts& parts, const Chart& model, const Layout& l, ChartTexts texts, ChartLook look) {
  FillBars(parts, model, l, look);
  const std::vector<QColor> line_colours = look.lines;
  parts.chart->Refit(std::move(texts), std::move(look));
  Decorate(parts.chart, model);
  for (size_t n = 0; n < l.pies.size(); ++n) RefillPie(parts.pies[n], model, l.pies[n]);
  FillLines(parts, model, l, parts.chart->Texts(), line_colours);
  if (parts.across != nullptr) parts.across->setRange(-0.5, l.categories - 0.5);
}

struct Made {
  Layout layout;
  ChartTexts texts;
  ChartLook look;
};

// The texts of the chart at `size` on `paper`.
ChartTexts PaperTexts(const Chart& model, const Layout& layout, const QSizeF& size, const PaperTerms& paper) {
  ChartTexts texts = TextsOf(model, layout, size);
  texts.least_plot = paper.least_plot;
  texts.print_scale = paper.print_scale;
  texts.room = paper.room;
  // The title, the value axis and the legend keep their own size on paper where it prints at 7
  // points or more (the labels and values shrink down to that least, see ChartTexts::LeastSize).
  for (int* size : {&texts.title_size, &texts.value_size, &texts.legend_size}) *size = texts.Legible(*size);
  return texts;
}

Made Contents(const Chart& model, const QSizeF& size, const PaperTerms& paper) {
  Made made;
  made.layout = LayoutOf(model);
  made.texts = PaperTexts(model, made.layout, size, paper);
  made.look = LookOf(model, made.layout, made.texts);
  return made;
}

}  // namespace

QChart* BuildQChart(const Chart& model, const QSizeF& size, const PaperTerms& paper) {
  Made made = Contents(model, size, paper);
  FittedChart* chart = BuildParts(model, made.layout, std::move(made.texts), std::move(made.look)).chart;
  chart->FitAtOwnSize();
  return chart;
}

// Qt charts kept by shape, the most recently used first; a few dozen shapes serve every report of
// a class, and the charts of classes left behind give way to new ones.
class KeptCharts {
 public:
  // The parts kept for `shape`, first in line now; null when there are none.
  QtParts* Find(const std::string& shape) {
    auto found = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.shape == shape; });
    if (found == kept_.end()) return nullptr;
    kept_.splice(kept_.begin(), kept_, found);
    return &kept_.front().parts;
  }
  QtParts& Add(const std::string& shape, const QtParts& parts) {
    kept_.push_front({shape, parts});
    while (kept_.size() > kMost) {
      delete kept_.back().parts.chart;
      kept_.pop_back();
    }
    return kept_.front().parts;
  }

 private:
  static constexpr size_t kMost = 32;
  struct Kept {
    std::string shape;
    QtParts parts;
  };
  std::list<Kept> kept_;
};

void PaintChart(QPainter* painter, const Chart& model, const QSizeF& size, const PaperTerms& paper) {
  // Made once for the program's life: making a Qt chart costs more than refilling one.
  static auto* const kept = new KeptCharts();
  Made made = Contents(model, size, paper);
  const std::string shape = ShapeOf(model, made.layout, made.texts);
  QtParts* parts = kept->Find(shape);
  if (parts == nullptr) {
    parts = &kept->Add(shape, BuildParts(model, made.layout, std::move(made.texts), std::move(made.look)));
  } else {
    Refill(*parts, model, made.layout, std::move(made.texts), std::move(made.look));
  }
  parts->chart->FitAtOwnSize();
  PaintItemTree(painter, parts->chart);
}

QChart* BuildQChart(const Chart& model) { return BuildQChart(model, QSizeF(model.width, model.height)); }

int ReadableHeight(const Chart& model, int width, const PaperTerms& paper) {
  return static_cast<int>(ReadableHeight(PaperTexts(model, LayoutOf(model), QSizeF(width, model.height), paper)));
}

QSizeF ReadableSize(const Chart& model, int width, const PaperTerms& paper) {
  return ReadableSize(PaperTexts(model, LayoutOf(model), QSizeF(width, model.height), paper));
}

}  // namespace charts::qt
