// Class reports of synthetic classes fetched the way the online road fetches them: the generated
// tables are "downloaded" by a teacher's code through a stand-in HTTP client and the model is
// prepared as for a report (DataVersion 4). The class matrix grids that hold the pupils' names
// are the test's own.
#pragma once

#include <memory>
#include <string>

#include "fixtures/fetchedclass.h"
#include "grids/stringgrid.h"
#include "views/classreport.h"

namespace classreporttest {

struct FetchedClass : fixtures::FetchedClass {
  grids::StringGrid AdvStringGridOld{112, 100};
  grids::StringGrid AdvStringGrid1{139, 100};

  views::PupilNameGrids Names() const { return {&AdvStringGridOld, &AdvStringGrid1}; }
};

// A class of `grade` and letter index `letter` fetched by the code of its algebra teacher and
// prepared for the report. The matrix grids name the pupils "Old<p>" and "Pupil<p>".
inline std::unique_ptr<FetchedClass> Fetch(int grade, int letter = 2, int pupils = 12, unsigned seed = 7) {
  auto f = std::make_unique<FetchedClass>();
  fixtures::ClassSpec spec;
  spec.grade = grade;
  spec.letter = letter;
  spec.pupils = pupils;
  spec.seed = seed;
  fixtures::FetchInto(*f, spec, fixtures::FetchCode::kTeacher, 1, /*need_match=*/true);
  fixtures::PrepareMatch(*f);
  for (int p = 1; p <= pupils; ++p) {
    f->AdvStringGridOld.SetCell(0, p, "Old" + std::to_string(p));
    f->AdvStringGrid1.SetCell(0, p, "Pupil" + std::to_string(p));
  }
  return f;
}

inline std::unique_ptr<views::ClassReport> Open(FetchedClass& f, const std::string& program_folder = "/nonexistent") {
  auto report = std::make_unique<views::ClassReport>(f.state, f.ui, f.Names(), program_folder);
  report->FormShow();
  return report;
}

}  // namespace classreporttest
