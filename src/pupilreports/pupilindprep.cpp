/*
 * Copies one pupil's row of GridOnLinePup into the class data model and builds the small tables
 * that the individual pupil report shows. PupilRow finds the pupil by key through FindPupilRow and
 * throws when the row is out of range, so NativDate writes nothing to the model for an unknown
 * pupil. NativDate reads marks, attention, indicators, psychology and sociometry, then derives two
 * psychology scores with PeopleOrientedScore and PedagogicalScore, which depend on the thresholds
 * it sets first. Grid_examination uses AbsoluteLoad and ExamRecommendationOf to fill the exam
 * table and the pupil's load, interest and recommendation tables. BuildGrafFromModel writes the
 * teachers' table from model values alone.
 */
#include "pupilreports/pupilindprep.h"

#include <stdexcept>

#include "narrative/ratingwords.h"
#include "platform/numbertext.h"

namespace pupilreports {

using platform::IntegerText;
using platform::ParseInteger;
using platform::ParseReal;
using platform::RealText;
using platform::RoundHalfEven;
using platform::RoundToInt;
using platform::RoundToDigits;
using grids::StringGrid;

namespace {

// Accepts only rows 1 to kMaxPupils from FindPupilRow. Any other result, including a miss, throws
// std::runtime_error naming match.key, so the callers here never index the per-pupil tables with a
// bad row.
int PupilRow(const StringGrid& pupils, const PupilMatch& match) {
  const int r = FindPupilRow(pupils, match);
  if (r < 1 || r > classdata::kMaxPupils) throw std::runtime_error("Учащийся с кодом " + match.key + " не найден");
  return r;
}

int Round(long double value) { return RoundToInt(value); }

// Rounds to two decimals before formatting, so 3.456 is formatted as 3.46.
std::string Hundredths(double value) { return RealText(RoundToDigits(value, 2)); }

}  // namespace

// Starts from 12 and pulls the score toward 20 by the share of the class by which leadership, and
// then communication, exceed their thresholds. Communication below its threshold scales the score
// down proportionally instead. With 30 pupils and thresholds 3 and 6, leadership 5 gives
// round(8*2/30+12)=13, and communication 9 then gives round(7*3/30+13)=14. Communication 4 would
// give round(4/6*13)=9 instead. The result is capped at 19.
int PeopleOrientedScore(int leadership, int communication, int leadership_threshold,
                        int communication_threshold, int pupil_count) {
  const long double n = pupil_count;
  int f = 12;
  if (leadership >= leadership_threshold) f = Round((20.0L - f) * (leadership - leadership_threshold) / n + f);
  if (communication >= communication_threshold)
    f = Round((20.0L - f) * (communication - communication_threshold) / n + f);
  else
    f = Round(static_cast<long double>(communication) / communication_threshold * f);
  if (f > 19) f = 19;
  return f;
}

// Applies its steps in this order. An inclination above 14 has its excess halved, so 18 becomes
// 16. A leadership share at or above the threshold pulls the value toward 20 as in
// PeopleOrientedScore. A leadership share of zero then cuts the value to two thirds. Finally 19 is
// the cap.
int PedagogicalScore(int pedagogical, int leadership, int leadership_threshold, int pupil_count) {
  const long double n = pupil_count;
  int g = pedagogical;
  if (g > 14) g = Round((g - 14) / 2.0L + 14);
  if (leadership >= leadership_threshold) g = Round((20.0L - g) * (leadership - leadership_threshold) / n + g);
  if (leadership == 0) g = Round(g * 2.0L / 3);
  if (g > 19) g = 19;
  return g;
}

int NativDate(classdata::ClassState& state, const PupilMatch& match) {
  auto& m = state.model;
  const StringGrid& pup = state.GridOnLinePup;
  const int p = PupilRow(pup, match);
  m.CurrentPupil = p;
  const int n = m.PupilCount;

  // Communication uses a fifth of the class as its threshold and the other three shares use a
  // tenth; with 30 pupils these are 6 and 3. They must be set before the two scores at the end
  // read them.
  m.CommunicationThreshold = Round(n * 0.2L);
  m.LeadershipThreshold = Round(n * 0.1L);
  m.SportThreshold = Round(n * 0.1L);
  m.KnowledgeThreshold = Round(n * 0.1L);

  for (int s = 1; s <= classdata::kSubjects; ++s) {
    // Subject s takes its mark from column 1+s and its attention minutes from column 21+s of the
    // pupil's row.
    m.PupilSubjectMarks[p][s] = static_cast<double>(ParseReal(pup.Cell(1 + s, p)));
    m.PupilAttentionMinutes[p][s] = ParseInteger(pup.Cell(21 + s, p));
  }
  auto& ind = m.PupilIndicators[p];
  // Indicator field f comes from column 69+f, so fields 0 to 7 span columns 69 to 76.
  ind[0] = ParseInteger(pup.Cell(69, p));
  ind[1] = Round(ParseInteger(pup.Cell(70, p)) + 1.0L);
  for (int f = 2; f <= 7; ++f) ind[f] = ParseInteger(pup.Cell(69 + f, p));
  auto& psy = m.PupilPsychology[p];
  // Psychology fields 1 to 12 come from columns 79 to 90, and the four sociometric shares come
  // from columns 91 to 94.
  for (int f = 1; f <= 12; ++f) psy[f] = ParseInteger(pup.Cell(78 + f, p));
  m.SociometryCommunication[p] = ParseInteger(pup.Cell(91, p));
  m.SociometryLeadership[p] = ParseInteger(pup.Cell(92, p));
  m.SociometrySport[p] = ParseInteger(pup.Cell(93, p));
  m.SociometryKnowledge[p] = ParseInteger(pup.Cell(94, p));

  // Field 13 needs the sociometric shares and thresholds read above. Field 14 takes psychology
  // field 6 as the pedagogical inclination.
  psy[13] = PeopleOrientedScore(m.SociometryLeadership[p], m.SociometryCommunication[p], m.LeadershipThreshold,
                                m.CommunicationThreshold, n);
  psy[14] = PedagogicalScore(psy[6], m.SociometryLeadership[p], m.LeadershipThreshold, n);
  return p;
}

void FillStandTime(const classdata::NationalNorms& norms, int grade, StringGrid& grid) {
  // The grid has two columns and 11 rows: column 0 holds subject names, column 1 holds weekly
  // lessons, and row 0 holds the headings.
  grid.Resize(2, 11);
  grid.SetCell(0, 0, "Предмет");
  grid.SetCell(1, 0, "Недельная нагрузка");
  for (int s = 1; s <= classdata::kSubjects; ++s) {
    grid.SetCell(0, s, norms.SubjectNames[s]);
    grid.SetCell(1, s, IntegerText(norms.StandardWeeklyLessons[s]));
  }
  // Chemistry is replaced by "-" up to and including grade 7, physics only below grade 7, so grade
  // 7 shows physics but not chemistry.
  if (grade <= 7) grid.SetCell(1, classdata::kChemistry, "-");
  if (grade < 7) grid.SetCell(1, classdata::kPhysics, "-");
}

std::string PupIndCaption(const std::string& pupil_key) { return "Код школьника: " + pupil_key; }

std::string PrepareIndFormShow(classdata::ClassState& state, const PupilMatch& match) {
  auto& m = state.model;
  const StringGrid& pup = state.GridOnLinePup;
  // The class ratings stand alike in every row; they are read from the first.
  ReadClassRatings(state);
  const int r = PupilRow(pup, match);
  m.CurrentPupil = r;
  // Both means start at zero before CopyMarksAndTeacherValues processes the row.
  m.PupilMeanMark[r] = 0;
  m.ClassMeanMark = 0;
  CopyMarksAndTeacherValues(state, r);
  // The online tables carry no mean attention per pupil; the reserve paragraph needs it.
  m.PupilMeanAttention[r] = PupilMeanAttentionOf(pup, r, m.ClassNumber);
  return pup.Cell(0, r);
}

int AbsoluteLoad(int home_minutes, int national_minutes) {
  // A subject without national minutes has nothing to be measured against: no absolute load.
  if (national_minutes <= 0) return 0;
  // Scales home minutes so that the national figure maps to 50; 30 of 30 minutes gives 50. Above
  // 50 the excess is compressed by the factor (x-50)/x. For example, 60 of 30 minutes gives 100,
  // which becomes round(50/100*50+50)=75, and the result stays below 100.
  int x = Round(static_cast<long double>(home_minutes) * 50 / national_minutes);
  if (x > 50) x = Round(static_cast<long double>(x - 50) / x * 50 + 50);
  return x;
}

double ExamRecommendationOf(double knowledge, int interest, int absolute_load) {
  // The reserve is 20 minus a fifth of the load. Only a reserve above 10, meaning a load under 50,
  // raises the recommendation, by half the surplus. Knowledge 12.3 with load 25 gives reserve 15
  // and a recommendation of 14.8. Interest above 12 then adds 1 (15.8), and interest below 9
  // subtracts 1. The ceiling is 19 and there is no floor.
  const long double reserve = 20 - absolute_load / 5.0L;
  long double r = 0;
  if (reserve > 10)
    r = RoundToDigits(knowledge + (reserve - 10) / 2, 1);
  else
    r = static_cast<long double>(RoundHalfEven(knowledge));
  if (interest > 12) r += 1;
  if (interest < 9) r -= 1;
  if (r > 19) r = 19;
  return static_cast<double>(r);
}

void Grid_examination(classdata::ClassState& state, int r, StringGrid& exam) {
  auto& m = state.model;
  const auto& norms = state.norms;
  const StringGrid& pup = state.GridOnLinePup;
  static const char* const kHeads[8] = {"Знания", "Интерес", "СуточнНагр", "НедельнНагр",
                                        "АбсНагр", "Резерв", "Рекомендация", ""};
  // Grows the table only when it is too small, so a larger table and the rows of untaught subjects
  // keep their cells.
  if (exam.ColCount() < 9 || exam.RowCount() < 11) exam.Resize(9, 11);
  // Column 8 gets an empty heading; it holds the subject number.
  for (int c = 1; c <= 8; ++c) exam.SetCell(c, 0, kHeads[c - 1]);
  for (int i = 1; i <= classdata::kSubjects; ++i) {
    if (!SubjectTaughtInGrade(m.ClassNumber, i)) continue;
    exam.SetCell(0, i, norms.SubjectShortNames[i]);
    const long double k = ParseReal(pup.Cell(47 + i, r));
    m.PupilKnowledgePerLoad[r][i] = static_cast<double>(k);
    exam.SetCell(1, i, RealText(k));
    const int n = ParseInteger(pup.Cell(31 + i, r));
    m.PupilSubjectInterest[r][i] = n;
    exam.SetCell(2, i, IntegerText(n));
    const int minutes = ParseInteger(pup.Cell(11 + i, r));
    m.PupilHomeMinutes[r][i] = minutes;
    exam.SetCell(3, i, narrative::MinutesToHoursText(IntegerText(minutes)));
    // Weekly minutes are daily minutes times the standard weekly lessons. The product is computed
    // in long long so it does not overflow int before formatting.
    exam.SetCell(4, i, narrative::MinutesToHoursText(IntegerText(static_cast<long long>(minutes) * norms.StandardWeeklyLessons[i])));
    const int x = AbsoluteLoad(minutes, norms.NationalHomeMinutes[i]);
    m.PupilAbsoluteLoad[r][i] = x;
    // Absolute load and reserve are shown on a 0 to 20 basis: a load of 75 shows as 15, with a
    // reserve of 5.
    exam.SetCell(5, i, IntegerText(RoundHalfEven(x / 5.0L)));
    exam.SetCell(6, i, IntegerText(RoundHalfEven(20 - x / 5.0L)));
    const double recommendation = ExamRecommendationOf(static_cast<double>(k), n, x);
    m.ExamRecommendation[r][i] = recommendation;
    exam.SetCell(7, i, RealText(recommendation));
    exam.SetCell(8, i, IntegerText(norms.SubjectNumber[i]));
  }
}

void BuildGrafFromModel(const classdata::ClassModel& m, const classdata::NationalNorms& norms, StringGrid& copy) {
  WritePrepTableFrame(m.SubjectCount, copy);
  using classdata::TeacherSlot;
  // Stops at the smaller of kSubjects and SubjectCount; row s of the frame holds subject s.
  for (int s = 1; s <= classdata::kSubjects && s <= m.SubjectCount; ++s) {
    const auto& t = m.TeacherTable[s];
    copy.SetCell(1, s, Hundredths(m.SubjectMark5[s]));
    copy.SetCell(2, s, RealText(m.SubjectMark20[s]));
    copy.SetCell(3, s, Hundredths(m.SubjectOptimalMark[s]));
    copy.SetCell(4, s, IntegerText(RoundHalfEven(m.SubjectHomeMinutes[s])));
    copy.SetCell(5, s, RealText(m.SubjectHomeLoad20[s]));
    copy.SetCell(6, s, Hundredths(m.SubjectAttentionMinutes[s]));
    // Shows attention minutes as a percent of a 40-minute lesson, so 30 minutes shows as 75.
    copy.SetCell(7, s, IntegerText(RoundHalfEven(m.SubjectAttentionMinutes[s] * 100 / 40.0L)));
    copy.SetCell(8, s, Hundredths(t[classdata::kTeacherInterest20]));
    copy.SetCell(9, s, IntegerText(RoundHalfEven(m.SubjectInterest100[s])));
    copy.SetCell(10, s, Hundredths(t[classdata::kTeacherAttitude]));
    copy.SetCell(11, s, Hundredths(m.SubjectRelativeStrictness[s]));
    copy.SetCell(12, s, Hundredths(t[classdata::kTeacherAbsStrictness]));
    copy.SetCell(13, s, Hundredths(t[classdata::kTeacherLessonEff]));
    copy.SetCell(14, s, Hundredths(t[classdata::kTeacherDemand]));
    copy.SetCell(15, s, RealText(RoundToDigits(m.SubjectAnxiety[s], 1)));
    copy.SetCell(16, s, Hundredths(t[classdata::kTeacherKnowledge]));
    // Columns 17 and 18 take the counts of entries 5 and 8 of ChoiceCounts3.
    copy.SetCell(17, s, IntegerText(m.ChoiceCounts3[5][s]));
    copy.SetCell(18, s, IntegerText(m.ChoiceCounts3[8][s]));
    copy.SetCell(19, s, Hundredths(t[classdata::kTeacherEduRating]));
    copy.SetCell(20, s, Hundredths(t[classdata::kTeacherUpbringRating]));
    copy.SetCell(21, s, Hundredths(t[classdata::kTeacherRating]));
    // Columns 22 and 23 carry each subject's short name and number.
    copy.SetCell(22, s, norms.SubjectShortNames[s]);
    copy.SetCell(23, s, IntegerText(norms.SubjectNumber[s]));
  }
}

}  // namespace pupilreports
