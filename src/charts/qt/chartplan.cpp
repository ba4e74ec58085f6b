#include "charts/qt/chartplan.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPicture>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace charts::qt {

namespace {

const QFontMetricsF& Metrics(int point_size) {
  static std::map<int, std::unique_ptr<QFontMetricsF>> cache;
  auto& slot = cache[point_size];
  if (!slot) slot = std::make_unique<QFontMetricsF>(ChartFont(point_size));
  return *slot;
}

// A size's line height and ascent, asked for at every step of every plan, each taken once.
struct LineMetrics {
  qreal height = 0;
  qreal ascent = 0;
};

const LineMetrics& LineMetricsOf(int point_size) {
  static std::map<int, LineMetrics> known;
  auto found = known.find(point_size);
  if (found == known.end()) {
    const QFontMetricsF& m = Metrics(point_size);
    found = known.emplace(point_size, LineMetrics{std::ceil(m.height()), m.ascent()}).first;
  }
  return found->second;
}

}  // namespace

qreal MinPlotHeight(qreal chart_height) { return std::min(kMinPlotHeight, chart_height * 0.4); }

qreal ChartTexts::LeastPlot() const { return least_plot > 0 ? least_plot : MinPlotHeight(size.height()); }

int ChartTexts::LeastSize() const {
  if (!(print_scale > 0)) return kSmallestPoint;
  const int asked = std::max(kSmallestPoint, static_cast<int>(std::ceil(kLeastPrintedPoint / print_scale - 1e-9)));
  // A font's pixels round down by less than one, so a size or two more prints at the least; a
  // font that resolves to no pixels at all (a system without fonts) keeps the size asked.
  for (int size = asked; size <= asked + 4; ++size)
    if (PrintedPoint(size) * print_scale >= kLeastPrintedPoint - 1e-9) return size;
  return asked;
}

int ChartTexts::Legible(int size) const {
  if (!(print_scale > 0) || PrintedPoint(size) * print_scale >= kLeastPrintedPoint - 1e-9) return size;
  return std::max(size, LeastSize());
}

bool ChartTexts::BarMarks() const {
  return std::any_of(bars.begin(), bars.end(), [](const BarValues& b) {
    return std::any_of(b.marks.begin(), b.marks.end(), [](const QString& m) { return !m.isEmpty(); });
  });
}

bool ChartTexts::LineMarks() const {
  return std::any_of(lines.begin(), lines.end(), [](const LineValues& l) { return !l.mark.isEmpty(); });
}

QFont ChartFont(int point_size) {
  // Every text of every chart asks for one: each size is made once.
  static std::map<int, QFont> made;
  auto found = made.find(point_size);
  if (found == made.end()) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(std::max(point_size, 1));
    found = made.emplace(point_size, font).first;
  }
  return found->second;
}

qreal PrintedPoint(int point_size) {
  static std::map<int, qreal> known;
  auto found = known.find(point_size);
  if (found == known.end()) {
    const QPicture recording;  // a device at the screen's resolution, as documents record charts on
    const QFont font(ChartFont(point_size), &recording);
    found = known.emplace(point_size, QFontInfo(font).pixelSize() * 72.0 / recording.logicalDpiY()).first;
  }
  return found->second;
}

qreal LineHeight(int point_size) { return LineMetricsOf(point_size).height; }

qreal Ascent(int point_size) { return LineMetricsOf(point_size).ascent; }

// Widths are asked for again and again while plans are tried: each text is shaped once.
qreal TextWidth(const QString& text, int point_size) {
  static std::map<int, QHash<QString, qreal>> known;
  QHash<QString, qreal>& widths = known[point_size];
  if (auto found = widths.constFind(text); found != widths.constEnd()) return *found;
  if (widths.size() > 20000) widths.clear();
  const qreal width = Metrics(point_size).horizontalAdvance(text);
  widths.insert(text, width);
  return width;
}

qreal WidestLine(const QStringList& lines, int point_size) {
  qreal widest = 0;
  for (const QString& line : lines) widest = std::max(widest, TextWidth(line, point_size));
  return widest;
}

bool LineValues::Constant() const {
  return std::all_of(values.begin(), values.end(), [&](double v) { return v == values.front(); });
}

}  // namespace charts::qt
