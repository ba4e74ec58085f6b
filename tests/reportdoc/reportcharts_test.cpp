#include "reportdoc/reportcharts.h"

#include <gtest/gtest.h>

#include "platform/numbertext.h"

namespace reportdoc {
namespace {

using charts::ChartPoint;
using reportmodel::RichDocument;
using grids::StringGrid;

// A teachers' table in the PrepTable layout with every subject taught, in subject order, and
// values 10 + N in column 4 so that the descending order is the reverse subject order.
StringGrid PrepGrid() {
  StringGrid grid(24, 11);
  const char* names[] = {"Алг", "Физ", "Хим", "Ист", "Био", "Ино", "Лит", "Рус", "Гео", "Инф"};
  for (int s = 1; s <= 10; ++s) {
    grid.SetCell(0, s, names[s - 1]);
    grid.SetCell(1, s, "4");
    grid.SetCell(4, s, platform::IntegerText(10 + s));
    grid.SetCell(5, s, "9,5");
    grid.SetCell(23, s, platform::IntegerText(s));
  }
  return grid;
}

std::vector<std::string> Labels(const charts::Chart& chart, int series) {
  std::vector<std::string> labels;
  for (const ChartPoint& p : chart.SeriesAt(series).Points()) labels.push_back(p.label);
  return labels;
}

TEST(CreatePupilsSeries, FourSeriesAroundTheData) {
  ScratchChart scratch;
  scratch.Chart_Predm = DesignedScratchChart();
  CreatePupilsSeries(scratch);
  const charts::Chart& chart = scratch.Chart_Predm;
  ASSERT_EQ(chart.SeriesCount(), 4);
  EXPECT_EQ(chart.IndexOf(*scratch.data_series), 1);
  EXPECT_EQ(chart.IndexOf(*scratch.line_series), 3);
  EXPECT_EQ(chart.SeriesAt(0).Kind(), charts::SeriesKind::Bar);
  EXPECT_EQ(chart.SeriesAt(2).Kind(), charts::SeriesKind::Bar);
  EXPECT_EQ(scratch.line_series->Kind(), charts::SeriesKind::FastLine);
  EXPECT_TRUE(scratch.data_series->marks.visible);
  EXPECT_EQ(scratch.data_series->marks.arrow_length, 3);
  EXPECT_TRUE(scratch.data_series->marks.transparent);
  EXPECT_FALSE(chart.legend_visible);
  EXPECT_EQ(chart.back_color, 0xFFFFFFu);
  EXPECT_EQ(chart.title_font_color, 0x000000u);
  EXPECT_TRUE(chart.border_visible);
  EXPECT_TRUE(chart.view3d);
  EXPECT_TRUE(chart.gradient.has_value());  // the designed look stays on the designed chart
}

TEST(AddSubjectChart, LeavesOutSubjectsNotTaughtInTheGrade) {
  struct Case { int grade; std::vector<std::string> labels; };
  const Case cases[] = {
      {6, {"Инф", "Гео", "Рус", "Лит", "Ино", "Био", "Ист", "Алг"}},
      {7, {"Инф", "Гео", "Рус", "Лит", "Ино", "Био", "Ист", "Физ", "Алг"}},
      {8, {"Инф", "Гео", "Рус", "Лит", "Ино", "Био", "Ист", "Хим", "Физ", "Алг"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade);
    RichDocument doc;
    ScratchChart scratch;
    StringGrid prep = PrepGrid();
    SubjectChartOptions options;
    options.marks_font_size = 7;
    AddSubjectChart(doc, scratch, prep, c.grade, 4, "ДНмин", options);
    ASSERT_EQ(doc.ItemCount(), 2);
    const charts::Chart& chart = *doc.Item(1).chart;
    EXPECT_EQ(Labels(chart, 1), c.labels);
    EXPECT_EQ(chart.SeriesAt(1).Points().front(), (ChartPoint{20, "Инф", 0x485968}));
    EXPECT_EQ(chart.SeriesAt(1).marks.font_size, 7);
    EXPECT_EQ(scratch.Chart_Predm.SeriesCount(), 0);  // a fresh chart waits for the next one
  }
}

TEST(AddSubjectChart, LeavesOutRowsWhoseMarkIsZero) {
  RichDocument doc;
  ScratchChart scratch;
  StringGrid prep = PrepGrid();
  prep.SetCell(1, 4, "0");    // history not taught
  prep.SetCell(1, 10, "0");   // informatics not taught
  prep.SetCell(1, 5, " 0");   // not the text "0": biology stays
  AddSubjectChart(doc, scratch, prep, 9, 4, "ДНмин");
  EXPECT_EQ(Labels(*doc.Item(1).chart, 1),
            (std::vector<std::string>{"Гео", "Рус", "Лит", "Ино", "Био", "Хим", "Физ", "Алг"}));
}

TEST(AddSubjectChart, DocumentItemsAndChartSettings) {
  RichDocument doc;
  ScratchChart scratch;
  scratch.Chart_Predm = DesignedScratchChart();
  StringGrid prep = PrepGrid();
  SubjectChartOptions options;
  options.value = CellValue::RealHundredths;
  options.axis_maximum = 20;
  options.data_color = kPupilIndividualDataColor;
  options.width = 675;
  options.height = 120;
  AddSubjectChart(doc, scratch, prep, 8, 5, "ДН20", options);
  ASSERT_EQ(doc.ItemCount(), 2);
  EXPECT_EQ(doc.Item(0).text, "     ");
  const charts::Chart& chart = *doc.Item(1).chart;
  EXPECT_EQ(doc.Item(1).paragraph_style, 1);
  EXPECT_EQ(chart.width, 675);
  EXPECT_EQ(chart.height, 120);
  EXPECT_FALSE(chart.view3d);
  EXPECT_EQ(chart.left_axis.maximum, 20);
  EXPECT_FALSE(chart.left_axis.automatic_maximum);
  EXPECT_EQ(chart.TitleText(), "ДН20");
  EXPECT_EQ(chart.SeriesAt(1).Points()[0].value, 9.5);
  EXPECT_EQ(chart.SeriesAt(1).Points()[0].color, std::optional<grids::Color>(0x808080));
  EXPECT_EQ(chart.SeriesAt(1).Revision(), 1);
  EXPECT_EQ(chart.SeriesAt(3).Count(), 0);

  prep.SetCell(4, 1, "много");
  EXPECT_THROW(AddSubjectChart(doc, scratch, prep, 8, 4, "x"), platform::ConversionError);
}

TEST(AddSubjectChart, EachChartSortsTheWindowsCopyOnFromTheOrderTheChartBeforeLeft) {
  RichDocument doc;
  ScratchChart scratch;
  StringGrid prep = PrepGrid();
  // Column 4: 30 for Алг, Хим, Ино, 20 for the rest; column 5: 12 for Физ and Био, 10 for the rest.
  for (int s = 1; s <= 10; ++s) {
    prep.SetCell(4, s, s == 1 || s == 3 || s == 6 ? "30" : "20");
    prep.SetCell(5, s, s == 2 || s == 5 ? "12" : "10");
  }
  // By hand, descending, equal values in the order they stand:
  //   column 4 from subject order: 30s Алг Хим Ино, 20s Физ Ист Био Лит Рус Гео Инф;
  //   column 5 from there: 12s Физ Био, 10s Алг Хим Ино Ист Лит Рус Гео Инф
  //   (from subject order it would be Алг Хим Ист Ино ...: Ино and Ист change places).
  const std::vector<std::string> minutes = {"Алг", "Хим", "Ино", "Физ", "Ист", "Био", "Лит", "Рус", "Гео", "Инф"};
  const std::vector<std::string> absolute = {"Физ", "Био", "Алг", "Хим", "Ино", "Ист", "Лит", "Рус", "Гео", "Инф"};
  AddSubjectChart(doc, scratch, prep, 9, 4, "ДНмин");
  AddSubjectChart(doc, scratch, prep, 9, 5, "ДН20");
  ASSERT_EQ(doc.ItemCount(), 4);
  EXPECT_EQ(Labels(*doc.Item(1).chart, 1), minutes);
  EXPECT_EQ(Labels(*doc.Item(3).chart, 1), absolute);
  // The copy is the window's own: it is left in the last chart's order.
  std::vector<std::string> rows;
  for (int row = 1; row <= 10; ++row) rows.push_back(prep.Cell(0, row));
  EXPECT_EQ(rows, absolute);
}

// Pupil rows: key in column 0, a value in column 68.
StringGrid PupilGrid(const std::vector<std::pair<std::string, std::string>>& rows) {
  StringGrid grid(70, static_cast<int>(rows.size()) + 1);
  for (size_t i = 0; i < rows.size(); ++i) {
    grid.SetCell(0, static_cast<int>(i) + 1, rows[i].first);
    grid.SetCell(68, static_cast<int>(i) + 1, rows[i].second);
  }
  return grid;
}

struct Bar {
  double value;
  std::string label;
  grids::Color color;
  bool operator==(const Bar&) const = default;
};

std::vector<Bar> Bars(const charts::Chart& chart) {
  std::vector<Bar> bars;
  for (const ChartPoint& p : chart.SeriesAt(1).Points()) bars.push_back({p.value, p.label, *p.color});
  return bars;
}

TEST(AddClassDistribution, MarksTheChosenPupilByTrimmedKeyWithHisPlace) {
  RichDocument doc;
  ScratchChart scratch;
  StringGrid pupils = PupilGrid({{"A1", "90"}, {" B2 ", "120"}, {"C3", "75"}, {"D4", "150"}});
  const StringGrid before = pupils;
  DistributionOptions options;
  options.introduction = "  Введение.";
  options.marks_font_size = 7;
  options.reference = 100;
  options.place_sentence = true;
  AddClassDistribution(doc, scratch, pupils, 4, "B2", 68, /*descending=*/true, "Распределение",
                       options);
  EXPECT_EQ(doc.dump(),
            "text s=0 p=0 \"  Введение.\"\n"
            "text s=0 p=0 \"  Как видим школьник занял 2-ое место среди 4 учащихся класса с "
            "которыми проводились исследование.\"\n"
            "text s=0 p=0 \"\"\n" +
                std::string("control chart p=1 690x150 \"Распределение\" ") +
                doc.Item(3).chart->SeriesDigest() + "\n");
  const charts::Chart& chart = *doc.Item(3).chart;
  EXPECT_EQ(Bars(chart), (std::vector<Bar>{{150, "", 0x485968},
                                           {120, "2", 0xFF0000},
                                           {90, "", 0x485968},
                                           {75, "", 0x485968}}));
  ASSERT_EQ(chart.SeriesAt(3).Count(), 4);
  EXPECT_EQ(chart.SeriesAt(3).Points()[0], (ChartPoint{100, "", 0x000000}));
  EXPECT_FALSE(chart.view3d);
  EXPECT_EQ(chart.SeriesAt(1).marks.font_size, 7);
  EXPECT_EQ(pupils, before);  // the bars are sorted, the grid is left as it stands
}

TEST(AddClassDistribution, NoMatchOrDuplicatedKey) {
  struct Case {
    const char* name;
    std::string key;
    int pupil_count;
    int red_bars;
    std::vector<int> places;
  };
  const Case cases[] = {
      {"no row matches", "Z9", 4, 0, {}},
      {"two rows share the key", "A1", 4, 2, {1, 3}},
      {"no pupils", "A1", 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RichDocument doc;
    ScratchChart scratch;
    StringGrid pupils = PupilGrid({{"A1", "10"}, {"B2", "5"}, {"A1", "3"}, {"C3", "1"}});
    DistributionOptions options;
    options.place_sentence = true;
    options.reference = 4;
    AddClassDistribution(doc, scratch, pupils, c.pupil_count, c.key, 68,
                         /*descending=*/false, "t", options);
    const charts::Chart& chart = *doc.Item(doc.ItemCount() - 1).chart;
    int red = 0;
    std::vector<int> places;
    for (const Bar& b : Bars(chart)) {
      if (b.color != 0xFF0000) continue;
      ++red;
      places.push_back(platform::ParseInteger(b.label));
    }
    EXPECT_EQ(red, c.red_bars);
    EXPECT_EQ(chart.SeriesAt(1).Count(), c.pupil_count);
    EXPECT_EQ(chart.SeriesAt(3).Count(), c.pupil_count);
    // Ascending: A1 with 3 is second, A1 with 10 is last.
    if (c.red_bars == 2) {
      EXPECT_EQ(places, (std::vector<int>{2, 4}));
    }
    EXPECT_EQ(doc.ItemCount(), 2 + c.red_bars);  // sentences, the empty paragraph, the chart
  }
}

TEST(AddClassDistribution, AReportsOwnOrderCarriesFromOneDistributionToTheNext) {
  // Rows A1..D4: column 68 holds 1, 3, 2, 3; column 69 is 7 for everyone.
  StringGrid pupils = PupilGrid({{"A1", "1"}, {"B2", "3"}, {"C3", "2"}, {"D4", "3"}});
  for (int row = 1; row <= 4; ++row) pupils.SetCell(69, row, "7");
  const StringGrid before = pupils;
  // By hand: column 68 descending from the rows as they stand gives B2 D4 C3 A1 (rows 2 4 3 1),
  // A1 fourth. Column 69 ties everyone, so either direction keeps B2 D4 C3 A1 when it starts from
  // there (A1 fourth), and A1 B2 C3 D4 when it starts from the grid (A1 first).
  struct Case {
    const char* name;
    bool own_order;
    bool descending;
    int place;
  };
  const Case cases[] = {
      {"own order, descending", true, true, 4},
      {"own order, ascending", true, false, 4},
      {"the grid's order", false, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RichDocument doc;
    ScratchChart scratch;
    std::vector<int> order = GridRows(pupils);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    DistributionOptions options;
    options.row_order = &order;
    AddClassDistribution(doc, scratch, pupils, 4, "A1", 68, /*descending=*/true, "68", options);
    EXPECT_EQ(order, (std::vector<int>{2, 4, 3, 1}));
    if (!c.own_order) options.row_order = nullptr;
    AddClassDistribution(doc, scratch, pupils, 4, "A1", 69, c.descending, "69", options);
    const std::vector<Bar> bars = Bars(*doc.Item(doc.ItemCount() - 1).chart);
    ASSERT_EQ(bars.size(), 4u);
    EXPECT_EQ(bars[static_cast<size_t>(c.place - 1)], (Bar{7, platform::IntegerText(c.place), 0xFF0000}));
    EXPECT_EQ(order, (std::vector<int>{2, 4, 3, 1}));
    EXPECT_EQ(pupils, before);
  }
}

TEST(AddClassDistribution, OptionsForOtherReports) {
  RichDocument doc;
  ScratchChart scratch;
  StringGrid pupils = PupilGrid({{"A1", "4,5"}, {"B2", ""}, {"C3", "3,25"}});
  DistributionOptions options;
  options.value = CellValue::Real;
  options.skip_empty_cells = true;
  options.data_color = 0x808080;
  options.width = 675;
  options.height = 120;
  options.at_pupil = [](RichDocument& d, int place) {
    d.AddTextItem("     ", 0, 0);
    d.AddTextItem("место " + platform::IntegerText(place), 0, 0);
  };
  AddClassDistribution(doc, scratch, pupils, 3, "C3", 68, true, "t", options);
  ASSERT_EQ(doc.ItemCount(), 4);
  EXPECT_EQ(doc.Item(1).text, "место 2");  // the empty cell sorts last
  const charts::Chart& chart = *doc.Item(3).chart;
  EXPECT_EQ(Bars(chart), (std::vector<Bar>{{4.5, "", 0x808080}, {3.25, "2", 0xFF0000}}));
  EXPECT_EQ(chart.SeriesAt(3).Count(), 0);  // no reference: the line stays empty
  EXPECT_EQ(chart.width, 675);

  StringGrid bad = PupilGrid({{"A1", ""}});
  EXPECT_THROW(AddClassDistribution(doc, scratch, bad, 1, "B2", 68, true, "t"),
               platform::ConversionError);
}

TEST(AddPointsChart, FlatChartOfThePointsHandedIn) {
  RichDocument doc;
  ScratchChart scratch;
  scratch.Chart_Predm = DesignedScratchChart();
  const std::vector<ChartPoint> points = {{3, "Ученик", 0x0000FF}, {5, "Класс", std::nullopt}};
  AddPointsChart(doc, scratch, "Оценка", points, 300, 150, 1);
  AddPointsChart(doc, scratch, "Интерес", {{7, "Ученик", std::nullopt}}, 200, 120, 1);
  ASSERT_EQ(doc.ItemCount(), 2);
  struct Case {
    int item;
    std::string title;
    int width, height, paragraph_style;
    std::vector<ChartPoint> points;
  };
  const Case cases[] = {{0, "Оценка", 300, 150, 1, points}, {1, "Интерес", 200, 120, 1, {{7, "Ученик", std::nullopt}}}};
  for (const Case& c : cases) {
    const charts::Chart& chart = *doc.Item(c.item).chart;
    EXPECT_EQ(doc.Item(c.item).paragraph_style, c.paragraph_style);
    EXPECT_EQ(chart.TitleText(), c.title);
    EXPECT_EQ(chart.width, c.width);
    EXPECT_EQ(chart.height, c.height);
    EXPECT_FALSE(chart.view3d);
    EXPECT_EQ(chart.SeriesAt(1).Points(), c.points);
    EXPECT_EQ(chart.SeriesAt(1).Revision(), 1);
  }
}

}  // namespace
}  // namespace reportdoc
