/*
 * Checks that SubjectQualityLines turns one subject's teacher-table values and subject measures
 * into seven narrative lines, rounding each value half to even before passing it to its phrase
 * function.
 */
#include "pupilreports/subjectquality.h"

#include <gtest/gtest.h>

#include "narrative/attestationparagraphs.h"
#include "narrative/teacherphrases.h"

namespace pupilreports {
namespace {

TEST(SubjectQualityLines, SevenLinesInOrderFromHalfEvenRoundedValues) {
  classdata::ClassModel m;
  const int s = 4;
  auto& t = m.TeacherTable[s];
  t[classdata::kTeacherInterest20] = 12.5;  // 12
  t[classdata::kTeacherAttitude] = 13.5;    // 14
  t[classdata::kTeacherLessonEff] = 15.4;   // 15
  t[classdata::kTeacherDemand] = 11;
  t[classdata::kTeacherAbsStrictness] = 16.6;  // 17
  m.SubjectAttentionMinutes[s] = 31.456;       // 31.46
  m.SubjectHomeLoad20[s] = 9.5;                // 10
  m.SubjectHomeMinutes[s] = 40.5;              // 40
  m.SubjectRelativeStrictness[s] = 14;         // (11 + 14) / 2 = 12.5: 12
  // The anxiety line is the one expected value not copied from a single field: it uses the rounded
  // mean of demand and relative strictness.
  const std::vector<std::string> expected = {
      narrative::TextInterestPup(12),         narrative::TextRelationShort(14),
      narrative::TextLessonLevelShort(15, 31.46), narrative::TextChargeLineShort(10, 40),
      narrative::TextRequirements(11),        narrative::TextStrictness(17),
      narrative::TextAnxietyShort(12),
  };
  // Comparing whole vectors also checks the order of the lines, not just their texts.
  EXPECT_EQ(SubjectQualityLines(m, s), expected);
}

}  // namespace
}  // namespace pupilreports
