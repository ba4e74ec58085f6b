#include "platform/qt/chartobject.h"

#include <QAbstractTextDocumentLayout>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSceneResizeEvent>
#include <QGraphicsTextItem>
#include <QHorizontalBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPicture>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextOption>
#include <QTimer>
#include <QElapsedTimer>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <set>

#include "platform/numbertext.h"
#include "platform/qt/chartfit.h"
#include "platform/qt/plaintext.h"

namespace platform::qt {

namespace {

QColor ToQColor(Color c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

Qt::BrushStyle ToBrushStyle(BrushStyle style) {
  switch (style) {
    case BrushStyle::Solid: return Qt::SolidPattern;
    case BrushStyle::Clear: return Qt::NoBrush;
    case BrushStyle::ForwardDiagonal: return Qt::FDiagPattern;
    case BrushStyle::BackwardDiagonal: return Qt::BDiagPattern;
    case BrushStyle::Cross: return Qt::CrossPattern;
  }
  return Qt::SolidPattern;
}

Qt::PenStyle ToPenStyle(PenStyle style) {
  switch (style) {
    case PenStyle::Solid: return Qt::SolidLine;
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::DashDot: return Qt::DashDotLine;
  }
  return Qt::SolidLine;
}

QString ValueText(double value) { return QString::fromStdString(RealText(value)); }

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
  return {};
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

// Category names must differ for Qt Charts, which drops a repeated one with its bar. A blank or
// repeated label gets its index appended in invisible digits (the axis never shows them: the
// labels are drawn apart), so no two can meet.
QStringList CategoryKeys(const QStringList& labels) {
  static const QChar kDigits[4] = {QChar(0x200C), QChar(0x200D), QChar(0x2060), QChar(0xFEFF)};
  QStringList keys;
  std::set<QString> seen;
  for (int i = 0; i < labels.size(); ++i) {
    QString key = EscapedForRichText(labels[i]);
    if (key.trimmed().isEmpty() || seen.count(key) != 0) {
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
    const bool labelled = l.label_points && k < static_cast<int>(l.label_points->size());
    labels << (labelled ? FromUtf8((*l.label_points)[static_cast<size_t>(k)].label) : QString());
  }
  return labels;
}

ChartTexts TextsOf(const Chart& model, const Layout& l, const QSizeF& size) {
  ChartTexts t;
  t.size = size;
  t.frame = model.border_visible ? (model.border_width + 1) / 2.0 : 0;
  for (const std::string& line : model.title) t.title << FromUtf8(line);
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
  double lo = 0;
  double hi = 0;
  int marks = 8;
  bool any_marks = false;
  for (int index : l.bars) {
    const Series& s = model.SeriesAt(index);
    for (const ChartPoint& p : s.Points()) {
      lo = std::min(lo, p.value);
      hi = std::max(hi, p.value);
      if (s.marks.visible) {
        const QString text = ValueText(p.value);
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
    for (const ChartPoint& p : s.Points()) total += p.value;
    for (const ChartPoint& p : s.Points()) {
      const QString text = MarkText(s.marks, p, total);
      if (text.size() > t.widest_mark.size()) t.widest_mark = text;
    }
  }
  t.value_min = value_axis.automatic_minimum ? lo : value_axis.minimum;
  t.value_max = value_axis.automatic_maximum ? hi : value_axis.maximum;
  if (!value_axis.automatic_maximum && t.value_max <= t.value_min) t.value_max = t.value_min + 1;
  if (model.legend_visible) {
    std::set<QString> seen;
    auto add = [&](const std::string& text) {
      const QString entry = FromUtf8(text).trimmed();
      if (!entry.isEmpty() && seen.insert(entry).second) t.legend << entry;
    };
    if (t.pie) {
      for (int index : l.pies) {
        for (const ChartPoint& p : model.SeriesAt(index).Points()) add(p.label);
      }
    } else {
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
  set->setBorderColor(s.brush == BrushStyle::Solid ? color.darker(130) : color);
  set->setLabelColor(Qt::black);
}

void StyleBarSeries(QAbstractBarSeries* series, const Series& s, const ChartPlan& plan) {
  series->setLabelsAngle(plan.marks_upright ? -90 : 0);
  series->setLabelsVisible(s.marks.visible);
  series->setLabelsFormat("@value");
  series->setLabelsPrecision(15);
  series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
}

// Legend entries without a name (lines of averages, the colour sets of a single bar series) or
// repeating one tell nothing.
void HideBlankLegendEntries(QChart* chart) {
  std::set<QString> shown;
  for (QLegendMarker* marker : chart->legend()->markers()) {
    const QString label = marker->label().trimmed();
    marker->setVisible(!label.isEmpty() && shown.insert(label).second);
  }
}

// A slice of its own near-white colour would vanish on the white page: it gets a grey edge.
bool NearWhite(const QColor& c) { return c.lightness() >= 240; }

constexpr qreal kLeastFittedWidth = 120;
constexpr qreal kLeastFittedHeight = 80;

// A Qt chart that keeps its texts fitted to its size: it plans them when built and again when a
// view resizes it, and draws the category labels itself as plain text, every one of them.
class FittedChart : public QChart {
 public:
  explicit FittedChart(ChartTexts texts) : texts_(std::move(texts)), plan_(PlanChart(texts_)) {
    connect(this, &QChart::plotAreaChanged, this, [this] { PlaceLabels(); });
  }

  // The plan for the chart's size as built: series, axes and fonts take it before they are
  // added, when setting them costs nothing.
  const ChartPlan& Plan() const { return plan_; }

  void AttachAxes(QBarCategoryAxis* categories, QValueAxis* values) {
    categories_ = categories;
    values_ = values;
  }

  // Lays the chart out at its own size with the plan it was built with.
  void FitAtOwnSize() {
    Apply();
    resize(texts_.size);
    Settle();
  }

 protected:
  void resizeEvent(QGraphicsSceneResizeEvent* event) override {
    QChart::resizeEvent(event);
    // A view not laid out yet hands its chart a token size (a child widget's 100 × 30): the
    // chart keeps its plan until it gets a real one.
    const QSizeF size = event->newSize();
    if (size.width() >= kLeastFittedWidth && size.height() >= kLeastFittedHeight && size != texts_.size) {
      texts_.size = size;
      plan_ = PlanChart(texts_);
      Apply();
      Settle();
    }
  }

 private:
  // After the layout: where Qt's plot differs from the plan enough to matter, plans once more
  // with the difference known; then the labels go to their bars.
  void Settle() {
    LayOut();
    const QRectF actual = plotArea();
    const bool lower = actual.height() + 1 < plan_.plot.height();
    // The labels' room across their axis is what the plan gave them beside the plot.
    const bool crowded = texts_.horizontal ? actual.left() + 0.5 < plan_.plot.left()
                                           : actual.bottom() > plan_.plot.bottom() + 0.5;
    if (lower || crowded || (plan_.labels_fit && !CategoriesFit(plan_, texts_, actual))) {
      PlotCorrection c;
      c.left = actual.left() - plan_.plot.left();
      c.top = actual.top() - plan_.plot.top();
      c.right = actual.right() - plan_.plot.right();
      c.bottom = actual.bottom() - plan_.plot.bottom();
      plan_ = PlanChart(texts_, c);
      Apply();
      LayOut();
    }
    PlaceLabels();
  }

  void LayOut() {
    layout()->invalidate();
    layout()->activate();
  }

  // Hands the plan to Qt. Every change of a font, a range or a margin makes Qt redo the bars
  // and their marks, so only real changes are passed on.
  void Apply() {
    QStringList lines;
    for (const QString& line : plan_.title_lines) lines << EscapedForRichText(line);
    const QString title = lines.join("<br>");
    if (this->title() != title) setTitle(title);
    const QFont title_font = ChartFont(plan_.title_size);
    if (titleFont() != title_font) setTitleFont(title_font);
    if (margins() != plan_.margins.toMargins()) setMargins(plan_.margins.toMargins());
    const QFont legend_font = ChartFont(plan_.legend_size);
    if (legend()->font() != legend_font) legend()->setFont(legend_font);
    const Qt::Alignment side = plan_.legend_beside ? Qt::AlignRight : Qt::AlignTop;
    if (legend()->alignment() != side) legend()->setAlignment(side);
    if (legend()->isVisible() != plan_.legend_shown) legend()->setVisible(plan_.legend_shown);
    const QFont marks = ChartFont(plan_.marks_size);
    const qreal angle = plan_.marks_upright ? -90 : 0;
    for (QAbstractSeries* series : this->series()) {
      if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
        if (bars->labelsAngle() != angle) bars->setLabelsAngle(angle);
        for (QBarSet* set : bars->barSets()) {
          if (set->labelFont() != marks) set->setLabelFont(marks);
        }
      } else if (auto* pie = qobject_cast<QPieSeries*>(series)) {
        const bool marked = !pie->slices().isEmpty() && pie->slices().front()->isLabelVisible();
        if (marked && pie->pieSize() != plan_.pie_size) pie->setPieSize(plan_.pie_size);
        for (QPieSlice* slice : pie->slices()) {
          if (slice->labelFont() != marks) slice->setLabelFont(marks);
        }
      } else if (auto* line = qobject_cast<QLineSeries*>(series)) {
        if (line->pointLabelsFont() != marks) line->setPointLabelsFont(marks);
      }
    }
    if (values_ != nullptr) ApplyValues(values_, plan_);
    if (categories_ != nullptr) ApplyCategories(categories_, plan_);
    if (made_ != plan_.categories) MakeLabels();
  }

 public:
  // The category axis draws no label; it still carries the labels' font and angle.
  static void ApplyCategories(QBarCategoryAxis* categories, const ChartPlan& plan) {
    const QFont font = ChartFont(plan.categories.point_size);
    if (categories->labelsFont() != font) categories->setLabelsFont(font);
    const int angle = plan.categories.upright ? -90 : 0;
    if (categories->labelsAngle() != angle) categories->setLabelsAngle(angle);
  }

  static void ApplyValues(QValueAxis* values, const ChartPlan& plan) {
    const QFont font = ChartFont(plan.value_size);
    if (values->labelsFont() != font) values->setLabelsFont(font);
    if (values->min() != plan.value_min || values->max() != plan.value_max) {
      values->setRange(plan.value_min, plan.value_max);
    }
    if (plan.tick_step > 0) {
      const double anchor = std::ceil(plan.value_min / plan.tick_step - 1e-9) * plan.tick_step;
      if (values->tickType() != QValueAxis::TicksDynamic) values->setTickType(QValueAxis::TicksDynamic);
      if (values->tickAnchor() != anchor) values->setTickAnchor(anchor);
      if (values->tickInterval() != plan.tick_step) values->setTickInterval(plan.tick_step);
    }
  }

 private:
  static QGraphicsTextItem* PlainText(QGraphicsItem* parent, const QStringList& lines, int point_size,
                                      const QColor& colour, Qt::Alignment alignment) {
    auto* item = new QGraphicsTextItem(parent);
    item->document()->setDocumentMargin(0);
    item->setFont(ChartFont(point_size));
    item->setDefaultTextColor(colour.isValid() ? colour : QColor(Qt::black));
    QTextOption option;
    option.setAlignment(alignment);
    option.setWrapMode(QTextOption::NoWrap);
    item->document()->setDefaultTextOption(option);
    item->setPlainText(lines.join('\n'));
    item->setTextWidth(item->document()->idealWidth() + 1);
    item->setZValue(10);
    return item;
  }

  void MakeLabels() {
    for (QGraphicsTextItem* item : labels_) delete item;
    labels_.clear();
    delete key_;
    key_ = nullptr;
    made_ = plan_.categories;
    const CategoryLabels& plan = plan_.categories;
    const QColor colour = categories_ ? categories_->labelsBrush().color() : QColor(Qt::black);
    for (const QStringList& lines : plan.lines) {
      if (lines.isEmpty()) {
        labels_.push_back(nullptr);
        continue;
      }
      QGraphicsTextItem* item = PlainText(this, lines, plan.point_size, colour,
                                          texts_.horizontal || plan.upright ? Qt::AlignRight : Qt::AlignHCenter);
      if (plan.upright) item->setRotation(-90);
      labels_.push_back(item);
    }
    if (!plan.key.isEmpty()) key_ = PlainText(this, plan.key, plan.key_point_size, colour, Qt::AlignLeft);
  }

  // Each label under (or beside) the middle of its bar, where Qt placed the bars; rows taken in
  // turn where the labels need several.
  void PlaceLabels() {
    const QRectF plot = plotArea();
    if (key_ != nullptr) key_->setPos(plot.right() + kKeyGap, plot.top());
    const int n = static_cast<int>(labels_.size());
    const qreal gap = kLabelGap;
    const int tiers = std::max(1, plan_.categories.tiers);
    int labelled = 0;
    for (int i = 0; i < n; ++i) {
      QGraphicsTextItem* item = labels_[static_cast<size_t>(i)];
      if (item == nullptr) continue;
      const QRectF box = item->boundingRect();
      const qreal row = (labelled++ % tiers) * box.height();
      // A label crowded towards an edge is kept inside the chart.
      auto within = [](qreal at, qreal extent, qreal room) { return std::clamp(at, 0.0, std::max(0.0, room - extent)); };
      if (texts_.horizontal) {
        const qreal y = plot.bottom() - (i + 0.5) * plot.height() / n;
        item->setPos(within(plot.left() - gap - box.width(), box.width(), size().width()),
                     within(y - box.height() / 2, box.height(), size().height()));
      } else {
        const qreal x = plot.left() + (i + 0.5) * plot.width() / n;
        if (plan_.categories.upright) {
          item->setPos(within(x - box.height() / 2, box.height(), size().width()), plot.bottom() + gap + box.width());
        } else {
          item->setPos(within(x - box.width() / 2, box.width(), size().width()), plot.bottom() + gap + row);
        }
      }
    }
  }

  ChartTexts texts_;
  ChartPlan plan_;
  CategoryLabels made_;  // what the label items show
  QBarCategoryAxis* categories_ = nullptr;
  QValueAxis* values_ = nullptr;
  std::vector<QGraphicsTextItem*> labels_;  // per category; none for a blank one
  QGraphicsTextItem* key_ = nullptr;
};

// The chart with the model's contents, its texts not yet fitted.
FittedChart* BuildUnfitted(const Chart& model, const QSizeF& size) {
  const Layout l = LayoutOf(model);
  auto* chart = new FittedChart(TextsOf(model, l, size));
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setDropShadowEnabled(false);
  chart->setBackgroundRoundness(0);
  chart->setTitleBrush(ToQColor(model.title_font_color));
  // A border is drawn on the chart's edge: half of it would fall outside the chart.
  const qreal frame = model.border_visible ? (model.border_width + 1) / 2.0 : 0;
  chart->layout()->setContentsMargins(frame, frame, frame, frame);
  if (model.gradient) {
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
      if (std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
    }
    for (Color c : colours) {
      auto* set = new QBarSet(EscapedForRichText(s.title));
      StyleBarSet(set, s, ToQColor(c), chart->Plan());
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
      std::stable_sort(uses.begin(), uses.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
      const Color main = uses.empty() ? model.SeriesColor(index) : uses.front().first;
      auto* set = new QBarSet(EscapedForRichText(s.title));
      StyleBarSet(set, s, ToQColor(main), chart->Plan());
      if (uses.size() > 1) set->setSelectedColor(ToQColor(uses[1].first));
      for (int k = 0; k < l.categories; ++k) {
        *set << (k < s.Count() ? s.Points()[static_cast<size_t>(k)].value : 0.0);
      }
      for (int k = 0; k < s.Count(); ++k) {
        if (model.DrawColor(index, k) != main) set->selectBar(k);
      }
      series->append(set);
      StyleBarSeries(series, s, chart->Plan());
    }
    chart->addSeries(series);
    placed.push_back(series);
  }
  for (int index : l.lines) {
    const Series& s = model.SeriesAt(index);
    auto* line = new QLineSeries();
    const std::vector<ChartPoint> shown = model.ShownPoints(index);
    QColor colour = s.color ? ToQColor(*s.color)
                            : (shown.empty() || !shown.front().color
                                   ? ToQColor(model.SeriesColor(index))
                                   : ToQColor(*shown.front().color));
    line->setPen(QPen(colour, s.line_width, ToPenStyle(s.line_style)));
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
  category_axis->append(CategoryKeys(CategoryLabelsOf(l)));
  category_axis->setLabelsVisible(false);
  category_axis->setLineVisible(false);
  category_axis->setVisible(false);
  category_axis->setTruncateLabels(false);
  FittedChart::ApplyCategories(category_axis, chart->Plan());
  auto* value_axis = new QValueAxis();
  const ChartAxis& value_model = l.horizontal ? model.bottom_axis : model.left_axis;
  FittedChart::ApplyValues(value_axis, chart->Plan());
  value_axis->setLabelFormat("%g");
  value_axis->setTruncateLabels(false);
  value_axis->setVisible(value_model.visible);
  if (model.band_tool) {
    value_axis->setShadesVisible(true);
    value_axis->setShadesBrush(ToQColor(model.band_tool->color1));
    value_axis->setShadesPen(Qt::NoPen);
  }
  chart->addAxis(category_axis, l.horizontal ? Qt::AlignLeft : Qt::AlignBottom);
  chart->addAxis(value_axis, l.horizontal ? Qt::AlignBottom : Qt::AlignLeft);
  for (QAbstractSeries* series : placed) {
    series->attachAxis(category_axis);
    series->attachAxis(value_axis);
  }
  chart->AttachAxes(category_axis, value_axis);
  HideBlankLegendEntries(chart);
  return chart;
}

}  // namespace

QChart* BuildQChart(const Chart& model, const QSizeF& size) {
  FittedChart* chart = BuildUnfitted(model, size);
  chart->FitAtOwnSize();
  return chart;
}

QChart* BuildQChart(const Chart& model) { return BuildQChart(model, QSizeF(model.width, model.height)); }

int ReadableHeight(const Chart& model, int width) {
  return static_cast<int>(ReadableHeight(TextsOf(model, LayoutOf(model), QSizeF(width, model.height))));
}

QSizeF DocumentChartSize(const Chart& model) {
  if (model.width <= 0 || model.height <= 0) return QSizeF(std::max(model.width, 0), std::max(model.height, 0));
  return QSizeF(model.width, ReadableHeight(model, model.width));
}

// --- Pictures -----------------------------------------------------------------------------

ChartPictures::~ChartPictures() = default;

std::string ChartPictures::PictureKey(const Chart& chart, const QSizeF& size) {
  return chart.dump() + "@" + std::to_string(size.width()) + "x" + std::to_string(size.height());
}

std::shared_ptr<const QPicture> ChartPictures::PictureOf(const Chart& chart, const QSizeF& size) {
  return PictureOf(chart, size, PictureKey(chart, size));
}

std::shared_ptr<const QPicture> ChartPictures::PictureOf(const Chart& chart, const QSizeF& size,
                                                         const std::string& wanted) {
  std::string key = wanted;
  if (auto found = index_.find(key); found != index_.end()) {
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->picture;
  }
  auto picture = std::make_shared<QPicture>();
  {
    // The scene and the chart live only while the picture is recorded.
    QGraphicsScene scene;
    QChart* qchart = BuildQChart(chart, size);
    scene.addItem(qchart);
    const QRectF area(QPointF(0, 0), size);
    scene.setSceneRect(area);
    QPainter painter(picture.get());
    painter.setRenderHint(QPainter::Antialiasing, true);
    scene.render(&painter, area, area, Qt::IgnoreAspectRatio);
  }
  ++recorded_;
  const size_t bytes = picture->size() + key.size();
  entries_.push_front(Entry{key, picture, bytes});
  index_.emplace(std::move(key), entries_.begin());
  bytes_ += bytes;
  while (bytes_ > limit_ && entries_.size() > 1) {
    bytes_ -= entries_.back().bytes;
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
  return picture;
}

void ChartPictures::Clear() {
  index_.clear();
  entries_.clear();
  bytes_ = 0;
}

ChartPictures& SharedChartPictures() {
  // Enough for the charts of a good many reports; one 99-pupil chart takes some 100 KB.
  static ChartPictures pictures(48u << 20);
  return pictures;
}

void DrawChartPicture(QPainter* painter, const QRectF& rect, const QSizeF& size, const QPicture& picture) {
  if (size.width() <= 0 || size.height() <= 0) return;
  painter->save();
  painter->translate(rect.topLeft());
  painter->scale(rect.width() / size.width(), rect.height() / size.height());
  // A picture replays scaled by its target's resolution over its own; the painter already maps
  // document pixels to the device, so that scale is taken back out.
  if (const QPaintDevice* device = painter->device()) {
    painter->scale(qreal(picture.logicalDpiX()) / device->logicalDpiX(),
                   qreal(picture.logicalDpiY()) / device->logicalDpiY());
  }
  painter->drawPicture(0, 0, picture);
  painter->restore();
}

namespace {

// Idle recording waits this long after the last layout and then works in slices this long.
constexpr int kIdleDelayMs = 300;
constexpr int kIdleSliceMs = 8;

const Chart* ChartOf(const QTextFormat& format) {
  return reinterpret_cast<const Chart*>(format.property(kChartPointerProperty).value<quintptr>());
}

}  // namespace

ChartObject::ChartObject(QObject* parent) : QObject(parent), idle_(new QTimer(this)) {
  idle_->setSingleShot(true);
  connect(idle_, &QTimer::timeout, this, &ChartObject::RecordSome);
}
ChartObject::~ChartObject() = default;

QTextCharFormat ChartObject::Format(const Chart* chart) {
  QTextCharFormat format;
  format.setObjectType(kChartObjectType);
  format.setProperty(kChartPointerProperty, QVariant::fromValue(reinterpret_cast<quintptr>(chart)));
  format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
  return format;
}

const ChartObject::Known& ChartObject::KnownOf(const Chart& chart) {
  // The revisions change whenever a series is refilled; size and title are set before a chart
  // is handed in.
  long long revision = chart.width * 100003LL + chart.height;
  for (int i = 0; i < chart.SeriesCount(); ++i) {
    revision = revision * 31 + chart.SeriesAt(i).Revision() * 7 + chart.SeriesAt(i).Count();
  }
  Known& known = known_[&chart];
  if (known.revision != revision || known.key.empty()) {
    known.revision = revision;
    known.size = DocumentChartSize(chart);
    known.key = ChartPictures::PictureKey(chart, known.size);
  }
  return known;
}

QSizeF ChartObject::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
  const Chart* chart = ChartOf(format);
  if (chart == nullptr) return {};
  const Known& known = KnownOf(*chart);
  if (known.size.width() > 0 && known.size.height() > 0 && !SharedChartPictures().Contains(known.key)) {
    if (std::find(pending_.begin(), pending_.end(), chart) == pending_.end()) pending_.push_back(chart);
    // Only once the document has been still for a moment: opening and laying out stay quick.
    idle_->start(kIdleDelayMs);
  }
  return known.size;
}

void ChartObject::RecordSome() {
  QElapsedTimer spent;
  spent.start();
  while (!pending_.empty() && spent.elapsed() < kIdleSliceMs) {
    const Chart* chart = pending_.front();
    pending_.pop_front();
    const Known& known = KnownOf(*chart);
    SharedChartPictures().PictureOf(*chart, known.size, known.key);
  }
  if (!pending_.empty()) idle_->start(0);
}

void ChartObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                             const QTextFormat& format) {
  const Chart* chart = ChartOf(format);
  if (chart == nullptr || chart->width <= 0 || chart->height <= 0) return;
  const Known& known = KnownOf(*chart);
  const std::shared_ptr<const QPicture> picture = SharedChartPictures().PictureOf(*chart, known.size, known.key);
  DrawChartPicture(painter, rect, known.size, *picture);
}

QTextCharFormat RuleObject::Format(const RuleItem& rule) {
  QTextCharFormat format;
  format.setObjectType(kRuleObjectType);
  format.setProperty(kRuleColorProperty, QVariant::fromValue(static_cast<uint>(rule.color)));
  format.setProperty(kRuleWidthProperty, rule.width);
  return format;
}

QSizeF RuleObject::intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) {
  const int width = std::max(1, format.intProperty(kRuleWidthProperty));
  qreal text_width = doc->pageSize().width() > 0 ? doc->pageSize().width() : doc->textWidth();
  if (text_width <= 0) text_width = doc->idealWidth();
  text_width -= 2 * doc->rootFrame()->frameFormat().margin() + 4;
  return QSizeF(std::max<qreal>(text_width, 10), width + 6);
}

void RuleObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                            const QTextFormat& format) {
  const int width = std::max(1, format.intProperty(kRuleWidthProperty));
  const Color color = format.property(kRuleColorProperty).toUInt();
  painter->save();
  painter->fillRect(QRectF(rect.left(), rect.center().y() - width / 2.0, rect.width(), width),
                    ToQColor(color));
  painter->restore();
}

ChartObject* RegisterDocumentObjects(QTextDocument* doc) {
  auto* charts = new ChartObject(doc);
  auto* rules = new RuleObject(doc);
  doc->documentLayout()->registerHandler(kChartObjectType, charts);
  doc->documentLayout()->registerHandler(kRuleObjectType, rules);
  return charts;
}

}  // namespace platform::qt
