/*
 * Builds the specialisation report. It fills three profile tables, a knowledge table and ten exam
 * tables from ClassModel, then sorts them to feed horizontal bar charts. It then writes a table of
 * contents and a rich document that embeds those tables and charts. SpecControls owns the grids
 * and charts, and its series pointers refer to its own charts. Build runs FillTables, FillCharts,
 * AddContents and AddDocument in that order. The charts read grids that FillTables has just
 * written, and the document embeds grids in the order that sorting left them. FillExamGrid also
 * writes each pupil's exam recommendation back into the model.
 */
#include "views/specialisationreport.h"

#include <algorithm>
#include <utility>

#include "narrative/ratingwords.h"
#include "platform/numbertext.h"
#include "pupilreports/pupilindprep.h"

namespace views {

using charts::Chart;
using platform::IntegerText;
using platform::ParseInteger;
using platform::ParseReal;
using platform::RealText;
using platform::RoundHalfEven;
using platform::RoundToInt;
using charts::Series;
using charts::SeriesKind;
using grids::StringGrid;
using reportdoc::kGreyRule;
using reportdoc::kSpacer;

namespace {

using grids::kWhite;
// The background of odd data rows; even rows stay white and the heading row keeps its own look.
constexpr grids::Color kBandGrey = 0xE4E4E4;
// Every embedded table gets this fixed height, whatever its row count.
constexpr int kTableHeight = 750;
constexpr int kNameColumnWidth = 120;

// Rounds through RoundToInt, for averages computed in long double.
int Integer(long double value) { return RoundToInt(value); }

// A chart as the form designs it: one horizontal bar series with value marks, no legend, flat.
Chart ProfileChart(const std::string& title) {
  Chart chart;
  chart.SetTitleText(title);
  chart.legend_visible = false;
  chart.view3d = false;
  chart.back_color = kWhite;
  chart.left_axis.label_font_size = 7;
  Series& series = chart.AddSeries(SeriesKind::HorizBar);
  series.marks.visible = true;
  series.marks.transparent = true;
  return chart;
}

// Indexed by subject minus one. The order matches ExamGrid, ExamChart and contents entries 7..16.
const char* const kExamTitles[classdata::kSubjects] = {
    "Алгебра", "Физика", "Химия", "История", "Биология", "Иностранный яз.", "Литература",
    "Русский язык", "География", "Информатика"};

struct ContentsEntry {
  const char* prefix;
  const char* title;
};

// Entries 0..16 line up with SpecCheckpoints by index. Entries 7..16 are the ten subjects, and
// AddContents puts a subheading before entry 7.
const ContentsEntry kContents[17] = {
    {" 0. ", "В начало отчета"}, {" 1. ", "Введение"},   {" 2. ", "Физ-мат "},
    {" 3. ", "Хим-био"},         {" 4. ", "Гуманитарное"}, {" 5. ", "Графики по профилям"},
    {" 6. ", "Выбор экзамена"},  {" - ", "алгебра"},     {" - ", "физика"},
    {" - ", "химия"},            {" - ", "история"},     {" - ", "биология"},
    {" - ", "иностранный"},      {" - ", "литература"},  {" - ", "русский язык"},
    {" - ", "география"},        {" - ", "информатика"},
};

// Headings start at column 1; column 0, the name column, is left to the caller. For example,
// FillExamGrid's five headings land in columns 1..5.
void SetHeadings(StringGrid& grid, std::initializer_list<const char*> heads) {
  int col = 1;
  for (const char* head : heads) grid.SetCell(col++, 0, head);
}

}  // namespace

// Index n is the checkpoint of contents entry n. AddDocument marks subject s at index s+6, so s=1
// gives "7 alg", and ContentsJump resolves jump ids against this same list.
const std::vector<std::string>& SpecCheckpoints() {
  static const std::vector<std::string> names = {
      "0",      "1",      "2",      "3",      "4",      "5",      "6",      "7 alg",  "8 fis",
      "9 him", "10 ist", "11 bio", "12 ino", "13 lit", "14 rus", "15 geo", "16 inf"};
  return names;
}

std::string MinutesToText(std::string_view minutes) { return narrative::MinutesToHoursText(minutes); }

// Grows the grid to 6 columns and count+1 rows only when it is smaller. It clamps count to
// kMaxPupils, and with no pupils it writes only the headings. Pupil p goes to row p, and the model
// arrays are read from index 1.
void FillExamGrid(classdata::ClassModel& m, int count, int s, StringGrid& grid, int weekly_lessons) {
  if (grid.ColCount() < 6) grid.SetColCount(6);
  SetHeadings(grid, {"Знания", "Интерес", "НедельнНагр", "Резерв", "Рекомендация"});
  count = std::min(count, classdata::kMaxPupils);
  if (count <= 0) return;
  if (grid.RowCount() < count + 1) grid.SetRowCount(count + 1);
  for (int p = 1; p <= count; ++p) {
    const double k = m.PupilKnowledgePerLoad[p][s];
    const int i2 = 2 * m.PupilSubjectInterest[p][s];
    const int load = m.PupilAbsoluteLoad[p][s];
    grid.SetCell(1, p, RealText(k));
    grid.SetCell(2, p, IntegerText(i2));
    // For example, 3 weekly lessons × 20 home minutes gives "60", which MinutesToHoursText turns
    // into hours text.
    grid.SetCell(3, p, MinutesToText(IntegerText(weekly_lessons * m.PupilHomeMinutes[p][s])));
    // The reserve is 20 − load/5. For example, a load of 12 gives 17.6, which rounds to 18, and a
    // load of 100 gives 0.
    grid.SetCell(4, p, IntegerText(RoundHalfEven(20 - load / 5.0L)));
    // The same rule as the individual pupil report's, on twice the interest.
    const double r = pupilreports::ExamRecommendationOf(k, i2, load);
    // The rule's result is stored in the model as well as in the grid's column 5.
    m.ExamRecommendation[p][s] = r;
    grid.SetCell(5, p, RealText(r));
  }
}

void FillExamSeries(Series& series, StringGrid& grid, int pupil_count) {
  // Sorts by recommendation, ascending. The grid keeps this row order, and the report embeds it
  // that way.
  grid.SortRowsByColumn(5, true);
  series.Clear();
  for (int r = 1; r <= pupil_count; ++r)
    series.Add(static_cast<double>(ParseReal(grid.Cell(5, r))), grid.Cell(0, r));
  series.NotifyChanged();
}

// Each column count is the name column plus the headings: 6 for physics-maths, 8 for humanities,
// 10 for subjects and 5 for each exam grid. The two rows are resized by FillTables.
SpecControls::SpecControls()
    : Grid_Pup_F_M(7, 2),
      Grid_Pup_H_B(7, 2),
      Grid_Pup_G(9, 2),
      Grid_Pup_SpecPredm(11, 2),
      Grid_Alg(6, 2),
      Grid_physicist(6, 2),
      Grid_chemistry(6, 2),
      Grid_history(6, 2),
      Grid_biology(6, 2),
      Grid_foreign(6, 2),
      Grid_literature(6, 2),
      Grid_Russian(6, 2),
      Grid_geography(6, 2),
      Grid_informatics(6, 2),
      Chart_Spo_F_M(ProfileChart("Физ-мат (20бл.)")),
      Chart_Spo_H_B(ProfileChart("Хим-био (20бл.)")),
      Chart_Spo_G(ProfileChart("Гум. (20бл.)")),
      Chart_EGE_Alf(ProfileChart(kExamTitles[0])),
      Chart_EGE_Fis(ProfileChart(kExamTitles[1])),
      Chart_EGE_Him(ProfileChart(kExamTitles[2])),
      Chart_EGE_Ist(ProfileChart(kExamTitles[3])),
      Chart_EGE_Bio(ProfileChart(kExamTitles[4])),
      Chart_EGE_Ino(ProfileChart(kExamTitles[5])),
      Chart_EGE_Lit(ProfileChart(kExamTitles[6])),
      Chart_EGE_Rus(ProfileChart(kExamTitles[7])),
      Chart_EGE_Geo(ProfileChart(kExamTitles[8])),
      Chart_EGE_Inf(ProfileChart(kExamTitles[9])) {
  // Series6, Series1 and Series2 belong to physics-maths, chemistry-biology and humanities in that
  // order. HorizBarSeries is indexed from 1 by subject.
  Series6 = &Chart_Spo_F_M.SeriesAt(0);
  Series1 = &Chart_Spo_H_B.SeriesAt(0);
  Series2 = &Chart_Spo_G.SeriesAt(0);
  for (int s = 1; s <= classdata::kSubjects; ++s) HorizBarSeries[s] = &ExamChart(s).SeriesAt(0);
  // FormCreate: the heading rows.
  SetHeadings(Grid_Pup_F_M, {"Физ-мат", "Способн", "Развитие", "нед.нагр(мин)", "Инт.мат", "Инт.физ"});
  SetHeadings(Grid_Pup_H_B, {"Хим-Био", "Способн", "Развитие", "нед.нагр(мин)", "Инт.хим", "Инт.био"});
  SetHeadings(Grid_Pup_G, {"Гуман", "Способн", "Развитие", "нед.нагр(мин)", "Инт.ист", "Инт.лит",
                           "Инт.ино", "Инт.рус"});
  SetHeadings(Grid_Pup_SpecPredm, {"мат", "физ", "хим", "ист", "био", "ино", "лит", "рус", "гео", "инф"});
}

// `subject` must be 1..kSubjects and maps in kExamTitles order.
StringGrid& SpecControls::ExamGrid(int subject) {
  StringGrid* const grids[classdata::kSubjects] = {
      &Grid_Alg,     &Grid_physicist,  &Grid_chemistry, &Grid_history,   &Grid_biology,
      &Grid_foreign, &Grid_literature, &Grid_Russian,   &Grid_geography, &Grid_informatics};
  return *grids[subject - 1];
}

Chart& SpecControls::ExamChart(int subject) {
  Chart* const charts[classdata::kSubjects] = {
      &Chart_EGE_Alf, &Chart_EGE_Fis, &Chart_EGE_Him, &Chart_EGE_Ist, &Chart_EGE_Bio,
      &Chart_EGE_Ino, &Chart_EGE_Lit, &Chart_EGE_Rus, &Chart_EGE_Geo, &Chart_EGE_Inf};
  return *charts[subject - 1];
}

reportmodel::CellAlignment SpecCellAlignment(int col) {
  return col == 0 ? reportmodel::CellAlignment::Left : reportmodel::CellAlignment::Center;
}

grids::Color SpecRowColor(int row) { return row % 2 == 0 ? kWhite : kBandGrey; }

// `columns` must be above 1. Every column except the first gets an equal share of what is left.
// For example, width 575 with 7 columns gives (575−120−4)/6−1 = 74, so the total is 120 + 6×74 =
// 564.
reportdoc::GridLayout SpecTableLayout(int width, int columns) {
  reportdoc::GridLayout layout;
  layout.width = width;
  layout.height = kTableHeight;
  layout.col_widths.assign(static_cast<size_t>(columns), (width - kNameColumnWidth - 4) / (columns - 1) - 1);
  layout.col_widths[0] = kNameColumnWidth;
  layout.cell_look = [](int col, int row) {
    reportmodel::CellLook look;
    look.alignment = SpecCellAlignment(col);
    // Row 0, the heading, gets no band colour.
    if (row > 0) look.background = SpecRowColor(row);
    return look;
  };
  return layout;
}

SpecReport::SpecReport(classdata::ClassState& state, platform::Ui& ui, PupilNameGrids names)
    : ReportWriter(reportmodel::ReportSheet::Specialisation), state_(state), ui_(ui), names_(names) {}

// Before the first FormShow the title uses the live model. After it, the grade and letter captured
// at build time are used, so the title matches the built report.
std::string SpecReport::PrintTitle() const {
  reportdoc::TitleClass identity;
  identity.class_grade = built_ ? grade_ : state_.model.ClassGrade;
  identity.letter_index = built_ ? letter_index_ : state_.model.ClassLetterIndex;
  return reportdoc::PrintJobTitle(reportdoc::ReportKind::Specialisation, identity);
}

std::optional<std::string> SpecReport::ContentsJump(int jump_id) const {
  return reportdoc::ResolveContentsJump(views_.rvTop, jump_id, SpecCheckpoints());
}

void SpecReport::FormShow() {
  built_ = true;
  grade_ = state_.model.ClassGrade;
  letter_index_ = state_.model.ClassLetterIndex;
  // What was built is still laid out; the message says why the rest is missing.
  reportdoc::BuildLaidOut(views_, ui_, [this] { Build(); });
}

void SpecReport::Build() {
  // The model holds kMaxPupils pupils; nothing is read or written past its last slot.
  const int count = std::clamp(state_.model.PupilCount, 0, classdata::kMaxPupils);
  FillTables(count);
  FillCharts(count);
  AddContents();
  AddDocument();
}

// Versions up to 2 read names from the old grid, later ones from the current grid. An unset grid
// gives an empty name.
std::string SpecReport::PupilName(int pupil) const {
  const int version = state_.model.DataVersion;
  const StringGrid* grid = version <= 2 ? names_.AdvStringGridOld : names_.AdvStringGrid1;
  return grid != nullptr ? grid->Cell(0, pupil) : std::string();
}

void SpecReport::FillTables(int count) {
  auto& m = state_.model;
  auto& c = controls_;
  const int grade = m.ClassGrade;
  for (StringGrid* g : {&c.Grid_Pup_F_M, &c.Grid_Pup_H_B, &c.Grid_Pup_G, &c.Grid_Pup_SpecPredm})
    g->SetRowCount(count + 1);
  for (int s = 1; s <= classdata::kSubjects; ++s) c.ExamGrid(s).SetRowCount(count + 1);
  for (int s = 1; s <= classdata::kSubjects; ++s)
    FillExamGrid(m, count, s, c.ExamGrid(s), kExamWeeklyLessons[s]);

  for (int p = 1; p <= count; ++p) {
    const std::string name = PupilName(p);
    for (StringGrid* g : {&c.Grid_Pup_F_M, &c.Grid_Pup_H_B, &c.Grid_Pup_G, &c.Grid_Pup_SpecPredm})
      g->SetCell(0, p, name);
    for (int s = 1; s <= classdata::kSubjects; ++s) {
      c.ExamGrid(s).SetCell(0, p, name);
      c.Grid_Pup_SpecPredm.SetCell(s, p, RealText(m.PupilKnowledgePerLoad[p][s]));
    }
    const auto& ind = m.PupilIndicators[p];
    const auto& V = m.PupilSubjectValues[p];
    const auto& I = m.PupilSubjectInterest[p];
    const auto& H = m.PupilHomeMinutes[p];
    const std::string development = IntegerText(ind[classdata::kDevelopment]);

    StringGrid& fm = c.Grid_Pup_F_M;
    fm.SetCell(1, p, IntegerText(ind[classdata::kPhysMath]));
    // From grade 7 the ability is the mean of subjects 1 and 2 (algebra, physics). For example, 14
    // and 17 give 15.5, which goes to RoundToInt. Below grade 7 only subject 1 counts.
    fm.SetCell(2, p, IntegerText(grade >= 7 ? Integer((V[1] + V[2]) / 2.0L) : V[1]));
    fm.SetCell(3, p, development);
    // Weekly minutes, weighted 5 and 2. For example, H[1]=20 and H[2]=30 give 160. Below grade 7
    // subject 2 still adds its share.
    fm.SetCell(4, p, IntegerText(5 * H[1] + 2 * H[2]));
    fm.SetCell(5, p, IntegerText(2 * I[1]));
    fm.SetCell(6, p, grade >= 7 ? IntegerText(2 * I[2]) : "-");

    StringGrid& hb = c.Grid_Pup_H_B;
    hb.SetCell(1, p, IntegerText(ind[classdata::kChemBio]));
    // From grade 8 chemistry (3) and biology (5) are averaged; before that biology alone counts
    // and chemistry interest shows "-".
    hb.SetCell(2, p, IntegerText(grade >= 8 ? Integer((V[3] + V[5]) / 2.0L) : V[5]));
    hb.SetCell(3, p, development);
    hb.SetCell(4, p, IntegerText(2 * H[3] + 2 * H[5]));
    hb.SetCell(5, p, grade >= 8 ? IntegerText(2 * I[3]) : "-");
    hb.SetCell(6, p, IntegerText(2 * I[5]));

    StringGrid& g = c.Grid_Pup_G;
    g.SetCell(1, p, IntegerText(ind[classdata::kHumanities]));
    // The mean of history, foreign language, literature and Russian (subjects 4, 6, 7, 8).
    g.SetCell(2, p, IntegerText(Integer((V[4] + V[6] + V[7] + V[8]) / 4.0L)));
    g.SetCell(3, p, development);
    g.SetCell(4, p, IntegerText(3 * H[4] + 2 * H[6] + 3 * H[7] + 2 * H[8]));
    g.SetCell(5, p, IntegerText(2 * I[4]));
    // Columns follow the headings, not subject numbers: column 6 is literature (I[7]) and column 7
    // is the foreign language (I[6]).
    g.SetCell(6, p, IntegerText(2 * I[7]));
    g.SetCell(7, p, IntegerText(2 * I[6]));
    g.SetCell(8, p, IntegerText(2 * I[8]));
  }
}

void SpecReport::FillCharts(int count) {
  auto& c = controls_;
  const auto profile = [count](StringGrid& grid, Series& series) {
    // Each profile grid is sorted ascending by its indicator in column 1, and stays so when
    // AddDocument embeds it.
    grid.SortRowsByColumn(1, true);
    series.Clear();
    for (int r = 1; r <= count; ++r) series.Add(ParseInteger(grid.Cell(1, r)), grid.Cell(0, r));
    series.NotifyChanged();
  };
  profile(c.Grid_Pup_F_M, *c.Series6);
  profile(c.Grid_Pup_H_B, *c.Series1);
  profile(c.Grid_Pup_G, *c.Series2);
  // These run after all the exam grids are filled, since they sort and read recommendation column
  // 5.
  for (int s = 1; s <= classdata::kSubjects; ++s) FillExamSeries(*c.HorizBarSeries[s], c.ExamGrid(s), count);
}

void SpecReport::AddContents() {
  reportmodel::RichDocument& top = views_.rvTop;
  reportdoc::AddContentsHead(top, "       ОГЛАВЛЕНИЕ: ");
  for (int n = 0; n <= 16; ++n) {
    // The subject entries 7..16 sit under their own subheading after a spacer.
    if (n == 7) {
      top.AddTextItem(kSpacer, 0, 0);
      top.AddTextItem("Расширенный выбор экзамена:", reportdoc::kHeadingText, reportdoc::kCentredParagraph);
    }
    reportdoc::AddContentsEntry(top, n, kContents[n].prefix, kContents[n].title);
  }
  top.AddTextItem(kSpacer, 0, 0);
  top.AddTextItem(kSpacer, 0, 0);
}

// This report's section heading: normal text, centred, after its checkpoint (when it has one).
void SpecReport::Heading(const std::string& checkpoint, const std::string& text) {
  // An empty checkpoint is used for subheadings that have no contents entry.
  if (!checkpoint.empty()) views_.RichView1.MarkCheckpoint(checkpoint);
  Centred(text);
}

void SpecReport::AddRecommendation(StringGrid& grid, const std::string& subject_name) {
  Centred(" Рекомендация:" + subject_name);
  Empty();
  // The subject's name goes into the heading corner cell (0,0), above the pupils' names.
  grid.SetCell(0, 0, subject_name);
  // Width 545 with 6 columns gives (545−124)/5−1 = 83 per value column.
  reportdoc::EmbedControl(views_.RichView1, grid, 1, SpecTableLayout(545, 6));
}

void SpecReport::AddExamChart(Chart& chart) {
  chart.width = 300;
  chart.height = 700;
  reportdoc::EmbedControl(views_.RichView1, chart, 1);
}

void SpecReport::AddDocument() {
  const auto& m = state_.model;
  auto& c = controls_;
  reportmodel::RichDocument& doc = views_.RichView1;

  // Checkpoint "0" is where contents entry 0 ("В начало отчета") jumps.
  Heading("0", "   РАСПРЕДЕЛЕНИЕ УЧАЩИХСЯ " + IntegerText(m.ClassGrade) + m.ClassLetterOffline +
                   " класса. ПО ОБРАЗОВАТЕЛЬНЫМ СПЕЦИАЛИЗАЦИЯМ.");
  doc.AddRuleItem(reportdoc::kDarkRule, 3);
  Spacer();

  doc.MarkCheckpoint("1");
  Text(" За основные критерии расчета образовательной специализации учащихся приняты их общий "
       "уровень развития, способности и интерес к соответствующим дисциплинам.");
  doc.ContinueTextItem(" За профилирующие предметы по основным образовательным направлениям были "
                       "приняты следующие учебные дисциплины: ",
                       0);
  Text(" - физико-математическая специализация - алгебра (геометрия), физика.");
  Text(" - химико-биологическая специализация - химия, биология.");
  Text(" - гуманитарная специализация - русский язык, литература, иностранный язык, история.");
  Text("     Далее в табличном и графическом виде предствалены результаты исследований.");
  Spacer();

  Heading("2", " Физико - математическая специализация.");
  Empty();
  reportdoc::EmbedControl(doc, c.Grid_Pup_F_M, 1, SpecTableLayout(575, 7));
  Empty();

  Heading("3", " Химико - биологическая специализация.");
  Empty();
  reportdoc::EmbedControl(doc, c.Grid_Pup_H_B, 1, SpecTableLayout(575, 7));
  Empty(13);

  Heading("4", " Гуманитарная специализация.");
  Empty();
  reportdoc::EmbedControl(doc, c.Grid_Pup_G, 1, SpecTableLayout(645, 9));
  Empty(8);

  Heading("5", " Графики распределения учащихся по основным образовательным специализациям.");
  Empty();
  for (Chart* chart : {&c.Chart_Spo_F_M, &c.Chart_Spo_H_B, &c.Chart_Spo_G}) {
    const bool first = chart == &c.Chart_Spo_F_M;
    if (!first) Continue(" ");
    chart->width = 200;
    chart->height = 700;
    // The first chart opens a paragraph; the other two continue it after a blank, so all three
    // share one paragraph.
    reportdoc::EmbedControl(doc, *chart, first ? 1 : reportmodel::kContinueParagraph);
  }
  Spacer(15);

  Heading("6", " Распределение по знаниям.");
  Text("  Далее  приводится распределение учащихся по качеству знаний, получаемых за единицу "
       "школьной учебной нагрузки (1 урок + 1 домашнее задание. Эти значения могут служить, "
       "упрощенно, показателем для выбора итогового экзамена. При выборе экзамена следует "
       "учитывать также интерес учащегося к предмету и его недельную домашнюю нагрузку по "
       "предмету. Нагрузка показывает нераскрытый потенциал учащегося, который приводится в "
       "колонке \"Резерв\": чем выше значение, тем больше потенциала остается. Расширенная "
       "информация приводится по десяти основным предметам.");
  Text("  Обратите внимание, что при работе в программе возможна сортировка всех показателей "
       "таблиц, которая будет сохранена при распечатке отчета.");
  reportdoc::EmbedControl(doc, c.Grid_Pup_SpecPredm, 1, SpecTableLayout(645, 11));
  Spacer();
  Heading("", " Рекомендации по выбору экзамена.");
  Empty();
  Spacer();

  for (int s = 1; s <= classdata::kSubjects; ++s) {
    // The checkpoint is marked even for a missing subject, so its contents entry still resolves.
    doc.MarkCheckpoint(SpecCheckpoints()[static_cast<size_t>(s + 6)]);
    // Physics is absent below grade 7 and chemistry below grade 8, matching the "-" cells written
    // by FillTables.
    if (s == classdata::kPhysics && m.ClassGrade < 7) {
      Heading("", " Физика отсутствует.");
      Empty();
      continue;
    }
    if (s == classdata::kChemistry && m.ClassGrade < 8) {
      Heading("", " Химия отсутствует.");
      Empty();
      continue;
    }
    // SubjectNames is indexed from 1 by subject, like the model arrays.
    AddRecommendation(c.ExamGrid(s), state_.norms.SubjectNames[s]);
    AddExamChart(c.ExamChart(s));
  }
}

}  // namespace views
