// What a fitted chart draws itself around the plot Qt Charts draws: every text as plain text
// (title, legend, value ticks, category labels and key, values of bars, lines and slices), the
// legend's markers, the pie's leader lines, the value axis with its grid and bands (Qt Charts'
// axis would lay its own labels out at every layout, shown or not), and the bars it fills
// itself: hatched bars, whose
// hatching is drawn in lines at the document's scale (a printer's pattern brush is a grey
// stipple), and singled-out bars that would print in the grey of their neighbours.
#pragma once

#include <QColor>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QStringList>
#include <optional>
#include <vector>

#include "charts/qt/chartfit.h"

class QPainter;

namespace charts::qt {

enum class Hatch { None, Forward, Backward, Cross };

// How a bar or a legend marker is filled: a colour, hatching lines over it, an outline.
struct Swatch {
  QColor fill;
  Hatch hatch = Hatch::None;
  QColor ink;          // the hatching's colour
  qreal ink_width = 0.8;
  qreal outline = 0;   // 0: none
  QColor outline_colour;
  bool operator==(const Swatch&) const = default;
};

// The look the model gives the texts and markers.
struct ChartLook {
  QColor title = Qt::blue;
  std::optional<QColor> bands;  // every other interval of the value axis' grid
  std::vector<Swatch> legend;  // per legend entry
  std::vector<QColor> lines;   // per line: its colour, for its value
  // The bars the chart fills itself, per series and category; none: Qt Charts fills it.
  std::vector<std::vector<std::optional<Swatch>>> bars;
};

enum class TextRole { Title, Legend, Tick, Category, Key, Value, LineValue, SliceValue };

struct DrawnText {
  TextRole role = TextRole::Title;
  QStringList lines;
  QRectF rect;  // the text's box in chart coordinates, upright texts as they stand
  int point_size = 8;
  QColor colour;
  bool upright = false;  // turned to read upwards
  Qt::Alignment align = Qt::AlignLeft;
  QString Text() const { return lines.join('\n'); }
};

struct DrawnSwatch {
  QRectF rect;
  Swatch swatch;
};

struct ChartDrawing {
  // Under Qt Charts' series: the value axis' bands, grid lines, line and ticks; the bars the chart
  // fills, whose outlines Qt Charts draws over them.
  std::vector<QRectF> bands;
  QColor band_colour;
  std::vector<QLineF> grid;
  std::vector<QLineF> axis;
  std::vector<DrawnSwatch> bars;
  std::vector<DrawnText> texts;
  std::vector<DrawnSwatch> markers;  // the legend's
  std::vector<QPolygonF> leaders;
};

ChartDrawing DrawChart(const ChartTexts& texts, const ChartPlan& plan, const ChartLook& look);

// What goes under the plot's series, and what over everything.
void PaintUnder(QPainter* painter, const ChartDrawing& drawing);
void PaintOver(QPainter* painter, const ChartDrawing& drawing);

// Fills `rect` with `swatch`: its colour, hatching lines at the painter's scale, its outline.
void PaintSwatch(QPainter* painter, const QRectF& rect, const Swatch& swatch);

}  // namespace charts::qt
