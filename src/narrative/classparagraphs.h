// Paragraphs about the class as a whole: its development level, its mean mark and its home
// workload. Scores are rounded 20-point values; the mark is on the 5-point scale.
#pragma once

#include <string>

namespace narrative {

// Long form with the remark on judging the teachers' work (attestation report).
std::string TextClassDevelopment(int level);
// The same without that remark (pupil text report).
std::string TextClassDevelopmentPup(int level);
// Short form without a heading (individual pupil report).
std::string TextClassDevelopmentShort(int level);

std::string TextClassMark(double mark);

// Workload of 14 or more is written and judged as 13.
std::string TextClassCharge(int load);
std::string TextClassChargeShort(int load);

}  // namespace narrative
