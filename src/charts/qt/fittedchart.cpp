#include "charts/qt/fittedchart.h"

#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QGraphicsSceneResizeEvent>
#include <QPainter>
#include <QPieSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace charts::qt {

namespace {

// A view not laid out yet hands its chart a token size; below these the chart keeps its plan.
constexpr qreal kLeastFittedWidth = 120;
constexpr qreal kLeastFittedHeight = 80;

// Qt Charts stacks the plot's parts from its background (-1) through bands, grid and axes (1 to
// 3) to the series (4) and its legend (5).
constexpr qreal kBackground = -0.5;
constexpr qreal kUnderSeries = 3.5;
constexpr qreal kOverAll = 10;

// Paints a part of what the chart draws itself: its background (Qt stops laying a chart's
// background out once the plot's place is fixed), the bars it fills, under Qt's series, or
// everything else over them.
class DrawingLayer : public QGraphicsItem {
 public:
  enum class Part { Background, Under, Over };

  DrawingLayer(FittedChart* chart, Part part) : QGraphicsItem(chart), chart_(chart), part_(part) {
    setZValue(part == Part::Background ? kBackground : part == Part::Under ? kUnderSeries : kOverAll);
    setAcceptedMouseButtons(Qt::NoButton);
  }
  QRectF boundingRect() const override { return QRectF(QPointF(0, 0), chart_->size()); }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
    painter->save();
    switch (part_) {
      case Part::Background: {
        const qreal frame = chart_->Texts().frame;
        painter->setPen(chart_->backgroundPen());
        painter->setBrush(chart_->backgroundBrush());
        painter->drawRect(boundingRect().adjusted(frame, frame, -frame, -frame));
        break;
      }
      case Part::Under: PaintUnder(painter, chart_->Drawing()); break;
      case Part::Over: PaintOver(painter, chart_->Drawing()); break;
    }
    painter->restore();
  }
  void Changed() {
    prepareGeometryChange();
    update();
  }

 private:
  const FittedChart* chart_;
  Part part_;
};

}  // namespace

FittedChart::FittedChart(ChartTexts texts, ChartLook look)
    : texts_(std::move(texts)), look_(std::move(look)), plan_(PlanChart(texts_)) {
  // Qt draws no text of its own: no title, no legend (the axes' labels go as they are added),
  // and the background goes with the texts.
  legend()->setVisible(false);
  setBackgroundVisible(false);
  drawing_ = DrawChart(texts_, plan_, look_);
  for (auto part : {DrawingLayer::Part::Background, DrawingLayer::Part::Under, DrawingLayer::Part::Over}) {
    new DrawingLayer(this, part);
  }
}

void FittedChart::FitAtOwnSize() {
  Apply();
  // A chart refilled at the size it had is laid out already: its plot is fixed (Apply).
  if (laid_out_ && size() == texts_.size) return;
  resize(texts_.size);
  layout()->invalidate();
  layout()->activate();
  laid_out_ = true;
}

void FittedChart::Refit(ChartTexts texts, ChartLook look) {
  texts_ = std::move(texts);
  look_ = std::move(look);
  plan_ = PlanChart(texts_);
  drawing_ = DrawChart(texts_, plan_, look_);
  DrawingChanged();
}

void FittedChart::DrawingChanged() {
  for (QGraphicsItem* child : childItems()) {
    if (auto* layer = dynamic_cast<DrawingLayer*>(child)) layer->Changed();
  }
}

void FittedChart::resizeEvent(QGraphicsSceneResizeEvent* event) {
  QChart::resizeEvent(event);
  // A view not laid out yet hands its chart a token size (a child widget's 100 × 30): the
  // chart keeps its plan until it gets a real one.
  const QSizeF size = event->newSize();
  if (size.width() >= kLeastFittedWidth && size.height() >= kLeastFittedHeight && size != texts_.size) {
    texts_.size = size;
    plan_ = PlanChart(texts_);
    drawing_ = DrawChart(texts_, plan_, look_);
    Apply();
  }
  DrawingChanged();
}

void FittedChart::Apply() {
  if (plotArea() != plan_.plot) setPlotArea(plan_.plot);
  if (values_ != nullptr) ApplyValues(values_, plan_);
  for (QAbstractSeries* series : this->series()) {
    if (auto* pie = qobject_cast<QPieSeries*>(series)) {
      if (pie->pieSize() != plan_.pie_size) pie->setPieSize(plan_.pie_size);
    }
  }
}

void FittedChart::ApplyValues(QValueAxis* values, const ChartPlan& plan) {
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

const ChartDrawing* DrawingOf(const QChart* chart) {
  const auto* fitted = dynamic_cast<const FittedChart*>(chart);
  return fitted != nullptr ? &fitted->Drawing() : nullptr;
}

QString TitleOf(const QChart* chart) {
  const auto* fitted = dynamic_cast<const FittedChart*>(chart);
  return fitted != nullptr ? fitted->Texts().title.join('\n') : chart->title();
}

}  // namespace charts::qt
