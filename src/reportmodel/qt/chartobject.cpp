/*
 * Draws the report document's custom inline objects in a Qt text document: charts, horizontal
 * rules, and pictures narrowed to their line. A chart is reached from its character format through
 * a raw pointer; KnownOf caches per chart a size and picture key under a revision hash, and
 * ShownIn adds a narrower size when the line is too narrow. Layout queues charts whose picture is
 * not yet in the shared cache, an idle single-shot timer records them in short slices, and drawing
 * fetches the picture. RegisterDocumentObjects installs all three handlers on a document.
 */
#include "reportmodel/qt/chartobject.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <limits>

#include "charts/qt/modelstyle.h"
#include "charts/qt/qchartbuilder.h"
#include "reportmodel/qt/chartpictures.h"
#include "reportmodel/qt/paperscale.h"

namespace reportmodel::qt {

using charts::Chart;
using grids::Color;
using reportmodel::RuleItem;

namespace {

// Idle recording waits this long after the last layout and then works in slices this long.
constexpr int kIdleDelayMs = 300;
constexpr int kIdleSliceMs = 8;

// A line narrower than this gives a chart or picture no room to be read in: it keeps its own
// size there, and the view scrolls.
constexpr qreal kLeastFittedWidth = 240;

// Whether an object `width` wide is laid out again for a line `line_width` wide.
bool Narrower(qreal line_width, qreal width) { return line_width >= kLeastFittedWidth && width > line_width; }

// Reads back the integer that ChartObject::Format stored; a format without the property gives 0
// and so nullptr.
const Chart* ChartOf(const QTextFormat& format) {
  return reinterpret_cast<const Chart*>(format.property(kChartPointerProperty).value<quintptr>());
}

}  // namespace

// Single-shot, so each layout that queues charts restarts the wait and recording begins only after
// the last one.
ChartObject::ChartObject(QObject* parent) : QObject(parent), idle_(new QTimer(this)) {
  idle_->setSingleShot(true);
  connect(idle_, &QTimer::timeout, this, &ChartObject::RecordSome);
}
ChartObject::~ChartObject() = default;

QTextCharFormat ChartObject::Format(const Chart* chart) {
  QTextCharFormat format;
  format.setObjectType(kChartObjectType);
  format.setProperty(kChartPointerProperty, QVariant::fromValue(reinterpret_cast<quintptr>(chart)));
  format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
  return format;
}

const ChartObject::Known& ChartObject::KnownOf(const Chart& chart) {
  // The revisions change whenever a series is refilled; size and title are set before a chart
  // is handed in.
  long long revision = chart.width * 100003LL + chart.height;
  // Example: a 400 × 300 chart with no series has revision 400 × 100003 + 300 = 40001500; each
  // series then multiplies by 31 and adds 7 × its revision plus its count.
  for (int i = 0; i < chart.SeriesCount(); ++i) {
    revision = revision * 31 + chart.SeriesAt(i).Revision() * 7 + chart.SeriesAt(i).Count();
  }
  // The first lookup of a chart creates an entry whose empty key forces the fill below.
  Known& known = known_[&chart];
  if (known.revision != revision || known.key.empty()) {
    known.revision = revision;
    known.size = DocumentChartSize(chart);
    known.key = ChartPictures::PictureKey(chart, known.size);
    known.narrow_width = -1;
  }
  return known;
}

std::pair<QSizeF, std::string> ChartObject::ShownIn(const Chart& chart, qreal line_width) {
  const Known& own = KnownOf(chart);
  if (!Narrower(line_width, own.size.width()) || own.size.height() <= 0) return {own.size, own.key};
  Known& known = known_[&chart];
  const qreal width = std::floor(line_width);
  // The narrow size and key are cached per floored width, so repeated layouts at one width reuse
  // them.
  if (known.narrow_width != width) {
    known.narrow_width = width;
    known.narrow_size =
        QSizeF(width, charts::qt::ReadableHeight(chart, static_cast<int>(width), DocumentPaper(width)));
    known.narrow_key = ChartPictures::PictureKey(chart, known.narrow_size);
  }
  return {known.narrow_size, known.narrow_key};
}

QSizeF ChartObject::PaperSize(const QTextFormat& format) {
  const Chart* chart = ChartOf(format);
  if (chart == nullptr) return {};
  const Known& known = KnownOf(*chart);
  // Only the chart's own size is queued for recording; a chart already queued is not added twice.
  if (known.size.width() > 0 && known.size.height() > 0 && !SharedChartPictures().Contains(known.key)) {
    if (std::find(pending_.begin(), pending_.end(), chart) == pending_.end()) pending_.push_back(chart);
    // Only once the document has been still for a moment: opening and laying out stay quick.
    idle_->start(kIdleDelayMs);
  }
  return known.size;
}

// PaperSize runs first for its queuing; the size laid out is then the one for this line's width.
QSizeF ChartObject::intrinsicSize(QTextDocument* doc, int pos, const QTextFormat& format) {
  const QSizeF paper = PaperSize(format);
  const Chart* chart = ChartOf(format);
  if (chart == nullptr) return paper;
  return ShownIn(*chart, LineWidth(doc, pos)).first;
}

void ChartObject::RecordSome() {
  QElapsedTimer spent;
  spent.start();
  // The check comes before each chart, so every slice records at least one chart even if that
  // takes longer than kIdleSliceMs.
  while (!pending_.empty() && spent.elapsed() < kIdleSliceMs) {
    const Chart* chart = pending_.front();
    pending_.pop_front();
    const Known& known = KnownOf(*chart);
    SharedChartPictures().PictureOf(*chart, known.size, known.key);
  }
  // A zero-delay restart lets the event loop run between slices until the queue is empty.
  if (!pending_.empty()) idle_->start(0);
}

void ChartObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                             const QTextFormat& format) {
  const Chart* chart = ChartOf(format);
  if (chart == nullptr || chart->width <= 0 || chart->height <= 0) return;
  // The rectangle is the one intrinsicSize gave for the line the chart was laid out in.
  const auto [size, key] = ShownIn(*chart, rect.width());
  // PictureOf is the call RecordSome records with, so a picture still missing is made here during
  // painting.
  const std::shared_ptr<const QPicture> picture = SharedChartPictures().PictureOf(*chart, size, key);
  DrawChartPicture(painter, rect, size, *picture);
}

void ChartObject::PaintObject(QPainter* painter, const QRectF& rect, const QTextFormat& format) {
  const Chart* chart = ChartOf(format);
  if (chart == nullptr || chart->width <= 0 || chart->height <= 0) return;
  const Known& known = KnownOf(*chart);
  const std::shared_ptr<const QPicture> picture = SharedChartPictures().PictureOf(*chart, known.size, known.key);
  DrawChartPicture(painter, rect, known.size, *picture);
}

QTextCharFormat RuleObject::Format(const RuleItem& rule) {
  QTextCharFormat format;
  format.setObjectType(kRuleObjectType);
  format.setProperty(kRuleColorProperty, QVariant::fromValue(static_cast<uint>(rule.color)));
  format.setProperty(kRuleWidthProperty, rule.width);
  return format;
}

// Example: a page 800 wide with a 10 margin and rule width 2 gives 800 − 20 − 4 = 776 by 8; the
// width never falls below 10.
QSizeF RuleObject::intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) {
  const int width = std::max(1, format.intProperty(kRuleWidthProperty));
  qreal text_width = doc->pageSize().width() > 0 ? doc->pageSize().width() : doc->textWidth();
  if (text_width <= 0) text_width = doc->idealWidth();
  text_width -= 2 * doc->rootFrame()->frameFormat().margin() + 4;
  return QSizeF(std::max<qreal>(text_width, 10), width + 6);
}

void RuleObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                            const QTextFormat& format) {
  const int width = std::max(1, format.intProperty(kRuleWidthProperty));
  const Color color = format.property(kRuleColorProperty).toUInt();
  painter->save();
  painter->fillRect(QRectF(rect.left(), rect.center().y() - width / 2.0, rect.width(), width),
                    charts::qt::ToQColor(color));
  painter->restore();
}

qreal LineWidth(const QTextDocument* doc, int pos) {
  const qreal text_width = doc->textWidth();
  // Infinite width makes Narrower false, so nothing is narrowed before the document has a text
  // width.
  if (text_width <= 0) return std::numeric_limits<qreal>::infinity();  // not laid out to a width
  const QTextFrameFormat frame = doc->rootFrame()->frameFormat();
  qreal width = text_width - frame.leftMargin() - frame.rightMargin() - 2 * (frame.border() + frame.padding());
  const QTextBlockFormat block = doc->findBlock(pos).blockFormat();
  width -= block.leftMargin() + block.rightMargin() + block.indent() * doc->indentWidth() +
           std::max<qreal>(0, block.textIndent());
  return width;
}

namespace {

QSizeF OwnSize(QTextDocument* doc, const QTextImageFormat& format) {
  if (format.width() > 0 && format.height() > 0) return {format.width(), format.height()};
  const QVariant resource = doc->resource(QTextDocument::ImageResource, QUrl(format.name()));
  if (resource.canConvert<QImage>()) return resource.value<QImage>().deviceIndependentSize();
  return {};
}

}  // namespace

QSizeF FittedPictureObject::intrinsicSize(QTextDocument* doc, int pos, const QTextFormat& format) {
  const QSizeF own = OwnSize(doc, format.toImageFormat());
  const qreal line = LineWidth(doc, pos);
  if (!Narrower(line, own.width())) return own;
  return {std::floor(line), own.height() * std::floor(line) / own.width()};
}

void FittedPictureObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int,
                                     const QTextFormat& format) {
  const QVariant resource = doc->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
  painter->save();
  painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
  // A pixmap resource is drawn as a pixmap, else anything convertible to an image; the empty
  // source rectangle means the whole pixmap.
  if (resource.typeId() == QMetaType::QPixmap) {
    painter->drawPixmap(rect, resource.value<QPixmap>(), QRectF());
  } else if (resource.canConvert<QImage>()) {
    painter->drawImage(rect, resource.value<QImage>());
  }
  painter->restore();
}

// The handlers are parented to the document, which deletes them; registering for ImageObject
// replaces the default image handler.
ChartObject* RegisterDocumentObjects(QTextDocument* doc) {
  auto* charts = new ChartObject(doc);
  auto* rules = new RuleObject(doc);
  doc->documentLayout()->registerHandler(kChartObjectType, charts);
  doc->documentLayout()->registerHandler(kRuleObjectType, rules);
  doc->documentLayout()->registerHandler(QTextFormat::ImageObject, new FittedPictureObject(doc));
  return charts;
}

}  // namespace reportmodel::qt
