/*
 * Builds the class report window around a ClassReport that is given the program folder. The
 * constructor lays out the document view with a contents pane and adds the print and exit items.
 * FormShow builds the report and shows its views.
 */
#include "views/ui/formreaport.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/qt/filename.h"
#include "platform/qt/screenfit.h"
#include "platform/slotguard.h"
#include "reportmodel/qt/documentview.h"

namespace views::ui {

using platform::RunGuarded;

TForm_Reaport::TForm_Reaport(classdata::ClassState& state, platform::Ui& ui, PupilNameGrids pupil_grids,
                             QWidget* parent)
    : ReportWindowFor(ui,
                      std::make_unique<ClassReport>(state, ui, pupil_grids,
                          platform::qt::PathFromQt(QCoreApplication::applicationDirPath())),
                      parent) {
  setObjectName("Form_Reaport");
  setWindowTitle(QString::fromStdString(ClassReport::Caption()));
  // A fixed single border with the system menu only.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setStyleSheet("QMainWindow { background-color: #202B2F; }");

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(6, 6, 6, 6);
  MakeView(central);
  // 18 px separate the contents from the document.
  if (auto* row = view_->layout()) row->setSpacing(18);
  view_->SetContentsWidth(421);
  // A contents jump calls ContentsJump inside RunGuarded; name stays empty unless the call
  // returns.
  view_->SetContentsResolver([this](int jump) {
    std::optional<std::string> name;
    RunGuarded(ui_, [&] { name = report_->ContentsJump(jump); });
    return name;
  });
  layout->addWidget(view_, 1);
  setCentralWidget(central);

  QMenuBar* menu = menuBar();
  n1_ = AddPrintItem();
  n3_ = AddCloseItem("Выход");

  // The menu bar's height is added, so the client area below it keeps 1351 × 708.
  const int menu_height = menu->sizeHint().height();
  platform::qt::FitFixedToScreen(*this, {kClientWidth, kClientHeight + menu_height});
}

TForm_Reaport::~TForm_Reaport() = default;

void TForm_Reaport::FormShow() {
  BuildReport();
  ShowDocuments(report_->Views());
}

void TForm_Reaport::N3Click() { close(); }

}  // namespace views::ui
