/*
 * Checks PupilWindow. On FormShow it fills kPupilCharts bar charts from Grid_Pup, Grid_Pup2 and
 * Grid_sociology, leaves those grids sorted by name, writes the summary grid ASG_Export, and
 * enables pages and menus from the model's DataVersion and ExtraStudyFlags. The PupilClass fixture
 * fills the grids and two matrix grids, constructs the window, and then hands the matrix grids
 * over with SetMatrixGrids. The sociology charts take their pupil names from the matrix grid by
 * row number. Further tests cover a non-numeric cell, an empty class, the restrictions flag, the
 * report openers and the per-pupil summary.
 */
#include "views/pupilwindow.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/numbertext.h"
#include "platform/recordingui.h"

using platform::IntegerText;
using views::PupilWindow;

namespace {

// A small class laid out as the class file road fills the pupils' window's grids: pupil i in row
// i, names in reverse alphabetical order so that every sort moves rows.
struct PupilClass {
  // The defaults are 5 pupils at DataVersion 3, with study flags {0, 1, 1}; as the version test
  // shows, these flags leave the sociology page enabled.
  explicit PupilClass(int pupils = 5, int version = 3) {
    state.model.PupilCount = pupils;
    state.model.DataVersion = version;
    state.model.ExtraStudyFlags = {0, 1, 1};
    state.norms.NationalDailyHomeMinutes = 190;
    // The filler gives the grids a row per pupil.
    grids.Grid_Pup.SetRowCount(pupils + 1);
    grids.Grid_Pup2.SetRowCount(pupils + 1);
    grids.Grid_sociology.SetRowCount(pupils + 1);
    for (int r = 1; r <= pupils; ++r) {
      // 'Z' - r gives Y, X, W and so on for rows 1, 2, 3, so the names run in reverse alphabetical
      // order. With 5 pupils, row 5 holds "U-pupil", which is why sorting by name moves it to row
      // 1.
      const std::string name = std::string(1, static_cast<char>('Z' - r)) + "-pupil";
      grids.Grid_Pup.SetCell(0, r, name);
      grids.Grid_Pup2.SetCell(0, r, name);
      // The sociology names are padded with blanks, which the show test expects to be stripped
      // from the chart labels.
      grids.Grid_sociology.SetCell(0, r, " " + name + " ");
      matrix.SetCell(0, r, name);
      matrix_old.SetCell(0, r, "old " + name);
      // Each cell gets a small residue so that values differ between pupils. Column 10 is then
      // overwritten with reals from 3.25 (row 1) to 4.25 (row 5), which the mean-mark chart shows.
      for (int col = 1; col <= 11; ++col) grids.Grid_Pup.SetCell(col, r, IntegerText((r * 7 + col) % 13));
      grids.Grid_Pup.SetCell(10, r, platform::RealText(3 + r * 0.25));
      for (int col = 1; col <= 13; ++col) grids.Grid_Pup2.SetCell(col, r, IntegerText((r * 5 + col) % 11));
      for (int col = 1; col <= 4; ++col) grids.Grid_sociology.SetCell(col, r, IntegerText((r * 3 + col) % 7));
    }
    // The grid headings checked in the first test already exist after this construction, before
    // any FormShow.
    window = std::make_unique<PupilWindow>(state, grids);
    window->SetMatrixGrids(&matrix, &matrix_old);
  }
  classdata::ClassState state;
  classdata::PupilWindowGrids grids;
  // The names are written in column 0 at each pupil's row, the same row numbers as in the window's
  // grids.
  grids::StringGrid matrix{1, 40};
  grids::StringGrid matrix_old{1, 40};
  std::unique_ptr<PupilWindow> window;
};

// Counts the charts whose first series has been written at least once, judged by a revision above
// zero, even if that series has no points.
int Filled(const PupilWindow& w) {
  int n = 0;
  for (int i = 0; i < views::kPupilCharts; ++i) n += w.ChartAt(i).SeriesAt(0).Revision() > 0 ? 1 : 0;
  return n;
}

// A grid counts as sorted when sorting a copy ascending on column 0 leaves it unchanged.
bool SortedByName(const grids::StringGrid& g) {
  grids::StringGrid sorted = g;
  sorted.SortRowsByColumn(0, true);
  return sorted == g;
}

}  // namespace

TEST(PupilWindow, CreatesTheGridHeadings) {
  PupilClass c;
  // The constructor widens Grid_Pup to 14 columns and Grid_Pup2 to 16, beyond the 11 and 13 value
  // columns the fixture fills.
  EXPECT_EQ(c.grids.Grid_Pup.Cell(11, 0), "ОценкаАбс");
  EXPECT_EQ(c.grids.Grid_Pup.ColCount(), 14);
  EXPECT_EQ(c.grids.Grid_Pup2.Cell(13, 0), "ПрофЦенность");
  EXPECT_EQ(c.grids.Grid_Pup2.ColCount(), 16);
  EXPECT_EQ(c.grids.Grid_sociology.Cell(0, 0), "");
  EXPECT_EQ(c.grids.Grid_sociology.Cell(4, 0), "Знания");
}

TEST(PupilWindow, ShowFillsChartsInAscendingOrderAndSortsTheGridsByName) {
  PupilClass c;
  PupilWindow& w = *c.window;
  w.FormShow();
  // At DataVersion 3 all 27 charts are written.
  EXPECT_EQ(Filled(w), 27);
  const auto& mark5 = w.ChartNamed("Chart_Mark5");
  EXPECT_EQ(mark5.TitleText(), "Средний балл (5-бл)");
  ASSERT_EQ(mark5.SeriesAt(0).Count(), 5);
  // The lowest mean mark, 3.25, belongs to row 1 ("Y-pupil"), so bars are ordered by value, not by
  // name.
  EXPECT_EQ(mark5.SeriesAt(0).Points()[0].label, "Y-pupil");
  EXPECT_DOUBLE_EQ(mark5.SeriesAt(0).Points()[0].value, 3.25);
  EXPECT_DOUBLE_EQ(mark5.SeriesAt(0).Points()[4].value, 4.25);
  for (int i = 0; i < views::kPupilCharts; ++i) {
    const auto& points = w.ChartAt(i).SeriesAt(0).Points();
    EXPECT_TRUE(std::is_sorted(points.begin(), points.end(),
                               [](const auto& a, const auto& b) { return a.value < b.value; }))
        << views::PupilChartTable()[static_cast<size_t>(i)].name;
  }
  // Sociology labels are stripped of blanks.
  const auto& leaders = w.ChartNamed("Chart49").SeriesAt(0).Points();
  ASSERT_EQ(leaders.size(), 5u);
  EXPECT_EQ(leaders[0].label.find(' '), std::string::npos);
  // The second series of Chart_Cost is an average line over series 0.
  EXPECT_EQ(w.ChartNamed("Chart_Cost").SeriesAt(1).average_of, 0);
  // Only the two charts with an average line carry the statistics tool, on their bars.
  for (int i = 0; i < views::kPupilCharts; ++i) {
    const auto& info = views::PupilChartTable()[static_cast<size_t>(i)];
    const bool tool = std::string(info.name) == "Chart_Cost" || std::string(info.name) == "Chart_Urd";
    // Only those two charts get a statistics tool, and it targets series 0.
    EXPECT_EQ(w.ChartAt(i).statistics_tool, tool ? std::optional(charts::StatisticsTool{0}) : std::nullopt) << info.name;
  }
  // The statistics text starts with the count of the 5 pupils.
  EXPECT_EQ(w.ChartNamed("Chart_Urd").StatisticsLines().front(), "Количество: 5");
  EXPECT_TRUE(SortedByName(c.grids.Grid_Pup));
  EXPECT_TRUE(SortedByName(c.grids.Grid_Pup2));
  EXPECT_TRUE(SortedByName(c.grids.Grid_sociology));
  // Sorting by name moves row 5's "U-pupil" to the first row.
  EXPECT_EQ(c.grids.Grid_Pup.Cell(0, 1), "U-pupil");
  // The summary table's labels and national values.
  EXPECT_EQ(w.ASG_Export().Cell(2, 1), "190");
  EXPECT_EQ(w.ASG_Export().Cell(0, 4), "Память");
}

TEST(PupilWindow, DataVersionAndStudyFlagsChooseMenusPagesAndCharts) {
  struct Case {
    int version;
    std::array<int, 3> flags;
    int filled;
    bool profession_pages;
    bool sociology_page;
    bool menus;
  };
  // Read each case as version and flags. Version 0 writes only 11 charts, while later versions
  // write all 27. Versions 0 and 1 keep the profession and sociology pages off. In these cases the
  // sociology page is off whenever flag 1 or flag 2 is 0, and the menus are on only at versions 3
  // and 4.
  for (const Case k : {Case{0, {0, 1, 1}, 11, false, false, false}, Case{1, {0, 1, 1}, 27, false, false, false},
                       Case{2, {0, 1, 1}, 27, true, true, false}, Case{3, {0, 1, 1}, 27, true, true, true},
                       Case{3, {0, 1, 0}, 27, true, false, true}, Case{4, {0, 0, 1}, 27, false, false, true}}) {
    // Packs the version and the two flags into one trace number, e.g. 311 for version 3 with flags
    // 1 and 1.
    SCOPED_TRACE(k.version * 100 + k.flags[1] * 10 + k.flags[2]);
    PupilClass c(4, k.version);
    c.state.model.ExtraStudyFlags = k.flags;
    c.window->FormShow();
    EXPECT_EQ(Filled(*c.window), k.filled);
    for (int page : {3, 4, 5, 6}) EXPECT_EQ(c.window->PageEnabled(page), k.profession_pages) << page;
    EXPECT_EQ(c.window->PageEnabled(views::kPageSociology), k.sociology_page);
    // Pages 0 to 2 are enabled in every case.
    EXPECT_TRUE(c.window->PageEnabled(0) && c.window->PageEnabled(1) && c.window->PageEnabled(2));
    EXPECT_EQ(c.window->PupilMenuEnabled(), k.menus);
    EXPECT_EQ(c.window->SpecialisationMenuEnabled(), k.menus);
  }
}

TEST(PupilWindow, DisabledMenusStayDisabledAndPagesFollowEachShow) {
  PupilClass c(4, 2);
  c.state.model.ExtraStudyFlags = {0, 0, 0};
  // The first show at version 2 disables the menus. The second show at version 4 does not enable
  // them again, but the sociology page does follow the new version and flags.
  c.window->FormShow();
  c.state.model.DataVersion = 4;
  c.state.model.ExtraStudyFlags = {0, 1, 1};
  c.window->FormShow();
  EXPECT_FALSE(c.window->PupilMenuEnabled());
  EXPECT_TRUE(c.window->PageEnabled(views::kPageSociology));
}

TEST(PupilWindow, SociologyBarsFollowTheMatrixNamesByRowNumber) {
  PupilClass c;
  // A name of blanks only in matrix row 2 drops that pupil from Chart48 and Chart51, leaving 4 of
  // the 5 bars.
  c.matrix.SetCell(0, 2, " \t");
  c.window->FormShow();
  for (const char* name : {"Chart48", "Chart51"}) {
    const auto& points = c.window->ChartNamed(name).SeriesAt(0).Points();
    EXPECT_EQ(points.size(), 4u) << name;
  }
  // The other charts keep every pupil.
  EXPECT_EQ(c.window->ChartNamed("Chart_Sport").SeriesAt(0).Count(), 5);
  // Without the matrix window's grid no pupil has a name there.
  PupilClass d;
  // With no matrix grids, Chart50 gets no bars at all.
  d.window->SetMatrixGrids(nullptr, nullptr);
  d.window->FormShow();
  EXPECT_EQ(d.window->ChartNamed("Chart50").SeriesAt(0).Count(), 0);
}

TEST(PupilWindow, BadCellStopsTheShowAndEmptyClassGivesNoBars) {
  PupilClass c;
  c.window->FormShow();
  const auto before = c.window->ChartNamed("Chart_Cost").SeriesAt(0).Points();
  // A non-numeric cell in column 6 makes the show throw ConversionError. Chart_Memory still has
  // its 5 bars, and Chart_Cost keeps the points of the earlier show.
  c.grids.Grid_Pup.SetCell(6, 3, "x");
  EXPECT_THROW(c.window->FormShow(), platform::ConversionError);
  EXPECT_EQ(c.window->ChartNamed("Chart_Memory").SeriesAt(0).Count(), 5);
  EXPECT_EQ(c.window->ChartNamed("Chart_Cost").SeriesAt(0).Points(), before);
  // Left sorted by the failing chart's column.
  grids::StringGrid sorted = c.grids.Grid_Pup;
  // Grid_Pup stays sorted by column 6, the failing chart's column, instead of by name.
  sorted.SortRowsByColumn(6, true);
  EXPECT_EQ(sorted, c.grids.Grid_Pup);

  classdata::ClassState empty;
  classdata::PupilWindowGrids grids;
  // A default state with empty grids shows without throwing and leaves every chart with zero
  // points.
  PupilWindow w(empty, grids);
  w.FormShow();
  for (int i = 0; i < views::kPupilCharts; ++i) EXPECT_EQ(w.ChartAt(i).SeriesAt(0).Count(), 0);
}

TEST(PupilWindow, FlagTogglesRestrictions) {
  PupilClass c;
  platform::RecordingUi ui;
  // Each click flips RestrictionsLifted between 1 and 0 and reports the new state through the UI,
  // one message per click.
  c.window->Flag1Click(ui);
  EXPECT_EQ(c.state.model.RestrictionsLifted, 1);
  c.window->Flag1Click(ui);
  EXPECT_EQ(c.state.model.RestrictionsLifted, 0);
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"Ограничения сняты!", "Ограничения включены!"}));
}

TEST(PupilWindow, MenusOpenReportsAndRenameTheIndividualItem) {
  struct Case { int version; std::optional<std::string> caption; };
  // At version 4 CreateReaport returns the pupil's name from the matrix grid, at versions 0 and 2
  // the name from the old matrix grid, and at versions 1 and 3 no caption. In every case the
  // individual opener is called once with 3, and the text and specialisation openers are called
  // once each.
  for (const Case& k : {Case{4, "W-pupil"}, Case{0, "old W-pupil"}, Case{2, "old W-pupil"}, Case{1, std::nullopt},
                        Case{3, std::nullopt}}) {
    SCOPED_TRACE(k.version);
    PupilClass c(5, k.version);
    std::vector<int> ind, text;
    int specialisation = 0;
    c.window->SetPupilIndOpener([&](int n) { ind.push_back(n); });
    c.window->SetPupilTextOpener([&](int n) { text.push_back(n); });
    c.window->SetSpecialisationOpener([&] { ++specialisation; });
    EXPECT_EQ(c.window->CreateReaport(3), k.caption);
    c.window->PupilTextClick(7);
    c.window->N4Click();
    EXPECT_EQ(ind, std::vector<int>{3});
    EXPECT_EQ(text, std::vector<int>{7});
    EXPECT_EQ(specialisation, 1);
  }
}

TEST(PupilWindow, ExportInfoFillsTheSummaryOfAPupil) {
  PupilClass c(5, 4);
  // Row 11 shows pupil 2's PupilMark20 of 9 with the quality word for 9. Row 27 shows the
  // leadership value 40.
  c.state.model.PupilMark20[2] = 9;
  c.state.model.SociometryLeadership[2] = 40;
  c.window->FormShow();
  c.window->ASG_ExportInfo(2);
  EXPECT_EQ(c.window->ASG_Export().Cell(1, 11), "9");
  EXPECT_EQ(c.window->ASG_Export().Cell(4, 11), "норма");
  EXPECT_EQ(c.window->ASG_Export().Cell(1, 27), "40");
}
