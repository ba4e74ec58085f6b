// The closing conclusion of the attestation report: a verdict on the teacher's work in the class
// and a list of recommendations, appended line by line to the report's document.
#pragma once

#include <string>
#include <vector>

#include "platform/richdocument.h"

namespace narrative {

// What the conclusion reads for the attested subject. The caller takes them from the class
// model; the reals are compared as they are, without rounding.
struct TeacherConclusionValues {
  double lesson_level = 0;        // teacher table slot 16, 20-point
  double relations = 0;           // teacher table slot 10, 20-point
  double abs_strictness = 0;      // teacher table slot 7, 20-point
  double anxiety = 0;             // school anxiety in the subject's lessons, 20-point
  double home_load = 0;           // the subject's home load, 20-point
  double interest = 0;            // pupils' interest in the subject, 20-point
  int class_level = 0;            // class development level
  int grade = 0;                  // written into the lines with the letter number
  int letter_index = 0;
  std::string subject_genitive;
};

// The band that lesson level (group A to D) and relations choose: "A1" … "D4".
std::string TeacherConclusionBand(double lesson_level, double relations);

// The conclusion's lines in order, each one paragraph.
std::vector<std::string> TeacherConclusionLines(const TeacherConclusionValues& values);

// Appends the lines to `document` as new paragraphs in text style 0 and paragraph style 0.
void AddTeacherConclusion(platform::RichDocument& document, const TeacherConclusionValues& values);

}  // namespace narrative
