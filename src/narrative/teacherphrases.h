// Phrases and paragraphs about one subject and its teacher: home load, interest, relations,
// level of the lessons, demands, knowledge per unit of load, marking strictness and the verdict.
// Long forms serve the attestation report, short forms the pupil reports.
#pragma once

#include <string>
#include <string_view>

namespace narrative {

// subjectDative: the subject's name in the dative, inserted as it is.
std::string TextPredmCharge(int homeLoad, int lessonLevel, int attitude, int homeMinutes,
                            std::string_view subjectDative);

std::string TextInterest(int interest);
std::string TextInterestPup(int interest);
std::string TextInterestEffect(int interest, std::string_view subject, double lessonLevel);

std::string TextRelation(int relations, int strictness);
std::string TextRelationShort(int relations);

// demandingCount: pupils who named this teacher the most demanding; effectiveMinutes as passed.
std::string TextLessonLevel(int lessonLevel, int demandingCount, double effectiveMinutes);
// Writes the effective minutes rounded to a whole number.
std::string TextLessonLevelShort(int lessonLevel, double effectiveMinutes);

std::string TextChargeLine(int homeLoad, int homeMinutes);
std::string TextChargeLineShort(int homeLoad, int homeMinutes);

std::string TextRequirements(int requirements);
std::string TextKnowledgeLoad(int knowledgePerLoad);
std::string TextStrictness(int strictness);

// The closing verdict on the quality of educational and of upbringing work.
std::string TextVerdict(int educational, int upbringing);

}  // namespace narrative
