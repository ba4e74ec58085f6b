// Where the class and specialisation reports take the pupils' names from.
#pragma once

#include "grids/stringgrid.h"

namespace views {

// Column 0 of the class matrix window's grids: the raw records of a class data file (read for
// DataVersion 0 to 2) and the class matrix (DataVersion 3 and 4, and always for the sociometry).
// A grid that is not given reads as empty: the pupils then have no names.
struct PupilNameGrids {
  const grids::StringGrid* AdvStringGridOld = nullptr;
  const grids::StringGrid* AdvStringGrid1 = nullptr;
};

}  // namespace views
