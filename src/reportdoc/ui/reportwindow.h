// What every report window shares: the contents view beside the document view, the build on the
// first show, closing that only hides, printing through the print dialog, the menu items that
// close the window or the program. Each window keeps its own sizes (fitted to the screen),
// colours, captions and extra controls.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <functional>
#include <memory>
#include <string>

#include "platform/qt/plaintext.h"
#include "platform/slotguard.h"
#include "platform/ui.h"
#include "reportdoc/reportdocument.h"
#include "reportmodel/richdocument.h"

class QCloseEvent;
class QShowEvent;

namespace reportmodel::qt { class DocumentView; }

namespace reportdoc::ui {

class ReportWindow : public QMainWindow {
  Q_OBJECT
 public:
  ~ReportWindow() override;

  // The show handler: builds the report. The window calls it on the first show only.
  virtual void FormShow() = 0;

  reportmodel::qt::DocumentView* View() const { return view_; }

 protected:
  ReportWindow(platform::Ui& ui, QWidget* parent);

  // Makes the contents view (on #2D3539) and the document view (on white) in `parent`; View()
  // then answers it.
  reportmodel::qt::DocumentView* MakeView(QWidget* parent);
  // Shows the built contents and document.
  void ShowDocuments(const ReportViews& views);
  // Prints the document through the print dialog under the job title that `job_title` gives,
  // with the reports' settings; a failure (the title's too) shows its message.
  void PrintReport(const reportmodel::RichDocument& doc, const std::function<std::string()>& job_title);
  // A menu item that closes (hides) the window, and one that ends the program.
  QAction* AddCloseItem(const QString& text);
  QAction* AddQuitItem(const QString& text);

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  platform::Ui& ui_;
  reportmodel::qt::DocumentView* view_ = nullptr;
  // Set by FormShow: the document is built once per window.
  bool built_ = false;
};

// A report window that owns its report: `R` has FormShow(), Views() and PrintTitle().
template <class R>
class ReportWindowFor : public ReportWindow {
 public:
  R& Report() { return *report_; }

  // "Печать": the document under the report's print job title.
  void N1Click() {
    PrintReport(report_->Views().RichView1, [this] { return report_->PrintTitle(); });
  }

 protected:
  ReportWindowFor(platform::Ui& ui, std::unique_ptr<R> report, QWidget* parent)
      : ReportWindow(ui, parent), report_(std::move(report)) {}

  // The menu item "Печать", running N1Click.
  QAction* AddPrintItem() {
    QAction* item = menuBar()->addAction("Печать");
    connect(item, &QAction::triggered, this, [this] { N1Click(); });
    return item;
  }

  // The first part of every FormShow: marks the window built and runs the report's build, whose
  // failures show their message.
  void BuildReport() {
    built_ = true;
    platform::RunGuarded(ui_, [this] { report_->FormShow(); });
  }

  // The show handler of a window titled by its report (`R` has Caption() as well): the build,
  // the report's caption as the window title, then the contents and the document shown.
  void BuildCaptionedReport() {
    BuildReport();
    setWindowTitle(platform::qt::WindowTitleText(report_->Caption()));
    ShowDocuments(report_->Views());
  }

  std::unique_ptr<R> report_;
};

}  // namespace reportdoc::ui
