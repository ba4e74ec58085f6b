#include "reportmodel/qt/chartpictures.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPicture>
#include <QRectF>
#include <memory>

#include "charts/qt/qchartbuilder.h"
#include "reportmodel/qt/paperscale.h"

namespace reportmodel::qt {

using charts::Chart;

namespace {

// Draws `chart` at `size` (0,0 to its width × height) into any painter.
void DrawChart(QPainter* painter, const Chart& chart, const QSizeF& size) {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, true);
  charts::qt::PaintChart(painter, chart, size, DocumentPaper(size.width()));
  painter->restore();
}

}  // namespace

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
    QPainter painter(picture.get());
    DrawChart(&painter, chart, size);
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

}  // namespace reportmodel::qt
