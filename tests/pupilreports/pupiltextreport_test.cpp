#include "pupilreports/pupiltextreport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "common/documentitems.h"
#include "narrative/classparagraphs.h"
#include "online/gridtext.h"
#include "online/onlinetables.h"
#include "platform/numbertext.h"
#include "puptextclass.h"

using namespace pupilreports;
using charts::Chart;
using reportmodel::ItemKind;
using reportmodel::RichDocument;
using puptexttest::Fetch;
using puptexttest::Open;
using reporttest::CountTexts;
using reporttest::FindChart;

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::vector<std::string> Labels(const charts::Series& series) {
  std::vector<std::string> out;
  for (const auto& p : series.Points()) out.push_back(p.label);
  return out;
}

fixtures::ClassSpec Spec(int grade, int pupils = 25, unsigned seed = 7) {
  fixtures::ClassSpec spec;
  spec.grade = grade;
  spec.pupils = pupils;
  spec.seed = seed;
  return spec;
}

}  // namespace

TEST(PupTextReport, CheckpointsContentsAndLayout) {
  auto f = Fetch(Spec(9));
  auto report = Open(*f);
  EXPECT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
  const auto& views = report->Views();
  EXPECT_EQ(views.RichView1.CheckpointNames(), PupTextCheckpoints());
  EXPECT_EQ(views.rvTop.FormatCount(), 1);
  EXPECT_EQ(views.RichView1.FormatCount(), 1);

  // Contents: the frame, then thirteen entries with their number texts and captions.
  const std::string top = views.rvTop.dump();
  EXPECT_NE(top.find("text s=6 p=+ \"                       ОГЛАВЛЕНИЕ: \""), std::string::npos);
  const char* captions[13] = {"В начало отчета", "Введение", "Таблица средних значений ",
                              "Характеристика класса", "Таблица показателей", "Уровень развития",
                              "Домашняя нагрузка", "Интерес к учебе", "Оценка", "Специализация",
                              "Повышение качества знаний", "Психология, социология", "Статистическая таблица"};
  size_t at = 0;
  for (int n = 0; n < 13; ++n) {
    const std::string tag = platform::IntegerText(n);
    const std::string number = n < 10 ? "   " + tag + ". " : "  " + tag + ". ";
    const std::string entry = "hotspot p=0 tag=" + tag + "\ntext s=6 p=+ \"" + number + "\"\ntext s=4 p=+ tag=" +
                              tag + " \"" + captions[n] + "\"\n";
    const size_t pos = top.find(entry, at);
    ASSERT_NE(pos, std::string::npos) << entry;
    at = pos + entry.size();
  }
  // Every contents entry leads to its checkpoint.
  for (int jump = 0; jump < views.rvTop.JumpCount(); ++jump) {
    const int item = views.rvTop.JumpItemNo(jump);
    const auto target = report->ContentsJump(jump);
    if (views.rvTop.Item(item).kind == ItemKind::Hotspot) {
      EXPECT_FALSE(target);
    } else {
      ASSERT_TRUE(target);
      EXPECT_GE(views.RichView1.FindCheckpoint(*target), 0);
    }
  }

  // The opening matter.
  const auto lines = Lines(views.RichView1.dump());
  const auto start = std::find(lines.begin(), lines.end(), "checkpoint \"start\"");
  ASSERT_NE(start, lines.end());
  EXPECT_EQ(*(start + 1), "text s=0 p=1 \"  МОНИТОРИНГ КАЧЕСТВА ОБРАЗОВАНИЯ (текст генерируется программно)\"");
  EXPECT_EQ(*(start + 2), "text s=0 p=1 \"ПСИХОЛОГО-ОБРАЗОВАТЕЬНАЯ ХАРАКТЕРИСТИКА УЧАЩЕГОСЯ: 9 А класса " + f->code + ".\"");
  EXPECT_EQ(CountTexts(views.RichView1, "6 . Определения и понятия, используемые в отчете"), 1);
  EXPECT_EQ(CountTexts(views.RichView1, "0.5 ФОРМА ПРЕДОСТАВЛЕНИЯ ИНФОРМАЦИИ ЗУЛТ"), 1);
  EXPECT_EQ(CountTexts(views.RichView1, "  4. Замкнутость образовательной модели."), 1);
  // The three links of the document.
  int links = 0;
  for (const auto& item : views.RichView1.Items())
    if (std::holds_alternative<std::string>(item.tag)) ++links;
  EXPECT_EQ(links, 3);
  // The class section ends with the two class paragraphs before the pupil's section.
  const int tab_pup = views.RichView1.FindCheckpoint("TabPup");
  EXPECT_EQ(views.RichView1.Item(tab_pup - 1).text, narrative::TextClassChargeShort(f->state.model.ClassHomeLoadRating));
  EXPECT_EQ(views.RichView1.Item(tab_pup - 2).text, narrative::TextClassDevelopmentPup(f->state.model.ClassMarkRating));
}

TEST(PupTextReport, TitleLineOnlyForFileVersion3AndOnlineData) {
  for (int version = 0; version <= 4; ++version) {
    SCOPED_TRACE(version);
    auto f = Fetch(Spec(8));
    auto report = Open(*f, 0, version);
    const bool expected = version == 3 || version == 4;
    EXPECT_EQ(CountTexts(report->Views().RichView1, "ПСИХОЛОГО-ОБРАЗОВАТЕЬНАЯ ХАРАКТЕРИСТИКА УЧАЩЕГОСЯ: "), expected ? 1 : 0);
  }
}

TEST(PupTextReport, UntaughtSubjectsAndPiesByGrade) {
  struct Case {
    int grade;
    int pie_slices;
    bool physics;
    bool chemistry;
  };
  const Case cases[] = {{5, 8, false, false}, {6, 8, false, false}, {7, 9, true, false},
                        {8, 10, true, true},  {11, 10, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade);
    auto f = Fetch(Spec(c.grade));
    auto report = Open(*f);
    ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
    const auto& doc = report->Views().RichView1;
    const std::string g = platform::IntegerText(c.grade);

    // The national table: "-" in the rows of the subjects the grade does not take.
    const reportmodel::GridControl* national = nullptr;
    for (const auto& item : doc.Items())
      if (item.grid && item.grid->grid.Cell(0, 0) == "Для " + g + "-ых классов") national = item.grid.get();
    ASSERT_NE(national, nullptr);
    EXPECT_EQ(national->grid.Cell(1, 2) == "-", !c.physics);
    EXPECT_EQ(national->grid.Cell(4, 3) == "-", !c.chemistry);
    EXPECT_NE(national->grid.Cell(1, 1), "-");

    // Four pies of the class section and the weighted structure pie of 3.3.
    const std::string letter = f->state.model.ClassLetter;
    const std::string pie_titles[4] = {"Суточная домашняя нагрузка в " + g + letter + " классе ",
                                       "Сут. домашняя нагрузка ср.по стране в" + g + " классах ",
                                       "Структура домашней нагрузки в " + g + letter + " классе ",
                                       "Структура дом.нагрузки в " + g + " кл. в средн. по России"};
    for (const std::string& title : pie_titles) {
      const Chart* pie = FindChart(doc, title);
      ASSERT_NE(pie, nullptr) << title;
      const auto labels = Labels(pie->SeriesAt(0));
      EXPECT_EQ(static_cast<int>(labels.size()), c.pie_slices);
      EXPECT_EQ(std::count(labels.begin(), labels.end(), "Физ") == 1, c.physics);
      EXPECT_EQ(std::count(labels.begin(), labels.end(), "Хим") == 1, c.chemistry);
      EXPECT_EQ(pie->SeriesAt(0).Points().front().color, grids::Color{0xA5BCC7});
      EXPECT_EQ(pie->width, 300);
    }
    const Chart* structure = FindChart(doc, "Структура домашней загруженности (мин.)\n    при стандартной недельной нагрузке.");
    ASSERT_NE(structure, nullptr);
    EXPECT_EQ(structure->SeriesAt(0).Count(), c.pie_slices);

    // The subject charts and the four pupil-against-country charts leave the same subjects out.
    const Chart* minutes = FindChart(doc, "Распределение среднего времени подготовки домашнего задания (в минутах) по предметам");
    ASSERT_NE(minutes, nullptr);
    const auto& bars = minutes->SeriesAt(1).Points();
    EXPECT_EQ(static_cast<int>(bars.size()), c.pie_slices);
    for (size_t i = 1; i < bars.size(); ++i) EXPECT_GE(bars[i - 1].value, bars[i].value);
    const Chart* marks = FindChart(doc, "Оценка/общероссийская среднестатистическая оценка");
    ASSERT_NE(marks, nullptr);
    EXPECT_EQ(marks->SeriesAt(0).Count(), c.pie_slices);
    EXPECT_EQ(marks->SeriesAt(1).Count(), c.pie_slices);
    // Lowest mark first: the chart's table was sorted by the pupil's mark.
    const auto& own = marks->SeriesAt(0).Points();
    for (size_t i = 1; i < own.size(); ++i) EXPECT_LE(own[i - 1].value, own[i].value);

    // Subject blocks of section 5.
    EXPECT_EQ(CountTexts(doc, " ОБРАЗОВАТЛЬНЫЕ ПОКАЗАТЕЛИ ПО "), c.pie_slices);
  }
}

TEST(PupTextReport, PreparedValuesOfThePupil) {
  auto f = Fetch(Spec(10, 12, 3), 4);
  auto report = Open(*f);
  const auto& m = f->state.model;
  const auto& pup = f->state.GridOnLinePup;
  const int r = FindPupilRow(pup, report->Match());
  ASSERT_GT(r, 0);
  EXPECT_EQ(report->ChosenPupilKey(), f->generated.pupil_keys[4]);
  EXPECT_EQ(report->Caption(), "Код школьника: " + f->generated.pupil_keys[4]);
  // Daily load over the standard week.
  const int weights[10] = {5, 3, 2, 3, 2, 3, 3, 2, 2, 2};
  long long weighted = 0;
  for (int s = 1; s <= 10; ++s) weighted += weights[s - 1] * platform::ParseInteger(pup.Cell(11 + s, r));
  EXPECT_EQ(m.DailyHomeLoad[r], platform::RoundHalfEven(weighted / 6.0L));
  double sum = 0;
  for (int s = 1; s <= 10; ++s) sum += static_cast<double>(platform::ParseReal(pup.Cell(1 + s, r)));
  EXPECT_DOUBLE_EQ(m.PupilMeanMark[r], sum / 10);
  // The pupil's table carries his indicators.
  const reportmodel::GridControl* table = nullptr;
  for (const auto& item : report->Views().RichView1.Items())
    if (item.grid && item.grid->grid.Cell(0, 0) == "ОСНОВНЫЕ ПОКАЗАТЕЛИ") table = item.grid.get();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->grid.Cell(1, 1), platform::IntegerText(m.DailyHomeLoad[r]));
  EXPECT_EQ(table->grid.Cell(1, 6), pup.Cell(73, r));
  EXPECT_EQ(table->grid.Cell(1, 29), pup.Cell(94, r));
  EXPECT_EQ(table->width, 504);
  EXPECT_TRUE(table->Look(0, 16).bold);
  EXPECT_EQ(table->Look(1, 3).alignment, reportmodel::CellAlignment::Center);
  EXPECT_EQ(table->Look(0, 3).alignment, reportmodel::CellAlignment::Left);
  // The report leaves the pupils' grid in key order after the subject section.
  for (int row = 2; row <= m.PupilCount; ++row)
    EXPECT_LE(grids::CompareCells(pup.Cell(0, row - 1), pup.Cell(0, row)), 0);
}

TEST(PupTextReport, TwoReportsKeepTheirOwnKeysAndPrintTitles) {
  auto f = Fetch(Spec(9));
  auto first = Open(*f);
  // A second request in the same class for another pupil.
  auto g = Fetch(Spec(9), 3);
  auto second = Open(*g);
  EXPECT_EQ(first->ChosenPupilKey(), f->generated.pupil_keys[0]);
  EXPECT_EQ(second->ChosenPupilKey(), f->generated.pupil_keys[3]);
  // No attestation in this run: the subject name is empty.
  EXPECT_EQ(first->PrintTitle(), "Report_Pup_9_1_" + f->generated.pupil_keys[0]);
  EXPECT_EQ(second->PrintTitle(), "Report_Pup_9_1_" + f->generated.pupil_keys[3]);
}

// The pupil's own values in the per-subject charts of a report, subject by subject.
std::vector<double> PupilPoints(const RichDocument& doc, const std::string& title) {
  std::vector<double> values;
  for (const auto& item : doc.Items()) {
    if (!item.chart || item.chart->TitleText() != title) continue;
    for (int i = 0; i < item.chart->SeriesCount(); ++i)
      for (const auto& point : item.chart->SeriesAt(i).Points())
        if (point.label == "Учащийся") values.push_back(point.value);
  }
  return values;
}

// `generated` served as it stands, fetched by `code` as the online road fetches it.
std::unique_ptr<fixtures::FetchedClass> FetchServed(const fixtures::GeneratedClass& generated, const std::string& code) {
  auto f = std::make_unique<fixtures::FetchedClass>();
  f->generated = generated;
  f->code = code;
  fixtures::ServedClass http(f->generated);
  const auto result = online::OnLineFetch(f->state, http, code, "", "http://127.0.0.1:1");
  EXPECT_TRUE(result.loaded) << result.message;
  f->matches = result.matches;
  return f;
}

// The class with its first two pupil rows swapped as served: the other download order.
fixtures::GeneratedClass FirstTwoSwapped(fixtures::GeneratedClass gen) {
  for (int c = 0; c < gen.pup.ColCount(); ++c) {
    const std::string first = gen.pup.Cell(c, 1);
    gen.pup.SetCell(c, 1, gen.pup.Cell(c, 2));
    gen.pup.SetCell(c, 2, first);
  }
  gen.pup_body = online::FormatGridText(gen.pup);
  return gen;
}

// The class with the shared key of its first two pupils replaced by `key`, which puts the two
// where that key sorts in the table.
fixtures::GeneratedClass WithSharedKey(fixtures::GeneratedClass gen, const std::string& key) {
  for (int row = 1; row < gen.pup.RowCount(); ++row) EXPECT_NE(gen.pup.Cell(0, row), key);
  gen.pup.SetCell(0, 1, key);
  gen.pup.SetCell(0, 2, key);
  gen.pupil_keys[0] = gen.pupil_keys[1] = key;
  gen.pup_body = online::FormatGridText(gen.pup);
  return gen;
}

TEST(PupTextReport, PupilsSharingAKeyEachGetAReportOfTheirOwn) {
  // The sample class whose first two pupils share a key, and a ninth grade with the same quirk,
  // each served with either of the two first, and with the shared key where the generator put
  // it, first in key order and last.
  fixtures::ClassSpec sixth = fixtures::SampleClassSpecs().at(1);
  ASSERT_TRUE(sixth.duplicate_key);
  fixtures::ClassSpec ninth = Spec(9);
  ninth.duplicate_key = true;
  for (const fixtures::ClassSpec& spec : {sixth, ninth}) {
    const fixtures::GeneratedClass generated = fixtures::GenerateClass(spec);
    for (const fixtures::GeneratedClass& placed :
         {generated, WithSharedKey(generated, "1000000"), WithSharedKey(generated, "999999999")})
    for (const fixtures::GeneratedClass& served : {placed, FirstTwoSwapped(placed)}) {
      SCOPED_TRACE(served.pup.Cell(0, 1) + " " + served.pup.Cell(97, 1));
      auto f = FetchServed(served, served.class_code + served.pupil_keys[0]);
      ASSERT_EQ(f->matches.size(), 2u);
      ASSERT_NE(f->matches[0].pupil_number_key, f->matches[1].pupil_number_key);
      // The two stand first or last in the table as it arrived (key order) when their key says so.
      const grids::StringGrid& arrived = f->state.GridOnLinePup;
      const int last = arrived.RowCount() - 1;
      if (served.pupil_keys[0] == "1000000") {
        EXPECT_EQ(arrived.Cell(0, 1), "1000000");
        EXPECT_EQ(arrived.Cell(0, 2), "1000000");
      }
      if (served.pupil_keys[0] == "999999999") {
        EXPECT_EQ(arrived.Cell(0, last - 1), "999999999");
        EXPECT_EQ(arrived.Cell(0, last), "999999999");
      }
      // Both windows are open at once, the second built after the first.
      auto a = Open(*f, 0);
      auto b = Open(*f, 1);
      EXPECT_EQ(a->PrintTitle(), b->PrintTitle());
      for (const auto* report : {a.get(), b.get()}) {
        // His row as served, told by his pupil number key.
        int own = -1;
        for (int r = 1; r < served.pup.RowCount(); ++r)
          if (online::PupilNumberKey(served.pup, r) == report->Match().number_key) own = r;
        ASSERT_GE(own, 1);
        std::vector<double> marks, minutes;
        for (int s = 1; s <= 10; ++s) {
          if (!SubjectTaughtInGrade(spec.grade, s)) continue;
          marks.push_back(static_cast<double>(platform::ParseReal(served.pup.Cell(1 + s, own))));
          minutes.push_back(platform::ParseInteger(served.pup.Cell(11 + s, own)));
        }
        const RichDocument& doc = report->Views().RichView1;
        EXPECT_EQ(PupilPoints(doc, "Оценка знаний"), marks) << spec.grade;
        EXPECT_EQ(PupilPoints(doc, "Средняя домашняя нагрузка"), minutes) << spec.grade;
        const reportmodel::GridControl* table = nullptr;
        for (const auto& item : doc.Items())
          if (item.grid && item.grid->grid.Cell(0, 0) == "ОСНОВНЫЕ ПОКАЗАТЕЛИ") table = item.grid.get();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->grid.Cell(1, 6), served.pup.Cell(73, own));
        EXPECT_EQ(table->grid.Cell(1, 29), served.pup.Cell(94, own));
        // Every class distribution marks one bar, his.
        for (const auto& item : doc.Items()) {
          if (!item.chart || !item.chart->TitleText().starts_with("Распределение учащихся")) continue;
          int red = 0;
          for (int i = 0; i < item.chart->SeriesCount(); ++i)
            for (const auto& point : item.chart->SeriesAt(i).Points())
              red += point.color == reportdoc::kChosenPupilColor ? 1 : 0;
          EXPECT_EQ(red, 1) << item.chart->TitleText();
        }
      }
      // The slide show opened from either window marks that window's pupil.
      for (auto* report : {a.get(), b.get(), a.get()}) {
        ASSERT_TRUE(report->ChoosePupilForShow());
        EXPECT_EQ(online::PupilNumberKey(f->state.GridOnLinePup, f->state.model.CurrentPupil),
                  report->Match().number_key);
      }
    }
  }
}

TEST(PupTextReport, AnOlderReportsShowPlaysItsOwnPupilOrNothing) {
  const fixtures::GeneratedClass first = fixtures::GenerateClass(Spec(9, 12, 7));
  // Another class in which the fourth row carries the report's pupil's key and pupil number key:
  // a stranger who looks like him.
  fixtures::ClassSpec other_spec = Spec(8, 10, 8);
  other_spec.region = "47";
  fixtures::GeneratedClass other = fixtures::GenerateClass(other_spec);
  for (int c : {0, 95, 96, 97}) other.pup.SetCell(c, 4, first.pup.Cell(c, 1));
  other.pup_body = online::FormatGridText(other.pup);
  const struct {
    const char* name;
    const fixtures::GeneratedClass& next;
    std::string code;
    bool started;
  } cases[] = {
      {"a classmate's code loads the same class again", first, first.class_code + first.pupil_keys[3], true},
      {"another class", other, other.class_code + other.pupil_keys[6], false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto f = FetchServed(first, first.class_code + first.pupil_keys[0]);
    auto report = Open(*f);
    fixtures::ServedClass http(c.next);
    const auto result = online::OnLineFetch(f->state, http, c.code, "", "http://127.0.0.1:1");
    ASSERT_TRUE(result.loaded);
    ASSERT_EQ(result.matches.size(), 1u);
    online::PrepareForReport(f->state, result.matches[0]);
    const int classmate = f->state.model.CurrentPupil;
    ASSERT_NE(f->state.GridOnLinePup.Cell(0, classmate), first.pupil_keys[0]);

    EXPECT_EQ(report->ChoosePupilForShow(), c.started);
    if (c.started) {
      EXPECT_TRUE(f->ui.messages.empty());
      const int row = f->state.model.CurrentPupil;
      EXPECT_EQ(f->state.GridOnLinePup.Cell(0, row), first.pupil_keys[0]);
      EXPECT_EQ(online::PupilNumberKey(f->state.GridOnLinePup, row), online::PupilNumberKey(first.pup, 1));
    } else {
      EXPECT_EQ(f->ui.messages, std::vector<std::string>{"Презентация не начата: в загруженном классе нет "
                                                         "ученика этого отчета. Введите его код еще раз."});
      EXPECT_EQ(f->state.model.CurrentPupil, classmate);
    }
  }
}

// The print title, and so the PDF file name the print dialog offers, names the class, the
// attestation subject and the pupil of the report's own build: a later request of another class
// with an attestation renames nothing.
TEST(PupTextReport, PrintTitleKeepsTheClassAndSubjectOfItsBuild) {
  const struct {
    int subject_before;  // CurSubject left by an attestation request before the report
    std::string title;
  } cases[] = {
      {0, "Report_Pup_11_1_"},
      {2, "Report_Pup_Физика     11_1_"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.subject_before);
    auto f = Fetch(Spec(11));
    f->state.model.CurSubject = c.subject_before;
    auto report = Open(*f);
    const std::string title = c.title + f->generated.pupil_keys[0];
    EXPECT_EQ(report->PrintTitle(), title);
    puptexttest::RequestAnotherClassesAttestation(*f);
    ASSERT_NE(f->state.model.CurSubject, c.subject_before);
    EXPECT_EQ(report->PrintTitle(), title);
  }
}

TEST(PupTextReport, LinksAndLinkList) {
  auto f = Fetch(Spec(9));
  auto report = Open(*f);
  const auto& doc = report->Views().RichView1;
  for (int jump = 0; jump < doc.JumpCount(); ++jump) report->LinkJump(jump);
  ASSERT_EQ(f->ui.opened.size(), 3u);
  EXPECT_EQ(f->ui.opened[1], "https://ru.wikipedia.org/wiki/ЗУЛТ");
  EXPECT_EQ(f->ui.opened[2], "https://ru.wikipedia.org/wiki/Мониторинг_качества_образования");

  f->ui.opened.clear();
  for (int i = -1; i <= 5; ++i) report->ComboBoxSitsChange(i);
  ASSERT_EQ(f->ui.opened.size(), 5u);
  EXPECT_TRUE(f->ui.opened[3].ends_with("/theoryZEV.html"));
  EXPECT_TRUE(f->ui.messages.empty());
}

namespace {
struct FailingOpener : platform::RecordingUi {
  bool OpenDocument(const std::string&) override { return false; }
};
}  // namespace

TEST(PupTextReport, LinkListFailureSaysNoInternet) {
  auto f = Fetch(Spec(9));
  FailingOpener ui;
  online::PrepareForReport(f->state, f->matches[0]);
  PupTextReport report(f->state, ui, puptexttest::MatchOf(*f), "/nonexistent");
  report.ComboBoxSitsChange(2);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0], "Вероятно отсутствует подключение Internet");
}

TEST(PupTextReport, ErrorEndsTheBuildButLaysOutWhatWasBuilt) {
  auto spec = Spec(9);
  // The chosen pupil's communication share is left blank (the request lets a blank cell through
  // to its reader): the psychology section stops there.
  spec.bad_cell = fixtures::BadCell{true, 91, 1, ""};
  auto f = Fetch(spec);
  ASSERT_EQ(f->matches[0].pupil_key, f->generated.pup.Cell(0, 1));
  auto report = Open(*f);
  ASSERT_EQ(f->ui.messages.size(), 1u);
  const auto& doc = report->Views().RichView1;
  EXPECT_EQ(doc.FormatCount(), 1);
  EXPECT_EQ(report->Views().rvTop.FormatCount(), 1);
  EXPECT_GE(doc.FindCheckpoint("Psih"), 0);
  EXPECT_LT(doc.FindCheckpoint("Stat"), 0);

  // A bad cell that the show handler reads ends before anything is built.
  auto bad = Spec(9);
  bad.bad_cell = fixtures::BadCell{true, 3, 1, ""};
  auto g = Fetch(bad);
  auto empty = Open(*g);
  ASSERT_EQ(g->ui.messages.size(), 1u);
  EXPECT_EQ(empty->Views().RichView1.ItemCount(), 0);
  EXPECT_EQ(empty->Views().RichView1.FormatCount(), 1);
}

TEST(PupTextReport, DailyHomeLoadOverTheStandardWeek) {
  // Ten minutes in every subject: (5+3+2+3+2+3+3+2+2+2) × 10 ÷ 6 = 45.
  auto f = Fetch(Spec(9, 10));
  const int row = f->state.GridOnLinePup.FindRow(0, f->generated.pupil_keys[0]);
  for (int s = 1; s <= 10; ++s) f->state.GridOnLinePup.SetCell(11 + s, row, "10");
  auto report = Open(*f);
  const int r = FindPupilRow(f->state.GridOnLinePup, report->Match());
  EXPECT_EQ(f->state.model.DailyHomeLoad[r], 45);
  const Chart* load = FindChart(report->Views().RichView1, "Суммарная домашняя нагрузка (мин)");
  ASSERT_NE(load, nullptr);
  const auto& points = load->SeriesAt(0).Points();
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[0].label, "Учащийся");
  EXPECT_EQ(points[0].value, 45);
  EXPECT_EQ(points[1].value, f->state.norms.SanitaryHomeMinutes);
  EXPECT_EQ(points[2].value, f->state.norms.NationalDailyHomeMinutes);
}
