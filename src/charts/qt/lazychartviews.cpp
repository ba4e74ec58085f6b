/*
 * Keeps, for each chart number, an empty place, its view once made, and a dump of the model that
 * view shows. Place makes a borderless box with a vertical layout, Build later puts an antialiased
 * QChartView into each place that lacks one, and Show builds a new QChart only when the model's
 * dump differs from the last one shown. After showing, Show raises the place's minimum height to
 * the chart's readable height at the view's width.
 */
#include "charts/qt/lazychartviews.h"

#include <QChart>
#include <QChartView>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

#include "charts/chart.h"
#include "charts/qt/qchartbuilder.h"

namespace charts::qt {

using charts::Chart;

LazyChartViews::LazyChartViews(int count, QSize minimum)
    : minimum_(minimum),
      places_(static_cast<size_t>(count)),
      views_(static_cast<size_t>(count)),
      shown_(static_cast<size_t>(count)) {}

QWidget* LazyChartViews::Place(int number, QWidget* parent) {
  auto* place = new QWidget(parent);
  place->setMinimumSize(minimum_);
  auto* layout = new QVBoxLayout(place);
  layout->setContentsMargins(0, 0, 0, 0);
  places_.at(static_cast<size_t>(number)) = place;
  return place;
}

QWidget* LazyChartViews::PlaceOf(int number) const { return places_.at(static_cast<size_t>(number)); }

QChartView* LazyChartViews::View(int number) const { return views_.at(static_cast<size_t>(number)); }

void LazyChartViews::Build(const std::function<void(int number, QChartView* view)>& made) {
  for (size_t i = 0; i < places_.size(); ++i) {
    // Numbers without a place, and places that already have a view, are skipped, so Build can run
    // again after more places are added.
    if (places_[i] == nullptr || views_[i] != nullptr) continue;
    auto* view = new QChartView(places_[i]);
    view->setRenderHint(QPainter::Antialiasing);
    places_[i]->layout()->addWidget(view);
    views_[i] = view;
    if (made) made(static_cast<int>(i), view);
  }
}

void LazyChartViews::Show(int number, const Chart& model, const std::function<void(QChart*)>& decorate) {
  QChartView* view = View(number);
  // Returning before the dump is stored means a Show called before Build still counts as not shown
  // once the view exists.
  if (view == nullptr) return;
  std::string dump = model.dump();
  std::string& shown = shown_[static_cast<size_t>(number)];
  if (dump == shown) return;
  shown = std::move(dump);
  QChart* old = view->chart();
  QChart* chart = BuildQChart(model);
  if (decorate) decorate(chart);
  view->setChart(chart);
  // The old chart is deleted only after the view holds the new one.
  delete old;
  // A large class needs a taller chart to name every bar; the page scrolls.
  places_[static_cast<size_t>(number)]->setMinimumHeight(
      std::max(minimum_.height(), ReadableHeight(model, std::max(view->width(), minimum_.width()))));
}

}  // namespace charts::qt
