/*
 * Builds the pupil reports' charts in a shared ScratchChart. CreatePupilsSeries gives the current
 * scratch chart its series and records the data and line series. A builder then fills those series
 * from a grid, and EmbedControl hands the chart into the document while a fresh one takes its
 * place. Each builder therefore calls CreatePupilsSeries before using data_series or line_series.
 * SortedChartRows chooses which rows a distribution walks, either from the grid's own order or
 * from a report-held order that each sort updates.
 */
#include "reportdoc/reportcharts.h"

#include <algorithm>
#include <utility>

#include "platform/numbertext.h"
#include "reportdoc/reportdocument.h"

namespace reportdoc {

using charts::Chart;
using charts::Series;
using charts::SeriesKind;

namespace {

// A cell that does not parse raises from here. AddClassDistribution can catch this for other
// pupils' cells.
double ReadValue(const std::string& cell, CellValue kind) {
  switch (kind) {
    case CellValue::Integer:
      return platform::ParseInteger(cell);
    case CellValue::Real:
      return static_cast<double>(platform::ParseReal(cell));
    case CellValue::RealHundredths:
      return platform::RoundToDigits(platform::ParseReal(cell), 2);
  }
  // Every enumerator returns above, so this is reached only for a value outside them.
  return 0;
}

}  // namespace

// Starts from the grid's rows as they stand and throws away the resulting order.
std::vector<int> SortedChartRows(const grids::StringGrid& grid, int column, bool ascending, int count) {
  std::vector<int> order = GridRows(grid);
  return SortedChartRows(grid, column, ascending, count, order);
}

std::vector<int> GridRows(const grids::StringGrid& grid) {
  std::vector<int> rows;
  // Row 0 is the heading and is never included. A grid of one row or none gives an empty list.
  for (int row = 1; row < grid.RowCount(); ++row) rows.push_back(row);
  return rows;
}

std::vector<int> SortedChartRows(const grids::StringGrid& grid, int column, bool ascending, int count,
                                 std::vector<int>& order) {
  // The order is moved into SortedRows and replaced by its result, so the caller's vector holds
  // the new order for its next sort.
  order = grid.SortedRows(column, ascending, std::move(order));
  std::vector<int> rows = order;
  // Cuts to the first count rows; max(count, 0) gives an empty list for a negative count. For
  // example, 10 rows with count 6 keep the first six.
  if (static_cast<int>(rows.size()) > count) rows.resize(static_cast<size_t>(std::max(count, 0)));
  // Pads up to count with rows past the grid. For example, RowCount 5 (rows 1 to 4) with count 6
  // appends rows 5 and 6. The start is at least 1, so row 0 is never added.
  for (int row = std::max(grid.RowCount(), 1); row <= count; ++row) rows.push_back(row);
  return rows;
}

Chart DesignedScratchChart() {
  Chart chart;
  chart.gradient = charts::ChartGradient{0x87C2C2, grids::kWhite};
  chart.border_visible = true;
  chart.border_width = 4;
  chart.border_color = 0x33454D;
  return chart;
}

// Adds four series in order: bar, data bar, bar, fast line. data_series points at the second and
// line_series at the fourth.
void CreatePupilsSeries(ScratchChart& scratch, bool two_dimensional) {
  Chart& chart = scratch.Chart_Predm;
  chart.AddSeries(SeriesKind::Bar);
  Series& data = chart.AddSeries(SeriesKind::Bar);
  scratch.data_series = &data;
  chart.legend_visible = false;
  data.marks.visible = true;
  data.marks.style = charts::MarksStyle::Value;
  chart.title_font_color = grids::kBlack;
  chart.AddSeries(SeriesKind::Bar);
  scratch.line_series = &chart.AddSeries(SeriesKind::FastLine);
  chart.legend_visible = false;
  data.marks.visible = true;
  data.marks.arrow_length = 3;
  data.marks.transparent = true;
  chart.back_color = grids::kWhite;
  chart.border_visible = true;
  if (two_dimensional) chart.view3d = false;
}

void AddPointsChart(reportmodel::RichDocument& doc, ScratchChart& scratch, const std::string& title,
                    const std::vector<charts::ChartPoint>& points, int width, int height,
                    int paragraph_style) {
  // Always flat, whatever the options of other builders.
  CreatePupilsSeries(scratch, true);
  Chart& chart = scratch.Chart_Predm;
  chart.SetTitleText(title);
  Series& data = *scratch.data_series;
  data.Clear();
  for (const charts::ChartPoint& p : points) data.Add(p.value, p.label, p.color);
  data.NotifyChanged();
  chart.width = width;
  chart.height = height;
  EmbedControl(doc, chart, paragraph_style);
}

void AddSubjectChart(reportmodel::RichDocument& doc, ScratchChart& scratch, grids::StringGrid& prep_grid,
                     int class_number, int column, const std::string& title,
                     const SubjectChartOptions& options) {
  // Adds the series without the flat view; options.two_dimensional decides it on the next lines.
  CreatePupilsSeries(scratch);
  Chart& chart = scratch.Chart_Predm;
  chart.SetTitleText(title);
  if (options.marks_font_size) scratch.data_series->marks.font_size = *options.marks_font_size;
  if (options.axis_maximum) chart.left_axis.SetMaximum(*options.axis_maximum);
  if (options.two_dimensional) chart.view3d = false;

  // The whole grid is sorted in place, descending, before rows 1..last_row are read, so bars run
  // from the highest value down.
  prep_grid.SortRowsByColumn(column, /*ascending=*/false);
  Series& data = *scratch.data_series;
  data.Clear();
  for (int row = 1; row <= options.last_row; ++row) {
    const std::string subject = platform::TrimBlanks(prep_grid.Cell(options.subject_number_column, row));
    // Compares the trimmed subject number. Class 7 drops only subject 3, while class 6 and below
    // drop subjects 3 and 2.
    if (class_number <= 7 && subject == "3") continue;  // chemistry is taught from grade 8
    if (class_number <= 6 && subject == "2") continue;  // physics from grade 7
    // This test compares the raw cell, untrimmed, with "0".
    if (options.untaught_column && prep_grid.Cell(*options.untaught_column, row) == "0") continue;
    data.Add(ReadValue(prep_grid.Cell(column, row), options.value),
             prep_grid.Cell(options.label_column, row), options.data_color);
  }
  data.NotifyChanged();
  if (options.spacer_before) doc.AddTextItem(kSpacer, 0, 0);
  chart.height = options.height;
  chart.width = options.width;
  EmbedControl(doc, chart, 1);
}

std::string PlaceSentence(int place, int pupil_count) {
  return "  Как видим школьник занял " + platform::IntegerText(place) + "-ое место среди " +
         platform::IntegerText(pupil_count) +
         " учащихся класса с которыми проводились исследование.";
}

void AddClassDistribution(reportmodel::RichDocument& doc, ScratchChart& scratch,
                          const grids::StringGrid& pupil_grid, int pupil_count,
                          const std::string& chosen_key, int column, bool descending,
                          const std::string& title, const DistributionOptions& options) {
  if (options.introduction) doc.AddTextItem(*options.introduction, 0, 0);
  CreatePupilsSeries(scratch);
  Chart& chart = scratch.Chart_Predm;
  chart.SetTitleText(title);
  if (options.marks_font_size) scratch.data_series->marks.font_size = *options.marks_font_size;
  if (options.two_dimensional) chart.view3d = false;

  // When row_order is given, own_order stays empty and unused. Otherwise it is a fresh row list
  // that is discarded afterwards.
  std::vector<int> own_order = options.row_order ? std::vector<int>{} : GridRows(pupil_grid);
  std::vector<int>& row_order = options.row_order ? *options.row_order : own_order;
  // A descending chart sorts with ascending false.
  const std::vector<int> order = SortedChartRows(pupil_grid, column, /*ascending=*/!descending, pupil_count, row_order);

  const std::string key = platform::TrimBlanks(chosen_key);
  Series& data = *scratch.data_series;
  data.Clear();
  // place counts from 1 along the sorted order, so it is the pupil's rank among the rows walked.
  for (int place = 1; place <= static_cast<int>(order.size()); ++place) {
    const int row = order[static_cast<size_t>(place - 1)];
    const std::string& cell = pupil_grid.Cell(column, row);
    // Without is_chosen_row, both sides are trimmed before comparing. Every matching row counts as
    // chosen and gets its own red bar and sentence.
    const bool chosen = options.is_chosen_row ? options.is_chosen_row(pupil_grid, row)
                                              : platform::TrimBlanks(pupil_grid.Cell(0, row)) == key;
    if (!chosen) {
      if (options.skip_empty_cells && platform::TrimBlanks(cell).empty()) continue;
      double value = 0;
      try {
        value = ReadValue(cell, options.value);
      } catch (const platform::ConversionError&) {
        if (options.skip_non_numbers) continue;
        throw;
      }
      data.Add(value, {}, options.data_color);
      continue;
    }
    // The label is the rank, so the fifth row walked is labelled "5".
    data.Add(ReadValue(cell, options.value), platform::IntegerText(place), kChosenPupilColor);
    // at_pupil wins over place_sentence. The text lands before the chart, which is embedded last.
    if (options.at_pupil) {
      options.at_pupil(doc, place);
    } else if (options.place_sentence) {
      doc.AddTextItem(PlaceSentence(place, pupil_count), 0, 0);
    }
  }
  data.NotifyChanged();
  if (options.reference) {
    Series& line = *scratch.line_series;
    line.Clear();
    // Always pupil_count points, however many bars were skipped.
    for (int i = 0; i < pupil_count; ++i) line.Add(*options.reference, {}, grids::kBlack);
    line.NotifyChanged();
  }
  // An empty paragraph always stands between any introduction or sentence and the chart.
  doc.AddTextItem("", 0, 0);
  chart.height = options.height;
  chart.width = options.width;
  EmbedControl(doc, chart, 1);
}

}  // namespace reportdoc
