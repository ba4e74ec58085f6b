// The short account of the quality of teaching in one subject that both pupil reports give:
// interest, relations, lesson level, home load, demands, strictness and anxiety.
#pragma once

#include <string>
#include <vector>

#include "classdata/classmodel.h"

namespace pupilreports {

// The seven lines for subject `s`, in the order the reports print them.
std::vector<std::string> SubjectQualityLines(const classdata::ClassModel& m, int s);

}  // namespace pupilreports
