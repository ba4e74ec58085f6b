/*
 * Checks how the pupil report charts are filled: the four country charts built from a pupil's grid
 * rows and the national norms, the daily home-load bar chart, and an empty pie chart. In each
 * country chart the first series holds the pupil's values with subject labels and the second holds
 * the national values. The tests therefore read both series back as plain vectors and compare them
 * whole.
 */
#include "pupilreports/pupilcharts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/numbertext.h"

namespace pupilreports {
namespace {

using charts::Chart;
using charts::SeriesKind;
using grids::StringGrid;

// Gives the two bar series the country charts fill: series 0 for the pupil's own values and series
// 1 for the country's.
Chart TwoBarChart() {
  Chart chart;
  chart.AddSeries(SeriesKind::Bar);
  chart.AddSeries(SeriesKind::Bar);
  return chart;
}

// Flattens a series into its point values in point order, so a whole series can be compared with
// EXPECT_EQ.
std::vector<double> Values(const charts::Series& series) {
  std::vector<double> values;
  for (const charts::ChartPoint& p : series.Points()) values.push_back(p.value);
  return values;
}

std::vector<std::string> Labels(const charts::Series& series) {
  std::vector<std::string> labels;
  for (const charts::ChartPoint& p : series.Points()) labels.push_back(p.label);
  return labels;
}

TEST(FillCountryCharts, EachChartSortedByItsColumnAgainstTheCountry) {
  classdata::NationalNorms norms;
  norms.SubjectShortNames[1] = "Алг";
  norms.SubjectShortNames[2] = "Физ";
  norms.SubjectShortNames[3] = "Хим";
  norms.NationalMark[1] = 3.9;
  norms.NationalMark[2] = 3.7;
  norms.NationalHomeMinutes[1] = 40;
  norms.NationalHomeMinutes[2] = 30;
  norms.NationalInterest[1] = 50;
  norms.NationalInterest[2] = 35;
  norms.NationalAttentionMinutes[1] = 25;
  norms.NationalAttentionMinutes[2] = 20;
  // Rows: mark, -, home, attention, interest, -, subject. Chemistry is left out.
  StringGrid grid(8, 4);
  const char* rows[3][8] = {{"", "4.256", "", "20", "15", "6", "", "1"},
                            {"", "3.5", "", "45", "30", "8", "", "2"},
                            {"", "5", "", "10", "5", "1", "", "3"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 8; ++c) grid.SetCell(c, r + 1, rows[r][c]);
  Chart mark = TwoBarChart(), home = TwoBarChart(), interest = TwoBarChart(), attention = TwoBarChart();
  // The callback maps a grid row to its subject by parsing column 7; returning nullopt for subject
  // 3 drops the chemistry row from every chart, so only two bars remain in each series.
  FillCountryCharts(grid, {&mark, &home, &interest, &attention}, 3, norms, [&grid](int row) -> std::optional<int> {
    const int subject = platform::ParseInteger(grid.Cell(7, row));
    if (subject == 3) return std::nullopt;
    return subject;
  });

  struct Case {
    const Chart* chart;
    std::vector<double> own;
    std::vector<double> country;
    std::vector<std::string> labels;
  };
  // Points follow the pupil's own value in ascending order: in the mark chart physics at 3.5 comes
  // before algebra at 4.256, which shows as 4.26. The country interest bars are the national
  // interest divided by five (50 → 10, 35 → 7), and the interest and attention charts take columns
  // 5 and 4 respectively.
  const Case cases[] = {
      {&mark, {3.5, 4.26}, {3.7, 3.9}, {"Физ", "Алг"}},
      {&home, {20, 45}, {40, 30}, {"Алг", "Физ"}},
      {&interest, {6, 8}, {10, 7}, {"Алг", "Физ"}},
      {&attention, {15, 30}, {25, 20}, {"Алг", "Физ"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Values(c.chart->SeriesAt(0)), c.own);
    EXPECT_EQ(Labels(c.chart->SeriesAt(0)), c.labels);
    EXPECT_EQ(Values(c.chart->SeriesAt(1)), c.country);
  }
}

TEST(FillDailyHomeLoadChart, PupilAgainstTheNormAndTheCountry) {
  classdata::NationalNorms norms;
  norms.SanitaryHomeMinutes = 150;
  norms.NationalDailyHomeMinutes = 120;
  Chart chart;
  // The stale point checks that the fill replaces the existing points rather than appending to
  // them.
  chart.AddSeries(SeriesKind::Bar).Add(1, "старое");
  FillDailyHomeLoadChart(chart, 95, norms);
  EXPECT_EQ(Values(chart.SeriesAt(0)), (std::vector<double>{95, 150, 120}));
  EXPECT_EQ(Labels(chart.SeriesAt(0)), (std::vector<std::string>{"Учащийся", "Санит.нормы", "Среднее"}));
}

TEST(PieChart, OneEmptyPieOfTheGivenSize) {
  const Chart pie = PieChart(317, 270);
  ASSERT_EQ(pie.SeriesCount(), 1);
  EXPECT_EQ(pie.SeriesAt(0).Kind(), SeriesKind::Pie);
  EXPECT_EQ(pie.SeriesAt(0).Count(), 0);
  EXPECT_EQ(pie.width, 317);
  EXPECT_EQ(pie.height, 270);
}

}  // namespace
}  // namespace pupilreports
