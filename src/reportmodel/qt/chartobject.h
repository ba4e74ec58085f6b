// Charts and rules inside a QTextDocument: text objects that paint straight into whatever
// painter draws the document (screen or printer), so a PDF gets vector drawings, no bitmaps.
#pragma once

#include <QObject>
#include <QSizeF>
#include <QTextFormat>
#include <QTextObjectInterface>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

#include "charts/chart.h"
#include "reportmodel/richdocument.h"

class QTextDocument;
class QTimer;

namespace reportmodel::qt {

constexpr int kChartObjectType = QTextFormat::UserObject + 1;
constexpr int kRuleObjectType = QTextFormat::UserObject + 2;
constexpr int kChartPointerProperty = QTextFormat::UserProperty + 1;
constexpr int kRuleColorProperty = QTextFormat::UserProperty + 2;
constexpr int kRuleWidthProperty = QTextFormat::UserProperty + 3;

// Paints the charts of one document from the shared pictures; it keeps no chart of its own.
// Charts laid out but not yet painted are recorded while the program is idle, a few at a time,
// so that a print finds them ready.
//
// In a view narrower than a chart (a laptop, a scaled display) the chart is laid out again at
// the width of the view's line, its texts at their own size where they have room, so that the
// view never scrolls sideways; a print always takes the chart's own size (PaperSize).
class ChartObject : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  explicit ChartObject(QObject* parent = nullptr);
  ~ChartObject() override;

  // The chart's size in the document's line (see above).
  QSizeF intrinsicSize(QTextDocument* doc, int pos, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int pos,
                  const QTextFormat& format) override;

  // The size the chart that `format` stands for takes on paper: its own width.
  QSizeF PaperSize(const QTextFormat& format);
  // Draws that chart, at its paper size, into `rect` of any painter (screen or printer) from
  // its picture, recorded now when it has none: a print right after opening keeps what it drew.
  void PaintObject(QPainter* painter, const QRectF& rect, const QTextFormat& format);

  // The character format that stands for `chart` in a document; the chart must outlive it.
  static QTextCharFormat Format(const charts::Chart* chart);

 private:
  // A chart's document size and picture key, worked out once per filling of its series.
  struct Known {
    long long revision = -1;
    QSizeF size;
    std::string key;
    // The same laid out again for a narrower line.
    qreal narrow_width = -1;
    QSizeF narrow_size;
    std::string narrow_key;
  };
  const Known& KnownOf(const charts::Chart& chart);
  // The chart's size and picture key in a line `line_width` wide.
  std::pair<QSizeF, std::string> ShownIn(const charts::Chart& chart, qreal line_width);
  void RecordSome();
  std::unordered_map<const charts::Chart*, Known> known_;
  std::list<const charts::Chart*> pending_;  // laid out, not yet recorded
  QTimer* idle_ = nullptr;
};

// An object a document's layout draws inline: a handler registered for its object type.
class InlineObject : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  explicit InlineObject(QObject* parent = nullptr) : QObject(parent) {}
};

// A horizontal rule across the text width in the rule's own colour and width.
class RuleObject : public InlineObject {
 public:
  explicit RuleObject(QObject* parent = nullptr) : InlineObject(parent) {}
  QSizeF intrinsicSize(QTextDocument* doc, int pos, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int pos,
                  const QTextFormat& format) override;

  static QTextCharFormat Format(const reportmodel::RuleItem& rule);
};

// The width of the line that the object at `pos` of a laid-out document stands in: the
// document's width less its margins and the paragraph's.
qreal LineWidth(const QTextDocument* doc, int pos);

// Pictures in a view narrower than they are, scaled down to the width of its line; a print of
// the document takes them at their own size (its copy has a layout of its own).
class FittedPictureObject : public InlineObject {
 public:
  explicit FittedPictureObject(QObject* parent = nullptr) : InlineObject(parent) {}
  QSizeF intrinsicSize(QTextDocument* doc, int pos, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int pos,
                  const QTextFormat& format) override;
};

// Registers a ChartObject, a RuleObject and a FittedPictureObject (children of `doc`) with the
// document's layout; returns the chart handler.
ChartObject* RegisterDocumentObjects(QTextDocument* doc);

}  // namespace reportmodel::qt
