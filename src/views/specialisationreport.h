// The specialisation report: how the class's pupils divide among the physics-maths,
// chemistry-biology and humanities profiles, the knowledge each pupil gains per unit of load in
// every subject, and per subject a recommendation for choosing the final exam, which the build
// also stores in the class model (ExamRecommendation). Document, contents, tables and charts,
// and the window's commands that need no Qt (contents jumps, the print title, the cell looks).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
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

// Weekly lessons per subject 1..10 that the exam tables multiply the home minutes by.
inline constexpr std::array<int, classdata::kSubjects + 1> kExamWeeklyLessons = {0, 5, 3, 3, 4, 2,
                                                                                 3, 2, 3, 2, 2};

// Contents tag -> checkpoint name, tags 0 to 16.
const std::vector<std::string>& SpecCheckpoints();

// A whole number of minutes, given as text, as "2 ч 30 м". Text that is no whole number raises
// platform::ConversionError.
std::string MinutesToText(std::string_view minutes);

// Writes the exam table of subject `subject` for pupils 1..count (headings in row 0, columns 1
// to 5) and stores each pupil's recommendation, at most 19.0, in model.ExamRecommendation.
// `weekly_lessons` turns the pupil's home minutes per lesson into weekly minutes. The grid
// grows to count + 1 rows and 6 columns where it is smaller. A count above the model's pupil
// slots is cut to them.
void FillExamGrid(classdata::ClassModel& model, int count, int subject, grids::StringGrid& grid,
                  int weekly_lessons);

// Sorts the exam table ascending by its recommendation (column 5) and refills `series` with one
// bar per pupil row 1..pupil_count: the recommendation as the value, the name as the label, the
// series' own colour. A recommendation that is no number raises platform::ConversionError.
void FillExamSeries(charts::Series& series, grids::StringGrid& grid, int pupil_count);


// The window's grids and charts as designed on the form, with the headings its create handler
// writes. The build fills them and hands each into the document; a handed-over field then holds
// a fresh control. The series pointers keep pointing into the handed-over charts.
struct SpecControls {
  SpecControls();
  SpecControls(const SpecControls&) = delete;
  SpecControls& operator=(const SpecControls&) = delete;

  grids::StringGrid Grid_Pup_F_M;        // physics-maths profile, 7 columns
  grids::StringGrid Grid_Pup_H_B;        // chemistry-biology profile, 7 columns
  grids::StringGrid Grid_Pup_G;          // humanities profile, 9 columns
  grids::StringGrid Grid_Pup_SpecPredm;  // knowledge per load unit, 11 columns
  // The exam tables of subjects 1 to 10, 6 columns each.
  grids::StringGrid Grid_Alg, Grid_physicist, Grid_chemistry, Grid_history, Grid_biology,
      Grid_foreign, Grid_literature, Grid_Russian, Grid_geography, Grid_informatics;
  // Profile charts and the exam charts of subjects 1 to 10, one horizontal bar series each.
  charts::Chart Chart_Spo_F_M, Chart_Spo_H_B, Chart_Spo_G;
  charts::Chart Chart_EGE_Alf, Chart_EGE_Fis, Chart_EGE_Him, Chart_EGE_Ist, Chart_EGE_Bio,
      Chart_EGE_Ino, Chart_EGE_Lit, Chart_EGE_Rus, Chart_EGE_Geo, Chart_EGE_Inf;
  charts::Series* Series6 = nullptr;  // Chart_Spo_F_M
  charts::Series* Series1 = nullptr;  // Chart_Spo_H_B
  charts::Series* Series2 = nullptr;  // Chart_Spo_G
  // HorizBarSeries[s]: the series of subject s's exam chart (slot 0 unused).
  std::array<charts::Series*, classdata::kSubjects + 1> HorizBarSeries{};

  // The exam table and exam chart of subject 1..10.
  grids::StringGrid& ExamGrid(int subject);
  charts::Chart& ExamChart(int subject);
};

// Cell looks of the tables as the document shows them: every column but the first centred;
// every table (profiles, knowledge, exams) bands its rows below the headings, even rows white,
// odd rows #E4E4E4.
reportmodel::CellAlignment SpecCellAlignment(int col);
grids::Color SpecRowColor(int row);
// Layout of a table handed into the document: `width` × 750 pixels, the names' column wider.
reportdoc::GridLayout SpecTableLayout(int width, int columns);

class SpecReport : private reportdoc::ReportWriter {
 public:
  SpecReport(classdata::ClassState& state, platform::Ui& ui, PupilNameGrids names = {});

  // The show handler: fills the tables and charts, stores the exam recommendations and builds
  // the contents and the document. Errors end the build with their message; what was built is
  // laid out.
  void FormShow();
  bool Built() const { return built_; }

  // "Report_Spec_" + grade + " " + letter index + " класс", of the class the document was built
  // for (of the loaded class before the build).
  std::string PrintTitle() const;
  std::optional<std::string> ContentsJump(int jump_id) const;

  using reportdoc::ReportWriter::Views;
  SpecControls& Controls() { return controls_; }

 private:
  void Build();
  void FillTables(int count);
  void FillCharts(int count);
  void AddContents();
  void AddDocument();
  void AddRecommendation(grids::StringGrid& grid, const std::string& subject_name);
  void AddExamChart(charts::Chart& chart);
  void Heading(const std::string& checkpoint, const std::string& text);
  std::string PupilName(int pupil) const;

  classdata::ClassState& state_;
  platform::Ui& ui_;
  PupilNameGrids names_;
  SpecControls controls_;
  bool built_ = false;
  int grade_ = 0;
  int letter_index_ = 0;
};

}  // namespace views
