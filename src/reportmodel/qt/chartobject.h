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
class ChartObject : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  explicit ChartObject(QObject* parent = nullptr);
  ~ChartObject() override;

  QSizeF intrinsicSize(QTextDocument* doc, int pos, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int pos,
                  const QTextFormat& format) override;

  // Draws the chart that `format` stands for into `rect` of any painter (screen or printer) from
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
  };
  const Known& KnownOf(const charts::Chart& chart);
  void RecordSome();
  std::unordered_map<const charts::Chart*, Known> known_;
  std::list<const charts::Chart*> pending_;  // laid out, not yet recorded
  QTimer* idle_ = nullptr;
};

// A horizontal rule across the text width in the rule's own colour and width.
class RuleObject : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  explicit RuleObject(QObject* parent = nullptr) : QObject(parent) {}
  QSizeF intrinsicSize(QTextDocument* doc, int pos, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int pos,
                  const QTextFormat& format) override;

  static QTextCharFormat Format(const reportmodel::RuleItem& rule);
};

// Registers a ChartObject and a RuleObject (children of `doc`) with the document's layout;
// returns the chart handler.
ChartObject* RegisterDocumentObjects(QTextDocument* doc);

}  // namespace reportmodel::qt
