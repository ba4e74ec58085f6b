// What the file road of the class matrix window works on besides the class model: the matrix
// window's grids, fields and commands, and the grids and pupil menu of the teachers' and the
// pupils' windows that the class file loader fills (classdata/windowgrids.h). One instance, owned
// by the application next to the class state; windows show it, core functions fill it.
//
// Members are only ever added, never reordered.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "classdata/windowgrids.h"
#include "grids/stringgrid.h"

namespace matrix {

struct MatrixState {
  // The matrix window.
  std::string Caption = "Form_ZEV_COUNT";
  grids::StringGrid AdvStringGrid1{139, 33};    // the class matrix, one row per pupil
  grids::StringGrid AdvStringGridOld{112, 33};  // raw records of a class data file
  grids::StringGrid Grid_PupOld{12, 33};
  grids::StringGrid Grid_Pup2{14, 33};
  grids::StringGrid AdvStringGrid6{11, 23};     // summary headings only
  std::string Edit5 = "99";                        // school number
  std::string Edit6;                               // the loaded version
  std::string sLabelFX2 = "Загружен касс:";
  std::vector<std::string> Memo1;                  // lines of the last class data file read
  classdata::PupilMenu N9Items = classdata::MakePupilMenu();  // items of the "Учащийся" submenu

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
  classdata::TeacherWindowGrids teachers;
  classdata::PupilWindowGrids pupils;

  // The rest of the matrix window: the two one-row grids above the matrix, the per-subject
  // summary, its own teacher-indicator grid, its copies of the two online tables (written and
  // read by the local online data files) and the memo of first lines of chosen text files.
  grids::StringGrid AdvStringGrid2{48, 1};
  grids::StringGrid AdvStringGrid3{48, 1};
  grids::StringGrid AdvStringGrid4{9, 12};
  grids::StringGrid AdvStringGrid5{11, 23};
  grids::StringGrid GridOnLinePrep{24, 11};
  grids::StringGrid GridOnLinePup{102, 1};
  std::vector<std::string> Memo2;

  bool operator==(const MatrixState&) const = default;
};

}  // namespace matrix
