// The class matrix window (Form_ZEV_COUNT): the statistical matrix of a class loaded from a class
// data file, its menus to the teachers', pupils' and report windows, a panel of links, and the
// routines of the file road (results file, File95 line, local online data files, pupil
// numbering, spreadsheet exports). Created at start-up and hidden; its grids and routines serve
// other windows. Handlers that no control is bound to are plain methods.
#pragma once

#include <QMainWindow>

#include <functional>
#include <optional>
#include <string>

#include "classdata/classstate.h"
#include "classdata/technical.h"
#include "matrix/file95.h"
#include "matrix/matrixstate.h"
#include "matrix/onlinedatafiles.h"
#include "matrix/pupilnumbering.h"
#include "matrix/spreadsheetexport.h"
#include "online/ui/reportopener.h"
#include "platform/ui.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace grids::qt { class StringGridModel; }

namespace matrix::ui {

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 991;
  static constexpr int kClientHeight = 417;
  static constexpr int kCreatedWidth = 585;

  TForm1(classdata::ClassState& state, MatrixState& matrix, classdata::TechnicalIndicators& tech, platform::Ui& ui,
         QWidget* parent = nullptr);

  // Wiring done by the application. A window that is not wired opens nothing.
  struct WindowOpeners {
    std::function<void()> teachers;      // show the teachers' window
    std::function<void()> pupils;        // show the pupils' window
    std::function<void()> class_report;  // a new class report window, shown
    std::function<void()> slide_show;
    std::function<void()> online_report;  // the main window
    std::function<void()> technical;
    std::function<void()> norms;
  };
  void SetWindowOpeners(WindowOpeners openers) { openers_ = std::move(openers); }
  // Opens attestation reports (ReportKind::Attestation, subject and title) and pupil text
  // reports (ReportKind::PupilText, the matrix row's name as key) in new windows.
  void SetReportOpener(online::ui::ReportOpener opener) { report_opener_ = std::move(opener); }
  // BuildGraf into a grid (the teachers' table of the local online data files).
  void SetTeacherTableBuilder(TeacherTableBuilder builder) { build_teacher_table_ = std::move(builder); }
  // The pupils' window's grids (default: those of the matrix state) and the slide show's, which
  // the pupil numbering writes after the pupils' window's. The online data files read the first.
  void SetPupilsWindowGrids(PupilNumberTargets grids) { pupils_window_ = grids; }
  void SetShowPupilGrids(PupilNumberTargets grids) { show_grids_ = grids; }
  // Runs at every activation before the window's own work (the splash closes).
  void SetActivationHandler(std::function<void()> fn) { activation_ = std::move(fn); }
  void SetProgramFolder(const QString& folder) { program_folder_source_ = folder; }
  // Where the spreadsheet exports go; the .xlsx writer unless a test sets another.
  void SetSpreadsheetWriter(SheetWriter writer) { sheet_writer_ = std::move(writer); }

  // Window events.
  void FormCreate();
  void FormShow() {}
  void FormActivate();

  // Main menu.
  void N5Click();
  void N4Click();
  void N7Click();
  void N3Click();
  void AttestationClick(int subject);  // N10Click … N19Click for subjects 1..10
  void PupilClick(int pupil);          // N110Click, N21Click … N331Click for pupils 1..33

  // Panel controls.
  void AdvGlassButton0Click();
  void AdvGlassButton2Click();
  void AdvGlassButton6Click();
  void AdvGlassButtonReaportOnLineClick();
  void ComboBox5Change(int index);
  void ButtonDraftClick();
  void Button_KodClick();
  void AdvGlassButton_ExcelClick();
  void AdvGlassButtonRClick();
  void AdvGlowButton1Click();

  // Pop-up menu.
  void AdvGlassButton3Click();
  void AdvGlassButton_ReaportClick();
  void AdvGlassButton9Click();
  void AdvGlassButton4Click();
  void N38Click();
  void N39Click();
  void N40Click();
  void N42Click();
  void N43Click();

  // Handlers that no control or menu item is bound to.
  void AdvGlassButton1Click();
  void AdvGlassButtonKodClick();
  void ButtonMyClick();
  void AdvGlowButton2Click();
  void Button1Click();
  void Button2Click();
  void N2Click();
  void AdvGlassButton7Click();
  void AdvGlassButton8Click();
  void N24Click();
  void N1Click();
  void AdvGlowButton_StatClick();
  void N20Click();
  void N28Click();
  void N29Click();
  void DRAFTClick();
  void N30Click();
  void Button_MidClick();
  void Button_IntClick();
  void ButtonFolesClick();
  void ButtClick() {}
  void OnLine1Click() {}
  // The file commands.
  void N6Click();        // results file and File95 line (the teachers' window's "Сохранить")
  void N44Click();       // local online data files
  void N45Click();       // the sample pair into the window's online grids
  void Button3Click();   // as "В Excel"
  void N22Click();       // pupil names and short codes into a spreadsheet
  void N27Click();       // pupil surnames and column 137 into a spreadsheet

  // Shows the current contents of the model-backed controls: grids, edits, menu captions,
  // visibility and enabled states.
  void RefreshFromState();

  const std::string& ProgramFolder() const { return program_folder_; }
  QAction* MenuItem(const QString& object_name) const;
  QAction* PupilItem(int pupil) const { return pupil_items_[static_cast<size_t>(pupil)]; }
  QAction* AttestationItem(int subject) const { return attestation_items_[static_cast<size_t>(subject)]; }
  QMenu* PopupMenu() const { return popup_; }
  QComboBox* ComboBox5() const { return combo5_; }
  QLineEdit* Edit5() const { return edit5_; }
  QLineEdit* Edit6() const { return edit6_; }
  QLabel* SLabelFX2() const { return label_fx2_; }
  QWidget* ShaderNastroka() const { return shader_nastroka_; }
  QCheckBox* CheckBox2() const { return check_box2_; }
  QTableView* MatrixView() const { return view1_; }
  QTableView* OldView() const { return view_old_; }
  QPushButton* Button(const QString& object_name) const;

 protected:
  bool event(QEvent* e) override;

 private:
  void Guarded(const std::function<void()>& fn);
  void Open(const std::function<void()>& opener);
  void OpenTarget(const std::string& target);
  void BuildMenus();
  void BuildPanel(QWidget* central);
  void BuildGrids(QWidget* central);
  void BuildHidden(QWidget* central);
  PupilGridRefs PupilsWindowGrids();
  void ExportSheet(const SheetContent& content);
  void ShowOldGrid();

  classdata::ClassState& state_;
  MatrixState& matrix_;
  classdata::TechnicalIndicators& tech_;
  platform::Ui& ui_;
  WindowOpeners openers_;
  online::ui::ReportOpener report_opener_;
  TeacherTableBuilder build_teacher_table_;
  PupilNumberTargets pupils_window_;
  PupilNumberTargets show_grids_;
  std::function<void()> activation_;
  QString program_folder_source_;
  std::string program_folder_;
  SheetWriter sheet_writer_;

  std::vector<grids::qt::StringGridModel*> models_;
  QTableView* view1_ = nullptr;
  QTableView* view_old_ = nullptr;
  QWidget* shader1_ = nullptr;
  QWidget* shader_nastroka_ = nullptr;
  QCheckBox* check_box2_ = nullptr;
  QLabel* label_fx2_ = nullptr;
  QLineEdit* edit5_ = nullptr;
  QLineEdit* edit6_ = nullptr;
  QComboBox* combo5_ = nullptr;
  QPlainTextEdit* memo2_ = nullptr;
  QMenu* popup_ = nullptr;
  std::array<QAction*, classdata::kPupilMenuItems + 1> pupil_items_{};
  std::array<QAction*, 11> attestation_items_{};
  QAction* n4_ = nullptr;
  QAction* n5_ = nullptr;
  QAction* n7_ = nullptr;
  QMenu* n8_ = nullptr;
  QMenu* n9_ = nullptr;
};

}  // namespace matrix::ui
