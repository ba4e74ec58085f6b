/*
 * Holds the contents of the teachers' window: the indicator table (grid5_, 11 × 22), the national
 * mark distribution (grid1_, 5 × 12) and the teachers' table copy (prep_), plus charts numbered 1
 * to 50. The constructor sets up every chart's title and series and then calls FormCreate to fill
 * the fixed grids. FormShow must run before the charts hold data: it rebuilds prep_ with BuildGraf
 * and fills each chart from it. Most fill methods sort prep_ by a column before reading it, so row
 * positions in prep_ keep changing, and rows are matched to subjects through column 23. Clicks
 * choose a column and an axis range from lookup tables and refill pop-up chart 49 or chart 50. The
 * look methods colour cells by their parsed values.
 */
#include "teacherreports/teacherwindow.h"

#include "platform/numbertext.h"
#include "teacherreports/teachertable.h"

namespace teacherreports {

using charts::Chart;
using platform::ParseReal;
using platform::RoundToDigits;
using charts::Series;
using charts::SeriesKind;
using platform::TrimBlanks;

namespace {

// Indicator table size: column 0 holds the labels and columns 1 to 10 the subjects; row 0 holds
// the headings and rows 1 to 21 the indicators.
constexpr int kIndicatorRows = 22;
constexpr int kIndicatorCols = 11;

// Labels of indicator rows 1 to 21, in the order kTableChoices and IndicatorRowHint also follow.
const std::array<const char*, 21> kIndicatorLabels = {
    "Средний балл", "Средний балл 20 бл", "Среднее время подготовки (мин)",
    "Среднее время подготовки 20 бл.", "Концентрация внимания (мин)", "Концентрация внимания %",
    "Интерес к предмету 20 бл.", "Интерес к предмету 100 бл.", "Относительная строгость",
    "Абсолютнаяная строгость", "Эффективность уроков", "Коррект. время дом нагр 20 бл.",
    "Знания 20 бл.", "Оптимальная отметка в 5 бл.", "Требовательность", "Любимые",
    "Требовательные", "Отношение к преподавателю", "Образовательный рейтинг",
    "Воспитательный рейтинг", "Общий рейтинг"};

// Headings of indicator columns 1 to 10.
const std::array<const char*, 10> kShortHeadings = {"Алг", "Физ", "Хим", "Ист", "Био",
                                                    "Ино", "Лит", "Рус", "Гео", "Инф"};

// Used as chart titles for the per-subject mark charts, as the row names of the national table,
// and by SubjectFullName.
const std::array<const char*, 10> kFullNames = {
    "Алгебра", "Физика", "Химия", "История", "Биология", "Иностранный язык", "Литература",
    "Русский язык", "География", "Информатика"};

// Returned by AttestationCaption and passed to the attestation opener.
const std::array<const char*, 10> kAttestationCaptions = {
    "Алгебра", "Физика", "Химия", "История", "Биология", "Ин. язык", "Литература", "Рус.язык",
    "География", "Информатика"};

// National distribution of marks in per cent, rows 1 to 7 and 11.
const std::array<std::array<const char*, 4>, 7> kNationalMarks = {{{"2%", "44%", "42%", "12%"},
                                                                   {"2", "43", "43", "13"},
                                                                   {"2", "40", "42", "16"},
                                                                   {"1", "26", "46", "26"},
                                                                   {"1", "26", "48", "25"},
                                                                   {"1", "33", "43", "22"},
                                                                   {"2", "39", "46", "23"}}};
// Written into row 11 of the national table.
const std::array<const char*, 4> kNationalMean = {"1", "34", "45", "20"};

const std::array<const char*, 11> kTabCaptions = {
    "   Таблица   ", "Сортировка ", "   Оценки   ", " Распределение отметок ", "   Урок   ",
    "   Нагрузка   ", "   Интерес/отношение   ", "   Строгость   ", "  Требовательность ",
    "   Опрос   ", "   Итог   "};

// One indicator chart: its number, the title set in the constructor, and the prep_ column whose
// values fill it. When chart is 0, the entry stands for pies instead: column 0 selects pies 33 and
// 32, column 1 selects pies 37 and 38, and the title is never used.
struct IndicatorChart {
  int chart;
  const char* title;
  int column;
};

// The indicator charts in the order they are filled; a chart number 0 stands for the pies that
// are filled at that point (33 and 32, then 37 and 38).
const std::array<IndicatorChart, 24> kIndicatorCharts = {{
    {23, "Средний балл по 5-балльной шкале", 1},
    {24, "Средний балл по 20-балльной шкале", 2},
    {25, "Оптимальная отметка в 5 бл.", 3},
    {27, "Концентрация внимания (мин)", 6},
    {28, "Концентрация внимания (% от урока)", 7},
    {29, "Эффективность уроков (20 бл.)", 13},
    {30, "Среднее время подготовки (мин)", 4},
    {31, "Среднее время подготовки (20 бл.)", 5},
    {0, "load pies", 0},
    {22, "Интерес к предмету (относительная 20 бл. шкала)", 8},
    {34, "Интерес к предмету (100 бл. шкала)", 9},
    {35, "Отношение к преподавателю  (20 бл.)", 10},
    {36, "Наиболее любимые преподаватели (количество при тройной выборке)", 17},
    {0, "choice pies", 1},
    {39, "Требовательность (20 бл.)", 14},
    {40, "Наиболее требовательные преподаватели (количество при тройной выборке)", 18},
    {46, "Школьная тревожность (20 бл.)", 15},
    {41, "Относительная строгость оценки знаний  (20 бл.)", 11},
    {42, "Абсолютная строгость оценки знаний  (20 бл.)", 12},
    {47, "Наиболее любимые преподаватели (количество при тройной выборке)", 17},
    {48, "Наиболее требовательные преподаватели (количество при тройной выборке)", 18},
    {43, "Воспитательный рейтинг (20бл.).", 20},
    {44, "Образовательный рейтинг (20бл.).", 19},
    {45, "Общий рейтинг (20бл.).", 21},
}};

// A pop-up chart choice: the prep_ column to plot, the left-axis maximum and minimum (in that
// field order), and the chart title.
struct PopupChoice {
  int column;
  double maximum;
  double minimum;
  const char* title;
};

constexpr const char* kTitleMark5 = "Средний балл по 5-балльной шкале";
constexpr const char* kTitleMark20 = "Средний балл по 20-балльной шкале";
constexpr const char* kTitleOptimal = "Оптимальная отметка по 5-балльной шкале";
constexpr const char* kTitleHomeMin = "Среднее время подготовки к предмету в минутах";
constexpr const char* kTitleHome20 = "Среднее время подготовки к предмету по 20-балльной шкале";
constexpr const char* kTitleAttMin = "Концентрация внимания на уроке в минутах";
constexpr const char* kTitleAttPct = "Концентрация внимания на уроке в % к времени урока (45 минут)";
constexpr const char* kTitleInt20 = "Интерес к предмету по 20-балльной шкале";
constexpr const char* kTitleInt100 = "Субъективный интерес к предмету по 100-балльной шкале";
constexpr const char* kTitleAttitude = "Отношение к преподавателю по 20-балльной шкале";
constexpr const char* kTitleRelStr = "Относительная строгость оценки знаний по 20-балльной шкале";
constexpr const char* kTitleAbsStr = "Абсолютная строгость оценки знаний по 20-балльной шкале";
constexpr const char* kTitleEff = "Эффективность урока по 20-балльной шкале";
constexpr const char* kTitleDemand = "Требовательность к знаниям учащихся по 20-балльной шкале";
constexpr const char* kTitleAnxiety = "Школьная тревожность на уроках учащихся по 20-балльной шкале";
constexpr const char* kTitleKnowLoad = "Знания за ед. учебной нагрузки по 20-балльной шкале";
constexpr const char* kTitleFav = "Наиболее любимый преподаватель при тройной выборке";
constexpr const char* kTitleDem = "Наиболее требовательный преподаватель при тройной выборке";
constexpr const char* kTitleEdu = "Качество образовательной работы по 20-балльной шкале";
constexpr const char* kTitleUpb = "Качество воспитательной работы по 20-балльной шкале";
constexpr const char* kTitleAll = "Качество работы по 20-балльной шкале";

// By row of the indicator table; row 12 shows nothing (column 0).
const std::array<PopupChoice, 22> kTableChoices = {{
    {0, 0, 0, ""},
    {1, 5, 2, kTitleMark5},     {2, 20, 0, kTitleMark20},   {4, 60, 10, kTitleHomeMin},
    {5, 20, 0, kTitleHome20},   {6, 45, 10, kTitleAttMin},  {7, 100, 30, kTitleAttPct},
    {8, 20, 0, kTitleInt20},    {9, 100, 0, kTitleInt100},  {11, 20, 0, kTitleRelStr},
    {12, 20, 0, kTitleAbsStr},  {13, 20, 0, kTitleEff},     {0, 0, 0, ""},
    {16, 20, 0, kTitleKnowLoad}, {3, 5, 2, kTitleOptimal},  {14, 20, 0, kTitleDemand},
    {17, 100, 0, kTitleFav},    {18, 100, 0, kTitleDem},    {10, 20, 0, kTitleAttitude},
    {19, 20, 0, kTitleEdu},     {20, 20, 0, kTitleUpb},     {21, 20, 0, kTitleAll},
}};

// By column of the teachers' table copy, 1 to 21.
const std::array<PopupChoice, 22> kSortChoices = {{
    {0, 0, 0, ""},
    {1, 5, 2, kTitleMark5},      {2, 20, 0, kTitleMark20},   {3, 5, 2, kTitleOptimal},
    {4, 60, 10, kTitleHomeMin},  {5, 20, 0, kTitleHome20},   {6, 45, 10, kTitleAttMin},
    {7, 100, 30, kTitleAttPct},  {8, 20, 0, kTitleInt20},    {9, 100, 0, kTitleInt100},
    {10, 20, 0, kTitleAttitude}, {11, 20, 0, kTitleRelStr},  {12, 20, 0, kTitleAbsStr},
    {13, 20, 0, kTitleEff},      {14, 20, 0, kTitleDemand},  {15, 20, 0, kTitleAnxiety},
    {16, 20, 0, kTitleKnowLoad}, {17, 100, 0, kTitleFav},    {18, 100, 0, kTitleDem},
    {19, 20, 0, kTitleEdu},      {20, 20, 0, kTitleUpb},     {21, 20, 0, kTitleAll},
}};

// Common ending appended to several hints.
constexpr const char* kScaleTail =
    " по абсолютной 20-балльной шкале, по которой 10 баллов соответствует среднестатистическому "
    "значению для данного предмета и возраста.";

// Hint texts are looked up through the pointer tables in IndicatorRowHint and PrepColumnHint.
const std::string kHintMark5 = "Средний балл по традиционной 5-балльной шкале.";
const std::string kHintMark20 = std::string("Средний балл") + kScaleTail;
const std::string kHintHomeMin = "Среднее время подготовки к предмету в минутах.";
const std::string kHintHome20 = std::string("Среднее время подготовки к предмету") + kScaleTail;
const std::string kHintAttMin = "Концентрация внимания на уроке в минутах.";
const std::string kHintAttPct = "Концентрация внимания на уроке в % от общего времени урока (45 минут).";
const std::string kHintInt20 = "Интерес к предмету  по абсолютной 20-балльной шкале.";
const std::string kHintInt100 =
    "Интерес к предмету  по субъективной 100-балльной шкале: 0 -  отсутствие интереса, 50 - "
    "среднее значение, 100 - максимальный интерес к предмету.";
const std::string kHintRelStr =
    "Относительная строгость оценки знания относительно других предметов  по абсолютной "
    "20-балльной шкале.";
const std::string kHintAbsStr =
    "Абсолютная строгость оценки знания относительно других предметов  по абсолютной "
    "20-балльной шкале.";
const std::string kHintEff = "Эффективность урока  по абсолютной 20-балльной шкале.";
const std::string kHintLoad = "Объем домашней нагрузки по отношению к среднему  значению на 2010 год.";
const std::string kHintKnowledge = "Объем знаний  по абсолютной 20-балльной шкале.";
const std::string kHintOptimal = "Оптимальная отметка по традиционной 5-балльной шкале.";
const std::string kHintKnowLoad =
    "Объем знаний  по абсолютной 20-балльной шкале за единицу учебной нагрузки, приведенный к "
    "среднему классу.";
const std::string kHintFav =
    "Процент учащихся, выбравших данного преподавателя наиболее любимым при тройной выборке.";
const std::string kHintDem =
    "Процент учащихся, выбравших данного преподавателя наиболее требовательного при тройной "
    "выборке.";
const std::string kHintAttitude = std::string("Отношение к преподавателю") + kScaleTail;
const std::string kHintEdu = std::string("Качество образовательной работы") + kScaleTail;
const std::string kHintUpb = std::string("Качество воспитательной работы") + kScaleTail;
const std::string kHintAll = std::string("Общая оценка качества работы") + kScaleTail;
const std::string kHintDemand = "Требовательность - объем знаний  по абсолютной 20-балльной шкале.";
const std::string kHintAnxiety = "Школьная тревожность по абсолютной 20-балльной шкале.";

// True only for odd rows from 1 to last. Row 0 and rows past last are never tinted; with last 21,
// row 21 is tinted and row 22 is not.
bool IsOddRow(int row, int last) { return row >= 1 && row <= last && row % 2 == 1; }

// Returns false for text that does not parse as a real number, so the look methods skip colouring
// that cell.
bool ReadValue(const std::string& text, long double& value) { return platform::TryParseReal(text, value); }

}  // namespace

TeacherWindow::TeacherWindow(classdata::ClassState& state, classdata::TeacherWindowGrids& grids)
    : state_(state), prep_(grids.Grid_Prep_Copy), grid5_(grids.AdvStringGrid5), grid1_(5, 12) {
  // The indicator grid belongs to the caller's TeacherWindowGrids; the window forces it to 11 × 22
  // here.
  grid5_.Resize(kIndicatorCols, kIndicatorRows);
  for (int s = 1; s <= classdata::kSubjects; ++s) {
    const std::string name = kFullNames[static_cast<size_t>(s - 1)];
    // Charts 1 to 10 are the mark bars of each subject and charts 11 to 20 its mark pies. ChartNo
    // uses at(), so a number outside 0 to 50 throws std::out_of_range.
    Chart& bars = ChartNo(s);
    bars.SetTitleText(name);
    bars.AddSeries(SeriesKind::Bar);
    Chart& pie = ChartNo(10 + s);
    pie.SetTitleText(name);
    pie.AddSeries(SeriesKind::Pie);
  }
  // Charts 26 (bars) and 21 (pie) show the marks of the whole class and are filled from
  // GradeCounts entry 0.
  ChartNo(26).SetTitleText("В целом");
  ChartNo(26).AddSeries(SeriesKind::Bar);
  ChartNo(21).SetTitleText("В целом");
  ChartNo(21).AddSeries(SeriesKind::Pie);
  // Every indicator chart gets its bar series as series 0, which FormShow fills, then a black
  // average-line series.
  for (const IndicatorChart& ic : kIndicatorCharts) {
    if (ic.chart == 0) continue;
    Chart& chart = ChartNo(ic.chart);
    chart.SetTitleText(ic.title);
    Series& bars = chart.AddSeries(SeriesKind::Bar);
    bars.color = kIndicatorBarColor;
    bars.marks.visible = true;
    Series& average = chart.AddAverageLine(0);
    average.color = grids::kBlack;
  }
  ChartNo(33).SetTitleText("Структура домашней загруженности (мин.).");
  ChartNo(32).title = {"Структура недельной домашней ", "загруженности в %   при стандартной нагрузке."};
  ChartNo(37).SetTitleText("Наиболее любимые преподаватели.");
  ChartNo(38).SetTitleText("Наиболее требовательные преподаватели.");
  // The load pies (32, 33) and choice pies (37, 38) label their slices with percentages.
  for (int n : {32, 33, 37, 38}) {
    Series& pie = ChartNo(n).AddSeries(SeriesKind::Pie);
    pie.marks.visible = true;
    pie.marks.style = charts::MarksStyle::LabelPercent;
  }
  // Chart 49 is the table pop-up and chart 50 is the sort chart. Both show bars with marks and no
  // legend.
  for (int n : {49, 50}) {
    Series& bars = ChartNo(n).AddSeries(SeriesKind::Bar);
    bars.color = kIndicatorBarColor;
    bars.marks.visible = true;
    ChartNo(n).legend_visible = false;
  }
  FormCreate();
}

void TeacherWindow::FormCreate() {
  // Every cell is set to "0" first, so any indicator cell that is not written later shows zero.
  for (int col = 0; col < kIndicatorCols; ++col)
    for (int row = 0; row < kIndicatorRows; ++row) grid5_.SetCell(col, row, "0");
  // The corner cell is blanked after the zero fill.
  grid5_.SetCell(0, 0, "");
  for (int row = 1; row < kIndicatorRows; ++row) grid5_.SetCell(0, row, kIndicatorLabels[static_cast<size_t>(row - 1)]);
  for (int col = 1; col < kIndicatorCols; ++col) grid5_.SetCell(col, 0, kShortHeadings[static_cast<size_t>(col - 1)]);

  const std::array<const char*, 4> marks = {"2", "3", "4", "5"};
  for (int col = 1; col <= 4; ++col) grid1_.SetCell(col, 0, marks[static_cast<size_t>(col - 1)]);
  for (int row = 1; row <= 10; ++row) grid1_.SetCell(0, row, kFullNames[static_cast<size_t>(row - 1)]);
  grid1_.SetCell(0, 11, "Среднее значение");
  for (int row = 1; row <= 7; ++row)
    for (int col = 1; col <= 4; ++col)
      grid1_.SetCell(col, row, kNationalMarks[static_cast<size_t>(row - 1)][static_cast<size_t>(col - 1)]);
  for (int col = 1; col <= 4; ++col) grid1_.SetCell(col, 11, kNationalMean[static_cast<size_t>(col - 1)]);
}

bool TeacherWindow::Studied(int row) const {
  // The subject is found through column 23 rather than the row position, because prep_ is
  // re-sorted by nearly every fill.
  const int subject = platform::ParseInteger(prep_.Cell(kColSubjectNumber, row));
  // Any number outside 1 to kSubjectSlots counts as not studied instead of indexing
  // SubjectStudied.
  if (subject < 1 || subject > classdata::kSubjectSlots) return false;
  return state_.model.SubjectStudied[static_cast<size_t>(subject)] != 0;
}

void TeacherWindow::FormShow() {
  // Every show starts with the table pop-up hidden.
  shader4_visible_ = false;
  for (int s = 1; s <= classdata::kSubjects; ++s)
    subject_visible_[static_cast<size_t>(s)] = state_.model.SubjectStudied[static_cast<size_t>(s)] != 0;
  // Rebuilding prep_ discards the sort order left by the previous show.
  BuildGraf(state_.model, state_.norms, prep_);
  FillMarks();
  // Charts are filled in table order. Each call sorts prep_ again, so the order left behind is the
  // one of the last call.
  for (const IndicatorChart& ic : kIndicatorCharts) {
    if (ic.chart != 0) {
      FillIndicatorChart(ic.column, ChartNo(ic.chart).SeriesAt(0));
    } else if (ic.column == 0) {
      FillPie(33, 4, true);
      FillWeeklyLoadPie();
    } else {
      FillPie(37, 17, false);
      FillPie(38, 18, false);
    }
  }
  // Chart 50 starts on column 1 with the axis from 2 to 5, which also leaves prep_ sorted by
  // column 1.
  ShowSortPopupChart(1, 5, 2, kTitleMark5);
}

void TeacherWindow::FillMarks() {
  // Grey, white, silver and blue-grey for the marks 2 to 5.
  const std::array<grids::Color, 4> colors = {grids::kGrey, grids::kWhite, grids::kSilver, 0x9AB0BA};
  const std::array<const char*, 4> labels = {"2", "3", "4", "5"};
  for (int record = 0; record <= classdata::kSubjects; ++record) {
    // GradeCounts entry 0 is the whole class; entries 1 to 10 are the subjects.
    const classdata::MarkCounts& c = state_.model.GradeCounts[static_cast<size_t>(record)];
    const std::array<int, 4> counts = {c.Count2, c.Count3, c.Count4, c.Count5};
    // Record 0 maps to charts 26 and 21; record s maps to charts s and 10 + s.
    Series& bars = ChartNo(record == 0 ? 26 : record).SeriesAt(0);
    Series& pie = ChartNo(record == 0 ? 21 : 10 + record).SeriesAt(0);
    bars.Clear();
    pie.Clear();
    // Only the Russian-language pie labels its slices.
    const bool pie_labels = record == classdata::kRussian;
    for (size_t i = 0; i < 4; ++i) {
      // Bars always carry the mark as label; pie slices do so only for the record chosen above.
      bars.Add(counts[i], labels[i], colors[i]);
      pie.Add(counts[i], pie_labels ? labels[i] : "", colors[i]);
    }
    bars.NotifyChanged();
    pie.NotifyChanged();
  }
}

void TeacherWindow::FillPie(int chart, int column, bool skip_cleared) {
  // Series 0 is the pie created in the constructor.
  Series& pie = ChartNo(chart).SeriesAt(0);
  pie.Clear();
  // Rows are read in prep_'s current order, and only the first SubjectCount rows are read.
  for (int row = 1; row <= state_.model.SubjectCount; ++row) {
    // With skip_cleared set, rows whose column 1 is "0" are dropped: subjects BuildGraf cleared,
    // or subjects without data. The choice pies keep such rows.
    if (skip_cleared && prep_.Cell(kColMark5, row) == "0") continue;
    if (!Studied(row)) continue;
    // Each slice is the cell's value, labelled with the subject name from column 0, which
    // BuildGraf never clears.
    pie.Add(static_cast<double>(ParseReal(prep_.Cell(column, row))), prep_.Cell(0, row));
  }
  pie.NotifyChanged();
}

void TeacherWindow::FillWeeklyLoadPie() {
  // Weekly lessons of the subjects in alphabetical order; the last two rows (physics and
  // chemistry) count only in the grades that teach them.
  const std::array<int, 8> weights = {5, 3, 2, 3, 2, 2, 2, 2};
  // Sorting by the name column puts the rows in alphabetical order, which the fixed weights depend
  // on.
  prep_.SortRowsByColumn(0, true);
  Series& pie = ChartNo(32).SeriesAt(0);
  pie.Clear();
  auto add = [&](int row, int weight) {
    // The slice is home minutes (column 4) times the weight. For example, 30 minutes with weight 5
    // gives 150.
    pie.Add(static_cast<double>(ParseReal(prep_.Cell(4, row)) * weight), prep_.Cell(0, row));
  };
  for (int n = 1; n <= 8; ++n) add(n, weights[static_cast<size_t>(n - 1)]);
  // Grade 7 adds row 9 only; grade 8 and above add rows 9 and 10.
  if (state_.model.ClassGrade > 6) add(9, 2);
  if (state_.model.ClassGrade > 7) add(10, 2);
  pie.NotifyChanged();
}

void TeacherWindow::FillIndicatorChart(int column, Series& series) {
  // An ascending sort makes the bars rise from left to right.
  prep_.SortRowsByColumn(column, true);
  series.Clear();
  for (int row = 1; row <= state_.model.SubjectCount; ++row) {
    if (prep_.Cell(kColMark5, row) == "0") continue;
    if (!Studied(row)) continue;
    // Values are rounded to two places; for example, a cell of 7.456 becomes 7.46. Labels are full
    // names from column 0.
    series.Add(RoundToDigits(ParseReal(prep_.Cell(column, row)), 2), prep_.Cell(0, row));
  }
  series.NotifyChanged();
}

void TeacherWindow::ShowTablePopupChart(int column, double maximum, double minimum, const std::string& title) {
  // Marks the table pop-up as shown; Chart49Click hides it again.
  shader4_visible_ = true;
  Chart& chart = ChartNo(49);
  chart.SetTitleText(title);
  chart.left_axis.SetMinimum(minimum);
  chart.left_axis.SetMaximum(maximum);
  prep_.SortRowsByColumn(column, true);
  Series& bars = chart.SeriesAt(0);
  bars.Clear();
  for (int row = 1; row <= state_.model.SubjectCount; ++row) {
    // Only unstudied rows are dropped here. Rows cleared to "0" still appear, labelled by their
    // short name from column 22.
    if (!Studied(row)) continue;
    bars.Add(RoundToDigits(ParseReal(prep_.Cell(column, row)), 2), prep_.Cell(kColShortName, row));
  }
  bars.NotifyChanged();
}

// Same as ShowTablePopupChart but on chart 50. It also drops rows whose column 1 is "0", and it
// leaves the pop-up flag untouched.
void TeacherWindow::ShowSortPopupChart(int column, double maximum, double minimum, const std::string& title) {
  Chart& chart = ChartNo(50);
  chart.SetTitleText(title);
  chart.left_axis.SetMinimum(minimum);
  chart.left_axis.SetMaximum(maximum);
  prep_.SortRowsByColumn(column, true);
  Series& bars = chart.SeriesAt(0);
  bars.Clear();
  for (int row = 1; row <= state_.model.SubjectCount; ++row) {
    if (prep_.Cell(kColMark5, row) == "0") continue;
    if (!Studied(row)) continue;
    bars.Add(RoundToDigits(ParseReal(prep_.Cell(column, row)), 2), prep_.Cell(kColShortName, row));
  }
  bars.NotifyChanged();
}

void TeacherWindow::AdvStringGrid5ButtonClick(int col, int row) {
  // Only the label cells (column 0, rows 1 to 21) react.
  if (col != 0 || row < 1 || row > 21) return;
  // The axis is reset before the lookup. On row 12, whose choice has column 0, chart 49 keeps its
  // old bars on a 0 to 100 axis and the pop-up is not shown.
  ChartNo(49).left_axis.SetMinMax(0, 100);
  const PopupChoice& c = kTableChoices[static_cast<size_t>(row)];
  if (c.column == 0) return;
  // For example, row 3 charts prep_ column 4 on an axis from 10 to 60.
  ShowTablePopupChart(c.column, c.maximum, c.minimum, c.title);
}

void TeacherWindow::Grid_Prep_CopyClickSort(int col) {
  Chart& chart = ChartNo(50);
  chart.left_axis.SetMinMax(0, 100);
  // Columns 0, 22 and 23 have no choice, so chart 50 is emptied and its title blanked.
  if (col < 1 || col > 21) {
    chart.SeriesAt(0).Clear();
    chart.SeriesAt(0).NotifyChanged();
    chart.SetTitleText("");
    return;
  }
  const PopupChoice& c = kSortChoices[static_cast<size_t>(col)];
  // Re-sorts prep_ ascending by that column, whatever order the grid's own sort left.
  ShowSortPopupChart(c.column, c.maximum, c.minimum, c.title);
}

void TeacherWindow::Grid_Prep_CopyButtonClick(int col, int row, platform::Ui& ui) {
  // Only subject-name cells inside prep_'s current rows react.
  if (col != 0 || row < 1 || row >= prep_.RowCount()) return;
  // A "0" in column 21 means BuildGraf cleared the row or the subject has no data, so no
  // attestation is opened.
  if (TrimBlanks(prep_.Cell(21, row)) == "0") {
    ui.InfoMessage("Исследования не проводились!");
    return;
  }
  // The trimmed subject number is compared as text with "1" to "10"; any other text opens nothing.
  const std::string number = TrimBlanks(prep_.Cell(kColSubjectNumber, row));
  for (int s = 1; s <= classdata::kSubjects; ++s)
    if (number == platform::IntegerText(s)) AttestationClick(s);
}

void TeacherWindow::N1Click() {
  if (open_class_report_) open_class_report_();
}

void TeacherWindow::AttestationClick(int subject) {
  if (subject < 1 || subject > classdata::kSubjects) return;
  // CurSubject is set before the opener runs, even when no opener is installed.
  state_.model.CurSubject = subject;
  if (open_attestation_) open_attestation_(subject, AttestationCaption(subject));
}

void TeacherWindow::N2Click() {
  if (save_) save_();
}

CellLook TeacherWindow::AdvStringGrid5Look(int col, int row) const {
  CellLook look;
  // Out-of-range cells and the label cells get a default look.
  if (col < 1 || row < 1 || row >= kIndicatorRows) return look;
  const bool odd = IsOddRow(row, 21);
  if (odd) look.brush = classdata::kWindowOddRowColor;
  // For these indicator rows, a value below 10 is shown in red bold.
  static constexpr std::array<int, 8> kLowRows = {4, 7, 11, 15, 18, 19, 20, 21};
  long double value = 0;
  for (int r : kLowRows)
    if (r == row && ReadValue(grid5_.Cell(col, row), value) && value < 10) {
      look.text = grids::kRed;
      look.bold = true;
    }
  // A subject without data shows blank.
  if (grid5_.Cell(col, 5) == "0") {
    look.text = odd ? classdata::kWindowOddRowColor : grids::kWhite;
    look.bold = false;
  }
  return look;
}

CellLook TeacherWindow::Grid_Prep_CopyLook(int col, int row) const {
  CellLook look;
  if (col < 1 || row < 1) return look;
  // Only rows 1 to 11 are tinted.
  if (IsOddRow(row, 11)) look.brush = classdata::kWindowOddRowColor;
  static constexpr std::array<int, 9> kLowCols = {5, 8, 10, 13, 14, 16, 19, 20, 21};
  long double value = 0;
  for (int c : kLowCols)
    if (c == col && ReadValue(prep_.Cell(col, row), value) && value > 0 && value < 10) {
      look.text = grids::kRed;
      look.bold = true;
    }
  return look;
}

CellLook TeacherWindow::AdvStringGrid1Look(int col, int row) const {
  CellLook look;
  // Column 0 is never tinted.
  if (col >= 1 && IsOddRow(row, 11)) look.brush = classdata::kWindowOddRowColor;
  return look;
}

std::string TeacherWindow::IndicatorRowHint(int row) {
  // Entry 0 is null; the range check below keeps it from being dereferenced.
  static const std::array<const std::string*, 22> kHints = {
      nullptr,       &kHintMark5,  &kHintMark20,   &kHintHomeMin, &kHintHome20,  &kHintAttMin,
      &kHintAttPct,  &kHintInt20,  &kHintInt100,   &kHintRelStr,  &kHintAbsStr,  &kHintEff,
      &kHintLoad,    &kHintKnowledge, &kHintOptimal, &kHintKnowLoad, &kHintFav,  &kHintDem,
      &kHintAttitude, &kHintEdu,   &kHintUpb,      &kHintAll};
  if (row < 1 || row > 21) return {};
  return *kHints[static_cast<size_t>(row)];
}

std::string TeacherWindow::PrepColumnHint(int col) {
  static const std::array<const std::string*, 22> kHints = {
      nullptr,       &kHintMark5,  &kHintMark20,  &kHintOptimal, &kHintHomeMin, &kHintHome20,
      &kHintAttMin,  &kHintAttPct, &kHintInt20,   &kHintInt100,  &kHintAttitude, &kHintRelStr,
      &kHintAbsStr,  &kHintEff,    &kHintDemand,  &kHintAnxiety, &kHintKnowLoad, &kHintFav,
      &kHintDem,     &kHintEdu,    &kHintUpb,     &kHintAll};
  // Columns 22 and 23 have fixed texts and are checked before the 1 to 21 range.
  if (col == 22) return "Краткое название предмета.";
  if (col == 23) return "Условноый порядковый номер предмета.";
  if (col < 1 || col > 21) return {};
  return *kHints[static_cast<size_t>(col)];
}

std::string TeacherWindow::AttestationCaption(int subject) {
  // Subject numbers outside 1 to 10 give an empty string.
  if (subject < 1 || subject > classdata::kSubjects) return {};
  return kAttestationCaptions[static_cast<size_t>(subject - 1)];
}

std::string TeacherWindow::SubjectFullName(int subject) {
  if (subject < 1 || subject > classdata::kSubjects) return {};
  return kFullNames[static_cast<size_t>(subject - 1)];
}

std::string TeacherWindow::TabCaption(int tab) {
  // Tabs outside 0 to 10 give an empty string.
  if (tab < 0 || tab >= kTabs) return {};
  return kTabCaptions[static_cast<size_t>(tab)];
}

}  // namespace teacherreports
