// Fits a chart's texts to its size in one pass over font metrics, before Qt Charts lays the
// chart out: the chart's own point sizes where they have room, smaller ones, titles and
// category names in two lines or upright where they have not, value ticks the plot can hold,
// and a plot of at least kMinPlotHeight (the legend gives way first, then the title's size).
// No text is elided and no category loses its label.
#pragma once

#include <QFont>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <vector>

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace platform::qt {

constexpr int kSmallestPoint = 6;

// The font of every chart text at `point_size`: the metrics the fitting measures with.
QFont ChartFont(int point_size);

// Between the plot and the category labels under (or beside) it, and the key beside it.
constexpr qreal kLabelGap = 3;
constexpr qreal kKeyGap = 6;

// The least plot height a chart keeps: kMinPlotHeight, or 0.4 of a chart lower than 100 pixels.
constexpr qreal kMinPlotHeight = 40;
qreal MinPlotHeight(qreal chart_height);

// What a chart shows in text, read from its model: everything the fitting decides on.
struct ChartTexts {
  QSizeF size;
  qreal frame = 0;  // the border's room inside the chart's edge
  QStringList title;  // its lines
  int title_size = 8;
  bool pie = false;
  // Bars and lines: one label per category, blank where the point has none.
  QStringList categories;
  bool horizontal = false;  // bars lie across; categories run up the left side
  bool categories_shown = true;
  int category_size = 8;
  bool upright = false;  // the model asks for upright category labels
  bool values_shown = true;
  int value_size = 8;
  // The value axis' fixed ends, or the data's range with 0 where they are automatic.
  double value_min = 0;
  double value_max = 0;
  bool automatic_min = true;
  bool automatic_max = true;
  // Legend entries as shown; none: no legend.
  QStringList legend;
  int legend_size = 8;
  // Marks beside the bars (or around a pie): the widest of them; empty: no marks.
  QString widest_mark;
  int marks_size = 8;
};

// How the category labels are drawn: every non-blank label whole, in one or two lines. Where
// the names cannot stand at their bars, the bars carry numbers and a key beside the plot names
// them ("1 Алгебра").
struct CategoryLabels {
  int point_size = 8;
  bool upright = false;
  std::vector<QStringList> lines;  // per category; empty for a blank label
  qreal depth = 0;  // room the labels take across the axis (below it, or left of it)
  // Rows the labels take turns in (labelled bars counted in order), where one row cannot hold
  // them side by side.
  int tiers = 1;
  QStringList key;  // the key's lines; empty: the names stand at their bars
  qreal key_width = 0;
  int key_point_size = 8;
  bool operator==(const CategoryLabels&) const = default;
};

struct ChartPlan {
  QSizeF size;
  int margin = 8;  // around the chart's contents
  int title_size = 8;
  QStringList title_lines;
  bool legend_shown = false;
  bool legend_beside = false;  // at the right instead of above the plot
  int legend_size = 8;
  CategoryLabels categories;
  // Every label stands clear of its neighbours with the plot at its least height; false when
  // the chart is too small for them and they crowd (a document or window may grow it: see
  // ReadableHeight).
  bool labels_fit = true;
  int value_size = 8;
  double value_min = 0;
  double value_max = 1;
  double tick_step = 0;  // 0: no value axis
  int marks_size = 8;
  bool marks_upright = false;
  double pie_size = 0.85;  // of the plot's smaller side, room for the slice marks left around it
  // The chart's margins (room for the category labels included) and the plot area Qt Charts is
  // expected to give with them.
  QMarginsF margins;
  QRectF plot;
};

// Geometry of the chart's fixed parts as Qt Charts lays them out, measured once after the first
// layout and handed back to the planner when the estimate missed.
struct PlotCorrection {
  qreal left = 0, top = 0, right = 0, bottom = 0;  // actual minus planned plot edges
};

ChartPlan PlanChart(const ChartTexts& texts, const PlotCorrection& correction = {});

// Whether labels of `plan` still fit categories of the actual plot width (or height).
bool CategoriesFit(const ChartPlan& plan, const ChartTexts& texts, const QRectF& plot);

// `text` split into at most two lines at a blank, hyphen or point so that the wider line is as
// narrow as it can be; one line when it has no such place.
QStringList TwoLines(const QString& text, int point_size);

// The least height, from the texts' own up, at which the labels fit (ChartPlan::labels_fit);
// the texts' own height when they fit there, or nowhere up to four times it (or a line for each
// category).
qreal ReadableHeight(const ChartTexts& texts);

// The visible texts of the chart that Qt Charts elided ("...") after layout (tests).
QStringList ElidedTexts(QChart* chart);

}  // namespace platform::qt
