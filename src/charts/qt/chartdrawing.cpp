/*
 * DrawChart turns fitted texts, a plan and a look into a ChartDrawing: plain lists of text boxes,
 * grid and axis lines, bands, filled bars, legend markers and pie leader lines, all in chart
 * coordinates. It places the title first, because the legend's top depends on the title's height,
 * then either the pie's value labels or the bars, value axis, category labels and value marks.
 * PaintUnder then paints bands, grid, axis and the self-filled bars, and PaintOver paints leaders,
 * legend markers and every text. PaintSwatch fills both the bars and the markers.
 */
#include "charts/qt/chartdrawing.h"

#include <QLineF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "charts/qt/pielabels.h"
#include "charts/qt/valuemarks.h"

namespace charts::qt {

namespace {

constexpr qreal kHatchSpacing = 4;  // between hatching lines, in document pixels (about 1 mm)

const QColor kInk(Qt::black);
const QColor kGridColour(0xD4, 0xD4, 0xD4);
const QColor kAxisColour(0x8C, 0x8C, 0x8C);
constexpr qreal kTickLength = 4;

// The lines of `hatch` inside `rect`, on a grid shared by every rectangle so that hatching runs
// on from bar to bar: "\" lines for forward hatching, "/" for backward.
void AddHatching(QList<QLineF>& lines, const QRectF& rect, Hatch hatch) {
  // Traces lines x - y = c, with c stepping through multiples of kHatchSpacing in absolute
  // coordinates. Example: rect left 10, top 0, right 14, bottom 4 gives c = 4, 8, 12; for c = 8, y
  // runs from max(0, 2) to min(4, 6), which is the line (10,2)-(12,4).
  const auto forward = [&] {
    // x - y = c
    for (qreal c = std::floor((rect.left() - rect.bottom()) / kHatchSpacing) * kHatchSpacing;
         c <= rect.right() - rect.top(); c += kHatchSpacing) {
      const qreal y0 = std::max(rect.top(), rect.left() - c);
      const qreal y1 = std::min(rect.bottom(), rect.right() - c);
      // A line that would only touch a corner has y1 <= y0 and is dropped.
      if (y1 > y0) lines.append(QLineF(y0 + c, y0, y1 + c, y1));
    }
  };
  // Same scheme for x + y = c: y is clipped to the rect, and x is c - y.
  const auto backward = [&] {
    // x + y = c
    for (qreal c = std::floor((rect.left() + rect.top()) / kHatchSpacing) * kHatchSpacing;
         c <= rect.right() + rect.bottom(); c += kHatchSpacing) {
      const qreal y0 = std::max(rect.top(), c - rect.right());
      const qreal y1 = std::min(rect.bottom(), c - rect.left());
      if (y1 > y0) lines.append(QLineF(c - y0, y0, c - y1, y1));
    }
  };
  // Cross runs both lambdas into the same list.
  if (hatch == Hatch::Forward || hatch == Hatch::Cross) forward();
  if (hatch == Hatch::Backward || hatch == Hatch::Cross) backward();
}

// The font and colour the painter holds: a recorded picture keeps every change, so only changes
// are made.
struct TextPen {
  // Starts at 0, so a first text of any positive size sets the font.
  int point_size = 0;
  QColor colour;
};

void PaintText(QPainter* painter, const DrawnText& text, TextPen& held) {
  if (held.point_size != text.point_size) {
    painter->setFont(ChartFont(text.point_size));
    held.point_size = text.point_size;
  }
  // A default QColor is invalid, so the first text always sets the pen.
  if (held.colour != text.colour || !held.colour.isValid()) {
    painter->setPen(text.colour);
    held.colour = text.colour;
  }
  const qreal line = LineHeight(text.point_size);
  const qreal ascent = Ascent(text.point_size);
  // The box along the text's lines, in the text's own frame.
  const qreal along = text.upright ? text.rect.height() : text.rect.width();
  if (text.upright) {
    painter->save();
    // The origin moves to the box's bottom-left, and rotate(-90) points the new x axis up the box
    // and the new y axis to the right, so lines stack rightwards.
    painter->translate(text.rect.left(), text.rect.bottom());
    painter->rotate(-90);
  }
  const QPointF origin = text.upright ? QPointF(0, 0) : text.rect.topLeft();
  for (int i = 0; i < text.lines.size(); ++i) {
    const QString& l = text.lines[i];
    const qreal width = TextWidth(l, text.point_size);
    qreal x = 0;
    // With both flags, the centring below wins. Example: along 100 and width 40 give 60 for right
    // alignment and 30 for centred.
    if (text.align & Qt::AlignRight) x = along - width;
    if (text.align & Qt::AlignHCenter) x = (along - width) / 2;
    // Each baseline sits one ascent below the top of its line.
    painter->drawText(origin + QPointF(x, i * line + ascent), l);
  }
  if (text.upright) painter->restore();
}

DrawnText Text(TextRole role, QStringList lines, const QRectF& rect, int size, const QColor& colour,
               Qt::Alignment align = Qt::AlignLeft, bool upright = false) {
  DrawnText t;
  t.role = role;
  t.lines = std::move(lines);
  t.rect = rect;
  t.point_size = size;
  t.colour = colour;
  t.align = align;
  t.upright = upright;
  return t;
}

// Whitespace-only lines count as empty, as in the planner's TitleHeight, so no title is drawn
// where no room was kept for it.
bool AnyText(const QStringList& lines) {
  return std::any_of(lines.begin(), lines.end(), [](const QString& l) { return !l.trimmed().isEmpty(); });
}

// The legend: a row above the plot, centred, or a column beside it.
void DrawLegend(ChartDrawing& d, const ChartTexts& t, const ChartPlan& plan, const ChartLook& look, qreal top) {
  if (!plan.legend_shown || t.legend.isEmpty()) return;
  const int size = plan.legend_size;
  const qreal line = LineHeight(size);
  // A square marker about 0.7 of a line, centred in its line. A 12-pixel line gives side 8 and an
  // offset of 2.
  const qreal side = std::round(line * 0.7);
  auto entry = [&](int i, QPointF at) {
    // Entries beyond look.legend get a default Swatch, which has no fill, hatching or outline.
    const Swatch swatch = i < static_cast<int>(look.legend.size()) ? look.legend[static_cast<size_t>(i)] : Swatch{};
    d.markers.push_back({QRectF(at.x(), at.y() + (line - side) / 2, side, side), swatch});
    const qreal width = TextWidth(t.legend[i], size);
    d.texts.push_back(Text(TextRole::Legend, {t.legend[i]}, QRectF(at.x() + line, at.y(), width, line), size, kInk));
    // Returns the advance to the next entry in a row.
    return line + width + kLegendSpacing;
  };
  if (plan.legend_beside) {
    qreal widest = 0;
    for (const QString& e : t.legend) widest = std::max(widest, TextWidth(e, size));
    // The column ends at the margin and frame on the right and is as wide as a marker's line plus
    // the widest text.
    const qreal x = plan.size.width() - plan.margin - t.frame - (line + widest);
    // A pie's column is centred on the plot's middle, and other charts align it with the plot's
    // top. The max below keeps it under the title.
    const qreal y0 = t.pie ? plan.plot.center().y() - t.legend.size() * line / 2 : plan.plot.top();
    for (int i = 0; i < t.legend.size(); ++i) entry(i, QPointF(x, std::max(top, y0) + i * line));
    return;
  }
  // Starts at minus one spacing so the last entry's trailing spacing is not counted when centring.
  qreal total = -kLegendSpacing;
  for (const QString& e : t.legend) total += line + TextWidth(e, size) + kLegendSpacing;
  qreal x = (plan.size.width() - total) / 2;
  for (int i = 0; i < t.legend.size(); ++i) x += entry(i, QPointF(x, top));
}

// The value axis: its line along the plot's edge, a tick, a grid line and a label at every
// step, and bands between every other pair of grid lines.
void DrawValueAxis(ChartDrawing& d, const ChartTexts& t, const ChartPlan& plan, const ValueScale& scale,
                   const ChartLook& look) {
  if (t.pie || !t.values_shown) return;
  const QRectF& plot = plan.plot;
  const std::vector<double> ticks = Ticks(plan);
  if (look.bands) {
    d.band_colour = *look.bands;
    // Bands fill the intervals from tick 0 to 1, 2 to 3 and so on. A last tick left without a pair
    // adds no band.
    for (size_t i = 0; i + 1 < ticks.size(); i += 2) {
      const qreal a = scale.At(ticks[i]);
      const qreal b = scale.At(ticks[i + 1]);
      d.bands.push_back(t.horizontal ? QRectF(QPointF(a, plot.top()), QPointF(b, plot.bottom()))
                                     : QRectF(QPointF(plot.left(), b), QPointF(plot.right(), a)));
    }
  }
  if (t.horizontal) {
    d.axis.push_back(QLineF(plot.bottomLeft(), plot.bottomRight()));
  } else {
    d.axis.push_back(QLineF(plot.topLeft(), plot.bottomLeft()));
  }
  const int size = plan.value_size;
  const qreal line = LineHeight(size);
  for (double tick : ticks) {
    const qreal at = scale.At(tick);
    if (t.horizontal) {
      d.grid.push_back(QLineF(at, plot.top(), at, plot.bottom()));
      // Ticks point outward from the plot, kTickLength long.
      d.axis.push_back(QLineF(at, plot.bottom(), at, plot.bottom() + kTickLength));
    } else {
      d.grid.push_back(QLineF(plot.left(), at, plot.right(), at));
      d.axis.push_back(QLineF(plot.left() - kTickLength, at, plot.left(), at));
    }
  }
  for (double tick : ticks) {
    const QString text = TickText(tick);
    const qreal width = TextWidth(text, size);
    const qreal at = scale.At(tick);
    // Lying bars centre each number under its tick. Upright bars end the number kTickRoom left of
    // the plot, centred on the tick.
    const QRectF rect = t.horizontal ? QRectF(at - width / 2, plan.plot.bottom() + kTickRoom - 2, width, line)
                                     : QRectF(plan.plot.left() - kTickRoom - width, at - line / 2, width, line);
    d.texts.push_back(Text(TextRole::Tick, {text}, rect, size, kInk, Qt::AlignRight));
  }
}

// Each label under (or beside) the middle of its bar; rows (beside lying bars, columns) taken in
// turn where the labels need several; a label crowded towards an edge is kept inside the chart.
void DrawCategories(ChartDrawing& d, const ChartTexts& t, const ChartPlan& plan, const ValueScale& scale) {
  if (t.pie || !t.categories_shown) return;
  const CategoryLabels& labels = plan.categories;
  const int size = labels.point_size;
  const qreal line = LineHeight(size);
  // At least one tier, so the modulo below never divides by zero.
  const int tiers = std::max(1, labels.tiers);
  // A column of names beside lying bars is as wide as the widest name.
  const qreal column = (labels.depth - (tiers - 1) * kColumnGap) / tiers + kColumnGap;
  const QRectF& plot = plan.plot;
  // Clamps a start so the extent stays within 0..room. Example: room 300, extent 50 and at 270
  // give 250. An extent wider than the room starts at 0.
  auto within = [](qreal at, qreal extent, qreal room) { return std::clamp(at, 0.0, std::max(0.0, room - extent)); };
  int labelled = 0;
  for (size_t i = 0; i < labels.lines.size(); ++i) {
    const QStringList& lines = labels.lines[i];
    if (lines.isEmpty()) continue;
    // Only labelled categories advance the tier, so blanks do not break the alternation.
    const int tier = labelled++ % tiers;
    const qreal row = tier * line;
    const qreal widest = WidestLine(lines, size);
    const qreal stacked = lines.size() * line;
    const qreal centre = scale.Centre(static_cast<int>(i));
    QRectF rect;
    Qt::Alignment align = Qt::AlignHCenter;
    if (t.horizontal) {
      // Right-aligned names end kLabelGap left of the plot, each tier one column further left.
      rect = QRectF(within(plot.left() - kLabelGap - tier * column - widest, widest, plan.size.width()),
                    within(centre - stacked / 2, stacked, plan.size.height()), widest, stacked);
      align = Qt::AlignRight;
    } else if (labels.upright) {
      // An upright box stands as it is drawn: the stacked lines give its width and the widest line
      // its height.
      rect = QRectF(within(centre - stacked / 2, stacked, plan.size.width()), plot.bottom() + kLabelGap, stacked, widest);
      align = Qt::AlignRight;
    } else {
      rect = QRectF(within(centre - widest / 2, widest, plan.size.width()), plot.bottom() + kLabelGap + row, widest,
                    stacked);
    }
    // Only labels under upright bars are turned. Names beside lying bars always lie flat.
    d.texts.push_back(Text(TextRole::Category, lines, rect, size, kInk, align, labels.upright && !t.horizontal));
  }
  if (!labels.key.isEmpty()) {
    const int key_size = labels.key_point_size;
    // The key sits right of the plot, past the room kept for line values.
    const QRectF rect(plot.right() + plan.line_room + kKeyGap, plot.top(), WidestLine(labels.key, key_size),
                      labels.key.size() * LineHeight(key_size));
    d.texts.push_back(Text(TextRole::Key, labels.key, rect, key_size, kInk));
  }
}

void DrawPie(ChartDrawing& d, const ChartTexts& t, const ChartPlan& plan) {
  // Called with the same arguments the planner's PlanPie uses for the plot, slices, marks and
  // sizes.
  const PieLabels labels = PlacePieLabels(plan.plot, t.slices, t.slice_marks, plan.marks_size, t.LeastSize());
  for (size_t i = 0; i < labels.boxes.size(); ++i) {
    // An empty box is a slice without a shown value. Its leader is skipped with it.
    if (labels.boxes[i].isEmpty()) continue;
    d.texts.push_back(Text(TextRole::SliceValue, {t.slice_marks[static_cast<int>(i)]}, labels.boxes[i],
                           labels.point_size, kInk));
    d.leaders.push_back(labels.leaders[i]);
  }
}

}  // namespace

ChartDrawing DrawChart(const ChartTexts& t, const ChartPlan& plan, const ChartLook& look) {
  ChartDrawing d;
  const qreal m = plan.margin + t.frame;
  qreal top = m;
  if (AnyText(plan.title_lines)) {
    const qreal height = plan.title_lines.size() * LineHeight(plan.title_size);
    d.texts.push_back(Text(TextRole::Title, plan.title_lines, QRectF(m, top, plan.size.width() - 2 * m, height),
                           plan.title_size, look.title, Qt::AlignHCenter));
    // Advancing by the height plus kTitleGap matches the planner's TitleHeight.
    top += height + kTitleGap;
  }
  DrawLegend(d, t, plan, look, top);
  if (t.pie) {
    DrawPie(d, t, plan);
    // A pie has no bars, value axis, category labels or bar value marks.
    return d;
  }
  const ValueScale scale = ScaleOf(t, plan);
  // The bars the chart fills itself.
  const int count = static_cast<int>(t.bars.size());
  // Only series that have swatches in the look are filled here. BarRect still gets the full series
  // count, so positions match the other bars.
  for (int s = 0; s < count && s < static_cast<int>(look.bars.size()); ++s) {
    const auto& swatches = look.bars[static_cast<size_t>(s)];
    const auto& values = t.bars[static_cast<size_t>(s)].values;
    for (size_t k = 0; k < values.size() && k < swatches.size(); ++k) {
      // A missing value or swatch leaves that bar out of the drawing.
      if (!values[k] || !swatches[k]) continue;
      // Clipping to the plot trims bars beyond the axis range. A bar left empty is dropped.
      const QRectF bar = BarRect(scale, s, count, static_cast<int>(k), *values[k]).intersected(plan.plot);
      if (!bar.isEmpty()) d.bars.push_back({bar, *swatches[k]});
    }
  }
  DrawValueAxis(d, t, plan, scale, look);
  DrawCategories(d, t, plan, scale);
  for (const PlacedMark& mark : PlaceValueMarks(t, plan)) {
    // A mark with line >= 0 belongs to a line and takes its colour when the look has one;
    // otherwise it is drawn in ink.
    const bool line = mark.line >= 0;
    const QColor colour =
        line && mark.line < static_cast<int>(look.lines.size()) ? look.lines[static_cast<size_t>(mark.line)] : kInk;
    d.texts.push_back(Text(line ? TextRole::LineValue : TextRole::Value, {mark.text}, mark.rect, plan.marks_size,
                           colour, Qt::AlignHCenter, mark.upright));
  }
  return d;
}

void PaintSwatch(QPainter* painter, const QRectF& rect, const Swatch& swatch) {
  // An invalid fill colour means no fill.
  if (swatch.fill.isValid()) painter->fillRect(rect, swatch.fill);
  if (swatch.hatch != Hatch::None) {
    QList<QLineF> lines;
    AddHatching(lines, rect, swatch.hatch);
    // Flat caps keep hatching ends from poking past the rect.
    painter->setPen(QPen(swatch.ink, swatch.ink_width, Qt::SolidLine, Qt::FlatCap));
    painter->drawLines(lines);
  }
  if (swatch.outline > 0) {
    painter->setPen(QPen(swatch.outline_colour, swatch.outline, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    // Insetting by half the pen width keeps the stroke inside the rect. Example: an outline of 2
    // shrinks each side by 1.
    const qreal inset = swatch.outline / 2;
    painter->drawRect(rect.adjusted(inset, inset, -inset, -inset));
  }
}

// Painted back to front: bands, then grid, then axis, then bars.
void PaintUnder(QPainter* painter, const ChartDrawing& drawing) {
  for (const QRectF& band : drawing.bands) painter->fillRect(band, drawing.band_colour);
  painter->setPen(QPen(kGridColour, 0.8));
  painter->drawLines(drawing.grid.data(), static_cast<int>(drawing.grid.size()));
  painter->setPen(QPen(kAxisColour, 1));
  painter->drawLines(drawing.axis.data(), static_cast<int>(drawing.axis.size()));
  for (const DrawnSwatch& bar : drawing.bars) PaintSwatch(painter, bar.rect, bar.swatch);
}

void PaintOver(QPainter* painter, const ChartDrawing& drawing) {
  if (!drawing.leaders.empty()) {
    painter->setPen(QPen(kInk, 0.7));
    painter->setBrush(Qt::NoBrush);
    for (const QPolygonF& leader : drawing.leaders) painter->drawPolyline(leader);
  }
  for (const DrawnSwatch& marker : drawing.markers) {
    PaintSwatch(painter, marker.rect, marker.swatch);
    // Markers without their own outline get a thin border in their fill darkened by 130.
    if (marker.swatch.outline <= 0) {
      painter->setPen(QPen(marker.swatch.fill.darker(130), 0.7));
      painter->setBrush(Qt::NoBrush);
      painter->drawRect(marker.rect);
    }
  }
  // A fresh TextPen for each call, so the first text always sets the font and the pen.
  TextPen held;
  for (const DrawnText& text : drawing.texts) PaintText(painter, text, held);
}

}  // namespace charts::qt
