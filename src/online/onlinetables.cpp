/*
 * Reads the two downloaded class tables: it checks the cells read as numbers, builds the teacher
 * keys and pupil number keys, finds a pupil's row again, and refuses a pupils' table with
 * duplicate pupils. DeriveArrival rewrites the pupils' grid in place and adds its mark counts to
 * GradeCounts, so the caller zeroes those counts first. It also sets PupilCount, which the later
 * lookups and PrepOL's callers use as their row limit. PrepOL copies pupils' row 1 and the taught
 * subject rows of the teachers' table into the model.
 */
#include "online/onlinetables.h"

#include <algorithm>
#include <set>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/numbertext.h"
#include "platform/text.h"

namespace online {
namespace {

// Counts characters rather than bytes through CharCount and CharSubstr, so a multi-byte last
// character is kept whole; empty text gives empty text.
std::string LastCharacter(const std::string& text) {
  const size_t n = platform::CharCount(text);
  return n == 0 ? std::string() : platform::CharSubstr(text, n - 1, 1);
}

void CheckNumbers(const grids::StringGrid& grid, std::span<const NumberColumns> columns) {
  // Row 0 holds the headings, so only rows 1..RowCount−1 are checked.
  const int last_row = grid.RowCount() - 1;
  // The `c < grid.ColCount()` bound stops a run that reaches past a narrower grid.
  for (const NumberColumns& run : columns)
    for (int c = run.first; c <= run.last && c < grid.ColCount(); ++c)
      for (int r = 1; r <= last_row; ++r) {
        try {
          platform::CheckDataNumber(grid.Cell(c, r), run.kind);
        } catch (const platform::ConversionError& e) {
          // The rethrow keeps the conversion message and adds the cell's column and row to it.
          throw platform::ConversionError(std::string(e.what()) + " (столбец " + std::to_string(c) + ", строка " +
                                          std::to_string(r) + ")");
        }
      }
}

}  // namespace

void CheckPrepNumbers(const grids::StringGrid& prep) { CheckNumbers(prep, kPrepNumberColumns); }

void CheckPupNumbers(const grids::StringGrid& pup) { CheckNumbers(pup, kPupNumberColumns); }

std::array<std::string, 11> TeacherKeys(const grids::StringGrid& prep) {
  std::array<std::string, 11> keys{};
  for (int i = 1; i <= classdata::kSubjects; ++i) {
    // The empty check runs before the key is built, because an empty cell would add nothing to the
    // key. Cell (4, i) is not checked and is appended whole.
    for (int c : {kPrepOptimalMark, kPrepMark20, kPrepMark5})
      if (prep.Cell(c, i).empty())
        throw std::runtime_error("В таблице преподавателей пустая клетка (" + std::to_string(c) + ", " +
                                 std::to_string(i) + ")");
    // Example: cells 3, 2, 1 and 4 holding "4.5", "17", "3.8" and "40" give "5" + "7" + "8" + "40"
    // = "57840".
    keys[static_cast<size_t>(i)] = LastCharacter(prep.Cell(kPrepOptimalMark, i)) +
                                   LastCharacter(prep.Cell(kPrepMark20, i)) +
                                   LastCharacter(prep.Cell(kPrepMark5, i)) + prep.Cell(kPrepHomeMinutes, i);
  }
  return keys;
}

std::string PupilNumberKey(const grids::StringGrid& pup, int row) {
  const std::string& number = pup.Cell(kPupNumber, row);
  // Example: number "7" becomes "07", and with cells 96 = "3" and 95 = "1" the key is "0731". A
  // number of 10 or more is kept as it stands.
  std::string key = platform::ParseInteger(number) >= 10 ? number : "0" + number;
  return key + pup.Cell(kPupNumberKey2, row) + pup.Cell(kPupNumberKey1, row);
}

bool IsPupilRow(const grids::StringGrid& pup, int row, const std::string& key,
                const std::string& number_key) {
  // Both sides are trimmed, so padding in the cell or in the typed key does not stop a match.
  if (platform::TrimBlanks(pup.Cell(kPupKey, row)) != platform::TrimBlanks(key)) return false;
  // An empty number key accepts the first row with this key.
  if (number_key.empty()) return true;
  try {
    return PupilNumberKey(pup, row) == number_key;
  } catch (const platform::ConversionError&) {
    // A row whose number cell does not parse counts as no match, so the search goes on to later
    // rows.
    return false;
  }
}

int FindPupilRow(const grids::StringGrid& pup, int last_row, const std::string& key,
                 const std::string& number_key) {
  // The limit is capped by the grid's own rows, so a last_row past the grid never reads beyond it.
  const int last = std::min(last_row, pup.RowCount() - 1);
  for (int r = 1; r <= last; ++r)
    if (IsPupilRow(pup, r, key, number_key)) return r;
  return -1;
}

void CheckPupilsDistinct(const grids::StringGrid& pup, int pupil_count) {
  std::set<std::pair<std::string, std::string>> seen;
  const int last = std::min(pupil_count, pup.RowCount() - 1);
  for (int r = 1; r <= last; ++r)
    if (!seen.emplace(platform::TrimBlanks(pup.Cell(kPupKey, r)), PupilNumberKey(pup, r)).second)
      throw std::runtime_error("В таблице учащихся две строки с одним кодом и одним номером (строка " +
                               std::to_string(r) + ")");
}

bool SubjectRowTaught(int subject, int class_number) {
  // Example: grade 7 reads the physics row but skips the chemistry row.
  if (subject == classdata::kChemistry && class_number < 8) return false;
  if (subject == classdata::kPhysics && class_number < 7) return false;
  return true;
}

void Ball(classdata::ClassModel& model, const grids::StringGrid& pup) {
  for (int s = 1; s <= classdata::kSubjects; ++s) {
    const int c = kPupFirstMark + s - 1;
    for (int r = 1; r <= model.PupilCount; ++r) {
      const std::string mark = platform::TrimBlanks(pup.Cell(c, r));
      // The pointer to member picks the counter. Any other mark, such as a blank or "3.5", leaves
      // it null and is skipped.
      int classdata::MarkCounts::*count = nullptr;
      if (mark == "2" || mark == "2.3") count = &classdata::MarkCounts::Count2;
      else if (mark == "3" || mark == "2.7" || mark == "3.3") count = &classdata::MarkCounts::Count3;
      else if (mark == "4" || mark == "3.7" || mark == "4.3") count = &classdata::MarkCounts::Count4;
      else if (mark == "5" || mark == "4.7") count = &classdata::MarkCounts::Count5;
      if (count == nullptr) continue;
      ++(model.GradeCounts[static_cast<size_t>(s)].*count);
      // Slot 0 keeps the total of all subjects alongside the per-subject slot s.
      ++(model.GradeCounts[0].*count);
    }
  }
}

void RescaleAttentionAndInterest(grids::StringGrid& pup, int pupil_count) {
  // Computed in 64 bits; the reports read these cells as integers again, so a result that no
  // integer cell holds is refused like a cell that is no integer.
  const auto rescale = [&pup](int c, int r, long long value) {
    const std::string text = platform::IntegerText(value);
    // Parsing the text again throws when the 64-bit result lies outside the integer range.
    platform::ParseInteger(text);
    pup.SetCell(c, r, text);
  };
  for (int c = kPupFirstAttention; c < kPupFirstAttention + classdata::kSubjects; ++c)
    for (int r = 1; r <= pupil_count; ++r) {
      // Example: attention 15 becomes 25, and interest 30 in column c + 10 (the same subject)
      // becomes 60.
      rescale(c, r, 40LL - platform::ParseInteger(pup.Cell(c, r)));
      rescale(c + 10, r, 2LL * platform::ParseInteger(pup.Cell(c + 10, r)));
    }
}

void DeriveArrival(classdata::ClassModel& model, grids::StringGrid& pup) {
  // These are headings for row 0 of the number-key columns 95..97.
  pup.SetCell(kPupNumberKey1, 0, "95");
  pup.SetCell(kPupNumberKey2, 0, "96");
  pup.SetCell(kPupNumber, 0, "97");
  // Every row below the headings counts as a pupil. RescaleAttentionAndInterest and Ball both read
  // this count.
  model.PupilCount = pup.RowCount() - 1;
  RescaleAttentionAndInterest(pup, model.PupilCount);
  Ball(model, pup);
}

void PrepOL(classdata::ClassModel& model, const grids::StringGrid& prep,
            const grids::StringGrid& pup) {
  using platform::ParseInteger;
  using platform::ParseReal;
  // The separator is set before any ParseReal call below.
  platform::SetDecimalSeparator('.');
  // The class ratings come from pupils' row 1 only.
  model.ClassHomeLoadRating = ParseInteger(pup.Cell(kPupClassHomeLoad, 1));
  model.ClassMarkRating = ParseInteger(pup.Cell(kPupClassMark, 1));
  model.ClassAttentionRating = ParseInteger(pup.Cell(kPupClassAttention, 1));
  for (int i = 1; i <= classdata::kSubjects; ++i) {
    if (!SubjectRowTaught(i, model.ClassNumber)) continue;
    const auto at = [&](int c) { return prep.Cell(c, i); };
    auto& teacher = model.TeacherTable[static_cast<size_t>(i)];
    const size_t s = static_cast<size_t>(i);
    // Column 7 is never read here, which matches CheckReadable skipping it.
    model.SubjectMark5[s] = static_cast<double>(ParseReal(at(1)));
    model.SubjectMark20[s] = ParseInteger(at(2));
    model.SubjectOptimalMark[s] = static_cast<double>(ParseReal(at(3)));
    model.SubjectHomeMinutes[s] = ParseInteger(at(4));
    model.SubjectHomeLoad20[s] = ParseInteger(at(5));
    model.SubjectAttentionMinutes[s] = static_cast<double>(ParseReal(at(6)));
    teacher[classdata::kTeacherInterest20] = ParseInteger(at(8));
    model.SubjectInterest100[s] = ParseInteger(at(9));
    teacher[classdata::kTeacherAttitude] = ParseInteger(at(10));
    model.SubjectRelativeStrictness[s] = ParseInteger(at(11));
    teacher[classdata::kTeacherAbsStrictness] = ParseInteger(at(12));
    teacher[classdata::kTeacherLessonEff] = ParseInteger(at(13));
    teacher[classdata::kTeacherDemand] = ParseInteger(at(14));
    model.SubjectAnxiety[s] = ParseInteger(at(15));
    teacher[classdata::kTeacherKnowledge] = ParseInteger(at(16));
    model.ChoiceCounts3[5][s] = ParseInteger(at(17));
    model.ChoiceCounts3[8][s] = ParseInteger(at(18));
    teacher[classdata::kTeacherEduRating] = ParseInteger(at(19));
    teacher[classdata::kTeacherUpbringRating] = ParseInteger(at(20));
    teacher[classdata::kTeacherRating] = ParseInteger(at(21));
  }
}

}  // namespace online
