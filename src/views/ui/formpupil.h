// The pupils' characteristics window: three pupil tables and 27 bar charts on the pages of a
// page control, menus that open pupil reports and the specialisation report, the spreadsheet
// and word-processor exports of the pupil summary, and the hidden restriction switch ("Flag",
// Ctrl+Alt+F). Created at start-up and hidden; its chart views come with the first showing, and
// every showing rebuilds its charts (PupilWindow).
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>
#include <string>

#include "charts/qt/lazychartviews.h"
#include "classdata/classstate.h"
#include "grids/stringgrid.h"
#include "platform/ui.h"
#include "views/pupilwindow.h"

class QAction;
class QMenu;
class QTabWidget;
class QTableView;
class QTextDocument;

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
QT_END_NAMESPACE

namespace grids::qt { class StringGridModel; }

namespace views::ui {

// Writes every cell of `grid` into the first sheet of a new workbook, each in the spreadsheet
// cell of the same position (cells that read as numbers as numbers), and saves it at
// `file_name`, replacing a file of that name. False when the file may not be made there (the
// save fails silently); a write that fails (a full disk) raises platform::FileWriteError with
// "Ошибка записи файла …", a sheet name the workbook refuses std::runtime_error; the old file
// then stays as it was.
bool SaveGridAsExcel(const grids::StringGrid& grid, const std::string& sheet_name, const std::string& file_name);

// The word-processor export of the summary: three times the caption "Внешние данные." and the
// table in Arial 7; the first table has the preferred column widths (200, then 30).
std::unique_ptr<QTextDocument> MakeWordDocument(const grids::StringGrid& grid);

// Draws the chart's statistics tool (charts::Chart::StatisticsLines) on `chart`: a box of plain
// text lines, a child of the chart, at the top right of the plot area. Nothing without the tool.
void AddStatisticsBox(QChart* chart, const charts::Chart& model);

class TForm_Pupil : public QMainWindow {
  Q_OBJECT
 public:
  static constexpr int kPupilItems = 33;

  TForm_Pupil(classdata::ClassState& state, platform::Ui& ui, classdata::PupilWindowGrids& grids, QWidget* parent = nullptr);
  ~TForm_Pupil() override;

  void SetMatrixGrids(const grids::StringGrid* pupils, const grids::StringGrid* pupils_old) {
    core_.SetMatrixGrids(pupils, pupils_old);
  }
  // Each opener creates and shows a new report window.
  void SetPupilTextOpener(PupilWindow::PupilOpener opener) { core_.SetPupilTextOpener(std::move(opener)); }
  void SetPupilIndOpener(PupilWindow::PupilOpener opener) { core_.SetPupilIndOpener(std::move(opener)); }
  void SetSpecialisationOpener(PupilWindow::Command opener) { core_.SetSpecialisationOpener(std::move(opener)); }

  // Where the exports are written, in the home folder: ~/MyExcelFile.xlsx and ~/MyWordFile.odt.
  static std::string ExcelFilePath();
  static std::string WordFilePath();

  // Handlers.
  void FormShow();
  void PupilTextClick(int number);
  void CreateReaport(int number);
  void N4Click();
  void Exel1Click();
  void Word1Click();
  void N2Click() { close(); }
  void N3Click();
  void Flag1Click();

  // The "Учащийся" items as the class file road left them: the pupils' names, shown or hidden.
  // Every showing does it too.
  void RefreshPupilMenu();

  PupilWindow& Core() { return core_; }
  QTabWidget* PageControl() const { return pages_; }
  QMenu* PupilMenu() const { return pupil_menu_; }
  QAction* PupilItem(int number) const { return pupil_items_.at(static_cast<size_t>(number)); }
  QAction* IndividualItem(int number) const { return individual_items_.at(static_cast<size_t>(number)); }
  QAction* SpecialisationItem() const { return specialisation_item_; }
  QAction* FlagItem() const { return flag_; }
  // Null until the window has been shown once.
  QChartView* ChartView(int index) const { return charts_.View(index); }
  QTableView* Grid_Pup2View() const { return grid_pup2_view_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QTableView* GridView(grids::StringGrid& grid, QWidget* parent);
  void Render();

  platform::Ui& ui_;
  PupilWindow core_;
  QTabWidget* pages_ = nullptr;
  QMenu* pupil_menu_ = nullptr;
  QMenu* individual_menu_ = nullptr;
  QAction* specialisation_item_ = nullptr;
  QAction* flag_ = nullptr;
  std::array<QAction*, kPupilItems + 1> pupil_items_{};
  std::array<QAction*, kPupilItems + 1> individual_items_{};
  charts::qt::LazyChartViews charts_;  // made on the first show
  std::array<grids::qt::StringGridModel*, 3> models_{};
  QTableView* grid_pup2_view_ = nullptr;
};

}  // namespace views::ui
