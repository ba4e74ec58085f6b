// The class report's tables and charts: what the show handler fills before the document.
#include "views/classreport.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/numbertext.h"
#include "platform/text.h"

namespace views {

using platform::IntegerText;
using platform::ParseInteger;
using platform::ParseReal;
using platform::RealText;
using platform::RoundHalfEven;
using platform::RoundToInt;
using platform::RoundToDigits;
using charts::Series;
using charts::SeriesKind;
using grids::StringGrid;

namespace {

using grids::kRed;
using grids::kWhite;
constexpr grids::Color kPupGrey = 0xE4E4E4;   // Grid_Pup's own colour
constexpr grids::Color kPup2Grey = 0xE9E9E9;  // Grid_Pup2's and Grid_sociology's

// Short subject names indexed by subject number 1 to 10. Slot 0 is empty and fills the grids'
// corner cells.
const char* const kShortNames[11] = {"", "Алг", "Физ", "Хим", "Ист", "Био", "Ино", "Лит", "Рус", "Гео", "Инф"};

// How a cell of the transposed copy becomes a chart value.
enum Read : int { kHundredths, kInteger, kReal };

// Hundredths and Tenths round to 2 and 1 digits before turning the value into text.
std::string Hundredths(long double value) { return RealText(RoundToDigits(value, 2)); }
std::string Tenths(long double value) { return RealText(RoundToDigits(value, 1)); }
// Rounds half to even, so 2.5 gives 2 and 3.5 gives 4.
std::string Rounded(long double value) { return IntegerText(RoundHalfEven(value)); }

// A bar chart as the form designs it: flat, white, no legend, value marks, and where the form
// has one, a line at the average of the bars.
charts::Chart Bars(const std::string& title, bool average_line) {
  charts::Chart chart;
  chart.SetTitleText(title);
  chart.legend_visible = false;
  chart.view3d = false;
  chart.back_color = kWhite;
  Series& bars = chart.AddSeries(SeriesKind::Bar);
  bars.marks.visible = true;
  if (average_line) {
    // The average line is tied to series 0, which holds the bars.
    Series& average = chart.AddAverageLine(0);
    average.color = kRed;
    average.line_style = charts::PenStyle::Dash;
    average.line_width = 2;
  }
  return chart;
}

// Each string of the title is one title line. The marks show both the label and the value of each
// slice.
charts::Chart Pie(std::vector<std::string> title) {
  charts::Chart chart;
  chart.title = std::move(title);
  chart.legend_visible = false;
  chart.view3d = false;
  chart.back_color = kWhite;
  Series& pie = chart.AddSeries(SeriesKind::Pie);
  pie.marks.visible = true;
  pie.marks.style = charts::MarksStyle::LabelValue;
  return chart;
}

// A chart over the pupils: upright names under the bars, no marks.
charts::Chart PupilBars(const std::string& title, bool average_line) {
  // Keeps the bar chart's average line but turns the value marks off. Labels stand at 90 degrees
  // so many pupil names fit under the bars.
  charts::Chart chart = Bars(title, average_line);
  chart.SeriesAt(0).marks.visible = false;
  chart.bottom_axis.label_angle = 90;
  return chart;
}

// Each entry gives the target index in Chart, its title, the Grid_Prep_Copy column it reads,
// whether to sort the copy by that column first, and how to parse the cells. A chart that does not
// sort takes the row order the previous sort left. For example, chart 9 reads column 4 in the
// order chart 8's sort by column 8 produced, and charts 21 and 22 follow chart 20's sort by column
// 18.
struct SubjectChart {
  int chart;
  const char* title;
  int column;
  bool sort;
  Read read;
};

// In the order they are filled (the educational rating, column 19, before column 20).
const SubjectChart kSubjectCharts[] = {
    {1, "Средний балл по 5-балльной шкале", 1, true, kHundredths},
    {2, "Средний балл по 20-балльной шкале", 2, true, kInteger},
    {3, "Оптимальная отметка в 5 бл.", 3, true, kHundredths},
    {4, "Среднее время подготовки (мин)", 4, true, kInteger},
    {5, "Среднее время подготовки (20 бл.)", 5, true, kHundredths},
    {6, "Концентрация внимания (мин)", 6, true, kHundredths},
    {7, "Концентрация внимания (% от урока)", 7, true, kHundredths},
    {8, "Интерес к предмету (относительная 20 бл. шкала)", 8, true, kHundredths},
    {9, "Структура домашней загруженности (мин.).", 4, false, kReal},
    {10, "", 0, false, kReal},  // the standard-load pie, filled on its own
    {11, "Интерес к предмету  (субъективная шкала от 1 до 100 бл.)", 9, true, kReal},
    {12, "Отношение к преподавателю  (20 бл.)", 10, true, kReal},
    {13, "Относительная строгость оценки знаний  (20 бл.)", 11, true, kReal},
    {14, "Абсолютная строгость оценки знаний  (20 бл.)", 12, true, kReal},
    {15, "Эффективность уроков (20 бл.)", 13, true, kReal},
    {16, "Требовательность (20 бл.)", 14, true, kReal},
    {17, "Школьная тревожность (20 бл.)", 15, true, kReal},
    {18, "Знания (20 бл.)", 16, true, kReal},
    {19, "Наиболее любимые преподаватели (количество при тройной выборке)", 17, true, kReal},
    {20, "Наиболее требовательные преподаватели (количество при тройной выборке)", 18, true, kReal},
    {21, "Наиболее любимые преподаватели.", 17, false, kReal},
    {22, "Наиболее требовательные преподаватели.", 18, false, kReal},
    {24, "Образовательный рейтинг (20бл.).", 19, true, kReal},
    {23, "Воспитательный рейтинг (20бл.).", 20, true, kReal},
    {25, "Общий рейтинг (20бл.).", 21, true, kReal},
};

// Charts 9, 10, 21 and 22 are pies; every other subject chart is a bar chart.
bool IsPie(int chart) { return chart == 9 || chart == 10 || chart == 21 || chart == 22; }

// Row labels of Grid_Prep for indicator rows 1 to 21, in the same order as the values in
// FillTeacherTables.
const char* const kPrepLabels[22] = {
    "",
    "Средний балл",
    "Средний балл 20 бл",
    "Оптимальная отметка в 5 бл.",
    "Среднее время подготовки (мин)",
    "Среднее время подготовки 20 бл",
    "Концентрация внимания (мин)",
    "Концентрация внимания %",
    "Интерес к предмету",
    "Интерес к предмету 20 бл",
    "Отношение к преподавателю",
    "Относительная строгость",
    "Абсолютнаяная строгость",
    "Эффективность уроков",
    "Требовательность",
    "Школьная тревожность",
    "Знания 20бл.",
    "Любимые",
    "Требовательные",
    "Образовательный рейтинг",
    "Воспитательный рейтинг",
    "Общий рейтинг",
};

// Column headers of the transposed copy for indicator columns 1 to 21; column 22 has no header.
const char* const kCopyHeaders[22] = {
    "",
    "Ср балл",
    "Ср балл 20 бл",
    "Опт отм",
    "Ср время подготовки (мин)",
    "Ср время подготовки 20 бл",
    "Конц(мин)",
    "Конц20 бл",
    "ИнтОтн100",
    "ИнтАбс20",
    "Отн к преподавателю",
    "Отн строгость",
    "Абс строгость",
    "Эфф уроков",
    "Треб",
    "Школьная тревожность",
    "Знан.",
    "Люб",
    "Треб",
    "Обр",
    "Вос",
    "Общ",
};

// Titles of the mark distributions: record 0 the whole class, then subjects 1 to 10.
const char* const kMarkTitles[11] = {
    "Распределение отметок в целом.",
    "Распределение отметок по алгебре.",
    "Распределение отметок по физике.",
    "Распределение отметок по химии.",
    "Распределение отметок по истории.",
    "Распределение отметок по биологии.",
    "Распределение отметок по ин. языку.",
    "Распределение отметок по литературе.",
    "Распределение отметок по рус. языку.",
    "Распределение отметок по географии.",
    "Распределение отметок по информатике.",
};

// One header per column of Grid_Pup (12) and Grid_Pup2 (14), matching the column counts given in
// the constructor.
const char* const kPupHeaders[12] = {"Фам", "ДНМин", "Нгрз", "Знан", "Пам", "Инт",
                                     "Разв", "Ф-м",   "Х-б",  "Гум",  "Бл5", "Бл100"};
const char* const kPup2Headers[14] = {"Фам",      "---",      "Культура", "Любознат", "Доброжел",
                                      "Самооцен", "Военное",  "Педагог",  "Религиоз", "Спортивн",
                                      "Экономи",  "ХудЭст",   "Юридич",   "ПрофЦенн"};

// chart points at the ReaportControls member to fill; column is read from the chosen grid.
struct PupilChart {
  charts::Chart ReaportControls::*chart;
  bool second_grid;  // Grid_Pup2 rather than Grid_Pup
  int column;
  const char* title;
};

const PupilChart kPupilCharts[] = {
    {&ReaportControls::Chart_Charge, false, 1, "Ср. время домашней подготовки (мин)"},
    {&ReaportControls::Chart_ChargeMin, false, 2, "Дом. нагрузка по предметам (20бл.)"},
    {&ReaportControls::Chart_knowledges, false, 3, "Знания (20бл.)"},
    {&ReaportControls::Chart_Memory, false, 4, "Память (20бл.)"},
    {&ReaportControls::Chart_Attitude, false, 5, "Интерес к учебе (20бл.)"},
    {&ReaportControls::Chart_IQ, false, 6, "Уровень развития (20бл.)"},
    {&ReaportControls::Chart_Mat, false, 7, "Физико-математическая"},
    {&ReaportControls::Chart_Fis, false, 8, "Химико-биологическая"},
    {&ReaportControls::Chart_Him, false, 9, "Гуманитарная"},
    {&ReaportControls::Chart_Mark5, false, 10, "Средний балл (5-бл система)"},
    {&ReaportControls::Chart_Mark100, false, 11, "Средний балл (20бл. система)"},
    {&ReaportControls::Chart_Cult, true, 2, "Культура"},
    {&ReaportControls::Chart_NeedKnowledges, true, 3, "Потребность в образовании."},
    {&ReaportControls::Chart_Dbrj, true, 4, "Доброжелательность."},
    {&ReaportControls::Chart_SAM, true, 5, "Самооценка."},
    {&ReaportControls::Chart_Voen, true, 6, "Военное."},
    {&ReaportControls::Chart_Ped, true, 7, "Педагогическое."},
    {&ReaportControls::Chart_Rel, true, 8, "Религиозное."},
    {&ReaportControls::Chart_Sport, true, 9, "Спортивное."},
    {&ReaportControls::Chart_Eco, true, 10, "Экономическое."},
    {&ReaportControls::Chart_Hud, true, 11, "Художественно-эстетическое"},
    {&ReaportControls::Chart_Urd, true, 12, "Юридическое."},
    {&ReaportControls::Chart_Cost, true, 13, "Профессиональная ценность."},
};

// Indexed 1 to 4 for the sociometry charts 48 to 51 and the Grid_sociology columns 1 to 4.
const char* const kSociometryWords[5] = {"", "Комуникабельность", "Лидерские качества", "Физическое развитие",
                                         "Интелектуальное развитие"};

}  // namespace

// The checkpoint names are the numbers "0" to "23", 24 in all, built once and kept for the life of
// the program.
const std::vector<std::string>& ReaportCheckpoints() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (int n = 0; n <= 23; ++n) v.push_back(IntegerText(n));
    return v;
  }();
  return names;
}

// The pupil and teacher grids centre their header row and every column but the first. The other
// grids centre only columns after the first. Grid_Pup and Grid_Pup2 are white on even rows, header
// included, and grey on odd rows; Grid_sociology is the reverse.
reportmodel::CellLook ReaportCellLook(ReaportGrid grid, int col, int row) {
  reportmodel::CellLook look;
  const bool even = row % 2 == 0;
  switch (grid) {
    case ReaportGrid::Grid_Pup:
    case ReaportGrid::Grid_Pup2:
    case ReaportGrid::Grid_Prep:
      if (row == 0 || col != 0) look.alignment = reportmodel::CellAlignment::Center;
      break;
    default:
      if (col != 0) look.alignment = reportmodel::CellAlignment::Center;
      break;
  }
  switch (grid) {
    case ReaportGrid::Grid_Pup:
      look.background = even ? kWhite : kPupGrey;
      break;
    case ReaportGrid::Grid_Pup2:
      look.background = even ? kWhite : kPup2Grey;
      break;
    case ReaportGrid::Grid_sociology:
      look.background = even ? kPup2Grey : kWhite;
      break;
    case ReaportGrid::Grid_Prep:
    case ReaportGrid::AdvStringGrid3:
      // The other rows keep the window colour, which is white as well.
      look.background = kWhite;
      break;
    default:
      break;
  }
  return look;
}

// The first column gets a fixed width and the others split what is left with integer division. For
// Grid_Pup at width 1000 this gives 105, then eleven columns of (1000 - 105) / 11 = 81, and the
// 4-pixel remainder is dropped. Every listed grid has at least two columns, so the divisor is
// never zero.
reportdoc::GridLayout ReaportGridLayout(ReaportGrid grid, int width, int height) {
  reportdoc::GridLayout layout;
  layout.width = width;
  layout.height = height;
  int cols = 2;
  int first = 0;
  switch (grid) {
    case ReaportGrid::AdvStringGrid3: cols = 11; first = 225; break;
    // This grid carries its labels in column 0 of every row, row 0 included, so it has no fixed
    // header row.
    case ReaportGrid::AdvStringGrid1: cols = 2; first = 300; layout.fixed_rows = 0; break;
    case ReaportGrid::AdvStringGrid2: cols = 2; first = 200; break;
    case ReaportGrid::Grid_Prep: cols = 11; first = 230; break;
    case ReaportGrid::Grid_Pup: cols = 12; first = 105; break;
    case ReaportGrid::Grid_Pup2: cols = 14; first = 94; break;
    case ReaportGrid::Grid_sociology: cols = 5; first = 116; break;
  }
  // The name or label column first, the value columns share the rest of the width.
  layout.col_widths.push_back(first);
  const int other = (width - first) / (cols - 1);
  for (int c = 1; c < cols; ++c) layout.col_widths.push_back(other);
  layout.cell_look = [grid](int col, int row) { return ReaportCellLook(grid, col, row); };
  return layout;
}

// Sums each subject's home minutes times its weight and scales the sum by 4/25 in long double
// before rounding. A weighted sum of 250 gives 40.
int WeightedHomeMinutes(const classdata::ClassModel& m, int pupil) {
  long long sum = 0;
  for (int s = 1; s <= classdata::kSubjects; ++s)
    sum += kPupilMinuteWeights[s] * static_cast<long long>(m.PupilHomeMinutes[static_cast<size_t>(pupil)][static_cast<size_t>(s)]);
  return RoundToInt(static_cast<long double>(sum) / 25 * 4);
}

// Grids are sized as columns by rows. Grid_Prep keeps one column per subject, while Grid_Prep_Copy
// is its transpose plus column 22 for the subject number. Chart has 52 slots so that indices up to
// 51, the last sociometry chart, are valid.
ReaportControls::ReaportControls()
    : AdvStringGrid3(11, 5),
      AdvStringGrid1(2, 3),
      AdvStringGrid2(2, 5),
      Grid_Prep(11, 23),
      Grid_Prep_Copy(23, 11),
      Grid_Pup(12, 2),
      Grid_Pup2(14, 2),
      Grid_sociology(5, 2),
      Chart(52) {
  for (const SubjectChart& c : kSubjectCharts) {
    if (c.chart == 10) continue;
    // Chart 10 is skipped here because it needs the two-line title set just below.
    Chart[c.chart] = IsPie(c.chart) ? Pie({c.title}) : Bars(c.title, true);
  }
  Chart[10] = Pie({"Структура домашней загруженности (мин.)", "    при стандартной недельной нагрузке."});
  // For r = 0 to 10 the bars go to 26 + 2r and the pies to 27 + 2r, filling charts 26 to 47. This
  // ends just before the sociometry charts at 48.
  for (int r = 0; r <= classdata::kSubjects; ++r) {
    Chart[26 + 2 * r] = Bars(kMarkTitles[r], false);
    std::string pie_title = kMarkTitles[r];
    // The form's pies of the languages and literature have two blanks after "по".
    if (r == 6 || r == 7) pie_title.insert(pie_title.find(" по ") + std::string(" по ").size(), " ");
    Chart[27 + 2 * r] = Pie({pie_title});
  }
  // Charts 48 to 51 use words 1 to 4 and have no average line.
  for (int k = 1; k <= 4; ++k)
    Chart[47 + k] = PupilBars(std::string("Процентная выбрка \"") + kSociometryWords[k] + "\"", false);
  for (const PupilChart& c : kPupilCharts) {
    // Of the pupil charts, only the professional-value and legal charts get an average line.
    const bool average = c.chart == &ReaportControls::Chart_Cost || c.chart == &ReaportControls::Chart_Urd;
    this->*c.chart = PupilBars(c.title, average);
  }

  // FormCreate: the pupil grids' headers.
  for (int c = 0; c < 12; ++c) Grid_Pup.SetCell(c, 0, kPupHeaders[c]);
  for (int c = 0; c < 14; ++c) Grid_Pup2.SetCell(c, 0, kPup2Headers[c]);
}

ClassReport::ClassReport(classdata::ClassState& state, platform::Ui& ui, PupilNameGrids pupil_grids,
                         std::string program_folder)
    : ReportWriter(reportmodel::ReportSheet::Class),
      state_(state),
      ui_(ui),
      pupil_grids_(pupil_grids),
      program_folder_(std::move(program_folder)) {}

// Clamping keeps the pupil loops and row counts within the model's arrays; a negative count gives
// no pupils.
int ClassReport::Pupils() const { return std::clamp(state_.model.PupilCount, 0, classdata::kMaxPupils); }

// Source 0 reads names from AdvStringGridOld and any other value from AdvStringGrid1. A grid that
// is not set gives an empty name.
std::string ClassReport::PupilName(int which, int pupil) const {
  const StringGrid* grid = which == 0 ? pupil_grids_.AdvStringGridOld : pupil_grids_.AdvStringGrid1;
  return grid == nullptr ? std::string() : grid->Cell(0, pupil);
}

// Grade and letter are stored before the build because PrintTitle reads them. Inside BuildLaidOut
// the tables are filled before the contents and the document, which are built from them.
void ClassReport::FormShow() {
  grade_ = state_.model.ClassGrade;
  letter_index_ = state_.model.ClassLetterIndex;
  reportdoc::BuildLaidOut(views_, ui_, [this] {
    FillTables();
    BuildContents();
    BuildDocument();
  });
}

// The order matters: the subject charts read Grid_Prep_Copy after FillTeacherTables, and the pupil
// and sociometry charts sort grids that the earlier steps filled.
void ClassReport::FillTables() {
  FillSociologyNames();
  FillNationalTable();
  FillStudiesTable();
  FillRatingsTable();
  FillTeacherTables();
  FillSubjectCharts();
  FillMarkCharts();
  FillPupilGrids();
  FillPupilCharts();
  FillSociometryCharts();
}

void ClassReport::FillSociologyNames() {
  const auto& m = state_.model;
  StringGrid& g = controls_.Grid_sociology;
  // The row count only grows here. FillPupilGrids later sets it to exactly Pupils() + 1.
  g.SetRowCount(std::max(g.RowCount(), Pupils() + 1));
  const char* heads[4] = {"Коммуник.", "Лидер", "Спорт", "Знания"};
  for (int c = 1; c <= 4; ++c) g.SetCell(c, 0, heads[c - 1]);
  for (int p = 1; p <= Pupils(); ++p) {
    const auto i = static_cast<size_t>(p);
    // Sociometry always takes names from AdvStringGrid1, whatever the data version.
    g.SetCell(0, p, PupilName(1, p));
    g.SetCell(1, p, IntegerText(m.SociometryCommunication[i]));
    g.SetCell(2, p, IntegerText(m.SociometryLeadership[i]));
    g.SetCell(3, p, IntegerText(m.SociometrySport[i]));
    g.SetCell(4, p, IntegerText(m.SociometryKnowledge[i]));
  }
}

// One column per subject and four indicator rows. Interest is divided by 5, so a stored 80 shows
// as 16.
void ClassReport::FillNationalTable() {
  const auto& n = state_.norms;
  StringGrid& g = controls_.AdvStringGrid3;
  const char* rows[4] = {"Средний балл", "Среднее время подготовки (мин)", "Концентрация внимания (мин)",
                         "Интерес к предмету (20бл.)"};
  for (int r = 1; r <= 4; ++r) g.SetCell(0, r, rows[r - 1]);
  for (int s = 1; s <= classdata::kSubjects; ++s) {
    const auto i = static_cast<size_t>(s);
    g.SetCell(s, 0, kShortNames[s]);
    g.SetCell(s, 1, RealText(n.NationalMark[i]));
    g.SetCell(s, 2, IntegerText(n.NationalHomeMinutes[i]));
    g.SetCell(s, 3, RealText(n.NationalAttentionMinutes[i]));
    g.SetCell(s, 4, RealText(static_cast<long double>(n.NationalInterest[i]) / 5));
  }
  // Below grade 8 the chemistry column shows "-", and below grade 7 the physics column does too.
  const int grade = state_.model.ClassGrade;
  for (int r = 1; r <= 4; ++r) {
    if (grade < 8) g.SetCell(classdata::kChemistry, r, "-");
    if (grade < 7) g.SetCell(classdata::kPhysics, r, "-");
  }
}

void ClassReport::FillStudiesTable() {
  const auto& m = state_.model;
  StringGrid& g = controls_.AdvStringGrid1;
  g.SetCell(0, 0, "Основные образовательные исследования");
  g.SetCell(0, 1, "Дополнительные психолого-образовательные исследования");
  g.SetCell(0, 2, "Дополнительный тест");
  g.SetCell(1, 0, "+");
  // A flag of exactly 1 shows "+" and any other value "-". The main studies row always shows "+".
  g.SetCell(1, 1, m.ExtraStudyFlags[1] == 1 ? "+" : "-");
  g.SetCell(1, 2, m.ExtraStudyFlags[2] == 1 ? "+" : "-");
}

void ClassReport::FillRatingsTable() {
  const auto& m = state_.model;
  StringGrid& g = controls_.AdvStringGrid2;
  g.SetCell(0, 0, "Рейтинги класса в 20бл.");
  g.SetCell(1, 0, "Значение");
  const char* rows[4] = {"Средний балл", "Домашняя нагрузка", "Концентрация внимания", "Интерес к учебе"};
  for (int r = 1; r <= 4; ++r) g.SetCell(0, r, rows[r - 1]);
  g.SetCell(1, 1, IntegerText(m.ClassMarkRating));
  g.SetCell(1, 2, IntegerText(m.ClassHomeLoadRating));
  g.SetCell(1, 3, IntegerText(m.ClassAttentionRating));
  // Data version 4 takes its interest rating from the online field.
  g.SetCell(1, 4, IntegerText(m.DataVersion == 4 ? m.ClassInterestRatingOnline : m.ClassInterestRating));
}

void ClassReport::FillTeacherTables() {
  const auto& m = state_.model;
  StringGrid& prep = controls_.Grid_Prep;
  StringGrid& copy = controls_.Grid_Prep_Copy;
  copy.SetRowCount(m.SubjectCount + 1);
  // Share of the class, in per cent, that chose the subject's teacher; a class without pupils
  // has no such share.
  const auto share = [&m](int count) {
    if (m.PupilCount <= 0) return std::string("0");
    // For example, 7 of 28 pupils gives 25.
    return Rounded(static_cast<long double>(count) / m.PupilCount * 100);
  };
  for (int r = 1; r <= 21; ++r) {
    prep.SetCell(0, r, kPrepLabels[r]);
    copy.SetCell(r, 0, kCopyHeaders[r]);
  }
  for (int s = 1; s <= classdata::kSubjects; ++s) {
    const auto i = static_cast<size_t>(s);
    const auto& t = m.TeacherTable[i];
    // Entry r fills row r of Grid_Prep and column r of the copy. Entry 7 gives attention as a
    // share of 40 minutes, so 30 minutes gives 75.
    const std::string values[22] = {
        "",
        Hundredths(m.SubjectMark5[i]),
        RealText(m.SubjectMark20[i]),
        Hundredths(m.SubjectOptimalMark[i]),
        Rounded(m.SubjectHomeMinutes[i]),
        RealText(m.SubjectHomeLoad20[i]),
        Hundredths(m.SubjectAttentionMinutes[i]),
        Rounded(static_cast<long double>(m.SubjectAttentionMinutes[i]) / 40 * 100),
        Hundredths(t[classdata::kTeacherInterest20]),
        RealText(m.SubjectInterest20[i]),
        Hundredths(t[classdata::kTeacherAttitude]),
        Hundredths(m.SubjectRelativeStrictness[i]),
        Hundredths(t[classdata::kTeacherAbsStrictness]),
        Hundredths(t[classdata::kTeacherLessonEff]),
        Hundredths(t[classdata::kTeacherDemand]),
        Tenths(m.SubjectAnxiety[i]),
        Hundredths(t[classdata::kTeacherKnowledge]),
        share(m.ChoiceCounts[5][i]),
        share(m.ChoiceCounts[8][i]),
        Hundredths(t[classdata::kTeacherEduRating]),
        Hundredths(t[classdata::kTeacherUpbringRating]),
        Hundredths(t[classdata::kTeacherRating]),
    };
    // Each value is written twice: Grid_Prep has one column per subject, the copy one row per
    // subject.
    prep.SetCell(s, 0, kShortNames[s]);
    copy.SetCell(0, s, kShortNames[s]);
    for (int r = 1; r <= 21; ++r) {
      prep.SetCell(s, r, values[r]);
      copy.SetCell(r, s, values[r]);
    }
    // The copy counts the threefold choices themselves.
    copy.SetCell(17, s, Hundredths(m.ChoiceCounts3[5][i]));
    copy.SetCell(18, s, Hundredths(m.ChoiceCounts3[8][i]));
    // Column 22 holds the subject's number from the norms. The chart fills use it to find a
    // subject's row again after sorts have moved the rows.
    copy.SetCell(22, s, IntegerText(state_.norms.SubjectNumber[i]));
  }
  // Only Grid_Prep gets the "-" marks; the copy keeps its numbers for the charts.
  const int grade = m.ClassGrade;
  for (int r = 1; r <= 21; ++r) {
    if (grade <= 7) prep.SetCell(classdata::kChemistry, r, "-");
    if (grade < 7) prep.SetCell(classdata::kPhysics, r, "-");
  }
}

// Rows 1 to SubjectCount are read in the copy's current order. Rows are skipped if their column-22
// number is outside 1 to kSubjectSlots or if the subject is not studied. Each bar is labelled with
// the short name in column 0. kHundredths reads "4.567" as 4.57, kInteger reads an integer, and
// the default reads the real number as it is.
void ClassReport::FillSubjectChart(charts::Chart& chart, int column, bool sort, int read_as) {
  const auto& m = state_.model;
  StringGrid& copy = controls_.Grid_Prep_Copy;
  // The sort reorders the shared copy in place, so later charts and the document see the new
  // order.
  if (sort) copy.SortRowsByColumn(column, true);
  Series& series = chart.SeriesAt(0);
  series.Clear();
  for (int row = 1; row <= m.SubjectCount; ++row) {
    const int subject = ParseInteger(copy.Cell(22, row));
    if (subject < 1 || subject > classdata::kSubjectSlots) continue;
    if (m.SubjectStudied[static_cast<size_t>(subject)] != 1) continue;
    const std::string& cell = copy.Cell(column, row);
    double value = 0;
    switch (read_as) {
      case kHundredths: value = RoundToDigits(ParseReal(cell), 2); break;
      case kInteger: value = ParseInteger(cell); break;
      default: value = static_cast<double>(ParseReal(cell)); break;
    }
    series.Add(value, copy.Cell(0, row));
  }
  series.NotifyChanged();
}

// Every subject 1 to 10 gets a slice, even one that is not studied. Its value is its column-4
// minutes times its standard-load weight.
void ClassReport::FillStandardLoadPie() {
  const StringGrid& copy = controls_.Grid_Prep_Copy;
  const char* labels[11] = {"", "Алг+Геом", "Физ", "Хим", "Ист", "Био", "Ино", "Лит", "Рус", "Гео", "Инф"};
  Series& pie = controls_.Chart[10].SeriesAt(0);
  pie.Clear();
  for (int s = 1; s <= classdata::kSubjects; ++s) {
    // The subject's row is found by its number, whatever order the last sort left.
    const int row = copy.FindRow(22, IntegerText(s));
    // A row index of 0 or below means the subject was not found, and its slice is 0.
    const long double minutes = row > 0 ? ParseReal(copy.Cell(4, row)) : 0;
    pie.Add(static_cast<double>(minutes * kStandardLoadWeights[s]), labels[s]);
  }
  pie.NotifyChanged();
}

// The charts are filled in the table's order because each sort changes the rows the next chart
// reads.
void ClassReport::FillSubjectCharts() {
  for (const SubjectChart& c : kSubjectCharts) {
    if (c.chart == 10) FillStandardLoadPie();
    else FillSubjectChart(controls_.Chart[static_cast<size_t>(c.chart)], c.column, c.sort, c.read);
  }
}

// The bars always hold the four marks 2 to 5. The pie is filled only when at least one mark was
// counted, so an empty record leaves it with no slices.
void ClassReport::FillMarkCharts() {
  const auto& m = state_.model;
  for (int r = 0; r <= classdata::kSubjects; ++r) {
    const classdata::MarkCounts& counts = m.GradeCounts[static_cast<size_t>(r)];
    const int values[4] = {counts.Count2, counts.Count3, counts.Count4, counts.Count5};
    Series& bars = controls_.Chart[static_cast<size_t>(26 + 2 * r)].SeriesAt(0);
    bars.Clear();
    for (int k = 0; k < 4; ++k) bars.Add(values[k], IntegerText(k + 2));
    bars.NotifyChanged();
    Series& pie = controls_.Chart[static_cast<size_t>(27 + 2 * r)].SeriesAt(0);
    pie.Clear();
    if (values[0] + values[1] + values[2] + values[3] > 0) {
      const auto& colors = charts::kMarkColors;
      // Slice labels take the form "3"- with the quotes, and each mark has its own colour from
      // kMarkColors.
      for (int k = 0; k < 4; ++k) pie.Add(values[k], "\"" + IntegerText(k + 2) + "\"-", colors[k]);
    }
    pie.NotifyChanged();
  }
}

void ClassReport::FillPupilGrids() {
  const auto& m = state_.model;
  const int n = Pupils();
  controls_.Grid_Pup.SetRowCount(n + 1);
  controls_.Grid_Pup2.SetRowCount(n + 1);
  controls_.Grid_sociology.SetRowCount(n + 1);
  // Data version 2 or lower takes names from AdvStringGridOld, later versions from AdvStringGrid1.
  const int names = m.DataVersion <= 2 ? 0 : 1;
  for (int p = 1; p <= n; ++p) {
    const auto i = static_cast<size_t>(p);
    StringGrid& g = controls_.Grid_Pup;
    StringGrid& g2 = controls_.Grid_Pup2;
    g.SetCell(0, p, PupilName(names, p));
    g2.SetCell(0, p, PupilName(names, p));
    g.SetCell(1, p, IntegerText(WeightedHomeMinutes(m, p)));
    // Grid_Pup columns 2 to 9 hold the pupil's eight indicators. Grid_Pup2 columns 1 to 13 hold
    // the thirteen psychology values.
    for (int f = 0; f <= 7; ++f) g.SetCell(2 + f, p, IntegerText(m.PupilIndicators[i][static_cast<size_t>(f)]));
    g.SetCell(10, p, Hundredths(m.PupilMeanMark[i]));
    g.SetCell(11, p, IntegerText(m.PupilMark20[i]));
    for (int f = 0; f <= 12; ++f) g2.SetCell(1 + f, p, IntegerText(m.PupilPsychology[i][static_cast<size_t>(f)]));
  }
}

// Each chart sorts its grid by its own column before reading, so the bars are in sorted order. The
// grid is left sorted by the last chart's column.
void ClassReport::FillPupilCharts() {
  for (const PupilChart& c : kPupilCharts) {
    StringGrid& grid = c.second_grid ? controls_.Grid_Pup2 : controls_.Grid_Pup;
    grid.SortRowsByColumn(c.column, true);
    Series& series = (controls_.*c.chart).SeriesAt(0);
    series.Clear();
    // Only the mean-mark column 10 of Grid_Pup has decimals and is read as real; all other cells
    // are read as integers.
    const bool real = !c.second_grid && c.column == 10;
    for (int p = 1; p <= Pupils(); ++p) {
      const std::string& cell = grid.Cell(c.column, p);
      const double value = real ? static_cast<double>(ParseReal(cell)) : ParseInteger(cell);
      series.Add(value, grid.Cell(0, p));
    }
    series.NotifyChanged();
  }
}

// The grid is sorted by names, then by each sociometry column before that column's chart is read.
// Rows whose trimmed name is blank are skipped. It is sorted by names again at the end, so the
// grid ends up in name order.
void ClassReport::FillSociometryCharts() {
  StringGrid& g = controls_.Grid_sociology;
  g.SortRowsByColumn(0, true);
  g.SortRowsByColumn(1, true);
  for (int k = 1; k <= 4; ++k) {
    if (k > 1) g.SortRowsByColumn(k, true);
    Series& series = controls_.Chart[static_cast<size_t>(47 + k)].SeriesAt(0);
    series.Clear();
    for (int p = 1; p <= Pupils(); ++p) {
      const std::string name = platform::TrimBlanks(g.Cell(0, p));
      if (name.empty()) continue;
      series.Add(ParseInteger(g.Cell(k, p)), name);
    }
    series.NotifyChanged();
  }
  g.SortRowsByColumn(0, true);
}

// Resolves the jump by matching it against the 24 checkpoint names in the top view.
std::optional<std::string> ClassReport::ContentsJump(int jump_id) const {
  return reportdoc::ResolveContentsJump(views_.rvTop, jump_id, ReaportCheckpoints());
}

// For example, grade 9 with letter index 2 gives "Report_9 2 класс".
std::string ClassReport::PrintTitle() const {
  return "Report_" + IntegerText(grade_) + " " + IntegerText(letter_index_) + " класс";
}

}  // namespace views
