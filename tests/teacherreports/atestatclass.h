// Builds attestation reports of synthetic classes the way the online road opens them: the
// generated tables are "downloaded" through a stand-in HTTP client by a teacher's code, the
// model is prepared for the match and the teacher table is built before the report shows.
#pragma once

#include <memory>

#include "classdata/technical.h"
#include "classdata/windowgrids.h"
#include "fixtures/fetchedclass.h"
#include "grids/stringgrid.h"
#include "teacherreports/attestationreport.h"
#include "teacherreports/teachertable.h"

namespace atestattest {

// A class fetched by the code of the teacher of one subject, with the reports that code opens.
struct FetchedClass : fixtures::FetchedClass {
  classdata::TechnicalIndicators tech;
  // The teachers' window's grids; the table copy starts as an empty teachers' table.
  classdata::TeacherWindowGrids teachers{.Grid_Prep_Copy = teacherreports::MakeTeacherTableGrid()};
  grids::StringGrid& grid_prep_copy = teachers.Grid_Prep_Copy;
};

inline std::unique_ptr<FetchedClass> Fetch(const fixtures::ClassSpec& spec, int subject = 1) {
  auto f = std::make_unique<FetchedClass>();
  fixtures::FetchInto(*f, spec, fixtures::FetchCode::kTeacher, subject, /*need_match=*/true);
  return f;
}

// What the opener does before a report window shows: prepare the model, build the teachers'
// window's table copy.
inline void Prepare(FetchedClass& f, size_t i = 0) {
  fixtures::PrepareMatch(f, i);
  teacherreports::BuildGraf(f.state.model, f.state.norms, f.grid_prep_copy);
}

inline std::unique_ptr<teacherreports::AtestatReport> NewReport(FetchedClass& f, size_t i = 0) {
  auto report = std::make_unique<teacherreports::AtestatReport>(
      f.state, f.ui, f.tech, f.matches.at(i).subject_name, "/nonexistent");
  report->SetStudyDate("01.09.2026");
  return report;
}

// Prepares the model for match `i` as the online window does and shows a report for it.
inline std::unique_ptr<teacherreports::AtestatReport> Open(FetchedClass& f, size_t i = 0) {
  Prepare(f, i);
  auto report = NewReport(f, i);
  report->FormShow();
  return report;
}

inline fixtures::ClassSpec Spec(int grade, unsigned seed = 7) {
  fixtures::ClassSpec spec;
  spec.grade = grade;
  spec.seed = seed;
  return spec;
}

}  // namespace atestattest
