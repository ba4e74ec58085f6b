// Paragraphs of the attestation report on the teacher of one subject: the optimal mark, the
// strictness of marking, the chart captions, experience, school anxiety, the teacher's portrait
// and lesson efficiency. Pure functions: numbers and subject names in, one UTF-8 paragraph out.
//
// Scores are on the absolute 20-point scale, already rounded by the caller. Subject names come
// in the case the parameter names (dative "алгебре", genitive "алгебры"). Some paragraphs hold
// line breaks ("\r\n") inside them; the document's text item decides how they are shown.
#pragma once

#include <string>
#include <string_view>

namespace narrative {

// The subject's optimal mark (5-point, rounded to hundredths by the caller).
std::string TextOptimalMark(std::string_view subject_dative, double optimal_mark);

// Strictness of marking. The cell is chosen by absolute (row) and relative (column) strictness;
// lesson level, relations, class level and interest add the side remarks. `unused_real` is
// accepted for the callers' sake and takes no part in the text.
std::string TextStrictnessAnalysis(int class_mark20, int lesson_level, int relations,
                                   double teacher_mark5, int relative_strictness,
                                   int absolute_strictness, int class_level, int interest,
                                   double unused_real, std::string_view subject_dative,
                                   std::string_view subject_genitive);

// Fixed captions under the attestation report's charts.
std::string TextMarksChartsNote();
std::string TextMarkStrictnessChartNote();
std::string TextAbsStrictnessChartNote();

// The teacher's experience in years (as typed); a negative number gives an empty text.
std::string TextExperience(int lesson_level, int interest, int years,
                           std::string_view subject_genitive);

// School anxiety in the lessons: the long form for the attestation report and the short line
// for the pupil reports.
std::string TextAnxiety(int anxiety);
std::string TextAnxietyShort(int anxiety);

// The overall portrait: lesson level and relations choose the cell; the two poll shares (in
// percent) are printed in it.
std::string TextTeacherPortrait(int lesson_level, int relations, int favourite_percent,
                                int demanding_percent, std::string_view subject_dative,
                                std::string_view subject_genitive);

// Lesson efficiency. The two percentages and the nominative name are accepted for the callers'
// sake and take no part in the text.
std::string TextLessonEfficiency(int lesson_level, int effective_minutes, int relations,
                                 int unused_percent1, int unused_percent2,
                                 std::string_view subject_nominative,
                                 std::string_view subject_genitive);

}  // namespace narrative
