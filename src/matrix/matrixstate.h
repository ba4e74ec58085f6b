// What the file road of the class matrix window works on besides the class model: the matrix
// window's grids, fields and commands, and the grids and pupil menu of the teachers' and the
// pupils' windows that the class file loader fills. One instance, owned by the application next
// to the class state; windows show it, core functions fill it.
//
// Members are only ever added, never reordered.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "reportmodel/stringgrid.h"

namespace matrix {

constexpr int kPupilMenuItems = 33;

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
  reportmodel::StringGrid AdvStringGrid5{11, 23};   // indicators (rows 1..21) × subjects (cols 1..10)
  reportmodel::StringGrid Grid_Prep_Copy{24, 13};  // the teachers' table copy
  bool operator==(const TeacherWindowGrids&) const = default;
};

// The pupils' window's grids and its "Учащийся" menu (N11 … N331).
struct PupilWindowGrids {
  reportmodel::StringGrid Grid_Pup{14, 33};
  reportmodel::StringGrid Grid_Pup2{16, 33};
  reportmodel::StringGrid Grid_sociology{7, 33};
  PupilMenu pupil_menu = MakePupilMenu();
  bool operator==(const PupilWindowGrids&) const = default;
};

struct MatrixState {
  // The matrix window.
  std::string Caption = "Form_ZEV_COUNT";
  reportmodel::StringGrid AdvStringGrid1{139, 33};    // the class matrix, one row per pupil
  reportmodel::StringGrid AdvStringGridOld{112, 33};  // raw records of a class data file
  reportmodel::StringGrid Grid_PupOld{12, 33};
  reportmodel::StringGrid Grid_Pup2{14, 33};
  reportmodel::StringGrid AdvStringGrid6{11, 23};     // summary headings only
  std::string Edit5 = "99";                        // school number
  std::string Edit6;                               // the loaded version
  std::string sLabelFX2 = "Загружен касс:";
  std::vector<std::string> Memo1;                  // lines of the last class data file read
  PupilMenu N9Items = MakePupilMenu();             // items of the "Учащийся" submenu

  // Data commands, disabled at design.
  bool AdvGlassButton2Enabled = false;      // "Преподаватели"
  bool AdvGlassButton_ExcelEnabled = false; // "В Excel"
  bool N4Enabled = false;                   // "Учащиеся"
  bool N5Enabled = false;                   // "Преподаватели"
  bool N7Enabled = false;                   // "Отчет"
  bool N8Enabled = false;                   // "Аттестация"
  bool N9Enabled = false;                   // "Учащийся"

  // The value labelled "VPup=   " by the debug command; only the reset sets it.
  double VPup = 0;

  // Other windows' grids filled by the file road.
  TeacherWindowGrids teachers;
  PupilWindowGrids pupils;

  // The rest of the matrix window: the two one-row grids above the matrix, the per-subject
  // summary, its own teacher-indicator grid, its copies of the two online tables (written and
  // read by the local online data files) and the memo of first lines of chosen text files.
  reportmodel::StringGrid AdvStringGrid2{48, 1};
  reportmodel::StringGrid AdvStringGrid3{48, 1};
  reportmodel::StringGrid AdvStringGrid4{9, 12};
  reportmodel::StringGrid AdvStringGrid5{11, 23};
  reportmodel::StringGrid GridOnLinePrep{24, 11};
  reportmodel::StringGrid GridOnLinePup{102, 1};
  std::vector<std::string> Memo2;

  bool operator==(const MatrixState&) const = default;
};

}  // namespace matrix
