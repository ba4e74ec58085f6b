// The closing conclusion of the attestation report: a verdict on the teacher's work in the class
// and a list of recommendations, one paragraph a line.
#pragma once

#include <string>
#include <vector>

namespace narrative {

// What the conclusion reads for the attested subject s. The caller takes them from the class
// model (this library does not depend on it); the reals are compared as they are, without
// rounding.
struct TeacherConclusionValues {
  double lesson_level = 0;        // TeacherTable[s][16], 20-point
  double relations = 0;           // TeacherTable[s][10], 20-point
  double abs_strictness = 0;      // TeacherTable[s][7], 20-point
  double anxiety = 0;             // SubjectAnxiety[s], 20-point
  double home_load = 0;           // SubjectHomeLoad20[s], 20-point
  double interest = 0;            // SubjectPupilInterest[s], 20-point
  int class_level = 0;            // ClassMarkRating
  int grade = 0;                  // ClassGrade; written into the lines with the letter number
  int letter_index = 0;           // ClassLetterIndex
  std::string subject_genitive;   // the subject's name in the genitive
};

// The band that lesson level (group A to D) and relations choose: "A1" … "D4".
std::string TeacherConclusionBand(double lesson_level, double relations);

// The conclusion's lines in order, each one paragraph.
std::vector<std::string> TeacherConclusionLines(const TeacherConclusionValues& values);

}  // namespace narrative
