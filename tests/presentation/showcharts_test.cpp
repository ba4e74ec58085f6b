/*
 * Tests the builders that turn a class's downloaded tables into the show's charts. FillShowGrids
 * copies chosen columns of the pupils' and teachers' tables into the grids of a ShowCharts. Most
 * builders then read one column of those grids into a chart's series, axis and title; NormChart
 * reads the state's Grid_Pred0 instead. Once another class has been loaded into the state,
 * FilledForAnotherClass reports it and every builder empties its chart until FillShowGrids runs
 * again. The menu tests drive the same builders through a Collection built on recording media and
 * UI and a fake clock.
 */
#include "presentation/showcharts.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "fixtures/fetchedclass.h"
#include "online/onlinerequest.h"
#include "platform/numbertext.h"
#include "platform/recordingmedia.h"
#include "platform/recordingui.h"
#include "presentation/collection.h"
#include "presentation/fakeshowclock.h"
#include "presentation/showmenu.h"
#include "presentation/showstate.h"

namespace presentation {
namespace {

using charts::ChartPoint;

// Bar labels in series order, so a test can check both order and which bar is marked.
std::vector<std::string> Labels(const charts::Series& s) {
  std::vector<std::string> v;
  for (const auto& p : s.Points()) v.push_back(p.label);
  return v;
}
// Bar values in series order.
std::vector<double> Values(const charts::Series& s) {
  std::vector<double> v;
  for (const auto& p : s.Points()) v.push_back(p.value);
  return v;
}

// With 4 pupils Grid_Pup has 5 rows: a header row 0 and one row per pupil, in the same row order
// as GridOnLinePup.
TEST(ShowCharts, FillCopiesThePupilColumnsAndLabelsTheTeachersTable) {
  auto state = showtest::MakeShowState(9, 4);
  ShowCharts c;
  FillShowGrids(state, c);
  EXPECT_EQ(c.Grid_Pup.RowCount(), 5);
  EXPECT_EQ(c.Grid_Prep_Copy.RowCount(), 11);
  for (int r = 1; r <= 4; ++r) {
    EXPECT_EQ(c.Grid_Pup.Cell(0, r), state.GridOnLinePup.Cell(0, r));
    // Grid_Pup column k holds pupil column 67 + k; column 1 is 68 and column 11 is 78.
    EXPECT_EQ(c.Grid_Pup.Cell(1, r), state.GridOnLinePup.Cell(68, r));
    EXPECT_EQ(c.Grid_Pup.Cell(11, r), state.GridOnLinePup.Cell(78, r));
    // Grid_Pup2 starts at column 68 too, then jumps: its column k from 2 on holds pupil column 77
    // + k, so 2 is 79 and 13 is 90.
    EXPECT_EQ(c.Grid_Pup2.Cell(1, r), state.GridOnLinePup.Cell(68, r));
    EXPECT_EQ(c.Grid_Pup2.Cell(2, r), state.GridOnLinePup.Cell(79, r));
    EXPECT_EQ(c.Grid_Pup2.Cell(13, r), state.GridOnLinePup.Cell(90, r));
    EXPECT_EQ(c.Grid_sociology.Cell(4, r), state.GridOnLinePup.Cell(94, r));
  }
  // The copy of the teachers' table gets subject names in column 0 and a header in row 0; its data
  // cells stay as downloaded.
  EXPECT_EQ(c.Grid_Prep_Copy.Cell(0, 6), "Иностр. яз.");
  EXPECT_EQ(c.Grid_Prep_Copy.Cell(22, 0), "Имя");
  EXPECT_EQ(c.Grid_Prep_Copy.Cell(5, 3), state.GridOnLinePrep.Cell(5, 3));
  EXPECT_EQ(c.Grid_Pup.Cell(10, 0), "Оценка5");

  // Keys of the pupils' grids only for the downloaded data versions; sociometry always.
  state.model.DataVersion = 2;
  // At data version 2 Grid_Pup gets no keys in column 0, while Grid_sociology still does.
  ShowCharts old;
  FillShowGrids(state, old);
  EXPECT_EQ(old.Grid_Pup.Cell(0, 1), "");
  EXPECT_EQ(old.Grid_sociology.Cell(0, 1), state.GridOnLinePup.Cell(0, 1));
}

// Column 1 of "0" marks a subject not taught, so subject 3 is dropped and nine bars remain.
TEST(ShowCharts, PrepChartLeavesOutSubjectsNotTaughtAndLabelsByShortName) {
  auto state = showtest::MakeShowState(9, 4);
  ShowCharts c;
  FillShowGrids(state, c);
  for (int d = 1; d <= 10; ++d) {
    c.Grid_Prep_Copy.SetCell(1, d, d == 3 ? "0" : "4");
    // Column 2 falls from 19 at d = 1 to 10 at d = 10, so ascending bars run S10 down to S1.
    c.Grid_Prep_Copy.SetCell(2, d, platform::IntegerText(20 - d));
    c.Grid_Prep_Copy.SetCell(22, d, "S" + platform::IntegerText(d));
  }
  // Arguments after the state and charts: column 2, axis maximum 20, minimum 0, an empty title.
  PrepChart(state, c, 2, 20, 0, "");
  EXPECT_EQ(Labels(c.BarSeries13()), (std::vector<std::string>{"S10", "S9", "S8", "S7", "S6", "S5", "S4", "S2", "S1"}));
  EXPECT_EQ(c.Chart50.left_axis.minimum, 0);
  EXPECT_EQ(c.Chart50.left_axis.maximum, 20);
  EXPECT_EQ(c.Chart50.TitleText(), "");
}

TEST(ShowCharts, NormChartLeavesOutSubjectsWithoutANorm) {
  auto state = showtest::MakeShowState(9, 4);
  ShowCharts c;
  // A "-" norm leaves subject 4 out; the others use a comma as decimal mark.
  for (int i = 1; i <= 10; ++i) state.Grid_Pred0.SetCell(1, i, i == 4 ? "-" : "4,125");
  NormChart(state, c, 1, 5, 2, "T");
  EXPECT_EQ(c.BarSeries13().Count(), 9);
  // The norm 4,125 is read as a number and comes back as 4.12.
  EXPECT_DOUBLE_EQ(c.BarSeries13().Points()[0].value, 4.12);
  EXPECT_EQ(c.Chart50.TitleText(), "T");
  EXPECT_EQ(c.Chart50.left_axis.minimum, 2);
}

// Each request fetches another class into the same state and charts, so a subject list left from
// the grade before would show up as a wrong label or value.
TEST(ShowCharts, NormChartsKeepTheirSubjectNamesFromRequestToRequest) {
  // The country's values by subject: home minutes (column 2) and interest (column 5).
  using Norms = std::map<std::string, double>;
  const Norms ninth_minutes = {{"Алг", 37}, {"Физ", 26}, {"Хим", 25}, {"Ист", 27}, {"Био", 21},
                               {"Ино", 27}, {"Лит", 38}, {"Рус", 26}, {"Гео", 22}, {"Инф", 18}};
  // Grade 6 has eight subjects with no physics or chemistry; grades 9 and 11 have ten.
  const Norms sixth_interest = {{"Алг", 72}, {"Ист", 72}, {"Био", 72}, {"Ино", 69},
                                {"Лит", 72}, {"Рус", 62}, {"Гео", 62}, {"Инф", 62}};
  const Norms eleventh_minutes = {{"Алг", 37}, {"Физ", 26}, {"Хим", 25}, {"Ист", 27}, {"Био", 21},
                                  {"Ино", 26}, {"Лит", 38}, {"Рус", 26}, {"Гео", 22}, {"Инф", 18}};
  const struct {
    int grade;
    int column;
    const Norms& norms;
  } requests[] = {{9, 2, ninth_minutes}, {6, 5, sixth_interest}, {11, 2, eleventh_minutes}};
  classdata::ClassState state;
  ShowCharts c;
  for (const auto& request : requests) {
    fixtures::ClassSpec spec;
    spec.grade = request.grade;
    spec.pupils = 5;
    ASSERT_TRUE(fixtures::FetchAnotherClass(state, spec, fixtures::FetchCode::kPupilKey, 0).loaded);
    NormChart(state, c, request.column, 100, 0, "");
    const auto& bars = c.BarSeries13().Points();
    ASSERT_EQ(bars.size(), request.norms.size()) << request.grade;
    for (size_t i = 0; i < bars.size(); ++i) {
      ASSERT_TRUE(request.norms.count(bars[i].label)) << request.grade << " " << bars[i].label;
      EXPECT_EQ(bars[i].value, request.norms.at(bars[i].label)) << request.grade << " " << bars[i].label;
      if (i > 0) {
        // Norm bars come out in ascending order of value.
        EXPECT_LE(bars[i - 1].value, bars[i].value);
      }
    }
  }
}

// One PupChart case: its pupils, axis minimum, sort flag, the column's cells, and the bars,
// labels, axis top and label font expected.
struct PupCase {
  const char* name;
  int pupils;
  int min;
  bool sort;
  std::vector<std::string> values;  // column 3 of Grid_Pup in key order
  std::vector<double> bars;
  std::vector<std::string> labels;  // pupil 2 is the chosen one
  double axis_max;
  int font;
};

// The chosen pupil's bar is labelled "Уч" and the others " "; with sorting the bars follow value,
// so 3 comes first and the chosen pupil moves with it.
TEST(ShowCharts, PupChartOrderLabelsAxisAndFont) {
  const PupCase cases[] = {
      {"key order", 4, 0, false, {"7", "3", "12", "5"}, {7, 3, 12, 5}, {" ", "Уч", " ", " "}, 12, 20},
      {"sorted by value", 4, 0, true, {"7", "3", "12", "5"}, {3, 5, 7, 12}, {"Уч", " ", " ", " "}, 12, 20},
      {"5-point marks keep their axis", 4, 2, false, {"4", "3", "5", "4"}, {4, 3, 5, 4}, {" ", "Уч", " ", " "}, 99, 20},
  };
  for (const auto& pc : cases) {
    auto state = showtest::MakeShowState(9, pc.pupils);
    ShowCharts c;
    FillShowGrids(state, c);
    for (int r = 1; r <= pc.pupils; ++r) {
      c.Grid_Pup.SetCell(0, r, "K" + platform::IntegerText(r));
      c.Grid_Pup.SetCell(3, r, pc.values[static_cast<size_t>(r - 1)]);
    }
    // The chosen pupil is the row CurrentPupil in GridOnLinePup; its key "K2" is set to match row
    // 2 of Grid_Pup.
    state.GridOnLinePup.SetCell(0, state.model.CurrentPupil, "K2");
    PupChart(state, c, 3, 99, pc.min, "", pc.sort);
    EXPECT_EQ(Values(c.BarSeries13()), pc.bars) << pc.name;
    EXPECT_EQ(Labels(c.BarSeries13()), pc.labels) << pc.name;
    EXPECT_EQ(c.Chart50.left_axis.maximum, pc.axis_max) << pc.name;
    EXPECT_EQ(c.Chart50.bottom_axis.label_font_size, pc.font) << pc.name;
  }
  // Twenty-five pupils give all 25 bars and a label font of 36 against 20 for four.
  auto big = showtest::MakeShowState(9, 25);
  ShowCharts c;
  FillShowGrids(big, c);
  PupChart(big, c, 10, 5, 2, "", false);
  EXPECT_EQ(c.Chart50.bottom_axis.label_font_size, 36);
  EXPECT_EQ(c.BarSeries13().Count(), 25);
}

// Two pupils sharing a key must not both be marked: the mark follows the chosen row, whichever way
// the bars are ordered.
TEST(ShowCharts, OnlyThePupilWhoseReportOpenedTheShowIsMarkedThoughAClassmateSharesHisKey) {
  auto state = showtest::MakeShowState(9, 6);
  auto& pup = state.GridOnLinePup;
  // Row 3 takes row 2's key; their column 73 cells differ so the marked bar shows which row was
  // taken.
  pup.SetCell(0, 3, pup.Cell(0, 2));
  pup.SetCell(73, 2, "4");  // development of the two pupils who share the key
  pup.SetCell(73, 3, "17");
  for (int current : {2, 3}) {
    state.model.CurrentPupil = current;
    for (bool sort : {false, true}) {
      ShowCharts c;
      FillShowGrids(state, c);
      // Column 6 of Grid_Pup is pupil column 73 (67 + 6).
      PupChart(state, c, 6, 20, 0, "", sort);
      std::vector<double> marked;
      for (const auto& bar : c.BarSeries13().Points())
        if (bar.label == "Уч") marked.push_back(bar.value);
      EXPECT_EQ(marked, std::vector<double>{current == 2 ? 4.0 : 17.0}) << current << sort;
    }
  }
}

TEST(ShowCharts, DistributionPieAndBars) {
  auto state = showtest::MakeShowState(9, 4);
  // Counts of marks "2" to "5" for subject 2: one, none, five and two.
  state.model.GradeCounts[2] = {1, 0, 5, 2};
  ShowCharts c;
  BallPie(state, c, 2, "P");
  BallBar(state, c, 2, "B");
  // The pie keeps the zero slice of mark "3", each slice with its mark's colour.
  EXPECT_EQ(c.PieSeries7().Points(), (std::vector<ChartPoint>{{1, "\"2\"-", kMark2Color},
                                                              {0, "\"3\"-", kMark3Color},
                                                              {5, "\"4\"-", kMark4Color},
                                                              {2, "\"5\"-", kMark5Color}}));
  EXPECT_EQ(Labels(c.Series51()), (std::vector<std::string>{"2", "3", "4", "5"}));
  EXPECT_EQ(c.Chart35.TitleText(), "P");
  EXPECT_EQ(c.Chart34.TitleText(), "B");
  // With no counts both charts are left without points.
  state.model.GradeCounts[2] = {};
  BallPie(state, c, 2, "");
  BallBar(state, c, 2, "");
  EXPECT_EQ(c.PieSeries7().Count(), 0);
  EXPECT_EQ(c.Series51().Count(), 0);
}

TEST(ShowCharts, ANonNumberCellRaisesTheConversionError) {
  auto state = showtest::MakeShowState(9, 4);
  ShowCharts c;
  FillShowGrids(state, c);
  // A cell that is not a number makes SociologyChart throw instead of drawing a bar.
  c.Grid_sociology.SetCell(2, 1, "x");
  EXPECT_ANY_THROW(SociologyChart(state, c, 2, 100, 0, "", false));
}

// Once a later request has loaded another class (here of more pupils, another grade and other
// mark counts) the show's grids are no longer those of the loaded class: every builder empties
// its chart and says so, reading nothing of either class, until the grids are filled again.
TEST(ShowCharts, BuildersDrawNothingOfEitherClassOnceAnotherIsLoaded) {
  auto state = showtest::MakeShowState(9, 6);
  ShowCharts c;
  FillShowGrids(state, c);
  // Before another class is loaded the builders draw normally: six pupils give six bars and four
  // mark counts give four slices.
  PupChart(state, c, 1, 300, 0, "T", false);
  ASSERT_EQ(c.BarSeries13().Count(), 6);
  BallPie(state, c, 1, "P");
  BallBar(state, c, 1, "B");
  ASSERT_EQ(c.PieSeries7().Count(), 4);
  ASSERT_EQ(c.Series51().Count(), 4);

  // The other class differs in grade, pupils and counts, so any value read from it, or any grid
  // left from the first, would show.
  auto next = showtest::MakeShowState(11, 9);
  for (int s = 1; s <= classdata::kSubjects; ++s) next.model.GradeCounts[static_cast<size_t>(s)] = {7, 0, 0, 1};
  showtest::LoadAnotherClass(state, next);
  // The show's grids still belong to the class first shown.
  ASSERT_TRUE(FilledForAnotherClass(state, c));
  const struct {
    const char* name;
    std::function<void()> build;
    charts::Chart& chart;
  } cases[] = {
      {"NormChart", [&] { NormChart(state, c, 1, 5, 2, "T"); }, c.Chart50},
      {"PrepChart", [&] { PrepChart(state, c, 2, 20, 0, "T"); }, c.Chart50},
      {"PupChart", [&] { PupChart(state, c, 1, 300, 0, "T", false); }, c.Chart50},
      {"Pup2Chart", [&] { Pup2Chart(state, c, 2, 20, 0, "T", true); }, c.Chart50},
      {"SociologyChart", [&] { SociologyChart(state, c, 1, 100, 0, "T", false); }, c.Chart50},
      {"BallPie", [&] { BallPie(state, c, 1, "P"); }, c.Chart35},
      {"BallBar", [&] { BallBar(state, c, 1, "B"); }, c.Chart34},
  };
  for (const auto& k : cases) {
    ASSERT_NO_THROW(k.build()) << k.name;
    for (int i = 0; i < k.chart.SeriesCount(); ++i) EXPECT_EQ(k.chart.SeriesAt(i).Count(), 0) << k.name;
    // Every series of the chart is empty and the title carries the notice.
    EXPECT_EQ(k.chart.TitleText(), showtest::kOtherClassLoaded) << k.name;
  }

  // Filled again, the show draws the class now loaded.
  FillShowGrids(state, c);
  // Refilling clears the mismatch: nine pupils now give nine bars and the pie shows the new counts
  // 7, 0, 0, 1.
  EXPECT_FALSE(FilledForAnotherClass(state, c));
  PupChart(state, c, 1, 300, 0, "T", false);
  EXPECT_EQ(c.BarSeries13().Count(), 9);
  BallPie(state, c, 1, "P");
  EXPECT_EQ(Values(c.PieSeries7()), (std::vector<double>{7, 0, 0, 1}));
}

class ShowMenuTest : public ::testing::Test {
 protected:
  // Position of the menu item with this handler name, or -1 if none.
  int Index(const std::string& handler) {
    const auto& items = ShowMenuItems();
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i].handler == handler) return static_cast<int>(i);
    return -1;
  }
  // Grade 9 with five pupils.
  classdata::ClassState state = showtest::MakeShowState(9, 5);
  platform::RecordingMedia media;
  platform::RecordingUi ui;
  FakeShowClock clock;
};

TEST_F(ShowMenuTest, ItemsDrawTheirChartWithTitleAndCaption) {
  // The menu has 58 items; each case checks which chart is visible and what title and caption it
  // carries.
  EXPECT_EQ(ShowMenuItems().size(), 58u);
  Collection show(state, media, clock, ui, "/nonexistent");
  show.FormShow();
  struct Case { const char* handler; bool chart50; std::string title; std::string caption; };
  const Case cases[] = {
      {"N12Click", true, "Средний балл по стране в 5-балльной шкале для 9 классов (мин)",
       "Средний балл по стране в 5-балльной шкале для 9 классов"},
      {"N15Click", true, "Интерес к предмету 9 классов (100-бл. шкала)", "Интерес к предмету 9 классов (100-бл. шкала)"},
      {"N30Click", true, "Наиболее любимый преподаватель при тройной выборке", ""},
      {"N53Click", true, "Средний балл в абсолютной (20б) шкале", "Средний балл в абсолютной (20б) шкале"},
      {"N56Click", true, "Образовательный авторитет", "Образовательный авторитет"},
      {"N8Click", false, "", "Распределение отметок: Алгебра    "},
  };
  for (const auto& c : cases) {
    show.MenuItemClick(Index(c.handler));
    const auto& s = show.Screen();
    EXPECT_EQ(s.Chart50, c.chart50) << c.handler;
    EXPECT_EQ(s.Chart34, !c.chart50) << c.handler;
    EXPECT_FALSE(s.AdvPicture1) << c.handler;
    if (c.chart50) {
      EXPECT_EQ(show.Charts().Chart50.TitleText(), c.title) << c.handler;
    }
    EXPECT_EQ(s.rich_view2.empty() ? "" : s.rich_view2[0].text, c.caption) << c.handler;
  }
  EXPECT_EQ(show.Charts().Chart34.TitleText(), "Распределение отметок: Алгебра    ");
  // The teachers' favourite on a 0 to 20 axis in the menu.
  show.MenuItemClick(Index("N30Click"));
  EXPECT_EQ(show.Charts().Chart50.left_axis.maximum, 20);
}

// Showing a grade 6 class disables physics and chemistry, and a later grade 9 showing leaves them
// disabled.
TEST_F(ShowMenuTest, PhysicsAndChemistryStayDisabledOnceALowGradeWasShown) {
  state = showtest::MakeShowState(6, 5);
  Collection show(state, media, clock, ui, "/nonexistent");
  show.FormShow();
  EXPECT_FALSE(show.MenuItemEnabled(Index("N9Click")));
  EXPECT_FALSE(show.MenuItemEnabled(Index("N10Click")));
  state = showtest::MakeShowState(9, 5);
  show.FormShow();
  EXPECT_FALSE(show.MenuItemEnabled(Index("N9Click")));
  EXPECT_FALSE(show.MenuItemEnabled(Index("N10Click")));
  EXPECT_TRUE(show.MenuItemEnabled(Index("N11Click")));
  // A disabled item's click is refused: its chart does not appear.
  show.MenuItemClick(Index("N10Click"));
  EXPECT_FALSE(show.Screen().Chart34);  // refused
}

TEST_F(ShowMenuTest, TheMenuIsRefusedDuringARunAndAMenuChartPausesIt) {
  Collection show(state, media, clock, ui, "/nonexistent");
  show.FormShow();
  // A menu click inside a run's first wait draws nothing; the run still goes on to its end at
  // slide 1.
  clock.during_delay[0] = [&] {
    show.MenuItemClick(Index("N12Click"));
    EXPECT_FALSE(show.Screen().Chart50);
  };
  show.AdvGlassBut_GOClick();
  EXPECT_EQ(show.SlideNumber(), 1);
  // After a pause the chart menu clears the slide.
  clock.during_delay[static_cast<int>(clock.delays.size())] = [&] { show.AdvGlassBut_StopClick(); };
  show.AdvGlassBut_GOClick();
  // In a pause the menu chart replaces the slide's picture and the stop button goes.
  show.MenuItemClick(Index("N12Click"));
  EXPECT_TRUE(show.Screen().Chart50);
  EXPECT_FALSE(show.Screen().AdvPicture1);
  EXPECT_FALSE(show.Screen().stop_visible);
}

}  // namespace
}  // namespace presentation
