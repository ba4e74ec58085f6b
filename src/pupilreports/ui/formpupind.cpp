#include "pupilreports/ui/formpupind.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/qt/documentview.h"
#include "platform/qt/printing.h"
#include "platform/qt/slotguard.h"

namespace pupilreports::ui {

using platform::qt::RunGuarded;

TForm_Pup_Ind::TForm_Pup_Ind(classdata::ClassState& state, platform::Ui& ui, PupilMatch match, QWidget* parent)
    : QMainWindow(parent),
      ui_(ui),
      report_(std::make_unique<PupIndReport>(state, ui, std::move(match),
                                              QCoreApplication::applicationDirPath().toStdString())) {
  setObjectName("Form_Pup_Ind");
  setWindowTitle(QString::fromStdString(report_->Caption()));
  setStyleSheet("QMainWindow { background-color: #20262F; }");

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  // Contents 321 wide at the left edge, the document from x 370 to 35 short of the right edge.
  layout->setContentsMargins(8, 18, 35, 8);
  view_ = new platform::qt::DocumentView(central);
  if (auto* row = view_->layout()) row->setSpacing(370 - 8 - 321);
  view_->ContentsBrowser()->setFixedWidth(321);
  view_->ContentsBrowser()->setStyleSheet("QTextBrowser { background-color: #2D3539; }");
  view_->DocumentBrowser()->setStyleSheet("QTextBrowser { background-color: #FFFFFF; }");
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
  connect(menu->addAction("Печать"), &QAction::triggered, this, [this] { N1Click(); });
  connect(menu->addAction("Выход"), &QAction::triggered, this, [this] { N3Click(); });
  connect(menu->addAction("Выход из программы"), &QAction::triggered, this, [this] { N4Click(); });
  QAction* print_many = menu->addAction("Печать много");
  print_many->setVisible(false);

  resize(kWidth, kHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

TForm_Pup_Ind::~TForm_Pup_Ind() = default;

void TForm_Pup_Ind::NativDate() {
  RunGuarded(ui_, [this] { report_->NativDate(); });
}

void TForm_Pup_Ind::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The report is built once per window: closing only hides it, and a later show shows the
  // same document again rather than appending a second copy.
  if (!built_) FormShow();
}

void TForm_Pup_Ind::FormShow() {
  built_ = true;
  RunGuarded(ui_, [this] { report_->FormShow(); });
  setWindowTitle(QString::fromStdString(report_->Caption()));
  view_->SetDocuments(report_->Views().rvTop, report_->Views().RichView1);
  view_->DocumentBrowser()->setFocus();
}

void TForm_Pup_Ind::closeEvent(QCloseEvent* event) {
  RunGuarded(ui_, [this] { report_->FormClose(); });
  hide();
  event->ignore();
}

void TForm_Pup_Ind::N1Click() {
  RunGuarded(ui_, [this] {
    platform::qt::PrintWithDialog(report_->Views().RichView1, reportdoc::ReportPrintSettings(report_->PrintTitle()),
                                  this);
  });
}

void TForm_Pup_Ind::N3Click() { close(); }

void TForm_Pup_Ind::N4Click() { ui_.TerminateApplication(); }

}  // namespace pupilreports::ui
