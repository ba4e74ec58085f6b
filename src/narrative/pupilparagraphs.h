// Paragraphs about one pupil in the two pupil reports. Scores are rounded 20-point values,
// marks are on the 5-point scale, shares are percentages of the class.
#pragma once

#include <string>

namespace narrative {

std::string TextPupDevelopment(int level);
// lag = class level minus the pupil's level; the text quotes the class level.
std::string TextPupLag(long long lag, int classLevel);
std::string TextPupKnowledge(int knowledge);
// percent = share of the sanitary norm; callers skip the paragraph when the norm is 0.
std::string TextPupCharge(int percent, int dailyMinutes, int grade, int normMinutes);
std::string TextPupInterest(int interest);
// Pupil text report form, with the remark that a mark is no measure of knowledge.
std::string TextPupMark(int grade, double mark, double referenceMark);
// Individual pupil report form, shorter head.
std::string TextPupMarkInd(int grade, double mark, double referenceMark);
std::string TextPupReserve(int knowledge, int homeLoad, int interest, double attentionMinutes);
// Shares of classmates who chose the pupil for communication, leadership, sport and knowledge.
std::string TextPupCharacter(int communication, int leadership, int sport, int knowledge);

}  // namespace narrative
