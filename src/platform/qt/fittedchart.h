// A Qt chart that keeps its texts fitted to its size (see chartfit.h): it plans them when built
// and again when a view resizes it, and draws the category labels itself as plain text, every
// one of them.
#pragma once

#include <QChart>
#include <vector>

#include "platform/qt/chartfit.h"

QT_BEGIN_NAMESPACE
class QBarCategoryAxis;
class QGraphicsTextItem;
class QValueAxis;
QT_END_NAMESPACE

namespace platform::qt {

class FittedChart : public QChart {
 public:
  explicit FittedChart(ChartTexts texts);

  // The plan for the chart's size as built: series, axes and fonts take it before they are
  // added, when setting them costs nothing.
  const ChartPlan& Plan() const { return plan_; }

  void AttachAxes(QBarCategoryAxis* categories, QValueAxis* values);

  // Lays the chart out at its own size with the plan it was built with.
  void FitAtOwnSize();

  // The category axis draws no label; it still carries the labels' font and angle.
  static void ApplyCategories(QBarCategoryAxis* categories, const ChartPlan& plan);
  static void ApplyValues(QValueAxis* values, const ChartPlan& plan);

 protected:
  void resizeEvent(QGraphicsSceneResizeEvent* event) override;

 private:
  // After the layout: where Qt's plot differs from the plan enough to matter, plans once more
  // with the difference known; then the labels go to their bars.
  void Settle();
  void LayOut();
  // Hands the plan to Qt. Every change of a font, a range or a margin makes Qt redo the bars
  // and their marks, so only real changes are passed on.
  void Apply();
  static QGraphicsTextItem* PlainText(QGraphicsItem* parent, const QStringList& lines, int point_size,
                                      const QColor& colour, Qt::Alignment alignment);
  void MakeLabels();
  // Each label under (or beside) the middle of its bar, where Qt placed the bars; rows taken in
  // turn where the labels need several.
  void PlaceLabels();

  ChartTexts texts_;
  ChartPlan plan_;
  CategoryLabels made_;  // what the label items show
  QBarCategoryAxis* categories_ = nullptr;
  QValueAxis* values_ = nullptr;
  std::vector<QGraphicsTextItem*> labels_;  // per category; none for a blank one
  QGraphicsTextItem* key_ = nullptr;
};

}  // namespace platform::qt
