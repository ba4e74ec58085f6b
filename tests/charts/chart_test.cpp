/*
 * Tests of the chart model: a fresh chart's defaults and dump, series that keep their address
 * across a move, the average line and statistics tool worked out from a source series, the colours
 * points are drawn in, and a digest and dump that come out the same under any decimal separator.
 * The decimal separator is shared state read when numbers are written, so each test that changes
 * it saves the old one first and sets it back before it ends.
 */
#include "charts/chart.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/numbertext.h"

namespace charts {
namespace {

TEST(Chart, FreshChartHasClassDefaults) {
  const Chart chart;
  EXPECT_EQ(chart.SeriesCount(), 0);
  EXPECT_EQ(chart.width, 400);
  EXPECT_EQ(chart.height, 250);
  EXPECT_TRUE(chart.view3d);
  EXPECT_TRUE(chart.legend_visible);
  EXPECT_FALSE(chart.gradient.has_value());
  EXPECT_FALSE(chart.border_visible);
  EXPECT_FALSE(chart.band_tool.has_value());
  EXPECT_TRUE(chart.left_axis.automatic_maximum);
  EXPECT_EQ(chart.TitleText(), "");
  // An axis whose minimum and maximum are automatic is dumped as "auto", and colours as #RRGGBB.
  EXPECT_EQ(chart.dump(),
            "chart 400x250 3d legend back=#F0F0F0 title=\"\" titlecolor=#0000FF\n"
            "axis left min=auto max=auto\n"
            "axis bottom min=auto max=auto\n");
}

// A pointer taken before the move must still reach the series the moved chart holds, so a point
// added through it appears in the moved chart.
TEST(Chart, SeriesSurviveAMove) {
  Chart chart;
  Series& bar = chart.AddSeries(SeriesKind::Bar);
  Series* kept = &bar;
  Chart moved(std::move(chart));
  kept->Add(5, "Алг", 0x485968);
  ASSERT_EQ(moved.SeriesCount(), 1);
  EXPECT_EQ(&moved.SeriesAt(0), kept);
  EXPECT_EQ(moved.IndexOf(*kept), 0);
  EXPECT_EQ(moved.SeriesAt(0).Points(), (std::vector<ChartPoint>{{5, "Алг", 0x485968}}));
}

TEST(Chart, AverageLineShowsTheMeanAtEverySourcePoint) {
  Chart chart;
  Series& bars = chart.AddSeries(SeriesKind::Bar);
  Series& avg = chart.AddAverageLine(0);
  EXPECT_EQ(avg.Kind(), SeriesKind::FastLine);
  // With no source points the average line shows nothing; after 3, 4 and 8 it shows their mean, (3
  // + 4 + 8) / 3 = 5, once per source point, while the source is shown unchanged.
  EXPECT_TRUE(chart.ShownPoints(1).empty());
  bars.Add(3);
  bars.Add(4);
  bars.Add(8);
  const std::vector<ChartPoint> shown = chart.ShownPoints(1);
  ASSERT_EQ(shown.size(), 3u);
  for (const ChartPoint& p : shown) EXPECT_DOUBLE_EQ(p.value, 5);
  EXPECT_EQ(chart.ShownPoints(0), bars.Points());
}

// The statistics tool's figures of its series, by hand: 2, 4, 9 have mean 5 and sample
// deviation sqrt((9 + 1 + 16) / 2) = 3.6056 -> 3.61.
TEST(Chart, StatisticsToolFiguresOfItsSeries) {
  const char saved = platform::DecimalSeparator();
  platform::SetDecimalSeparator('.');
  Chart chart;
  Series& bars = chart.AddSeries(SeriesKind::HorizBar);
  EXPECT_TRUE(chart.StatisticsLines().empty());  // no tool
  // The tool names series 0; it stays silent until that series has points, and one point of 4
  // gives a deviation of 0, where the sample formula's n - 1 would be 0.
  chart.statistics_tool = StatisticsTool{0};
  EXPECT_TRUE(chart.StatisticsLines().empty());  // no points
  bars.Add(4);
  EXPECT_EQ(chart.StatisticsLines(), (std::vector<std::string>{"Количество: 1", "Минимум: 4", "Максимум: 4",
                                                               "Среднее: 4", "Ст. отклонение: 0"}));
  bars.Add(9);
  bars.Add(2);
  EXPECT_EQ(chart.StatisticsLines(), (std::vector<std::string>{"Количество: 3", "Минимум: 2", "Максимум: 9",
                                                               "Среднее: 5", "Ст. отклонение: 3.61"}));
  EXPECT_NE(chart.dump().find("statistics of series 0"), std::string::npos);
  chart.statistics_tool = StatisticsTool{3};  // a series the chart does not have
  EXPECT_TRUE(chart.StatisticsLines().empty());
  platform::SetDecimalSeparator(saved);
}

TEST(Chart, DrawColours) {
  Chart chart;
  Series& own = chart.AddSeries(SeriesKind::Bar);
  own.color = 0x123456;
  own.Add(1);
  own.Add(2, {}, 0xFF0000);
  Series& automatic = chart.AddSeries(SeriesKind::Bar);
  automatic.Add(1);
  Series& pie = chart.AddSeries(SeriesKind::Pie);
  pie.Add(1);
  pie.Add(1);
  // A point's own colour wins over its series' colour, which covers the points without one; a
  // series with no colour takes the automatic palette by series index, and PointColor reports
  // nothing for it.
  EXPECT_EQ(chart.DrawColor(0, 0), 0x123456u);
  EXPECT_EQ(chart.DrawColor(0, 1), 0xFF0000u);
  EXPECT_EQ(own.PointColor(0), std::optional<grids::Color>(0x123456));
  EXPECT_EQ(automatic.PointColor(0), std::nullopt);
  EXPECT_EQ(chart.DrawColor(1, 0), 0x008000u);  // the second automatic colour
  EXPECT_NE(chart.DrawColor(2, 0), chart.DrawColor(2, 1));  // pie slices differ by point
  // The fifth automatic slice (the palette's white) is silver, visible on the page; a slice's
  // own white stays white.
  for (int k = 2; k < 5; ++k) pie.Add(1);
  pie.Add(1, {}, 0xFFFFFF);
  EXPECT_EQ(chart.DrawColor(2, 4), 0xC0C0C0u);
  EXPECT_EQ(chart.DrawColor(2, 5), 0xFFFFFFu);
}

TEST(Chart, DigestAndDumpDoNotDependOnTheDecimalSeparator) {
  const char saved = platform::DecimalSeparator();
  // Builds the same chart each time, so the only difference between a and b is the separator in
  // force while they are built.
  auto make = [] {
    Chart chart;
    chart.SetTitleText("Средний балл");
    chart.AddSeries(SeriesKind::Bar);
    Series& data = chart.AddSeries(SeriesKind::Bar);
    data.marks.visible = true;
    data.marks.font_size = 7;
    data.Add(4.25, "Алг", 0x485968);
    data.Add(3.5, "7", 0xFF0000);
    chart.AddAverageLine(1);
    chart.left_axis.SetMaximum(5);
    return chart;
  };
  platform::SetDecimalSeparator(',');
  const Chart a = make();
  const std::string digest = a.SeriesDigest();
  const std::string dump = a.dump();
  platform::SetDecimalSeparator('.');
  const Chart b = make();
  // Restored before the checks, so the rest of the run sees the separator it started with.
  platform::SetDecimalSeparator(saved);
  EXPECT_EQ(b.SeriesDigest(), digest);
  EXPECT_EQ(b.dump(), dump);
  // Only the digest's head and its tail from character 20 are pinned; the last block checks that
  // the part between follows the points.
  EXPECT_EQ(digest.substr(0, 12), "bar:0,bar:2#");
  EXPECT_EQ(digest.substr(20), ",avg(1)");
  EXPECT_EQ(dump,
            "chart 400x250 3d legend back=#F0F0F0 title=\"Средний балл\" titlecolor=#0000FF\n"
            "axis left min=auto max=5\n"
            "axis bottom min=auto max=auto\n"
            "series 0 bar color=auto points=0\n"
            "series 1 bar color=auto marks=value/7 points=2\n"
            "  4.25 \"Алг\" #485968\n"
            "  3.5 \"7\" #FF0000\n"
            "series 2 line avg(1) color=auto width=1 solid points=0\n");
  // Identical except one label, "7" becoming "8": the digest must change, so it reflects point
  // labels, not just series kinds and counts.
  Chart c = make();
  c.SeriesAt(1).Clear();
  c.SeriesAt(1).Add(4.25, "Алг", 0x485968);
  c.SeriesAt(1).Add(3.5, "8", 0xFF0000);
  EXPECT_NE(c.SeriesDigest(), digest);
}

}  // namespace
}  // namespace charts
