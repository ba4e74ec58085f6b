// Each subject chart of the class report reads its own column of the transposed teacher table.
// History gets a value of its own in every column, so a chart that read a neighbouring column
// would show a different number; expected values are computed by hand.

#include <gtest/gtest.h>

#include <string>

#include "classreportclass.h"
#include "fixtures/chartpoints.h"
#include "fixtures/distinctcolumns.h"

TEST(ClassReportChartColumns, EachSubjectChartShowsItsColumn) {
  auto f = classreporttest::Fetch(9);
  auto& m = f->state.model;
  for (int s = 1; s <= classdata::kSubjects; ++s) m.SubjectStudied[static_cast<size_t>(s)] = 1;
  fixtures::SetDistinctSubjectValues(m, classdata::kHistory);
  views::ClassReport report(f->state, f->ui, f->Names(), "/nonexistent");
  report.FillTables();

  // History's row of the report's transposed table, by column: hundredths of the model values;
  // 7 is 27.654 / 40 × 100 rounded, 9 the 20-point interest as it is, 15 the anxiety 5.27 in
  // tenths, 17 and 18 the threefold-choice counts themselves.
  const double columns[22] = {0,   3.87, 12,   4.23, 41,  13,  27.65, 69,   15.2, 12.5, 11.3,
                              7.4, 16.1, 14.2, 9.3,  5.3, 17.4, 6,    8,    18.1, 19.2, 19.9};
  const struct {
    int chart, column;
  } charts[] = {
      {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},   {7, 7},   {8, 8},
      {9, 4},   {11, 9},  {12, 10}, {13, 11}, {14, 12}, {15, 13}, {16, 14}, {17, 15},
      {18, 16}, {19, 17}, {20, 18}, {21, 17}, {22, 18}, {23, 20}, {24, 19}, {25, 21},
  };
  for (const auto& c : charts)
    EXPECT_DOUBLE_EQ(fixtures::PointLabelled(report.Controls().Chart[static_cast<size_t>(c.chart)].SeriesAt(0), "Ист"), columns[c.column])
        << "Chart" << c.chart << ", column " << c.column;
  // The standard-load pie: history's 41 minutes at its weight 3.
  EXPECT_DOUBLE_EQ(fixtures::PointLabelled(report.Controls().Chart[10].SeriesAt(0), "Ист"), 123);
}
