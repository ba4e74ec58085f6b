// What the individual pupil report prepares: the pupil's row copied into the class data model
// before the window is first shown (NativDate), the show handler's values, the exam table and
// the window's two copies of the teachers' table built from the class data model.
//
// Every routine finds the pupil's row of GridOnLinePup by his key and pupil number key and only
// reads the class's tables.
#pragma once

#include <string>

#include "classdata/classstate.h"
#include "grids/stringgrid.h"
#include "pupilreports/pupiltextprep.h"

namespace pupilreports {

// Copies the pupil's row into the per-pupil tables (marks, attention minutes, indicators with
// field 1 one above the column, psychology fields 1 to 12, the four sociometric shares) and
// derives the sociometric thresholds and PupilPsychology fields 13 and 14. Sets CurrentPupil to
// the row it read and returns it. Throws std::runtime_error when the pupil is not in the grid
// and platform::ConversionError on a cell that is no number.
int NativDate(classdata::ClassState& state, const PupilMatch& match);

// PupilPsychology field 13 (people-oriented score) from the leadership and communication
// shares; field 14 from the pedagogical inclination g and the leadership share.
int PeopleOrientedScore(int leadership, int communication, int leadership_threshold,
                        int communication_threshold, int pupil_count);
int PedagogicalScore(int pedagogical, int leadership, int leadership_threshold, int pupil_count);

// The standard weekly lessons table (2 × 11): subject names and lessons, "-" for the subjects
// the grade is not taught.
void FillStandTime(const classdata::NationalNorms& norms, int grade, grids::StringGrid& grid);

// "Код школьника: " + key.
std::string PupIndCaption(const std::string& pupil_key);

// The show handler's preparation: class ratings, TaughtSubjectCount, mean marks, teacher values,
// PupilMeanAttention; CurrentPupil := the pupil's row. Returns ChosenPupilKey (column 0 of his
// row). Throws as NativDate.
std::string PrepareIndFormShow(classdata::ClassState& state, const PupilMatch& match);

// The exam table (9 × 11) for the pupil in row `r`: header row, one row per taught subject;
// stores PupilKnowledgePerLoad, PupilSubjectInterest, PupilHomeMinutes, PupilAbsoluteLoad and
// ExamRecommendation of pupil r. Rows of untaught subjects keep what they held.
void Grid_examination(classdata::ClassState& state, int r, grids::StringGrid& exam);

// The pupil's absolute home load of one subject (compressed above 50) and his exam
// recommendation, from home minutes m, the national minutes, knowledge k and interest n.
int AbsoluteLoad(int home_minutes, int national_minutes);
double ExamRecommendationOf(double knowledge, int interest, int absolute_load);

// The teachers' table rebuilt from the class data model (PrepTable layout, values rounded as
// the report shows them), subject_count + 1 rows.
void BuildGrafFromModel(const classdata::ClassModel& model, const classdata::NationalNorms& norms,
                        grids::StringGrid& copy);

}  // namespace pupilreports
