// The two downloaded class tables: the teachers' table (PrepTable: 24 columns, subject rows
// 1..10) and the pupils' table (OnLinePupRow: 102 columns, pupil rows 1..N), the keys built from
// them and what the program derives from them when they arrive.
#pragma once

#include <array>
#include <string>

#include "classdata/classmodel.h"
#include "grids/stringgrid.h"
#include "platform/numbertext.h"

namespace online {

// Columns of the teachers' table.
constexpr int kPrepColumns = 24;
constexpr int kPrepRows = 11;
constexpr int kPrepMark5 = 1, kPrepMark20 = 2, kPrepOptimalMark = 3, kPrepHomeMinutes = 4;
constexpr int kPrepShortName = 22, kPrepSubjectNumber = 23;

// Columns of the pupils' table.
constexpr int kPupColumns = 102;
constexpr int kPupKey = 0, kPupSex = 1;
constexpr int kPupFirstMark = 2;         // 1 + s
constexpr int kPupFirstMinutes = 12;     // 11 + s
constexpr int kPupFirstAttention = 22;   // 21 + s
constexpr int kPupFirstInterest = 32;    // 31 + s
constexpr int kPupNumberKey1 = 95, kPupNumberKey2 = 96, kPupNumber = 97;
constexpr int kPupClassHomeLoad = 98, kPupClassAttention = 99, kPupClassMark = 100,
              kPupClassInterest = 101;

// The columns of each table that the program reads as numbers, by what each number becomes
// (platform::DataNumber): every column that the request, a report, the slide show or a
// derivation parses, as an integer where any of them reads it with ParseInteger. Keys, names,
// the sex, the pupil number key's parts and the columns nothing reads are text and are not among
// them.
struct NumberColumns {
  int first;
  int last;
  platform::DataNumber kind;
};
inline constexpr NumberColumns kPrepNumberColumns[] = {
    {kPrepMark5, kPrepMark5, platform::DataNumber::kReal},
    {kPrepMark20, kPrepMark20, platform::DataNumber::kInteger},
    {kPrepOptimalMark, kPrepOptimalMark, platform::DataNumber::kReal},
    {kPrepHomeMinutes, 5, platform::DataNumber::kInteger},
    {6, 6, platform::DataNumber::kRoundedReal},  // attention minutes, also rounded to whole minutes
    {7, 7, platform::DataNumber::kReal},         // attention share, read by the slide show only
    {8, 21, platform::DataNumber::kInteger},
    {kPrepSubjectNumber, kPrepSubjectNumber, platform::DataNumber::kInteger},
};
inline constexpr NumberColumns kPupNumberColumns[] = {
    {kPupFirstMark, kPupFirstMark + 9, platform::DataNumber::kReal},
    {kPupFirstMinutes, kPupFirstInterest + 9, platform::DataNumber::kInteger},  // minutes, attention, interest
    {48, 57, platform::DataNumber::kReal},   // knowledge per unit of load
    {68, 76, platform::DataNumber::kInteger},
    {77, 77, platform::DataNumber::kReal},   // mean mark, 5-point
    {78, 94, platform::DataNumber::kInteger},
    {kPupNumber, kPupClassInterest, platform::DataNumber::kInteger},
};

// Refuses a teachers' or a pupils' table in which a cell of a column read as a number holds no
// number its readers can read and the program can keep as what it becomes
// (platform::CheckDataNumber): text that is no number ("nan", "abc") as well as a number out of
// range. A blank cell is left to its readers. Every row below the headings counts: the charts
// sort a table whole before they take its first rows. Throws platform::ConversionError naming
// the cell.
// Judges each cell by its digits where they tell, so a class costs little more than a pass over
// its cells.
void CheckPrepNumbers(const grids::StringGrid& prep);
void CheckPupNumbers(const grids::StringGrid& pup);

// The teacher key of each subject row 1..10 (slot 0 unused): the last characters of cells
// (3, i), (2, i) and (1, i), then the whole of cell (4, i). Throws std::runtime_error when one
// of cells 1 to 3 is empty.
std::array<std::string, 11> TeacherKeys(const grids::StringGrid& prep);

// The pupil number key of row r: cell (97, r), with a leading "0" when its value is below 10,
// then cells (96, r) and (95, r). Throws platform::ConversionError when cell 97 is no integer.
std::string PupilNumberKey(const grids::StringGrid& pup, int row);

// Whether `row` of the pupils' table is the pupil with `key` (compared trimmed) and, when
// `number_key` is not empty, that pupil number key: two pupils may share a key, never both.
bool IsPupilRow(const grids::StringGrid& pup, int row, const std::string& key,
                const std::string& number_key);
// The row of that pupil among rows 1..last_row, or -1.
int FindPupilRow(const grids::StringGrid& pup, int last_row, const std::string& key,
                 const std::string& number_key);

// Refuses a pupils' table in which two of rows 1..pupil_count have the same key and the same
// pupil number key: nothing the user types could tell those pupils apart. Throws
// std::runtime_error, or platform::ConversionError when cell 97 of a row is no integer.
void CheckPupilsDistinct(const grids::StringGrid& pup, int pupil_count);

// Whether the teachers' table row of `subject` is read at this grade (physics from grade 7,
// chemistry from grade 8).
bool SubjectRowTaught(int subject, int class_number);

// Counts the marks of the pupils' table into GradeCounts[s] and GradeCounts[0] (added to what
// they hold): "2"/"2.3" twos, "3"/"2.7"/"3.3" threes, "4"/"3.7"/"4.3" fours, "5"/"4.7" fives.
void Ball(classdata::ClassModel& model, const grids::StringGrid& pup);

// Attention v -> 40 − v (columns 22..31) and interest w -> 2 × w (columns 32..41) in pupil rows
// 1..pupil_count, computed in 64 bits. Throws platform::ConversionError on a cell that is no
// integer or a result that no integer cell holds.
void RescaleAttentionAndInterest(grids::StringGrid& pup, int pupil_count);

// The arrival derivation: headings "95", "96", "97" in row 0, PupilCount := rows − 1, the
// attention and interest rescaling, then Ball. Throws as RescaleAttentionAndInterest.
void DeriveArrival(classdata::ClassModel& model, grids::StringGrid& pup);

// Copies the class values of the pupils' row 1 and the teachers' table into the model and sets
// the decimal separator to "." for the rest of the run. Rows of subjects the grade does not
// take (ClassNumber) keep their slots. Throws platform::ConversionError on a cell that does not
// parse; the slots written before it keep their new values.
void PrepOL(classdata::ClassModel& model, const grids::StringGrid& prep,
            const grids::StringGrid& pup);

}  // namespace online
