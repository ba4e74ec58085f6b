/*
 * Checks the teacher window built over a fetched class whose state, UI recorder and teacher list
 * the window only refers to, so the fetched class is declared first and outlives the window.
 * Construction fills the tabs, grids and menus but leaves the chart series empty and creates no
 * chart views. Only the first show, followed by event processing, fills the series and creates the
 * views. The later checks call the handlers directly: grid button clicks, chart clicks, header
 * sorts and menu actions. They observe the results through widget visibility, chart titles, the
 * installed callbacks, the recorder's message list and its termination count.
 */
#include "teacherreports/ui/formteacher.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QFrame>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableView>

#include "../atestatclass.h"
#include "charts/qt/fittedchart.h"

using teacherreports::ui::TForm_Teacher;

namespace {

// Marks every subject from 1 to kSubjects as studied and leaves index 0 alone, so callers only
// need to clear the subjects they want hidden.
std::unique_ptr<atestattest::FetchedClass> StudiedClass(int grade) {
  auto f = atestattest::Fetch(atestattest::Spec(grade));
  for (int s = 1; s <= classdata::kSubjects; ++s) f->state.model.SubjectStudied[static_cast<size_t>(s)] = 1;
  return f;
}

// Looks only at the menu bar's own actions, not at items inside their menus, and matches the whole
// text exactly. Callers trigger the result without a null check, so a renamed menu makes the test
// crash rather than fail.
QAction* MenuItem(QMainWindow& window, const QString& text) {
  for (QAction* action : window.menuBar()->actions())
    if (action->text() == text) return action;
  return nullptr;
}

}  // namespace

TEST(FormTeacher, CreatedHiddenAndShowBuildsTheCharts) {
  auto f = StudiedClass(9);
  // With geography unmarked, the later checks see its attestation item and chart view hidden and
  // one bar fewer in chart 23.
  f->state.model.SubjectStudied[classdata::kGeography] = 0;
  TForm_Teacher window(f->state, f->ui, f->teachers);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.windowTitle().toStdString(), "Характеристики преподавателей");
  ASSERT_EQ(window.PageControl()->count(), 11);
  EXPECT_EQ(window.PageControl()->tabText(3).toStdString(), " Распределение отметок ");
  // Chart 23 has no points before the first show; after it, the same series holds 9 points, one
  // for each subject still studied.
  EXPECT_EQ(window.Core().ChartNo(23).SeriesAt(0).Count(), 0);
  // Chart view 50 is null at this point, so touching it before the show would dereference null.
  EXPECT_EQ(window.ChartView(50), nullptr);  // chart views come with the first show

  window.show();
  // Processes the events queued by show() so the deferred chart building has run before the
  // assertions.
  QApplication::processEvents();
  EXPECT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
  EXPECT_EQ(window.Core().ChartNo(23).SeriesAt(0).Count(), 9);
  EXPECT_EQ(charts::qt::TitleOf(window.ChartView(50)->chart()).toStdString(), "Средний балл по 5-балльной шкале");
  EXPECT_FALSE(window.AttestationItem(classdata::kGeography)->isVisible());
  EXPECT_TRUE(window.AttestationItem(classdata::kAlgebra)->isVisible());
  // isVisibleTo is checked against the window rather than isVisible, so the result does not depend
  // on which tab is current.
  EXPECT_FALSE(window.ChartView(classdata::kGeography)->isVisibleTo(&window));
  EXPECT_FALSE(window.Shader4()->isVisible());
  EXPECT_EQ(window.Grid_Prep_CopyView()->model()->rowCount(), 11);
  EXPECT_EQ(window.Grid_Prep_CopyView()->columnWidth(1), 54);
  // Hints are tool tips of the cells.
  EXPECT_EQ(window.AdvStringGrid5View()->model()->index(1, 0).data(Qt::ToolTipRole).toString().toStdString(),
            "Средний балл по традиционной 5-балльной шкале.");
}

TEST(FormTeacher, PopupChartOpensAndClosesAndTheSortChartFollowsHeaderClicks) {
  auto f = StudiedClass(8);
  TForm_Teacher window(f->state, f->ui, f->teachers);
  window.show();
  QApplication::processEvents();
  // A click on row 1's button opens the popup panel Shader4 with chart 49 titled for that row; a
  // click on chart 49 closes it again.
  window.AdvStringGrid5ButtonClick(0, 1);
  EXPECT_TRUE(window.Shader4()->isVisible());
  EXPECT_EQ(charts::qt::TitleOf(window.ChartView(49)->chart()).toStdString(), "Средний балл по 5-балльной шкале");
  window.Chart49Click();
  EXPECT_FALSE(window.Shader4()->isVisible());
  // A sort on column 23 leaves the sort chart's title empty, while a sort on column 8 titles it
  // with the interest row.
  window.Grid_Prep_CopyClickSort(23);
  EXPECT_EQ(charts::qt::TitleOf(window.ChartView(50)->chart()).toStdString(), "");
  window.Grid_Prep_CopyClickSort(8);
  EXPECT_EQ(charts::qt::TitleOf(window.ChartView(50)->chart()).toStdString(), "Интерес к предмету по 20-балльной шкале");
}

TEST(FormTeacher, MenuCommandsAndSubjectClicksForward) {
  auto f = StudiedClass(9);
  TForm_Teacher window(f->state, f->ui, f->teachers);
  std::vector<std::pair<int, std::string>> opened;
  int class_reports = 0;
  int saves = 0;
  // The callbacks are installed before the first show, and each records its own calls, so the
  // counts below show that each command ran exactly once.
  window.SetAttestationOpener([&](int s, const std::string& caption) { opened.emplace_back(s, caption); });
  window.SetClassReportOpener([&] { ++class_reports; });
  window.SetSaveCommand([&] { ++saves; });
  window.show();
  QApplication::processEvents();

  window.AttestationItem(2)->trigger();
  MenuItem(window, "Отчет")->trigger();
  MenuItem(window, "Сохранить")->trigger();
  EXPECT_EQ(opened, (std::vector<std::pair<int, std::string>>{{2, "Физика"}}));
  EXPECT_EQ(class_reports, 1);
  EXPECT_EQ(saves, 1);

  // A subject name in the sorted copy opens its own subject's report.
  const auto& prep = window.Core().Grid_Prep_Copy();
  // The copy grid is sorted, so the row for subject 10 is looked up by its number column instead
  // of being assumed.
  const int row = prep.FindRow(teacherreports::kColSubjectNumber, "10");
  window.Grid_Prep_CopyButtonClick(0, row);
  EXPECT_EQ(opened.back(), (std::pair<int, std::string>{10, "Информатика"}));
  EXPECT_EQ(f->state.model.CurSubject, 10);

  // A bad value reaches a message box and the program goes on.
  f->grid_prep_copy.SetCell(21, row, "x");
  // Writing "x" into column 21 of the copy grid and sorting by that column must produce exactly
  // one recorded message instead of an exception leaving the test.
  window.Grid_Prep_CopyClickSort(21);
  ASSERT_EQ(f->ui.messages.size(), 1u);

  // "Выход" only hides the window; the program is left running until "Выход из программы"
  // increments the recorder's termination count.
  MenuItem(window, "Выход")->trigger();
  EXPECT_FALSE(window.isVisible());
  MenuItem(window, "Выход из программы")->trigger();
  EXPECT_EQ(f->ui.terminated, 1);
}
