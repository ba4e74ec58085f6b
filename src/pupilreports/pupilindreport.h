// The individual pupil report: a psychological and educational characterisation of one pupil,
// with tables, charts and the class distributions that place him among his classmates. Holds
// the window's grids and charts as the build fills them, the document and its contents, and the
// window's commands that need no Qt (contents jumps with the access restriction, the print
// title).
//
// While RestrictionsLifted is 0 the report withholds the teachers' data: the teachers' table,
// the lesson-efficiency charts and sections 4.6 and 4.7 give way to a notice.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "charts/chart.h"
#include "classdata/classstate.h"
#include "grids/stringgrid.h"
#include "platform/ui.h"
#include "pupilreports/pupilindprep.h"
#include "reportdoc/reportcharts.h"
#include "reportdoc/reportdocument.h"
#include "reportdoc/reportwriter.h"
#include "reportmodel/richdocument.h"

namespace pupilreports {

// The notice that stands in place of withheld teachers' data.
inline const std::string kAccessRestricted = "Ограничение доступа к информации.";
// The answer to a contents click on 4.6 or 4.7 while the data are withheld.
inline const std::string kNoDataMessage = " Данные отсутствуют";

// Contents tag -> checkpoint name (tags 0 to 23).
const std::vector<std::string>& PupIndCheckpoints();

// The grids' look inside the document: values centred; the striped ones alternate white and
// #E6E6E6 rows (row 0 white).
reportdoc::GridLayout PupIndGridLayout(int width, int height, int columns, int name_width, bool striped);

// Drops the last column of a grid handed into the document (a column that the window keeps for
// sorting but the reader does not see), with its look.
void HideLastColumn(reportmodel::GridControl& grid);

// The window's grids and charts as designed on the form (FormCreate's headings included).
struct PupIndControls {
  explicit PupIndControls(int class_number = 0);

  grids::StringGrid AdvStringGrid3;            // national values of the grade, 5 × 11
  grids::StringGrid AdvStringGrid1;            // the pupil's values per subject, 8 × 11
  grids::StringGrid Grid_Prep_Copy2;           // the teachers' table, 24 × 11
  grids::StringGrid Grid_Pup;                  // the pupil's main indicators, 3 × 28
  grids::StringGrid AdvStringGrid_StandTime;   // standard weekly lessons, 2 × 11
  grids::StringGrid AdvStringGrid2;            // the twelve inclinations, 2 × 13
  grids::StringGrid Grid_Pr_Examination;       // the exam table, 9 × 11
  grids::StringGrid Grid_Prep_Copy;            // hidden source of the subject charts, 24 × 12
  charts::Chart Chart1;    // marks per subject, pupil against country
  charts::Chart Chart30;   // home minutes per subject
  charts::Chart Chart3;    // daily home load against the norms
  charts::Chart Chart2;    // interest per subject
  charts::Chart Chart5;    // attention per subject
  charts::Chart Chart32;   // structure of the pupil's weekly home load
  charts::Chart Chart6, Chart7;  // structure of the class's and the national home load
  charts::Chart Chart4;    // inclinations (horizontal bars)
  reportdoc::ScratchChart scratch;  // Chart_Predm and its series
};

class PupIndReport : private reportdoc::ReportWriter {
 public:
  // `program_folder` is where the pictures lie (media/pict below it).
  PupIndReport(classdata::ClassState& state, platform::Ui& ui, PupilMatch match, std::string program_folder);

  // Run once, before the window is first shown: copies the pupil's row into the model. A
  // failure shows its message; the report is still shown and builds what it can.
  void NativDate();
  // The show handler: prepares the model and builds the report once more (appending). Errors
  // end the build with their message; both views are laid out whatever was built.
  void FormShow();
  void BuildReaport();

  void SetProgramFolder(std::string folder) { program_folder_ = std::move(folder); }

  const std::string& Caption() const { return caption_; }
  const std::string& ChosenPupilKey() const { return chosen_pupil_key_; }
  const PupilMatch& Match() const { return match_; }
  // "Report_PupInd_" + the attestation subject's name (cut to 25) + grade + "_" + letter index
  // + "_" + ChosenPupilKey, of the class and subject when the report was built (of those loaded
  // now before it is).
  std::string PrintTitle() const;
  // A contents click: the checkpoint to scroll to, or nullopt. Entries 4.6 and 4.7 answer
  // kNoDataMessage while the data are withheld.
  std::optional<std::string> ContentsJump(int jump_id);
  // A link click: opens http and https addresses only; one that does not open is reported.
  void LinkJump(const std::string& address);

  using reportdoc::ReportWriter::Views;
  PupIndControls& Controls() { return controls_; }

 private:
  // The document itself; throws on the first failure.
  void BuildDocument();
  // The pupil's row, as CurrentPupil; throws std::runtime_error when he is not in the grid.
  int PupilRow();

  void FillTables(int r);
  void AddContents();
  void AddOpening(int r);
  void AddPurpose();
  void AddMethod();
  void AddInitialData();
  void AddMeanMark();
  void AddHomeLoad(int r);
  void AddEfficiency();
  void AddInterest(int r);
  void AddSpecialisation(int r);
  void AddComparison();
  void AddQuality();
  void AddRaisingQuality(int r);
  void AddProfession(int r);
  void AddCollective(int r);
  void AddSubjects(int r);
  void AddSubjectBlock(int s, int r);

  // The report's subject chart of one Grid_Prep_Copy column (hundredths, grey bars, 675 × 120).
  void SubjectChart(int column, const std::string& title, std::optional<double> axis_maximum = std::nullopt);
  // The report's chart of one exam-table column.
  void ExamChart(int column, const std::string& title);
  struct Distribution {
    int column = 0;
    bool descending = true;
    std::string title;
    std::optional<double> reference;
    bool real_values = false;
    bool skip_empty = false;
    bool small_marks = true;
    // Appended at the pupil's bar with his place.
    std::function<void(reportmodel::RichDocument&, int place)> at_pupil;
  };
  void AddDistribution(const Distribution& d);
  void SmallChart(const std::string& title, const std::vector<charts::ChartPoint>& points, int width,
                  int paragraph_style);

  // The notice that stands in place of withheld data: "Keywords" text, centred.
  void Notice(const std::string& text) { Text(text, reportdoc::kKeywordsText, reportdoc::kCentredParagraph); }
  void Picture(const std::string& file);

  classdata::ClassState& state_;
  platform::Ui& ui_;
  PupilMatch match_;
  std::string program_folder_;
  std::string caption_;
  std::string chosen_pupil_key_;
  // The build's own order of the pupils' rows of GridOnLinePup (reportdoc::GridRows): the
  // distributions sort it one after another, from key order on, so equal values keep the order
  // the previous one left.
  std::vector<int> pupil_order_;
  // The class and subject its print title names, taken when it was built.
  std::optional<reportdoc::TitleClass> title_class_;
  PupIndControls controls_;
};

}  // namespace pupilreports
