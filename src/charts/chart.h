// A chart as the reports fill it: series of points (value, label, colour), a title, axes,
// marks, legend and the few tools the reports use. The Qt side draws it with Qt Charts.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "grids/color.h"

namespace charts {

enum class SeriesKind { Bar, HorizBar, Pie, FastLine };

// The colours of the marks "2", "3", "4" and "5" in the charts of mark distributions.
constexpr std::array<grids::Color, 4> kMarkColors = {grids::kRed, grids::kYellow, grids::kGreen, grids::kBlue};
// A fresh chart's light grey face (#F0F0F0): its background and the first of its grid bands.
constexpr grids::Color kChartFace = 0xF0F0F0;

// What a series' marks (the small labels at its points) show.
enum class MarksStyle { Value, Percent, Label, LabelValue, LabelPercent };

struct SeriesMarks {
  bool visible = false;
  MarksStyle style = MarksStyle::Value;
  int font_size = 8;
  int arrow_length = 8;
  bool transparent = false;  // no box behind the text
  bool operator==(const SeriesMarks&) const = default;
};

enum class PenStyle { Solid, Dash, Dot, DashDot };
enum class BrushStyle { Solid, Clear, ForwardDiagonal, BackwardDiagonal, Cross };

struct ChartPoint {
  double value = 0;
  std::string label;
  std::optional<grids::Color> color;  // none: the series' own colour
  bool operator==(const ChartPoint&) const = default;
};

class Chart;

class Series {
 public:
  explicit Series(SeriesKind kind) : kind_(kind) {}

  SeriesKind Kind() const { return kind_; }

  // ClearPoints.
  void Clear() { points_.clear(); }
  // AddPoint: a value with a label and a colour, or the series' own colour when none is given.
  void Add(double value, std::string label = {}, std::optional<grids::Color> color = std::nullopt);
  const std::vector<ChartPoint>& Points() const { return points_; }
  int Count() const { return static_cast<int>(points_.size()); }
  // NotifySeriesChanged: the series was refilled; views redraw it.
  void NotifyChanged() { ++revision_; }
  int Revision() const { return revision_; }

  // The point's own colour, else the series' colour; none when both are automatic.
  std::optional<grids::Color> PointColor(int index) const;

  std::string title;
  std::optional<grids::Color> color;  // the series' own colour; none: the chart's automatic colour
  bool active = true;          // an inactive series is not drawn
  SeriesMarks marks;
  int line_width = 1;          // line series
  PenStyle line_style = PenStyle::Solid;
  BrushStyle brush = BrushStyle::Solid;  // bars and pie slices
  // An average function: when >= 0 the series is a line that shows, at every point of the
  // chart's series with this index, the mean of that series' values; its own points are unused.
  int average_of = -1;

 private:
  SeriesKind kind_;
  std::vector<ChartPoint> points_;
  int revision_ = 0;
};

struct ChartAxis {
  bool visible = true;
  bool automatic_minimum = true;
  bool automatic_maximum = true;
  double minimum = 0;
  double maximum = 0;
  int label_angle = 0;       // degrees; 90 prints the labels upright
  int label_font_size = 8;

  // Setting a limit turns its automatic choice off.
  void SetMinimum(double value) { minimum = value; automatic_minimum = false; }
  void SetMaximum(double value) { maximum = value; automatic_maximum = false; }
  void SetMinMax(double lo, double hi) { SetMinimum(lo); SetMaximum(hi); }
  bool operator==(const ChartAxis&) const = default;
};

// Bands of alternating colour between the grid lines of the value axis.
struct GridBandTool {
  grids::Color color1 = kChartFace;
  grids::Color color2 = grids::kWhite;
  bool operator==(const GridBandTool&) const = default;
};

// A box of figures about one series of the chart (see Chart::StatisticsLines).
struct StatisticsTool {
  int series = 0;
  bool operator==(const StatisticsTool&) const = default;
};

struct ChartGradient {
  grids::Color start = grids::kWhite;
  grids::Color end = grids::kWhite;
  bool operator==(const ChartGradient&) const = default;
};

// A chart control. A fresh chart carries the class defaults: 400 × 250 pixels, no series,
// an empty title in blue, the legend shown, three-dimensional view, light grey (#F0F0F0)
// background without gradient, no border, automatic axes.
//
// Series live on the heap: a Series& or Series* taken from a chart stays valid when the chart
// is moved (a chart handed into a document keeps the series its window still points to).
// Charts move but do not copy.
class Chart {
 public:
  Chart() = default;
  Chart(Chart&&) noexcept = default;
  Chart& operator=(Chart&&) noexcept = default;
  Chart(const Chart&) = delete;
  Chart& operator=(const Chart&) = delete;

  // CreateBarSeries / CreateFastLineSeries etc. followed by AttachSeries.
  Series& AddSeries(SeriesKind kind);
  // A line series that shows the average of the series `source_index` of this chart.
  Series& AddAverageLine(int source_index);
  int SeriesCount() const { return static_cast<int>(series_.size()); }
  Series& SeriesAt(int index) { return *series_.at(static_cast<size_t>(index)); }
  const Series& SeriesAt(int index) const { return *series_.at(static_cast<size_t>(index)); }
  // The index of a series of this chart, or -1.
  int IndexOf(const Series& series) const;

  // The points a series shows: its own, or for an average line one point per point of its
  // source series, each at the source's mean value (no points when the source is empty).
  std::vector<ChartPoint> ShownPoints(int index) const;

  // The colour a point is drawn in: its own, the series' or the automatic one (for pies the
  // palette by point, silver in place of its white; for other series the palette by series
  // index).
  grids::Color DrawColor(int series_index, int point_index) const;
  // The series' own colour or its automatic one.
  grids::Color SeriesColor(int series_index) const;

  // SetTitleText: the title's single line.
  void SetTitleText(const std::string& text) { title = {text}; }
  // The title lines joined with "\n".
  std::string TitleText() const;

  std::vector<std::string> title;   // one text per line
  grids::Color title_font_color = grids::kBlue;
  int title_font_size = 8;
  bool legend_visible = true;
  bool view3d = true;
  grids::Color back_color = kChartFace;
  std::optional<ChartGradient> gradient;
  bool border_visible = false;
  grids::Color border_color = grids::kBlack;
  int border_width = 1;
  ChartAxis left_axis;
  ChartAxis bottom_axis;
  std::optional<GridBandTool> band_tool;
  std::optional<StatisticsTool> statistics_tool;
  int width = 400;
  int height = 250;

  // What the statistics tool shows of its series: "Количество: n", "Минимум: a", "Максимум: b",
  // "Среднее: m" and "Ст. отклонение: s" (the sample deviation, 0 below two points), numbers in
  // hundredths. Empty without the tool or without points.
  std::vector<std::string> StatisticsLines() const;

  // Several lines describing the whole chart (settings, then every series and its points), for
  // tests that check a chart in full.
  std::string dump() const;
  // A short stable digest of the series: "bar:0,bar:7#1a2b3c4d,bar:0,line:0", one entry per
  // series: kind, point count and, when it has points, an FNV-1a hash of its points (values
  // with '.' as the separator, labels and colours). Average lines read "avg(i)".
  std::string SeriesDigest() const;

 private:
  std::vector<std::unique_ptr<Series>> series_;
};

// Text for a series kind in dumps: "bar", "hbar", "pie", "line".
const char* SeriesKindName(SeriesKind kind);

// FNV-1a 32-bit hash as eight hex digits; used by the dumps' digests.
std::string HashText(const std::string& bytes);

}  // namespace charts
