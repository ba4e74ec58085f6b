// The chart views of a window, made on its first showing instead of when the window is built.
// Windows are built at start-up and most stay hidden, and chart views are costly to make: the
// window lays out an empty place per chart and fills the places when it is first shown.
#pragma once

#include <QSize>
#include <functional>
#include <string>
#include <vector>

class QWidget;

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
QT_END_NAMESPACE

namespace charts { class Chart; }

namespace charts::qt {

class LazyChartViews {
 public:
  // Charts are numbered 0 to count - 1; every place is at least `minimum` big.
  LazyChartViews(int count, QSize minimum);

  // A new empty place for chart `number`, a child of `parent`, to be put in its layout.
  QWidget* Place(int number, QWidget* parent);
  // The place of chart `number`; null when it has none.
  QWidget* PlaceOf(int number) const;
  // Null until Build has run.
  QChartView* View(int number) const;

  // Makes the view of every place that has none yet; `made` is told of each new view.
  void Build(const std::function<void(int number, QChartView* view)>& made = {});

  // Shows `model` in chart `number`'s view unless the view already shows it; `decorate` adds to
  // the new chart before it is shown. A chart without a view yet is left for after Build.
  void Show(int number, const charts::Chart& model, const std::function<void(QChart*)>& decorate = {});

 private:
  QSize minimum_;
  std::vector<QWidget*> places_;
  std::vector<QChartView*> views_;
  std::vector<std::string> shown_;  // dump of the model each view shows
};

}  // namespace charts::qt
