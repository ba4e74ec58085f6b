/*
 * Holds the pupils' window's state and commands. A fixed table describes the 27 bar charts, and
 * each chart's index in that table is also its index in `charts_`. The constructor sets up the
 * charts and then writes the grid headings. FormShow must run after the three pupil grids hold
 * data. It writes the summary labels, decides which menus and pages are open from the data version
 * and the extra study flags, and fills the charts in table order. Menu commands go to callbacks
 * that the owner installs; an unset callback does nothing.
 */
#include "views/pupilwindow.h"

#include <stdexcept>

#include "platform/numbertext.h"
#include "views/pupilsummary.h"

namespace views {

using charts::Chart;
using charts::Series;
using grids::StringGrid;

namespace {

// The index of each heading is the grid column that the Pup entries of kCharts read. For example,
// column 10 "Оценка5" feeds Chart_Mark5, and FillChart parses that one column as a real number.
const std::array<const char*, 12> kPupHeadings = {"Фамилия", "ДомНагрМин", "НгрзАбс", "Знания",
                                                  "Память", "Интерес", "Развитие", "Физ-мат",
                                                  "Хим-био", "Гуманит", "Оценка5", "ОценкаАбс"};
const std::array<const char*, 14> kPup2Headings = {
    "Фамилия", "СумНагрузка", "Культура", "ПотрЗнан", "Доброжел", "Самооценка", "Военное",
    "Педагог", "Религиозн", "Спортивное", "Экономич", "ХудЭст", "Юридическ", "ПрофЦенность"};
// Written to columns 1..4 of the sociology grid; FormCreate leaves its column 0 heading as it is.
const std::array<const char*, 4> kSociologyHeadings = {"Коммуник.", "Лидер", "Спорт", "Знания"};

const std::array<const char*, kPupilPages> kPages = {
    "  Образование таблица  ", "  Образование графики 1", "  Образование графики 2",
    "  Профессия таблица ",    "  Профессия графики 1",   "Профессия графики 2",
    "Профессия графики 3",     "  Социология таблицы  "};

using enum PupilSource;
// The order matters for two reasons. FormShow stops at the first non-Pup entry when DataVersion is
// 0, so all 11 Pup charts must come first. The position of each entry is also the index of its
// chart in `charts_`.
const std::array<PupilChartInfo, kPupilCharts> kCharts = {{
    {"Chart_Charge", "Домашня нагрузка (мин)", Pup, 1, 1, false},
    {"Chart_ChargeMin", "Уд. дом нагрузка (20бл.)", Pup, 2, 1, false},
    {"Chart_knowledges", "Знания (20бл.)", Pup, 3, 1, false},
    {"Chart_Memory", "Память (20бл.)", Pup, 4, 2, false},
    {"Chart_Attitude", "Интерес к учебе (20бл.)", Pup, 5, 2, false},
    {"Chart_IQ", "Развитие (20бл.)", Pup, 6, 2, false},
    {"Chart_Mat", "Физико-математическая", Pup, 7, 2, false},
    {"Chart_Fis", "Химико-биологическая", Pup, 8, 2, false},
    {"Chart_Him", "Гуманитарная", Pup, 9, 2, false},
    {"Chart_Mark5", "Средний балл (5-бл)", Pup, 10, 1, false},
    {"Chart_Mark100", "Средний балл (20бл.)", Pup, 11, 1, false},
    {"Chart_Cult", "Культура", Pup2, 2, 4, false},
    {"Chart_NeedKnowledges", "Потребность в образовании", Pup2, 3, 4, false},
    {"Chart_Dbrj", "Доброжелательность", Pup2, 4, 4, false},
    {"Chart_SAM", "Самооценка", Pup2, 5, 4, false},
    {"Chart_Cost", "Профессиональная ценность", Pup2, 13, 4, true},
    {"Chart_Voen", "Военное", Pup2, 6, 5, false},
    {"Chart_Ped", "Педагогическое", Pup2, 7, 5, false},
    {"Chart_Rel", "Религиозное", Pup2, 8, 5, false},
    {"Chart_Sport", "Спортивное", Pup2, 9, 6, false},
    {"Chart_Eco", "Экономическое", Pup2, 10, 6, false},
    {"Chart_Hud", "Худож.-эстетическое", Pup2, 11, 6, false},
    {"Chart_Urd", "Юридическое", Pup2, 12, 6, true},
    {"Chart48", "Общительность", Sociology, 1, 7, false},
    {"Chart49", "Лидер", Sociology, 2, 7, false},
    {"Chart50", "Спортивный авторитет", Sociology, 3, 7, false},
    {"Chart51", "Образовательный авторитет", Sociology, 4, 7, false},
}};

// An unset grid yields a reference to a static empty string, so callers need no null check.
// Otherwise it returns the name in column 0 of `row`.
const std::string& MatrixName(const StringGrid* grid, int row) {
  static const std::string kEmpty;
  return grid == nullptr ? kEmpty : grid->Cell(0, row);
}

}  // namespace

const std::array<PupilChartInfo, kPupilCharts>& PupilChartTable() { return kCharts; }

const std::array<const char*, kPupilPages>& PupilPageCaptions() { return kPages; }

// Any nonzero value counts as lifted, so the toggle always lands on exactly 0 or 1.
void ToggleRestrictions(classdata::ClassModel& model, platform::Ui& ui) {
  if (model.RestrictionsLifted != 0) {
    ui.InfoMessage("Ограничения включены!");
    model.RestrictionsLifted = 0;
  } else {
    ui.InfoMessage("Ограничения сняты!");
    model.RestrictionsLifted = 1;
  }
}

// Each chart gets exactly one bar series, and FillChart fetches it as SeriesAt(0). Average charts
// attach their average line and statistics tool to that same series 0.
PupilWindow::PupilWindow(classdata::ClassState& state, classdata::PupilWindowGrids& grids)
    : state_(state), grids_(grids), export_(MakeSummaryGrid()) {
  for (size_t i = 0; i < charts_.size(); ++i) {
    Chart& chart = charts_[i];
    chart.SetTitleText(kCharts[i].title);
    chart.legend_visible = false;
    Series& bars = chart.AddSeries(charts::SeriesKind::HorizBar);
    bars.marks.visible = true;
    if (kCharts[i].average) {
      chart.AddAverageLine(0).color = grids::kBlack;
      chart.statistics_tool = charts::StatisticsTool{0};
    }
  }
  // Every page starts enabled; FormShow can only switch pages off.
  page_enabled_.fill(true);
  FormCreate();
}

void PupilWindow::FormCreate() {
  for (int col = 1; col <= 4; ++col)
    grids_.Grid_sociology.SetCell(col, 0, kSociologyHeadings[static_cast<size_t>(col - 1)]);
  for (int col = 0; col < 12; ++col) grids_.Grid_Pup.SetCell(col, 0, kPupHeadings[static_cast<size_t>(col)]);
  for (int col = 0; col < 14; ++col) grids_.Grid_Pup2.SetCell(col, 0, kPup2Headings[static_cast<size_t>(col)]);
}

const Chart& PupilWindow::ChartNamed(const std::string& name) const {
  for (size_t i = 0; i < kCharts.size(); ++i)
    if (name == kCharts[i].name) return charts_[i];
  throw std::out_of_range("Нет диаграммы " + name);
}

void PupilWindow::FormShow() {
  const classdata::ClassModel& m = state_.model;
  WriteSummaryLabels(export_, state_.norms);
  // Both menu flags start true and are only ever set to false here, so a later FormShow with
  // version 3 or higher does not reopen them.
  if (m.DataVersion < 3) {
    pupil_menu_enabled_ = false;
    specialisation_menu_enabled_ = false;
  }
  // Pages 3..7 include the sociology page. For example, version 1 closes pages 3..7 whatever
  // ExtraStudyFlags[2] holds. Version 2 with flags[1]=1 and flags[2]=0 opens pages 3..6 and closes
  // page 7.
  bool profession = true;
  if (m.DataVersion == 0 || m.DataVersion == 1) profession = false;
  if (m.ExtraStudyFlags[1] == 0) profession = false;
  for (int page = 3; page <= 7; ++page) page_enabled_[static_cast<size_t>(page)] = profession;
  if (m.ExtraStudyFlags[2] == 0) page_enabled_[kPageSociology] = false;

  for (int i = 0; i < kPupilCharts; ++i) {
    // With version 0 this stops at index 11, the first Pup2 chart. The Pup2 and sociology charts
    // are then not cleared and keep whatever bars they held.
    if (kCharts[static_cast<size_t>(i)].source != Pup && m.DataVersion == 0) break;
    FillChart(i);
  }
  // FillChart leaves each grid sorted by the last chart's column, so this sort puts the rows back
  // in name order.
  grids_.Grid_Pup.SortRowsByColumn(0, true);
  grids_.Grid_Pup2.SortRowsByColumn(0, true);
  grids_.Grid_sociology.SortRowsByColumn(0, true);
}

void PupilWindow::FillChart(int index) {
  const PupilChartInfo& info = kCharts[static_cast<size_t>(index)];
  StringGrid& grid = info.source == Pup ? grids_.Grid_Pup : info.source == Pup2 ? grids_.Grid_Pup2 : grids_.Grid_sociology;
  // Sorting ascending by the chart's column makes the bars run from lowest to highest value. The
  // sort stays on the shared grid.
  grid.SortRowsByColumn(info.column, true);
  Series& bars = charts_[static_cast<size_t>(index)].SeriesAt(0);
  bars.Clear();
  // Reads rows 1..PupilCount, so the grid is expected to hold at least that many data rows.
  for (int row = 1; row <= state_.model.PupilCount; ++row) {
    std::string label = grid.Cell(0, row);
    if (info.source == Sociology) {
      // The test goes by row number, whichever pupil the sort put there.
      if (platform::TrimBlanks(MatrixName(matrix_pupils_, row)).empty()) continue;
      label = platform::TrimBlanks(label);
    }
    const std::string& cell = grid.Cell(info.column, row);
    // Only Pup column 10 (Chart_Mark5, e.g. "4.5" → 4.5) is read as a real number. Every other
    // column, including column 11 of Chart_Mark100, is read as an integer.
    const double value = info.source == Pup && info.column == 10 ? static_cast<double>(platform::ParseReal(cell))
                                                                 : platform::ParseInteger(cell);
    bars.Add(value, std::move(label));
  }
  bars.NotifyChanged();
}

void PupilWindow::PupilTextClick(int number) {
  if (open_pupil_text_) open_pupil_text_(number);
}

std::optional<std::string> PupilWindow::CreateReaport(int number) {
  std::optional<std::string> caption;
  const int version = state_.model.DataVersion;
  // Version 4 reads the current matrix grid, and versions 0 and 2 read the old one. Any other
  // version returns nullopt, so the caller keeps the item's caption. An unset grid gives an empty
  // caption, which is still a value.
  if (version == 4) caption = MatrixName(matrix_pupils_, number);
  if (version == 0 || version == 2) caption = MatrixName(matrix_pupils_old_, number);
  // The report opens whether or not a caption was found.
  if (open_pupil_ind_) open_pupil_ind_(number);
  return caption;
}

void PupilWindow::N4Click() {
  if (open_specialisation_) open_specialisation_();
}

// Forwards to the free function, which writes into this window's own summary grid.
void PupilWindow::ASG_ExportInfo(int pupil) { views::ASG_ExportInfo(export_, state_.model, pupil); }

}  // namespace views
