/*
 * Builds the attestation report window around an AtestatReport that is made with the application's
 * folder as its program folder and handed to ReportWindowFor to own. The constructor stacks the
 * document view over a bottom row holding the exit button, the site-link combo box and a hidden
 * presentation button, then adds the menu. The view sends contents jumps and link clicks back into
 * the report and the shared ui. FormShow builds the captioned report, and combo choices go on to
 * the report through RunGuarded.
 */
#include "teacherreports/ui/formatestat.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/filename.h"
#include "platform/qt/screenfit.h"
#include "platform/slotguard.h"
#include "reportmodel/qt/documentview.h"

namespace teacherreports::ui {

using platform::RunGuarded;

TForm_Atestat::TForm_Atestat(classdata::ClassState& state, platform::Ui& ui,
                             classdata::TechnicalIndicators& tech, std::string subject_name, QWidget* parent)
    : ReportWindowFor(ui,
                      std::make_unique<AtestatReport>(state, ui, tech, std::move(subject_name),
                          platform::qt::PathFromQt(QCoreApplication::applicationDirPath())),
                      parent) {
  setObjectName("Form_Atestat");
  setStyleSheet("QMainWindow { background-color: #263037; }");

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 4);
  MakeView(central);
  // A contents jump is resolved by the report, so jumps only lead somewhere once the report has
  // built its document.
  view_->SetContentsResolver([this](int jump) { return report_->ContentsJump(jump); });
  view_->SetLinkHandler([this](const std::string& address) { reportdoc::FollowDocumentLink(ui_, address); });
  layout->addWidget(view_, 1);

  auto* bottom = new QHBoxLayout();
  button_exit_ = new QPushButton("Выйти", central);
  button_exit_->setToolTip("Выход.");
  button_prezent_ = new QPushButton("Презентация", central);
  button_prezent_->setVisible(false);
  combo_sits_ = new QComboBox(central);
  combo_sits_->setStyleSheet("QComboBox { background-color: #2D3539; color: white; font-family: Arial; }");
  combo_sits_->setPlaceholderText(QString::fromStdString(kSiteLinksText));
  for (const SiteLink& link : AtestatSiteLinks()) combo_sits_->addItem(QString::fromStdString(link.text));
  // Index -1 leaves no item selected, so the placeholder text shows. QComboBox emits activated
  // only on a user's choice, so filling the list here does not reach ComboBoxSitsChange.
  combo_sits_->setCurrentIndex(-1);
  combo_sits_->setMinimumWidth(260);
  // The link list and the exit button stand on the left, under the contents.
  bottom->addWidget(button_exit_);
  bottom->addWidget(combo_sits_);
  bottom->addWidget(button_prezent_);
  bottom->addStretch(1);
  layout->addLayout(bottom);
  setCentralWidget(central);

  QMenuBar* menu = menuBar();
  // A rebuild would need fresh tables and charts; the document is built once.
  n2_ = menu->addAction("Добавить дополнительная информацию");
  n2_->setEnabled(false);
  AddPrintItem();
  AddCloseItem("Выход");
  AddQuitItem("Выход из программы");

  connect(button_exit_, &QPushButton::clicked, this, [this] { AdvGlassButtonExitClick(); });
  connect(combo_sits_, &QComboBox::activated, this, [this](int index) { ComboBoxSitsChange(index); });

  platform::qt::FitToScreen(*this, {kMinWidth, kMinHeight}, {kMinWidth, kMinHeight});
}

TForm_Atestat::~TForm_Atestat() = default;

void TForm_Atestat::FormShow() { BuildCaptionedReport(); }

void TForm_Atestat::ComboBoxSitsChange(int index) {
  // The report maps the chosen index onto its own list of site links; the window only passes the
  // index on.
  RunGuarded(ui_, [this, index] { report_->ComboBoxSitsChange(index); });
}

// This closes just this window, while N4Click below ends the whole program.
void TForm_Atestat::AdvGlassButtonExitClick() { close(); }

void TForm_Atestat::N4Click() { ui_.TerminateApplication(); }

}  // namespace teacherreports::ui
