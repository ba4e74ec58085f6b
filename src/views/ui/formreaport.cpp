#include "views/ui/formreaport.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/qt/documentview.h"
#include "platform/qt/printing.h"
#include "platform/qt/slotguard.h"

namespace views::ui {

using platform::qt::RunGuarded;

TForm_Reaport::TForm_Reaport(classdata::ClassState& state, platform::Ui& ui, PupilNameGrids pupil_grids,
                             QWidget* parent)
    : QMainWindow(parent),
      ui_(ui),
      report_(std::make_unique<ClassReport>(state, ui, pupil_grids,
                                            QCoreApplication::applicationDirPath().toStdString())) {
  setObjectName("Form_Reaport");
  setWindowTitle(QString::fromStdString(ClassReport::Caption()));
  // A fixed single border with the system menu only.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setStyleSheet("QMainWindow { background-color: #202B2F; }");

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(6, 6, 6, 6);
  view_ = new platform::qt::DocumentView(central);
  if (auto* row = view_->layout()) row->setSpacing(18);
  view_->ContentsBrowser()->setFixedWidth(421);
  view_->ContentsBrowser()->setStyleSheet("QTextBrowser { background-color: #2D3539; }");
  view_->DocumentBrowser()->setStyleSheet("QTextBrowser { background-color: #FFFFFF; }");
  view_->SetContentsResolver([this](int jump) {
    std::optional<std::string> name;
    RunGuarded(ui_, [&] { name = report_->ContentsJump(jump); });
    return name;
  });
  layout->addWidget(view_, 1);
  setCentralWidget(central);

  QMenuBar* menu = menuBar();
  n1_ = menu->addAction("Печать");
  n3_ = menu->addAction("Выход");
  connect(n1_, &QAction::triggered, this, [this] { N1Click(); });
  connect(n3_, &QAction::triggered, this, [this] { N3Click(); });

  const int menu_height = menu->sizeHint().height();
  setFixedSize(kClientWidth, kClientHeight + menu_height);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

TForm_Reaport::~TForm_Reaport() = default;

void TForm_Reaport::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The report is built once per window: closing only hides it.
  if (!built_) FormShow();
}

void TForm_Reaport::FormShow() {
  built_ = true;
  RunGuarded(ui_, [this] { report_->FormShow(); });
  view_->SetDocuments(report_->Views().rvTop, report_->Views().RichView1);
}

void TForm_Reaport::closeEvent(QCloseEvent* event) {
  hide();
  event->ignore();
}

void TForm_Reaport::N1Click() {
  RunGuarded(ui_, [this] {
    platform::qt::PrintWithDialog(report_->Views().RichView1, reportdoc::ReportPrintSettings(report_->PrintTitle()),
                                  this);
  });
}

void TForm_Reaport::N3Click() { close(); }

}  // namespace views::ui
