// The teachers' window: the teacher indicators of the loaded class as tables and charts on
// eleven tabs, the attestation report of any subject, the class report and the save command.
// Created at start-up and hidden; every showing rebuilds its charts (TeacherWindow).
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>
#include <string>

#include "charts/qt/lazychartviews.h"
#include "classdata/classstate.h"
#include "platform/ui.h"
#include "teacherreports/teacherwindow.h"

class QAction;
class QFrame;
class QTabWidget;
class QTableView;

QT_BEGIN_NAMESPACE
class QChartView;
QT_END_NAMESPACE

namespace teacherreports::ui {

class TeacherGridModel;

class TForm_Teacher : public QMainWindow {
  Q_OBJECT
 public:
  TForm_Teacher(classdata::ClassState& state, platform::Ui& ui, classdata::TeacherWindowGrids& grids,
                QWidget* parent = nullptr);
  ~TForm_Teacher() override;

  void SetAttestationOpener(TeacherWindow::AttestationOpener opener) { core_.SetAttestationOpener(std::move(opener)); }
  void SetClassReportOpener(TeacherWindow::Command opener) { core_.SetClassReportOpener(std::move(opener)); }
  void SetSaveCommand(TeacherWindow::Command save) { core_.SetSaveCommand(std::move(save)); }

  // Handlers.
  void FormShow();
  void AdvStringGrid5ButtonClick(int col, int row);
  void Grid_Prep_CopyClickSort(int col);
  void Grid_Prep_CopyButtonClick(int col, int row);
  void Chart49Click();
  void N1Click();
  void AttestationClick(int subject);
  void N2Click();
  void N3Click() { close(); }
  void N14Click();

  TeacherWindow& Core() { return core_; }
  QTabWidget* PageControl() const { return pages_; }
  QAction* AttestationItem(int subject) const { return attestation_items_.at(static_cast<size_t>(subject)); }
  // Null until the window has been shown once.
  QChartView* ChartView(int number) const { return charts_.View(number); }
  QFrame* Shader4() const { return shader4_; }
  QTableView* AdvStringGrid5View() const { return grid5_view_; }
  QTableView* Grid_Prep_CopyView() const { return prep_view_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* ChartPage(std::initializer_list<int> charts, int columns);
  // Shows the charts and grids as the core now holds them.
  void Render();

  platform::Ui& ui_;
  TeacherWindow core_;
  QTabWidget* pages_ = nullptr;
  QFrame* shader4_ = nullptr;
  QTableView* grid5_view_ = nullptr;
  QTableView* prep_view_ = nullptr;
  QTableView* grid1_view_ = nullptr;
  TeacherGridModel* grid5_model_ = nullptr;
  TeacherGridModel* prep_model_ = nullptr;
  TeacherGridModel* grid1_model_ = nullptr;
  charts::qt::LazyChartViews charts_;  // numbered 1 to kTeacherCharts, made on the first show
  std::array<QAction*, classdata::kSubjects + 1> attestation_items_{};
};

}  // namespace teacherreports::ui
