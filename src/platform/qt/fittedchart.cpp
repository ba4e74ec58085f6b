/*
 * A chart that turns ChartTexts into a plan with PlanChart and hands that plan to Qt's fonts,
 * margins, axes and legend. The constructor plans for the built size. FitAtOwnSize, or a resize to
 * a real size, applies the plan and then settles it. Settling forces a layout, plans once more if
 * Qt's plot strays from the planned plot, and then places the labels. The category labels are
 * plain text items that are children of the chart. They are rebuilt only when the planned labels
 * change, and they are moved whenever Qt reports a new plot area.
 */
#include "platform/qt/fittedchart.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QGraphicsLayout>
#include <QGraphicsSceneResizeEvent>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QTextDocument>
#include <QTextOption>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "platform/qt/plaintext.h"

namespace platform::qt {

namespace {

// A view not laid out yet hands its chart a token size; below these the chart keeps its plan.
constexpr qreal kLeastFittedWidth = 120;
constexpr qreal kLeastFittedHeight = 80;

}  // namespace

// texts_ is declared before plan_, so PlanChart reads the texts that were just moved in. Any later
// plot move, including one made by Qt alone, repositions the labels.
FittedChart::FittedChart(ChartTexts texts) : texts_(std::move(texts)), plan_(PlanChart(texts_)) {
  connect(this, &QChart::plotAreaChanged, this, [this] { PlaceLabels(); });
}

void FittedChart::AttachAxes(QBarCategoryAxis* categories, QValueAxis* values) {
  categories_ = categories;
  values_ = values;
}

// Apply runs first so the first layout already uses the planned fonts and margins. The resize to
// texts_.size reaches resizeEvent, but that size is already held, so no second plan is made.
void FittedChart::FitAtOwnSize() {
  Apply();
  resize(texts_.size);
  Settle();
}

void FittedChart::resizeEvent(QGraphicsSceneResizeEvent* event) {
  QChart::resizeEvent(event);
  // A view not laid out yet hands its chart a token size (a child widget's 100 × 30): the
  // chart keeps its plan until it gets a real one.
  const QSizeF size = event->newSize();
  // An unchanged size is skipped, which keeps a resize to the current size from planning and
  // settling again.
  if (size.width() >= kLeastFittedWidth && size.height() >= kLeastFittedHeight && size != texts_.size) {
    texts_.size = size;
    plan_ = PlanChart(texts_);
    Apply();
    Settle();
  }
}

void FittedChart::Settle() {
  LayOut();
  const QRectF actual = plotArea();
  // A plot up to one pixel shorter than planned still counts as fitting; planned 200 with actual
  // 199.5 passes, while actual 198.9 does not.
  const bool lower = actual.height() + 1 < plan_.plot.height();
  // The labels' room across their axis is what the plan gave them beside the plot.
  const bool crowded = texts_.horizontal ? actual.left() + 0.5 < plan_.plot.left()
                                         : actual.bottom() > plan_.plot.bottom() + 0.5;
  // Only one correction is made per Settle: after planning again, the layout is redone but not
  // checked again.
  if (lower || crowded || (plan_.labels_fit && !CategoriesFit(plan_, texts_, actual))) {
    // These are signed offsets of Qt's plot edges from the planned ones; a planned left of 40 and
    // an actual left of 52 give c.left = 12.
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

// Invalidating before activating makes Qt recompute the layout at once, so plotArea() reflects
// what Apply just set.
void FittedChart::LayOut() {
  layout()->invalidate();
  layout()->activate();
}

void FittedChart::Apply() {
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
      // Only a pie whose slices show labels takes the planned pie size; an unlabelled pie keeps
      // its own.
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
  // Label items are rebuilt only when the planned labels differ from those currently shown.
  if (made_ != plan_.categories) MakeLabels();
}

void FittedChart::ApplyCategories(QBarCategoryAxis* categories, const ChartPlan& plan) {
  const QFont font = ChartFont(plan.categories.point_size);
  if (categories->labelsFont() != font) categories->setLabelsFont(font);
  const int angle = plan.categories.upright ? -90 : 0;
  if (categories->labelsAngle() != angle) categories->setLabelsAngle(angle);
}

void FittedChart::ApplyValues(QValueAxis* values, const ChartPlan& plan) {
  const QFont font = ChartFont(plan.value_size);
  if (values->labelsFont() != font) values->setLabelsFont(font);
  if (values->min() != plan.value_min || values->max() != plan.value_max) {
    values->setRange(plan.value_min, plan.value_max);
  }
  // With no positive step, the axis keeps whatever tick type it had.
  if (plan.tick_step > 0) {
    // The anchor is the smallest multiple of the step at or above the minimum. For min 3 and step
    // 5 it is 5. For min 10 and step 5 it is 10, because the 1e-9 keeps a rounding excess from
    // lifting it to 15.
    const double anchor = std::ceil(plan.value_min / plan.tick_step - 1e-9) * plan.tick_step;
    if (values->tickType() != QValueAxis::TicksDynamic) values->setTickType(QValueAxis::TicksDynamic);
    if (values->tickAnchor() != anchor) values->setTickAnchor(anchor);
    if (values->tickInterval() != plan.tick_step) values->setTickInterval(plan.tick_step);
  }
}

QGraphicsTextItem* FittedChart::PlainText(QGraphicsItem* parent, const QStringList& lines, int point_size,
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
  // The box is fixed at the widest line plus one pixel, so the alignment acts within the text's
  // own width and boundingRect gives that width for placing.
  item->setTextWidth(item->document()->idealWidth() + 1);
  item->setZValue(10);
  return item;
}

void FittedChart::MakeLabels() {
  // Blank categories hold nullptr, and deleting it does nothing.
  for (QGraphicsTextItem* item : labels_) delete item;
  labels_.clear();
  delete key_;
  key_ = nullptr;
  made_ = plan_.categories;
  const CategoryLabels& plan = plan_.categories;
  // Drawn labels take the colour of the category axis's labels, or black when there is no axis.
  const QColor colour = categories_ ? categories_->labelsBrush().color() : QColor(Qt::black);
  for (const QStringList& lines : plan.lines) {
    if (lines.isEmpty()) {
      labels_.push_back(nullptr);
      continue;
    }
    QGraphicsTextItem* item = PlainText(this, lines, plan.point_size, colour,
                                        texts_.horizontal || plan.upright ? Qt::AlignRight : Qt::AlignHCenter);
    // Turned about its origin, an upright label reaches box.width() upward from its position,
    // which is why PlaceLabels sets its y that far below the plot.
    if (plan.upright) item->setRotation(-90);
    labels_.push_back(item);
  }
  if (!plan.key.isEmpty()) key_ = PlainText(this, plan.key, plan.key_point_size, colour, Qt::AlignLeft);
}

void FittedChart::PlaceLabels() {
  const QRectF plot = plotArea();
  if (key_ != nullptr) key_->setPos(plot.right() + kKeyGap, plot.top());
  const int n = static_cast<int>(labels_.size());
  const qreal gap = kLabelGap;
  // At least one tier, so the modulo below never divides by zero.
  const int tiers = std::max(1, plan_.categories.tiers);
  int labelled = 0;
  for (int i = 0; i < n; ++i) {
    QGraphicsTextItem* item = labels_[static_cast<size_t>(i)];
    if (item == nullptr) continue;
    const QRectF box = item->boundingRect();
    // Only shown labels advance the count; with two tiers, labels at categories 0, 2 and 3 get
    // rows 0, one label height, and 0.
    const qreal row = (labelled++ % tiers) * box.height();
    // A label crowded towards an edge is kept inside the chart.
    auto within = [](qreal at, qreal extent, qreal room) { return std::clamp(at, 0.0, std::max(0.0, room - extent)); };
    if (texts_.horizontal) {
      // Horizontal bars count from the bottom; with n = 4, a height of 200 and a bottom of 300,
      // category 0 centres at y = 275.
      const qreal y = plot.bottom() - (i + 0.5) * plot.height() / n;
      item->setPos(within(plot.left() - gap - box.width(), box.width(), size().width()),
                   within(y - box.height() / 2, box.height(), size().height()));
    } else {
      // With n = 4, a width of 400 and a left of 50, category 1 centres at x = 200.
      const qreal x = plot.left() + (i + 0.5) * plot.width() / n;
      if (plan_.categories.upright) {
        item->setPos(within(x - box.height() / 2, box.height(), size().width()), plot.bottom() + gap + box.width());
      } else {
        item->setPos(within(x - box.width() / 2, box.width(), size().width()), plot.bottom() + gap + row);
      }
    }
  }
}

}  // namespace platform::qt
