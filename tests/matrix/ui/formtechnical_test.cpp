/*
 * Builds the technical-indicators window over an emptied grid and checks its fixed size, the
 * headings and row names it writes itself, its column widths and row height, and the alignment and
 * background of sample cells. It then checks that values written later by a computing routine
 * appear once RefreshGrid is called.
 */
#include "matrix/ui/formtechnical.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>

namespace {

TEST(FormTechnical, ShowsTheTableWithItsHeadingsColoursAndAlignment) {
  classdata::TechnicalIndicators tech;
  // Clearing first shows that the headings read below come from building the form, not from
  // anything already in the grid.
  tech.technical_grid.Clear();
  matrix::ui::TForm_Technical form(tech);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.windowTitle(), "Технические показатели");
  EXPECT_EQ(form.size(), QSize(405, 274));

  QTableView* view = form.GridView();
  QAbstractItemModel* model = view->model();
  ASSERT_EQ(model->columnCount(), 2);
  ASSERT_EQ(model->rowCount(), 11);
  // FormCreate writes the row names and the heading row again.
  EXPECT_EQ(model->index(0, 0).data().toString(), "Характеристика");
  EXPECT_EQ(model->index(0, 1).data().toString(), "Значение");
  EXPECT_EQ(model->index(10, 0).data().toString(), "Дисперсия класса по отношению к учебе");
  EXPECT_EQ(view->columnWidth(0), 300);
  EXPECT_EQ(view->columnWidth(1), 71);
  EXPECT_EQ(view->verticalHeader()->defaultSectionSize(), 22);

  struct Case {
    int col, row;
    Qt::Alignment align;
    QColor color;
  };
  // Cases give column then row, while index takes row first. Row 1 is tinted across both columns,
  // and column 0 is left-aligned below the heading while every other sampled cell is centred.
  const Case cases[] = {
      {0, 0, Qt::AlignCenter, Qt::white},
      {0, 1, Qt::AlignLeft | Qt::AlignVCenter, QColor(201, 210, 211)},
      {1, 1, Qt::AlignCenter, QColor(201, 210, 211)},
      {1, 2, Qt::AlignCenter, Qt::white},
      {0, 4, Qt::AlignLeft | Qt::AlignVCenter, Qt::white},
  };
  for (const Case& c : cases) {
    const QModelIndex index = model->index(c.row, c.col);
    EXPECT_EQ(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()), c.align) << c.col << "," << c.row;
    EXPECT_EQ(index.data(Qt::BackgroundRole).value<QColor>(), c.color) << c.col << "," << c.row;
  }

  // The computing routines write the grid; the view follows after a refresh.
  classdata::ClassModel class_model;
  class_model.PupilCount = 12;
  classdata::ComputeClassSizeIndicators(class_model, tech);
  // The refresh comes before reading, so the model shows what ComputeClassSizeIndicators just
  // wrote; 12 is the pupil count set above.
  form.RefreshGrid();
  EXPECT_EQ(model->index(1, 1).data().toString(), "12");
  EXPECT_EQ(model->index(6, 1).data().toString(), "1.3");
}

}  // namespace
