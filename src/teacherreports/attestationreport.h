// The attestation report on the teacher of one subject in the loaded class: the reference,
// teacher and spread tables, the comparison charts over the subjects (only the report's own
// subject named, its bar black among silver ones), the distributions of the class's pupils (bars
// named by their place, never by a pupil's key), the document with its contents, and the
// window's commands that need no Qt (contents jumps, links, the print title).
//
// Each report keeps the subject and class it was built for, so an older window prints under its
// own title after a later request has moved CurSubject on.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "charts/chart.h"
#include "classdata/classstate.h"
#include "classdata/technical.h"
#include "grids/stringgrid.h"
#include "platform/ui.h"
#include "reportdoc/reportdocument.h"
#include "reportdoc/reportwriter.h"
#include "reportmodel/richdocument.h"

namespace teacherreports {

// The message of a link that could not be opened.
inline const std::string kNoInternetMessage = "Вероятно отсутствует подключение Internet";

// The link list of the window: item texts with their leading blanks and the pages they open.
struct SiteLink {
  std::string text;
  std::string address;
};
const std::array<SiteLink, 5>& AtestatSiteLinks();
inline const std::string kSiteLinksText = "                           Ссылки";

// Contents tag -> checkpoint name, tags 0 to 10.
const std::vector<std::string>& AtestatCheckpoints();

// The comment on a class variance: `row` 1 development, 2 home load, 3 interest in study. Each
// lower bound belongs to its band.
std::string VarianceComment(int row, long double variance);

// True when the teacher values of the teacher table (column 1) in rows 16, 13, 22 and 23 all
// read as numbers strictly above 11.
bool HigherQualification(const grids::StringGrid& teacher_table);

// The window's grids and charts as designed on the form, with the fixed labels its create
// handler writes. The build fills them and hands each into the document; a handed-over field
// then holds a fresh control.
struct AtestatControls {
  AtestatControls();

  grids::StringGrid AdvStringGrid3;      // national reference per subject, 5 × 11
  grids::StringGrid AdvStringGrid5;      // teacher against reference, 3 × 25
  grids::StringGrid AdvStringGrid_Disp;  // class variances, 4 × 4
  // Comparison with the class's other teachers, bars over the subjects.
  charts::Chart Chart23, Chart1, Chart2, Chart3, Chart4, Chart5, Chart6, Chart7, Chart8, Chart9,
      Chart10, Chart11, Chart12, Chart13;
  // Distributions of the class's pupils.
  charts::Chart Chart_IQ, Chart_Charge, Chart_InterPredm, Chart_ChargePredm;
  // Marks given in the subject; structure of the home load.
  charts::Chart Chart_Mark1, Chart_Mark2, Chart32;
};

// The display rules of the three tables, as the document shows them.
reportdoc::GridLayout ReferenceTableLayout();
reportdoc::GridLayout TeacherTableLayout();
reportdoc::GridLayout VarianceTableLayout();

class AtestatReport : private reportdoc::ReportWriter {
 public:
  // `subject_name` is the text the opener writes into cell (0, 0) of the teacher table (column
  // 0 of the subject's teachers' table row). `program_folder` is where media/pict lies.
  AtestatReport(classdata::ClassState& state, platform::Ui& ui, classdata::TechnicalIndicators& tech,
                std::string subject_name, std::string program_folder);

  // The show handler: builds the report on the teacher of CurSubject. Errors end the build with
  // their message; what was built is laid out. The class's two tables are only read: its charts
  // walk their rows in sorted order.
  void FormShow();

  void SetProgramFolder(std::string folder) { program_folder_ = std::move(folder); }
  // Today's date as the header shows it; the build takes the system date when unset.
  void SetStudyDate(std::string date) { study_date_ = std::move(date); }

  // The subject the report is about (CurSubject at the build).
  int Subject() const { return subject_; }
  // "Report_Attest_" + the subject's padded name + grade + " " + letter index + " класс", cut as
  // every print title is; from the subject and class of the build.
  std::string PrintTitle() const;
  // The window caption.
  std::string Caption() const;

  std::optional<std::string> ContentsJump(int jump_id) const;
  void LinkJump(int jump_id);
  // The link list: opens item `index`; a failure shows kNoInternetMessage.
  void ComboBoxSitsChange(int index);

  using reportdoc::ReportWriter::Views;
  AtestatControls& Controls() { return controls_; }
  // The teacher table as handed into the document (null before that step).
  const std::shared_ptr<reportmodel::GridControl>& TeacherTable() const { return teacher_table_; }

  // The hidden entry fields: nothing fills them; the experience must read as a whole number.
  std::string Edit1;  // teacher's surname
  std::string Edit2 = "0";  // experience in years
  std::string Edit3;  // rank
  std::string Edit4;  // full name of the school

 private:
  void Build();
  // On the online road the class's indicators are only in the pupils' table: the home load,
  // interest and development fields of every pupil are taken from it (pupil slot r from row r,
  // as the pupil reports number them) before the variances are computed.
  void TakeOnlineIndicators();
  void FillReferenceTable();
  void FillMarkCharts();
  void FillTeacherTable();
  void FillVarianceTable();
  // A comparison chart: `column` of GridOnLinePrep sorted ascending (from prep_order_), own
  // subject black and named.
  void FillComparison(charts::Chart& chart, int column);
  void FillPupilChart(charts::Chart& chart, int column, double reference, bool mark_development);
  void FillHomeLoadPie();

  void AddCover();
  void AddIntroduction();
  void AddReferenceSection();
  void AddClassSection();
  void AddContents();
  void AddShortComment();
  void AddTeacherTableSection();
  void AddPerception();
  void AddEfficiency();
  void AddMarks();
  void AddHomeLoad();
  void AddConclusion();

  void Heading(const std::string& checkpoint, const std::string& text, bool rule);
  void Chart(charts::Chart& chart, int para = 1);
  // The eight two-blank paragraphs that stand in for a chart the class's data cannot give.
  void Placeholder();

  int T(int slot) const;  // TeacherTable[s][slot], rounded
  int FavouriteShare() const;
  int DemandingShare() const;

  classdata::ClassState& state_;
  platform::Ui& ui_;
  classdata::TechnicalIndicators& tech_;
  std::string subject_name_;
  std::string program_folder_;
  std::string study_date_;
  int subject_ = 0;
  int class_number_ = 0;
  int letter_index_ = 0;
  // The build's own order of the subject rows of GridOnLinePrep (reportdoc::GridRows), from the
  // table as it arrived: the comparison charts and the pie sort it one after another, so equal
  // values keep the order the chart before left.
  std::vector<int> prep_order_;
  AtestatControls controls_;
  std::shared_ptr<reportmodel::GridControl> teacher_table_;
};

}  // namespace teacherreports
