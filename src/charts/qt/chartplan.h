// The vocabulary of a chart's layout, shared by the planner (chartfit.h), the value marks and
// pie labels it places and the drawing: what a chart shows (ChartTexts), how its texts are laid
// out around the plot (ChartPlan), and the font metrics every measure goes through.
#pragma once

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <optional>
#include <vector>

namespace charts::qt {

// The least size of a chart text in a window; on paper, in points as printed.
constexpr int kSmallestPoint = 6;
constexpr qreal kLeastPrintedPoint = 7;

// The font of every chart text at `point_size`: the reports' own face ("Arial", which the system
// gives as Liberation Sans where that is installed), so that a page keeps one face.
QFont ChartFont(int point_size);
// The size a chart text of `point_size` prints at unscaled, in points. A document records its
// charts at the screen's resolution, where the font resolves to a whole number of pixels, and a
// print takes each of them as a pixel of the document: at 96 dpi a 7-point text is 9 pixels high
// and prints at 6.75 points, an 8-point one at 8.25 (11 pixels).
qreal PrintedPoint(int point_size);
// A line of chart text as the chart draws it: its width, its height and its baseline below its top.
qreal TextWidth(const QString& text, int point_size);
qreal LineHeight(int point_size);
qreal Ascent(int point_size);
qreal WidestLine(const QStringList& lines, int point_size);

// The chart's own layout around its plot: under the title; between the legend and the plot, and
// between the entries of a legend row; between the value labels and the plot (Qt Charts' ticks
// stand there); between the plot and the category labels under (or beside) it, and the key
// beside it; between a value and the end of its bar or the line it stands above.
constexpr qreal kTitleGap = 4;
constexpr qreal kLegendGap = 6;
constexpr qreal kLegendSpacing = 12;
constexpr qreal kTickRoom = 7;
constexpr qreal kLabelGap = 3;
constexpr qreal kKeyGap = 6;
constexpr qreal kMarkGap = 2;
// Between columns of names beside lying bars taking turns: more than a blank, so that two names
// side by side never read as one.
constexpr qreal kColumnGap = 6;

// The share of a plot that values beyond both ends of the bars take at most: beyond it the
// axis' ends would run off to infinity, and the values are moved nearer their bars.
constexpr double kMostValuesShare = 0.9;

// The least plot height a window's chart keeps: kMinPlotHeight, or 0.4 of a chart lower than 100
// pixels. Documents ask for more (ChartTexts::least_plot).
constexpr qreal kMinPlotHeight = 40;
qreal MinPlotHeight(qreal chart_height);

// A bar series as drawn: per category its value (none: no bar) and the text of its value mark
// (empty: none).
struct BarValues {
  std::vector<std::optional<double>> values;
  QStringList marks;
};

// A line: its value at each category (a constant line runs across the whole plot), its pen's
// width and its value mark (empty: none).
struct LineValues {
  std::vector<double> values;
  qreal width = 1;
  QString mark;
  bool Constant() const;
};

// What a chart shows, read from its model: everything the fitting decides on.
struct ChartTexts {
  QSizeF size;
  qreal frame = 0;       // the border's room inside the chart's edge
  qreal least_plot = 0;  // the plot's least height; 0: MinPlotHeight of the chart's height
  // The share of its size the chart prints at (one wider than the page's text prints smaller);
  // 0: a window's chart, never printed.
  qreal print_scale = 0;
  // The most the chart prints at without being scaled down further (the page's room for it, in
  // the chart's pixels); empty: no page. Names beside lying bars that one under another would
  // need more height than the page has take turns in columns (see ReadableSize).
  QSizeF room;
  QStringList title;     // its lines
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
  // Value marks: their size, the bar series side by side in each category, the lines.
  int marks_size = 8;
  std::vector<BarValues> bars;
  std::vector<LineValues> lines;
  // A pie's slices and their marks (empty: none).
  std::vector<double> slices;
  QStringList slice_marks;

  qreal LeastPlot() const;
  // The least point size its labels, key and values shrink to: one that prints at
  // kLeastPrintedPoint or more at the chart's print scale, as asked and as its font resolves
  // (PrintedPoint), or in a window kSmallestPoint. (A document keeps the title at its own size,
  // see ReadableHeight.)
  int LeastSize() const;
  // `size`; on paper, where a text of that size would print smaller than kLeastPrintedPoint, the
  // least size that does not.
  int Legible(int size) const;
  bool BarMarks() const;  // any bar shows its value
  bool LineMarks() const;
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
  // them side by side; beside lying bars, columns (the first nearest the plot).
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
  // Room beside the plot for a line's value shown once (see valuemarks.h).
  qreal line_room = 0;
  double pie_size = 0.85;  // the pie's diameter over the plot's smaller side
  QRectF plot;             // where Qt Charts draws the plot
};

}  // namespace charts::qt
