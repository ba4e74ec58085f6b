/*
 * Fills report charts from string grids and the national norms: an inclinations series, paired
 * pupil-versus-country series per subject, and a daily home-load series. Each fill empties its
 * series, adds one point per source row or value, then calls NotifyChanged so the chart picks up
 * the new points. FillCountryCharts reorders the grid's rows as it goes, so when it returns the
 * grid stays sorted by the last column it handled, column 4.
 */
#include "pupilreports/pupilcharts.h"

#include "platform/numbertext.h"

namespace pupilreports {

using platform::ParseInteger;

charts::Chart PieChart(int width, int height) {
  charts::Chart chart;
  chart.AddSeries(charts::SeriesKind::Pie);
  chart.width = width;
  chart.height = height;
  return chart;
}

void FillInclinationChart(charts::Chart& chart, const grids::StringGrid& grid, int rows) {
  charts::Series& inclinations = chart.SeriesAt(0);
  inclinations.Clear();
  // Starts at row 1, so row 0 is never charted; column 1 gives each point's value and column 0 its
  // caption.
  for (int row = 1; row <= rows; ++row) inclinations.Add(ParseInteger(grid.Cell(1, row)), grid.Cell(0, row));
  inclinations.NotifyChanged();
}

void FillCountryCharts(grids::StringGrid& grid, const CountryCharts& charts, int rows,
                       const classdata::NationalNorms& norms,
                       const std::function<std::optional<int>(int row)>& subject_of) {
  struct CountryChart {
    charts::Chart* chart;
    int column;
  };
  // Charts are handled in this order, so the last sort, and the order the grid is left in, is by
  // column 4.
  const CountryChart ordered[4] = {
      {charts.mark, 1}, {charts.home_load, 3}, {charts.interest, 5}, {charts.attention, 4}};
  for (const CountryChart& cc : ordered) {
    // The sort runs before the rows are read, so subject_of(row) is asked about each row as it
    // stands after this chart's sort.
    grid.SortRowsByColumn(cc.column, true);
    charts::Series& own = cc.chart->SeriesAt(0);
    charts::Series& country = cc.chart->SeriesAt(1);
    own.Clear();
    country.Clear();
    for (int row = 1; row <= rows; ++row) {
      const std::optional<int> subject = subject_of(row);
      // Rows with no subject are skipped for both series, so the two series stay the same length
      // and line up point by point.
      if (!subject) continue;
      const int s = *subject;
      double value = 0;
      double national = 0;
      switch (cc.column) {
        case 1:
          value = platform::RoundToDigits(platform::ParseReal(grid.Cell(1, row)), 2);
          national = norms.NationalMark[s];
          break;
        case 3:
          value = ParseInteger(grid.Cell(3, row));
          national = norms.NationalHomeMinutes[s];
          break;
        case 5:
          value = ParseInteger(grid.Cell(5, row));
          // Scales the national interest by 2/10 to match the pupil's column; e.g. 50 becomes 10.
          national = norms.NationalInterest[s] / 10.0 * 2;
          break;
        default:
          value = ParseInteger(grid.Cell(4, row));
          national = norms.NationalAttentionMinutes[s];
          break;
      }
      own.Add(value, norms.SubjectShortNames[s]);
      // The country point takes no caption; it pairs with the pupil's point just added, which
      // carries the subject's short name.
      country.Add(national);
    }
    own.NotifyChanged();
    country.NotifyChanged();
  }
}

void FillDailyHomeLoadChart(charts::Chart& chart, int pupil_minutes, const classdata::NationalNorms& norms) {
  charts::Series& daily = chart.SeriesAt(0);
  daily.Clear();
  daily.Add(pupil_minutes, "Учащийся");
  daily.Add(norms.SanitaryHomeMinutes, "Санит.нормы");
  daily.Add(norms.NationalDailyHomeMinutes, "Среднее");
  daily.NotifyChanged();
}

}  // namespace pupilreports
