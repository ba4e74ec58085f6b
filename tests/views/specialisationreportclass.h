// A small class for the specialisation report, written straight into the model the way the
// class file road leaves it: names in the class matrix grids, per-pupil and per-subject values
// chosen so that every recommendation can be checked by hand.
#pragma once

#include <memory>
#include <string>

#include "classdata/classstate.h"
#include "classdata/norms.h"
#include "grids/stringgrid.h"
#include "platform/recordingui.h"
#include "views/specialisationreport.h"

namespace spectest {

struct SpecClass {
  classdata::ClassState state;
  platform::RecordingUi ui;
  grids::StringGrid AdvStringGridOld{112, 33};
  grids::StringGrid AdvStringGrid1{139, 33};

  views::PupilNameGrids Names() const { return {&AdvStringGridOld, &AdvStringGrid1}; }
};

// Three pupils of grade `grade`, letter index 3 ("В"), file version `version`. Pupil p has in
// every subject s: knowledge 10 + p + s / 10, interest 5 + p (doubled: 12, 14, 16), home minutes
// 10 · p, absolute load 20 · p (reserve 16, 12, 8), and the indicators physics-maths 10 + p,
// chemistry-biology 13 − p, humanities 7 + 2p, development 9 + p.
inline std::unique_ptr<SpecClass> MakeClass(int grade, int pupils = 3, int version = 2) {
  auto c = std::make_unique<SpecClass>();
  auto& m = c->state.model;
  classdata::LoadGradeNorms(c->state.norms, grade);
  m.ClassGrade = grade;
  m.ClassLetterIndex = 3;
  m.ClassLetterOffline = "В";
  m.DataVersion = version;
  m.PupilCount = pupils;
  const char* names[] = {"Иванов", "Петров", "Сидоров", "Орлов"};
  for (int p = 1; p <= pupils; ++p) {
    c->AdvStringGridOld.SetCell(0, p, names[(p - 1) % 4]);
    c->AdvStringGrid1.SetCell(0, p, std::string("М-") + names[(p - 1) % 4]);
    m.PupilIndicators[p][classdata::kPhysMath] = 10 + p;
    m.PupilIndicators[p][classdata::kChemBio] = 13 - p;
    m.PupilIndicators[p][classdata::kHumanities] = 7 + 2 * p;
    m.PupilIndicators[p][classdata::kDevelopment] = 9 + p;
    for (int s = 1; s <= classdata::kSubjects; ++s) {
      m.PupilKnowledgePerLoad[p][s] = 10 + p + s / 10.0;
      m.PupilSubjectInterest[p][s] = 5 + p;
      m.PupilHomeMinutes[p][s] = 10 * p;
      m.PupilAbsoluteLoad[p][s] = 20 * p;
    }
  }
  return c;
}

}  // namespace spectest
