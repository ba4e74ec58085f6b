// The teachers' window's contents: the indicator table, the national mark distribution, the
// teachers' table copy and every chart over them, with the window's clicks, hints and cell
// colours. The Qt window only shows these and forwards its events here.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "charts/chart.h"
#include "classdata/classstate.h"
#include "classdata/windowgrids.h"
#include "grids/stringgrid.h"
#include "platform/ui.h"

namespace teacherreports {

// Charts are addressed by their number in the window, 1 to 50.
constexpr int kTeacherCharts = 50;

// The look of one grid cell: its brush, and red bold text or text in a given colour.
struct CellLook {
  std::optional<grids::Color> brush;
  std::optional<grids::Color> text;
  bool bold = false;
  bool operator==(const CellLook&) const = default;
};

constexpr grids::Color kIndicatorBarColor = 0x495561;

class TeacherWindow {
 public:
  // Opens a new attestation report for `subject` with `caption` in its teacher table's corner;
  // CurSubject is already set.
  using AttestationOpener = std::function<void(int subject, const std::string& caption)>;
  using Command = std::function<void()>;

  // `grids` are the ones the class file road fills: the indicator table, which this window
  // keeps at 11 × 22, and the teachers' table copy that the online road builds before each
  // attestation report, which this window re-sorts with every chart it fills.
  TeacherWindow(classdata::ClassState& state, classdata::TeacherWindowGrids& grids);

  void SetAttestationOpener(AttestationOpener opener) { open_attestation_ = std::move(opener); }
  void SetClassReportOpener(Command opener) { open_class_report_ = std::move(opener); }
  void SetSaveCommand(Command save) { save_ = std::move(save); }

  // Labels and zeros of the indicator table, labels and values of the national distribution.
  void FormCreate();
  // Rebuilds every chart from the current class and teachers' table.
  void FormShow();

  void FillIndicatorChart(int column, charts::Series& series);
  void ShowTablePopupChart(int column, double maximum, double minimum, const std::string& title);
  void ShowSortPopupChart(int column, double maximum, double minimum, const std::string& title);

  // A click on a fixed cell of the indicator table.
  void AdvStringGrid5ButtonClick(int col, int row);
  // The teachers' table copy was sorted by a click on the heading of `col`.
  void Grid_Prep_CopyClickSort(int col);
  // A click on a subject name of the teachers' table copy.
  void Grid_Prep_CopyButtonClick(int col, int row, platform::Ui& ui);
  // The pop-up chart or its panel was clicked.
  void Chart49Click() { shader4_visible_ = false; }

  // Menu: class report, attestation of subject 1..10, save.
  void N1Click();
  void AttestationClick(int subject);
  void N2Click();

  // Whether the subject's attestation item and mark charts are shown (set by FormShow).
  bool SubjectVisible(int subject) const { return subject_visible_.at(static_cast<size_t>(subject)); }
  bool Shader4Visible() const { return shader4_visible_; }

  CellLook AdvStringGrid5Look(int col, int row) const;
  CellLook Grid_Prep_CopyLook(int col, int row) const;
  CellLook AdvStringGrid1Look(int col, int row) const;

  // Hints by row of the indicator table (1..21) and by column of the teachers' table copy
  // (1..23); empty elsewhere.
  static std::string IndicatorRowHint(int row);
  static std::string PrepColumnHint(int col);
  // The caption an attestation item writes into the report's teacher table (1..10).
  static std::string AttestationCaption(int subject);
  // The full subject names of the national distribution table (1..10).
  static std::string SubjectFullName(int subject);
  static std::string TabCaption(int tab);  // 0..10
  static constexpr int kTabs = 11;

  charts::Chart& ChartNo(int number) { return charts_.at(static_cast<size_t>(number)); }
  const charts::Chart& ChartNo(int number) const { return charts_.at(static_cast<size_t>(number)); }

  grids::StringGrid& AdvStringGrid5() { return grid5_; }
  grids::StringGrid& AdvStringGrid1() { return grid1_; }
  grids::StringGrid& Grid_Prep_Copy() { return prep_; }
  const grids::StringGrid& Grid_Prep_Copy() const { return prep_; }

 private:
  bool Studied(int row) const;
  void FillMarks();
  void FillPie(int chart, int column, bool skip_cleared);
  void FillWeeklyLoadPie();

  classdata::ClassState& state_;
  grids::StringGrid& prep_;
  grids::StringGrid& grid5_;
  grids::StringGrid grid1_;
  std::array<charts::Chart, kTeacherCharts + 1> charts_;
  std::array<bool, classdata::kSubjects + 1> subject_visible_{};
  bool shader4_visible_ = false;
  AttestationOpener open_attestation_;
  Command open_class_report_;
  Command save_;
};

}  // namespace teacherreports
