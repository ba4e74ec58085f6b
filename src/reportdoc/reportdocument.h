// What every report document shares: the two views and their style sheet, link styles,
// pictures, contents entries and their jumps, document links, the hand-over of a window's grid
// or chart into the document, and print job titles.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "charts/chart.h"
#include "classdata/classmodel.h"
#include "classdata/norms.h"
#include "grids/stringgrid.h"
#include "platform/ui.h"
#include "reportmodel/richdocument.h"
#include "reportmodel/textstylesheet.h"

namespace reportdoc {

// Rule colours of the reports: grey between major blocks, black under some headings, dark grey
// under the class and specialisation reports' headings.
constexpr grids::Color kGreyRule = grids::kGrey;
constexpr grids::Color kBlackRule = grids::kBlack;
constexpr grids::Color kDarkRule = 0x3C3C3C;
// The spacer line of all reports.
inline const std::string kSpacer = "     ";

// The text styles of the reports' style sheets by number (see TextStyleSheet::ForReport); how
// each looks differs from report to report (the pupil reports' "Heading" is their small print).
constexpr int kNormalText = 0;      // "Normal text"
constexpr int kHeadingText = 1;     // "Heading"
constexpr int kSubheadingText = 2;  // "Subheading"
constexpr int kKeywordsText = 3;    // "Keywords"
constexpr int kJump1Text = 4;       // "Jump 1": the contents' captions
constexpr int kJump2Text = 5;       // "Jump 2"
constexpr int kFontStyleText = 6;   // "Font Style": the contents' numbers and title
// The two paragraph styles.
constexpr int kLeftParagraph = 0;     // "Paragraph Style"
constexpr int kCentredParagraph = 1;  // "Centered"

// A report window's document (RichView1), its table of contents (rvTop) and the style sheet
// both share (RVStyle1).
struct ReportViews {
  explicit ReportViews(reportmodel::ReportSheet sheet = reportmodel::ReportSheet::Pupil);
  std::shared_ptr<reportmodel::TextStyleSheet> RVStyle1;
  reportmodel::RichDocument RichView1;
  reportmodel::RichDocument rvTop;
};

// Lays out both views (contents first), as every build ends.
void LayOut(ReportViews& views);
// Runs a report's build. When it throws, what was built is still laid out and the exception's
// message is shown through `ui`; otherwise both views are laid out. `after_layout` runs right
// after the layout either way (before the message). False when the build threw.
bool BuildLaidOut(ReportViews& views, platform::Ui& ui, const std::function<void()>& build,
                  const std::function<void()>& after_layout = {});

// A style equal to text style `base` but blue (#0000FF), underlined and a link; added to the
// sheet only when no style with those properties exists, so repeated calls with one base give
// the same number and add at most one style.
int GetHypertextStyleNo(reportmodel::TextStyleSheet& sheet, int base);

// Where the pictures shipped beside the program lie: <program folder>/media/pict/<file>.
std::string PicturePath(const std::string& program_folder, const std::string& file_name);
// Appends the JPEG file as a picture item. A missing or unreadable file is left out and the
// build goes on; the result tells which happened.
bool AddJpegToReport(reportmodel::RichDocument& doc, const std::string& path, int paragraph_style);

// The number text of contents entry n: "   0. " … "   9. ", from 10 on "  10. ".
std::string ContentsNumberText(int n);
// One entry of a table of contents: a hotspot tagged n opening a left-aligned paragraph, the
// number text in text style 6, and the caption in text style 4 tagged n.
void AddContentsEntry(reportmodel::RichDocument& top, int n, const std::string& number_text,
                      const std::string& caption);
// The pupil reports' frame around the entries: two spacers, the title continuing the second
// one in text style 6, a grey rule and two spacers before; two spacers and a grey rule after.
void AddContentsHead(reportmodel::RichDocument& top, const std::string& title);
void AddContentsTail(reportmodel::RichDocument& top);

// A spacer line continued by the caption as a link (style GetHypertextStyleNo(0)) whose tag is
// the address.
void AddDocumentLink(reportmodel::RichDocument& doc, const std::string& caption,
                     const std::string& address);

// A contents click: the checkpoint to scroll to, or nullopt when the click is to be ignored (no
// such jump, a hotspot, a tag that is no number or outside `checkpoint_by_tag`).
std::optional<std::string> ResolveContentsJump(const reportmodel::RichDocument& contents, int jump_id,
                                               const std::vector<std::string>& checkpoint_by_tag);
// A document link click: the item's text tag, or nullopt.
std::optional<std::string> ResolveLinkJump(const reportmodel::RichDocument& doc, int jump_id);

// The designed look and size a grid keeps inside the document.
struct GridLayout {
  int width = 0;
  int height = 0;
  std::vector<int> col_widths;
  int fixed_cols = 1;
  int fixed_rows = 1;
  // The window's cell-look handlers, asked once for every cell at the hand-over.
  std::function<reportmodel::CellLook(int col, int row)> cell_look;
};

// The class defaults of a fresh grid: 5 × 5 empty cells.
grids::StringGrid FreshGrid();
// The class defaults of a fresh chart (see charts::Chart).
inline charts::Chart FreshChart() { return charts::Chart(); }

// Hands the window's chart into the document as a control item (paragraph style 1: a new
// centred paragraph; -1: beside the control before it) and leaves a fresh chart in the field.
// Series pointers into the handed-over chart stay valid. Returns the chart now in the document.
std::shared_ptr<charts::Chart> EmbedControl(reportmodel::RichDocument& doc, charts::Chart& field,
                                              int paragraph_style);
// The same for a grid, which keeps the given size and look; the field gets FreshGrid().
std::shared_ptr<reportmodel::GridControl> EmbedControl(reportmodel::RichDocument& doc,
                                                    grids::StringGrid& field,
                                                    int paragraph_style,
                                                    const GridLayout& layout = {});

enum class ReportKind { PupilText, PupilIndividual, Attestation, Class, Specialisation };

// What a print job title names of the class: taken when a report is built, so that a report
// keeps its own title (and the PDF file name the print dialog makes of it) after a later request
// has loaded another class or subject.
struct TitleClass {
  int class_number = 0;  // ClassNumber
  int class_grade = 0;   // ClassGrade
  int letter_index = 0;  // ClassLetterIndex
  // CurSubject's name from the norms when it is 1 to 10, blank-padded to 11 characters;
  // otherwise empty.
  std::string subject;
  bool operator==(const TitleClass&) const = default;
};
TitleClass TitleClassOf(const classdata::ClassModel& model, const classdata::NationalNorms& norms);

// The print job title of a report. `chosen_pupil_key` is used by the two pupil reports only.
std::string PrintJobTitle(ReportKind kind, const TitleClass& title_class,
                          const std::string& chosen_pupil_key = {});
// The same for the class now loaded.
std::string PrintJobTitle(ReportKind kind, const classdata::ClassModel& model,
                          const classdata::NationalNorms& norms,
                          const std::string& chosen_pupil_key = {});

// How reports print: all pages, one copy, not collated, 20 mm margins on every side.
using PrintSettings = reportmodel::PrintSettings;
inline PrintSettings ReportPrintSettings(std::string job_title) {
  PrintSettings settings;
  settings.job_title = std::move(job_title);
  return settings;
}

// Opens a document link's address through the Ui opener, but only an http or https address;
// anything else is ignored. True when the Ui opened it.
bool OpenWebAddress(platform::Ui& ui, const std::string& address);

// What a click on a document link says when its address cannot be opened: the address itself
// is given, so that the reader can type it into a browser.
std::string LinkNotOpenedMessage(const std::string& address);
// A click on a document link: the address opens in the desktop's browser (OpenWebAddress); when
// it does not (no browser, or an address that is not a web page) the reader is told so.
void FollowDocumentLink(platform::Ui& ui, const std::string& address);

}  // namespace reportdoc
