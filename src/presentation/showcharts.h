// The slide show's charts and the grids they are drawn from: the pupils' indicators, their
// psychology and professions, the sociometry, the copy of the teachers' table, and the chart
// builders that fill the main chart and the mark-distribution pie and bars.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "charts/chart.h"
#include "classdata/classstate.h"
#include "grids/stringgrid.h"

namespace presentation {

// Colours of the marks 2, 3, 4 and 5 in the distributions.
constexpr grids::Color kMark2Color = charts::kMarkColors[0];
constexpr grids::Color kMark3Color = charts::kMarkColors[1];
constexpr grids::Color kMark4Color = charts::kMarkColors[2];
constexpr grids::Color kMark5Color = charts::kMarkColors[3];
constexpr grids::Color kBarColor = 0x384948;

// Past its designed columns each pupils' grid of the show keeps the row's pupil number key, so
// that the pupil whose report opened the show is told from a classmate who shares his key.
constexpr int kPupNumberKeyColumn = 14;        // Grid_Pup
constexpr int kPup2NumberKeyColumn = 17;       // Grid_Pup2
constexpr int kSociologyNumberKeyColumn = 7;   // Grid_sociology

// What the show says, on screen, in its menu and as its charts' title, while another class is
// loaded than the one its grids were filled from.
inline constexpr const char* kOtherClassLoadedText =
    "Загружен другой класс. Чтобы показать его, нажмите \"Презентация\" в отчете ученика этого класса.";

struct ShowCharts {
  ShowCharts();

  grids::StringGrid Grid_Pup;        // 14 columns and the number keys
  grids::StringGrid Grid_Pup2;       // 17 columns and the number keys
  grids::StringGrid Grid_sociology;  // 7 columns and the number keys
  grids::StringGrid Grid_Prep_Copy;  // 24 columns, teachers' table layout
  // The class the grids were filled from (ClassState::generation then); none until the first
  // fill. The charts also read the loaded class's counts and pupil, so they draw only while it
  // is still loaded.
  std::optional<std::uint64_t> filled_for;

  charts::Chart Chart50;  // main chart: bars, their average line and an inactive red line
  charts::Chart Chart34;  // mark-distribution bars
  charts::Chart Chart35;  // mark-distribution pie

  charts::Series& BarSeries13() { return Chart50.SeriesAt(0); }
  charts::Series& Series1() { return Chart50.SeriesAt(2); }
  charts::Series& Series51() { return Chart34.SeriesAt(0); }
  charts::Series& PieSeries7() { return Chart35.SeriesAt(0); }
};

// Refills the grids from the online tables (every showing of the window): row counts, pupil
// keys and pupil number keys, the teachers' table with its headings and subject labels, and the
// pupil columns; remembers the class they now hold.
void FillShowGrids(const classdata::ClassState& state, ShowCharts& charts);

// True when the grids were filled from a class that is no longer the loaded one (a later
// request, class file or sample load replaced it).
bool FilledForAnotherClass(const classdata::ClassState& state, const ShowCharts& charts);
// Empties the three charts and titles each kOtherClassLoadedText.
void ShowAnotherClassIsLoaded(ShowCharts& charts);

// The builders. Each replaces the content of its series and sets the chart's one-line title.
// A cell that is no number raises the conversion error, leaving the chart partly filled.
// While FilledForAnotherClass, a builder reads nothing: its series are emptied and its title is
// kOtherClassLoadedText.
void NormChart(const classdata::ClassState& state, ShowCharts& c, int column, int max, int min,
               const std::string& title);
void PrepChart(const classdata::ClassState& state, ShowCharts& c, int column, int max, int min,
               const std::string& title);
// `sort_pupils`: CheckBox57; clear, the bars follow the pupils' keys. The bar of the pupil in
// GridOnLinePup row CurrentPupil (his key and pupil number key) is labelled "Уч", the others " ".
void PupChart(const classdata::ClassState& state, ShowCharts& c, int column, int max, int min,
              const std::string& title, bool sort_pupils);
void Pup2Chart(const classdata::ClassState& state, ShowCharts& c, int column, int max, int min,
               const std::string& title, bool sort_pupils);
void SociologyChart(const classdata::ClassState& state, ShowCharts& c, int column, int max, int min,
                    const std::string& title, bool sort_pupils);
void BallPie(const classdata::ClassState& state, ShowCharts& c, int subject, const std::string& title);
void BallBar(const classdata::ClassState& state, ShowCharts& c, int subject, const std::string& title);

}  // namespace presentation
