#include "pupilreports/pupilindreport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "common/documentitems.h"
#include "fixtures/chartpoints.h"
#include "platform/httpclient.h"
#include "platform/numbertext.h"
#include "platform/text.h"
#include "puptextclass.h"

using namespace pupilreports;
using charts::Chart;
using platform::IntegerText;
using reportmodel::ItemKind;
using reportmodel::RichDocument;
using reporttest::CountTexts;
using reporttest::FindChart;
using reporttest::RedBars;

namespace {

fixtures::ClassSpec Spec(int grade, int pupils = 25, unsigned seed = 13) {
  fixtures::ClassSpec spec;
  spec.grade = grade;
  spec.pupils = pupils;
  spec.seed = seed;
  return spec;
}

struct Opened {
  std::unique_ptr<puptexttest::FetchedClass> f;
  std::unique_ptr<PupIndReport> report;
};

// Fetches the class by the number code of pupil `i`, prepares the model as the online window
// does, runs NativDate and shows the report; `edit` changes the class between the two.
Opened Open(const fixtures::ClassSpec& spec, int restrictions_lifted = 0, int data_version = -1, int i = 0,
            const std::function<void(puptexttest::FetchedClass&)>& edit = {}) {
  Opened o;
  o.f = puptexttest::Fetch(spec, i, true);
  EXPECT_EQ(o.f->matches.size(), 1u);
  EXPECT_EQ(o.f->matches.at(0).kind, online::ReportKind::PupilIndividual);
  online::PrepareForReport(o.f->state, o.f->matches.at(0));
  if (data_version >= 0) o.f->state.model.DataVersion = data_version;
  o.f->state.model.RestrictionsLifted = restrictions_lifted;
  o.report = std::make_unique<PupIndReport>(o.f->state, o.f->ui, puptexttest::MatchOf(*o.f), "/nonexistent");
  o.report->NativDate();
  if (edit) edit(*o.f);
  o.report->FormShow();
  return o;
}

int CountGrids(const RichDocument& doc) {
  int n = 0;
  for (const auto& item : doc.Items())
    if (item.grid) ++n;
  return n;
}

std::vector<std::string> Names(std::initializer_list<const char*> list) { return {list.begin(), list.end()}; }

}  // namespace

TEST(PupIndReport, CheckpointOrderFollowsRestrictionsAndDataVersion) {
  struct Case {
    int restrictions;
    int version;
    std::vector<std::string> checkpoints;
  };
  const Case cases[] = {
      {0, 4, Names({"Oglav", "Naznach", "Kratko", "Teor", "Princ", "Edin", "Form", "Date", "Analitika", "SrBall",
                    "Nagr", "Eff", "Int", "Spec", "Pov", "Prof", "Kollektiv", "Kommun", "Lider", "Sport", "Obr",
                    "Predm"})},
      {1, 4, Names({"Oglav", "Naznach", "Kratko", "Teor", "Princ", "Edin", "Form", "Date", "Analitika", "SrBall",
                    "Nagr", "Eff", "Int", "Spec", "Sravn", "Kachestvo", "Pov", "Prof", "Kollektiv", "Kommun",
                    "Lider", "Sport", "Obr", "Predm"})},
      {0, 3, Names({"Oglav", "Naznach", "Kratko", "Teor", "Princ", "Edin", "Form", "Date", "Analitika", "SrBall",
                    "Nagr", "Eff", "Int", "Spec", "Pov", "Prof", "Kollektiv", "Predm"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.restrictions * 10 + c.version);
    auto o = Open(Spec(9), c.restrictions, c.version);
    ASSERT_TRUE(o.f->ui.messages.empty()) << o.f->ui.messages.front();
    const auto& views = o.report->Views();
    EXPECT_EQ(views.RichView1.CheckpointNames(), c.checkpoints);
    EXPECT_EQ(views.rvTop.FormatCount(), 1);
    EXPECT_EQ(views.RichView1.FormatCount(), 1);
  }
}

TEST(PupIndReport, ContentsEntriesAndJumps) {
  auto o = Open(Spec(9));
  const auto& top = o.report->Views().rvTop;
  const std::string dump = top.dump();
  EXPECT_NE(dump.find("text s=6 p=+ \"                   ОГЛАВЛЕНИЕ: \""), std::string::npos);
  struct Entry {
    const char* number;
    const char* caption;
    int tag;
  };
  const Entry entries[] = {{"    ", "Оглавление", 0},      {" 1. ", "Назначение", 1},
                           {"    2.4 ", "Форма предоставления ", 15}, {" 3. ", "Основные исходные данные", 3},
                           {"    4.6 ", "Сравнительный анализ", 21}, {"    4.7 ", "Качество преподавания", 22},
                           {"    6.4 ", "Образовательный авторитет", 11},
                           {" 7. ", "Показатели по отдельным предметам", 7}};
  size_t at = 0;
  for (const Entry& e : entries) {
    const std::string tag = IntegerText(e.tag);
    const std::string text = "hotspot p=0 tag=" + tag + "\ntext s=6 p=+ \"" + e.number + "\"\ntext s=4 p=+ tag=" +
                             tag + " \"" + e.caption + "\"\n";
    const size_t pos = dump.find(text, at);
    ASSERT_NE(pos, std::string::npos) << text;
    at = pos + text.size();
  }
  EXPECT_EQ(top.JumpCount(), 48);

  // Jump per tag: the caption scrolls to the tag's checkpoint; withheld entries answer a message.
  auto& ui = o.f->ui;
  auto& model = o.f->state.model;
  for (int lifted : {0, 1}) {
    model.RestrictionsLifted = lifted;
    for (int jump = 0; jump < top.JumpCount(); ++jump) {
      const auto& item = top.Item(top.JumpItemNo(jump));
      ui.messages.clear();
      const auto target = o.report->ContentsJump(jump);
      if (item.kind == ItemKind::Hotspot) {
        EXPECT_FALSE(target);
        continue;
      }
      const int tag = std::get<int>(item.tag);
      if ((tag == 21 || tag == 22) && lifted == 0) {
        EXPECT_FALSE(target);
        EXPECT_EQ(ui.messages, std::vector<std::string>{" Данные отсутствуют"});
      } else {
        ASSERT_TRUE(target);
        EXPECT_EQ(*target, PupIndCheckpoints()[static_cast<size_t>(tag)]);
        EXPECT_TRUE(ui.messages.empty());
      }
    }
  }
}

TEST(PupIndReport, RestrictionWithholdsTeachersData) {
  for (int lifted : {0, 1}) {
    SCOPED_TRACE(lifted);
    auto o = Open(Spec(9), lifted);
    const auto& doc = o.report->Views().RichView1;
    const int notices = lifted ? 0 : 3;  // table 3.3, section 4.3, the end of 4.5
    int found = 0;
    for (const auto& item : doc.Items())
      if (item.kind == ItemKind::Text && item.text == kAccessRestricted) {
        ++found;
        EXPECT_EQ(item.text_style, 3);
        EXPECT_EQ(item.paragraph_style, 1);
      }
    EXPECT_EQ(found, notices);
    // The teachers' table is one more embedded grid.
    EXPECT_EQ(CountGrids(doc), lifted ? 7 : 6);
    for (const char* title : {"Эффективность урока", "Школьная тревожность.", "Отношение к преподавателю",
                              "Качество воспитательной работы"})
      EXPECT_EQ(FindChart(doc, title) != nullptr, lifted == 1) << title;
    EXPECT_EQ(CountTexts(doc, "4.6 СРАВНИТЕЛЬНЫЙ АНАЛИЗ"), lifted);
    EXPECT_EQ(CountTexts(doc, "4.7 КАЧЕСТВО ПРЕПОДАВАНИЯ"), lifted);
    EXPECT_EQ(CountTexts(doc, "4.3 ЭФФЕКТИВНОСТЬ УРОКА."), 1);
  }
}

TEST(PupIndReport, OpeningTitleAndLinks) {
  for (int version : {4, 2}) {
    auto o = Open(Spec(9), 0, version);
    const auto& doc = o.report->Views().RichView1;
    const std::string key = o.report->ChosenPupilKey();
    EXPECT_EQ(key, o.f->matches[0].pupil_key);
    const int oglav = doc.FindCheckpoint("Oglav");
    ASSERT_GT(oglav, 0);
    EXPECT_EQ(doc.Item(oglav).text, "");
    EXPECT_EQ(doc.Item(oglav + 1).text, "ПСИХОЛОГО-ОБРАЗОВАТЕЬНАЯ ХАРАКТЕРИСТИКА УЧАЩЕГОСЯ: 9 А класса. Код ученика: " +
                                            o.f->code + ".");
    EXPECT_EQ(doc.Item(oglav + 1).text_style, 2);
    // The second title line quotes the pupil's key, only for class files up to version 2.
    EXPECT_EQ(CountTexts(doc, "ПСИХОЛОГО-ОБРАЗОВАТЕЬНАЯ ХАРАКТЕРИСТИКА УЧАЩЕГОСЯ: 9 А класса " + key + "."),
              version == 2 ? 1 : 0);
    std::vector<std::string> links;
    for (const auto& item : doc.Items())
      if (const auto* address = std::get_if<std::string>(&item.tag)) links.push_back(*address);
    ASSERT_EQ(links.size(), 3u);
    // Heading, then spacer + link three times, then a spacer.
    const std::string dump = doc.dump();
    const size_t at = dump.find("text s=2 p=1 \" Полезные ссылки:\"\n");
    ASSERT_NE(at, std::string::npos);
    std::istringstream lines(dump.substr(at));
    std::vector<std::string> next;
    for (std::string line; next.size() < 8 && std::getline(lines, line);) next.push_back(line);
    ASSERT_EQ(next.size(), 8u);
    for (int i : {1, 3, 5, 7}) EXPECT_EQ(next[static_cast<size_t>(i)], "text s=0 p=0 \"     \"") << i;
    for (int i : {2, 4, 6}) EXPECT_TRUE(next[static_cast<size_t>(i)].starts_with("text s=7 p=+ tag=")) << next[static_cast<size_t>(i)];
    // The maker's link names the site's domain and opens the site.
    EXPECT_EQ(links[0], platform::ServerBaseUrl() + "/");
    std::string domain = links[0].substr(links[0].find("://") + 3);
    domain.pop_back();
    EXPECT_EQ(next[2], "text s=7 p=+ tag=\"" + links[0] + "\" \"Сайт производителя: " + domain + "\"");
    EXPECT_EQ(links[1], "https://ru.wikipedia.org/wiki/ЗУЛТ");
    EXPECT_EQ(links[2], "https://ru.wikipedia.org/wiki/Мониторинг_качества_образования");
    // Links open through the Ui only for web addresses.
    o.report->LinkJump(links[1]);
    o.report->LinkJump("file:///etc/passwd");
    EXPECT_EQ(o.f->ui.opened, std::vector<std::string>{links[1]});
  }
}

TEST(PupIndReport, GradeDependentSubjects) {
  struct Case {
    int grade;
    int bars;
  };
  for (const Case& c : {Case{6, 8}, Case{7, 9}, Case{9, 10}, Case{11, 10}}) {
    SCOPED_TRACE(c.grade);
    auto o = Open(Spec(c.grade), 1);
    ASSERT_TRUE(o.f->ui.messages.empty()) << o.f->ui.messages.front();
    const auto& doc = o.report->Views().RichView1;
    const std::string g = IntegerText(c.grade) + o.f->state.model.ClassLetter;
    const Chart* mean = FindChart(doc, "Средний балл для " + g + " класса в целом по предметам а традиционной 5-балльной шкале");
    ASSERT_NE(mean, nullptr);
    EXPECT_EQ(mean->SeriesAt(1).Count(), c.bars);
    EXPECT_EQ(mean->width, 675);
    EXPECT_EQ(mean->height, 120);
    const Chart* exam = FindChart(doc, "Рекомендации по выбору экзамена");
    ASSERT_NE(exam, nullptr);
    EXPECT_EQ(exam->SeriesAt(1).Count(), c.bars);
    const Chart* pie = FindChart(doc, "Структура домашней нагрузки в " + g + " классе ");
    ASSERT_NE(pie, nullptr);
    EXPECT_EQ(pie->SeriesAt(0).Count(), c.bars);
    // The national pie, the pupil's weekly-load pie and his marks against the country likewise.
    const Chart* national = FindChart(doc, "Структура дом.нагрузки в " + IntegerText(c.grade) + " кл. в средн. по России");
    ASSERT_NE(national, nullptr);
    EXPECT_EQ(national->SeriesAt(0).Count(), c.bars);
    const Chart* weekly = FindChart(doc, "Структура домашней загруженности (мин.)\n    при стандартной недельной нагрузке.");
    ASSERT_NE(weekly, nullptr);
    EXPECT_EQ(weekly->SeriesAt(0).Count(), c.bars);
    const Chart* marks = FindChart(doc, "Оценка/общероссийская среднестатистическая оценка");
    ASSERT_NE(marks, nullptr);
    EXPECT_EQ(marks->SeriesAt(0).Count(), c.bars);
    EXPECT_EQ(marks->SeriesAt(1).Count(), c.bars);
    // The national table shows "-" in the rows of the subjects the grade is not taught.
    const grids::StringGrid* table = nullptr;
    for (const auto& item : doc.Items())
      if (item.grid && item.grid->grid.Cell(0, 0) == "Для " + IntegerText(c.grade) + "-ых классов") table = &item.grid->grid;
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Cell(1, 2) == "-", c.grade <= 6);
    EXPECT_EQ(table->Cell(4, 3) == "-", c.grade <= 7);
    EXPECT_EQ(CountTexts(doc, " ОБРАЗОВАТЕЛЬНЫЕ ПОКАЗАТЕЛИ ПО "), c.bars);
    EXPECT_EQ(CountTexts(doc, "Распределение"), 0);  // chart titles are no text items
    int marks_charts = 0;
    for (const auto& item : doc.Items())
      if (item.chart && item.chart->TitleText() == "Оценка знаний") ++marks_charts;
    EXPECT_EQ(marks_charts, c.bars);
  }
}

TEST(PupIndReport, PlaceSentencesAndSociometryReferences) {
  auto o = Open(Spec(9, 25));
  const auto& doc = o.report->Views().RichView1;
  EXPECT_EQ(CountTexts(doc, "  Как видим школьник занял "), 5);  // home load and 6.1 to 6.4
  EXPECT_EQ(CountTexts(doc, "  Из графика видно, что школьник занял "), 1);
  EXPECT_EQ(CountTexts(doc, "  По значению химико-биологического направления школьник занял "), 1);
  // References of 6.1 to 6.4 with 25 pupils: round(5.25), round(1.5), round(1.125) twice.
  const char* titles[4] = {"Распределение учащихся по коммуникабельности", "Распределение учащихся по лидерским качествам",
                           "Распределение учащихся по спортивным навыкам",
                           "Распределение учащихся по образованности и эрудиции"};
  const double references[4] = {5, 2, 1, 1};
  for (int i = 0; i < 4; ++i) {
    const Chart* chart = FindChart(doc, titles[i]);
    ASSERT_NE(chart, nullptr) << titles[i];
    const auto& line = chart->SeriesAt(3);
    ASSERT_EQ(line.Count(), 25);
    EXPECT_DOUBLE_EQ(line.Points()[0].value, references[i]);
    // The chosen pupil's bar is red and labelled with his place.
    int red = 0;
    for (const auto& p : chart->SeriesAt(1).Points())
      if (p.color == grids::Color{0xFF0000}) ++red;
    EXPECT_EQ(red, 1);
  }
  EXPECT_EQ(CountTexts(doc, "  Далее на графике представлено распределение учащихся класса по коммуникабельности. "
                            "Сплошной линией отмечено значение"),
            1);
}

TEST(PupIndReport, PupilTableAndExamTableInTheDocument) {
  auto o = Open(Spec(9));
  const auto& m = o.f->state.model;
  const int p = m.CurrentPupil;
  const auto& doc = o.report->Views().RichView1;
  const grids::StringGrid* pupil_table = nullptr;
  for (const auto& item : doc.Items())
    if (item.grid && item.grid->grid.Cell(0, 0) == "ОСНОВНЫЕ ПОКАЗАТЕЛИ") pupil_table = &item.grid->grid;
  ASSERT_NE(pupil_table, nullptr);
  EXPECT_EQ(pupil_table->Cell(1, 1), IntegerText(m.DailyHomeLoad[p]));
  EXPECT_EQ(pupil_table->Cell(0, 2), "Средняя по стране домашняя нагрузка в мин для 9 кл.)");
  EXPECT_EQ(pupil_table->Cell(1, 3), IntegerText(m.PupilIndicators[p][1]));
  EXPECT_EQ(pupil_table->Cell(1, 24), IntegerText(m.SociometryCommunication[p]));
  EXPECT_EQ(pupil_table->Cell(0, 27), "Образовательный авторитет %");
  // The embedded tables alternate white and grey rows.
  for (const auto& item : doc.Items())
    if (item.grid && item.grid->grid.Cell(0, 0) == "ОСНОВНЫЕ ПОКАЗАТЕЛИ") {
      EXPECT_EQ(item.grid->Look(1, 1).background, grids::Color{0xE6E6E6});
      EXPECT_EQ(item.grid->Look(1, 2).background, grids::Color{0xFFFFFF});
      EXPECT_EQ(item.grid->Look(1, 2).alignment, reportmodel::CellAlignment::Center);
    }
}

TEST(PupIndReport, EachDistributionSortsFromTheOrderTheOneBeforeLeft) {
  // Six pupils A to F, rows 1 to 6 in key order; the report is C's (row 3).
  const auto spec = Spec(9, 6);
  auto o = Open(spec, 0, -1, puptexttest::PupilInKeyRow(spec, 3), [](puptexttest::FetchedClass& f) {
    puptexttest::WriteSixPupilsWithTies(f.state.GridOnLinePup);
  });
  ASSERT_TRUE(o.f->ui.messages.empty()) << o.f->ui.messages.front();
  ASSERT_EQ(FindPupilRow(o.f->state.GridOnLinePup, o.report->Match()), 3);
  // By hand: one order of the pupils, sorted again by each distribution (descending unless
  // marked ↑), equal values kept in the order the sort before left:
  //   key order                            A B C D E F
  //   ↑77: E 3.5; B,F 4; A,C,D 4.5         E B F A C D   C 5th
  //   68: B,D 60; E,A,C 50; F 40           B D E A C F   C 5th
  //   72: B,F 12; D,A,C 10; E 8            B F D A C E   C 5th
  //   74: B,E 14; F,D,A,C 12               B E F D A C   C 6th
  //   75: B,E,F,D,C 10; A 8                B E F D C A   C 5th
  //   76: A 11; B,E,F,D,C 9                A B E F D C   C 6th
  //   91: B,E,C 20; A,F,D 0                B E C A F D   C 3rd
  //   92: E 5; B,C,A,F,D 0                 E B C A F D   C 3rd
  //   93: C,A 10; E,B,F,D 0                C A E B F D   C 1st
  //   94: C,E,B,F,D 5; A 0                 C E B F D A   C 1st
  //   algebra ↑12: C,B,F,D 20; E,A 30      C B F D E A   C 1st
  //            22: C,B,F,D,E 30; A 25      C B F D E A   C 1st
  //           ↑32: C,B,F,E 5; D,A 7        C B F E D A   C 1st
  //   physics ↑13: A 10; C,B,F,E,D 20      A C B F E D   C 2nd
  // Sorting each from key order would give 5 4 4 4 2 3 2 4 2 2, then 2 2 2 and 3; sorting each
  // the other way from the same order, 2 4 4 4 6 5 6 2 5 2, then 3 2 3 and 1.
  const auto& doc = o.report->Views().RichView1;
  const auto& n = o.f->state.norms;
  reporttest::ExpectRedBarPlaces(doc, {
      {"Распределение учащихся по среднему баллу", 5},
      {"Распределение учащихся по времени подготовки домашнего задания в целом (в минутах)", 5},
      {"Распределение учащихся по интересу к учебе", 5},
      {"Распределение учащихся по физико-математической специализации", 6},
      {"Распределение учащихся по химико-биологической специализации", 5},
      {"Распределение учащихся по гуманитарной специализации", 6},
      {"Распределение учащихся по коммуникабельности", 3},
      {"Распределение учащихся по лидерским качествам", 3},
      {"Распределение учащихся по спортивным навыкам", 1},
      {"Распределение учащихся по образованности и эрудиции", 1},
      {"Распределение учащихся по времени подготовки домашнего задания по " + n.SubjectNamesDative[1] + " в минутах", 1},
      {"Распределение учащихся по концентрации внимания на уроках " + n.SubjectNamesGenitive[1] + " в минутах", 1},
      {"Распределение учащихся по интересу к " + n.SubjectNamesDative[1] + "(шкала от 0 до 9)", 1},
      {"Распределение учащихся по времени подготовки домашнего задания по " + n.SubjectNamesDative[2] + " в минутах", 2},
  });
  // The sentences at the pupil's bar tell the same places.
  const std::string six = "-ое место среди 6 учащихся класса с которыми проводились исследова";
  EXPECT_EQ(CountTexts(doc, "  Как видим школьник занял 5" + six), 1);
  EXPECT_EQ(CountTexts(doc, "  Из графика видно, что школьник занял 5" + six), 1);
  EXPECT_EQ(CountTexts(doc, "  По значению физико-математического направления школьник занял 6" + six), 1);
  EXPECT_EQ(CountTexts(doc, "  По значению химико-биологического направления школьник занял 5-ое место в классе."), 1);
  EXPECT_EQ(CountTexts(doc, "  По значению гуманитарного направления школьник занял 6-ое место в классе."), 1);
  EXPECT_EQ(CountTexts(doc, "  Как видим школьник занял 3" + six), 2);
  EXPECT_EQ(CountTexts(doc, "  Как видим школьник занял 1" + six), 2);
}

TEST(PupIndReport, ExamChartsSortTheExamTableInTurnAndTheTableShowsTheLastOrder) {
  // The pupil's knowledge per subject, with interest 10 everywhere (no step up or down) and home
  // minutes at the national value, twice that in algebra and informatics.
  const double knowledge[11] = {0, 12.4, 12, 11, 13, 10, 12.2, 9, 8, 7, 11.6};
  auto o = Open(Spec(9), 0, -1, 0, [&knowledge](puptexttest::FetchedClass& f) {
    const int p = f.state.model.CurrentPupil;
    for (int s = 1; s <= 10; ++s) {
      const int national = f.state.norms.NationalHomeMinutes[s];
      f.state.GridOnLinePup.SetCell(47 + s, p, platform::RealText(knowledge[s]));
      f.state.GridOnLinePup.SetCell(31 + s, p, "10");
      f.state.GridOnLinePup.SetCell(11 + s, p, IntegerText(s == 1 || s == 10 ? 2 * national : national));
    }
  });
  ASSERT_TRUE(o.f->ui.messages.empty()) << o.f->ui.messages.front();
  // By hand: at the national minutes the absolute load is 50, the reserve round(20 - 50/5) = 10
  // and the recommendation round(knowledge); at twice the minutes the load 100 is compressed to
  // 75, the reserve is 5 and the recommendation round(knowledge) again. So (knowledge, reserve,
  // recommendation): Алг 12.4 5 12, Физ 12 10 12, Хим 11 10 11, Ист 13 10 13, Био 10 10 10,
  // Ино 12.2 10 12, Лит 9 10 9, Рус 8 10 8, Гео 7 10 7, Инф 11.6 5 12.
  // The three charts sort the table descending in turn, equal values in the order left:
  //   knowledge:       Ист Алг Ино Физ Инф Хим Био Лит Рус Гео
  //   reserve:         Ист Ино Физ Хим Био Лит Рус Гео Алг Инф
  //   recommendation:  Ист Ино Физ Алг Инф Хим Био Лит Рус Гео
  // (from subject order the last would read Ист Алг Физ Ино Инф ...).
  const auto& n = o.f->state.norms;
  auto names = [&n](std::initializer_list<int> subjects) {
    std::vector<std::string> out;
    for (int s : subjects) out.push_back(n.SubjectShortNames[s]);
    return out;
  };
  const auto& doc = o.report->Views().RichView1;
  const struct {
    const char* title;
    std::vector<std::string> labels;
  } charts[] = {
      {"Знания за единицу учебной нагрузки", names({4, 1, 6, 2, 10, 3, 5, 7, 8, 9})},
      {"Образовательный резерв", names({4, 6, 2, 3, 5, 7, 8, 9, 1, 10})},
      {"Рекомендации по выбору экзамена", names({4, 6, 2, 1, 10, 3, 5, 7, 8, 9})},
  };
  for (const auto& c : charts) {
    const Chart* chart = FindChart(doc, c.title);
    ASSERT_NE(chart, nullptr) << c.title;
    std::vector<std::string> labels;
    for (const auto& p : chart->SeriesAt(1).Points()) labels.push_back(p.label);
    EXPECT_EQ(labels, c.labels) << c.title;
  }
  // The exam table right under the last chart lists the subjects as that chart does.
  const grids::StringGrid* exam = nullptr;
  for (const auto& item : doc.Items())
    if (item.grid && item.grid->grid.Cell(1, 0) == "Знания") exam = &item.grid->grid;
  ASSERT_NE(exam, nullptr);
  std::vector<std::string> rows, recommendations;
  for (int row = 1; row <= 10; ++row) {
    rows.push_back(exam->Cell(0, row));
    recommendations.push_back(exam->Cell(7, row));
  }
  EXPECT_EQ(rows, charts[2].labels);
  EXPECT_EQ(recommendations,
            (std::vector<std::string>{"13", "12", "12", "12", "12", "11", "10", "9", "8", "7"}));
}

// The print title names the class, the attestation subject (its name cut with the prefix to 25
// characters) and the pupil of the report's own build; a later request of another class with an
// attestation renames nothing.
TEST(PupIndReport, PrintTitleKeepsTheClassAndSubjectOfItsBuild) {
  const struct {
    int subject_before;  // CurSubject left by an attestation request before the report
    std::string title;
  } cases[] = {
      {0, "Report_PupInd_9_1_"},
      {1, "Report_PupInd_Алгебра    9_1_"},
      {10, "Report_PupInd_Информатика9_1_"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.subject_before);
    auto o = Open(Spec(9), 0, -1, 0, [&](puptexttest::FetchedClass& f) { f.state.model.CurSubject = c.subject_before; });
    const std::string title = c.title + o.report->ChosenPupilKey();
    EXPECT_EQ(o.report->PrintTitle(), title);
    puptexttest::RequestAnotherClassesAttestation(*o.f);
    ASSERT_NE(o.f->state.model.CurSubject, c.subject_before);
    EXPECT_EQ(o.report->PrintTitle(), title);
  }
}

TEST(PupIndReport, ABadCellEndsTheBuildWithItsMessage) {
  fixtures::ClassSpec spec = Spec(9);
  auto f = puptexttest::Fetch(spec, 0, true);
  online::PrepareForReport(f->state, f->matches.at(0));
  PupIndReport report(f->state, f->ui, puptexttest::MatchOf(*f), "/nonexistent");
  report.NativDate();
  // Every pupil's daily minutes cell becomes empty: the distribution of 4.2 fails at the pupil.
  const int r = f->state.model.CurrentPupil;
  f->state.GridOnLinePup.SetCell(68, r, "");
  report.FormShow();
  ASSERT_EQ(f->ui.messages.size(), 1u);
  const auto& doc = report.Views().RichView1;
  EXPECT_EQ(doc.FormatCount(), 1);
  EXPECT_GE(doc.FindCheckpoint("Nagr"), 0);
  EXPECT_EQ(doc.FindCheckpoint("Eff"), -1);
}

TEST(PupIndReport, OldDataVersionsReplaceProfessionAndCollective) {
  struct Case {
    int version;
    bool not_done_heading, profession, collective;
  };
  for (const Case& c : {Case{1, true, false, false}, Case{2, false, true, false}, Case{3, false, true, false},
                        Case{4, false, true, true}}) {
    SCOPED_TRACE(c.version);
    auto o = Open(Spec(8), 0, c.version);
    const auto& doc = o.report->Views().RichView1;
    EXPECT_EQ(CountTexts(doc, "ПСИХОЛОГО-СОЦИОЛОГИЧЕСКИЕ  И ПРОФЕСИОНАЛЬНЫЕ ИССЛЕДОВАНИЯ НЕ ПРОВОДИЛИСЬ."),
              c.not_done_heading ? 1 : 0);
    EXPECT_EQ(CountTexts(doc, "5 ПРОФЕССИЯ"), c.profession ? 1 : 0);
    EXPECT_EQ(CountTexts(doc, "6. ОТНОШЕНИЯ В КОЛЛЕКТИВЕ"), c.collective ? 1 : 0);
    EXPECT_GE(doc.FindCheckpoint("Prof"), 0);
    EXPECT_GE(doc.FindCheckpoint("Kollektiv"), 0);
  }
}

TEST(PupIndReport, CellsAndNormsThatShapeTheDocument) {
  // Each case edits the class after NativDate and checks what the document makes of it.
  struct Case {
    const char* name;
    std::function<void(puptexttest::FetchedClass&)> edit;
    std::function<void(const Opened&)> check;
  };
  const std::string daily = "Распределение учащихся по времени подготовки домашнего задания в целом (в минутах)";
  auto marks_of_algebra = [](const RichDocument& doc) {
    std::vector<std::string> labels;
    for (const auto& item : doc.Items())
      if (item.chart && item.chart->TitleText() == "Оценка знаний") {
        for (const auto& p : item.chart->SeriesAt(1).Points()) labels.push_back(p.label + "=" + platform::RealText(p.value));
        break;
      }
    return labels;
  };
  const Case cases[] = {
      {"optimal mark above 5: the corrected class bar stands at 5",
       [](puptexttest::FetchedClass& f) { f.state.model.SubjectOptimalMark[1] = 5.4; },
       [&](const Opened& o) {
         const auto labels = marks_of_algebra(o.report->Views().RichView1);
         ASSERT_EQ(labels.size(), 4u);
         EXPECT_EQ(labels[2], "Класс с поправкой=5");
         EXPECT_EQ(labels[3].rfind("Страна=", 0), 0u);
       }},
      {"optimal mark below 2: no corrected class bar",
       [](puptexttest::FetchedClass& f) { f.state.model.SubjectOptimalMark[1] = 1.95; },
       [&](const Opened& o) {
         const auto labels = marks_of_algebra(o.report->Views().RichView1);
         ASSERT_EQ(labels.size(), 3u);
         EXPECT_EQ(labels[1].rfind("Класс=", 0), 0u);
         EXPECT_EQ(labels[2].rfind("Страна=", 0), 0u);
       }},
      {"no sanitary norm: no paragraph on the pupil's load",
       [](puptexttest::FetchedClass& f) { f.state.norms.SanitaryHomeMinutes = 0; },
       [](const Opened& o) {
         const auto& doc = o.report->Views().RichView1;
         int term = -1;
         for (int i = 0; i < doc.ItemCount(); ++i)
           if (doc.Item(i).text == "Домашняя загруженность в целом") term = i;
         ASSERT_GE(term, 0);
         EXPECT_TRUE(doc.Item(term + 1).text.starts_with("  На нем указано:")) << doc.Item(term + 1).text;
       }},
      {"the most daily minutes of the class: first place, labelled 1",
       [](puptexttest::FetchedClass& f) { f.state.GridOnLinePup.SetCell(68, f.state.model.CurrentPupil, "999"); },
       [&](const Opened& o) {
         const auto& doc = o.report->Views().RichView1;
         EXPECT_EQ(CountTexts(doc, "  Как видим школьник занял 1-ое место среди 25 учащихся класса с которыми "
                                   "проводились исследование."),
                   1);
         const Chart* chart = FindChart(doc, daily);
         ASSERT_NE(chart, nullptr);
         const auto& first = chart->SeriesAt(1).Points().at(0);
         EXPECT_EQ(first.label, "1");
         EXPECT_EQ(first.color, grids::Color{0xFF0000});
       }},
      {"another pupil's empty daily minutes: his bar is left out",
       [](puptexttest::FetchedClass& f) {
         const int other = f.state.model.CurrentPupil == 1 ? 2 : 1;
         f.state.GridOnLinePup.SetCell(68, other, "");
       },
       [&](const Opened& o) {
         EXPECT_TRUE(o.f->ui.messages.empty());
         const Chart* chart = FindChart(o.report->Views().RichView1, daily);
         ASSERT_NE(chart, nullptr);
         EXPECT_EQ(chart->SeriesAt(1).Count(), 24);
         EXPECT_EQ(chart->SeriesAt(3).Count(), 25);
       }},
      {"other pupils' empty communication and algebra minutes: they lose their bars, the report goes on",
       [](puptexttest::FetchedClass& f) {
         const int p = f.state.model.CurrentPupil;
         f.state.GridOnLinePup.SetCell(91, p == 3 ? 4 : 3, "");
         f.state.GridOnLinePup.SetCell(12, p == 5 ? 6 : 5, "");
       },
       [](const Opened& o) {
         EXPECT_TRUE(o.f->ui.messages.empty()) << o.f->ui.messages.front();
         const auto& doc = o.report->Views().RichView1;
         const Chart* communication = FindChart(doc, "Распределение учащихся по коммуникабельности");
         ASSERT_NE(communication, nullptr);
         EXPECT_EQ(communication->SeriesAt(1).Count(), 24);
         const Chart* minutes = FindChart(doc, "Распределение учащихся по времени подготовки домашнего задания по " +
                                                   o.f->state.norms.SubjectNamesDative[1] + " в минутах");
         ASSERT_NE(minutes, nullptr);
         EXPECT_EQ(minutes->SeriesAt(1).Count(), 24);
         // The last section is there in full: a block per subject, the last one's charts included.
         EXPECT_GE(doc.FindCheckpoint("Predm"), 0);
         EXPECT_EQ(CountTexts(doc, " ОБРАЗОВАТЕЛЬНЫЕ ПОКАЗАТЕЛИ ПО "), 10);
         int interest_charts = 0;
         for (const auto& item : doc.Items())
           if (item.chart && item.chart->TitleText() == "Интерес к предмету") ++interest_charts;
         EXPECT_EQ(interest_charts, 10);
       }},
      {"interest in a subject: the class bar on the 0 to 20 basis of its neighbours",
       [](puptexttest::FetchedClass& f) {
         f.state.GridOnLinePrep.SetCell(9, 1, "85");  // the class's interest in algebra, 100-point
         f.state.model.SubjectInterest100[1] = 85;
         f.state.model.TeacherTable[1][classdata::kTeacherInterest20] = 17;
       },
       [](const Opened& o) {
         const Chart* chart = FindChart(o.report->Views().RichView1, "Интерес к предмету");
         ASSERT_NE(chart, nullptr);
         // 85 / 10 × 2, not 17 × 2
         EXPECT_DOUBLE_EQ(fixtures::PointLabelled(chart->SeriesAt(1), "Класс"), 17);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto o = Open(Spec(9, 25), 0, -1, 0, c.edit);
    c.check(o);
  }
}
