// The norm-table window: shows the norm grid. Created at start-up, shown only by hidden buttons.
#pragma once

#include <QMainWindow>

#include "classdata/classstate.h"

class QTableView;
namespace grids::qt { class StringGridModel; }

namespace classdata::ui {

class TForm_Const : public QMainWindow {
  Q_OBJECT
 public:
  explicit TForm_Const(ClassState& state, QWidget* parent = nullptr);

  // Rewrites the grid for the loaded class's grade ("Button1").
  void Button1Click();
  // Tells the view that the grid changed.
  void RefreshGrid();
  QTableView* GridView() const { return grid_view_; }

 private:
  ClassState& state_;
  grids::qt::StringGridModel* model_;
  QTableView* grid_view_;
};

}  // namespace classdata::ui
