// The one class that is loaded: its identity, its pupils' values, the per-subject class values,
// the teacher indicators per subject and the mark counts. Created zeroed at start-up, passed by
// reference to whoever reads or writes it, and never reset but by the file road's AllNull.
//
// Indexing follows the data: subject slots 1 to 12 (10 subjects, 11 "Дополн.", 12 spare) and
// pupil slots 1 to PupilCount; slot 0 of every table is unused.
#pragma once

#include <array>
#include <string>

namespace classdata {

constexpr int kSubjects = 10;         // subject rows of the per-subject grids
constexpr int kSubjectSlots = 12;     // 10 subjects, "Дополн." and a spare slot
constexpr int kMaxPupils = 99;        // a class holds 1 to 99 pupils
constexpr int kTeacherSlots = 27;

// Subject numbers in the fixed order.
enum Subject : int {
  kAlgebra = 1, kPhysics, kChemistry, kHistory, kBiology, kForeignLanguage, kLiterature,
  kRussian, kGeography, kInformatics, kAdditional
};

// Slot 0 unused; slots 1..12.
template <typename T> using PerSubject = std::array<T, kSubjectSlots + 1>;
// Slot 0 unused; slots 1..kMaxPupils.
template <typename T> using PerPupil = std::array<T, kMaxPupils + 1>;
template <typename T> using PerPupilSubject = PerPupil<PerSubject<T>>;

// Slots of a TeacherTable row that the program uses.
enum TeacherSlot : int {
  kTeacherKnowledge = 2,      // "Знания"
  kTeacherInterest20 = 3,     // "Инт20"
  kTeacherAbsStrictness = 7,  // "АбсСтр"
  kTeacherDemand = 8,         // "Треб"
  kTeacherAttitude = 10,      // "Отн"
  kTeacherEduRating = 12,     // "RОбр"
  kTeacherUpbringRating = 13, // "RВосп"
  kTeacherRating = 14,        // "R"
  kTeacherLessonEff = 16      // "ЭфУр"
};

struct MarkCounts {
  int Count2 = 0;
  int Count3 = 0;
  int Count4 = 0;
  int Count5 = 0;
  bool operator==(const MarkCounts&) const = default;
};

// Fields of a PupilIndicators record.
enum PupilIndicator : int {
  kAbsHomeLoad = 0, kKnowledgePerLoad = 1, kMemory = 2, kStudyInterest = 3, kDevelopment = 4,
  kPhysMath = 5, kChemBio = 6, kHumanities = 7
};

// The class letter for a letter number 1..10 ("А" … "И", "К"); empty outside that range.
std::string ClassLetter(int letter_index);

struct ClassModel {
  // Class identity and selection.
  int PupilCount = 0;
  int ClassNumber = 0;        // grade decoded from the typed code
  int ClassGrade = 0;         // grade of the loaded class
  int ClassLetterIndex = 0;
  std::string ClassLetter;
  std::string ClassLetterOffline;
  std::string OnLineClassLetter;
  int DataVersion = 0;        // 0..3 class file version, 4 fetched by code
  int SubjectCount = kSubjects;
  int TaughtSubjectCount = 0;
  int CurrentPupil = 0;       // row in GridOnLinePup of the pupil being reported
  std::string PupilKey;
  int CurSubject = 0;
  int CurPupil = 0;

  // Class ratings (20-point), variances and sociometric thresholds.
  int ClassHomeLoadRating = 0;
  int ClassAttentionRating = 0;
  int ClassMarkRating = 0;
  int ClassInterestRating = 0;
  int ClassInterestRatingOnline = 0;
  double ClassMeanMark = 0;
  long double HomeLoadVariance = 0;
  long double InterestVariance = 0;
  long double DevelopmentVariance = 0;
  int CommunicationThreshold = 0;
  int LeadershipThreshold = 0;
  int SportThreshold = 0;
  int KnowledgeThreshold = 0;
  std::array<int, 3> ExtraStudyFlags{};  // slots 1 and 2
  double ClassMarkValue = 0;

  // Per-subject class values.
  PerSubject<double> SubjectMark5{};
  PerSubject<double> SubjectMark20{};
  PerSubject<double> SubjectOptimalMark{};
  PerSubject<double> SubjectHomeMinutes{};
  PerSubject<double> SubjectHomeLoad20{};
  PerSubject<double> SubjectAttentionMinutes{};
  PerSubject<double> SubjectInterest100{};
  PerSubject<double> SubjectInterest20{};
  PerSubject<double> SubjectRelativeStrictness{};
  PerSubject<double> SubjectAnxiety{};
  PerSubject<int> SubjectStudied{};
  PerSubject<double> SubjectPupilInterest{};

  // Teacher indicators per subject slot (see TeacherSlot).
  PerSubject<std::array<double, kTeacherSlots>> TeacherTable{};

  // Record 0 the whole class, record s subject s.
  std::array<MarkCounts, kSubjects + 1> GradeCounts{};
  // Rows 1..8 × subject slots; rows 5 (favourite) and 8 (most demanding) are used.
  std::array<PerSubject<int>, 9> ChoiceCounts{};
  std::array<PerSubject<int>, 9> ChoiceCounts3{};

  // Per-pupil tables.
  PerPupil<std::string> PupilNames{};        // width 12
  PerPupil<std::string> PupilShortCodes{};   // width 5
  PerPupil<std::string> PupilNumberKeys{};
  PerPupil<double> PupilMeanMark{};
  PerPupil<int> PupilMark20{};
  PerPupil<int> SociometryCommunication{};
  PerPupil<int> SociometryLeadership{};
  PerPupil<int> SociometrySport{};
  PerPupil<int> SociometryKnowledge{};
  PerPupil<std::array<int, 17>> PupilIndicators{};
  PerPupil<std::array<int, 15>> PupilPsychology{};
  PerPupil<double> PupilMeanAttention{};
  PerPupil<int> DailyHomeLoad{};

  // Per pupil and subject.
  PerPupilSubject<double> PupilSubjectMarks{};
  PerPupilSubject<int> PupilHomeMinutes{};
  PerPupilSubject<int> PupilAttentionMinutes{};
  PerPupilSubject<int> PupilSubjectInterest{};
  PerPupilSubject<int> PupilAbsoluteLoad{};
  PerPupilSubject<double> PupilKnowledgePerLoad{};
  PerPupilSubject<double> ExamRecommendation{};
  PerPupilSubject<int> PupilSubjectValues{};

  // Values of the class file road.
  int SchoolNumber = 0;
  int SurveyedSubjectCount = 0;
  std::string ClassFilePath;
  std::string ClassFileFolder;
  int ResultsFilePresent = 0;
  std::array<std::string, 6> ResultsFields{};  // slots 1..5
  PerSubject<double> SubjectMarkSum{};
  PerPupil<double> PupilAttentionSum{};
  PerPupilSubject<int> PupilSubjectFifthValues{};
  std::string File95Text;
  PerSubject<std::array<double, kTeacherSlots>> ResultSourceTable{};
  PerSubject<double> ResultSourceHomeMinutes{};
  PerSubject<double> ResultSourceRelStrictness{};
  PerSubject<double> ResultSourceHomeLoad{};
  PerSubject<double> ResultSourceAttention{};
  PerSubject<double> ResultSourceMark{};

  // 1 while the individual pupil report may show the teachers' data. A display choice only:
  // the data it hides are already on the user's machine.
  int RestrictionsLifted = 0;

  bool operator==(const ClassModel&) const = default;
};

}  // namespace classdata
