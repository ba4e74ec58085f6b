/*
 * Builds the pupil text report window around a PupTextReport made for one pupil, and routes its
 * controls to that report. The document view sits above a row holding two buttons and a list of
 * site links. The contents pane asks the report where each contents jump leads, and document links
 * go to FollowDocumentLink. The document itself is built in FormShow through BuildCaptionedReport.
 * Handlers that call into the report run inside RunGuarded with the window's ui.
 */
#include "pupilreports/ui/formpuptext.h"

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

namespace pupilreports::ui {

using platform::RunGuarded;

TForm_Pup_Text::TForm_Pup_Text(classdata::ClassState& state, platform::Ui& ui, PupilMatch match, QWidget* parent)
    : ReportWindowFor(ui,
                      std::make_unique<PupTextReport>(state, ui, std::move(match),
                          platform::qt::PathFromQt(QCoreApplication::applicationDirPath())),
                      parent) {
  setObjectName("Form_Pup_Text");
  setStyleSheet("QMainWindow { background-color: #263037; }");

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 4);
  MakeView(central);
  // These lambdas capture this, so they are valid only while the window and its report_ live.
  view_->SetContentsResolver([this](int jump) { return report_->ContentsJump(jump); });
  view_->SetLinkHandler([this](const std::string& address) { reportdoc::FollowDocumentLink(ui_, address); });
  layout->addWidget(view_, 1);

  auto* bottom = new QHBoxLayout();
  button_exit_ = new QPushButton("Выйти", central);
  button_prezent_ = new QPushButton("Презентация", central);
  button_prezent_->setToolTip("Выход.");
  combo_sits_ = new QComboBox(central);
  combo_sits_->setPlaceholderText(QString::fromStdString(kSiteLinksText));
  for (const SiteLink& link : SiteLinks()) combo_sits_->addItem(QString::fromStdString(link.text));
  // With no item current, the placeholder text shows until the user picks a link.
  combo_sits_->setCurrentIndex(-1);
  combo_sits_->setMinimumWidth(260);
  bottom->addWidget(button_exit_);
  bottom->addWidget(button_prezent_);
  bottom->addStretch(1);
  bottom->addWidget(combo_sits_);
  layout->addLayout(bottom);
  setCentralWidget(central);

  // The menu bar holds the commands themselves, as the window was designed.
  QMenuBar* menu = menuBar();
  AddPrintItem();
  // The action is added but hidden and has no connection, so it never runs anything.
  QAction* print_many = menu->addAction("Печать много");  // hidden, does nothing
  print_many->setVisible(false);
  AddCloseItem("Выход");
  AddQuitItem("Выход из программы");

  connect(button_exit_, &QPushButton::clicked, this, [this] { AdvGlassButtonExitClick(); });
  connect(button_prezent_, &QPushButton::clicked, this, [this] { AdvGlassButPrezentClick(); });
  // The slot uses activated rather than currentIndexChanged, so only the user's choice reaches the
  // report, and setting the index in code does not.
  connect(combo_sits_, &QComboBox::activated, this, [this](int index) { ComboBoxSitsChange(index); });

  platform::qt::FitToScreen(*this, {kMinWidth, kMinHeight}, {kMinWidth, kMinHeight});
}

TForm_Pup_Text::~TForm_Pup_Text() = default;

void TForm_Pup_Text::FormShow() { BuildCaptionedReport(); }

void TForm_Pup_Text::ComboBoxSitsChange(int index) {
  RunGuarded(ui_, [this, index] { report_->ComboBoxSitsChange(index); });
}

void TForm_Pup_Text::AdvGlassButPrezentClick() {
  // When no opener has been set, the click returns at once and the report is never asked to choose
  // a pupil.
  if (!presentation_) return;
  RunGuarded(ui_, [this] {
    // The presentation opens only when ChoosePupilForShow returns true. An exception from either
    // call is left to RunGuarded.
    if (report_->ChoosePupilForShow()) presentation_();
  });
}

void TForm_Pup_Text::AdvGlassButtonExitClick() { close(); }

}  // namespace pupilreports::ui
