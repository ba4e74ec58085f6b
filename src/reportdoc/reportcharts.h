// The scratch chart of the pupil reports and the two standard chart builders: a bar chart of
// one teacher-table column over the taught subjects and a class distribution of one pupil-table
// column with the chosen pupil marked.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "charts/chart.h"
#include "grids/stringgrid.h"
#include "reportmodel/richdocument.h"

namespace reportdoc {

// The window's scratch chart field (Chart_Predm) and its two series fields. After a chart is
// handed in, the series fields still point into it until CreatePupilsSeries runs again.
struct ScratchChart {
  charts::Chart Chart_Predm;
  charts::Series* data_series = nullptr;
  charts::Series* line_series = nullptr;
};

// The scratch chart as designed on the form: a gradient background from #87C2C2 to white and a
// 4-pixel border in #33454D (fresh replacements have neither).
charts::Chart DesignedScratchChart();

// Gives the chart now in scratch.Chart_Predm its four series: an empty bar series, the data bar
// series (value marks, arrow length 3, transparent), another empty bar series and the line
// series; legend hidden, title font black, background white, border shown. With
// `two_dimensional` the chart is switched to a flat view as well.
void CreatePupilsSeries(ScratchChart& scratch, bool two_dimensional = false);

// A small flat chart of the given points (value, label, colour) under `title`, made in the
// scratch chart at width × height and handed into the document (paragraph style as for
// EmbedControl).
void AddPointsChart(reportmodel::RichDocument& doc, ScratchChart& scratch, const std::string& title,
                    const std::vector<charts::ChartPoint>& points, int width, int height,
                    int paragraph_style);

// The rows a chart walks: the first `count` rows of `grid` in its order sorted by `column`
// (SortedRows; the grid is left as it is), then any rows up to `count` past the grid's end,
// which read as empty.
std::vector<int> SortedChartRows(const grids::StringGrid& grid, int column, bool ascending, int count);

// A report's own order of the rows of a table that other windows read too, so that the report
// may not reorder it. The report's charts sort that order one after another, as if they sorted
// the table itself: each sort is stable and starts from the order the previous one left, so
// rows with equal values keep it. It starts as the table's rows below the heading, as they stand.
std::vector<int> GridRows(const grids::StringGrid& grid);

// SortedChartRows from the report's own order of the grid's rows (`order`, as GridRows starts
// it): the order is sorted by `column` from where it stands and keeps the result for the
// report's next sort of the grid.
std::vector<int> SortedChartRows(const grids::StringGrid& grid, int column, bool ascending, int count,
                                 std::vector<int>& order);

// How a cell becomes a chart value.
enum class CellValue {
  Integer,         // ParseInteger
  Real,            // ParseReal
  RealHundredths,  // ParseReal rounded to hundredths
};

constexpr grids::Color kPupilTextDataColor = 0x485968;
constexpr grids::Color kPupilIndividualDataColor = grids::kGrey;
constexpr grids::Color kChosenPupilColor = grids::kRed;

struct SubjectChartOptions {
  std::optional<int> marks_font_size;      // none: the marks' default size
  std::optional<double> axis_maximum;      // of the value axis
  bool two_dimensional = true;
  CellValue value = CellValue::Integer;
  grids::Color data_color = kPupilTextDataColor;
  int width = 690;
  int height = 150;
  bool spacer_before = true;               // a spacer line before the chart
  // The grid's layout: subject rows 1..last_row, the subject number and label columns. Rows
  // whose untaught_column holds "0" are subjects not taught in the grade.
  int last_row = 10;
  int subject_number_column = 23;
  int label_column = 0;
  std::optional<int> untaught_column = 1;
};

// Fills the scratch chart with one bar per taught subject of `column`, highest first, and hands
// it into `doc` at paragraph style 1. The grid is the window's own copy of a table, which no one
// else reads: it is sorted by the column, descending, in place, so that equal values stand in
// the order the window's previous sort of it left and a table shown afterwards shows the order
// of its last chart. At grade 7 and below chemistry (subject 3) is left out, at grade 6 and
// below physics (2) as well. A cell that is no number raises platform::ConversionError.
void AddSubjectChart(reportmodel::RichDocument& doc, ScratchChart& scratch, grids::StringGrid& prep_grid,
                     int class_number, int column, const std::string& title,
                     const SubjectChartOptions& options = {});

struct DistributionOptions {
  std::optional<std::string> introduction;  // a paragraph (0, 0) before the chart
  std::optional<int> marks_font_size;
  CellValue value = CellValue::Integer;
  std::optional<double> reference;          // the line series' value, PupilCount points
  bool place_sentence = false;              // PlaceSentence at the chosen pupil's bar
  // Replaces the standard place sentence where a report words it its own way.
  std::function<void(reportmodel::RichDocument& doc, int place)> at_pupil;
  bool skip_empty_cells = false;            // other pupils' empty cells give no bar
  bool skip_non_numbers = false;            // other pupils' cells that are no number give no bar
  // Tells the chosen pupil's row where his key alone does not (classmates may share a key);
  // unset, every row holding the chosen key is his.
  std::function<bool(const grids::StringGrid& grid, int row)> is_chosen_row;
  // The report's own order of the pupils' rows (see GridRows): the chart's sort starts from it
  // and leaves its order there for the report's next distribution. Unset: the grid's order as
  // it stands.
  std::vector<int>* row_order = nullptr;
  grids::Color data_color = kPupilTextDataColor;
  bool two_dimensional = true;
  int width = 690;
  int height = 150;
};

// "  Как видим школьник занял " + place + "-ое место среди " + pupil_count + " учащихся класса
// с которыми проводились исследование."
std::string PlaceSentence(int place, int pupil_count);

// Fills the scratch chart with one bar per pupil, the pupils' rows sorted by `column` (from
// options.row_order, or else the grid's order; the grid itself is left as it is), as many as
// `pupil_count`; the chosen pupil's row
// (its trimmed key, column 0, equals `chosen_key`, or `is_chosen_row` says so) gets a red bar
// labelled with its place in that order. Hands the chart into `doc` at paragraph style 1. A cell
// that is no number raises platform::ConversionError, unless it is another pupil's and
// `skip_non_numbers` is set.
void AddClassDistribution(reportmodel::RichDocument& doc, ScratchChart& scratch,
                          const grids::StringGrid& pupil_grid, int pupil_count,
                          const std::string& chosen_key, int column, bool descending,
                          const std::string& title, const DistributionOptions& options = {});

}  // namespace reportdoc
