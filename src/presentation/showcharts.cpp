/*
 * Copies the pupils' indicator, psychology and sociometry columns and the teachers' table from the
 * loaded class's online tables into the show's own grids. The chart builders then draw the main
 * bar chart and the mark-distribution pie and bars from those grids. FillShowGrids must run first:
 * it stamps filled_for with the class generation, and every builder starts with
 * RefusedForAnotherClass, which empties its chart instead of drawing once another class is loaded.
 * The three pupil builders share PupilBars, which sorts a show grid in place and labels the
 * current pupil's bar. NormChart sorts a local copy of the norm grid, while PrepChart sorts
 * Grid_Prep_Copy itself.
 */
#include "presentation/showcharts.h"

#include <array>

#include "online/onlinetables.h"
#include "platform/numbertext.h"

namespace presentation {
namespace {

using charts::Chart;
using platform::ParseInteger;
using platform::ParseReal;
using platform::RoundToDigits;
using charts::Series;
using charts::SeriesKind;
using grids::StringGrid;

// Headings of Grid_Pup columns 0..13, with the last two left blank; column 14 holds the number key
// and gets no heading.
constexpr std::array<const char*, 14> kPupHeadings = {
    "Фамилия", "ДомНагрМин", "НгрзАбс", "Знания", "Память", "Интерес", "Развитие",
    "Физ-мат", "Хим-био", "Гуманит", "Оценка5", "ОценкаАбс", "", ""};
constexpr std::array<const char*, 14> kPup2Headings = {
    "Фамилия", "СумНагрузка", "Культура", "ПотрЗнан", "Доброжел", "Самооценка", "Военное",
    "Педагог", "Религиозн", "Спортивное", "Экономич", "ХудЭст", "Юридическ", "ПрофЦенность"};
constexpr std::array<const char*, 4> kSociologyHeadings = {"Коммуник.", "Лидер", "Спорт", "Знания"};
constexpr std::array<const char*, 10> kSubjectLabels = {
    "Алгебра", "Физика", "Химия", "История", "Биология", "Иностр. яз.", "Литература", "Русский яз.",
    "География", "Информатика"};
constexpr std::array<const char*, 23> kPrepHeadings = {
    "Балл5", "Балл20", "БлОпт", "ДНмин", "ДН20", "ВНмин", "КВН%", "Инт20", "Инт100", "Отн", "ОтСтр", "АбсСтр",
    "ЭфУр", "Треб", "Трев", "Знания", "ЛюбПр", "ТребПр", "RОбр", "RВосп", "R", "Имя", "N"};

// The copied values lie in three runs of the online pupils' table: Grid_Pup columns 1..11 read
// online columns 68..78, Grid_Pup2 columns 2..13 read 79..90, and Grid_sociology columns 1..4 read
// 91..94.
constexpr int kOnLinePupFirstIndicator = 68;  // Grid_Pup columns 1..11
constexpr int kOnLinePupFirstPsychology = 79; // Grid_Pup2 columns 2..13
constexpr int kOnLinePupFirstSociometry = 91; // Grid_sociology columns 1..4

// Writes only the heading row; FillShowGrids fills the rows below.
void SetHeadings(StringGrid& grid) {
  for (int c = 0; c < 14; ++c) grid.SetCell(c, 0, kPupHeadings[static_cast<size_t>(c)]);
}

// The common start of the main chart's builders.
void StartMainChart(Chart& chart, int max, int min, const std::string& title) {
  // Opening the axis to 0..1000 first means that setting the minimum and then the maximum never
  // passes through a range whose minimum is above its maximum, as long as both lie in 0..1000. For
  // example, after a 30..100 chart a 0..20 chart goes 0..1000, 0..1000, 0..20, whereas setting the
  // maximum first would give 30..20.
  chart.left_axis.SetMinMax(0, 1000);
  chart.SetTitleText(title);
  chart.left_axis.SetMinimum(min);
  chart.left_axis.SetMaximum(max);
}

double CellValue(const StringGrid& grid, int col, int row) {
  // A cell that is not a number makes ParseReal raise, and the builders let that error through.
  return RoundToDigits(ParseReal(grid.Cell(col, row)), 2);
}

// The pupil number key of a row of the online pupils' table; empty where it cannot be built.
std::string NumberKeyOf(const StringGrid& pup, int row) {
  // Only the conversion error is caught, so a row whose number key cannot be built yields an empty
  // key. PupilBars then matches the chosen pupil by key alone.
  try {
    return online::PupilNumberKey(pup, row);
  } catch (const platform::ConversionError&) {
    return {};
  }
}

// PupChart's steps 3 to 7 on any of the pupils' grids; `number_key_column` holds the rows'
// pupil number keys.
void PupilBars(const classdata::ClassState& state, ShowCharts& c, StringGrid& grid, int column,
               int number_key_column, bool max_from_data, bool sort_pupils) {
  const int count = state.model.PupilCount;
  // The grid is sorted ascending even when sort_pupils is clear, so that row `count` holds the
  // largest value for the axis maximum. The re-sort by column 0 then restores key order.
  grid.SortRowsByColumn(column, true);
  if (max_from_data) c.Chart50.left_axis.SetMaximum(ParseInteger(grid.Cell(column, count)));
  if (!sort_pupils) grid.SortRowsByColumn(0, true);
  // The main chart's series at index 2 is emptied, so nothing from an earlier chart stays beside
  // the new bars.
  c.Series1().Clear();
  Series& bars = c.BarSeries13();
  bars.Clear();
  // The chosen pupil is read from the loaded class's table, not from the show grid, because the
  // show grid's row order has just changed with the sort.
  const std::string& chosen = state.GridOnLinePup.Cell(0, state.model.CurrentPupil);
  const std::string chosen_number = NumberKeyOf(state.GridOnLinePup, state.model.CurrentPupil);
  for (int e = 1; e <= count; ++e) {
    // A row counts as the chosen pupil's when its key matches and either no number key could be
    // built or the number keys match too. With an empty number key, every classmate sharing the
    // key is labelled "Уч".
    const bool mine = grid.Cell(0, e) == chosen &&
                      (chosen_number.empty() || grid.Cell(number_key_column, e) == chosen_number);
    bars.Add(CellValue(grid, column, e), mine ? "Уч" : " ");
  }
  c.Series1().NotifyChanged();
  bars.NotifyChanged();
}

std::array<int, 4> MarkCounts(const classdata::ClassState& state, int subject) {
  // GradeCounts.at throws std::out_of_range for a subject index outside its size. The counts come
  // back in mark order 2, 3, 4, 5, which is the order of kMarkColors.
  const auto& m = state.model.GradeCounts.at(static_cast<size_t>(subject));
  return {m.Count2, m.Count3, m.Count4, m.Count5};
}

void SayAnotherClassIsLoaded(Chart& chart) {
  // Every series of the chart is emptied, not only the one its builder fills, and each is notified
  // so that it redraws empty.
  for (int i = 0; i < chart.SeriesCount(); ++i) {
    chart.SeriesAt(i).Clear();
    chart.SeriesAt(i).NotifyChanged();
  }
  chart.SetTitleText(kOtherClassLoadedText);
}

// A builder's answer while the grids hold another class than the loaded one: nothing of either.
bool RefusedForAnotherClass(const classdata::ClassState& state, const ShowCharts& c, Chart& chart) {
  // Before the first fill filled_for is empty, so this check passes and the builder draws.
  if (!FilledForAnotherClass(state, c)) return false;
  SayAnotherClassIsLoaded(chart);
  return true;
}

using charts::kMarkColors;

}  // namespace

// Each pupils' grid is one column wider than its number key column so that the key fits. All start
// with a heading row and one data row until FillShowGrids sets the row counts.
ShowCharts::ShowCharts()
    : Grid_Pup(kPupNumberKeyColumn + 1, 2),
      Grid_Pup2(kPup2NumberKeyColumn + 1, 2),
      Grid_sociology(kSociologyNumberKeyColumn + 1, 2),
      Grid_Prep_Copy(24, classdata::kSubjects + 1) {
  SetHeadings(Grid_Pup);
  for (int col = 0; col < 14; ++col) Grid_Pup2.SetCell(col, 0, kPup2Headings[static_cast<size_t>(col)]);
  // Sociometry headings start at column 1; column 0 receives the pupil key row by row.
  for (int col = 1; col <= 4; ++col) Grid_sociology.SetCell(col, 0, kSociologyHeadings[static_cast<size_t>(col - 1)]);

  Chart50.view3d = false;
  Chart50.legend_visible = false;
  // The bars are added first, so BarSeries13 (index 0) reaches them.
  Series& bars = Chart50.AddSeries(SeriesKind::Bar);
  bars.color = kBarColor;
  bars.marks.visible = true;
  Series& average = Chart50.AddAverageLine(0);
  average.color = grids::kBlue;
  average.marks.visible = true;
  average.line_width = 2;
  Series& red = Chart50.AddSeries(SeriesKind::FastLine);
  red.color = grids::kRed;
  red.active = false;
  Chart50.band_tool = charts::GridBandTool{};

  Chart34.view3d = false;
  Chart34.legend_visible = false;
  Series& marks = Chart34.AddSeries(SeriesKind::Bar);
  marks.color = grids::kSilver;
  marks.marks.visible = true;

  Chart35.view3d = false;
  Series& pie = Chart35.AddSeries(SeriesKind::Pie);
  pie.marks.visible = true;
  pie.marks.style = charts::MarksStyle::LabelPercent;
}

void FillShowGrids(const classdata::ClassState& state, ShowCharts& c) {
  const auto& m = state.model;
  const StringGrid& pup = state.GridOnLinePup;
  // The generation is stamped before any copying, so from now on the builders accept these grids
  // for the loaded class.
  c.filled_for = state.generation;
  c.Grid_Pup.SetRowCount(m.PupilCount + 1);
  c.Grid_Pup2.SetRowCount(m.PupilCount + 1);
  c.Grid_sociology.SetRowCount(m.PupilCount + 1);
  // The show keeps its own copy of the teachers' table, which its charts sort.
  c.Grid_Prep_Copy = state.GridOnLinePrep;
  // Resizing after the copy leaves 24 columns and one row per subject plus the heading row,
  // whatever shape the teachers' table had.
  c.Grid_Prep_Copy.Resize(24, m.SubjectCount + 1);
  for (int r = 1; r <= m.PupilCount; ++r) {
    c.Grid_sociology.SetCell(0, r, pup.Cell(0, r));
    // Pupil keys are written into Grid_Pup and Grid_Pup2 only for data versions 3 and 4, while the
    // sociometry grid always gets them.
    if (m.DataVersion == 3 || m.DataVersion == 4) {
      c.Grid_Pup.SetCell(0, r, pup.Cell(0, r));
      c.Grid_Pup2.SetCell(0, r, pup.Cell(0, r));
    }
    // One number key per row is written past the designed columns of all three grids; it is empty
    // where NumberKeyOf could not build it.
    const std::string number_key = NumberKeyOf(pup, r);
    c.Grid_Pup.SetCell(kPupNumberKeyColumn, r, number_key);
    c.Grid_Pup2.SetCell(kPup2NumberKeyColumn, r, number_key);
    c.Grid_sociology.SetCell(kSociologyNumberKeyColumn, r, number_key);
  }
  // Rows beyond kSubjects get no subject label even when SubjectCount is larger.
  for (int r = 1; r <= m.SubjectCount && r <= classdata::kSubjects; ++r)
    c.Grid_Prep_Copy.SetCell(0, r, kSubjectLabels[static_cast<size_t>(r - 1)]);
  for (int col = 1; col <= 23; ++col) c.Grid_Prep_Copy.SetCell(col, 0, kPrepHeadings[static_cast<size_t>(col - 1)]);
  for (int r = 1; r <= m.PupilCount; ++r) {
    for (int col = 1; col <= 11; ++col)
      c.Grid_Pup.SetCell(col, r, pup.Cell(kOnLinePupFirstIndicator + col - 1, r));
    // Grid_Pup2 column 1 repeats online column 68, the same value that Grid_Pup column 1 gets.
    c.Grid_Pup2.SetCell(1, r, pup.Cell(kOnLinePupFirstIndicator, r));
    for (int col = 2; col <= 13; ++col)
      c.Grid_Pup2.SetCell(col, r, pup.Cell(kOnLinePupFirstPsychology + col - 2, r));
    for (int col = 1; col <= 4; ++col)
      c.Grid_sociology.SetCell(col, r, pup.Cell(kOnLinePupFirstSociometry + col - 1, r));
  }
}

bool FilledForAnotherClass(const classdata::ClassState& state, const ShowCharts& c) {
  // An empty filled_for never counts as another class.
  return c.filled_for.has_value() && *c.filled_for != state.generation;
}

void ShowAnotherClassIsLoaded(ShowCharts& c) {
  for (Chart* chart : {&c.Chart50, &c.Chart34, &c.Chart35}) SayAnotherClassIsLoaded(*chart);
}

void NormChart(const classdata::ClassState& state, ShowCharts& c, int column, int max, int min, const std::string& title) {
  if (RefusedForAnotherClass(state, c, c.Chart50)) return;
  StartMainChart(c.Chart50, max, min, title);
  // A sorted copy: the norm grid itself stays in subject order, since the next request rewrites
  // its rows by subject number and leaves the name column as it is.
  StringGrid norms = state.Grid_Pred0;
  norms.SortRowsByColumn(column, true);
  Series& bars = c.BarSeries13();
  bars.Clear();
  for (int i = 1; i <= state.model.SubjectCount; ++i) {
    // A "-" cell gets no bar, so a norm chart can show fewer bars than SubjectCount.
    if (norms.Cell(column, i) == "-") continue;
    bars.Add(CellValue(norms, column, i), norms.Cell(0, i));
  }
  bars.NotifyChanged();
}

void PrepChart(const classdata::ClassState& state, ShowCharts& c, int column, int max, int min,
               const std::string& title) {
  if (RefusedForAnotherClass(state, c, c.Chart50)) return;
  StartMainChart(c.Chart50, max, min, title);
  StringGrid& prep = c.Grid_Prep_Copy;
  // The sort is done in place, so the show's copy keeps this order until the next PrepChart sorts
  // it again.
  prep.SortRowsByColumn(column, true);
  Series& bars = c.BarSeries13();
  bars.Clear();
  for (int d = 1; d <= state.model.SubjectCount; ++d) {
    if (prep.Cell(1, d) == "0") continue;  // a subject not taught in the grade
    // Column 22 ("Имя" in the headings) gives the bar's label.
    bars.Add(CellValue(prep, column, d), prep.Cell(22, d));
  }
  bars.NotifyChanged();
}

void PupChart(const classdata::ClassState& state, ShowCharts& c, int column, int max, int min,
              const std::string& title, bool sort_pupils) {
  if (RefusedForAnotherClass(state, c, c.Chart50)) return;
  c.Chart50.bottom_axis.label_font_size = state.model.PupilCount >= 25 ? 36 : 20;
  StartMainChart(c.Chart50, max, min, title);
  // The axis maximum comes from the data except when min is 2, the 5-point scale: for a 2..5 range
  // the caller's maximum of 5 stands.
  PupilBars(state, c, c.Grid_Pup, column, kPupNumberKeyColumn, min != 2, sort_pupils);
}

void Pup2Chart(const classdata::ClassState& state, ShowCharts& c, int column, int max, int min,
               const std::string& title, bool sort_pupils) {
  if (RefusedForAnotherClass(state, c, c.Chart50)) return;
  StartMainChart(c.Chart50, max, min, title);
  // Psychology and sociometry charts always take their maximum from the data.
  PupilBars(state, c, c.Grid_Pup2, column, kPup2NumberKeyColumn, true, sort_pupils);
}

void SociologyChart(const classdata::ClassState& state, ShowCharts& c, int column, int max, int min,
                    const std::string& title, bool sort_pupils) {
  if (RefusedForAnotherClass(state, c, c.Chart50)) return;
  StartMainChart(c.Chart50, max, min, title);
  PupilBars(state, c, c.Grid_sociology, column, kSociologyNumberKeyColumn, true, sort_pupils);
}

void BallPie(const classdata::ClassState& state, ShowCharts& c, int subject, const std::string& title) {
  if (RefusedForAnotherClass(state, c, c.Chart35)) return;
  c.Chart35.SetTitleText(title);
  Series& pie = c.PieSeries7();
  pie.Clear();
  const auto counts = MarkCounts(state, subject);
  // When there are no marks at all, the series stays empty rather than showing four zero slices.
  if (counts[0] + counts[1] + counts[2] + counts[3] != 0) {
    for (int k = 0; k < 4; ++k)
      pie.Add(counts[static_cast<size_t>(k)], "\"" + platform::IntegerText(k + 2) + "\"-",
              kMarkColors[static_cast<size_t>(k)]);
  }
  pie.NotifyChanged();
}

void BallBar(const classdata::ClassState& state, ShowCharts& c, int subject, const std::string& title) {
  if (RefusedForAnotherClass(state, c, c.Chart34)) return;
  c.Chart34.SetTitleText(title);
  Series& bars = c.Series51();
  bars.Clear();
  const auto counts = MarkCounts(state, subject);
  // As in BallPie, nothing is added when all four counts are zero; the bar labels are "2" to "5".
  if (counts[0] + counts[1] + counts[2] + counts[3] != 0) {
    for (int k = 0; k < 4; ++k)
      bars.Add(counts[static_cast<size_t>(k)], platform::IntegerText(k + 2), kMarkColors[static_cast<size_t>(k)]);
  }
  bars.NotifyChanged();
}

}  // namespace presentation
