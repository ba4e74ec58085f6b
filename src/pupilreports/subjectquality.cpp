/*
 * Turns one subject's row of the teachers' table, plus its attention, home load and strictness
 * figures, into the seven short phrases of a teaching-quality account, in print order.
 */
#include "pupilreports/subjectquality.h"

#include "narrative/attestationparagraphs.h"
#include "narrative/teacherphrases.h"
#include "platform/numbertext.h"

namespace pupilreports {

namespace {

// Every figure reaches its phrase function as a whole number; only the attention minutes keep two
// decimal digits.
int Nearest(long double value) { return platform::RoundToInt(value); }

}  // namespace

std::vector<std::string> SubjectQualityLines(const classdata::ClassModel& m, int s) {
  const auto& t = m.TeacherTable[s];
  return {
      narrative::TextInterestPup(Nearest(t[classdata::kTeacherInterest20])),
      narrative::TextRelationShort(Nearest(t[classdata::kTeacherAttitude])),
      narrative::TextLessonLevelShort(Nearest(t[classdata::kTeacherLessonEff]),
                                      platform::RoundToDigits(m.SubjectAttentionMinutes[s], 2)),
      narrative::TextChargeLineShort(Nearest(m.SubjectHomeLoad20[s]), Nearest(m.SubjectHomeMinutes[s])),
      narrative::TextRequirements(Nearest(t[classdata::kTeacherDemand])),
      narrative::TextStrictness(Nearest(t[classdata::kTeacherAbsStrictness])),
      narrative::TextAnxietyShort(Nearest((t[classdata::kTeacherDemand] + m.SubjectRelativeStrictness[s]) / 2)),
  };
}

}  // namespace pupilreports
