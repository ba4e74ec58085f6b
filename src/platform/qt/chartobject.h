// Charts and rules inside a QTextDocument: text objects that paint straight into whatever
// painter draws the document (screen or printer), so a PDF gets vector drawings, no bitmaps.
#pragma once

#include <QObject>
#include <QSizeF>
#include <QTextFormat>
#include <QTextObjectInterface>
#include <map>
#include <memory>

#include "platform/chart.h"
#include "platform/richdocument.h"

class QGraphicsScene;
class QTextDocument;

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
// fonts that suit it and no elided labels where they can be helped (see chartfit.h). Exposed
// for tests.
QChart* BuildQChart(const Chart& chart);

// Paints the charts of one document. The chart's scene is built on its first paint and kept;
// it is built again only when a series of the model was refilled.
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
  // How many scenes were built so far (tests).
  int BuiltScenes() const { return built_; }

 private:
  struct Scene;
  std::map<const Chart*, std::unique_ptr<Scene>> scenes_;
  int built_ = 0;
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

  static QTextCharFormat Format(const RuleItem& rule);
};

// Registers a ChartObject and a RuleObject (children of `doc`) with the document's layout;
// returns the chart handler.
ChartObject* RegisterDocumentObjects(QTextDocument* doc);

}  // namespace platform::qt
