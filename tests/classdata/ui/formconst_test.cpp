/*
 * Builds the norms form on a ClassState and checks that it starts hidden with a 24 × 11 grid.
 * Norms for grade 6, loaded into the shared state afterwards, reach the grid only through a click
 * on the hidden Button1.
 */
#include "classdata/ui/formconst.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QPushButton>
#include <QTableView>

TEST(FormConst, ShowsTheNormGridAndButton1RewritesIt) {
  classdata::ClassState state;
  classdata::ui::TForm_Const form(state);
  EXPECT_FALSE(form.isVisible());
  auto* model = form.GridView()->model();
  EXPECT_EQ(model->columnCount(), 24);
  EXPECT_EQ(model->rowCount(), 11);
  EXPECT_EQ(model->index(0, 1).data().toString(), "Балл5");

  state.model.ClassGrade = 6;
  classdata::LoadGradeNorms(state.norms, 6);
  auto* button = form.findChild<QPushButton*>("Button1");
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->isVisibleTo(&form));
  button->click();
  EXPECT_EQ(model->index(2, 1).data().toString(), "-");
  EXPECT_EQ(model->index(1, 10).data().toString(), "Алг");
}
