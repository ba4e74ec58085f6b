/*
 * Builds each benchmarked report on a generated class fetched the way that report is opened, and
 * replays its document as a reference cost. FetchClass makes a BenchClass once per case. For the
 * class and specialisation reports it also does the file-road preparation up front. Each build
 * passes a copy of the fetched state to BuildReport. BuildReport first runs PrepareForReport on
 * that copy, then constructs the report, shows its form and returns it wrapped in a CoreReport.
 * ReplayDocument copies a finished document item by item into a fresh one that shares its styles.
 */
#include "benchclass.h"

#include "online/onlinerequest.h"
#include "pupilreports/pupilindprep.h"
#include "pupilreports/pupilindreport.h"
#include "pupilreports/pupiltextreport.h"
#include "teacherreports/attestationreport.h"
#include "teacherreports/teachertable.h"
#include "views/classreport.h"
#include "views/specialisationreport.h"

namespace bench {

namespace {

// The pupil text report is fetched by a pupil key and the individual report by a pupil number
// code; attestation, class and specialisation all fall to the teacher code.
fixtures::FetchCode CodeOf(Report report) {
  switch (report) {
    case Report::kPupilText: return fixtures::FetchCode::kPupilKey;
    case Report::kIndividual: return fixtures::FetchCode::kPupilNumber;
    default: return fixtures::FetchCode::kTeacher;
  }
}

// The per-pupil values the class file road derives and the specialisation report reads: each
// pupil's row copied into the model and his exam table computed, in key order.
void DerivePupilValues(classdata::ClassState& state) {
  grids::StringGrid& pupils = state.GridOnLinePup;
  grids::StringGrid exam;
  pupils.SortRowsByColumn(0, true);
  // Rows run from 1 to PupilCount, so row 0 of the sorted grid is never read as a pupil.
  for (int r = 1; r <= state.model.PupilCount; ++r) {
    // Only the pupil's key from column 0 is passed; the other two parts are empty.
    pupilreports::NativDate(state, {pupils.Cell(0, r), "", ""});
    // The same exam grid is reused for every pupil, refilled for row r each time.
    pupilreports::Grid_examination(state, r, exam);
  }
}

// Owns the concrete report so the views returned by Views stay valid for as long as the CoreReport
// lives.
template <class R>
class Built : public CoreReport {
 public:
  explicit Built(std::unique_ptr<R> report) : report_(std::move(report)) {}
  const reportdoc::ReportViews& Views() const override { return report_->Views(); }

 private:
  std::unique_ptr<R> report_;
};

template <class R>
std::unique_ptr<CoreReport> Hold(std::unique_ptr<R> report) {
  return std::make_unique<Built<R>>(std::move(report));
}

}  // namespace

std::string_view ReportName(Report report) {
  switch (report) {
    case Report::kPupilText: return "pupil_text";
    case Report::kIndividual: return "individual";
    case Report::kAttestation: return "attestation";
    case Report::kClass: return "class";
    case Report::kSpecialisation: return "specialisation";
  }
  // Reached only for a value outside the enum's five cases.
  return "";
}

pupilreports::PupilMatch BenchClass::Pupil() const {
  // Uses the first match; at() throws std::out_of_range when the request matched nobody.
  const auto& m = fetched.matches.at(0);
  return {m.pupil_key, m.pupil_number_key, fetched.code};
}

std::unique_ptr<BenchClass> FetchClass(Report report, int pupils) {
  auto c = std::make_unique<BenchClass>();
  c->report = report;
  c->teacher_copy = teacherreports::MakeTeacherTableGrid();
  fixtures::ClassSpec spec;
  // A fixed seed makes every run generate the same class for a given pupil count.
  spec.seed = 7;
  spec.grade = 9;
  spec.letter = 2;
  spec.pupils = pupils;
  // Pupil 0, or the teacher of subject 1.
  const int person = CodeOf(report) == fixtures::FetchCode::kTeacher ? 1 : 0;
  fixtures::FetchInto(c->fetched, spec, CodeOf(report), person, /*need_match=*/true);
  // Names go in column 0, rows 1 to pupils, matching the pupil rows the reports read.
  for (int p = 1; p <= pupils; ++p) {
    c->names_old.SetCell(0, p, "Ученик " + std::to_string(p));
    c->names_new.SetCell(0, p, "Учащийся " + std::to_string(p));
  }
  // Only these two reports need the match prepared here; PrepareForReport then skips them.
  if (report == Report::kClass || report == Report::kSpecialisation) {
    fixtures::PrepareMatch(c->fetched);
    if (report == Report::kSpecialisation) DerivePupilValues(c->fetched.state);
  }
  return c;
}

void PrepareForReport(BenchClass& c, classdata::ClassState& state) {
  // Class and specialisation states were prepared once in FetchClass, so nothing more is done per
  // build.
  if (c.report == Report::kClass || c.report == Report::kSpecialisation) return;
  online::PrepareForReport(state, c.fetched.matches.at(0));
  // The attestation report reads teacher_copy, so it is rebuilt from the model and norms before
  // the report is made.
  if (c.report == Report::kAttestation) teacherreports::BuildGraf(state.model, state.norms, c.teacher_copy);
}

std::unique_ptr<CoreReport> BuildReport(BenchClass& c, classdata::ClassState& state,
                                        const std::string& program_folder) {
  // This modifies `state`, so each build needs its own fresh copy of the fetched state.
  PrepareForReport(c, state);
  platform::Ui& ui = c.fetched.ui;
  switch (c.report) {
    case Report::kPupilText: {
      auto r = std::make_unique<pupilreports::PupTextReport>(state, ui, c.Pupil(), program_folder);
      r->FormShow();
      return Hold(std::move(r));
    }
    case Report::kIndividual: {
      auto r = std::make_unique<pupilreports::PupIndReport>(state, ui, c.Pupil(), program_folder);
      // The individual report fills its dates before the first show; the other reports go straight
      // to FormShow.
      r->NativDate();
      r->FormShow();
      return Hold(std::move(r));
    }
    case Report::kAttestation: {
      auto r = std::make_unique<teacherreports::AtestatReport>(state, ui, c.tech, c.SubjectName(), program_folder);
      r->FormShow();
      return Hold(std::move(r));
    }
    case Report::kClass: {
      auto r = std::make_unique<views::ClassReport>(state, ui, c.Names(), program_folder);
      r->FormShow();
      return Hold(std::move(r));
    }
    case Report::kSpecialisation: {
      auto r = std::make_unique<views::SpecReport>(state, ui, c.Names());
      r->FormShow();
      return Hold(std::move(r));
    }
  }
  // Reached only for a value outside the enum.
  return nullptr;
}

reportmodel::RichDocument ReplayDocument(const reportmodel::RichDocument& doc) {
  reportmodel::RichDocument out(doc.SharedStyles());
  for (const reportmodel::DocumentItem& item : doc.Items()) {
    // Checkpoints are marked before the item is added, so each lands at the position it had in the
    // source.
    for (const std::string& name : item.checkpoints) out.MarkCheckpoint(name);
    // -1 tells the add calls to stay in the current paragraph; a new paragraph passes its own
    // style.
    const int paragraph = item.new_paragraph ? item.paragraph_style : -1;
    switch (item.kind) {
      case reportmodel::ItemKind::Text:
        if (item.new_paragraph) out.AddTaggedTextItem(item.text, item.text_style, paragraph, item.tag);
        else out.ContinueTextItem(item.text, item.text_style);
        break;
      case reportmodel::ItemKind::Rule: out.AddRuleItem(item.rule.color, item.rule.width); break;
      case reportmodel::ItemKind::Hotspot: out.AddHotspotItem(paragraph, item.tag); break;
      case reportmodel::ItemKind::Picture: out.AddPictureItem(item.picture, paragraph); break;
      case reportmodel::ItemKind::Control:
        if (item.chart) out.AddControlItem(item.chart, paragraph);
        else out.AddControlItem(item.grid, paragraph);
        break;
    }
  }
  // Formatting runs once after all items and is counted in the reference time.
  out.FormatDocument();
  return out;
}

}  // namespace bench
