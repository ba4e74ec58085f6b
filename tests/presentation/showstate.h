// A loaded class for the slide show's tests, and a program folder with (some of) its media.
#pragma once

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

#include "classdata/classstate.h"
#include "classdata/norms.h"
#include "fixtures/classgenerator.h"
#include "presentation/slidescript.h"

namespace showtest {

inline classdata::ClassState MakeShowState(int grade = 9, int pupils = 6, int data_version = 4) {
  fixtures::ClassSpec spec;
  spec.grade = grade;
  spec.pupils = pupils;
  spec.seed = 7;
  const fixtures::GeneratedClass g = fixtures::GenerateClass(spec);
  classdata::ClassState state;
  state.GridOnLinePrep = g.prep;
  state.GridOnLinePup = g.pup;
  auto& m = state.model;
  m.PupilCount = pupils;
  m.ClassNumber = m.ClassGrade = grade;
  m.ClassLetterIndex = 1;
  m.ClassLetter = classdata::ClassLetter(1);
  m.DataVersion = data_version;
  m.CurrentPupil = 2;
  classdata::LoadGradeNorms(state.norms, grade);
  classdata::ShowGradeNorms(state.norms, grade, m.SubjectCount, state.Grid_Pred0);
  for (int s = 1; s <= classdata::kSubjects; ++s) m.GradeCounts[static_cast<size_t>(s)] = {1, 2 * s, 3, 4};
  return state;
}

// What the show says while another class is loaded than the one it was filled for.
inline const std::string kOtherClassLoaded =
    "Загружен другой класс. Чтобы показать его, нажмите \"Презентация\" в отчете ученика этого класса.";

// A later load replaces the class in `state` by `next` (its model and tables), as a request does.
inline void LoadAnotherClass(classdata::ClassState& state, const classdata::ClassState& next) {
  state.model = next.model;
  state.norms = next.norms;
  state.Grid_Pred0 = next.Grid_Pred0;
  state.GridOnLinePrep = next.GridOnLinePrep;
  state.GridOnLinePup = next.GridOnLinePup;
  state.ClassChanged("another class");
}

// A fresh program folder holding the show's narration and pictures (empty files do), less the
// names in `missing`. One per test process, so tests run side by side do not share it.
inline std::string MakeMediaFolder(const std::string& tag, const std::set<std::string>& missing = {}) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("talveria-show-" + tag + "-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "media" / "sound");
  fs::create_directories(root / "media" / "pict");
  for (int n = presentation::kFirstSlide; n <= presentation::kLastSlide; ++n) {
    const auto& slide = presentation::SlideAt(n);
    for (const auto& name : slide.narrations)
      if (!missing.count(name)) std::ofstream(presentation::NarrationFile(root.string(), name)) << "RIFF";
    if (!slide.picture.empty() && !missing.count(slide.picture))
      std::ofstream(presentation::PictureFile(root.string(), slide.picture)) << "JPEG";
  }
  return root.string();
}

}  // namespace showtest
