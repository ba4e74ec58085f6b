// Each chart and table row of the attestation report and of the teachers' window reads its own
// column. The fixtures give history a value of its own in every column of the teachers' table, so
// a chart that read a neighbouring column would show a different number; expected values are
// those hand-written cells or hand computations from them, never the code's output.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "atestatclass.h"
#include "fixtures/chartpoints.h"
#include "fixtures/distinctcolumns.h"
#include "online/gridtext.h"
#include "online/onlinetables.h"
#include "platform/numbertext.h"
#include "teacherreports/teacherwindow.h"

using reportmodel::RichDocument;

namespace {

constexpr int kHistory = classdata::kHistory;
constexpr int kPupils = 25;

// A grade-9 class of 25 pupils whose history row is fixtures::kDistinctPrepRow and whose class
// ratings are 10 (home load, column 98), 12 (attention, 99), 11 (mark, 100) and 13 (interest,
// 101), fetched by the code of its history teacher.
std::unique_ptr<atestattest::FetchedClass> FetchHistory() {
  auto f = std::make_unique<atestattest::FetchedClass>();
  fixtures::ClassSpec spec = atestattest::Spec(9, 5);
  spec.pupils = kPupils;
  fixtures::GeneratedClass& gen = f->generated;
  gen = fixtures::GenerateClass(spec);
  for (int c = 1; c <= 21; ++c) gen.prep.SetCell(c, kHistory, fixtures::kDistinctPrepRow[static_cast<size_t>(c)]);
  for (int r = 1; r <= kPupils; ++r)
    for (auto [col, value] : {std::pair{98, "10"}, {99, "12"}, {100, "11"}, {101, "13"}}) gen.pup.SetCell(col, r, value);
  gen.prep_body = online::FormatGridText(gen.prep);
  gen.pup_body = online::FormatGridText(gen.pup);
  gen.teacher_keys = online::TeacherKeys(gen.prep);
  fixtures::ServedClass http(gen);
  f->code = gen.class_code + gen.teacher_keys[kHistory];
  const auto result = online::OnLineFetch(f->state, http, f->code, "", "http://127.0.0.1:1");
  f->matches = result.matches;
  return f;
}

std::shared_ptr<charts::Chart> ChartTitled(const RichDocument& doc, const std::string& title) {
  for (const auto& item : doc.Items())
    if (item.chart && item.chart->TitleText() == title) return item.chart;
  return nullptr;
}

}  // namespace

TEST(AtestatChartColumns, EachComparisonChartShowsItsColumnForTheOwnSubject) {
  auto f = FetchHistory();
  ASSERT_EQ(f->matches.size(), 1u);
  ASSERT_EQ(f->matches[0].subject, kHistory);
  auto report = atestattest::Open(*f);
  ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
  const RichDocument& doc = report->Views().RichView1;

  // The own subject's bar is the black one. `series` -1 is the chart's last series.
  const struct {
    const char* title;
    int series;
    int column;       // of the teachers' table; 0 for a national value
    double expected;  // the cell of kDistinctPrepRow, or the grade-9 history norm
  } cases[] = {
      {"Средний балл по 5-балльной шкале", 0, 1, 3.87},
      {"Средний балл по 5-балльной шкале", 2, 0, 4.05},  // NationalMark of history
      {"Средний балл в 5-балльной шкале / отнсительная строгость оценки знаний", 0, 1, 3.87},
      {"Средний балл в 5-балльной шкале / отнсительная строгость оценки знаний", -1, 11, 7},
      {"Абсолютная строгость оценки знаний", 0, 12, 16},
      {"Наиболее любимый преподаватель (3-ая выборка)", 0, 17, 6},
      {"Отношение к преподавателю", 0, 10, 11},
      {"Наиболее требовательный преподаватель (3-ая выборка)", 0, 18, 8},
      {"Требовательность", 0, 14, 9},
      {"Интерес к предмету.", 0, 8, 15},
      {"Интенсивность занятий (мин).", 0, 6, 27.65},
      {"Интенсивность занятий (мин).", -1, 0, 31.2},  // NationalAttentionMinutes of history, grade 9
      {"Интенсивность занятий (% времени урока).", 0, 7, 69},
      {"Эффективность уроков.", 0, 13, 14},
      {"Школьная тревожность.", 0, 15, 5},
      {"Домашняя нагрузка  в минутах.", 0, 4, 41},
      {"Домашняя нагрузка в абсолютной шкале.", 0, 5, 13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.title << ", column " << c.column);
    const auto chart = ChartTitled(doc, c.title);
    ASSERT_TRUE(chart);
    const int series = c.series < 0 ? chart->SeriesCount() - 1 : c.series;
    int own = 0;
    for (const auto& point : chart->SeriesAt(series).Points()) {
      if (point.color != grids::Color{0x000000}) continue;
      ++own;
      EXPECT_EQ(point.label, "Ист");
      EXPECT_DOUBLE_EQ(point.value, c.expected);
    }
    EXPECT_EQ(own, 1);
  }
}

TEST(AtestatChartColumns, TeacherTableRowsAgainstHandComputedValues) {
  auto f = FetchHistory();
  auto report = atestattest::Open(*f);
  ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
  ASSERT_TRUE(report->TeacherTable());
  const grids::StringGrid& g = report->TeacherTable()->grid;
  // Column 1, the teacher; column 2, the reference (national values of history at grade 9).
  const struct {
    int row;
    const char* teacher;
    const char* reference;
  } rows[] = {
      {1, "11", "10"},     // class mark rating (pupils' column 100)
      {2, "10", "10"},     // class home-load rating (98)
      {3, "12", "10"},     // class attention rating (99)
      {4, "3.87", "4.05"},
      {5, "12", "10"},
      {6, "4.23", "-"},
      {7, "41", "27"},
      {8, "13", "10"},
      {9, "27.65", "31.2"},
      {10, "69", "78"},    // 27.65 × 100 / 40 = 69.125; 31.2 × 100 / 40 = 78
      {11, "15", "10"},
      {12, "58", "66"},
      {13, "11", "10"},
      {14, "7", "10"},
      {15, "16", "10"},
      {16, "14", "10"},
      {17, "14", "10"},    // demandingness (13 + 14) / 2 = 13.5, to even 14
      {18, "5", "10"},
      {19, "17", "10"},
      {20, "6", "46"},     // pupils who chose the teacher their favourite: the count, not 24 %
      {21, "8", "33"},     // and the most demanding: the count, not 32 %
      {22, "18", "10"},
      {23, "19", "10"},
      {24, "20", "10"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(g.Cell(1, r.row), r.teacher) << "row " << r.row;
    EXPECT_EQ(g.Cell(2, r.row), r.reference) << "row " << r.row;
  }
  EXPECT_EQ(f->state.model.TeacherTable[kHistory][classdata::kTeacherDemand], 14.0);
}

namespace {

// Column c of history's row in the teachers' window, from fixtures::SetDistinctSubjectValues:
// hundredths of those values; column 7 is 27.654 × 100 / 40
// rounded, 15 the anxiety in tenths, 17 and 18 the shares 6 / 25 and 8 / 25 in per cent.
const double kWindowColumns[22] = {0,    3.87, 12,  4.23, 41,   13,   27.65, 69,   15.2, 58,   11.3,
                                   7.4,  16.1, 14.2, 9.3, 5.3, 17.4, 24,    32,   18.1, 19.2, 19.9};

}  // namespace

TEST(TeacherWindowChartColumns, IndicatorAndPopUpChartsShowTheirColumn) {
  auto f = atestattest::Fetch(atestattest::Spec(9));
  auto& m = f->state.model;
  ASSERT_EQ(m.PupilCount, kPupils);
  for (int s = 1; s <= classdata::kSubjects; ++s) m.SubjectStudied[static_cast<size_t>(s)] = 1;
  fixtures::SetDistinctSubjectValues(m, kHistory);
  teacherreports::TeacherWindow w(f->state, f->teachers);
  w.FormShow();

  // The indicator charts, labelled by the subject's name.
  const struct {
    int chart, column;
  } charts[] = {
      {23, 1},  {24, 2},  {25, 3},  {27, 6},  {28, 7},  {29, 13}, {30, 4},  {31, 5},
      {22, 8},  {34, 9},  {35, 10}, {36, 17}, {39, 14}, {40, 18}, {46, 15}, {41, 11},
      {42, 12}, {47, 17}, {48, 18}, {43, 20}, {44, 19}, {45, 21},
  };
  for (const auto& c : charts)
    EXPECT_DOUBLE_EQ(fixtures::PointLabelled(w.ChartNo(c.chart).SeriesAt(0), "История"), kWindowColumns[c.column]) << "Chart" << c.chart;

  // A click on a row label of the indicator table: the pop-up chart, labelled by short name.
  const struct {
    int row, column;
  } rows[] = {
      {1, 1},   {2, 2},   {3, 4},   {4, 5},   {5, 6},   {6, 7},   {7, 8},   {8, 9},   {9, 11},  {10, 12},
      {11, 13}, {13, 16}, {14, 3},  {15, 14}, {16, 17}, {17, 18}, {18, 10}, {19, 19}, {20, 20}, {21, 21},
  };
  for (const auto& r : rows) {
    w.AdvStringGrid5ButtonClick(0, r.row);
    EXPECT_DOUBLE_EQ(fixtures::PointLabelled(w.ChartNo(49).SeriesAt(0), "Ист"), kWindowColumns[r.column]) << "row " << r.row;
  }
  // A heading click on the teachers' table copy: the sort chart of that column.
  for (int column = 1; column <= 21; ++column) {
    w.Grid_Prep_CopyClickSort(column);
    EXPECT_DOUBLE_EQ(fixtures::PointLabelled(w.ChartNo(50).SeriesAt(0), "Ист"), kWindowColumns[column]) << "column " << column;
  }
}
