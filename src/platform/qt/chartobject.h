// Charts and rules inside a QTextDocument: text objects that paint straight into whatever
// painter draws the document (screen or printer), so a PDF gets vector drawings, no bitmaps.
#pragma once

#include <QObject>
#include <QSizeF>
#include <QTextFormat>
#include <QTextObjectInterface>
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/chart.h"
#include "platform/richdocument.h"

class QPicture;
class QTextDocument;
class QTimer;

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace platform::qt {

constexpr int kChartObjectType = QTextFormat::UserObject + 1;
constexpr int kRuleObjectType = QTextFormat::UserObject + 2;
constexpr int kChartPointerProperty = QTextFormat::UserProperty + 1;
constexpr int kRuleColorProperty = QTextFormat::UserProperty + 2;
constexpr int kRuleWidthProperty = QTextFormat::UserProperty + 3;

// A Qt Charts chart showing the model (the caller owns it), laid out at the model's size with
// its texts fitted (see chartfit.h): every point a bar, every label whole, all model text shown
// as plain text. Resized (as a chart view does), it fits its texts to the new size.
QChart* BuildQChart(const Chart& chart);

// The same at another size (a view's, or the document's readable size).
QChart* BuildQChart(const Chart& chart, const QSizeF& size);

// The height at which the chart, `width` wide, shows every label clear of its neighbours above
// a plot of its least height: its own height where that is enough (see ReadableHeight in
// chartfit.h). Documents draw charts this high; windows give their views this height.
int ReadableHeight(const Chart& chart, int width);
// The size a document gives the chart: its own width, its readable height.
QSizeF DocumentChartSize(const Chart& chart);

// Recorded drawings of the charts painted so far, by content, shared by every document: the
// screen records a chart once and a print replays it instead of building the chart again. The
// least recently painted go first when the pictures outgrow the limit.
class ChartPictures {
 public:
  explicit ChartPictures(size_t limit_bytes) : limit_(limit_bytes) {}
  ~ChartPictures();

  // The picture of `chart` drawn at `size` (0,0 to its width × height), recorded now when there
  // is none. `key` names the chart's contents at that size (PictureKey).
  std::shared_ptr<const QPicture> PictureOf(const Chart& chart, const QSizeF& size);
  std::shared_ptr<const QPicture> PictureOf(const Chart& chart, const QSizeF& size, const std::string& key);
  static std::string PictureKey(const Chart& chart, const QSizeF& size);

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

// Paints the charts of one document from the shared pictures; it keeps no chart of its own.
// Charts laid out but not yet painted are recorded while the program is idle, a few at a time,
// so that a print finds them ready.
class ChartObject : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  explicit ChartObject(QObject* parent = nullptr);
  ~ChartObject() override;

  QSizeF intrinsicSize(QTextDocument* doc, int pos, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int pos,
                  const QTextFormat& format) override;

  // The character format that stands for `chart` in a document; the chart must outlive it.
  static QTextCharFormat Format(const Chart* chart);

 private:
  // A chart's document size and picture key, worked out once per filling of its series.
  struct Known {
    long long revision = -1;
    QSizeF size;
    std::string key;
  };
  const Known& KnownOf(const Chart& chart);
  void RecordSome();
  std::unordered_map<const Chart*, Known> known_;
  std::list<const Chart*> pending_;  // laid out, not yet recorded
  QTimer* idle_ = nullptr;
};

// Draws `picture`, recorded at `size`, into `rect` of any painter: screen or printer.
void DrawChartPicture(QPainter* painter, const QRectF& rect, const QSizeF& size, const QPicture& picture);

// A horizontal rule across the text width in the rule's own colour and width.
class RuleObject : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  explicit RuleObject(QObject* parent = nullptr) : QObject(parent) {}
  QSizeF intrinsicSize(QTextDocument* doc, int pos, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int pos,
                  const QTextFormat& format) override;

  static QTextCharFormat Format(const RuleItem& rule);
};

// Registers a ChartObject and a RuleObject (children of `doc`) with the document's layout;
// returns the chart handler.
ChartObject* RegisterDocumentObjects(QTextDocument* doc);

}  // namespace platform::qt
