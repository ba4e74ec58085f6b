// A Qt chart that keeps its texts fitted to its size (see chartfit.h): it plans them when built
// and again when a view resizes it. Qt Charts draws the plot only (background, grid, bands,
// bars and lines, the pie's slices) where the plan puts it; the chart draws every text itself,
// as plain text, and the bars it fills itself (see chartdrawing.h).
#pragma once

#include <QChart>

#include "charts/qt/chartdrawing.h"
#include "charts/qt/chartfit.h"

QT_BEGIN_NAMESPACE
class QValueAxis;
QT_END_NAMESPACE

namespace charts::qt {

class FittedChart : public QChart {
 public:
  FittedChart(ChartTexts texts, ChartLook look);

  // The plan for the chart's size as built: series and axes take it before they are added.
  const ChartPlan& Plan() const { return plan_; }
  const ChartTexts& Texts() const { return texts_; }
  // Everything the chart draws itself, in chart coordinates.
  const ChartDrawing& Drawing() const { return drawing_; }

  // The value axis, whose range and ticks follow the plan.
  void AttachValueAxis(QValueAxis* values) { values_ = values; }

  // Lays the chart out at its own size with the plan it was built with.
  void FitAtOwnSize();
  // Takes the texts and look of another chart whose series the caller has put in place of this
  // one's (see PaintChart in qchartbuilder.h) and plans them; FitAtOwnSize lays it out.
  void Refit(ChartTexts texts, ChartLook look);

  static void ApplyValues(QValueAxis* values, const ChartPlan& plan);

 protected:
  void resizeEvent(QGraphicsSceneResizeEvent* event) override;

 private:
  // Hands the plan to Qt: the plot's place, the axes' ranges, the pie's size. Every change makes
  // Qt redo the plot, so only real changes are passed on.
  void Apply();
  // Tells the layers the chart draws itself through that their drawing changed.
  void DrawingChanged();

  ChartTexts texts_;
  ChartLook look_;
  ChartPlan plan_;
  ChartDrawing drawing_;
  QValueAxis* values_ = nullptr;
  bool laid_out_ = false;
};

// The drawing of a chart made by BuildQChart; null for another chart.
const ChartDrawing* DrawingOf(const QChart* chart);
// The title a chart made by BuildQChart shows, its lines joined by "\n" (Qt's own title stays
// empty); another chart's own title.
QString TitleOf(const QChart* chart);

}  // namespace charts::qt
