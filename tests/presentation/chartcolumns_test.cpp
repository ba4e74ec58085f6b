// Each chart item of the slide show's menu reads its own column: the national norms (the grade-9
// values as published), the teachers' table (history gets a value of its own in every column)
// and the pupils' table (the chosen pupil gets a value of its own in every charted column).

#include <gtest/gtest.h>

#include <string>

#include "fixtures/chartpoints.h"
#include "fixtures/distinctcolumns.h"
#include "platform/numbertext.h"
#include "platform/recordingmedia.h"
#include "platform/recordingui.h"
#include "presentation/collection.h"
#include "presentation/fakeshowclock.h"
#include "presentation/showmenu.h"
#include "presentation/showstate.h"

namespace presentation {
namespace {

int MenuIndex(const std::string& handler) {
  const auto& items = ShowMenuItems();
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].handler == handler) return static_cast<int>(i);
  return -1;
}

}  // namespace

TEST(ShowChartColumns, EachMenuChartShowsItsColumn) {
  classdata::ClassState state = showtest::MakeShowState(9, 6);
  // History's row of the teachers' table (row 4 as downloaded).
  for (int c = 1; c <= 21; ++c) state.GridOnLinePrep.SetCell(c, 4, fixtures::kDistinctPrepRow[static_cast<size_t>(c)]);
  // The chosen pupil's row: column k holds k - 40, the mean mark (77) 4.37.
  const int chosen = state.model.CurrentPupil;
  for (int col = 68; col <= 94; ++col)
    state.GridOnLinePup.SetCell(col, chosen, col == 77 ? "4.37" : platform::IntegerText(col - 40));
  platform::RecordingMedia media;
  platform::RecordingUi ui;
  FakeShowClock clock;
  Collection show(state, media, clock, ui, "/nonexistent");
  show.FormShow();

  const struct {
    const char* handler;
    const char* label;  // of the bar read: the subject's short name, or "Уч" for the chosen pupil
    double expected;
  } cases[] = {
      // National norms of history at grade 9: mark, home minutes, attention, interest, the two shares.
      {"N12Click", "Ист", 4.05}, {"N13Click", "Ист", 27}, {"N14Click", "Ист", 31.2},
      {"N15Click", "Ист", 66},   {"N33Click", "Ист", 46}, {"N34Click", "Ист", 33},
      // The teachers' table: the cell of kDistinctPrepRow in the item's column.
      {"N51Click", "Ист", 3.87},    // 1
      {"N201Click", "Ист", 12},     // 2
      {"N28Click", "Ист", 27.65},   // 6
      {"N29Click", "Ист", 69},      // 7
      {"N202Click", "Ист", 15},     // 8
      {"N1001Click", "Ист", 58},    // 9
      {"N203Click", "Ист", 11},     // 10
      {"N204Click", "Ист", 7},      // 11
      {"N205Click", "Ист", 16},     // 12
      {"N206Click", "Ист", 14},     // 13
      {"N207Click", "Ист", 9},      // 14
      {"N208Click", "Ист", 5},      // 15
      {"N209Click", "Ист", 17},     // 16
      {"N30Click", "Ист", 6},       // 17
      {"N31Click", "Ист", 8},       // 18
      {"N2010Click", "Ист", 18},    // 19
      {"N2011Click", "Ист", 19},    // 20
      {"N2012Click", "Ист", 20},    // 21
      // The pupils' table: column k of the chosen pupil's row.
      {"N52Click", "Уч", 4.37},  // 77
      {"N53Click", "Уч", 38},    // 78
      {"N32Click", "Уч", 28},    // 68
      {"N2013Click", "Уч", 30},  // 70
      {"N2014Click", "Уч", 32},  // 72
      {"N35Click", "Уч", 33},    // 73
      {"N36Click", "Уч", 34},    // 74
      {"N37Click", "Уч", 35},    // 75
      {"N38Click", "Уч", 36},    // 76
      {"N39Click", "Уч", 39},    // 79
      {"N40Click", "Уч", 40},    // 80
      {"N41Click", "Уч", 41},    // 81
      {"N42Click", "Уч", 42},    // 82
      {"N47Click", "Уч", 43},    // 83
      {"N45Click", "Уч", 44},    // 84
      {"N48Click", "Уч", 45},    // 85
      {"N46Click", "Уч", 46},    // 86
      {"N43Click", "Уч", 47},    // 87
      {"N44Click", "Уч", 48},    // 88
      {"N49Click", "Уч", 50},    // 90
      {"N50Click", "Уч", 51},    // 91
      {"N54Click", "Уч", 52},    // 92
      {"N55Click", "Уч", 53},    // 93
      {"N56Click", "Уч", 54},    // 94
  };
  for (const auto& c : cases) {
    const int index = MenuIndex(c.handler);
    ASSERT_GE(index, 0) << c.handler;
    show.MenuItemClick(index);
    EXPECT_DOUBLE_EQ(fixtures::PointLabelled(show.Charts().Chart50.SeriesAt(0), c.label), c.expected) << c.handler;
  }
  // History's marks: the record of subject 4 holds 1, 8, 3 and 4 marks "2" to "5".
  show.MenuItemClick(MenuIndex("N11Click"));
  EXPECT_DOUBLE_EQ(fixtures::PointLabelled(show.Charts().Chart34.SeriesAt(0), "3"), 8);
}

}  // namespace presentation
