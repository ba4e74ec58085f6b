#include "views/ui/formspecialization.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTextBrowser>

#include "platform/qt/documentview.h"
#include "platform/qt/printing.h"
#include "platform/qt/slotguard.h"

namespace views::ui {

using platform::qt::RunGuarded;

TForm_Specialization::TForm_Specialization(classdata::ClassState& state, platform::Ui& ui,
                                           PupilNameGrids names, QWidget* parent)
    : QMainWindow(parent), ui_(ui), report_(std::make_unique<SpecReport>(state, ui, names)) {
  setObjectName("Form_Specialization");
  setWindowTitle("Form_Specialization");
  setStyleSheet("QMainWindow { background-color: #3C3C3C; }");

  auto* central = new QWidget(this);
  auto* layout = new QHBoxLayout(central);
  layout->setContentsMargins(6, 6, 6, 6);
  view_ = new platform::qt::DocumentView(central);
  view_->ContentsBrowser()->setFixedWidth(289);
  view_->ContentsBrowser()->setStyleSheet("QTextBrowser { background-color: #2D3539; }");
  view_->DocumentBrowser()->setStyleSheet("QTextBrowser { background-color: #FFFFFF; }");
  view_->SetContentsResolver([this](int jump) { return report_->ContentsJump(jump); });
  layout->addWidget(view_, 1);
  setCentralWidget(central);

  QMenuBar* menu = menuBar();
  n1_ = menu->addAction("Печать");
  n3_ = menu->addAction("Выход");
  n2_ = menu->addAction("Закрыть программу");
  connect(n1_, &QAction::triggered, this, [this] { N1Click(); });
  connect(n3_, &QAction::triggered, this, [this] { N3Click(); });
  connect(n2_, &QAction::triggered, this, [this] { N2Click(); });

  // A fixed single border: the client area keeps its designed size.
  setFixedSize(kClientWidth, kClientHeight + menu->sizeHint().height());
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

TForm_Specialization::~TForm_Specialization() = default;

void TForm_Specialization::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The report is built once per window: closing only hides it.
  if (!built_) FormShow();
}

void TForm_Specialization::FormShow() {
  built_ = true;
  RunGuarded(ui_, [this] { report_->FormShow(); });
  view_->SetDocuments(report_->Views().rvTop, report_->Views().RichView1);
}

void TForm_Specialization::closeEvent(QCloseEvent* event) {
  hide();
  event->ignore();
}

void TForm_Specialization::N1Click() {
  RunGuarded(ui_, [this] {
    platform::qt::PrintWithDialog(report_->Views().RichView1,
                                  reportdoc::ReportPrintSettings(report_->PrintTitle()), this);
  });
}

void TForm_Specialization::N3Click() { close(); }

void TForm_Specialization::N2Click() { ui_.TerminateApplication(); }

}  // namespace views::ui
