/*
 * Shows the shared technical indicators grid in a small dialog window. The constructor first makes
 * sure the grid has its size and headings (FormCreate), then wraps it in a model whose alignment
 * and colour callbacks are this class's handlers. The computing routines write the grid directly,
 * and RefreshGrid, run on every show, makes the view reread it.
 */
#include "matrix/ui/formtechnical.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include "grids/qt/stringgridmodel.h"
#include "platform/qt/screenfit.h"

namespace matrix::ui {

// CustomizeWindowHint drops the default decorations, so only the listed title, system menu and
// close button remain, with no minimize or maximize buttons.
TForm_Technical::TForm_Technical(classdata::TechnicalIndicators& tech, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      tech_(tech) {
  setObjectName("Form_Technical");
  setWindowTitle("Технические показатели");

  // The gradient panel that holds the grid.
  auto* panel = new QWidget(this);
  panel->setObjectName("Shader1");
  panel->setStyleSheet(
      "#Shader1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #253334, stop:1 #FFFFFF); }");
  auto* outer = new QVBoxLayout(this);
  // Zero outer margins let the gradient panel fill the window; the 8-pixel margins sit inside the
  // panel.
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(panel);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(8, 8, 8, 8);

  // Runs before the model is built, so the grid already has its size and headings when the model
  // wraps it.
  FormCreate();
  model_ = new grids::qt::StringGridModel(tech_.technical_grid, this);
  model_->SetCellAlignment([this](int col, int row) { return AdvStringGrid1GetAlignment(col, row); });
  model_->SetCellColor([this](int col, int row) { return AdvStringGrid1GetCellColor(col, row); });
  grid_view_ = grids::qt::CreateGridView(model_, panel);
  grid_view_->setObjectName("AdvStringGrid1");
  grid_view_->setColumnWidth(0, 300);
  grid_view_->setColumnWidth(1, 71);
  grid_view_->verticalHeader()->setDefaultSectionSize(22);
  layout->addWidget(grid_view_);

  platform::qt::FitFixedToScreen(*this, {kWidth, kHeight});
}

void TForm_Technical::FormCreate() {
  const grids::StringGrid headings = classdata::MakeTechnicalGrid();
  grids::StringGrid& grid = tech_.technical_grid;
  // Resizes only when the grid is short in either dimension, and then to exactly the headings'
  // size; a large enough grid keeps its size and values.
  if (grid.ColCount() < headings.ColCount() || grid.RowCount() < headings.RowCount())
    grid.Resize(headings.ColCount(), headings.RowCount());
  // Only column 0 and row 0 are overwritten; every other cell keeps what the computing routines
  // wrote.
  for (int r = 0; r < headings.RowCount(); ++r) grid.SetCell(0, r, headings.Cell(0, r));
  for (int c = 0; c < headings.ColCount(); ++c) grid.SetCell(c, 0, headings.Cell(c, 0));
}

void TForm_Technical::RefreshGrid() { model_->Refresh(); }

void TForm_Technical::showEvent(QShowEvent* e) {
  // Refreshes before the base handler, so values written while the window was hidden appear at
  // once.
  RefreshGrid();
  QWidget::showEvent(e);
}

std::optional<Qt::Alignment> TForm_Technical::AdvStringGrid1GetAlignment(int col, int row) const {
  if (classdata::TechnicalCellCentered(col, row)) return Qt::AlignCenter;
  return Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
}

std::optional<QColor> TForm_Technical::AdvStringGrid1GetCellColor(int col, int row) const {
  (void)col;
  // The colour depends on the row alone; QColor::fromRgb ignores the alpha byte, so every colour
  // is opaque.
  return QColor::fromRgb(static_cast<QRgb>(classdata::TechnicalRowColor(row)));
}

}  // namespace matrix::ui
