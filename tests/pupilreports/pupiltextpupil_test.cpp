// The pupil text report from the pupil's table on: section counts by data version and grade,
// class distributions, reference lines, the home-load paragraph and the small subject charts.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/documentitems.h"
#include "narrative/pupilparagraphs.h"
#include "platform/numbertext.h"
#include "pupilreports/pupiltextreport.h"
#include "puptextclass.h"

using namespace pupilreports;
using charts::Chart;
using reportmodel::ItemKind;
using reportmodel::RichDocument;
using puptexttest::Fetch;
using puptexttest::Open;
using reporttest::CountTexts;
using reporttest::FindChart;
using reporttest::RedBars;

namespace {

fixtures::ClassSpec Spec(int grade, int pupils = 25, unsigned seed = 11) {
  fixtures::ClassSpec spec;
  spec.grade = grade;
  spec.pupils = pupils;
  spec.seed = seed;
  return spec;
}

int CountCharts(const RichDocument& doc, int from = 0, int to = -1) {
  int n = 0;
  if (to < 0) to = doc.ItemCount();
  for (int i = from; i < to; ++i)
    if (doc.Item(i).chart) ++n;
  return n;
}

// The charts of the document with this title, in document order.
std::vector<const Chart*> Charts(const RichDocument& doc, const std::string& title) {
  std::vector<const Chart*> out;
  for (const auto& item : doc.Items())
    if (item.chart && item.chart->TitleText() == title) out.push_back(item.chart.get());
  return out;
}

const std::string kPlace = "  Как видим школьник занял ";

}  // namespace

TEST(PupTextPupil, SectionsByDataVersionAndGrade) {
  struct Case {
    int grade;
    int version;
    int charts;      // charts from "TabPup" on
    int places;      // place sentences
    bool character;  // the character paragraph
    bool collective; // section 4.2
  };
  // Pupil's sections: 3.3 has 4 charts (minutes, pie, load, distribution), 3.4 to 3.6 two each
  // but specialisation three; 4.1 one; 4.2 four; every subject block seven.
  const Case cases[] = {
      {9, 0, 4 + 2 + 2 + 3 + 1 + 0 + 10 * 7, 6, false, false},
      {9, 2, 4 + 2 + 2 + 3 + 1 + 1 + 10 * 7, 6, false, false},
      {9, 4, 4 + 2 + 2 + 3 + 1 + 1 + 4 + 10 * 7, 10, true, true},
      {6, 4, 4 + 2 + 2 + 3 + 1 + 1 + 4 + 8 * 7, 10, true, true},
      {7, 4, 4 + 2 + 2 + 3 + 1 + 1 + 4 + 9 * 7, 10, true, true},
      {11, 1, 4 + 2 + 2 + 3 + 1 + 0 + 10 * 7, 6, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("grade " + std::to_string(c.grade) + ", version " + std::to_string(c.version));
    auto f = Fetch(Spec(c.grade));
    auto report = Open(*f, 0, c.version);
    ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
    const auto& doc = report->Views().RichView1;
    EXPECT_EQ(doc.CheckpointNames(), PupTextCheckpoints());
    const int from = doc.FindCheckpoint("TabPup");
    EXPECT_EQ(CountCharts(doc, from), c.charts);
    EXPECT_EQ(CountTexts(doc, kPlace), c.places);
    EXPECT_EQ(CountTexts(doc, "ПСИХОЛОГО-СОЦИОЛОГИЧЕСКИЕ  И ПРОФЕСИОНАЛЬНЫЕ ИССЛЕДОВАНИЯ НЕ ПРОВОДИЛИСЬ."),
              c.version < 2 ? 1 : 0);
    EXPECT_EQ(CountTexts(doc, "4.1 РЕЗУЛЬТАТЫ"), c.version < 2 ? 0 : 1);
    EXPECT_EQ(CountTexts(doc, "4.2 ОТНОШЕНИЯ В КОЛЛЕКТИВЕ"), c.collective ? 1 : 0);
    const int r = FindPupilRow(f->state.GridOnLinePup, report->Match());
    const auto& pup = f->state.GridOnLinePup;
    const std::string character = narrative::TextPupCharacter(
        platform::ParseInteger(pup.Cell(91, r)), platform::ParseInteger(pup.Cell(92, r)),
        platform::ParseInteger(pup.Cell(93, r)), platform::ParseInteger(pup.Cell(94, r)));
    EXPECT_EQ(CountTexts(doc, character), c.character ? 1 : 0);
    // Physics and chemistry blocks are left out by grade, their spacers stay.
    const int blocks = c.grade <= 6 ? 8 : (c.grade == 7 ? 9 : 10);
    EXPECT_EQ(CountTexts(doc, " ОБРАЗОВАТЛЬНЫЕ ПОКАЗАТЕЛИ ПО "), blocks);
    EXPECT_EQ(static_cast<int>(Charts(doc, "Оценка знаний").size()), blocks);
    // The closing pictures are missing here and left out: the document ends with the spacers.
    EXPECT_EQ(doc.Item(doc.ItemCount() - 1).text, "     ");
    EXPECT_EQ(doc.Item(doc.ItemCount() - 2).text, "     ");
  }
}

TEST(PupTextPupil, ReferenceLinesOfTheCollective) {
  struct Case { int pupils; int k[4]; };
  const Case cases[] = {{25, {5, 2, 1, 1}}, {10, {2, 1, 0, 0}}, {30, {6, 2, 1, 1}}};
  const char* titles[4] = {"Распределение учащихся по коммуникабельности",
                           "Распределение учащихся по лидерским качествам",
                           "Распределение учащихся по спортивным навыкам",
                           "Распределение учащихся по восприятию образованности, эрудиции"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pupils);
    auto f = Fetch(Spec(9, c.pupils));
    auto report = Open(*f);
    const auto& doc = report->Views().RichView1;
    for (int i = 0; i < 4; ++i) {
      const Chart* chart = FindChart(doc, titles[i]);
      ASSERT_NE(chart, nullptr);
      const auto& line = chart->SeriesAt(3).Points();
      ASSERT_EQ(static_cast<int>(line.size()), c.pupils);
      EXPECT_EQ(line.front().value, c.k[i]);
      const std::string tail = platform::IntegerText(c.k[i]) + " человек для группы  из " +
                               platform::IntegerText(c.pupils) +
                               " учеников по количеству щкольников, учавствовших в исследованиях ";
      int found = 0;
      for (const auto& item : doc.Items())
        if (item.text.ends_with("составляющее " + tail)) ++found;
      EXPECT_GE(found, 1);
    }
  }
}

TEST(PupTextPupil, PlacesTiesAndMissingKey) {
  // Everyone equal in daily minutes: the place is the pupil's row after the stable sort, which
  // keeps the key order.
  auto spec = Spec(9, 8);
  auto f = Fetch(spec, 2);
  auto keys = f->generated.pupil_keys;
  std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return grids::CompareCells(a, b) < 0; });
  auto key_place = [&keys](const std::string& key) {
    return static_cast<int>(std::find(keys.begin(), keys.end(), key) - keys.begin()) + 1;
  };
  for (int row = 1; row <= 8; ++row) {
    f->state.GridOnLinePup.SetCell(68, row, "50");
    // Everyone equal in communication too; the humanities values run against the key order.
    f->state.GridOnLinePup.SetCell(91, row, "50");
    f->state.GridOnLinePup.SetCell(76, row, platform::IntegerText(key_place(f->state.GridOnLinePup.Cell(0, row))));
  }
  auto report = Open(*f);
  const auto& doc = report->Views().RichView1;
  const Chart* daily = FindChart(doc, "Распределение учащихся по времени подготовки домашнего задания в целом (в минутах)");
  ASSERT_NE(daily, nullptr);
  const int place = key_place(f->generated.pupil_keys[2]);
  const auto red = RedBars(*daily);
  ASSERT_EQ(red.size(), 1u);
  EXPECT_EQ(red[0].first + 1, place);
  EXPECT_EQ(red[0].second, platform::IntegerText(place));
  EXPECT_EQ(CountTexts(doc, reportdoc::PlaceSentence(place, 8), doc.FindCheckpoint("Demanding"),
                       doc.FindCheckpoint("Intr")),
            1);
  // Equal communication shares keep the order the humanities distribution left (descending,
  // against the key order), not the key order: the communication sort starts from there.
  const Chart* communication = FindChart(doc, "Распределение учащихся по коммуникабельности");
  ASSERT_NE(communication, nullptr);
  ASSERT_EQ(RedBars(*communication).size(), 1u);
  EXPECT_EQ(RedBars(*communication)[0].first + 1, 9 - place);

  // Ascending and descending columns: the red bar sits at the pupil's rank either way.
  const auto& pup = f->state.GridOnLinePup;
  const int r = FindPupilRow(pup, report->Match());
  const int s = 1;
  const int own_minutes = platform::ParseInteger(pup.Cell(11 + s, r));
  int fewer = 0;
  for (int row = 1; row <= 8; ++row)
    if (platform::ParseInteger(pup.Cell(11 + s, row)) < own_minutes) ++fewer;
  const Chart* home = FindChart(doc, "Распределение учащихся по времени подготовки домашнего задания по " +
                                       f->state.norms.SubjectNamesDative[s] + " в минутах");
  ASSERT_NE(home, nullptr);
  const auto& bars = home->SeriesAt(1).Points();
  for (size_t i = 1; i < bars.size(); ++i) EXPECT_LE(bars[i - 1].value, bars[i].value);
  ASSERT_EQ(RedBars(*home).size(), 1u);
  EXPECT_GE(RedBars(*home)[0].first, fewer);
  const Chart* attention = FindChart(doc, "Распределение учащихся по концентрации внимания на уроках " +
                                           f->state.norms.SubjectNamesGenitive[s] + " в минутах");
  ASSERT_NE(attention, nullptr);
  const auto& att = attention->SeriesAt(1).Points();
  for (size_t i = 1; i < att.size(); ++i) EXPECT_GE(att[i - 1].value, att[i].value);
  EXPECT_EQ(att[static_cast<size_t>(RedBars(*attention)[0].first)].value, platform::ParseInteger(pup.Cell(21 + s, r)));

  // A report whose pupil is gone from the grid (another class was fetched meanwhile) finds no
  // row by his key: the build ends with a message instead of reporting on someone else.
  auto g = Fetch(Spec(9, 8));
  online::PrepareForReport(g->state, g->matches[0]);
  PupTextReport lost(g->state, g->ui, puptexttest::MatchOf(*g), "/nonexistent");
  g->state.GridOnLinePup.SetCell(0, FindPupilRow(g->state.GridOnLinePup, lost.Match()), "9999999");
  lost.FormShow();
  ASSERT_EQ(g->ui.messages.size(), 1u);
  EXPECT_EQ(lost.Views().RichView1.ItemCount(), 0);
  EXPECT_EQ(CountTexts(lost.Views().RichView1, kPlace), 0);
}

TEST(PupTextPupil, EachDistributionSortsFromTheOrderTheOneBeforeLeft) {
  // Six pupils A to F, rows 1 to 6 in key order; the report is C's (row 3).
  const auto spec = Spec(9, 6);
  auto f = Fetch(spec, puptexttest::PupilInKeyRow(spec, 3));
  auto& pup = f->state.GridOnLinePup;
  ASSERT_EQ(FindPupilRow(pup, puptexttest::MatchOf(*f)), 3);
  puptexttest::WriteSixPupilsWithTies(pup);
  // By hand: one order of the pupils, sorted again by each distribution (descending unless
  // marked ↑), equal values kept in the order the sort before left:
  //   key order                            A B C D E F
  //   68: B,D 60; A,C,E 50; F 40           B D A C E F   C 4th
  //   72: B,F 12; D,A,C 10; E 8            B F D A C E   C 5th
  //   77: D,A,C 4.5; B,F 4; E 3.5          D A C B F E   C 3rd
  //   74: B,E 14; D,A,C,F 12               B E D A C F   C 5th
  //   75: B,E,D,C,F 10; A 8                B E D C F A   C 4th
  //   76: A 11; B,E,D,C,F 9                A B E D C F   C 5th
  //   91: B,E,C 20; A,D,F 0                B E C A D F   C 3rd
  //   92: E 5; B,C,A,D,F 0                 E B C A D F   C 3rd
  //   93: C,A 10; E,B,D,F 0                C A E B D F   C 1st
  //   94: C,E,B,D,F 5; A 0                 C E B D F A   C 1st
  //   algebra ↑12: C,B,D,F 20; E,A 30      C B D F E A   C 1st
  //            22: C,B,D,F,E 30; A 25      C B D F E A   C 1st
  //           ↑32: C,B,F,E 5; D,A 7        C B F E D A   C 1st
  //   key order again after the subject    A B C D E F
  //   physics ↑13: A 10; B,C,D,E,F 20      A B C D E F   C 3rd
  // Sorting each from key order would give 4 4 2 4 2 3 2 4 2 2, then 2 2 2 and 3; sorting each
  // the other way from the same order, 3 4 6 3 5 4 6 2 5 2, then 3 2 3 and 2.
  auto report = Open(*f);
  ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
  const auto& doc = report->Views().RichView1;
  std::vector<std::string> sentences;
  for (const auto& item : doc.Items())
    if (item.kind == ItemKind::Text && item.text.starts_with(kPlace)) sentences.push_back(item.text);
  std::vector<std::string> expected;
  for (int place : {4, 5, 3, 5, 4, 5, 3, 3, 1, 1}) expected.push_back(reportdoc::PlaceSentence(place, 6));
  EXPECT_EQ(sentences, expected);

  const auto& n = f->state.norms;
  reporttest::ExpectRedBarPlaces(doc, {
      {"Распределение учащихся по времени подготовки домашнего задания в целом (в минутах)", 4},
      {"Распределение учащихся по интересу к учебе", 5},
      {"Распределение учащихся по среднему баллу", 3},
      {"Распределение учащихся по гуманитарной специализации", 5},
      {"Распределение учащихся по спортивным навыкам", 1},
      {"Распределение учащихся по времени подготовки домашнего задания по " + n.SubjectNamesDative[1] + " в минутах", 1},
      {"Распределение учащихся по концентрации внимания на уроках " + n.SubjectNamesGenitive[1] + " в минутах", 1},
      {"Распределение учащихся по интересу к " + n.SubjectNamesDative[1] + "(шкала от 0 до 9)", 1},
      {"Распределение учащихся по времени подготовки домашнего задания по " + n.SubjectNamesDative[2] + " в минутах", 3},
  });
}

TEST(PupTextPupil, ASharedKeyStillGivesOneRedBarThePupilsOwn) {
  auto spec = Spec(9, 10);
  spec.duplicate_key = true;
  auto f = Fetch(spec);
  for (size_t i = 0; i < 2; ++i) {
    auto report = Open(*f, i);
    const auto& doc = report->Views().RichView1;
    const Chart* interest = FindChart(doc, "Распределение учащихся по интересу к учебе");
    ASSERT_NE(interest, nullptr);
    ASSERT_EQ(RedBars(*interest).size(), 1u);
    const auto& pup = f->state.GridOnLinePup;
    const int r = FindPupilRow(pup, report->Match());
    ASSERT_GE(r, 1);
    EXPECT_EQ(interest->SeriesAt(1).Points()[static_cast<size_t>(RedBars(*interest)[0].first)].value,
              platform::ParseInteger(pup.Cell(72, r)));
    // One place sentence per distribution that has one, as for a pupil with a key of his own.
    EXPECT_EQ(CountTexts(doc, kPlace), 10);
  }
}

TEST(PupTextPupil, AnotherPupilsBadCellLosesOnlyHisBar) {
  auto spec = Spec(9, 12);
  // Row 5 in generation order is not the chosen pupil (row 1); his cell is left blank.
  spec.bad_cell = fixtures::BadCell{true, 92, 5, ""};
  auto f = Fetch(spec);
  auto report = Open(*f);
  EXPECT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
  const Chart* leadership = FindChart(report->Views().RichView1, "Распределение учащихся по лидерским качествам");
  ASSERT_NE(leadership, nullptr);
  EXPECT_EQ(leadership->SeriesAt(1).Count(), 11);
  EXPECT_EQ(RedBars(*leadership).size(), 1u);
}

TEST(PupTextPupil, HomeLoadParagraphNeedsTheSanitaryNorm) {
  for (int norm : {0, 100}) {
    SCOPED_TRACE(norm);
    auto f = Fetch(Spec(9));
    online::PrepareForReport(f->state, f->matches[0]);
    f->state.norms.SanitaryHomeMinutes = norm;
    PupTextReport report(f->state, f->ui, puptexttest::MatchOf(*f), "/nonexistent");
    report.FormShow();
    const auto& doc = report.Views().RichView1;
    const int heading = doc.FindCheckpoint("Demanding");
    ASSERT_GE(heading, 0);
    const std::string next = doc.Item(heading + 1).text;
    const int r = FindPupilRow(f->state.GridOnLinePup, report.Match());
    const int daily = f->state.model.DailyHomeLoad[r];
    if (norm == 0) {
      EXPECT_TRUE(next.starts_with("  На нем указано:"));
    } else {
      EXPECT_EQ(next, narrative::TextPupCharge(static_cast<int>(platform::RoundHalfEven(daily / 100.0L * 100)), daily, 9, 100));
    }
  }
}

TEST(PupTextPupil, SmallSubjectCharts) {
  auto f = Fetch(Spec(9));
  online::PrepareForReport(f->state, f->matches[0]);
  // Optimal marks outside 2..5 are held at the bounds.
  auto& m = f->state.model;
  const double optimal[4] = {1.7, 5.3, 5.02, 3.456};
  const double shown[4] = {2, 5, 5, 3.46};
  PupTextReport report(f->state, f->ui, puptexttest::MatchOf(*f), "/nonexistent");
  for (int s = 1; s <= 4; ++s) m.SubjectOptimalMark[s] = optimal[s - 1];
  report.FormShow();
  const auto& doc = report.Views().RichView1;
  const auto marks = Charts(doc, "Оценка знаний");
  ASSERT_EQ(marks.size(), 10u);
  for (int s = 1; s <= 4; ++s) {
    const auto& points = marks[static_cast<size_t>(s - 1)]->SeriesAt(1).Points();
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[2].label, "Класс с поправкой");
    EXPECT_DOUBLE_EQ(points[2].value, shown[s - 1]);
    EXPECT_EQ(points[2].color, grids::Color{0x008000});
  }
  // Interest: the pupil's doubled value stands as it is, beside the country and the class.
  const auto& pup = f->state.GridOnLinePup;
  const int r = FindPupilRow(pup, report.Match());
  const auto interest = Charts(doc, "Интерес к предмету");
  ASSERT_EQ(interest.size(), 10u);
  for (int s = 1; s <= 10; ++s) {
    const auto& points = interest[static_cast<size_t>(s - 1)]->SeriesAt(1).Points();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].value, platform::RoundToDigits(f->state.norms.NationalInterest[s] / 10.0L, 1) * 2);
    EXPECT_EQ(points[1].value, platform::ParseInteger(pup.Cell(31 + s, r)));
    EXPECT_DOUBLE_EQ(points[2].value, platform::ParseReal(f->state.GridOnLinePrep.Cell(9, s)) / 10 * 2);
    EXPECT_EQ(interest[static_cast<size_t>(s - 1)]->width, 207);
  }
  // The three small charts stand in one line, the marks chart above them.
  int beside = 0;
  for (const auto& item : doc.Items())
    if (item.chart && !item.new_paragraph) ++beside;
  // Two per subject, two national pies of the class section and the daily-load chart of 3.3.
  EXPECT_EQ(beside, 2 * 10 + 3);
}

TEST(PupTextPupil, ReserveParagraphGetsThePupilsMeanAttention) {
  auto f = Fetch(Spec(7));
  auto report = Open(*f);
  const auto& pup = f->state.GridOnLinePup;
  const int r = FindPupilRow(pup, report.get()->Match());
  double sum = 0;
  for (int s = 1; s <= 10; ++s)
    if (s != 3) sum += platform::ParseInteger(pup.Cell(21 + s, r));
  const auto& ind = f->state.model.PupilIndicators[r];
  const std::string expected = narrative::TextPupReserve(ind[1], ind[0], ind[3], sum / 9);
  const auto& doc = report->Views().RichView1;
  EXPECT_EQ(doc.Item(doc.FindCheckpoint("UpEd") + 2).text, expected);
}
