/*
 * A window that shows the norm grid held in ClassState through a grid model. A hidden button
 * refills that grid from state_.norms for the loaded class's grade and then redisplays it. The
 * window writes whatever the norms currently hold, so they need to be loaded beforehand.
 */
#include "classdata/ui/formconst.h"

#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "grids/qt/stringgridmodel.h"
#include "platform/qt/screenfit.h"

namespace classdata::ui {

TForm_Const::TForm_Const(ClassState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
  setObjectName("Form_Const");
  setWindowTitle("Нормативы");
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  // The model reads state_.Grid_Pred0, the grid that ShowGradeNorms writes, so a refresh is enough
  // to show new norms.
  model_ = new grids::qt::StringGridModel(state_.Grid_Pred0, this);
  grid_view_ = grids::qt::CreateGridView(model_, central);
  grid_view_->setObjectName("Grid_Pred0");
  layout->addWidget(grid_view_);
  // "Button1" rewrites the grid; it stays hidden as the window only serves as a holder of data.
  auto* button1 = new QPushButton("Button1", central);
  button1->setObjectName("Button1");
  button1->setVisible(false);
  connect(button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  layout->addWidget(button1);
  setCentralWidget(central);
  platform::qt::FitToScreen(*this, {980, 330});
}

void TForm_Const::Button1Click() {
  ShowGradeNorms(state_.norms, state_.model.ClassGrade, state_.model.SubjectCount, state_.Grid_Pred0);
  // The grid must be rewritten before the model reset, so that the view re-reads the new cells.
  RefreshGrid();
}

void TForm_Const::RefreshGrid() { model_->Refresh(); }

}  // namespace classdata::ui
