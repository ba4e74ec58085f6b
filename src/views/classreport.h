// The class report: one analytical document about the whole class. National reference values,
// the studies made, the class ratings, every subject teacher's professional indicators with
// their charts, the distribution of marks, and every pupil's educational, psychological and
// sociometric values as tables and charts. Holds the window's grids and charts as the build
// fills them, the document and its contents, and the window's commands that need no Qt
// (contents jumps, the print title).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "charts/chart.h"
#include "classdata/classstate.h"
#include "grids/stringgrid.h"
#include "platform/ui.h"
#include "reportdoc/reportdocument.h"
#include "reportdoc/reportwriter.h"
#include "reportmodel/richdocument.h"
#include "views/pupilnamegrids.h"

namespace views {

// Contents tag -> checkpoint name: "0" to "23".
const std::vector<std::string>& ReaportCheckpoints();


// The window's grids, for their cell handlers.
enum class ReaportGrid { AdvStringGrid1, AdvStringGrid2, AdvStringGrid3, Grid_Prep, Grid_Pup, Grid_Pup2, Grid_sociology };

// How a cell of the grid looks: the window's alignment and colour handlers, and where the colour
// handler leaves a row alone, the grid's own colour from the form.
reportmodel::CellLook ReaportCellLook(ReaportGrid grid, int col, int row);
// The grid's look and the size it is placed at in the document.
reportdoc::GridLayout ReaportGridLayout(ReaportGrid grid, int width, int height);

// The standard-load weights of the home-load structure pie (subjects 1 to 10); this report's own.
inline constexpr int kStandardLoadWeights[11] = {0, 5, 3, 2, 3, 2, 2, 2, 2, 2, 2};
// Weights of a pupil's weighted home minutes (subjects 1 to 10; they add up to 27).
inline constexpr int kPupilMinuteWeights[11] = {0, 5, 3, 2, 3, 2, 3, 3, 2, 2, 2};

// The pupil's weighted home minutes: the integer of (sum of weight × minutes) / 25 × 4.
int WeightedHomeMinutes(const classdata::ClassModel& model, int pupil);

// The window's grids and charts as designed on the form, with the headers its create handler
// writes. The build fills them and hands each into the document; a handed-over field then holds
// a fresh control.
struct ReaportControls {
  ReaportControls();

  grids::StringGrid AdvStringGrid3;   // national reference values, 11 × 5
  grids::StringGrid AdvStringGrid1;   // studies made, 2 × 3
  grids::StringGrid AdvStringGrid2;   // class ratings, 2 × 5
  grids::StringGrid Grid_Prep;        // teachers' indicators, subjects as columns, 11 × 23
  grids::StringGrid Grid_Prep_Copy;   // the same transposed, subject number in column 22, 23 × 11
  grids::StringGrid Grid_Pup;         // pupils' educational indicators, 12 columns
  grids::StringGrid Grid_Pup2;        // pupils' psychological values, 14 columns
  grids::StringGrid Grid_sociology;   // pupils' sociometric shares, 5 columns

  // Chart[1] to Chart[51]: subject charts 1 to 25 (9, 10, 21, 22 pies), the distribution of
  // marks 26 to 47 (bar and pie per record), sociometry 48 to 51. Chart[0] is unused.
  std::vector<charts::Chart> Chart;

  charts::Chart Chart_Charge, Chart_ChargeMin, Chart_knowledges, Chart_Memory, Chart_Attitude,
      Chart_IQ, Chart_Mat, Chart_Fis, Chart_Him, Chart_Mark5, Chart_Mark100;
  charts::Chart Chart_Cult, Chart_NeedKnowledges, Chart_Dbrj, Chart_SAM, Chart_Voen, Chart_Ped,
      Chart_Rel, Chart_Sport, Chart_Eco, Chart_Hud, Chart_Urd, Chart_Cost;
};

class ClassReport : private reportdoc::ReportWriter {
 public:
  // `program_folder` is where media/pict lies.
  ClassReport(classdata::ClassState& state, platform::Ui& ui, PupilNameGrids pupil_grids,
              std::string program_folder);

  void SetProgramFolder(std::string folder) { program_folder_ = std::move(folder); }

  // The show handler: fills the tables and charts, then writes the contents and the document,
  // and lays out both views. An error ends the build with its message; what was built is laid
  // out. A missing picture is left out.
  void FormShow();

  // The steps of the show handler, in this order.
  void FillTables();
  void BuildContents();
  void BuildDocument();

  // A contents click: the checkpoint to scroll to, or nullopt (a hotspot, plain text, another tag).
  std::optional<std::string> ContentsJump(int jump_id) const;
  // "Report_" + grade + " " + letter index + " класс", of the class the report was built for.
  std::string PrintTitle() const;
  // The window caption.
  static std::string Caption() { return "ОТЧЕТ"; }

  using reportdoc::ReportWriter::Views;
  ReaportControls& Controls() { return controls_; }

 private:
  // Steps of the tables and charts.
  void FillSociologyNames();
  void FillNationalTable();
  void FillStudiesTable();
  void FillRatingsTable();
  void FillTeacherTables();
  void FillSubjectCharts();
  void FillSubjectChart(charts::Chart& chart, int column, bool sort, int read_as);
  void FillStandardLoadPie();
  void FillMarkCharts();
  void FillPupilGrids();
  void FillPupilCharts();
  void FillSociometryCharts();

  // Document pieces.
  void Heading(const std::string& text);
  void Place(charts::Chart& chart, int width, int height, int para = 1);
  void Place(grids::StringGrid& grid, ReaportGrid which, int width, int height);
  std::string ClassText() const;

  int Pupils() const;
  std::string PupilName(int version_grid, int pupil) const;

  classdata::ClassState& state_;
  platform::Ui& ui_;
  PupilNameGrids pupil_grids_;
  std::string program_folder_;
  int grade_ = 0;
  int letter_index_ = 0;
  ReaportControls controls_;
};

}  // namespace views
