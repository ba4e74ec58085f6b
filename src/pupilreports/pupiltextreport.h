// The pupil text report: the report for a pupil and his parents. Holds the window's grids and
// charts as the build fills them, the document and its table of contents, and the window's
// commands that need no Qt (contents jumps, links, the link list, the print title).
//
// Each report keeps its own pupil (key and pupil number key), its own ChosenPupilKey and the
// class it was built for, so an older report prints by its own key and starts no slide show of
// a class loaded after it. The report only reads the class's tables: its distributions sort the
// report's own order of the pupils' rows, each from where the one before left it, without
// reordering the grid.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "charts/chart.h"
#include "classdata/classstate.h"
#include "grids/stringgrid.h"
#include "platform/ui.h"
#include "pupilreports/pupiltextprep.h"
#include "reportdoc/reportcharts.h"
#include "reportdoc/reportdocument.h"
#include "reportdoc/reportwriter.h"
#include "reportmodel/richdocument.h"

namespace pupilreports {

// The message of a failed teacher-table copy and of a link that could not be opened.
inline const std::string kNoInternetMessage = "Вероятно отсутствует подключение Internet";
// "Презентация" of a report whose pupil is not in the loaded class.
inline const std::string kPupilNotLoadedMessage =
    "Презентация не начата: в загруженном классе нет ученика этого отчета. Введите его код еще раз.";

// The link list of the window: item texts with their leading blanks and the pages they open.
struct SiteLink {
  std::string text;
  std::string address;
};
const std::array<SiteLink, 5>& SiteLinks();
// The link list's own text.
inline const std::string kSiteLinksText = "                           Ссылки";

// The look of the two subject tables in the document: names left, values centred.
reportdoc::GridLayout SubjectTableLayout(int width, int height, int columns);

// Contents tag -> checkpoint name; all thirteen exist in every report.
const std::vector<std::string>& PupTextCheckpoints();

// The window's grids and charts as designed on the form. The build fills them and hands most
// into the document; a handed-over field then holds a fresh control.
struct PupTextControls {
  PupTextControls();

  grids::StringGrid Grid_Prep_Copy;  // hidden copy of the teachers' table
  grids::StringGrid Grid_Pup;        // the pupil's indicators, 2 × 30
  grids::StringGrid AdvStringGrid1;  // the pupil's values per subject, 8 × 11
  grids::StringGrid AdvStringGrid3;  // national values for the grade, 5 × 11
  grids::StringGrid AdvStringGrid2;  // specialisation and inclinations, hidden, 2 × 12
  charts::Chart Chart1;   // marks, pupil against country
  charts::Chart Chart2;   // interest
  charts::Chart Chart5;   // attention
  charts::Chart Chart30;  // home minutes
  charts::Chart Chart3;   // daily home load against the norms
  charts::Chart Chart4;   // inclinations (horizontal bars)
  charts::Chart Chart6, Chart7, Chart8, Chart9;  // home load structure pies
  charts::Chart Chart32;  // weighted structure of the class's home load
  reportdoc::ScratchChart scratch;  // Chart_Predm and its series
};

class PupTextReport : private reportdoc::ReportWriter {
 public:
  // `program_folder` is where the pictures lie (media/pict below it).
  PupTextReport(classdata::ClassState& state, platform::Ui& ui, PupilMatch match,
                std::string program_folder);

  // The show handler: prepares the model for the pupil and builds the report. Errors end the
  // build with their message; both views are laid out whatever was built.
  void FormShow();
  // The build alone (FormShow calls it once the data are prepared).
  void BuildReaport();
  // Before the slide show, which plays the loaded class, opens from this window. While the class
  // this report was built for is loaded and holds its pupil: CurrentPupil := his row, so the show
  // marks him rather than the pupil of a later report, and true. Otherwise (another class was
  // loaded since): kPupilNotLoadedMessage, CurrentPupil left alone, and false.
  bool ChoosePupilForShow();

  // Where the pictures lie, if not where the constructor was told.
  void SetProgramFolder(std::string folder) { program_folder_ = std::move(folder); }

  const std::string& Caption() const { return caption_; }
  const std::string& ChosenPupilKey() const { return chosen_pupil_key_; }
  const PupilMatch& Match() const { return match_; }
  // "Report_Pup_" + the attestation subject's name + grade + "_" + letter index + "_" + key, of
  // the class and subject when the report was built (of those loaded now before it is).
  std::string PrintTitle() const;

  // A contents click: the checkpoint to scroll to, or nullopt.
  std::optional<std::string> ContentsJump(int jump_id) const;
  // A link click in the document: opens its address; one that does not open is reported.
  void LinkJump(int jump_id);
  // The link list: opens item `index`; a failure shows kNoInternetMessage.
  void ComboBoxSitsChange(int index);

  using reportdoc::ReportWriter::Views;
  PupTextControls& Controls() { return controls_; }

 private:
  // The document itself; throws on the first failure.
  void BuildDocument();
  // The pupil's row of GridOnLinePup; throws std::runtime_error when he is not in it.
  int PupilRow() const;

  void Prepare(int r);
  void AddContents();
  void AddOpening();
  void AddMethod();
  void AddIntroduction();
  void AddNationalValues();
  void AddClassSection();
  void AddPupilTable(int r);
  void AddDevelopment(int r);
  void AddHomeLoad(int r);
  void AddInterest(int r);
  void AddMeanMark(int r);
  void AddSpecialisation(int r);
  void AddRaisingQuality(int r);
  void AddPsychology();
  void AddSubjectSection();
  void AddSubjectBlock(int s);
  void AddClosingPictures();

  // A class distribution of the report: the chosen pupil found by key and pupil number key,
  // other pupils' cells that are no number give no bar.
  struct Distribution {
    int column = 0;
    bool descending = true;
    std::string title;
    std::optional<std::string> introduction;
    std::optional<double> reference;
    bool place_sentence = true;
    bool real_values = false;
    bool small_marks = true;  // marks font size 7
  };
  void AddDistribution(const Distribution& d);
  void AddSmallChart(const std::string& title, const std::vector<charts::ChartPoint>& points,
                     int width, int paragraph_style);

  classdata::ClassState& state_;
  platform::Ui& ui_;
  PupilMatch match_;
  std::string program_folder_;
  std::string caption_;
  std::string chosen_pupil_key_;
  // ClassState::loaded_class when the report was built.
  std::string class_;
  // The build's own order of the pupils' rows of GridOnLinePup (reportdoc::GridRows): the
  // distributions sort it one after another, so equal values keep the order the previous one
  // left, and the subject section puts it back into key order after each subject.
  std::vector<int> pupil_order_;
  // The class and subject its print title names, taken when it was built.
  std::optional<reportdoc::TitleClass> title_class_;
  PupTextControls controls_;
};

}  // namespace pupilreports
