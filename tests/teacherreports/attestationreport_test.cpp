/*
 * Tests the attestation report built for one subject's teacher from a synthetic fetched class.
 * Each test fetches a class, then either calls Open, which prepares the model and shows the
 * report, or calls Prepare, changes the model, and then runs NewReport and FormShow itself. It
 * then inspects the two documents the report fills: RichView1, the body split into sections by
 * named checkpoints, and rvTop, the contents, whose jump items lead to those checkpoints. Charts
 * and grids are found by title or by shape, and expected values are recomputed from the model, the
 * norms and the downloaded tables. Several tests also check that a build leaves the teachers'
 * table as it arrived and the pupils' table sorted by key.
 */
#include "teacherreports/attestationreport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "atestatclass.h"
#include "narrative/attestationconclusion.h"
#include "platform/numbertext.h"

using atestattest::Fetch;
using atestattest::Open;
using atestattest::Spec;
using reportmodel::DocumentItem;
using reportmodel::ItemKind;
using reportmodel::RichDocument;

namespace {

// Index of the first text item whose text starts with `opening`, or -1.
int FindText(const RichDocument& doc, const std::string& opening, int from = 0) {
  // Scans forward from `from` and compares prefixes only, so a caller can pass just the fixed
  // opening of a line that ends in computed numbers.
  for (int i = from; i < doc.ItemCount(); ++i)
    if (doc.Item(i).kind == ItemKind::Text && doc.Item(i).text.starts_with(opening)) return i;
  return -1;
}

// Collects every chart item of the document in item order; text, rules and grids are skipped.
std::vector<std::shared_ptr<charts::Chart>> Charts(const RichDocument& doc) {
  std::vector<std::shared_ptr<charts::Chart>> charts;
  for (const auto& item : doc.Items())
    if (item.chart) charts.push_back(item.chart);
  return charts;
}

// Returns the first chart whose title matches exactly, or null, so a title must be written exactly
// as the report prints it, down to trailing dots and double spaces.
std::shared_ptr<charts::Chart> ChartTitled(const RichDocument& doc, const std::string& title) {
  for (const auto& chart : Charts(doc))
    if (chart->TitleText() == title) return chart;
  return nullptr;
}

}  // namespace

// Uses subject 4 of a ninth grade. The checkpoint list must equal AtestatCheckpoints, each heading
// is the item right after its checkpoint, and every heading except the opening spacer uses
// paragraph style 1. Both views are expected to report a FormatCount of 1 after one FormShow.
TEST(AtestatReport, SectionsInOrderWithTheirHeadings) {
  auto f = Fetch(Spec(9), 4);
  auto report = Open(*f);
  ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
  const RichDocument& doc = report->Views().RichView1;
  EXPECT_EQ(doc.CheckpointNames(), teacherreports::AtestatCheckpoints());
  EXPECT_EQ(doc.FormatCount(), 1);
  EXPECT_EQ(report->Views().rvTop.FormatCount(), 1);
  struct Heading {
    std::string checkpoint;
    std::string text;
  };
  const Heading headings[] = {
      {"start", "     "},
      {"Class", "  КРАТКАЯ ТЕКСТОВАЯ ХАРАКТЕРИСТИКА КЛАССА. "},
      {"Short", "  КРАТКАЯ ТЕКСТОВАЯ ХАРАКТЕРИСТИКА КАЧЕСТВА РАБОТЫ ПРЕПОДАВАТЕЛЯ. "},
      {"TabPrep", "   ТАБЛИЦА ПРОФЕССИОНАЛЬНЫХ ПОКАЗАТЕЛЕЙ ПРЕПОДАВАТЕЛЯ"},
      {"Sub", "   СУБЪЕКТИВНОЕ ВОСПРИЯТИЕ УЧАЩИМИСЯ РАБОТЫ ПРЕПОДАВАТЕЛЯ."},
      {"Eff", "   ЭФФЕКТИВНОСТЬ ЗАНЯТИЙ"},
      {"Mark", "   ОЦЕНКА ЗНАНИЙ УЧАЩИХСЯ ПРЕПОДАВАТЕЛЕМ"},
      {"Demanding", "   ДОМАШНЯЯ НАГРУЗКА."},
      {"TheEnd", "   ЗАКЛЮЧЕНИЕ."},
  };
  for (const Heading& h : headings) {
    const int item = doc.FindCheckpoint(h.checkpoint);
    ASSERT_GE(item, 0) << h.checkpoint;
    EXPECT_EQ(doc.Item(item).text, h.text) << h.checkpoint;
    if (h.checkpoint != "start") {
      EXPECT_EQ(doc.Item(item).paragraph_style, 1) << h.checkpoint;
    }
  }
  // The item after the "start" spacer is the report's title line.
  EXPECT_EQ(doc.Item(doc.FindCheckpoint("start") + 1).text,
            " МОНИТОРИНГ КАЧЕСТВА ОБРАЗОВАНИЯ (текст генерируется программно!)");
  EXPECT_TRUE(doc.Item(doc.FindCheckpoint("Vved")).text.starts_with("   Критерии качества работы"));
  EXPECT_TRUE(doc.Item(doc.FindCheckpoint("MidTab")).text.starts_with("     Результаты представлены в 20-балльной"));
  // Rules follow the headings of Class, Short and TabPrep only.
  for (const char* name : {"Class", "Short", "TabPrep"})
    EXPECT_EQ(doc.Item(doc.FindCheckpoint(name) + 1).kind, ItemKind::Rule) << name;
  for (const char* name : {"Sub", "Eff", "Mark", "Demanding", "TheEnd"})
    EXPECT_NE(doc.Item(doc.FindCheckpoint(name) + 1).kind, ItemKind::Rule) << name;
  // Every text of the document is in style 0.
  for (const auto& item : doc.Items())
    if (item.kind == ItemKind::Text) {
      EXPECT_EQ(item.text_style, 0) << item.text;
    }
  // The header names the class and the subject.
  const auto& m = f->state.model;
  // The header lines begin with fixed runs of spaces, so these prefixes break if that padding
  // changes.
  EXPECT_GE(FindText(doc, "                        КЛАСС:                   " + std::to_string(m.ClassNumber) + " " +
                              m.ClassLetter + " класс"), 0);
  EXPECT_GE(FindText(doc, "                        ПРЕДМЕТ:                 " + f->state.norms.SubjectNames[4]), 0);
  EXPECT_GE(FindText(doc, "                        ДАТА ИССЛЕДОВАНИЙ:       01.09.2026 г."), 0);
}

// Walks every jump of the contents. A hotspot has no contents target. Each text jump carries an
// int tag that indexes AtestatCheckpoints, and the item before it is the number, padded one space
// less from 10 on: tag 3 gives eleven spaces then "3. ", and tag 10 gives ten spaces then "10. ".
TEST(AtestatReport, ContentsEntriesJumpToTheirSections) {
  auto f = Fetch(Spec(9));
  auto report = Open(*f);
  const RichDocument& top = report->Views().rvTop;
  const std::vector<std::string> captions = {
      "В начало отчета", "Введение", "Таблица средних значений ", "Характеристика класса",
      "Краткийий комментарий", "Таблица показателей", "Субъективное восприятие", "Эффективность занятий",
      "Оценка знаний учащхся", "Домашняя нагрузка", "Заключене"};
  std::vector<std::string> found;
  for (int jump = 0; jump < top.JumpCount(); ++jump) {
    const auto& item = top.Item(top.JumpItemNo(jump));
    if (item.kind == ItemKind::Hotspot) {
      EXPECT_EQ(report->ContentsJump(jump), std::nullopt);
      continue;
    }
    found.push_back(item.text);
    const int tag = std::get<int>(item.tag);
    EXPECT_EQ(report->ContentsJump(jump), teacherreports::AtestatCheckpoints()[static_cast<size_t>(tag)]);
    const std::string number = top.Item(top.JumpItemNo(jump) - 1).text;
    EXPECT_EQ(number, (tag < 10 ? "           " : "          ") + std::to_string(tag) + ". ");
  }
  // The captions are compared byte for byte with the text of the contents items.
  EXPECT_EQ(found, captions);
  // The twelfth hotspot, tagged 11, on a line of its own; the title continues a spacer line.
  int hotspot11 = -1;
  for (int i = 0; i < top.ItemCount(); ++i)
    if (top.Item(i).kind == ItemKind::Hotspot && top.Item(i).tag == reportmodel::Tag{11}) hotspot11 = i;
  ASSERT_GE(hotspot11, 0);
  EXPECT_TRUE(top.Item(hotspot11).new_paragraph);
  // Item 2 is the contents title: style 6, continuing the line before it. The contents end with a
  // grey rule.
  EXPECT_EQ(top.Item(2).text, "                 ОГЛАВЛЕНИЕ: ");
  EXPECT_EQ(top.Item(2).text_style, 6);
  EXPECT_FALSE(top.Item(2).new_paragraph);
  EXPECT_EQ(top.Item(top.ItemCount() - 1).kind, ItemKind::Rule);
  EXPECT_EQ(top.Item(top.ItemCount() - 1).rule.color, 0x808080u);
}

// Uses subject 2 of a tenth grade. Prepare runs on its own first so that the home load and the
// lesson value can be read before FormShow writes the demand slot. Demand is the mean of the
// half-even rounded home load and the lesson value, rounded half-even again. For example, home
// load 10.5 rounds to 10; with lesson 13 the mean is 11.5, which rounds to 12.
TEST(AtestatReport, ShortCommentAndTeacherTableFollowTheModel) {
  auto f = Fetch(Spec(10), 2);
  atestattest::Prepare(*f);
  auto& m = f->state.model;
  const int s = m.CurSubject;
  ASSERT_EQ(s, 2);
  const double home_load = m.SubjectHomeLoad20[s];
  const double lesson = m.TeacherTable[s][classdata::kTeacherLessonEff];
  auto report = atestattest::NewReport(*f);
  report->FormShow();
  ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
  const long long demand = platform::RoundHalfEven((platform::RoundHalfEven(home_load) + lesson) / 2.0L);
  EXPECT_EQ(m.TeacherTable[s][classdata::kTeacherDemand], static_cast<double>(demand));

  // Cells are addressed as (column, row). Column 0 holds the captions with the subject name on
  // top, column 1 the teacher's values headed by "Преподаватель", and column 2 includes the
  // national mark at row 4.
  const auto table = report->TeacherTable();
  ASSERT_TRUE(table);
  const grids::StringGrid& g = table->grid;
  EXPECT_EQ(g.Cell(0, 0), f->matches[0].subject_name);
  EXPECT_EQ(g.Cell(1, 0), "Преподаватель");
  EXPECT_EQ(g.Cell(0, 15), "Абсолютнаяная строгость");
  EXPECT_EQ(g.Cell(1, 17), std::to_string(demand));
  EXPECT_EQ(g.Cell(1, 1), std::to_string(m.ClassMarkRating));
  EXPECT_EQ(g.Cell(1, 16), platform::RealText(lesson));
  EXPECT_EQ(g.Cell(2, 6), "-");
  EXPECT_EQ(g.Cell(2, 4), platform::RealText(f->state.norms.NationalMark[s]));
  EXPECT_EQ(g.Cell(1, 20), std::to_string(m.ChoiceCounts3[5][s]));
  // Only some cells get a background. Look gives nullopt where none was set, which tells an unset
  // colour apart from white.
  EXPECT_EQ(table->Look(1, 5).background, 0xE4E1DCu);
  EXPECT_EQ(table->Look(0, 22).background, 0xFFFFFFu);
  EXPECT_EQ(table->Look(1, 4).background, std::nullopt);
  EXPECT_EQ(table->Look(0, 0).alignment, reportmodel::CellAlignment::Center);

  const RichDocument& doc = report->Views().RichView1;
  // The share sentence lies after the Short checkpoint, and its number is PollShare of choice
  // count 8 over the pupil count.
  const int share = FindText(doc, " Это составляет ");
  ASSERT_GT(share, doc.FindCheckpoint("Short"));
  EXPECT_EQ(doc.Item(share).text, " Это составляет " + std::to_string(teacherreports::PollShare(m.ChoiceCounts3[8][s], m.PupilCount)) +
                                      " % от общего количества учащихся. ");

  // A second report on the same subject rewrites slot 8 from the same inputs.
  auto again = Open(*f);
  EXPECT_EQ(m.TeacherTable[s][classdata::kTeacherDemand], static_cast<double>(demand));
  EXPECT_EQ(again->TeacherTable()->grid.Cell(1, 17), std::to_string(demand));
}

// For grades 9, 7 and 6, each comparison chart has 10, 9 or 8 bars in ascending order. Only the
// report's own subject is black and labelled, with the name from column 22 of the generated
// teachers' table; the other bars are grey and unlabelled.
TEST(AtestatReport, ComparisonChartsNameOnlyTheOwnSubject) {
  struct Case {
    int grade;
    int subject;
    int bars;
  };
  for (const Case& k : {Case{9, 4, 10}, Case{7, 4, 9}, Case{6, 1, 8}}) {
    auto f = Fetch(Spec(k.grade), k.subject);
    auto report = Open(*f);
    ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
    const RichDocument& doc = report->Views().RichView1;
    const std::string own = f->generated.prep.Cell(22, k.subject);
    for (const char* title : {"Средний балл по 5-балльной шкале", "Абсолютная строгость оценки знаний",
                              "Наиболее любимый преподаватель (3-ая выборка)", "Отношение к преподавателю",
                              "Эффективность уроков.", "Домашняя нагрузка  в минутах."}) {
      const auto chart = ChartTitled(doc, title);
      ASSERT_TRUE(chart) << title;
      const auto& bars = chart->SeriesAt(0).Points();
      ASSERT_EQ(static_cast<int>(bars.size()), k.bars) << title << " grade " << k.grade;
      int black = 0;
      for (size_t i = 0; i < bars.size(); ++i) {
        if (i > 0) {
          EXPECT_LE(bars[i - 1].value, bars[i].value) << title;
        }
        if (bars[i].color == 0x000000u) {
          ++black;
          EXPECT_EQ(bars[i].label, own);
        } else {
          EXPECT_EQ(bars[i].color, 0xC0C0C0u);
          EXPECT_EQ(bars[i].label, "");
        }
      }
      EXPECT_EQ(black, 1) << title;
      EXPECT_EQ(chart->width, 675);
      EXPECT_FALSE(chart->legend_visible);
    }
    // The country's marks stand beside the class's in the same order and colours.
    const auto marks = ChartTitled(doc, "Средний балл по 5-балльной шкале");
    ASSERT_EQ(marks->SeriesAt(2).Count(), k.bars);
    for (int i = 0; i < k.bars; ++i)
      EXPECT_EQ(marks->SeriesAt(2).Points()[static_cast<size_t>(i)].color,
                marks->SeriesAt(0).Points()[static_cast<size_t>(i)].color);
    EXPECT_EQ(ChartTitled(doc, "Средний балл в 5-балльной шкале / отнсительная строгость оценки знаний")->height, 170);
    // The second bars: relative strictness as whole numbers beside the marks, coloured alike;
    // the country's attention minutes in white, the own subject's black and named.
    const auto strictness = ChartTitled(doc, "Средний балл в 5-балльной шкале / отнсительная строгость оценки знаний");
    const auto attention = ChartTitled(doc, "Интенсивность занятий (мин).");
    ASSERT_TRUE(attention);
    // The last series of each chart is the second bar set. The strictness values are whole
    // numbers, with the own subject's value taken from column 11 of the teachers' table. The
    // attention series colours only the own subject black and the rest white.
    const auto& second = strictness->SeriesAt(strictness->SeriesCount() - 1).Points();
    const auto& country = attention->SeriesAt(attention->SeriesCount() - 1).Points();
    ASSERT_EQ(static_cast<int>(second.size()), k.bars);
    ASSERT_EQ(static_cast<int>(country.size()), k.bars);
    int own_strictness = -1;
    int own_attention = -1;
    for (int i = 0; i < k.bars; ++i) {
      const size_t at = static_cast<size_t>(i);
      EXPECT_EQ(second[at].color, strictness->SeriesAt(0).Points()[at].color);
      EXPECT_EQ(second[at].value, std::round(second[at].value));
      if (second[at].label == own) own_strictness = i;
      const bool own_bar = country[at].label == own;
      if (own_bar) own_attention = i;
      EXPECT_EQ(country[at].color, own_bar ? 0x000000u : 0xFFFFFFu) << i;
    }
    ASSERT_GE(own_strictness, 0);
    ASSERT_GE(own_attention, 0);
    EXPECT_EQ(second[static_cast<size_t>(own_strictness)].value,
              platform::ParseInteger(f->generated.prep.Cell(11, k.subject)));
    EXPECT_EQ(country[static_cast<size_t>(own_attention)].value, f->state.norms.NationalAttentionMinutes[k.subject]);
    EXPECT_EQ(attention->SeriesAt(0).Points()[static_cast<size_t>(own_attention)].color, 0x000000u);
    // The pie keeps every subject, cleared ones too, weighted by position in name order:
    // "Алгебра" first (5), "Биология" second (3).
    const auto pie = ChartTitled(doc, "Структура домашней загруженности в %\n    при стандартной недельной нагрузке.");
    ASSERT_TRUE(pie);
    ASSERT_EQ(pie->SeriesAt(0).Count(), 10);
    EXPECT_EQ(pie->width, 302);
    const grids::StringGrid& prep = f->state.GridOnLinePrep;
    EXPECT_EQ(pie->SeriesAt(0).Points()[0].label, "Алгебра");
    EXPECT_EQ(pie->SeriesAt(0).Points()[1].label, "Биология");
    EXPECT_DOUBLE_EQ(pie->SeriesAt(0).Points()[0].value, 5 * static_cast<double>(platform::ParseReal(prep.Cell(4, 1))));
    EXPECT_DOUBLE_EQ(pie->SeriesAt(0).Points()[1].value, 3 * static_cast<double>(platform::ParseReal(prep.Cell(4, 5))));
    // Grids end in key order: teachers by subject number, pupils by key.
    for (int row = 1; row <= 10; ++row) EXPECT_EQ(prep.Cell(23, row), std::to_string(row));
    const grids::StringGrid& pup = f->state.GridOnLinePup;
    for (int row = 2; row <= f->state.model.PupilCount; ++row)
      EXPECT_LE(grids::CompareCells(pup.Cell(0, row - 1), pup.Cell(0, row)), 0);
  }
}

// Each comparison chart sorts starting from the row order the chart before it left, and ties keep
// that order. The place of history's black bar shows which starting order was used.
TEST(AtestatReport, EachComparisonChartSortsFromTheOrderTheOneBeforeLeft) {
  // The history teacher's report (subject 4) in an eleventh grade, every subject taught; the
  // teachers' table arrives in subject order.
  auto f = Fetch(Spec(11), 4);
  grids::StringGrid& prep = f->state.GridOnLinePrep;
  // Every compared column equal for all subjects but these: absolute strictness (12) 8 for
  // history and literature; attitude (10) 5 for algebra; demandingness (14) 9 for literature and
  // 11 for history.
  for (int row = 1; row <= 10; ++row) {
    // Column 1 is 4 and the other listed columns are 10 in every row, so only columns 12, 10 and
    // 14 tell subjects apart.
    for (int col : {1, 4, 5, 6, 7, 8, 13, 15, 17, 18}) prep.SetCell(col, row, col == 1 ? "4" : "10");
    prep.SetCell(12, row, row == 4 || row == 7 ? "8" : "10");
    prep.SetCell(10, row, row == 1 ? "5" : "10");
    prep.SetCell(14, row, row == 7 ? "9" : (row == 4 ? "11" : "10"));
  }
  // By hand, ascending, each chart sorting the order the chart before left (subjects by number):
  //   marks (1), twice: all equal          1 2 3 4 5 6 7 8 9 10      history 4th
  //   strictness (12): 4,7 8; rest 10      4 7 1 2 3 5 6 8 9 10      history 1st
  //   favourite (17): all equal                                      history 1st
  //   attitude (10): 1 5; rest 10          1 4 7 2 3 5 6 8 9 10      history 2nd
  //   most demanding (18): all equal                                 history 2nd
  //   demandingness (14): 7 9; 11 for 4    7 1 2 3 5 6 8 9 10 4      history 10th
  //   the seven charts after it: all equal                           history 10th
  // Sorting each from subject order would put history 4th in every chart but the strictness
  // (1st) and the demandingness (10th) ones.
  const struct {
    const char* title;
    int place;
  } cases[] = {
      {"Средний балл по 5-балльной шкале", 4},
      {"Средний балл в 5-балльной шкале / отнсительная строгость оценки знаний", 4},
      {"Абсолютная строгость оценки знаний", 1},
      {"Наиболее любимый преподаватель (3-ая выборка)", 1},
      {"Отношение к преподавателю", 2},
      {"Наиболее требовательный преподаватель (3-ая выборка)", 2},
      {"Требовательность", 10},
      {"Интерес к предмету.", 10},
      {"Интенсивность занятий (мин).", 10},
      {"Интенсивность занятий (% времени урока).", 10},
      {"Эффективность уроков.", 10},
      {"Школьная тревожность.", 10},
      {"Домашняя нагрузка  в минутах.", 10},
      {"Домашняя нагрузка в абсолютной шкале.", 10},
  };
  // A copy taken before any build, so the test can show that each build leaves the table as it
  // arrived.
  const grids::StringGrid as_downloaded = prep;
  // A second report of the same class starts from the table as it arrived, like the first.
  for (int build = 1; build <= 2; ++build) {
    SCOPED_TRACE(build);
    auto report = Open(*f);
    ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
    const RichDocument& doc = report->Views().RichView1;
    for (const auto& c : cases) {
      const auto chart = ChartTitled(doc, c.title);
      ASSERT_TRUE(chart) << c.title;
      const auto& bars = chart->SeriesAt(0).Points();
      ASSERT_EQ(bars.size(), 10u) << c.title;
      int black = -1;
      for (size_t i = 0; i < bars.size(); ++i)
        if (bars[i].color == 0x000000u) black = static_cast<int>(i);
      EXPECT_EQ(black + 1, c.place) << c.title;
    }
    EXPECT_EQ(prep, as_downloaded);
  }
}

// Uses subject 5 of an eighth grade. The development chart has one bar per pupil in ascending
// order, black when the bar is more than 2 points from the class mark rating and grey otherwise.
// With a rating of 12, a pupil at 15 is black and one at 14 is grey.
TEST(AtestatReport, PupilChartsAndMarkCharts) {
  auto f = Fetch(Spec(8), 5);
  auto report = Open(*f);
  ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
  const auto& m = f->state.model;
  const auto& n = f->state.norms;
  const RichDocument& doc = report->Views().RichView1;
  const auto iq = ChartTitled(doc, "Уровень развития учащихся (20бл.)");
  ASSERT_TRUE(iq);
  const auto& bars = iq->SeriesAt(0).Points();
  ASSERT_EQ(static_cast<int>(bars.size()), m.PupilCount);
  for (const auto& bar : bars) {
    const bool apart = std::abs(bar.value - m.ClassMarkRating) > 2;
    EXPECT_EQ(bar.color, apart ? 0x000000u : 0xC0C0C0u) << bar.value;
  }
  // The last series is a reference line whose first point is 10. Bars and line points are labelled
  // by place rather than by pupil.
  const auto& line = iq->SeriesAt(iq->SeriesCount() - 1).Points();
  ASSERT_EQ(static_cast<int>(line.size()), m.PupilCount);
  EXPECT_EQ(line[0].value, 10.0);
  // Bars and reference points are named by their place: 1, 2, … in the order of the values.
  for (size_t i = 0; i < bars.size(); ++i) {
    EXPECT_EQ(bars[i].label, platform::IntegerText(static_cast<long long>(i + 1)));
    EXPECT_EQ(line[i].label, bars[i].label);
    if (i > 0) {
      EXPECT_LE(bars[i - 1].value, bars[i].value);
    }
  }
  // Pupil charts turn their bottom labels 90 degrees; the pupil-key test counts pupil charts by
  // this angle.
  EXPECT_EQ(iq->bottom_axis.label_angle, 90);

  const std::string interest = "График интереса учащихся  " + n.SubjectNamesDative[5] + " в субъективной шкале от 0 до 9 баллов";
  const auto chart = ChartTitled(doc, interest);
  ASSERT_TRUE(chart) << interest;
  // The interest chart's reference value is the national interest divided by 10.
  EXPECT_EQ(chart->SeriesAt(chart->SeriesCount() - 1).Points()[0].value, n.NationalInterest[5] / 10.0);
  EXPECT_TRUE(ChartTitled(doc, "График домашней нагрузки учащихся по " + n.SubjectNamesDative[5] + " в минутах"));
  EXPECT_GE(FindText(doc, "   Для наглядности представим график распределения домашней загруженности учащихся по " +
                              n.SubjectNamesDative[5]),
            0);

  // Marks: four bars 2 to 5 in red, yellow, green, blue, the pie beside them.
  int mark_item = -1;
  // The mark chart is picked as the last chart 180 wide, and it must stand after the Mark
  // checkpoint.
  for (int i = 0; i < doc.ItemCount(); ++i)
    if (doc.Item(i).chart && doc.Item(i).chart->width == 180) mark_item = i;
  ASSERT_GT(mark_item, doc.FindCheckpoint("Mark"));
  const auto& mark1 = *doc.Item(mark_item).chart;
  const auto& counts = m.GradeCounts[5];
  const std::vector<charts::ChartPoint> expected = {{static_cast<double>(counts.Count2), "2", 0xFF0000},
                                                      {static_cast<double>(counts.Count3), "3", 0xFFFF00},
                                                      {static_cast<double>(counts.Count4), "4", 0x008000},
                                                      {static_cast<double>(counts.Count5), "5", 0x0000FF}};
  EXPECT_EQ(mark1.SeriesAt(0).Points(), expected);
  // Series 1 holds the optimal mark at point 2, and series 2 holds the subject mean at point 3.
  EXPECT_EQ(mark1.SeriesAt(1).Points()[2].value, m.SubjectOptimalMark[5]);
  EXPECT_EQ(mark1.SeriesAt(2).Points()[3].value, m.SubjectMark5[5]);
  // The pie follows on the same line, without a new paragraph, and point 1 is the count of 3s.
  const auto& pie_item = doc.Item(mark_item + 1);
  ASSERT_TRUE(pie_item.chart);
  EXPECT_FALSE(pie_item.new_paragraph);
  EXPECT_EQ(pie_item.chart->SeriesAt(0).Points()[1].value, counts.Count3);
  EXPECT_EQ(pie_item.chart->SeriesAt(0).Points()[1].label, "\"3\"-");  // named on paper, as the slide show names it
}

// The legend: the country's lines are solid, the teacher's dashed (red on colour charts). Every
// red line of the report's charts is dashed, every black one solid; the mark chart has one of
// each (the class mean 2 pt from the optimal mark).
TEST(AtestatReport, TheTeachersRedLinesAreDashedTheCountrysBlackOnesSolid) {
  // Only fast-line series are checked; other series kinds, and lines in colours other than red and
  // black, are skipped. The bounds below require at least 10 red lines and at least 2 black ones.
  auto f = Fetch(Spec(9), 1);
  auto report = Open(*f);
  ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
  int red = 0;
  int black = 0;
  for (const auto& chart : Charts(report->Views().RichView1)) {
    for (int i = 0; i < chart->SeriesCount(); ++i) {
      const charts::Series& s = chart->SeriesAt(i);
      if (s.Kind() != charts::SeriesKind::FastLine) continue;
      const std::string what = chart->TitleText() + " (" + std::to_string(chart->width) + " wide), series " + std::to_string(i);
      if (s.color == grids::kRed) {
        ++red;
        EXPECT_EQ(s.line_style, charts::PenStyle::Dash) << what;
      } else if (s.color == grids::kBlack) {
        ++black;
        EXPECT_EQ(s.line_style, charts::PenStyle::Solid) << what;
      }
    }
  }
  EXPECT_GE(red, 10);
  EXPECT_GE(black, 2);
  // The 180-wide chart has exactly three series: the bars, then the optimal mark, then the class
  // mean.
  const auto marks = Charts(report->Views().RichView1);
  const auto mark1 = std::find_if(marks.begin(), marks.end(), [](const auto& c) { return c->width == 180; });
  ASSERT_NE(mark1, marks.end());
  ASSERT_EQ((*mark1)->SeriesCount(), 3);
  EXPECT_EQ((*mark1)->SeriesAt(1).color, grids::kBlack);  // the optimal mark
  EXPECT_EQ((*mark1)->SeriesAt(1).line_style, charts::PenStyle::Solid);
  EXPECT_EQ((*mark1)->SeriesAt(2).color, grids::kRed);  // the class mean the teacher gives
  EXPECT_EQ((*mark1)->SeriesAt(2).line_style, charts::PenStyle::Dash);
}

TEST(AtestatReport, NoPupilsKeyAnywhereInTheReport) {
  // A pupil's key (or his number key) with the class code opens that pupil's own report; the
  // teacher's report names pupils by their place in a chart only.
  for (const auto& [grade, subject] : {std::pair{9, 1}, std::pair{6, 4}, std::pair{11, 8}}) {
    auto f = Fetch(Spec(grade), subject);
    auto report = Open(*f);
    ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
    std::string text = report->Views().RichView1.dump() + report->Views().rvTop.dump();
    int pupil_charts = 0;
    for (const auto& item : report->Views().RichView1.Items()) {
      if (item.chart) {
        text += item.chart->dump();
        if (item.chart->bottom_axis.label_angle == 90) ++pupil_charts;
      }
      if (!item.grid) continue;
      for (int row = 0; row < item.grid->grid.RowCount(); ++row)
        for (int col = 0; col < item.grid->grid.ColCount(); ++col) text += item.grid->grid.Cell(col, row) + "\n";
    }
    EXPECT_EQ(pupil_charts, 4) << grade;
    std::vector<std::string> keys = f->generated.pupil_keys;
    // A number code is searched from its ninth character on.
    for (const std::string& code : f->generated.pupil_number_codes) keys.push_back(code.substr(8));
    for (const std::string& key : keys) EXPECT_EQ(text.find(key), std::string::npos) << grade << " " << key;
  }
}

// DataVersion 2 is set after Prepare and before the build. The report then leaves out every chart
// titled "График ...", puts runs of exactly eight "  " text items into Sub and Demanding, and
// still marks every checkpoint.
TEST(AtestatReport, OlderClassFilesGiveBlankParagraphsInPlaceOfThePupilSubjectCharts) {
  auto f = Fetch(Spec(9), 3);
  atestattest::Prepare(*f);
  f->state.model.DataVersion = 2;
  auto report = atestattest::NewReport(*f);
  report->FormShow();
  ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
  const RichDocument& doc = report->Views().RichView1;
  EXPECT_EQ(doc.CheckpointNames(), teacherreports::AtestatCheckpoints());
  for (const auto& chart : Charts(doc)) EXPECT_FALSE(chart->TitleText().starts_with("График ")) << chart->TitleText();
  for (const char* section : {"Sub", "Demanding"}) {
    int runs = 0, longest = 0;
    // Looks at about 40 items past the checkpoint and tracks the longest run of consecutive spacer
    // items.
    for (int i = doc.FindCheckpoint(section); i < doc.ItemCount(); ++i) {
      if (doc.Item(i).kind == ItemKind::Text && doc.Item(i).text == "  ") longest = std::max(longest, ++runs);
      else runs = 0;
      if (i > doc.FindCheckpoint(section) + 40) break;
    }
    EXPECT_EQ(longest, 8) << section;
  }
}

// The four teacher values are overwritten after Prepare. The sentence appears when all four are
// 12, and also when the lesson value is 11.4 with the rest at 12. It does not appear when lesson
// or upbringing is 11, or when relations is 11.4.
TEST(AtestatReport, ConclusionWithTheQualificationSentenceWhenAllFourAreAbove11) {
  struct Case {
    double lesson, relations, edu, upbringing;
    bool sentence;
  };
  const Case cases[] = {{12, 12, 12, 12, true}, {12, 12, 12, 11, false}, {11, 12, 12, 12, false},
                        {11.4, 12, 12, 12, true}, {12, 11.4, 12, 12, false}};
  const std::string sentence =
      "   Профессиональные показатели преподавателя в данном классе соответствуют повышенной квалификационной категории. ";
  for (const Case& k : cases) {
    auto f = Fetch(Spec(9), 1);
    atestattest::Prepare(*f);
    auto& t = f->state.model.TeacherTable[1];
    t[classdata::kTeacherLessonEff] = k.lesson;
    t[classdata::kTeacherAttitude] = k.relations;
    t[classdata::kTeacherEduRating] = k.edu;
    t[classdata::kTeacherUpbringRating] = k.upbringing;
    auto report = atestattest::NewReport(*f);
    report->FormShow();
    ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
    const RichDocument& doc = report->Views().RichView1;
    const auto& m = f->state.model;
    // The expected lines come from the narrative module fed the same values the report reads, so
    // this test checks only their placement and styling.
    narrative::TeacherConclusionValues values;
    values.lesson_level = k.lesson;
    values.relations = k.relations;
    values.abs_strictness = t[classdata::kTeacherAbsStrictness];
    values.anxiety = m.SubjectAnxiety[1];
    values.home_load = m.SubjectHomeLoad20[1];
    values.interest = m.SubjectPupilInterest[1];
    values.class_level = m.ClassMarkRating;
    values.grade = m.ClassGrade;
    values.letter_index = m.ClassLetterIndex;
    values.subject_genitive = f->state.norms.SubjectNamesGenitive[1];
    const auto lines = narrative::TeacherConclusionLines(values);
    ASSERT_FALSE(lines.empty());
    int at = doc.FindCheckpoint("TheEnd") + 1;
    for (const auto& line : lines) {
      // Each line a paragraph of its own in the plain text and paragraph styles.
      const DocumentItem& item = doc.Item(at++);
      EXPECT_EQ(item.text, line);
      EXPECT_TRUE(item.new_paragraph);
      EXPECT_EQ(item.text_style, 0);
      EXPECT_EQ(item.paragraph_style, 0);
    }
    // After the lines comes the optional sentence, then two spacer items, then a rule that ends
    // the document.
    EXPECT_EQ(doc.Item(at).text == sentence, k.sentence) << k.lesson << " " << k.relations << " " << k.edu << " " << k.upbringing;
    if (k.sentence) ++at;
    EXPECT_EQ(doc.Item(at).text, "     ");
    EXPECT_EQ(doc.Item(at + 1).text, "     ");
    EXPECT_EQ(doc.Item(at + 2).kind, ItemKind::Rule);
    EXPECT_EQ(at + 3, doc.ItemCount());  // no pictures in /nonexistent: left out
  }
}

TEST(AtestatReport, PrintTitleKeepsTheReportsOwnSubject) {
  auto f = Fetch(Spec(10), 3);
  // Letter index 4 prints as "4". The subject name in the print title is padded with spaces to 11
  // characters: "Химия" plus six spaces, "Алгебра" plus four.
  f->state.model.ClassLetterIndex = 4;
  auto chemistry = Open(*f);
  EXPECT_EQ(chemistry->PrintTitle(), "Report_Attest_Химия      10 4 класс");
  // A later report on another subject does not rename the earlier one's print job.
  online::ReportMatch other = f->matches[0];
  other.subject = 1;
  other.subject_name = "Алгебра";
  f->matches.push_back(other);
  auto algebra = Open(*f, 1);
  // The second report of one request reads the teachers' table in subject order again.
  for (int subject = 1; subject <= 10; ++subject)
    EXPECT_EQ(platform::RealText(f->state.model.SubjectMark5[subject]), f->generated.prep.Cell(1, subject)) << subject;
  EXPECT_EQ(algebra->PrintTitle(), "Report_Attest_Алгебра    10 4 класс");
  EXPECT_EQ(chemistry->PrintTitle(), "Report_Attest_Химия      10 4 класс");
  // Each holds its own conclusion.
  EXPECT_NE(chemistry->Views().RichView1.FindCheckpoint("TheEnd"), -1);
  EXPECT_NE(algebra->Views().RichView1.FindCheckpoint("TheEnd"), -1);
  EXPECT_EQ(chemistry->Subject(), 3);
  EXPECT_EQ(algebra->Subject(), 1);
}

// The reference table is the only 5-column grid. A subject's row is dashed in all four value
// columns for the listed rows: none in grade 9, row 3 in grade 7, and rows 2 and 3 in grades 6 and
// 5.
TEST(AtestatReport, ReferenceTableDashesUntaughtSubjects) {
  struct Case {
    int grade;
    std::vector<int> dashed;
  };
  for (const Case& k : {Case{9, {}}, Case{7, {3}}, Case{6, {2, 3}}, Case{5, {2, 3}}}) {
    auto f = Fetch(Spec(k.grade), 1);
    auto report = Open(*f);
    const RichDocument& doc = report->Views().RichView1;
    std::shared_ptr<reportmodel::GridControl> reference;
    for (const auto& item : doc.Items())
      if (item.grid && item.grid->grid.ColCount() == 5) reference = item.grid;
    ASSERT_TRUE(reference);
    for (int row = 1; row <= 10; ++row) {
      const bool dashed = std::find(k.dashed.begin(), k.dashed.end(), row) != k.dashed.end();
      for (int col = 1; col <= 4; ++col) EXPECT_EQ(reference->grid.Cell(col, row) == "-", dashed) << k.grade << " " << row;
    }
    EXPECT_EQ(reference->grid.Cell(0, 1), f->state.norms.SubjectNames[1]);
    // Column 4 holds the national interest divided by 10 and rounded to one digit.
    EXPECT_EQ(reference->grid.Cell(4, 1),
              platform::RealText(platform::RoundToDigits(f->state.norms.NationalInterest[1] / 10.0L, 1)));
  }
}

// Each bound belongs to the band above it, and the value just below it, taken with nextafter
// toward zero, stays in the band below. In row 1 the opening changes at 2.7 and again at 6.0; in
// row 3 it changes at 14.4.
TEST(AtestatReport, VarianceCommentsByBand) {
  struct Case {
    int row;
    long double v;
    std::string opening;
  };
  const auto below = [](long double x) { return std::nextafter(x, 0.0L); };
  const Case cases[] = {
      {1, below(2.7L), "благоприятно"},  {1, 2.7L, "среднее значение"},   {1, 4.0L, "неблагоприятно"},
      {1, below(6.0L), "неблагоприятно"}, {1, 6.0L, "крайне"},             {2, below(8.0L), "благоприятно"},
      {2, 11.0L, "неблагоприятно"},       {2, 13.0L, "крайне"},            {3, below(14.4L), "среднее значение"},
      {3, 14.4L, "неблагоприятно"},       {3, 17.0L, "крайне"},            {3, 0.0L, "благоприятно"},
  };
  for (const Case& k : cases)
    EXPECT_TRUE(teacherreports::VarianceComment(k.row, k.v).starts_with(k.opening)) << k.row << " " << static_cast<double>(k.v);
  EXPECT_EQ(teacherreports::VarianceComment(1, 4.0L), "неблагоприятно - умеренно завышенный разброс уровня развития учащихся");
  EXPECT_EQ(teacherreports::VarianceComment(3, 14.4L), "неблагоприятно - умеренно завышенный разброс интереса к учебе");
}

TEST(AtestatReport, AClassVarianceOnABoundGetsThatBandsComment) {
  // Whole-number classes whose variance is exactly a bound: (n·Σx² − (Σx)²) / (n(n − 1)).
  const struct {
    int row;
    std::vector<int> values;
    long double bound;
    std::string opening;
  } cases[] = {
      {1, {5, 1, 2, 2, 1}, 2.7L, "среднее значение"},                    // 54 / 20
      {1, {14, 14, 13, 9, 9, 11, 12, 10, 10}, 4.0L, "неблагоприятно"},    // 288 / 72
      {2, {2, 1, 4, 1, 2, 7, 2, 5, 9}, 8.0L, "среднее значение"},         // 576 / 72
      {3, {0, 11, 5, 1, 8, 7, 11, 6, 4, 9}, 14.4L, "неблагоприятно"},     // 1296 / 90
  };
  // SampleVariance must hit the bound exactly for these whole numbers, so the band check sees the
  // bound itself. For 5, 1, 2, 2, 1: n = 5, Σx = 11, Σx² = 35, giving (175 − 121) / 20 = 2.7.
  for (const auto& c : cases) {
    const long double v = classdata::SampleVariance(c.values);
    EXPECT_EQ(v, c.bound) << c.row;
    EXPECT_TRUE(teacherreports::VarianceComment(c.row, v).starts_with(c.opening)) << static_cast<double>(c.bound);
  }
}

// The bad cell stops the build with exactly one message. Class and the development chart are kept,
// Short and later sections are absent, both views report a FormatCount of 1, and the pupils stay
// sorted by key.
TEST(AtestatReport, ABadCellEndsTheBuildWithItsMessageAndKeepsWhatWasBuilt) {
  fixtures::ClassSpec spec = Spec(9);
  spec.bad_cell = fixtures::BadCell{true, 68, 2, ""};  // a pupil's daily home minutes, left blank
  auto f = Fetch(spec, 1);
  auto report = Open(*f);
  ASSERT_EQ(f->ui.messages.size(), 1u);
  const RichDocument& doc = report->Views().RichView1;
  EXPECT_EQ(doc.FormatCount(), 1);
  EXPECT_EQ(report->Views().rvTop.FormatCount(), 1);
  EXPECT_GE(doc.FindCheckpoint("Class"), 0);
  EXPECT_EQ(doc.FindCheckpoint("Short"), -1);
  ASSERT_TRUE(ChartTitled(doc, "Уровень развития учащихся (20бл.)"));
  const grids::StringGrid& pup = f->state.GridOnLinePup;
  for (int row = 2; row <= f->state.model.PupilCount; ++row)
    EXPECT_LE(grids::CompareCells(pup.Cell(0, row - 1), pup.Cell(0, row)), 0);
}

TEST(AtestatReport, LinksOpenOnlyWebPagesAndAFailureSaysNoInternet) {
  auto f = Fetch(Spec(9), 1);
  auto report = Open(*f);
  // Each index opens one page through the UI. Index 7 opens nothing and shows no message.
  report->ComboBoxSitsChange(1);
  ASSERT_EQ(f->ui.opened.size(), 1u);
  EXPECT_EQ(f->ui.opened[0], "https://ru.wikipedia.org/wiki/ЗУЛТ");
  report->ComboBoxSitsChange(4);
  EXPECT_TRUE(f->ui.opened.back().ends_with("/resultZEV.html"));
  report->ComboBoxSitsChange(7);  // no such item
  EXPECT_EQ(f->ui.opened.size(), 2u);
  EXPECT_TRUE(f->ui.messages.empty());
  // OpenDocument reports failure here, so the report shows its single no-Internet message.
  struct Offline : platform::RecordingUi {
    bool OpenDocument(const std::string&) override { return false; }
  } offline;
  teacherreports::AtestatReport other(f->state, offline, f->tech, "Алгебра", "/nonexistent");
  other.ComboBoxSitsChange(0);
  ASSERT_EQ(offline.messages.size(), 1u);
  EXPECT_EQ(offline.messages[0], "Вероятно отсутствует подключение Internet");
}

// Uses seed 11. Each variance is recomputed from a pupils' table column (73 for development, 69
// for home load, 72 for interest) and must equal the model value. Rounded to one digit, it must
// also appear in column 1 of the 4-column table and at row 7 + k.row of the technical grid, with
// the band comment in column 3.
TEST(AtestatReport, VariancesOfTheFetchedClassComeFromThePupilsTable) {
  auto f = Fetch(Spec(9, 11), 1);
  auto report = Open(*f);
  ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
  const auto& m = f->state.model;
  const grids::StringGrid& pup = f->state.GridOnLinePup;
  struct Case {
    int row;
    int column;
    long double model_value;
  };
  const Case cases[] = {{1, 73, m.DevelopmentVariance}, {2, 69, m.HomeLoadVariance}, {3, 72, m.InterestVariance}};
  std::shared_ptr<reportmodel::GridControl> table;
  for (const auto& item : report->Views().RichView1.Items())
    if (item.grid && item.grid->grid.ColCount() == 4) table = item.grid;
  ASSERT_TRUE(table);
  for (const Case& k : cases) {
    std::vector<int> values;
    for (int r = 1; r <= m.PupilCount; ++r) values.push_back(platform::ParseInteger(pup.Cell(k.column, r)));
    const long double expected = classdata::SampleVariance(values);
    ASSERT_GT(expected, 0) << k.row;
    EXPECT_EQ(k.model_value, expected) << k.row;
    EXPECT_EQ(table->grid.Cell(1, k.row), platform::RealText(platform::RoundToDigits(expected, 1))) << k.row;
    EXPECT_EQ(table->grid.Cell(3, k.row), teacherreports::VarianceComment(k.row, expected)) << k.row;
    EXPECT_EQ(f->tech.technical_grid.Cell(1, 7 + k.row), platform::RealText(platform::RoundToDigits(expected, 1)))
        << k.row;
  }
  // Column 2 holds the band range as text.
  EXPECT_EQ(table->grid.Cell(2, 2), "8.0 - 11.0");
}

TEST(AtestatReport, TablesAndChartsStandInTheirSectionsInOrder) {
  auto f = Fetch(Spec(9), 8);
  auto report = Open(*f);
  ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
  const auto& n = f->state.norms;
  const std::string dative = n.SubjectNamesDative[8];
  // The dump's control lines, each named by the section it stands in and its kind.
  std::vector<std::string> controls;
  std::string section;
  std::istringstream dump(report->Views().RichView1.dump());
  // Remembers the last checkpoint seen and records each control line as section plus kind, so a
  // chart moved to another section changes the list.
  for (std::string line; std::getline(dump, line);) {
    // The dump writes checkpoint names in quotes, and substr keeps them, hence entries such as
    // "\"MidTab\" grid".
    if (line.starts_with("checkpoint ")) section = line.substr(11);
    if (!line.starts_with("control ")) continue;
    // Takes the word after "control ", up to the next space, such as "chart" or "grid".
    controls.push_back(section + " " + line.substr(8, line.find(' ', 8) - 8));
  }
  std::vector<std::string> titles;
  for (const auto& item : report->Views().RichView1.Items()) {
    if (item.chart) titles.push_back(item.chart->TitleText());
    if (item.grid) titles.push_back("grid " + std::to_string(item.grid->grid.ColCount()) + "x" +
                                    std::to_string(item.grid->grid.RowCount()));
  }
  const std::vector<std::string> expected_sections = {
      "\"MidTab\" grid", "\"Class\" chart", "\"Class\" chart", "\"Class\" grid", "\"TabPrep\" grid",
      "\"Sub\" chart", "\"Sub\" chart", "\"Sub\" chart", "\"Sub\" chart", "\"Sub\" chart", "\"Sub\" chart",
      "\"Eff\" chart", "\"Eff\" chart", "\"Eff\" chart", "\"Eff\" chart",
      "\"Mark\" chart", "\"Mark\" chart", "\"Mark\" chart", "\"Mark\" chart", "\"Mark\" chart",
      "\"Demanding\" chart", "\"Demanding\" chart", "\"Demanding\" chart", "\"Demanding\" chart"};
  EXPECT_EQ(controls, expected_sections);
  const std::vector<std::string> expected_titles = {
      "grid 5x11",
      "Уровень развития учащихся (20бл.)",
      "Время домашней подготовки  учащихся (мин)",
      "grid 4x4",
      "grid 3x25",
      "Наиболее любимый преподаватель (3-ая выборка)",
      "Отношение к преподавателю",
      "Наиболее требовательный преподаватель (3-ая выборка)",
      "Требовательность",
      "График интереса учащихся  " + dative + " в субъективной шкале от 0 до 9 баллов",
      "Интерес к предмету.",
      "Интенсивность занятий (мин).",
      "Интенсивность занятий (% времени урока).",
      "Эффективность уроков.",
      "Школьная тревожность.",
      "",
      "",
      "Средний балл по 5-балльной шкале",
      "Средний балл в 5-балльной шкале / отнсительная строгость оценки знаний",
      "Абсолютная строгость оценки знаний",
      "График домашней нагрузки учащихся по " + dative + " в минутах",
      "Домашняя нагрузка  в минутах.",
      "Домашняя нагрузка в абсолютной шкале.",
      "Структура домашней загруженности в %\n    при стандартной недельной нагрузке.",
  };
  EXPECT_EQ(titles, expected_titles);
}
