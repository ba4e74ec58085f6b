// Recorded vector drawings of charts, shared by every document: the screen records a chart once
// and a print replays it instead of building the chart again.
#pragma once

#include <QSizeF>
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "charts/chart.h"

class QPainter;
class QPicture;
class QRectF;

namespace reportmodel::qt {

// Recorded drawings of the charts painted so far, by content. The least recently painted go
// first when the pictures outgrow the limit.
class ChartPictures {
 public:
  explicit ChartPictures(size_t limit_bytes) : limit_(limit_bytes) {}
  ~ChartPictures();

  // The picture of `chart` drawn at `size` (0,0 to its width × height), recorded now when there
  // is none. `key` names the chart's contents at that size (PictureKey).
  std::shared_ptr<const QPicture> PictureOf(const charts::Chart& chart, const QSizeF& size);
  std::shared_ptr<const QPicture> PictureOf(const charts::Chart& chart, const QSizeF& size, const std::string& key);
  static std::string PictureKey(const charts::Chart& chart, const QSizeF& size);

  bool Contains(const std::string& key) const { return index_.count(key) != 0; }
  int Recorded() const { return recorded_; }  // charts built and recorded so far
  size_t Count() const { return entries_.size(); }
  size_t Bytes() const { return bytes_; }
  void Clear();

 private:
  struct Entry {
    std::string key;
    std::shared_ptr<const QPicture> picture;
    size_t bytes = 0;
  };
  size_t limit_;
  size_t bytes_ = 0;
  int recorded_ = 0;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

// The pictures every document's charts share.
ChartPictures& SharedChartPictures();

// Draws `picture`, recorded at `size`, into `rect` of any painter: screen or printer.
void DrawChartPicture(QPainter* painter, const QRectF& rect, const QSizeF& size, const QPicture& picture);

}  // namespace reportmodel::qt
