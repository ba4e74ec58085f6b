// Charts both pupil reports fill the same way from their grids: the inclinations, the pupil
// against the country per subject, and the daily home load against the norms.
#pragma once

#include <functional>
#include <optional>

#include "charts/chart.h"
#include "classdata/norms.h"
#include "grids/stringgrid.h"

namespace pupilreports {

// An empty pie chart of the given size, as the home load structure charts start.
charts::Chart PieChart(int width, int height);

// Series 0 of `chart` gets rows 1 to `rows` of `grid`: the number in column 1 captioned by
// column 0.
void FillInclinationChart(charts::Chart& chart, const grids::StringGrid& grid, int rows);

// The four pupil-against-country charts, by the column of the pupil's subject table they show.
struct CountryCharts {
  charts::Chart* mark;        // column 1, against NationalMark
  charts::Chart* home_load;   // column 3, against NationalHomeMinutes
  charts::Chart* interest;    // column 5, against NationalInterest / 10 * 2
  charts::Chart* attention;   // column 4, against NationalAttentionMinutes
};

// Sorts the subject table (`grid`, subject number in column 7) by each chart's column in turn
// and fills the chart's series 0 with the pupil's values (captioned by the short subject names)
// and series 1 with the country's, for rows 1 to `rows`. `subject_of(row)` gives the row's
// subject, or nullopt to leave the row out.
void FillCountryCharts(grids::StringGrid& grid, const CountryCharts& charts, int rows,
                       const classdata::NationalNorms& norms,
                       const std::function<std::optional<int>(int row)>& subject_of);

// Series 0 of `chart`: the pupil's daily home load, the sanitary norm and the country's mean.
void FillDailyHomeLoadChart(charts::Chart& chart, int pupil_minutes, const classdata::NationalNorms& norms);

}  // namespace pupilreports
