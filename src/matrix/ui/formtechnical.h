// The technical indicators window: a small table of the loaded class's size, sex shares,
// indicator accuracy and variances. Created at start-up; its grid serves the class matrix window
// and the attestation report as data.
#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

#include "classdata/technical.h"

class QTableView;
namespace grids::qt { class StringGridModel; }

namespace matrix::ui {

class TForm_Technical : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kWidth = 405;
  static constexpr int kHeight = 274;

  explicit TForm_Technical(classdata::TechnicalIndicators& tech, QWidget* parent = nullptr);

  // Writes the row names and the heading row of AdvStringGrid1.
  void FormCreate();
  // Tells the view that the grid changed (the computing routines write it directly).
  void RefreshGrid();

  // Display handlers of AdvStringGrid1.
  std::optional<Qt::Alignment> AdvStringGrid1GetAlignment(int col, int row) const;
  std::optional<QColor> AdvStringGrid1GetCellColor(int col, int row) const;

  grids::StringGrid& AdvStringGrid1() { return tech_.technical_grid; }
  QTableView* GridView() const { return grid_view_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  classdata::TechnicalIndicators& tech_;
  grids::qt::StringGridModel* model_ = nullptr;
  QTableView* grid_view_ = nullptr;
};

}  // namespace matrix::ui
