/*
 * Checks SpecReport. On FormShow it stores each pupil's exam recommendation per subject in the
 * model, builds physics-maths, chemistry-biology and humanities tables and charts, and lays
 * everything into the RichView1 document. It also builds a contents document, rvTop, whose tagged
 * texts jump to RichView1's checkpoints. FillExamGrid is first checked on its own, with its rules
 * traced by hand. The report tests use small classes from MakeClass and check the stored
 * recommendations, the order and look of the tables and charts, the exact dump of both documents,
 * subjects that depend on the grade, empty classes, where names come from by DataVersion, the
 * print title and the style sheet.
 */
#include "views/specialisationreport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/numbertext.h"
#include "specialisationreportclass.h"

using reportmodel::ItemKind;
using platform::RealText;
using reportmodel::RichDocument;
using spectest::MakeClass;
using views::SpecReport;

namespace {

// Forces '.' as the decimal separator for the scope of the test and restores the previous one on
// exit, so that expected texts such as 15.3 match.
struct PointSeparator {
  char saved = platform::DecimalSeparator();
  PointSeparator() { platform::SetDecimalSeparator('.'); }
  ~PointSeparator() { platform::SetDecimalSeparator(saved); }
};

// Builds and shows a report that has the class's name grids, as most report tests need.
std::unique_ptr<SpecReport> Build(spectest::SpecClass& c) {
  auto report = std::make_unique<SpecReport>(c.state, c.ui, c.Names());
  report->FormShow();
  return report;
}

// Index of the first text item with exactly this text at or after `from`, or -1.
int FindText(const RichDocument& doc, const std::string& text, int from = 0) {
  for (int i = from; i < doc.ItemCount(); ++i)
    if (doc.Item(i).kind == ItemKind::Text && doc.Item(i).text == text) return i;
  return -1;
}

// The dump lines of items [from, to).
std::string DumpRange(const RichDocument& doc, int from, int to) {
  // Splits the dump into lines, keeping each newline, so that a joined range compares directly
  // with literal text ending in "\n".
  std::string all = doc.dump();
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t nl; (nl = all.find('\n', start)) != std::string::npos; start = nl + 1)
    lines.push_back(all.substr(start, nl - start + 1));
  // Checkpoint lines belong to the item after them: count items, not lines.
  std::string out;
  int item = 0;
  for (const std::string& line : lines) {
    const bool checkpoint = line.starts_with("checkpoint ");
    // The counter moves only on non-checkpoint lines, so a checkpoint line is kept with the item
    // that follows it. For example, the range [3, 4) takes a checkpoint set before item 3 together
    // with item 3's own line.
    if (item >= from && item < to) out += line;
    if (!checkpoint) ++item;
  }
  return out;
}

std::vector<std::string> Labels(const charts::Series& series) {
  std::vector<std::string> labels;
  for (const auto& point : series.Points()) labels.push_back(point.label);
  return labels;
}

}  // namespace

// ---- the exam table and the recommendation ----

struct ExamCase {
  double knowledge;
  int absolute_load;
  int interest;  // doubled in the table
  int home_minutes;
  std::string reserve;
  double recommendation;
  std::string weekly;  // with 3 lessons a week
};

TEST(SpecExamGrid, RecommendationReserveAndWeeklyLoadByHand) {
  PointSeparator point;
  // The reserve is 20 less a fifth of the absolute load, read as an integer: 20 gives 16 and 60
  // gives 8. The weekly load is the home minutes times 3 lessons, written in hours and minutes: 50
  // × 3 = 150 gives "2 ч 30 м". In these cases a reserve of 12, 16 or 20 adds 1, 3 or 5 to the
  // knowledge. A doubled interest of 8 or 4 takes 1 off.
  const ExamCase cases[] = {
      // d = 16 > 10: 12.3 + 3 = 15.3; interest 14 > 12 adds 1.
      {12.3, 20, 7, 50, "16", 16.3, "2 ч 30 м"},
      // d = 8: the integer of 11.6; interest 12 adds nothing, 8 takes 1 off.
      {11.6, 60, 6, 15, "8", 12, "0 ч 45 м"},
      {11.6, 60, 4, 0, "8", 11, "0 ч 0 м"},
      // d exactly 10 takes the integer branch.
      {11.6, 50, 6, 20, "10", 12, "1 ч 0 м"},
      // d = 20: 18 + 5 + 1 = 24, capped to 19.
      {18, 0, 9, 1230, "20", 19, "61 ч 30 м"},
      // 13 + 5 + 1 = 19 stands; 13.1 + 5 + 1 = 19.1 is capped.
      {13, 0, 7, 0, "20", 19, "0 ч 0 м"},
      {13.1, 0, 7, 0, "20", 19, "0 ч 0 м"},
      // No lower bound: the integer of 0.4, less 1.
      {0.4, 100, 2, 0, "0", -1, "0 ч 0 м"},
      // Integer of a half goes to the even neighbour; the reserve 20 − 58/5 = 8.4 reads 8.
      {12.5, 58, 5, 0, "8", 12, "0 ч 0 м"},
      {13.5, 58, 5, 0, "8", 14, "0 ч 0 м"},
  };
  for (const ExamCase& t : cases) {
    SCOPED_TRACE(RealText(t.knowledge) + " / " + std::to_string(t.absolute_load));
    classdata::ClassModel m;
    // Only pupil 1 and subject 2 are set. The call fills one pupil row for subject 2 at 3 lessons
    // a week.
    m.PupilKnowledgePerLoad[1][2] = t.knowledge;
    m.PupilAbsoluteLoad[1][2] = t.absolute_load;
    m.PupilSubjectInterest[1][2] = t.interest;
    m.PupilHomeMinutes[1][2] = t.home_minutes;
    grids::StringGrid grid(6, 2);
    views::FillExamGrid(m, 1, 2, grid, 3);
    EXPECT_EQ(grid.Cell(1, 1), RealText(t.knowledge));
    // The interest column shows twice the stored interest.
    EXPECT_EQ(grid.Cell(2, 1), std::to_string(2 * t.interest));
    EXPECT_EQ(grid.Cell(3, 1), t.weekly);
    EXPECT_EQ(grid.Cell(4, 1), t.reserve);
    // The recommendation is stored in the model as well as written to column 5.
    EXPECT_DOUBLE_EQ(m.ExamRecommendation[1][2], t.recommendation);
    EXPECT_LE(m.ExamRecommendation[1][2], 19.0);
    EXPECT_EQ(grid.Cell(5, 1), RealText(t.recommendation));
    // Other subjects are not touched.
    EXPECT_EQ(m.ExamRecommendation[1][1], 0);
  }
}

TEST(SpecExamGrid, HeadingsAndNoPupils) {
  classdata::ClassModel m;
  m.ExamRecommendation[1][1] = 7;
  grids::StringGrid grid(6, 1);
  // With a count of 0, only the heading row is written, and the stored recommendation 7 is left as
  // it was.
  views::FillExamGrid(m, 0, 1, grid, 5);
  const std::vector<std::string> heads = {"", "Знания", "Интерес", "НедельнНагр", "Резерв", "Рекомендация"};
  for (int col = 0; col < 6; ++col) EXPECT_EQ(grid.Cell(col, 0), heads[static_cast<size_t>(col)]);
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(m.ExamRecommendation[1][1], 7);
  // A count past the model's slots is cut to them.
  grids::StringGrid big(6, 1);
  views::FillExamGrid(m, classdata::kMaxPupils + 5, 1, big, 5);
  // The grid grows to kMaxPupils pupil rows plus the heading row.
  EXPECT_EQ(big.RowCount(), classdata::kMaxPupils + 1);
}

TEST(SpecExamGrid, MinutesToText) {
  // The text is parsed as a minute count and split by 60: 3690 gives 61 hours 30 minutes. Text
  // that is not a number throws instead of giving zero.
  EXPECT_EQ(views::MinutesToText("150"), "2 ч 30 м");
  EXPECT_EQ(views::MinutesToText("3690"), "61 ч 30 м");
  EXPECT_EQ(views::MinutesToText("45"), "0 ч 45 м");
  EXPECT_THROW(views::MinutesToText("x"), platform::ConversionError);
}

// ---- the whole report on a small class ----

TEST(SpecReport, StoresEveryRecommendationOfTheClass) {
  PointSeparator point;
  // A grade 9 class. Subject 10, informatics, is raised for pupil 1 so that the cap applies.
  auto c = MakeClass(9);
  // One pupil tops out in informatics: 18 + 5 + 1 = 24 -> 19.
  c->state.model.PupilKnowledgePerLoad[1][10] = 18;
  c->state.model.PupilAbsoluteLoad[1][10] = 0;
  c->state.model.PupilSubjectInterest[1][10] = 9;
  auto report = Build(*c);
  // An empty message list shows the build raised no error. On failure the first message is
  // printed.
  ASSERT_TRUE(c->ui.messages.empty()) << c->ui.messages.front();
  const auto& r = c->state.model.ExamRecommendation;
  // Pupil 1: reserve 16, interest 12: k + 3.  Pupil 2: reserve 12, interest 14: k + 1 + 1.
  // Pupil 3: reserve 8, interest 16: integer of k, + 1.
  EXPECT_DOUBLE_EQ(r[1][1], 14.1);
  EXPECT_DOUBLE_EQ(r[2][4], 14.4);
  EXPECT_DOUBLE_EQ(r[3][4], 14);
  EXPECT_DOUBLE_EQ(r[3][5], 15);  // 13.5 -> 14, + 1
  EXPECT_DOUBLE_EQ(r[1][10], 19);
  for (int p = 1; p <= 3; ++p)
    for (int s = 1; s <= 10; ++s) EXPECT_LE(r[p][s], 19.0);
  EXPECT_EQ(r[4][1], 0);  // past PupilCount nothing is written
  // Subject 11 is never written, because subjects run from 1 to 10.
  EXPECT_EQ(r[1][11], 0);

  // The exam tables are in the document in ascending order of the recommendation.
  const RichDocument& doc = report->Views().RichView1;
  // An informatics exam table is recognised by the subject name in its corner cell.
  int grids = 0;
  for (const auto& item : doc.Items()) {
    if (!item.grid || item.grid->grid.Cell(0, 0) != c->state.norms.SubjectNames[10]) continue;
    ++grids;
    const auto& g = item.grid->grid;
    // Rows run in ascending recommendation. Pupil 1's capped 19 sits in the last row (row 3), and
    // Петров, pupil 2, comes first.
    EXPECT_EQ(g.Cell(0, 1), "Петров");
    EXPECT_EQ(g.Cell(5, 3), "19");
    EXPECT_EQ(g.Cell(5, 1), RealText(r[2][10]));
    // Every exam table is placed at 545 by 750.
    EXPECT_EQ(item.grid->width, 545);
    EXPECT_EQ(item.grid->height, 750);
  }
  EXPECT_EQ(grids, 1);
}

TEST(SpecReport, ProfileTablesAndChartsOfGradeNine) {
  PointSeparator point;
  auto c = MakeClass(9);
  auto& m = c->state.model;
  m.PupilSubjectValues[2][1] = 7;
  m.PupilSubjectValues[2][2] = 8;   // (7 + 8) / 2 = 7.5 -> 8
  m.PupilSubjectValues[2][3] = 5;
  m.PupilSubjectValues[2][5] = 6;   // 5.5 -> 6
  m.PupilSubjectValues[2][4] = 1;
  m.PupilSubjectValues[2][6] = 2;
  m.PupilSubjectValues[2][7] = 3;
  m.PupilSubjectValues[2][8] = 4;   // 10 / 4 = 2.5 -> 2
  // Halves round to the even neighbour here too: 7.5 gives 8 and 5.5 gives 6, but 2.5 gives 2.
  auto report = Build(*c);
  ASSERT_TRUE(c->ui.messages.empty());
  const RichDocument& doc = report->Views().RichView1;
  std::vector<std::shared_ptr<reportmodel::GridControl>> grids;
  for (const auto& item : doc.Items())
    if (item.grid) grids.push_back(item.grid);
  // At grade 9 the document holds three profile tables, the specialisation table and ten exam
  // tables.
  ASSERT_EQ(grids.size(), 14u);

  // Physics-maths sorted by its column 1 ascending: Иванов 11, Петров 12, Сидоров 13.
  const auto& fm = grids[0]->grid;
  // Three pupils plus the heading row.
  ASSERT_EQ(fm.RowCount(), 4);
  const std::vector<std::string> fm_heads = {"", "Физ-мат", "Способн", "Развитие", "нед.нагр(мин)", "Инт.мат", "Инт.физ"};
  for (int col = 0; col < 7; ++col) EXPECT_EQ(fm.Cell(col, 0), fm_heads[static_cast<size_t>(col)]);
  const std::vector<std::string> petrov_fm = {"Петров", "12", "8", "11", "140", "14", "14"};
  for (int col = 0; col < 7; ++col) EXPECT_EQ(fm.Cell(col, 2), petrov_fm[static_cast<size_t>(col)]);
  EXPECT_EQ(grids[0]->width, 575);
  // Value cells are centred and the name column is left-aligned.
  EXPECT_EQ(grids[0]->Look(2, 1).alignment, reportmodel::CellAlignment::Center);
  EXPECT_EQ(grids[0]->Look(0, 1).alignment, reportmodel::CellAlignment::Left);
  // Every table bands its rows below the headings: odd rows grey, even rows white.
  for (size_t i = 0; i < grids.size(); ++i) {
    const auto& g = *grids[i];
    EXPECT_EQ(g.Look(1, 0).background, std::nullopt) << "table " << i;
    for (int row = 1; row < g.grid.RowCount(); ++row) {
      for (int col : {0, g.grid.ColCount() - 1}) {
        // Only the first and last columns are checked in each row.
        EXPECT_EQ(g.Look(col, row).background, grids::Color{row % 2 == 1 ? 0xE4E4E4u : 0xFFFFFFu})
            << "table " << i << " row " << row << " col " << col;
      }
    }
  }

  // Chemistry-biology descends with the pupils, so the sort reverses them.
  const auto& hb = grids[1]->grid;
  EXPECT_EQ(hb.Cell(0, 1), "Сидоров");
  const std::vector<std::string> petrov_hb = {"Петров", "11", "6", "11", "80", "14", "14"};
  for (int col = 0; col < 7; ++col) EXPECT_EQ(hb.Cell(col, 2), petrov_hb[static_cast<size_t>(col)]);

  const auto& g = grids[2]->grid;
  // The humanities table has two more interest columns, 9 columns against 7, and is 645 wide
  // against 575.
  EXPECT_EQ(g.ColCount(), 9);
  EXPECT_EQ(grids[2]->width, 645);
  const std::vector<std::string> petrov_g = {"Петров", "11", "2", "11", "200", "14", "14", "14", "14"};
  for (int col = 0; col < 9; ++col) EXPECT_EQ(g.Cell(col, 2), petrov_g[static_cast<size_t>(col)]);

  const auto& spec = grids[3]->grid;
  // Columns 1 to 10 are headed with short subject names, and the values are written as real
  // numbers.
  EXPECT_EQ(spec.Cell(1, 0), "мат");
  EXPECT_EQ(spec.Cell(10, 0), "инф");
  EXPECT_EQ(spec.Cell(0, 3), "Сидоров");
  EXPECT_EQ(spec.Cell(5, 3), RealText(13.5));
  EXPECT_EQ(spec.Cell(10, 1), RealText(12.0));

  // Profile charts: one bar per pupil in the sorted order, labelled with the names, own colour.
  std::vector<std::shared_ptr<charts::Chart>> charts;
  for (const auto& item : doc.Items())
    if (item.chart) charts.push_back(item.chart);
  // Three profile charts and ten exam charts.
  ASSERT_EQ(charts.size(), 13u);
  EXPECT_EQ(charts[0]->TitleText(), "Физ-мат (20бл.)");
  EXPECT_EQ(charts[1]->TitleText(), "Хим-био (20бл.)");
  EXPECT_EQ(charts[2]->TitleText(), "Гум. (20бл.)");
  const charts::Series& fm_bars = charts[0]->SeriesAt(0);
  EXPECT_EQ(fm_bars.Kind(), charts::SeriesKind::HorizBar);
  EXPECT_EQ(Labels(fm_bars), (std::vector<std::string>{"Иванов", "Петров", "Сидоров"}));
  // The bars follow the table's sorted order and take its column-1 value. No colour is set on a
  // bar.
  EXPECT_EQ(fm_bars.Points()[2].value, 13);
  EXPECT_FALSE(fm_bars.Points()[0].color.has_value());
  EXPECT_EQ(Labels(charts[1]->SeriesAt(0)), (std::vector<std::string>{"Сидоров", "Петров", "Иванов"}));
  // Profile charts are 200 by 700; exam charts are 300 by 700.
  EXPECT_EQ(charts[0]->width, 200);
  EXPECT_EQ(charts[0]->height, 700);
  // Exam charts: ascending recommendation; algebra: Сидоров 13 -> 14, Иванов 14.1, Петров 14.1.
  EXPECT_EQ(charts[3]->TitleText(), "Алгебра");
  EXPECT_EQ(charts[12]->TitleText(), "Информатика");
  EXPECT_EQ(charts[3]->width, 300);
  EXPECT_EQ(charts[3]->height, 700);
  const auto& alg = charts[3]->SeriesAt(0);
  EXPECT_EQ(Labels(alg), (std::vector<std::string>{"Сидоров", "Иванов", "Петров"}));
  EXPECT_DOUBLE_EQ(alg.Points()[0].value, 14);
  EXPECT_DOUBLE_EQ(alg.Points()[2].value, 14.1);
  // The series fields still point into the handed-over charts.
  EXPECT_EQ(report->Controls().Series6, &charts[0]->SeriesAt(0));
  EXPECT_EQ(report->Controls().Chart_Spo_F_M.SeriesCount(), 0);
}

TEST(SpecReport, ContentsDump) {
  auto c = MakeClass(9);
  auto report = Build(*c);
  const RichDocument& top = report->Views().rvTop;
  EXPECT_EQ(top.FormatCount(), 1);
  const std::string dump = top.dump();
  // Each entry's hotspot and its title text carry the same tag, while the number text has none. So
  // every entry adds two jump items.
  const std::string head =
      "text s=0 p=0 \"     \"\n"
      "text s=0 p=0 \"     \"\n"
      "text s=6 p=+ \"       ОГЛАВЛЕНИЕ: \"\n"
      "rule color=#808080 width=3\n"
      "text s=0 p=0 \"     \"\n"
      "text s=0 p=0 \"     \"\n"
      "hotspot p=0 tag=0\n"
      "text s=6 p=+ \" 0. \"\n"
      "text s=4 p=+ tag=0 \"В начало отчета\"\n"
      "hotspot p=0 tag=1\n"
      "text s=6 p=+ \" 1. \"\n"
      "text s=4 p=+ tag=1 \"Введение\"\n"
      "hotspot p=0 tag=2\n"
      "text s=6 p=+ \" 2. \"\n"
      "text s=4 p=+ tag=2 \"Физ-мат \"\n";
  EXPECT_TRUE(dump.starts_with(head)) << dump;
  const std::string middle =
      "text s=4 p=+ tag=6 \"Выбор экзамена\"\n"
      "text s=0 p=0 \"     \"\n"
      "text s=1 p=1 \"Расширенный выбор экзамена:\"\n"
      "hotspot p=0 tag=7\n"
      "text s=6 p=+ \" - \"\n"
      "text s=4 p=+ tag=7 \"алгебра\"\n";
  EXPECT_NE(dump.find(middle), std::string::npos) << dump;
  const std::string tail =
      "text s=4 p=+ tag=16 \"информатика\"\n"
      "text s=0 p=0 \"     \"\n"
      "text s=0 p=0 \"     \"\n";
  EXPECT_TRUE(dump.ends_with(tail)) << dump;
  // Seventeen entries, the same for every grade.
  EXPECT_EQ(top.JumpCount(), 34);
  // A grade 6 class gives an identical contents dump, so subjects that are absent at that grade
  // stay listed.
  auto low = MakeClass(6);
  EXPECT_EQ(Build(*low)->Views().rvTop.dump(), dump);
}

TEST(SpecReport, ContentsJumps) {
  auto c = MakeClass(9);
  auto report = Build(*c);
  const RichDocument& top = report->Views().rvTop;
  const RichDocument& doc = report->Views().RichView1;
  for (int jump = 0; jump < top.JumpCount(); ++jump) {
    // Each jump item is either a hotspot, which gives no target, or a tagged text whose tag
    // indexes SpecCheckpoints. That checkpoint must exist in RichView1.
    const auto& item = top.Item(top.JumpItemNo(jump));
    const auto target = report->ContentsJump(jump);
    if (item.kind == ItemKind::Hotspot) {
      EXPECT_FALSE(target.has_value());
      continue;
    }
    const int tag = std::get<int>(item.tag);
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(*target, views::SpecCheckpoints()[static_cast<size_t>(tag)]);
    EXPECT_GE(doc.FindCheckpoint(*target), 0);
  }
  // A jump number past the last one gives no target.
  EXPECT_FALSE(report->ContentsJump(top.JumpCount()).has_value());
}

TEST(SpecReport, DocumentDump) {
  auto c = MakeClass(9);
  auto report = Build(*c);
  const RichDocument& doc = report->Views().RichView1;
  EXPECT_EQ(doc.FormatCount(), 1);
  // The document's checkpoints match SpecCheckpoints in the same order.
  EXPECT_EQ(doc.CheckpointNames(), views::SpecCheckpoints());

  // The opening places checkpoints "0", "1" and "2" before the title, the introduction and the
  // physics-maths heading.
  const std::string opening =
      "checkpoint \"0\"\n"
      "text s=0 p=1 \"   РАСПРЕДЕЛЕНИЕ УЧАЩИХСЯ 9В класса. ПО ОБРАЗОВАТЕЛЬНЫМ СПЕЦИАЛИЗАЦИЯМ.\"\n"
      "rule color=#3C3C3C width=3\n"
      "text s=0 p=0 \"     \"\n"
      "checkpoint \"1\"\n"
      "text s=0 p=0 \" За основные критерии расчета образовательной специализации учащихся приняты их "
      "общий уровень развития, способности и интерес к соответствующим дисциплинам.\"\n"
      "text s=0 p=+ \" За профилирующие предметы по основным образовательным направлениям были приняты "
      "следующие учебные дисциплины: \"\n"
      "text s=0 p=0 \" - физико-математическая специализация - алгебра (геометрия), физика.\"\n"
      "text s=0 p=0 \" - химико-биологическая специализация - химия, биология.\"\n"
      "text s=0 p=0 \" - гуманитарная специализация - русский язык, литература, иностранный язык, история.\"\n"
      "text s=0 p=0 \"     Далее в табличном и графическом виде предствалены результаты исследований.\"\n"
      "text s=0 p=0 \"     \"\n"
      "checkpoint \"2\"\n"
      "text s=0 p=1 \" Физико - математическая специализация.\"\n"
      "text s=0 p=0 \"\"\n";
  const std::string dump = doc.dump();
  EXPECT_TRUE(dump.starts_with(opening)) << dump.substr(0, 2000);

  // Three charts side by side, parted by single blanks, then 15 spacer lines.
  const int charts_heading = FindText(doc, " Графики распределения учащихся по основным образовательным специализациям.");
  ASSERT_GT(charts_heading, 0);
  // Checks the six items after the charts heading, which are an empty text and three charts with
  // single-blank texts between them.
  const std::string side_by_side = DumpRange(doc, charts_heading + 1, charts_heading + 7);
  EXPECT_TRUE(side_by_side.starts_with("text s=0 p=0 \"\"\ncontrol chart p=1 200x700 \"Физ-мат (20бл.)\""))
      << side_by_side;
  EXPECT_NE(side_by_side.find("\ntext s=0 p=+ \" \"\ncontrol chart p=+ 200x700 \"Хим-био (20бл.)\""),
            std::string::npos)
      << side_by_side;
  EXPECT_NE(side_by_side.find("\ntext s=0 p=+ \" \"\ncontrol chart p=+ 200x700 \"Гум. (20бл.)\""),
            std::string::npos);
  // Fifteen items of five blanks follow the charts, and checkpoint "6" is set on the next item.
  for (int i = charts_heading + 7; i < charts_heading + 22; ++i) EXPECT_EQ(doc.Item(i).text, "     ");
  EXPECT_EQ(doc.Item(charts_heading + 22).checkpoints, std::vector<std::string>{"6"});

  // Empty paragraphs after the chemistry-biology and humanities tables.
  const int hb = FindText(doc, " Химико - биологическая специализация.");
  // The chemistry-biology table sits at hb + 2. Thirteen empty texts follow it before the
  // humanities heading at hb + 16.
  for (int i = hb + 3; i < hb + 16; ++i) EXPECT_EQ(doc.Item(i).text, "");
  EXPECT_EQ(doc.Item(hb + 16).text, " Гуманитарная специализация.");
  const int gum = hb + 16;
  EXPECT_EQ(doc.Item(gum + 2).grid->grid.Cell(1, 0), "Гуман");
  // Checkpoint "5" is carried by the ninth item after the humanities table at gum + 2.
  EXPECT_EQ(doc.Item(gum + 11).checkpoints, std::vector<std::string>{"5"});

  // The knowledge section and the first recommendation.
  const int know = FindText(doc, " Распределение по знаниям.");
  EXPECT_TRUE(doc.Item(know + 1).text.starts_with(
      "  Далее  приводится распределение учащихся по качеству знаний, получаемых за единицу школьной "
      "учебной нагрузки (1 урок + 1 домашнее задание."));
  EXPECT_EQ(doc.Item(know + 2).text,
            "  Обратите внимание, что при работе в программе возможна сортировка всех показателей "
            "таблиц, которая будет сохранена при распечатке отчета.");
  const std::string knowledge_tail =
      "text s=0 p=0 \"     \"\n"
      "text s=0 p=1 \" Рекомендации по выбору экзамена.\"\n"
      "text s=0 p=0 \"\"\n"
      "text s=0 p=0 \"     \"\n"
      "checkpoint \"7 alg\"\n"
      "text s=0 p=1 \" Рекомендация:Алгебра    \"\n"
      "text s=0 p=0 \"\"\n";
  // The specialisation table at know + 3 has 11 columns and 4 rows. Checkpoint "7 alg" then falls
  // on algebra's recommendation, which is followed by its 6-column exam table and a chart of 3
  // horizontal bars.
  EXPECT_EQ(DumpRange(doc, know + 4, know + 10), knowledge_tail);
  EXPECT_TRUE(DumpRange(doc, know + 3, know + 4).starts_with("control grid p=1 645x750 11x4 "));
  EXPECT_TRUE(DumpRange(doc, know + 10, know + 11).starts_with("control grid p=1 545x750 6x4 "));
  EXPECT_TRUE(DumpRange(doc, know + 11, know + 12).starts_with("control chart p=1 300x700 \"Алгебра\" hbar:3#"));
  // Every subject has its recommendation, table and chart at grade 9; the document ends with
  // informatics' chart.
  for (int s = 1; s <= 10; ++s) {
    // SpecCheckpoints entries 7 to 16 belong to subjects 1 to 10. Each one's item is followed by
    // an empty text, the subject's exam table and its chart.
    const int at = doc.FindCheckpoint(views::SpecCheckpoints()[static_cast<size_t>(s + 6)]);
    ASSERT_GE(at, 0);
    EXPECT_EQ(doc.Item(at).text, " Рекомендация:" + c->state.norms.SubjectNames[s]);
    EXPECT_EQ(doc.Item(at + 2).grid->grid.Cell(0, 0), c->state.norms.SubjectNames[s]);
    EXPECT_TRUE(doc.Item(at + 3).chart);
  }
  EXPECT_EQ(doc.Item(doc.ItemCount() - 1).chart->TitleText(), "Информатика");
  // The window's fields hold fresh controls after the hand-over.
  EXPECT_EQ(report->Controls().Grid_Alg.ColCount(), 5);
  EXPECT_EQ(report->Controls().Grid_Alg.Cell(0, 0), "");
}

struct GradeCase {
  int grade;
  bool physics;
  bool chemistry;
};

TEST(SpecReport, SubjectsAbsentAtLowGrades) {
  // Physics appears from grade 7 and chemistry from grade 8.
  const GradeCase cases[] = {{6, false, false}, {7, true, false}, {8, true, true}};
  for (const GradeCase& t : cases) {
    SCOPED_TRACE(t.grade);
    auto c = MakeClass(t.grade);
    // At grade 6 the physics-maths ability is subject 1 alone (9), and physics joins it from grade
    // 7. Below grade 8 the chemistry-biology ability is subject 5's 3 alone.
    c->state.model.PupilSubjectValues[1][1] = 9;
    c->state.model.PupilSubjectValues[1][2] = 4;
    c->state.model.PupilSubjectValues[1][5] = 3;
    c->state.model.PupilSubjectValues[1][3] = 6;
    auto report = Build(*c);
    ASSERT_TRUE(c->ui.messages.empty());
    const RichDocument& doc = report->Views().RichView1;
    EXPECT_EQ(doc.CheckpointNames(), views::SpecCheckpoints());
    const int fis = doc.FindCheckpoint("8 fis");
    const int him = doc.FindCheckpoint("9 him");
    if (t.physics) {
      EXPECT_EQ(doc.Item(fis).text, " Рекомендация:" + c->state.norms.SubjectNames[2]);
    } else {
      EXPECT_EQ(DumpRange(doc, fis, fis + 2),
                "checkpoint \"8 fis\"\ntext s=0 p=1 \" Физика отсутствует.\"\ntext s=0 p=0 \"\"\n");
    }
    if (t.chemistry) {
      EXPECT_EQ(doc.Item(him).text, " Рекомендация:" + c->state.norms.SubjectNames[3]);
    } else {
      EXPECT_EQ(DumpRange(doc, him, him + 2),
                "checkpoint \"9 him\"\ntext s=0 p=1 \" Химия отсутствует.\"\ntext s=0 p=0 \"\"\n");
    }
    int charts = 0;
    for (const auto& item : doc.Items()) charts += item.chart ? 1 : 0;
    // Three profile charts, eight exam charts, plus one each for physics and chemistry when the
    // grade has them.
    EXPECT_EQ(charts, 3 + 8 + (t.physics ? 1 : 0) + (t.chemistry ? 1 : 0));
    // Physics and chemistry are still computed and stored whatever the grade.
    EXPECT_GT(c->state.model.ExamRecommendation[1][2], 0);
    EXPECT_GT(c->state.model.ExamRecommendation[1][3], 0);

    // Pupil 1 (Иванов) stands first in both tables (lowest physics-maths, highest chem-bio last).
    const auto* fm = &doc.Item(doc.FindCheckpoint("2") + 2).grid->grid;
    const auto* hb = &doc.Item(doc.FindCheckpoint("3") + 2).grid->grid;
    const int fm_row = fm->FindRow(0, "Иванов");
    const int hb_row = hb->FindRow(0, "Иванов");
    EXPECT_EQ(fm->Cell(2, fm_row), t.grade >= 7 ? "6" : "9");  // (9 + 4) / 2 = 6.5 -> 6
    // The interest column of a subject that is absent at this grade reads "-".
    EXPECT_EQ(fm->Cell(6, fm_row), t.grade >= 7 ? "12" : "-");
    EXPECT_EQ(hb->Cell(2, hb_row), t.grade >= 8 ? "4" : "3");  // (6 + 3) / 2 = 4.5 -> 4
    EXPECT_EQ(hb->Cell(5, hb_row), t.grade >= 8 ? "12" : "-");
  }
}

TEST(SpecReport, NoPupilsStillBuildsTheDocument) {
  for (int pupils : {0, -3}) {
    SCOPED_TRACE(pupils);
    // A grade 9 class built with 0 as the second argument. Negative counts are then tried as well.
    auto c = MakeClass(9, 0);
    c->state.model.PupilCount = pupils;
    c->state.model.ExamRecommendation[1][1] = 5;
    auto report = Build(*c);
    ASSERT_TRUE(c->ui.messages.empty());
    // Nothing is written for a class without pupils, so the earlier 5 stays.
    EXPECT_EQ(c->state.model.ExamRecommendation[1][1], 5);
    const RichDocument& doc = report->Views().RichView1;
    EXPECT_EQ(doc.CheckpointNames(), views::SpecCheckpoints());
    int charts = 0;
    for (const auto& item : doc.Items()) {
      if (item.chart) {
        ++charts;
        EXPECT_EQ(item.chart->SeriesAt(0).Count(), 0);
      }
      if (item.grid) {
        EXPECT_EQ(item.grid->grid.RowCount(), 1);
      }
    }
    // The document keeps all 13 charts, each with an empty series, and every table keeps only its
    // heading row.
    EXPECT_EQ(charts, 13);
  }
}

TEST(SpecReport, NamesFromTheGridOfTheDataVersion) {
  struct NameCase {
    int version;
    std::string first;
  };
  // The first name of the specialisation table changes between versions 2 and 3, so the names come
  // from different grids.
  for (const NameCase& t : {NameCase{0, "Иванов"}, NameCase{2, "Иванов"}, NameCase{3, "М-Иванов"},
                            NameCase{4, "М-Иванов"}}) {
    auto c = MakeClass(9, 3, t.version);
    auto report = Build(*c);
    const RichDocument& doc = report->Views().RichView1;
    // The specialisation table is the third item after checkpoint "6".
    const auto& spec = doc.Item(doc.FindCheckpoint("6") + 3).grid->grid;
    EXPECT_EQ(spec.Cell(0, 1), t.first) << t.version;
  }
  // Without the matrix window's grids the names stay empty.
  auto c = MakeClass(9);
  // Built without name grids. The build still raises no message, and the name cells stay empty.
  SpecReport report(c->state, c->ui);
  report.FormShow();
  EXPECT_TRUE(c->ui.messages.empty());
  EXPECT_EQ(report.Views().RichView1.Item(report.Views().RichView1.FindCheckpoint("2") + 2).grid->grid.Cell(0, 1), "");
}

TEST(SpecReport, PrintTitleOfTheBuiltClass) {
  auto c = MakeClass(9);
  c->state.model.ClassLetterIndex = 4;
  SpecReport report(c->state, c->ui, c->Names());
  // Before the show the title uses the current grade and letter index.
  EXPECT_EQ(report.PrintTitle(), "Report_Spec_9 4 класс");
  report.FormShow();
  // A later class does not rename a document that was built for this one.
  c->state.model.ClassGrade = 11;
  c->state.model.ClassLetterIndex = 1;
  EXPECT_EQ(report.PrintTitle(), "Report_Spec_9 4 класс");
}

TEST(SpecReport, StyleSheetHasTheSecondFontStyle) {
  auto c = MakeClass(9);
  SpecReport report(c->state, c->ui);
  const auto& sheet = report.Views().RichView1.Styles();
  // Eight text styles. Styles 6 and 7 are both named "Font Style", and style 7 is coloured
  // 0x00FFFF.
  ASSERT_EQ(sheet.TextStyleCount(), 8);
  EXPECT_EQ(sheet.TextStyleAt(6).name, "Font Style");
  EXPECT_EQ(sheet.TextStyleAt(7).name, "Font Style");
  EXPECT_EQ(sheet.TextStyleAt(7).color, grids::Color{0x00FFFF});
  // rvTop uses the same sheet object as RichView1, so style numbers mean the same in both dumps.
  EXPECT_EQ(&report.Views().rvTop.Styles(), &sheet);
}
