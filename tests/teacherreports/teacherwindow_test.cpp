/*
 * Tests for TeacherWindow, which is built from a ClassState and TeacherWindowGrids and fills an
 * indicator table (AdvStringGrid5) and a national distribution table (AdvStringGrid1) when
 * constructed. FormShow then builds numbered charts from the teachers' table copy Grid_Prep_Copy.
 * Shown fetches a generated class, marks every subject as studied, lets a test adjust the model,
 * and only then constructs and shows the window, so the constructor and FormShow see the adjusted
 * model. The tests check the charts, the leaving out of unstudied and cleared subjects, the click
 * handlers for the popup and sort charts, the report and save callbacks, cell colouring, hints and
 * the failure on a non-numeric cell.
 */
#include "teacherreports/teacherwindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "atestatclass.h"
#include "platform/numbertext.h"

using charts::Chart;
using teacherreports::CellLook;
using teacherreports::TeacherWindow;

namespace {

// f is declared before w, so w, which was built from f's state and grids, is destroyed first.
struct Window {
  std::unique_ptr<atestattest::FetchedClass> f;
  std::unique_ptr<TeacherWindow> w;
};

// The adjustment runs after the subjects are marked and before the window exists, so it can undo a
// mark, as SubjectNotStudiedIsLeftOutEverywhere does for history.
Window Shown(int grade, const std::function<void(classdata::ClassModel&)>& adjust = {}) {
  Window win;
  win.f = atestattest::Fetch(atestattest::Spec(grade));
  // The class file road marks the subjects of the study; the online road leaves them unmarked.
  for (int s = 1; s <= classdata::kSubjects; ++s) win.f->state.model.SubjectStudied[static_cast<size_t>(s)] = 1;
  if (adjust) adjust(win.f->state.model);
  win.w = std::make_unique<TeacherWindow>(win.f->state, win.f->teachers);
  win.w->FormShow();
  return win;
}

std::vector<std::string> Labels(const Chart& chart, int series = 0) {
  std::vector<std::string> out;
  for (const auto& p : chart.SeriesAt(series).Points()) out.push_back(p.label);
  return out;
}

// The name in column 0 of a subject's row of the teachers' table copy.
std::string RowName(const grids::StringGrid& prep, int subject) {
  // Rows are found by the subject-number column because Show and the header clicks re-sort the
  // copy.
  return prep.Cell(0, prep.FindRow(teacherreports::kColSubjectNumber, platform::IntegerText(subject)));
}

}  // namespace

// A window on an empty state, never shown, already holds the 22-by-11 indicator table with its
// headings and zero values, and the fixed national distribution figures.
TEST(TeacherWindow, CreatesTheIndicatorTableAndNationalDistribution) {
  classdata::ClassState state;
  classdata::TeacherWindowGrids grids{.Grid_Prep_Copy = teacherreports::MakeTeacherTableGrid()};
  TeacherWindow w(state, grids);
  const auto& g5 = w.AdvStringGrid5();
  EXPECT_EQ(g5.ColCount(), 11);
  EXPECT_EQ(g5.RowCount(), 22);
  EXPECT_EQ(g5.Cell(0, 0), "");
  EXPECT_EQ(g5.Cell(1, 0), "Алг");
  EXPECT_EQ(g5.Cell(10, 0), "Инф");
  EXPECT_EQ(g5.Cell(0, 1), "Средний балл");
  EXPECT_EQ(g5.Cell(0, 10), "Абсолютнаяная строгость");
  EXPECT_EQ(g5.Cell(0, 21), "Общий рейтинг");
  EXPECT_EQ(g5.Cell(5, 7), "0");
  const auto& g1 = w.AdvStringGrid1();
  EXPECT_EQ(g1.Cell(1, 1), "2%");
  EXPECT_EQ(g1.Cell(4, 2), "13");
  EXPECT_EQ(g1.Cell(0, 6), "Иностранный язык");
  EXPECT_EQ(g1.Cell(2, 8), "");
  EXPECT_EQ(g1.Cell(0, 11), "Среднее значение");
  EXPECT_EQ(g1.Cell(3, 11), "45");
}

TEST(TeacherWindow, ShowBuildsTheChartsFromTheTeachersTable) {
  Window win = Shown(9);
  TeacherWindow& w = *win.w;
  const auto& m = win.f->state.model;
  // Mark distributions: four coloured bars per record; only the Russian pie labels its slices.
  const auto& whole = w.ChartNo(26).SeriesAt(0).Points();
  ASSERT_EQ(whole.size(), 4u);
  EXPECT_EQ(whole[0].value, m.GradeCounts[0].Count2);
  EXPECT_EQ(whole[3].value, m.GradeCounts[0].Count5);
  EXPECT_EQ(whole[0].color, grids::Color{0x808080});
  EXPECT_EQ(whole[3].color, grids::Color{0x9AB0BA});
  EXPECT_EQ(Labels(w.ChartNo(26)), (std::vector<std::string>{"2", "3", "4", "5"}));
  EXPECT_EQ(Labels(w.ChartNo(18)), (std::vector<std::string>{"2", "3", "4", "5"}));
  EXPECT_EQ(Labels(w.ChartNo(11)), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(w.ChartNo(21).TitleText(), "В целом");
  EXPECT_EQ(w.ChartNo(16).TitleText(), "Иностранный язык");
  EXPECT_EQ(w.ChartNo(13).SeriesAt(0).Points()[2].value, m.GradeCounts[3].Count4);

  // Indicator charts: ascending bars in hundredths, the series' colour, an average line.
  struct Case { int chart; int column; };
  // Each case pairs a chart with the copy column it plots: 23 with the mean mark (column 1), 29
  // with column 13, 35 with column 10 and 45 with column 21.
  for (const Case c : {Case{23, 1}, Case{29, 13}, Case{35, 10}, Case{45, 21}}) {
    SCOPED_TRACE(c.chart);
    const Chart& chart = w.ChartNo(c.chart);
    const auto& points = chart.SeriesAt(0).Points();
    // Grade 9 teaches every subject: ten bars.
    ASSERT_EQ(points.size(), 10u);
    EXPECT_TRUE(std::is_sorted(points.begin(), points.end(),
                               [](const auto& a, const auto& b) { return a.value < b.value; }));
    // The bars take the series colour rather than their own, and series 1 is the average line of
    // series 0.
    EXPECT_FALSE(points[0].color.has_value());
    EXPECT_EQ(chart.SeriesAt(0).color, grids::Color{0x495561});
    EXPECT_EQ(chart.SeriesAt(1).average_of, 0);
    const auto& prep = w.Grid_Prep_Copy();
    // The lowest bar is traced back by its label through the full names in column 0, and its value
    // must equal that cell rounded to hundredths.
    const int row = prep.FindRow(0, points[0].label);
    ASSERT_GT(row, 0);
    EXPECT_DOUBLE_EQ(points[0].value, platform::RoundToDigits(platform::ParseReal(prep.Cell(c.column, row)), 2));
  }
  EXPECT_EQ(w.ChartNo(36).TitleText(), "Наиболее любимые преподаватели (количество при тройной выборке)");
  // Chart 32 has a two-line title and one slice per subject taught in grade 9.
  EXPECT_EQ(w.ChartNo(32).title.size(), 2u);
  EXPECT_EQ(w.ChartNo(32).SeriesAt(0).Count(), 10);
  EXPECT_EQ(w.ChartNo(37).SeriesAt(0).Count(), 10);

  // The sort tab opens on the mean mark; the copy stays sorted by column 1.
  EXPECT_EQ(w.ChartNo(50).TitleText(), "Средний балл по 5-балльной шкале");
  EXPECT_EQ(w.ChartNo(50).left_axis.minimum, 2);
  EXPECT_EQ(w.ChartNo(50).left_axis.maximum, 5);
  EXPECT_EQ(w.ChartNo(50).SeriesAt(0).Count(), 10);
  // After Show, the copy is left sorted ascending by column 1, so sorting it again changes
  // nothing.
  grids::StringGrid sorted = w.Grid_Prep_Copy();
  sorted.SortRowsByColumn(1, true);
  EXPECT_EQ(sorted, w.Grid_Prep_Copy());
  EXPECT_FALSE(w.Shader4Visible());
  for (int s = 1; s <= 10; ++s) EXPECT_TRUE(w.SubjectVisible(s)) << s;
}

TEST(TeacherWindow, SubjectNotStudiedIsLeftOutEverywhere) {
  Window win = Shown(9, [](classdata::ClassModel& m) { m.SubjectStudied[classdata::kHistory] = 0; });
  TeacherWindow& w = *win.w;
  EXPECT_FALSE(w.SubjectVisible(classdata::kHistory));
  EXPECT_TRUE(w.SubjectVisible(classdata::kAlgebra));
  // The history name must be non-empty, or the zero count below could pass trivially against an
  // empty label.
  const std::string history = RowName(w.Grid_Prep_Copy(), classdata::kHistory);
  ASSERT_FALSE(history.empty());
  // With history unmarked, each of these charts has nine points and none is labelled with history.
  for (int chart : {22, 23, 24, 25, 27, 28, 29, 30, 31, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48}) {
    const auto labels = Labels(w.ChartNo(chart));
    EXPECT_EQ(labels.size(), 9u) << chart;
    EXPECT_EQ(std::count(labels.begin(), labels.end(), history), 0) << chart;
  }
  // The weekly load pie goes by grade only.
  EXPECT_EQ(w.ChartNo(32).SeriesAt(0).Count(), 10);
}

TEST(TeacherWindow, WeeklyLoadPieFollowsTheGrade) {
  struct Case { int grade; int slices; int cleared_bars; };
  // Grade 6 gives 8 pie slices and 2 cleared bars, grade 7 gives 9 and 1, and grades 8 and 11 give
  // 10 and none, matching the rows BuildGraf clears.
  for (const Case c : {Case{6, 8, 2}, Case{7, 9, 1}, Case{8, 10, 0}, Case{11, 10, 0}}) {
    SCOPED_TRACE(c.grade);
    Window win = Shown(c.grade);
    EXPECT_EQ(win.w->ChartNo(32).SeriesAt(0).Count(), c.slices);
    // Rows cleared by the builder ("0" marks) leave the indicator charts but stay in the
    // favourite-teacher pie.
    EXPECT_EQ(win.w->ChartNo(23).SeriesAt(0).Count(), 10 - c.cleared_bars);
    EXPECT_EQ(win.w->ChartNo(37).SeriesAt(0).Count(), 10);
  }
}

TEST(TeacherWindow, TableLabelClicksShowThePopupChart) {
  Window win = Shown(9);
  TeacherWindow& w = *win.w;
  // Clicking the label of indicator row 3 shows the popup chart 49 of preparation minutes, with a
  // 10 to 60 axis.
  w.AdvStringGrid5ButtonClick(0, 3);
  EXPECT_TRUE(w.Shader4Visible());
  const Chart& popup = w.ChartNo(49);
  EXPECT_EQ(popup.TitleText(), "Среднее время подготовки к предмету в минутах");
  EXPECT_EQ(popup.left_axis.minimum, 10);
  EXPECT_EQ(popup.left_axis.maximum, 60);
  ASSERT_EQ(popup.SeriesAt(0).Count(), 10);
  // Labelled with short names, in ascending order of preparation minutes.
  const auto& prep = w.Grid_Prep_Copy();
  // The popup re-sorts the copy ascending by column 4, so its first point carries the short name
  // now in row 1.
  EXPECT_EQ(popup.SeriesAt(0).Points()[0].label, prep.Cell(teacherreports::kColShortName, 1));
  grids::StringGrid sorted = prep;
  sorted.SortRowsByColumn(4, true);
  EXPECT_EQ(sorted, prep);

  w.Chart49Click();
  EXPECT_FALSE(w.Shader4Visible());
  // "Коррект. время дом нагр 20 бл." only resets the axis.
  const int shown = popup.SeriesAt(0).Revision();
  // Row 12 keeps the popup hidden and only sets a 0 to 100 axis. The title and points of the
  // previous popup stay.
  w.AdvStringGrid5ButtonClick(0, 12);
  EXPECT_FALSE(w.Shader4Visible());
  EXPECT_EQ(popup.left_axis.minimum, 0);
  EXPECT_EQ(popup.left_axis.maximum, 100);
  EXPECT_EQ(popup.SeriesAt(0).Revision(), shown);
  EXPECT_EQ(popup.TitleText(), "Среднее время подготовки к предмету в минутах");
  // Row 0 and value cells do nothing.
  w.AdvStringGrid5ButtonClick(0, 0);
  w.AdvStringGrid5ButtonClick(3, 5);
  EXPECT_FALSE(w.Shader4Visible());
  // Row 14 replaces the popup title with the optimal mark's.
  w.AdvStringGrid5ButtonClick(0, 14);
  EXPECT_EQ(popup.TitleText(), "Оптимальная отметка по 5-балльной шкале");
}

TEST(TeacherWindow, HeaderClicksFillOrEmptyTheSortChart) {
  // Grade 7 clears chemistry, so a filled sort chart has nine points.
  Window win = Shown(7);
  TeacherWindow& w = *win.w;
  const Chart& chart = w.ChartNo(50);
  struct Case { int col; std::string title; int points; double max; };
  // Columns 15 and 17 fill chart 50 with their title and axis maximum. Columns 22, 23 and 0 empty
  // it and leave the axis maximum at 100.
  for (const Case& c : {Case{15, "Школьная тревожность на уроках учащихся по 20-балльной шкале", 9, 20},
                        Case{17, "Наиболее любимый преподаватель при тройной выборке", 9, 100},
                        Case{22, "", 0, 100}, Case{23, "", 0, 100}, Case{0, "", 0, 100}}) {
    SCOPED_TRACE(c.col);
    w.Grid_Prep_CopyClickSort(c.col);
    EXPECT_EQ(chart.TitleText(), c.title);
    EXPECT_EQ(chart.SeriesAt(0).Count(), c.points);
    EXPECT_EQ(chart.left_axis.maximum, c.max);
  }
}

TEST(TeacherWindow, SubjectNameClicksOpenTheAttestationReport) {
  Window win = Shown(9);
  TeacherWindow& w = *win.w;
  std::vector<std::pair<int, std::string>> opened;
  w.SetAttestationOpener([&](int subject, const std::string& caption) { opened.emplace_back(subject, caption); });
  auto& prep = w.Grid_Prep_Copy();
  // The row is found by subject number because Show sorted the copy.
  const int row = prep.FindRow(teacherreports::kColSubjectNumber, "6");
  // Clicking the name cell of subject 6 passes the subject number and its short caption to the
  // opener, and sets CurSubject.
  w.Grid_Prep_CopyButtonClick(0, row, win.f->ui);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], (std::pair<int, std::string>{6, "Ин. язык"}));
  EXPECT_EQ(win.f->state.model.CurSubject, 6);
  // A subject without research: a message and no report.
  prep.SetCell(21, row, " 0 ");
  w.Grid_Prep_CopyButtonClick(0, row, win.f->ui);
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_EQ(win.f->ui.messages, std::vector<std::string>{"Исследования не проводились!"});
  // Menu items pass their subject and caption.
  w.AttestationClick(8);
  EXPECT_EQ(opened.back(), (std::pair<int, std::string>{8, "Рус.язык"}));
  int class_reports = 0, saves = 0;
  w.SetClassReportOpener([&] { ++class_reports; });
  w.SetSaveCommand([&] { ++saves; });
  // N1 calls the class report opener and N2 calls the save command, each once.
  w.N1Click();
  w.N2Click();
  EXPECT_EQ(class_reports, 1);
  EXPECT_EQ(saves, 1);
}

TEST(TeacherWindow, CellColoursMarkLowValues) {
  classdata::ClassState state;
  classdata::TeacherWindowGrids grids{.Grid_Prep_Copy = teacherreports::MakeTeacherTableGrid()};
  grids::StringGrid& prep = grids.Grid_Prep_Copy;
  // Looks are computed from the current cell texts, so cells can be set directly on a window that
  // was never shown.
  TeacherWindow w(state, grids);
  auto& g5 = w.AdvStringGrid5();
  // Column 1 is first filled with a value no row marks as low, so each case changes only one cell.
  for (int row = 1; row <= 21; ++row) g5.SetCell(1, row, "12");
  const CellLook red{.brush = std::nullopt, .text = 0xFF0000, .bold = true};
  struct Case { int row; std::string value; bool low; };
  for (const Case& c : {Case{18, "10", false}, Case{18, "9.99", true}, Case{4, "3", true},
                        Case{3, "3", false}, Case{21, "9,5", true}}) {
    SCOPED_TRACE(c.row);
    g5.SetCell(1, c.row, c.value);
    const CellLook look = w.AdvStringGrid5Look(1, c.row);
    EXPECT_EQ(look.bold, c.low);
    EXPECT_EQ(look.text, c.low ? red.text : std::nullopt);
    // Odd rows get the grey brush and even rows none, whether the value is low or not.
    EXPECT_EQ(look.brush, c.row % 2 ? std::optional<grids::Color>{0xC9D2D3} : std::nullopt);
  }
  // A subject without data (attention minutes "0") is drawn in its background.
  g5.SetCell(2, 5, "0");
  EXPECT_EQ(w.AdvStringGrid5Look(2, 7).text, grids::Color{0xC9D2D3});
  EXPECT_EQ(w.AdvStringGrid5Look(2, 8).text, grids::Color{0xFFFFFF});
  EXPECT_FALSE(w.AdvStringGrid5Look(2, 7).bold);

  // In column 10 of the copy, "0" is not marked low, while "9.99" is.
  for (const auto& [value, low] : std::vector<std::pair<std::string, bool>>{{"0", false}, {"9.99", true}, {"10", false}}) {
    prep.SetCell(10, 2, value);
    EXPECT_EQ(w.Grid_Prep_CopyLook(10, 2).bold, low) << value;
  }
  prep.SetCell(9, 2, "5");
  EXPECT_FALSE(w.Grid_Prep_CopyLook(9, 2).bold);
  // The copy's odd rows are grey as well, and so is the average row 11 of the national table.
  EXPECT_EQ(w.Grid_Prep_CopyLook(9, 3).brush, grids::Color{0xC9D2D3});
  EXPECT_EQ(w.AdvStringGrid1Look(1, 11).brush, grids::Color{0xC9D2D3});
  EXPECT_FALSE(w.AdvStringGrid1Look(1, 10).brush.has_value());
}

TEST(TeacherWindow, HintsByRowAndColumn) {
  EXPECT_EQ(TeacherWindow::IndicatorRowHint(1), "Средний балл по традиционной 5-балльной шкале.");
  EXPECT_EQ(TeacherWindow::IndicatorRowHint(12), "Объем домашней нагрузки по отношению к среднему  значению на 2010 год.");
  EXPECT_TRUE(TeacherWindow::IndicatorRowHint(21).starts_with("Общая оценка качества работы по абсолютной 20-балльной шкале, по которой 10 баллов"));
  EXPECT_EQ(TeacherWindow::IndicatorRowHint(0), "");
  // Column hints of the copy reuse the indicator row hints: column 3 takes row 14's and column 10
  // takes row 18's. Numbers outside the known range give "".
  EXPECT_EQ(TeacherWindow::PrepColumnHint(3), TeacherWindow::IndicatorRowHint(14));
  EXPECT_EQ(TeacherWindow::PrepColumnHint(10), TeacherWindow::IndicatorRowHint(18));
  EXPECT_TRUE(TeacherWindow::PrepColumnHint(15).starts_with("Школьная тревожность по абсолютной 20-балльной шкале"));
  EXPECT_EQ(TeacherWindow::PrepColumnHint(23), "Условноый порядковый номер предмета.");
  EXPECT_EQ(TeacherWindow::PrepColumnHint(24), "");
}

TEST(TeacherWindow, NonNumericValueStopsTheShowWithAConversionError) {
  Window win = Shown(9);
  auto& f = win.f;
  TeacherWindow& w = *win.w;
  // A non-numeric cell in the fetched class's copy makes ShowSortPopupChart throw ConversionError.
  f->grid_prep_copy.SetCell(13, 1, "x");
  EXPECT_THROW(w.ShowSortPopupChart(13, 20, 0, "t"), platform::ConversionError);
}
