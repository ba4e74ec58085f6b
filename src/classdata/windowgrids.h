// The grids and the "Учащийся" menu of the teachers' and the pupils' windows. The class file
// loader of the matrix window fills them; those windows show and read them.
#pragma once

#include <array>
#include <string>

#include "grids/color.h"
#include "grids/stringgrid.h"

namespace classdata {

constexpr int kPupilMenuItems = 33;

// The odd rows of the windows' grids (technical indicators, teachers', pupils'); even rows are
// white.
constexpr grids::Color kWindowOddRowColor = 0xC9D2D3;

struct MenuItem {
  std::string caption;
  bool visible = true;
  bool enabled = true;
  bool operator==(const MenuItem&) const = default;
};

// A "Учащийся" menu: items 1..33 (slot 0 unused), captions "1" to "33" and visible at design.
using PupilMenu = std::array<MenuItem, kPupilMenuItems + 1>;
PupilMenu MakePupilMenu();

// The teachers' window's grids that the file road fills.
struct TeacherWindowGrids {
  grids::StringGrid AdvStringGrid5{11, 23};   // indicators (rows 1..21) × subjects (cols 1..10)
  grids::StringGrid Grid_Prep_Copy{24, 13};  // the teachers' table copy
  bool operator==(const TeacherWindowGrids&) const = default;
};

// The pupils' window's grids and its "Учащийся" menu (N11 … N331).
struct PupilWindowGrids {
  grids::StringGrid Grid_Pup{14, 33};
  grids::StringGrid Grid_Pup2{16, 33};
  grids::StringGrid Grid_sociology{7, 33};
  PupilMenu pupil_menu = MakePupilMenu();
  bool operator==(const PupilWindowGrids&) const = default;
};

}  // namespace classdata
