/*
 * Turns a report chart model into a Qt Charts chart. LayoutOf sorts the active series into bars,
 * lines and pies and counts the categories. TextsOf gathers every text and value range the fitting
 * code needs. BuildUnfitted makes a FittedChart from those texts and then adds series and axes
 * styled from that chart's plan. Pies stand alone, while bars and lines share one hidden category
 * axis, whose names the chart draws itself, and one value axis. ReadableHeight and
 * DocumentChartSize reuse the layout and texts without building any chart.
 */
#include "platform/qt/qchartbuilder.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QGraphicsLayout>
#include <QHorizontalBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLinearGradient>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <set>

#include "platform/numbertext.h"
#include "platform/qt/chartfit.h"
#include "platform/qt/modelstyle.h"
#include "platform/qt/fittedchart.h"
#include "platform/qt/plaintext.h"

namespace platform::qt {

using reportmodel::BrushStyle;
using reportmodel::Chart;
using reportmodel::ChartAxis;
using reportmodel::ChartPoint;
using reportmodel::Color;
using reportmodel::MarksStyle;
using reportmodel::Series;
using reportmodel::SeriesKind;
using reportmodel::SeriesMarks;

namespace {

QString ValueText(double value) { return QString::fromStdString(RealText(value)); }

// Builds one mark in the series' marks style. The percentage is rounded to a whole number: a value
// of 1 in a total of 3 gives 33%. A total of zero or less gives 0% instead of dividing.
QString MarkText(const SeriesMarks& marks, const ChartPoint& p, double total) {
  const QString percent =
      total > 0 ? ValueText(RoundToDigits(p.value * 100.0 / total, 0)) + "%" : QString("0%");
  const QString label = FromUtf8(p.label);
  switch (marks.style) {
    case MarksStyle::Value: return ValueText(p.value);
    case MarksStyle::Percent: return percent;
    case MarksStyle::Label: return label;
    case MarksStyle::LabelValue: return label + " " + ValueText(p.value);
    case MarksStyle::LabelPercent: return label + " " + percent;
  }
  // Reached for any style the switch does not list, which gets an empty mark.
  return {};
}

bool IsBar(SeriesKind kind) { return kind == SeriesKind::Bar || kind == SeriesKind::HorizBar; }

// The series a chart draws, sorted by kind.
struct Layout {
  // Indices into the model's series, kept in model order.
  std::vector<int> bars;
  std::vector<int> lines;
  std::vector<int> pies;
  // The largest shown point count of any bar or line series, so a shorter series leaves the last
  // categories empty.
  int categories = 0;
  const std::vector<ChartPoint>* label_points = nullptr;  // the first bar series' points
  // Set as soon as any bar series is horizontal; the whole chart then swaps its category and value
  // axes.
  bool horizontal = false;
};

// Skips inactive series, and bar or line series with no shown points; pies are kept whatever their
// point count. The first bar series found supplies the category labels.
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
      // Points into the model's own vector, so the Layout is valid only while the model is.
      if (l.label_points == nullptr) l.label_points = &s.Points();
    } else {
      l.lines.push_back(i);
    }
    l.categories = std::max(l.categories, count);
  }
  return l;
}

// Category names must differ for Qt Charts, which drops a repeated one with its bar. A blank or
// repeated label gets its index appended in invisible digits (the axis never shows them: the
// labels are drawn apart), so no two can meet.
QStringList CategoryKeys(const QStringList& labels) {
  // Four invisible characters used as the digits of a base-4 number.
  static const QChar kDigits[4] = {QChar(0x200C), QChar(0x200D), QChar(0x2060), QChar(0xFEFF)};
  QStringList keys;
  std::set<QString> seen;
  for (int i = 0; i < labels.size(); ++i) {
    // Keys are compared after escaping, in the form they are handed to the axis.
    QString key = EscapedForRichText(labels[i]);
    if (key.trimmed().isEmpty() || seen.count(key) != 0) {
      // A zero-width space separates the label from the index, which is then written least
      // significant digit first. Index 6 gives digit 2 and then digit 1 (6 % 4 = 2, 6 / 4 = 1);
      // index 0 gives a single digit.
      key += QChar(0x200B);
      for (int n = i;; n /= 4) {
        key += kDigits[n % 4];
        if (n < 4) break;
      }
    }
    while (seen.count(key) != 0) key += QChar(0x200B);
    seen.insert(key);
    keys << key;
  }
  return keys;
}

// One label per category: the first bar series' labels, blank beyond its points.
QStringList CategoryLabelsOf(const Layout& l) {
  QStringList labels;
  for (int k = 0; k < l.categories; ++k) {
    // Categories beyond the label series' point count, which come from a longer series, get a
    // blank label.
    const bool labelled = l.label_points && k < static_cast<int>(l.label_points->size());
    labels << (labelled ? FromUtf8((*l.label_points)[static_cast<size_t>(k)].label) : QString());
  }
  return labels;
}

// Measures without building anything, which is why ReadableHeight can call it alone.
ChartTexts TextsOf(const Chart& model, const Layout& l, const QSizeF& size) {
  ChartTexts t;
  t.size = size;
  // Half the border width, rounded up as in BuildUnfitted: a width of 3 leaves 2.
  t.frame = model.border_visible ? (model.border_width + 1) / 2.0 : 0;
  for (const std::string& line : model.title) t.title << FromUtf8(line);
  t.title_size = model.title_font_size;
  // Counts as a pie chart only when it has pies and no shown bar or line series.
  t.pie = l.bars.empty() && l.lines.empty() && !l.pies.empty();
  const ChartAxis& value_axis = l.horizontal ? model.bottom_axis : model.left_axis;
  const ChartAxis& category_axis = l.horizontal ? model.left_axis : model.bottom_axis;
  t.horizontal = l.horizontal;
  t.categories_shown = category_axis.visible;
  t.category_size = category_axis.label_font_size;
  // Any nonzero label angle counts as upright.
  t.upright = category_axis.label_angle != 0;
  t.values_shown = value_axis.visible;
  t.value_size = value_axis.label_font_size;
  t.automatic_min = value_axis.automatic_minimum;
  t.automatic_max = value_axis.automatic_maximum;
  t.categories = CategoryLabelsOf(l);
  // Both ends start at 0, so the automatic range always includes zero: values from 5 to 9 give a
  // range of 0 to 9.
  double lo = 0;
  double hi = 0;
  int marks = 8;
  bool any_marks = false;
  for (int index : l.bars) {
    const Series& s = model.SeriesAt(index);
    // Bars contribute every point of the series to the range and the widest mark; lines contribute
    // only their shown points.
    for (const ChartPoint& p : s.Points()) {
      lo = std::min(lo, p.value);
      hi = std::max(hi, p.value);
      if (s.marks.visible) {
        const QString text = ValueText(p.value);
        // The widest mark is judged by character count, not by drawn width.
        if (text.size() > t.widest_mark.size()) t.widest_mark = text;
      }
    }
  }
  for (int index : l.lines) {
    for (const ChartPoint& p : model.ShownPoints(index)) {
      lo = std::min(lo, p.value);
      hi = std::max(hi, p.value);
    }
  }
  // The marks font is the smallest one of any active series with visible marks, of whatever kind,
  // and 8 when no series shows marks.
  for (int i = 0; i < model.SeriesCount(); ++i) {
    const Series& s = model.SeriesAt(i);
    if (s.active && s.marks.visible) {
      marks = any_marks ? std::min(marks, s.marks.font_size) : s.marks.font_size;
      any_marks = true;
    }
  }
  t.marks_size = marks;
  for (int index : l.pies) {
    const Series& s = model.SeriesAt(index);
    if (!s.marks.visible) continue;
    double total = 0;
    // Each pie mark is measured with its own series' total, so its percentages match what the
    // slices show.
    for (const ChartPoint& p : s.Points()) total += p.value;
    for (const ChartPoint& p : s.Points()) {
      const QString text = MarkText(s.marks, p, total);
      if (text.size() > t.widest_mark.size()) t.widest_mark = text;
    }
  }
  t.value_min = value_axis.automatic_minimum ? lo : value_axis.minimum;
  t.value_max = value_axis.automatic_maximum ? hi : value_axis.maximum;
  // A fixed maximum at or below the minimum is raised to one above it: a minimum of 10 with a
  // maximum of 5 becomes 10 to 11. An automatic maximum is left as found.
  if (!value_axis.automatic_maximum && t.value_max <= t.value_min) t.value_max = t.value_min + 1;
  if (model.legend_visible) {
    std::set<QString> seen;
    auto add = [&](const std::string& text) {
      const QString entry = FromUtf8(text).trimmed();
      // Entries are trimmed, and blank or repeated ones are dropped, so two pies with the same
      // labels list each label once.
      if (!entry.isEmpty() && seen.insert(entry).second) t.legend << entry;
    };
    if (t.pie) {
      for (int index : l.pies) {
        for (const ChartPoint& p : model.SeriesAt(index).Points()) add(p.label);
      }
    } else {
      // Outside a pie chart, only the titles of bar series enter the legend; line series do not.
      for (int index : l.bars) add(model.SeriesAt(index).title);
    }
  }
  return t;
}

void StyleBarSet(QBarSet* set, const Series& s, QColor color, const ChartPlan& plan) {
  set->setLabelFont(ChartFont(plan.marks_size));
  set->setColor(color);
  QBrush brush(color, ToBrushStyle(s.brush));
  set->setBrush(brush);
  // Solid bars get an edge darker than their fill by Qt's factor of 130; patterned bars get an
  // edge in the fill colour itself.
  set->setBorderColor(s.brush == BrushStyle::Solid ? color.darker(130) : color);
  set->setLabelColor(Qt::black);
}

void StyleBarSeries(QAbstractBarSeries* series, const Series& s, const ChartPlan& plan) {
  // The plan decides whether bar marks are turned a quarter turn.
  series->setLabelsAngle(plan.marks_upright ? -90 : 0);
  series->setLabelsVisible(s.marks.visible);
  series->setLabelsFormat("@value");
  // Fifteen digits, so a mark shows the stored value instead of Qt's default of six significant
  // digits.
  series->setLabelsPrecision(15);
  series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
}

// Legend entries without a name (lines of averages, the colour sets of a single bar series) or
// repeating one tell nothing.
void HideBlankLegendEntries(QChart* chart) {
  // The first marker with each trimmed label stays visible; later markers with the same label, and
  // every blank one, are hidden.
  std::set<QString> shown;
  for (QLegendMarker* marker : chart->legend()->markers()) {
    const QString label = marker->label().trimmed();
    marker->setVisible(!label.isEmpty() && shown.insert(label).second);
  }
}

// A slice of its own near-white colour would vanish on the white page: it gets a grey edge.
bool NearWhite(const QColor& c) { return c.lightness() >= 240; }

// The chart with the model's contents, its texts not yet fitted.
FittedChart* BuildUnfitted(const Chart& model, const QSizeF& size) {
  const Layout l = LayoutOf(model);
  // The chart is made from the texts first, so its plan (mark size, pie size, axis ranges) is
  // ready for the styling below.
  auto* chart = new FittedChart(TextsOf(model, l, size));
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setDropShadowEnabled(false);
  chart->setBackgroundRoundness(0);
  chart->setTitleBrush(ToQColor(model.title_font_color));
  // A border is drawn on the chart's edge: half of it would fall outside the chart.
  const qreal frame = model.border_visible ? (model.border_width + 1) / 2.0 : 0;
  chart->layout()->setContentsMargins(frame, frame, frame, frame);
  if (model.gradient) {
    // Runs from top to bottom over the chart's whole rectangle, from the start colour to the end
    // colour.
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, ToQColor(model.gradient->start));
    gradient.setColorAt(1, ToQColor(model.gradient->end));
    chart->setBackgroundBrush(gradient);
  } else {
    chart->setBackgroundBrush(ToQColor(model.back_color));
  }
  chart->setBackgroundPen(model.border_visible
                              ? QPen(ToQColor(model.border_color), model.border_width)
                              : QPen(Qt::NoPen));

  // Pies stand alone; bars and lines share one category axis and one value axis.
  for (int i : l.pies) {
    const Series& s = model.SeriesAt(i);
    auto* pie = new QPieSeries();
    double total = 0;
    for (const ChartPoint& p : s.Points()) total += p.value;
    for (int k = 0; k < s.Count(); ++k) {
      const ChartPoint& p = s.Points()[static_cast<size_t>(k)];
      // The label set here is replaced by the mark text below; the legend text is set only once
      // the series has been added.
      auto* slice = pie->append(EscapedForRichText(p.label), p.value);
      const QColor colour = ToQColor(model.DrawColor(i, k));
      slice->setColor(colour);
      slice->setBorderColor(NearWhite(colour) ? QColor(Qt::darkGray) : QColor(Qt::black));
      slice->setLabelFont(ChartFont(chart->Plan().marks_size));
      slice->setLabelVisible(s.marks.visible);
      slice->setLabel(EscapedForRichText(MarkText(s.marks, p, total)));
    }
    // Slice marks need room around the pie; without them the pie may fill its area.
    pie->setPieSize(s.marks.visible ? chart->Plan().pie_size : 0.85);
    chart->addSeries(pie);
    // The legend names the slices by their labels, even where the marks show percentages.
    const QList<QLegendMarker*> markers = chart->legend()->markers(pie);
    for (int k = 0; k < markers.size() && k < s.Count(); ++k) {
      markers[k]->setLabel(EscapedForRichText(s.Points()[static_cast<size_t>(k)].label));
    }
  }
  // A chart made only of pies needs no axes.
  if (l.bars.empty() && l.lines.empty()) {
    HideBlankLegendEntries(chart);
    return chart;
  }

  std::vector<QAbstractSeries*> placed;
  if (l.bars.size() == 1) {
    // One bar series: a stacked series with one set per colour shows every point in its own
    // colour; the other sets hold 0 there.
    const int index = l.bars.front();
    const Series& s = model.SeriesAt(index);
    QAbstractBarSeries* series = l.horizontal ? static_cast<QAbstractBarSeries*>(new QHorizontalStackedBarSeries())
                                              : static_cast<QAbstractBarSeries*>(new QStackedBarSeries());
    std::vector<Color> colours;
    for (int k = 0; k < s.Count(); ++k) {
      const Color c = model.DrawColor(index, k);
      // Distinct colours, in the order they are first used; each one becomes a set.
      if (std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
    }
    for (Color c : colours) {
      // Every set carries the series title, so the legend keeps a single entry for the series once
      // repeated entries are hidden.
      auto* set = new QBarSet(EscapedForRichText(s.title));
      StyleBarSet(set, s, ToQColor(c), chart->Plan());
      // With colours red, blue, red, the red set holds the values at 0 and 2 and a 0 at index 1,
      // and the blue set holds only the value at index 1. Stacked, each bar then shows its single
      // nonzero set.
      for (int k = 0; k < s.Count(); ++k) {
        *set << (model.DrawColor(index, k) == c ? s.Points()[static_cast<size_t>(k)].value : 0.0);
      }
      series->append(set);
    }
    StyleBarSeries(series, s, chart->Plan());
    chart->addSeries(series);
    placed.push_back(series);
  } else if (!l.bars.empty()) {
    // Several bar series stand side by side, one set each. A set has one colour and one for its
    // selected bars, so a series shows its most frequent point colour and, on the bars selected
    // for it, its second one (the report's own bar among the others); a rarer third colour is
    // drawn in the second.
    QAbstractBarSeries* series = l.horizontal ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries())
                                              : static_cast<QAbstractBarSeries*>(new QBarSeries());
    for (int index : l.bars) {
      const Series& s = model.SeriesAt(index);
      std::vector<std::pair<Color, int>> uses;  // draw colours by first use, with their counts
      for (int k = 0; k < s.Count(); ++k) {
        const Color c = model.DrawColor(index, k);
        auto use = std::find_if(uses.begin(), uses.end(), [c](const auto& u) { return u.first == c; });
        if (use == uses.end()) uses.emplace_back(c, 1);
        else ++use->second;
      }
      // The stable sort keeps first-use order among equal counts: colours A, B, B, A make A the
      // main colour.
      std::stable_sort(uses.begin(), uses.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
      // A series with no points takes its series colour.
      const Color main = uses.empty() ? model.SeriesColor(index) : uses.front().first;
      auto* set = new QBarSet(EscapedForRichText(s.title));
      StyleBarSet(set, s, ToQColor(main), chart->Plan());
      if (uses.size() > 1) set->setSelectedColor(ToQColor(uses[1].first));
      // Each set is padded with zeros up to the category count, so all the sets line up.
      for (int k = 0; k < l.categories; ++k) {
        *set << (k < s.Count() ? s.Points()[static_cast<size_t>(k)].value : 0.0);
      }
      for (int k = 0; k < s.Count(); ++k) {
        // Points not in the main colour are selected, so they are drawn in the set's selected
        // colour, the second most used.
        if (model.DrawColor(index, k) != main) set->selectBar(k);
      }
      series->append(set);
      // Label settings belong to the shared series, so the marks settings of the last bar series
      // apply to every set.
      StyleBarSeries(series, s, chart->Plan());
    }
    chart->addSeries(series);
    placed.push_back(series);
  }
  for (int index : l.lines) {
    const Series& s = model.SeriesAt(index);
    auto* line = new QLineSeries();
    const std::vector<ChartPoint> shown = model.ShownPoints(index);
    // The line takes the series' own colour, or else its first shown point's colour, or else the
    // model's series colour.
    QColor colour = s.color ? ToQColor(*s.color)
                            : (shown.empty() || !shown.front().color
                                   ? ToQColor(model.SeriesColor(index))
                                   : ToQColor(*shown.front().color));
    line->setPen(QPen(colour, s.line_width, ToPenStyle(s.line_style)));
    // Point k sits at index k, on category k; a horizontal chart swaps x and y.
    for (size_t k = 0; k < shown.size(); ++k) {
      if (l.horizontal) {
        line->append(shown[k].value, static_cast<double>(k));
      } else {
        line->append(static_cast<double>(k), shown[k].value);
      }
    }
    line->setPointLabelsFont(ChartFont(chart->Plan().marks_size));
    line->setPointLabelsVisible(s.marks.visible);
    line->setPointLabelsFormat("@yPoint");
    chart->addSeries(line);
    placed.push_back(line);
  }

  // The category axis carries one category per point and draws none of their names: the chart
  // draws them itself, whole, as plain text.
  auto* category_axis = new QBarCategoryAxis();
  // Keys, not labels, are used, so blank or repeated labels still get a category of their own.
  category_axis->append(CategoryKeys(CategoryLabelsOf(l)));
  category_axis->setLabelsVisible(false);
  category_axis->setLineVisible(false);
  category_axis->setVisible(false);
  category_axis->setTruncateLabels(false);
  FittedChart::ApplyCategories(category_axis, chart->Plan());
  auto* value_axis = new QValueAxis();
  const ChartAxis& value_model = l.horizontal ? model.bottom_axis : model.left_axis;
  // The value range comes from the plan.
  FittedChart::ApplyValues(value_axis, chart->Plan());
  value_axis->setLabelFormat("%g");
  value_axis->setTruncateLabels(false);
  value_axis->setVisible(value_model.visible);
  // The band tool shades alternate value bands in its first colour.
  if (model.band_tool) {
    value_axis->setShadesVisible(true);
    value_axis->setShadesBrush(ToQColor(model.band_tool->color1));
    value_axis->setShadesPen(Qt::NoPen);
  }
  chart->addAxis(category_axis, l.horizontal ? Qt::AlignLeft : Qt::AlignBottom);
  chart->addAxis(value_axis, l.horizontal ? Qt::AlignBottom : Qt::AlignLeft);
  // Series are attached only after both axes have been added to the chart.
  for (QAbstractSeries* series : placed) {
    series->attachAxis(category_axis);
    series->attachAxis(value_axis);
  }
  chart->AttachAxes(category_axis, value_axis);
  HideBlankLegendEntries(chart);
  return chart;
}

}  // namespace

// The texts are fitted once the chart is complete, at the size it was built for.
QChart* BuildQChart(const Chart& model, const QSizeF& size) {
  FittedChart* chart = BuildUnfitted(model, size);
  chart->FitAtOwnSize();
  return chart;
}

QChart* BuildQChart(const Chart& model) { return BuildQChart(model, QSizeF(model.width, model.height)); }

int ReadableHeight(const Chart& model, int width) {
  // Builds no chart: only the layout and the texts are measured.
  return static_cast<int>(ReadableHeight(TextsOf(model, LayoutOf(model), QSizeF(width, model.height))));
}

QSizeF DocumentChartSize(const Chart& model) {
  // A chart without a positive width or height keeps its own size, with negatives clamped to 0:
  // 300 by -5 gives 300 by 0.
  if (model.width <= 0 || model.height <= 0) return QSizeF(std::max(model.width, 0), std::max(model.height, 0));
  return QSizeF(model.width, ReadableHeight(model, model.width));
}

}  // namespace platform::qt
