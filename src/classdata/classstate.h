// What the application holds for the loaded class: the model, the norms and the grids that
// several windows read. One instance, owned by the application and passed by reference.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "classdata/classmodel.h"
#include "classdata/norms.h"
#include "grids/stringgrid.h"

namespace classdata {

struct ClassState {
  ClassModel model;
  NationalNorms norms;
  // The matrix window's "к статистике 1995 года" choice; clear unless a user ticks it.
  bool use_1995_statistics = false;
  // The norm grid of the norm-table window.
  grids::StringGrid Grid_Pred0 = MakeNormGrid();
  // The two downloaded tables: teachers (per subject) and pupils (one row each).
  grids::StringGrid GridOnLinePrep;
  grids::StringGrid GridOnLinePup;
  // The class now loaded, as a report built from it remembers it: the class code on the online
  // road, the class data file on the file road; empty while no class is. Nothing reorders the
  // two tables while it stays, and a report finds its pupil in them by key.
  std::string loaded_class;
  // Moves on with every class taken over (a request, a class data file, the sample tables), also
  // when the same class is loaded again: a window that copied the class's tables and counts
  // tells by it whether they are still those of the loaded class.
  std::uint64_t generation = 0;

  // The loaded class has changed: `name` is the new loaded_class (empty: none).
  void ClassChanged(std::string name) {
    loaded_class = std::move(name);
    ++generation;
  }

  bool operator==(const ClassState&) const = default;
};

}  // namespace classdata
