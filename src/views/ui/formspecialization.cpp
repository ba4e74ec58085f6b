/*
 * Builds the specialisation report window around a SpecReport. The constructor lays out the
 * document view with a 289 px contents pane and adds the print, exit and quit items. FormShow
 * builds the report, then shows its views.
 */
#include "views/ui/formspecialization.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QTextBrowser>

#include "platform/qt/screenfit.h"
#include "reportmodel/qt/documentview.h"

namespace views::ui {

TForm_Specialization::TForm_Specialization(classdata::ClassState& state, platform::Ui& ui,
                                           PupilNameGrids names, QWidget* parent)
    : ReportWindowFor(ui, std::make_unique<SpecReport>(state, ui, names), parent) {
  setObjectName("Form_Specialization");
  setWindowTitle("Form_Specialization");
  setStyleSheet("QMainWindow { background-color: #3C3C3C; }");

  auto* central = new QWidget(this);
  auto* layout = new QHBoxLayout(central);
  layout->setContentsMargins(6, 6, 6, 6);
  MakeView(central);
  view_->SetContentsWidth(289);
  // The jump name comes straight from ContentsJump, without a guard.
  view_->SetContentsResolver([this](int jump) { return report_->ContentsJump(jump); });
  layout->addWidget(view_, 1);
  setCentralWidget(central);

  QMenuBar* menu = menuBar();
  n1_ = AddPrintItem();
  n3_ = AddCloseItem("Выход");
  n2_ = AddQuitItem("Закрыть программу");

  // A fixed single border: the client area keeps its designed size.
  platform::qt::FitFixedToScreen(*this, {kClientWidth, kClientHeight + menu->sizeHint().height()});
}

TForm_Specialization::~TForm_Specialization() = default;

void TForm_Specialization::FormShow() {
  BuildReport();
  ShowDocuments(report_->Views());
}

void TForm_Specialization::N3Click() { close(); }

// Ends the whole application, not just this window.
void TForm_Specialization::N2Click() { ui_.TerminateApplication(); }

}  // namespace views::ui
