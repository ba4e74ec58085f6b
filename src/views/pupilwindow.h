// The pupils' window's contents: its three pupil grids (filled by the class file road), the
// 27 bar charts over them, the summary table the office exports write, which menus and pages
// are open, and the commands of its menus. The Qt window only shows these and forwards.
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

namespace views {

// Which grid a chart is read from.
enum class PupilSource { Pup, Pup2, Sociology };

struct PupilChartInfo {
  const char* name;   // the chart's name in the window
  const char* title;
  PupilSource source;
  int column;
  int page;           // page of the page control, 0..7
  bool average;       // carries an average line and a statistics tool on its bars
};

// The 27 charts in the order FormShow fills them.
constexpr int kPupilCharts = 27;
const std::array<PupilChartInfo, kPupilCharts>& PupilChartTable();

// The pages of the page control, in order.
constexpr int kPupilPages = 8;
const std::array<const char*, kPupilPages>& PupilPageCaptions();
constexpr int kPageProfessionTable = 3;
constexpr int kPageSociology = 7;

// Toggles RestrictionsLifted with its message: "Ограничения сняты!" (now 1) or "Ограничения
// включены!" (now 0).
void ToggleRestrictions(classdata::ClassModel& model, platform::Ui& ui);

class PupilWindow {
 public:
  using PupilOpener = std::function<void(int number)>;
  using Command = std::function<void()>;

  PupilWindow(classdata::ClassState& state, classdata::PupilWindowGrids& grids);

  // The class matrix window's pupil grids (column 0 the pupils' names): the current one and
  // that of the older file versions. Unset grids read as empty.
  void SetMatrixGrids(const grids::StringGrid* pupils, const grids::StringGrid* pupils_old) {
    matrix_pupils_ = pupils;
    matrix_pupils_old_ = pupils_old;
  }
  void SetPupilTextOpener(PupilOpener opener) { open_pupil_text_ = std::move(opener); }
  void SetPupilIndOpener(PupilOpener opener) { open_pupil_ind_ = std::move(opener); }
  void SetSpecialisationOpener(Command opener) { open_specialisation_ = std::move(opener); }

  // The grid headings.
  void FormCreate();
  // Summary labels, menus, pages and every chart; leaves the grids sorted by name. A value that
  // is no number stops it with a conversion error, the charts filled so far kept.
  void FormShow();

  // "Учащийся" item `number` (1..33).
  void PupilTextClick(int number);
  // "Индивидуально ученик" item `number`: opens the report and returns the item's new caption
  // (the pupil's name from the matrix window's grid of the data version), if any.
  std::optional<std::string> CreateReaport(int number);
  void N4Click();
  void Flag1Click(platform::Ui& ui) { ToggleRestrictions(state_.model, ui); }
  // Writes pupil `pupil`'s values into the summary table.
  void ASG_ExportInfo(int pupil);

  bool PupilMenuEnabled() const { return pupil_menu_enabled_; }
  bool SpecialisationMenuEnabled() const { return specialisation_menu_enabled_; }
  bool PageEnabled(int page) const { return page_enabled_.at(static_cast<size_t>(page)); }

  charts::Chart& ChartAt(int index) { return charts_.at(static_cast<size_t>(index)); }
  const charts::Chart& ChartAt(int index) const { return charts_.at(static_cast<size_t>(index)); }
  // The chart of that name, e.g. "Chart_Mark5"; throws for an unknown name.
  const charts::Chart& ChartNamed(const std::string& name) const;

  classdata::PupilWindowGrids& Grids() { return grids_; }
  grids::StringGrid& ASG_Export() { return export_; }
  const grids::StringGrid& ASG_Export() const { return export_; }

 private:
  void FillChart(int index);

  classdata::ClassState& state_;
  classdata::PupilWindowGrids& grids_;  // the class file road fills them; the application owns them
  grids::StringGrid export_;
  std::array<charts::Chart, kPupilCharts> charts_;
  std::array<bool, kPupilPages> page_enabled_{};
  bool pupil_menu_enabled_ = true;
  bool specialisation_menu_enabled_ = true;
  const grids::StringGrid* matrix_pupils_ = nullptr;
  const grids::StringGrid* matrix_pupils_old_ = nullptr;
  PupilOpener open_pupil_text_;
  PupilOpener open_pupil_ind_;
  Command open_specialisation_;
};

}  // namespace views
