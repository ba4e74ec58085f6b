/*
 * Checks views::ClassReport, which fills its grids and numbered Chart controls from the class
 * model and norms in FillTables, then, through Open or FormShow, lays them into the RichView1
 * report document and the rvTop contents list. The Outline helper turns the document into
 * per-checkpoint lists of headings, pictures, charts and grids, so whole sections can be compared
 * at once. The cases cover how the data version sets the number of sections and contents entries
 * and how the grade puts dashes in subject columns. They also cover table and chart values traced
 * by hand from the model, the filtering and ordering of subject and pupil charts, cell looks, the
 * print title, a build stopped by bad data, and a class with no pupils.
 */
#include "views/classreport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "classreportclass.h"
#include "platform/numbertext.h"

using classreporttest::Fetch;
using classreporttest::Open;
using reportmodel::ItemKind;
using reportmodel::RichDocument;
using grids::StringGrid;

namespace {

// The document as sections: per checkpoint, its centred texts, pictures, charts (size and
// title) and grids (size), in order.
std::map<std::string, std::vector<std::string>> Outline(const RichDocument& doc) {
  // Items that come before any checkpoint would land in a section named "-", so the size check
  // against the expected map also proves that the first item carries a checkpoint.
  std::map<std::string, std::vector<std::string>> sections;
  std::string current = "-";
  for (const auto& item : doc.Items()) {
    // An item may carry several checkpoints; it goes into the last one, and items carrying none
    // stay in the section of the nearest earlier checkpoint.
    if (!item.checkpoints.empty()) current = item.checkpoints.back();
    auto& out = sections[current];
    // A chart that does not open a new paragraph stands beside the one before it and gets a "+"
    // prefix; for example, each mark pie follows its bar chart as "+chart 260x177 ...".
    const std::string beside = item.new_paragraph ? "" : "+";
    // Only centred headings are kept, that is texts that open a paragraph in paragraph style 1;
    // body texts and spacers are skipped.
    if (item.kind == ItemKind::Text && item.new_paragraph && item.paragraph_style == 1) out.push_back("c " + item.text);
    if (item.kind == ItemKind::Picture) out.push_back("picture " + item.picture->name);
    if (item.chart)
      out.push_back(beside + "chart " + std::to_string(item.chart->width) + "x" + std::to_string(item.chart->height) +
                    " " + item.chart->TitleText());
    if (item.grid)
      out.push_back("grid " + std::to_string(item.grid->width) + "x" + std::to_string(item.grid->height));
  }
  return sections;
}

// Builds the expected entries for a run of charts that share one size, each opening its own
// paragraph, so none gets the "+" prefix.
std::vector<std::string> Charts(const std::string& size, const std::vector<std::string>& titles) {
  std::vector<std::string> out;
  for (const auto& t : titles) out.push_back("chart " + size + " " + t);
  return out;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Returns the first series of the numbered chart by reference, so the report must outlive any use
// of it.
const charts::Series& Bars(views::ClassReport& r, int chart) { return r.Controls().Chart[chart].SeriesAt(0); }

std::vector<std::string> Labels(const charts::Series& s) {
  std::vector<std::string> out;
  for (const auto& p : s.Points()) out.push_back(p.label);
  return out;
}

std::vector<double> Values(const charts::Series& s) {
  std::vector<double> out;
  for (const auto& p : s.Points()) out.push_back(p.value);
  return out;
}

}  // namespace

TEST(ClassReport, FetchedClassDocumentHasEverySectionWithItsTablesAndCharts) {
  auto f = Fetch(9, 2);
  ASSERT_EQ(f->state.model.DataVersion, 4);
  // The source directory is passed so the picture can be found; with a directory that does not
  // exist, the picture is left out of section 0.
  auto report = Open(*f, TALVERIA_SOURCE_DIR);
  ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
  const RichDocument& doc = report->Views().RichView1;
  EXPECT_EQ(doc.CheckpointNames(), views::ReaportCheckpoints());
  EXPECT_EQ(doc.FormatCount(), 1);
  EXPECT_EQ(report->Views().rvTop.FormatCount(), 1);

  const auto outline = Outline(doc);
  const std::string psych = "   ПСИХОЛОГО-СОЦИОЛОГИЧЕСКИЕ ПОКАЗАТЕЛИ УЧАЩИХСЯ ";
  std::vector<std::string> marks = {"c  РАСПРЕДЕЛЕНИЕ ОТМЕТОК."};
  const char* subjects[11] = {"в целом.", "по алгебре.", "по физике.", "по химии.", "по истории.", "по биологии.",
                              "по ин. языку.", "по литературе.", "по рус. языку.", "по географии.", "по информатике."};
  // The mark distribution section has 11 pairs, the whole class first and then ten subjects. Each
  // pair is a 324x177 bar chart followed by a 260x177 pie beside it.
  for (int r = 0; r <= 10; ++r) {
    std::string pie = std::string("Распределение отметок ") + subjects[r];
    // The pies for rows 6 and 7 carry an extra space after "по", while their bar charts do not;
    // for example, row 6 gives "по ин. языку." on the bar and "по  ин. языку." on the pie.
    if (r == 6) pie = "Распределение отметок по  ин. языку.";
    if (r == 7) pie = "Распределение отметок по  литературе.";
    marks.push_back("chart 324x177 Распределение отметок " + std::string(subjects[r]));
    marks.push_back("+chart 260x177 " + pie);
  }
  const std::map<std::string, std::vector<std::string>> expected = {
      {"0", {"c  ТОРВЕНИК.", "c  ЧЕРНОВИК!!!.", "picture ZEV_Pict.jpg"}},
      {"1", {"c    ОБРАЗОВАТЕЛЬНЫЕ ПОКАЗАТЕЛИ  9 класса."}},
      {"2", {"c  СРЕДНЕСТАТИСТИЧЕСКИЕ ПОКАЗАТЕЛИ ПО ПРЕДМЕТАМ ДЛЯ ДАННОЙ ВОЗРАСТНОЙ КАТЕГОРИИ.", "grid 665x115"}},
      {"3", {"c  ПРОВЕДЕННЫЕ ИССЛЕДОВАНИЯ.", "grid 337x70"}},
      {"4", {"c  СРЕДНЕСТАТИСТИЧЕСКИЕ ПОКАЗАТЕЛИ КЛАССА.", "grid 295x114"}},
      {"5", {"c  ПРОФЕССИОНАЛЬНЫЕ ПОКАЗАТЕЛИ ПРЕПОДАВАТЕЛЕЙ.", "grid 670x418"}},
      {"6", Charts("630x130", {"Средний балл по 5-балльной шкале", "Средний балл по 20-балльной шкале",
                               "Оптимальная отметка в 5 бл."})},
      {"7", {"chart 630x130 Среднее время подготовки (мин)", "chart 282x210 Структура домашней загруженности (мин.).",
             "+chart 282x210 Структура домашней загруженности (мин.)\n    при стандартной недельной нагрузке.",
             "chart 630x130 Среднее время подготовки (20 бл.)"}},
      {"8", Charts("630x130", {"Концентрация внимания (мин)", "Концентрация внимания (% от урока)",
                               "Эффективность уроков (20 бл.)"})},
      {"9", Charts("630x130", {"Интерес к предмету (относительная 20 бл. шкала)",
                               "Интерес к предмету  (субъективная шкала от 1 до 100 бл.)"})},
      {"10", Charts("630x130", {"Отношение к преподавателю  (20 бл.)"})},
      {"11", Charts("630x130", {"Относительная строгость оценки знаний  (20 бл.)",
                                "Абсолютная строгость оценки знаний  (20 бл.)"})},
      {"12", Charts("630x130", {"Требовательность (20 бл.)"})},
      {"13", Charts("630x130", {"Школьная тревожность (20 бл.)"})},
      {"14", Charts("630x130", {"Знания (20 бл.)"})},
      {"15", Join({Charts("630x130", {"Наиболее любимые преподаватели (количество при тройной выборке)",
                                      "Наиболее требовательные преподаватели (количество при тройной выборке)"}),
                   {"chart 282x210 Наиболее любимые преподаватели.",
                    "+chart 282x210 Наиболее требовательные преподаватели."}})},
      {"16", Charts("630x130", {"Воспитательный рейтинг (20бл.).", "Образовательный рейтинг (20бл.).",
                                "Общий рейтинг (20бл.)."})},
      {"17", marks},
      {"18", {"c    ОБРАЗОВАТЕЛЬНЫЕ ПОКАЗАТЕЛИ УЧАЩИХСЯ 9 класса.", "grid 655x800"}},
      {"19", Charts("650x220", {"Ср. время домашней подготовки (мин)", "Дом. нагрузка по предметам (20бл.)",
                                "Знания (20бл.)", "Память (20бл.)", "Интерес к учебе (20бл.)",
                                "Уровень развития (20бл.)", "Физико-математическая", "Химико-биологическая",
                                "Гуманитарная", "Средний балл (5-бл система)", "Средний балл (20бл. система)"})},
      {"20", {"c " + psych + "9 класса.", "grid 705x800"}},
      {"21", Join({Charts("650x200", {"Культура", "Потребность в образовании.", "Доброжелательность.",
                                      "Самооценка.", "Военное.", "Педагогическое.", "Религиозное."}),
                   {"c      "},
                   Charts("650x200", {"Спортивное.", "Экономическое.", "Художественно-эстетическое",
                                      "Юридическое.", "Профессиональная ценность."})})},
      {"22", {"c " + psych + "(дополнение) 9 класса.", "grid 436x633"}},
      {"23", Charts("650x200", {"Процентная выбрка \"Комуникабельность\"", "Процентная выбрка \"Лидерские качества\"",
                                "Процентная выбрка \"Физическое развитие\"",
                                "Процентная выбрка \"Интелектуальное развитие\""})},
  };
  // Each expected section must match item for item, and the size check that follows rules out any
  // extra section.
  for (const auto& [name, items] : expected) {
    ASSERT_TRUE(outline.contains(name)) << name;
    EXPECT_EQ(outline.at(name), items) << "section " << name;
  }
  EXPECT_EQ(outline.size(), expected.size());

  // Headings are followed by a dark rule; texts and spacers are all in text style 0.
  const int heading = doc.FindCheckpoint("1");
  // The first item after the checkpoint-1 heading is a rule in dark grey 0x3C3C3C, while section 0
  // opens with two texts and no rule.
  EXPECT_EQ(doc.Item(heading + 1).kind, ItemKind::Rule);
  EXPECT_EQ(doc.Item(heading + 1).rule.color, 0x3C3C3Cu);
  EXPECT_EQ(doc.Item(doc.FindCheckpoint("0")).kind, ItemKind::Text);
  EXPECT_EQ(doc.Item(doc.FindCheckpoint("0") + 1).kind, ItemKind::Text);
  EXPECT_NE(doc.Item(doc.FindCheckpoint("0")).kind, ItemKind::Rule);
  for (const auto& item : doc.Items())
    if (item.kind == ItemKind::Text) {
      EXPECT_EQ(item.text_style, 0) << item.text;
    }
  // Section 2's text continues with the reference sentence.
  const int text2 = doc.FindCheckpoint("2") + 4;
  EXPECT_TRUE(doc.Item(text2).text.starts_with("     В таблице приведены среднестатистические российские"));
  EXPECT_EQ(doc.Item(text2 + 1).text, " Эти значения приняты за точку отсчета образовательных показателй конкретного класса. ");
  EXPECT_FALSE(doc.Item(text2 + 1).new_paragraph);
  // The sections the document ends with: 23 charts closed by a spacer.
  EXPECT_EQ(doc.Item(doc.ItemCount() - 1).text, "     ");
}

TEST(ClassReport, ContentsAndSectionsFollowTheDataVersion) {
  struct Case {
    int version;
    int last;
  };
  // Maps the data version to the last section number: versions 0 and 1 end at 19, versions 2 and 3
  // at 21, and version 4 at 23. The document's checkpoint names must be that prefix of
  // ReaportCheckpoints.
  for (const Case& k : {Case{0, 19}, Case{1, 19}, Case{2, 21}, Case{3, 21}, Case{4, 23}}) {
    auto f = Fetch(8);
    f->state.model.DataVersion = k.version;
    auto report = Open(*f);
    ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
    const RichDocument& top = report->Views().rvTop;
    const RichDocument& doc = report->Views().RichView1;
    std::vector<std::string> checkpoints(views::ReaportCheckpoints().begin(),
                                         views::ReaportCheckpoints().begin() + k.last + 1);
    EXPECT_EQ(doc.CheckpointNames(), checkpoints) << k.version;
    int captions = 0;
    for (int jump = 0; jump < top.JumpCount(); ++jump) {
      const int item = top.JumpItemNo(jump);
      // The picture in the contents is a hotspot jump, and ContentsJump returns nullopt for it;
      // every other jump is a caption.
      if (top.Item(item).kind == ItemKind::Hotspot) {
        // A click on the picture does nothing.
        EXPECT_EQ(report->ContentsJump(jump), std::nullopt);
        continue;
      }
      // Caption tags count up from 0 in jump order, and ContentsJump returns the tag as text,
      // which is the name of the checkpoint to scroll to.
      const int tag = std::get<int>(top.Item(item).tag);
      EXPECT_EQ(tag, captions);
      EXPECT_EQ(report->ContentsJump(jump), std::to_string(tag));
      EXPECT_EQ(top.Item(item).text_style, 4);
      // The number text before it is plain text in style 6, no jump.
      const auto& number = top.Item(item - 1);
      // The number item before each caption is padded to two characters: tag 3 gives " 3. " and
      // tag 12 gives "12. ". It has text style 6 and no jump id, so only the caption is clickable.
      EXPECT_EQ(number.text, (tag < 10 ? " " : "") + std::to_string(tag) + ". ");
      EXPECT_EQ(number.text_style, 6);
      EXPECT_EQ(top.JumpIdOfItem(item - 1), -1);
      ++captions;
    }
    // One caption for each section, so version 0 gives 20 captions and version 4 gives 24.
    EXPECT_EQ(captions, k.last + 1) << k.version;
    EXPECT_EQ(top.Item(2).text, "       ОГЛАВЛЕНИЕ: ");
    EXPECT_EQ(top.Item(2).text_style, 6);
    EXPECT_FALSE(top.Item(2).new_paragraph);
    // The contents list ends with a mid-grey rule, 0x808080, which differs from the darker rule
    // under the document headings.
    EXPECT_EQ(top.Item(top.ItemCount() - 1).kind, ItemKind::Rule);
    EXPECT_EQ(top.Item(top.ItemCount() - 1).rule.color, 0x808080u);
  }
  // Entry captions with their blanks.
  auto f = Fetch(8);
  auto report = Open(*f);
  const RichDocument& top = report->Views().rvTop;
  std::vector<std::string> captions;
  for (const auto& item : top.Items())
    if (item.kind == ItemKind::Text && item.text_style == 4) captions.push_back(item.text);
  // A default fetch of grade 8 gives 24 captions, the same count as the version-4 case above.
  // Index 2 is the third caption, since the picture is not a text.
  ASSERT_EQ(captions.size(), 24u);
  EXPECT_EQ(captions[2], "Среднестатистические российские показатели ");
  EXPECT_EQ(captions[15], "Субъективное восприятие ");
  EXPECT_EQ(captions[23], "Социология (графики)");
  // A jump index equal to JumpCount is past the end and yields nullopt rather than a failure.
  EXPECT_EQ(report->ContentsJump(top.JumpCount()), std::nullopt);
}

TEST(ClassReport, GradeDecidesWhichSubjectsReadDash) {
  struct Case {
    int grade;
    bool physics;
    bool chemistry_national;
    bool chemistry_teachers;
  };
  // Grade 7: the national table strikes chemistry below grade 8, the teachers' table at grade 7
  // and below; grade 0 (no class loaded) strikes both.
  for (const Case& k : {Case{9, false, false, false}, Case{8, false, false, false}, Case{7, false, true, true},
                        Case{6, true, true, true}, Case{0, true, true, true}}) {
    // Grade 0 is reached by fetching grade 9 data and then clearing the grade, so the only
    // difference from the grade-9 case is the grade itself.
    auto f = Fetch(k.grade == 0 ? 9 : k.grade);
    f->state.model.ClassGrade = k.grade;
    views::ClassReport report(f->state, f->ui, f->Names(), "/nonexistent");
    report.FillTables();
    ASSERT_TRUE(f->ui.messages.empty());
    const StringGrid& national = report.Controls().AdvStringGrid3;
    const StringGrid& prep = report.Controls().Grid_Prep;
    const StringGrid& copy = report.Controls().Grid_Prep_Copy;
    // In the national table, column 2 is physics, column 3 chemistry and column 4 history; rows 1
    // to 4 hold the four norms. History is never struck, so the dash comes only from the grade
    // rules.
    for (int r = 1; r <= 4; ++r) {
      EXPECT_EQ(national.Cell(2, r) == "-", k.physics) << k.grade << " row " << r;
      EXPECT_EQ(national.Cell(3, r) == "-", k.chemistry_national) << k.grade << " row " << r;
      EXPECT_NE(national.Cell(4, r), "-");
    }
    // The teachers' table has subjects as columns, and rows 1 to 21 are indicators; column 1 is
    // never struck, and row 22 of column 3 stays empty whatever the grade.
    for (int r = 1; r <= 21; ++r) {
      EXPECT_EQ(prep.Cell(2, r) == "-", k.physics) << k.grade << " row " << r;
      EXPECT_EQ(prep.Cell(3, r) == "-", k.chemistry_teachers) << k.grade << " row " << r;
      EXPECT_NE(prep.Cell(1, r), "-");
    }
    EXPECT_EQ(prep.Cell(3, 22), "");
    // The copy keeps numbers in every row.
    for (int row = 1; row <= 10; ++row)
      for (int col = 1; col <= 22; ++col) EXPECT_NE(copy.Cell(col, row), "-");
  }
}

TEST(ClassReport, ReferenceStudiesRatingsAndTeacherTables) {
  auto f = Fetch(9);
  auto& m = f->state.model;
  auto& n = f->state.norms;
  n.NationalInterest[1] = 62;
  n.NationalInterest[2] = 67;
  m.ExtraStudyFlags = {0, 1, 0};
  m.ClassInterestRating = 11;
  m.ClassInterestRatingOnline = 0;
  // The percentage is the count over the pupil count, rounded to a whole number: 3 of 12 gives 25
  // and 1 of 12 gives 8.33, shown as 8.
  m.ChoiceCounts[5][4] = 3;  // of 12 pupils: 25 %
  m.ChoiceCounts[8][4] = 1;  // 8.33 %
  views::ClassReport report(f->state, f->ui, f->Names(), "/nonexistent");
  report.FillTables();
  const auto& c = report.Controls();
  // Row 4 of the national table is the interest norm on the 20-point scale: 62 / 5 gives 12.4 and
  // 67 / 5 gives 13.4.
  EXPECT_EQ(c.AdvStringGrid3.Cell(1, 4), "12.4");
  EXPECT_EQ(c.AdvStringGrid3.Cell(2, 4), "13.4");
  EXPECT_EQ(c.AdvStringGrid3.Cell(1, 2), std::to_string(n.NationalHomeMinutes[1]));
  EXPECT_EQ(c.AdvStringGrid3.Cell(6, 0), "Ино");
  EXPECT_EQ(c.AdvStringGrid3.Cell(0, 2), "Среднее время подготовки (мин)");
  EXPECT_EQ(c.AdvStringGrid1.Cell(1, 0), "+");
  EXPECT_EQ(c.AdvStringGrid1.Cell(1, 1), "+");
  EXPECT_EQ(c.AdvStringGrid1.Cell(1, 2), "-");
  EXPECT_EQ(c.AdvStringGrid2.Cell(0, 0), "Рейтинги класса в 20бл.");
  EXPECT_EQ(c.AdvStringGrid2.Cell(1, 1), std::to_string(m.ClassMarkRating));
  // Fetched data show the online interest rating, file data the file's.
  EXPECT_EQ(c.AdvStringGrid2.Cell(1, 4), "0");
  m.DataVersion = 2;
  views::ClassReport file_report(f->state, f->ui, f->Names(), "/nonexistent");
  file_report.FillTables();
  EXPECT_EQ(file_report.Controls().AdvStringGrid2.Cell(1, 4), "11");

  const StringGrid& prep = c.Grid_Prep;
  const StringGrid& copy = c.Grid_Prep_Copy;
  EXPECT_EQ(prep.Cell(0, 12), "Абсолютнаяная строгость");
  EXPECT_EQ(copy.Cell(12, 0), "Абс строгость");
  EXPECT_EQ(copy.RowCount(), 11);
  // The copy is left in the order of its column 21; find subject 4 by its number.
  const int row4 = copy.FindRow(22, "4");
  ASSERT_GT(row4, 0);
  EXPECT_EQ(copy.Cell(0, row4), "Ист");
  EXPECT_EQ(prep.Cell(4, 1), platform::RealText(platform::RoundToDigits(m.SubjectMark5[4], 2)));
  EXPECT_EQ(prep.Cell(4, 2), platform::RealText(m.SubjectMark20[4]));
  // Attention minutes become a percentage of a 40-minute lesson, rounded half to even; for
  // example, 30 minutes gives 75.
  EXPECT_EQ(prep.Cell(4, 7),
            platform::IntegerText(platform::RoundHalfEven(m.SubjectAttentionMinutes[4] / 40.0L * 100)));
  EXPECT_EQ(prep.Cell(4, 15), platform::RealText(platform::RoundToDigits(m.SubjectAnxiety[4], 1)));
  EXPECT_EQ(prep.Cell(4, 17), "25");
  EXPECT_EQ(prep.Cell(4, 18), "8");
  // Columns 17 and 18 of the copy hold the raw threefold-choice counts, while the teachers' table
  // shows percentages there, so only the other columns are compared one for one.
  EXPECT_EQ(copy.Cell(17, row4), std::to_string(m.ChoiceCounts3[5][4]));
  EXPECT_EQ(copy.Cell(18, row4), std::to_string(m.ChoiceCounts3[8][4]));
  for (int r = 1; r <= 16; ++r) EXPECT_EQ(copy.Cell(r, row4), prep.Cell(4, r)) << r;
  for (int r = 19; r <= 21; ++r) EXPECT_EQ(copy.Cell(r, row4), prep.Cell(4, r)) << r;
}

TEST(ClassReport, NationalRowsHoldTheGradesNormsPerSubject) {
  auto f = Fetch(9);
  auto& n = f->state.norms;
  // Per subject: mark, home minutes, attention minutes, interest on the 100-point scale.
  const struct {
    double mark;
    int minutes;
    double attention;
    int interest;
  } norms[11] = {{},
                 {3.875, 25, 31.5, 62},  {4.1, 30, 32.125, 67}, {3.95, 20, 30, 50},  {4.33, 15, 33.75, 71},
                 {4.05, 18, 34, 55},     {4.2, 22, 35.5, 48},   {4.4, 26, 29.25, 64}, {3.9, 28, 31, 58},
                 {4.15, 12, 36.5, 45},   {4.5, 17, 37, 73}};
  for (int s = 1; s <= 10; ++s) {
    n.NationalMark[s] = norms[s].mark;
    n.NationalHomeMinutes[s] = norms[s].minutes;
    n.NationalAttentionMinutes[s] = norms[s].attention;
    n.NationalInterest[s] = norms[s].interest;
  }
  views::ClassReport report(f->state, f->ui, f->Names(), "/nonexistent");
  report.FillTables();
  const StringGrid& national = report.Controls().AdvStringGrid3;
  // By hand: marks and attention minutes as they are, not rounded (3.875, 32.125); the interest
  // divided by 5 onto the 20-point scale (62 / 5 = 12.4, 48 / 5 = 9.6, 45 / 5 = 9).
  const std::vector<std::vector<std::string>> rows = {
      {"", "Алг", "Физ", "Хим", "Ист", "Био", "Ино", "Лит", "Рус", "Гео", "Инф"},
      {"Средний балл", "3.875", "4.1", "3.95", "4.33", "4.05", "4.2", "4.4", "3.9", "4.15", "4.5"},
      {"Среднее время подготовки (мин)", "25", "30", "20", "15", "18", "22", "26", "28", "12", "17"},
      {"Концентрация внимания (мин)", "31.5", "32.125", "30", "33.75", "34", "35.5", "29.25", "31", "36.5", "37"},
      {"Интерес к предмету (20бл.)", "12.4", "13.4", "10", "14.2", "11", "9.6", "12.8", "11.6", "9", "14.6"},
  };
  // The table has five rows, a header and four norms, and eleven columns, a label column and ten
  // subjects.
  ASSERT_EQ(national.RowCount(), 5);
  ASSERT_EQ(national.ColCount(), 11);
  for (int row = 0; row <= 4; ++row) {
    std::vector<std::string> cells;
    for (int col = 0; col <= 10; ++col) cells.push_back(national.Cell(col, row));
    EXPECT_EQ(cells, rows[static_cast<size_t>(row)]) << "row " << row;
  }
}

TEST(ClassReport, SubjectChartsShowTheStudiedSubjectsOnly) {
  auto f = Fetch(9);
  auto& m = f->state.model;
  // Fetched data mark no subject studied: every subject chart is empty but the standard load.
  {
    views::ClassReport report(f->state, f->ui, f->Names(), "/nonexistent");
    report.FillTables();
    for (int chart = 1; chart <= 25; ++chart) {
      if (chart == 10) continue;
      EXPECT_EQ(Bars(report, chart).Count(), 0) << chart;
    }
    EXPECT_EQ(Labels(Bars(report, 10)), (std::vector<std::string>{"Алг+Геом", "Физ", "Хим", "Ист", "Био", "Ино",
                                                                    "Лит", "Рус", "Гео", "Инф"}));
    // Each standard-load value is the home minutes rounded half to even, times the subject's
    // weight; for example, 41 minutes at weight 3 gives 123.
    for (int s = 1; s <= 10; ++s)
      EXPECT_DOUBLE_EQ(Bars(report, 10).Points()[s - 1].value,
                       static_cast<double>(platform::RoundHalfEven(m.SubjectHomeMinutes[s])) *
                           views::kStandardLoadWeights[s]);
  }
  // Only chemistry, subject 3, is unmarked, so each subject chart should show 9 bars with no
  // chemistry label.
  for (int s = 1; s <= 10; ++s) m.SubjectStudied[s] = s == 3 ? 0 : 1;
  views::ClassReport report(f->state, f->ui, f->Names(), "/nonexistent");
  report.FillTables();
  // Bars ascend, one per studied subject, labelled with the short name.
  const auto& marks = Bars(report, 1);
  ASSERT_EQ(marks.Count(), 9);
  for (int i = 1; i < 9; ++i) EXPECT_LE(marks.Points()[i - 1].value, marks.Points()[i].value);
  for (const auto& p : marks.Points()) {
    EXPECT_NE(p.label, "Хим");
    // The mark bars carry no colour of their own, unlike the mark-distribution pies below.
    EXPECT_FALSE(p.color.has_value());
  }
  const auto labels = Labels(marks);
  const auto alg = std::find(labels.begin(), labels.end(), "Алг") - labels.begin();
  // The bar value is the 5-point mark rounded to two digits, so the comparison uses the same
  // rounding rather than the raw model value.
  EXPECT_DOUBLE_EQ(marks.Points()[static_cast<size_t>(alg)].value, platform::RoundToDigits(m.SubjectMark5[1], 2));
  // The educational rating is sorted before the upbringing one; every chart has its points.
  for (int chart : {2, 9, 11, 19, 21, 22, 23, 24, 25}) EXPECT_EQ(Bars(report, chart).Count(), 9) << chart;
  EXPECT_EQ(Bars(report, 10).Count(), 10);
  // The home-load pie takes the rows in the order the interest chart left them.
  std::vector<std::string> interest = Labels(Bars(report, 8));
  // Chart 9 has no sort of its own and takes the rows in the order the interest chart, chart 8,
  // left them, so its labels must match chart 8's.
  EXPECT_EQ(Labels(Bars(report, 9)), interest);
  // The pies of chosen teachers follow the most-demanding order of Chart20.
  EXPECT_EQ(Labels(Bars(report, 21)), Labels(Bars(report, 20)));
  EXPECT_EQ(Labels(Bars(report, 22)), Labels(Bars(report, 20)));
  // Bar charts carry the average line.
  EXPECT_EQ(report.Controls().Chart[1].SeriesAt(1).average_of, 0);
  EXPECT_EQ(report.Controls().Chart[9].SeriesCount(), 1);
}

TEST(ClassReport, MarkDistributions) {
  auto f = Fetch(9);
  auto& m = f->state.model;
  // GradeCounts[0] is the whole class, with counts of the marks 2, 3, 4 and 5 in that order, and
  // feeds bar chart 26 and pie 27.
  m.GradeCounts[0] = {1, 2, 3, 4};
  m.GradeCounts[5] = {0, 0, 0, 0};
  views::ClassReport report(f->state, f->ui, f->Names(), "/nonexistent");
  report.FillTables();
  EXPECT_EQ(Values(Bars(report, 26)), (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(Labels(Bars(report, 26)), (std::vector<std::string>{"2", "3", "4", "5"}));
  const auto& pie = Bars(report, 27);
  EXPECT_EQ(Labels(pie), (std::vector<std::string>{"\"2\"-", "\"3\"-", "\"4\"-", "\"5\"-"}));
  // The pie slices for 2, 3, 4 and 5 are red, yellow, green and blue, in that order.
  EXPECT_EQ(pie.Points()[0].color, 0xFF0000u);
  EXPECT_EQ(pie.Points()[1].color, 0xFFFF00u);
  EXPECT_EQ(pie.Points()[2].color, 0x008000u);
  EXPECT_EQ(pie.Points()[3].color, 0x0000FFu);
  // A subject without marks: four zero bars, an empty pie.
  EXPECT_EQ(Values(Bars(report, 36)), (std::vector<double>{0, 0, 0, 0}));
  EXPECT_EQ(Bars(report, 37).Count(), 0);
  // Row 6 maps to charts 38 and 39, and only the pie's title has the doubled space.
  EXPECT_EQ(report.Controls().Chart[39].TitleText(), "Распределение отметок по  ин. языку.");
  EXPECT_EQ(report.Controls().Chart[38].TitleText(), "Распределение отметок по ин. языку.");
}

TEST(ClassReport, PupilGridsAndCharts) {
  auto f = Fetch(9, 2, 3);
  auto& m = f->state.model;
  for (int p = 1; p <= 3; ++p) {
    // The values are chosen so that each cell can be traced: indicator k of pupil p is 10k + p,
    // psychology value k is 20 - p - k, and the 20-point mark is 8 + p.
    for (int s = 1; s <= 10; ++s) m.PupilHomeMinutes[p][s] = 30 * p;
    for (int k = 0; k <= 7; ++k) m.PupilIndicators[p][k] = 10 * k + p;
    for (int k = 0; k <= 12; ++k) m.PupilPsychology[p][k] = 20 - p - k;
    m.PupilMeanMark[p] = 3 + p / 3.0;
    m.PupilMark20[p] = 8 + p;
    m.SociometryCommunication[p] = 50 - p;
    m.SociometryKnowledge[p] = 10 * p;
  }
  views::ClassReport report(f->state, f->ui, f->Names(), "/nonexistent");
  report.FillTables();
  ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
  auto& c = report.Controls();
  // Pupil 1 does 30 minutes in every subject and gets a weighted home load of 130; the chart below
  // shows 130, 259 and 389 for 30, 60 and 90 minutes.
  EXPECT_EQ(views::WeightedHomeMinutes(m, 1), 130);
  EXPECT_EQ(c.Grid_Pup.RowCount(), 4);
  EXPECT_EQ(c.Grid_Pup.Cell(11, 0), "Бл100");
  EXPECT_EQ(c.Grid_Pup2.Cell(13, 0), "ПрофЦенн");
  // Left in the order of its last chart's column: pupil 1 has the lowest 20-point mark.
  EXPECT_EQ(c.Grid_Pup.Cell(0, 1), "Pupil1");
  EXPECT_EQ(c.Grid_Pup.Cell(1, 1), "130");
  EXPECT_EQ(c.Grid_Pup.Cell(2, 1), "1");
  EXPECT_EQ(c.Grid_Pup.Cell(9, 1), "71");
  EXPECT_EQ(c.Grid_Pup.Cell(10, 1), "3.33");
  EXPECT_EQ(c.Grid_Pup.Cell(11, 1), "9");
  // Column 13 holds psychology value 12, which is 7, 6 and 5 for pupils 1 to 3, so pupil 1 ends up
  // in row 3. Its column 1 holds value 0, that is 20 - 1 - 0 = 19.
  EXPECT_EQ(c.Grid_Pup2.Cell(0, 3), "Pupil1");  // by column 13, descending values
  EXPECT_EQ(c.Grid_Pup2.Cell(1, 3), "19");
  EXPECT_EQ(Labels(c.Chart_Charge.SeriesAt(0)), (std::vector<std::string>{"Pupil1", "Pupil2", "Pupil3"}));
  EXPECT_EQ(Values(c.Chart_Charge.SeriesAt(0)), (std::vector<double>{130, 259, 389}));
  EXPECT_EQ(Values(c.Chart_Mark5.SeriesAt(0)), (std::vector<double>{3.33, 3.67, 4}));
  // The culture values fall as the pupil number rises, so the ascending chart lists pupil 3 first.
  EXPECT_EQ(Labels(c.Chart_Cult.SeriesAt(0)), (std::vector<std::string>{"Pupil3", "Pupil2", "Pupil1"}));
  EXPECT_EQ(c.Chart_Cost.SeriesCount(), 2);
  EXPECT_EQ(c.Chart_Cult.SeriesCount(), 1);
  // Sociometry: sorted by each column, then back by name.
  EXPECT_EQ(Labels(c.Chart[48].SeriesAt(0)), (std::vector<std::string>{"Pupil3", "Pupil2", "Pupil1"}));
  EXPECT_EQ(Values(c.Chart[51].SeriesAt(0)), (std::vector<double>{10, 20, 30}));
  EXPECT_EQ(c.Grid_sociology.Cell(0, 1), "Pupil1");
  EXPECT_EQ(c.Grid_sociology.Cell(1, 0), "Коммуник.");
  EXPECT_EQ(c.Grid_sociology.Cell(1, 1), "49");

  // File versions 0 to 2 take the names from the raw records grid; sociometry stays with the matrix.
  m.DataVersion = 2;
  views::ClassReport file_report(f->state, f->ui, f->Names(), "/nonexistent");
  file_report.FillTables();
  EXPECT_EQ(Labels(file_report.Controls().Chart_Charge.SeriesAt(0)), (std::vector<std::string>{"Old1", "Old2", "Old3"}));
  EXPECT_EQ(file_report.Controls().Grid_sociology.Cell(0, 1), "Pupil1");
}

TEST(ClassReport, PupilsWithoutNamesHaveNoSociometryBars) {
  auto f = Fetch(9, 2, 4);
  // No names are handed over: sociometry charts get no bars at all, while the per-pupil charts
  // keep one point for each of the four pupils with an empty label.
  views::ClassReport report(f->state, f->ui, {}, "/nonexistent");
  report.FormShow();
  ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
  const RichDocument& doc = report.Views().RichView1;
  int pupil_charts = 0;
  for (const auto& item : doc.Items()) {
    if (!item.chart) continue;
    const std::string title = item.chart->TitleText();
    if (title.starts_with("Процентная выбрка")) {
      EXPECT_EQ(item.chart->SeriesAt(0).Count(), 0) << title;
    } else if (title == "Знания (20бл.)" || title == "Культура") {
      ++pupil_charts;
      EXPECT_EQ(Labels(item.chart->SeriesAt(0)), std::vector<std::string>(4, "")) << title;
    }
  }
  EXPECT_EQ(pupil_charts, 2);
}

TEST(ClassReport, HeadingsNameTheGradeAndTheFileLetter) {
  auto f = Fetch(9, 2);
  // The heading joins the grade and the file letter with no space, as in "9Б"; the printing of the
  // 2 elsewhere is left to the build.
  f->state.model.ClassLetterOffline = "Б";
  auto report = Open(*f);
  const RichDocument& doc = report->Views().RichView1;
  EXPECT_EQ(doc.Item(doc.FindCheckpoint("1")).text, "   ОБРАЗОВАТЕЛЬНЫЕ ПОКАЗАТЕЛИ  9Б класса.");
  EXPECT_EQ(doc.Item(doc.FindCheckpoint("18")).text, "   ОБРАЗОВАТЕЛЬНЫЕ ПОКАЗАТЕЛИ УЧАЩИХСЯ 9Б класса.");
  // Pupils' grid in the document in name order.
  const auto& grid = doc.Item(doc.FindCheckpoint("18") + 3);
  ASSERT_TRUE(grid.grid);
  EXPECT_EQ(grid.grid->grid.Cell(0, 1), "Pupil1");
  EXPECT_EQ(grid.grid->grid.Cell(0, 2), "Pupil10");
  EXPECT_EQ(grid.grid->Look(0, 0).alignment, reportmodel::CellAlignment::Center);
  EXPECT_EQ(grid.grid->Look(0, 1).alignment, reportmodel::CellAlignment::Left);
  EXPECT_EQ(grid.grid->Look(0, 1).background, 0xE4E4E4u);
  EXPECT_EQ(grid.grid->Look(3, 2).background, 0xFFFFFFu);
  // The form keeps fresh empty controls where the handed-over ones were.
  EXPECT_EQ(report->Controls().Grid_Pup.ColCount(), 5);
  EXPECT_EQ(report->Controls().Chart[1].SeriesCount(), 0);
}

TEST(ClassReport, CellLooks) {
  using views::ReaportGrid;
  using reportmodel::CellAlignment;
  struct Case {
    ReaportGrid grid;
    int col, row;
    CellAlignment alignment;
    std::optional<grids::Color> background;
  };
  // Each case pins one cell's alignment and background. AdvStringGrid1 and AdvStringGrid2 give no
  // background at all, which differs from white.
  const Case cases[] = {
      {ReaportGrid::Grid_Prep, 0, 0, CellAlignment::Center, 0xFFFFFF},
      {ReaportGrid::Grid_Prep, 0, 3, CellAlignment::Left, 0xFFFFFF},
      {ReaportGrid::Grid_Pup2, 2, 3, CellAlignment::Center, 0xE9E9E9},
      {ReaportGrid::Grid_Pup2, 0, 4, CellAlignment::Left, 0xFFFFFF},
      {ReaportGrid::Grid_sociology, 0, 0, CellAlignment::Left, 0xE9E9E9},
      {ReaportGrid::Grid_sociology, 1, 1, CellAlignment::Center, 0xFFFFFF},
      {ReaportGrid::AdvStringGrid3, 0, 0, CellAlignment::Left, 0xFFFFFF},
      {ReaportGrid::AdvStringGrid3, 5, 1, CellAlignment::Center, 0xFFFFFF},
      {ReaportGrid::AdvStringGrid1, 1, 0, CellAlignment::Center, std::nullopt},
      {ReaportGrid::AdvStringGrid2, 0, 1, CellAlignment::Left, std::nullopt},
  };
  for (const Case& k : cases) {
    const auto look = views::ReaportCellLook(k.grid, k.col, k.row);
    EXPECT_EQ(look.alignment, k.alignment) << static_cast<int>(k.grid) << " " << k.col << "," << k.row;
    EXPECT_EQ(look.background, k.background) << static_cast<int>(k.grid) << " " << k.col << "," << k.row;
  }
  // AdvStringGrid1 at 337x70 is laid out without any fixed header row.
  EXPECT_EQ(views::ReaportGridLayout(ReaportGrid::AdvStringGrid1, 337, 70).fixed_rows, 0);
}

TEST(ClassReport, PrintTitleIsThatOfTheBuiltClass) {
  auto f = Fetch(9, 2);
  auto report = Open(*f);
  // The print title is taken when the report is built, so later changes to the grade and the
  // letter index leave it unchanged.
  EXPECT_EQ(report->PrintTitle(), "Report_9 2 класс");
  // A later class does not rename an open report.
  f->state.model.ClassGrade = 11;
  f->state.model.ClassLetterIndex = 5;
  EXPECT_EQ(report->PrintTitle(), "Report_9 2 класс");
  EXPECT_EQ(views::ClassReport::Caption(), "ОТЧЕТ");
}

TEST(ClassReport, MissingPictureIsLeftOutAndBadDataEndTheBuildWithAMessage) {
  auto f = Fetch(10);
  auto report = Open(*f, "/nonexistent");
  ASSERT_TRUE(f->ui.messages.empty());
  const RichDocument& doc = report->Views().RichView1;
  for (const auto& item : doc.Items()) EXPECT_NE(item.kind, ItemKind::Picture);
  // Without the picture, the document still has all 24 sections of a version-4 fetch.
  EXPECT_EQ(doc.CheckpointNames().size(), 24u);

  // A 20-point subject mark that is no whole number cannot be charted as one.
  f->state.model.SubjectMark20[2] = 13.5;
  f->state.model.SubjectStudied[2] = 1;
  auto broken = Open(*f);
  ASSERT_EQ(f->ui.messages.size(), 1u);
  EXPECT_NE(f->ui.messages[0].find("13.5"), std::string::npos) << f->ui.messages[0];
  EXPECT_EQ(broken->Views().RichView1.FormatCount(), 1);
  EXPECT_EQ(broken->Views().rvTop.FormatCount(), 1);
  EXPECT_EQ(broken->Views().RichView1.ItemCount(), 0);
}

TEST(ClassReport, ClassWithoutPupilsBuilds) {
  // A default state has no pupils and no loaded class; it builds 20 sections, as versions 0 and 1
  // do, and the print title reads grade 0.
  classdata::ClassState state;
  platform::RecordingUi ui;
  views::ClassReport report(state, ui, {}, "/nonexistent");
  report.FormShow();
  ASSERT_TRUE(ui.messages.empty()) << ui.messages.front();
  const RichDocument& doc = report.Views().RichView1;
  EXPECT_EQ(doc.CheckpointNames().size(), 20u);
  EXPECT_EQ(report.PrintTitle(), "Report_0 0 класс");
  // No pupils: no share of them chose a teacher.
  std::shared_ptr<reportmodel::GridControl> prep;
  // The teachers' grid is found by scanning section 5 up to checkpoint 6, without relying on a
  // fixed offset.
  for (int i = doc.FindCheckpoint("5"); i < doc.FindCheckpoint("6"); ++i)
    if (doc.Item(i).grid) prep = doc.Item(i).grid;
  ASSERT_TRUE(prep);
  // With no pupils, the choice percentages in rows 17 and 18 come out as 0 rather than failing on
  // a zero pupil count.
  EXPECT_EQ(prep->grid.Cell(1, 17), "0");
  EXPECT_EQ(prep->grid.Cell(1, 18), "0");
}
