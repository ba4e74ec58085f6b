/*
 * Qt window for the individual pupil report. It builds a PupIndReport for the class state and
 * pupil match, taking pictures from the application folder, and lays out a contents pane beside
 * the document view. Contents clicks and link clicks go to the report, and the menu gets print,
 * close and quit items. FormShow builds the captioned report, then gives the document browser the
 * focus.
 */
#include "pupilreports/ui/formpupind.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/qt/filename.h"
#include "platform/qt/plaintext.h"
#include "platform/qt/screenfit.h"
#include "platform/slotguard.h"
#include "reportmodel/qt/documentview.h"

namespace pupilreports::ui {

using platform::RunGuarded;

TForm_Pup_Ind::TForm_Pup_Ind(classdata::ClassState& state, platform::Ui& ui, PupilMatch match, QWidget* parent)
    : ReportWindowFor(ui,
                      std::make_unique<PupIndReport>(state, ui, std::move(match),
                          platform::qt::PathFromQt(QCoreApplication::applicationDirPath())),
                      parent) {
  setObjectName("Form_Pup_Ind");
  setWindowTitle(platform::qt::WindowTitleText(report_->Caption()));
  setStyleSheet("QMainWindow { background-color: #20262F; }");

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  // Contents 321 wide at the left edge, the document from x 370 to 35 short of the right edge.
  layout->setContentsMargins(8, 18, 35, 8);
  MakeView(central);
  // The spacing places the document at x 370: left margin 8, plus contents width 321, plus 41.
  if (auto* row = view_->layout()) row->setSpacing(370 - 8 - 321);
  view_->SetContentsWidth(321);
  // The lookup runs under RunGuarded, so a failure is handled through ui_. If the lookup does not
  // complete, name is still nullopt when it is returned.
  view_->SetContentsResolver([this](int jump) {
    std::optional<std::string> name;
    RunGuarded(ui_, [&] { name = report_->ContentsJump(jump); });
    return name;
  });
  view_->SetLinkHandler([this](const std::string& address) { report_->LinkJump(address); });
  layout->addWidget(view_, 1);
  setCentralWidget(central);

  QMenuBar* menu = menuBar();
  QAction* add_info = menu->addAction("Добавить дополнительная информацию");
  add_info->setEnabled(false);
  AddPrintItem();
  AddCloseItem("Выход");
  AddQuitItem("Выход из программы");
  QAction* print_many = menu->addAction("Печать много");
  print_many->setVisible(false);

  platform::qt::FitToScreen(*this, {kWidth, kHeight});
}

TForm_Pup_Ind::~TForm_Pup_Ind() = default;

void TForm_Pup_Ind::NativDate() {
  RunGuarded(ui_, [this] { report_->NativDate(); });
}

void TForm_Pup_Ind::FormShow() {
  BuildCaptionedReport();
  view_->DocumentBrowser()->setFocus();
}

void TForm_Pup_Ind::N3Click() { close(); }

void TForm_Pup_Ind::N4Click() { ui_.TerminateApplication(); }

}  // namespace pupilreports::ui
