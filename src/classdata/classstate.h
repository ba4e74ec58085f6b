// What the application holds for the loaded class: the model, the norms and the grids that
// several windows read. One instance, owned by the application and passed by reference.
#pragma once

#include <string>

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

  bool operator==(const ClassState&) const = default;
};

}  // namespace classdata
