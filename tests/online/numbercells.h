// The cells at the edges of what the two tables' checks walk: the first and the last pupil row
// in the first and the last column of the pupils' table read as a number, and the first and the
// last subject row in the first and the last such column of the teachers' table.
#pragma once

#include <vector>

#include "online/onlinetables.h"

namespace numbercells {

struct NumberCell {
  const char* name;
  bool pupils_table;
  int col;
  int row;
};

inline std::vector<NumberCell> EdgeNumberCells(int last_pupil_row) {
  return {
      {"first pupil row, first mark", true, online::kPupFirstMark, 1},
      {"last pupil row, first mark", true, online::kPupFirstMark, last_pupil_row},
      {"first pupil row, class interest", true, online::kPupClassInterest, 1},
      {"last pupil row, class interest", true, online::kPupClassInterest, last_pupil_row},
      {"first subject row, mark", false, online::kPrepMark5, 1},
      {"last subject row, mark", false, online::kPrepMark5, 10},
      {"first subject row, subject number", false, online::kPrepSubjectNumber, 1},
      {"last subject row, subject number", false, online::kPrepSubjectNumber, 10},
  };
}

}  // namespace numbercells
