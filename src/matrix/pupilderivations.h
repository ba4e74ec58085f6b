// What the class loader derives from the raw pupil records of a class data file: the per-pupil
// and per-pupil-and-subject tables, mean and 20-point marks, mean attention, the home-load
// index, the class mark per subject with the mark counts, and (version 2) the thirteen
// psychological values; with the pupils' window grids and row 1 of the teachers' grid.
#pragma once

#include <array>

#include "classdata/classmodel.h"
#include "classdata/technical.h"
#include "grids/stringgrid.h"
#include "matrix/matrixstate.h"

namespace matrix {

// Column of model subject slot s (1..10) for a version-2 quantity starting at `base`: file
// subject 8 replaces file subject 6 for slot 6 when that cell trims to "0".
int Version2Column(const grids::StringGrid& raw, int row, int base, int slot);

// Home-load index of raw row `row` (version 0 or 2).
long long HomeLoadIndex(const grids::StringGrid& raw, int row, int version);

// Mean of the non-zero marks of raw row `row`; false when there is none.
bool PupilMeanMarkOf(const grids::StringGrid& raw, int row, int version, long double& mean);

// The thirteen psychological values (fields 0..12) of a version-2 pupil from F100..F104 and the
// indicator fields 4, 3, 7 and 0.
std::array<int, 13> PsychologyValues(const std::array<long double, 5>& f100_104, int development,
                                     int study_interest, int humanities, int absolute_load);

// What the derivations take from one raw pupil row (version 0 or 2), every cell converted once.
// Per-subject values are by model slot (1..7 or 1..10; version 2 through Version2Column).
struct PupilRowNumbers {
  std::array<int, classdata::kSubjectSlots + 1> marks{}, interest{}, attention{}, home{}, fifth{};
  std::array<int, 8> indicators{};
  long long home_load_index = 0;
  bool has_mean = false;        // a mark other than 0
  long double mean = 0;         // of the non-zero marks
  double mean_attention = 0;    // rounded; 0 without a non-zero value
  // The cells of the class mark columns (version 0: 9..15, version 2: 14..24) as reals.
  std::array<long double, 11> class_marks{};
  std::array<long double, 5> f100_104{};  // version 2
};

// Converts every cell of raw row `row` that the derivations read, each within the bound of
// outside data of what it becomes (platform::kMaxDataInteger for the integers and for fields 100
// to 104, which become the psychological values). Throws platform::ConversionError at the first
// cell that does not convert or is out of its bound; nothing changes.
PupilRowNumbers ReadPupilRow(const grids::StringGrid& raw, int row, int version);

// The derivations in the loader's order, from matrix.AdvStringGridOld; runs the class size and
// gender shares into `tech` after the first step. A pupil without a non-zero mark gets mean mark
// 0 and 20-point mark 0 (the grids show them empty). Every pupil row is converted before the
// first value is written: a cell that does not convert throws and changes nothing.
void DeriveClassFilePupils(classdata::ClassModel& model, MatrixState& matrix, classdata::TechnicalIndicators& tech);

}  // namespace matrix
