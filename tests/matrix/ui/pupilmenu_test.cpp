// The class file road fills the pupils' window: its "Учащийся" menu names the loaded pupils.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include <string>

#include "classdata/classstate.h"
#include "classdata/technical.h"
#include "fixtures/classfilegenerator.h"
#include "matrix/classloader.h"
#include "matrix/matrixstate.h"
#include "matrix/matrixtesthelpers.h"
#include "platform/recordingui.h"
#include "views/ui/formpupil.h"

namespace {

using views::ui::TForm_Pupil;

// After the class file road loads a class of 20 the "Учащийся" items carry the pupils' names:
// items 1 to 20 shown, 21 to 33 hidden; a smaller class loaded next hides the rest.
TEST(PupilsWindowMenu, ShowsTheClassTheFileRoadLoaded) {
  matrixtest::TempHome home;
  classdata::ClassState state;
  matrix::MatrixState matrix_state;
  classdata::TechnicalIndicators tech;
  platform::RecordingUi ui;
  TForm_Pupil window(state, ui, matrix_state.pupils);
  EXPECT_TRUE(window.PupilItem(33)->isVisible());
  auto load = [&](int pupils, const char* name) {
    fixtures::ClassFileContent c = fixtures::GenerateClassFile({.seed = 9, .version = 2, .pupils = pupils});
    c.SetBlock(1, 1, 45);
    const std::string path = (home.path() / name).string();
    fixtures::WriteClassFile(path, c);
    fixtures::WriteResultsHead(path + "R", " 45");
    ui.dialog_answers.push_back(path);
    ASSERT_EQ(matrix::LoadClassFile(state, matrix_state, tech, ui), matrix::LoadResult::Loaded);
    window.show();
    QApplication::processEvents();
    window.hide();
  };
  load(20, "81.08");
  EXPECT_EQ(window.PupilItem(1)->text().toStdString(), "Иванов      ");
  EXPECT_EQ(window.PupilItem(12)->text().toStdString(), "Морозова    ");
  for (int k = 1; k <= 33; ++k) {
    EXPECT_EQ(window.PupilItem(k)->isVisible(), k <= 20) << k;
    if (k <= 20) {
      EXPECT_EQ(window.PupilItem(k)->text().toStdString(), matrix_state.AdvStringGridOld.Cell(0, k)) << k;
    }
  }
  load(5, "91.09");
  for (int k = 1; k <= 33; ++k) EXPECT_EQ(window.PupilItem(k)->isVisible(), k <= 5) << k;
}

}  // namespace
