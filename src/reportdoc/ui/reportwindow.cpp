/*
 * Implements the shared report window. MakeView creates the contents and document browsers and
 * keeps the view, ShowDocuments hands the built rvTop and RichView1 to it, and PrintReport prints
 * through the print dialog inside RunGuarded, so failures show their message. The report is built
 * on show only while built_ is unset, and closing hides the window unless the Ui reports that the
 * program is ending, so a reopened window shows the same document.
 */
#include "reportdoc/ui/reportwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QShowEvent>
#include <QTextBrowser>

#include "platform/slotguard.h"
#include "reportmodel/qt/documentview.h"
#include "reportmodel/qt/printing.h"

namespace reportdoc::ui {

using platform::RunGuarded;

ReportWindow::ReportWindow(platform::Ui& ui, QWidget* parent) : QMainWindow(parent), ui_(ui) {}

ReportWindow::~ReportWindow() = default;

reportmodel::qt::DocumentView* ReportWindow::MakeView(QWidget* parent) {
  view_ = new reportmodel::qt::DocumentView(parent);
  view_->ContentsBrowser()->setStyleSheet("QTextBrowser { background-color: #2D3539; }");
  view_->DocumentBrowser()->setStyleSheet("QTextBrowser { background-color: #FFFFFF; }");
  return view_;
}

void ReportWindow::ShowDocuments(const ReportViews& views) { view_->SetDocuments(views.rvTop, views.RichView1); }

void ReportWindow::PrintReport(const reportmodel::RichDocument& doc,
                               const std::function<std::string()>& job_title) {
  // The document the view shows is printed: charts are not built again.
  RunGuarded(ui_, [&] {
    const PrintSettings settings = ReportPrintSettings(job_title());
    // The view's own document is preferred; the model document `doc` is printed only when no view
    // was made or the browser holds no document.
    if (view_ != nullptr && view_->DocumentBrowser()->document() != nullptr) {
      reportmodel::qt::PrintWithDialog(*view_->DocumentBrowser()->document(), settings, this);
    } else {
      reportmodel::qt::PrintWithDialog(doc, settings, this);
    }
  });
}

QAction* ReportWindow::AddCloseItem(const QString& text) {
  QAction* item = menuBar()->addAction(text);
  connect(item, &QAction::triggered, this, [this] { close(); });
  return item;
}

QAction* ReportWindow::AddQuitItem(const QString& text) {
  QAction* item = menuBar()->addAction(text);
  connect(item, &QAction::triggered, this, [this] { ui_.TerminateApplication(); });
  return item;
}

void ReportWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Closing only hides the window, so a later show shows the same document again.
  if (!built_) FormShow();
}

void ReportWindow::closeEvent(QCloseEvent* event) {
  // While the program ends the window closes; otherwise closing only hides it.
  if (ui_.Ending()) {
    event->accept();
    return;
  }
  // Ignoring the event keeps the window object and its built document alive for the next show.
  hide();
  event->ignore();
}

}  // namespace reportdoc::ui
