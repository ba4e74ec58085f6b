#include "platform/qt/chartobject.h"

#include <QAbstractTextDocumentLayout>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QHorizontalBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QLineSeries>
#include <QLegend>
#include <QLegendMarker>
#include <QLinearGradient>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QTextDocument>
#include <QTextFrame>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <set>

#include "platform/numbertext.h"
#include "platform/qt/chartfit.h"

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
  const QString label = QString::fromStdString(p.label);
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

// Bar categories must be distinct texts: repeated or empty labels get invisible suffixes.
QStringList Categories(const std::vector<ChartPoint>& points, int count) {
  QStringList list;
  std::set<QString> seen;
  for (int i = 0; i < count; ++i) {
    QString text = i < static_cast<int>(points.size())
                       ? QString::fromStdString(points[static_cast<size_t>(i)].label)
                       : QString();
    while (seen.count(text) != 0) text += QChar(0x200B);
    seen.insert(text);
    list << text;
  }
  return list;
}

void StyleBarSet(QBarSet* set, const Series& s, QColor color, int marks_font) {
  set->setColor(color);
  QBrush brush(color, ToBrushStyle(s.brush));
  set->setBrush(brush);
  set->setBorderColor(s.brush == BrushStyle::Solid ? color.darker(130) : color);
  QFont font = set->labelFont();
  font.setPointSize(marks_font);
  set->setLabelFont(font);
  set->setLabelColor(Qt::black);
}

void StyleBarSeries(QAbstractBarSeries* series, const Series& s) {
  series->setLabelsVisible(s.marks.visible);
  series->setLabelsFormat("@value");
  series->setLabelsPrecision(15);
  series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
}

// Legend entries without a name (lines of averages, the colour sets of a single bar series) or
// repeating one tell nothing; a legend left with no entry is not shown.
void HideBlankLegendEntries(QChart* chart) {
  std::set<QString> shown;
  for (QLegendMarker* marker : chart->legend()->markers()) {
    const QString label = marker->label().trimmed();
    const bool keep = !label.isEmpty() && shown.insert(label).second;
    marker->setVisible(keep);
  }
  if (shown.empty()) chart->legend()->setVisible(false);
}

// The number of categories the bars and lines of the chart share.
int CategoryCount(const Chart& model) {
  int categories = 0;
  for (int i = 0; i < model.SeriesCount(); ++i) {
    const Series& s = model.SeriesAt(i);
    if (!s.active || s.Kind() == SeriesKind::Pie) continue;
    categories = std::max(categories, static_cast<int>(model.ShownPoints(i).size()));
  }
  return categories;
}

// The chart with the model's contents and the fonts chosen for its size, not yet laid out.
QChart* BuildUnfitted(const Chart& model, const ChartFonts& fonts) {
  auto* chart = new QChart();
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setDropShadowEnabled(false);
  chart->setBackgroundRoundness(0);
  chart->setTitle(QString::fromStdString(model.TitleText()).replace("\n", "<br>"));
  QFont title_font = chart->titleFont();
  title_font.setPointSize(fonts.title);
  chart->setTitleFont(title_font);
  chart->setTitleBrush(ToQColor(model.title_font_color));
  chart->setMargins(QMargins(fonts.margin, fonts.margin, fonts.margin, fonts.margin));
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  chart->legend()->setVisible(model.legend_visible);
  QFont legend_font = chart->legend()->font();
  legend_font.setPointSize(fonts.legend);
  chart->legend()->setFont(legend_font);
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
  int categories = 0;
  const std::vector<ChartPoint>* label_points = nullptr;
  bool horizontal = false;
  std::vector<int> bars;
  std::vector<int> lines;
  for (int i = 0; i < model.SeriesCount(); ++i) {
    const Series& s = model.SeriesAt(i);
    if (!s.active) continue;
    const int count = static_cast<int>(model.ShownPoints(i).size());
    if (s.Kind() == SeriesKind::Pie) {
      auto* pie = new QPieSeries();
      double total = 0;
      for (const ChartPoint& p : s.Points()) total += p.value;
      for (int k = 0; k < s.Count(); ++k) {
        const ChartPoint& p = s.Points()[static_cast<size_t>(k)];
        auto* slice = pie->append(QString::fromStdString(p.label), p.value);
        slice->setColor(ToQColor(model.DrawColor(i, k)));
        slice->setBorderColor(Qt::black);
        slice->setLabelVisible(s.marks.visible);
        slice->setLabel(MarkText(s.marks, p, total));
        QFont font = slice->labelFont();
        font.setPointSize(fonts.marks);
        slice->setLabelFont(font);
      }
      // Slice marks need room around the pie; without them the pie may fill its area.
      pie->setPieSize(s.marks.visible ? 0.6 : 0.85);
      chart->addSeries(pie);
      // The legend names the slices beside the pie, where a column of names has room.
      chart->legend()->setAlignment(Qt::AlignRight);
      const QList<QLegendMarker*> markers = chart->legend()->markers(pie);
      for (int k = 0; k < markers.size() && k < s.Count(); ++k) {
        markers[k]->setLabel(QString::fromStdString(s.Points()[static_cast<size_t>(k)].label));
      }
      continue;
    }
    if (count == 0) continue;
    if (IsBar(s.Kind())) {
      bars.push_back(i);
      if (s.Kind() == SeriesKind::HorizBar) horizontal = true;
      if (label_points == nullptr) label_points = &s.Points();
    } else {
      lines.push_back(i);
    }
    categories = std::max(categories, count);
  }
  if (bars.empty() && lines.empty()) {
    HideBlankLegendEntries(chart);
    return chart;
  }

  double lo = 0;
  double hi = 0;
  auto widen = [&lo, &hi](double v) {
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  };

  std::vector<QAbstractSeries*> placed;
  if (bars.size() == 1) {
    // One bar series: a stacked series with one set per colour shows every point in its own
    // colour; the other sets hold 0 there.
    const int index = bars.front();
    const Series& s = model.SeriesAt(index);
    QAbstractBarSeries* series = horizontal ? static_cast<QAbstractBarSeries*>(new QHorizontalStackedBarSeries())
                                            : static_cast<QAbstractBarSeries*>(new QStackedBarSeries());
    std::vector<Color> colours;
    for (int k = 0; k < s.Count(); ++k) {
      const Color c = model.DrawColor(index, k);
      if (std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
    }
    for (Color c : colours) {
      auto* set = new QBarSet(QString::fromStdString(s.title));
      StyleBarSet(set, s, ToQColor(c), fonts.marks);
      for (int k = 0; k < s.Count(); ++k) {
        *set << (model.DrawColor(index, k) == c ? s.Points()[static_cast<size_t>(k)].value : 0.0);
      }
      series->append(set);
    }
    for (const ChartPoint& p : s.Points()) widen(p.value);
    StyleBarSeries(series, s);
    chart->addSeries(series);
    placed.push_back(series);
  } else if (!bars.empty()) {
    // Several bar series stand side by side, one set each. A set has one colour and one for its
    // selected bars, so a series shows its most frequent point colour and, on the bars selected
    // for it, its second one (the report's own bar among the others); a rarer third colour is
    // drawn in the second.
    QAbstractBarSeries* series = horizontal ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries())
                                            : static_cast<QAbstractBarSeries*>(new QBarSeries());
    for (int index : bars) {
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
      auto* set = new QBarSet(QString::fromStdString(s.title));
      StyleBarSet(set, s, ToQColor(main), fonts.marks);
      if (uses.size() > 1) set->setSelectedColor(ToQColor(uses[1].first));
      for (int k = 0; k < categories; ++k) {
        const double v = k < s.Count() ? s.Points()[static_cast<size_t>(k)].value : 0.0;
        *set << v;
        widen(v);
      }
      for (int k = 0; k < s.Count(); ++k) {
        if (model.DrawColor(index, k) != main) set->selectBar(k);
      }
      series->append(set);
      StyleBarSeries(series, s);
    }
    chart->addSeries(series);
    placed.push_back(series);
  }
  for (int index : lines) {
    const Series& s = model.SeriesAt(index);
    auto* line = new QLineSeries();
    const std::vector<ChartPoint> shown = model.ShownPoints(index);
    QColor colour = s.color ? ToQColor(*s.color)
                            : (shown.empty() || !shown.front().color
                                   ? ToQColor(model.SeriesColor(index))
                                   : ToQColor(*shown.front().color));
    QPen pen(colour, s.line_width, ToPenStyle(s.line_style));
    line->setPen(pen);
    for (size_t k = 0; k < shown.size(); ++k) {
      if (horizontal) {
        line->append(shown[k].value, static_cast<double>(k));
      } else {
        line->append(static_cast<double>(k), shown[k].value);
      }
      widen(shown[k].value);
    }
    line->setPointLabelsVisible(s.marks.visible);
    line->setPointLabelsFormat("@yPoint");
    chart->addSeries(line);
    placed.push_back(line);
  }

  auto* category_axis = new QBarCategoryAxis();
  static const std::vector<ChartPoint> kNone;
  category_axis->append(Categories(label_points ? *label_points : kNone, categories));
  auto* value_axis = new QValueAxis();
  const ChartAxis& value_model = horizontal ? model.bottom_axis : model.left_axis;
  const ChartAxis& category_model = horizontal ? model.left_axis : model.bottom_axis;
  double minimum = value_model.automatic_minimum ? lo : value_model.minimum;
  double maximum = value_model.automatic_maximum ? (hi > 0 ? hi * 1.1 : 1.0) : value_model.maximum;
  if (maximum <= minimum) maximum = minimum + 1;
  value_axis->setRange(minimum, maximum);
  if (value_model.automatic_minimum && value_model.automatic_maximum) value_axis->applyNiceNumbers();
  value_axis->setLabelFormat("%g");
  QFont axis_font = value_axis->labelsFont();
  axis_font.setPointSize(fonts.axis_labels);
  value_axis->setLabelsFont(axis_font);
  value_axis->setVisible(value_model.visible);
  QFont category_font = category_axis->labelsFont();
  category_font.setPointSize(fonts.axis_labels);
  category_axis->setLabelsFont(category_font);
  category_axis->setLabelsAngle(-category_model.label_angle);
  category_axis->setVisible(category_model.visible);
  if (model.band_tool) {
    value_axis->setShadesVisible(true);
    value_axis->setShadesBrush(ToQColor(model.band_tool->color1));
    value_axis->setShadesPen(Qt::NoPen);
  }
  chart->addAxis(category_axis, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
  chart->addAxis(value_axis, horizontal ? Qt::AlignBottom : Qt::AlignLeft);
  for (QAbstractSeries* series : placed) {
    series->attachAxis(category_axis);
    series->attachAxis(value_axis);
  }
  HideBlankLegendEntries(chart);
  return chart;
}

}  // namespace

QChart* BuildQChart(const Chart& model) {
  const ChartFonts fonts = FontsForChart(model, CategoryCount(model));
  QChart* chart = BuildUnfitted(model, fonts);
  FitChartTexts(chart, model, fonts);
  return chart;
}

struct ChartObject::Scene {
  std::unique_ptr<QGraphicsScene> scene;
  long long key = 0;
};

namespace {

// Changes whenever a series of the model is refilled.
long long ModelKey(const Chart& chart) {
  long long key = chart.SeriesCount();
  for (int i = 0; i < chart.SeriesCount(); ++i) {
    key = key * 31 + chart.SeriesAt(i).Revision() * 7 + chart.SeriesAt(i).Count();
  }
  return key;
}

const Chart* ChartOf(const QTextFormat& format) {
  return reinterpret_cast<const Chart*>(format.property(kChartPointerProperty).value<quintptr>());
}

}  // namespace

ChartObject::ChartObject(QObject* parent) : QObject(parent) {}
ChartObject::~ChartObject() = default;

QTextCharFormat ChartObject::Format(const Chart* chart) {
  QTextCharFormat format;
  format.setObjectType(kChartObjectType);
  format.setProperty(kChartPointerProperty, QVariant::fromValue(reinterpret_cast<quintptr>(chart)));
  format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
  return format;
}

QSizeF ChartObject::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
  const Chart* chart = ChartOf(format);
  if (chart == nullptr) return {};
  return QSizeF(chart->width, chart->height);
}

void ChartObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                             const QTextFormat& format) {
  const Chart* chart = ChartOf(format);
  if (chart == nullptr) return;
  std::unique_ptr<Scene>& entry = scenes_[chart];
  const long long key = ModelKey(*chart);
  if (!entry || entry->key != key) {
    entry = std::make_unique<Scene>();
    entry->key = key;
    entry->scene = std::make_unique<QGraphicsScene>();
    QChart* qchart = BuildQChart(*chart);
    qchart->resize(chart->width, chart->height);
    entry->scene->addItem(qchart);
    entry->scene->setSceneRect(0, 0, chart->width, chart->height);
    ++built_;
  }
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, true);
  entry->scene->render(painter, rect, QRectF(0, 0, chart->width, chart->height),
                       Qt::IgnoreAspectRatio);
  painter->restore();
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
