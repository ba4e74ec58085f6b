/*
 * Builds the File95 line field by field from the class model and the matrix grid, then saves it
 * under a name made of grade, letter number and school number. BuildFile95Text joins a head
 * holding the pupil count, one record per pupil, twelve subject blocks in subject-line order and a
 * tail. Each part is a run of fixed-width fields made by the results-file field helpers. N6Click
 * drives it in order: version check, results file through ContrTab, pupil-count check, building
 * the line, checks of school number, grade and letter number, and only then writing the line.
 */
#include "matrix/file95.h"

#include <filesystem>

#include "matrix/resultsfile.h"
#include "platform/numbertext.h"

namespace matrix {
namespace {

// Twelve subject lines, used both for the twelve-field runs of a pupil record and for the twelve
// subject blocks.
constexpr int kLines = 12;

// Blank is kResultFieldWidth spaces: a field that exists but holds nothing, so the fields after it
// keep their offsets.
std::string Blank() { return std::string(kResultFieldWidth, ' '); }
std::string Zero() { return ResultField("0"); }
// Rounds half to even before the integer field: 2.5 gives 2, 3.5 gives 4, 7.4 gives 7. Clamped
// rounds the same way and hands the integer to ClampedField.
std::string RawField(long double value) { return ResultIntegerField(platform::RoundHalfEven(value)); }
std::string Clamped(long double value) { return ClampedField(platform::RoundHalfEven(value)); }

// Twelve fields in the subject-line order; "0" for the alternative and the additional subject.
template <class Fn>
std::string PerLine(Fn field_of_slot) {
  std::string text;
  for (int line = 1; line <= kLines; ++line) {
    // Lines whose slot is 0 get "0" without calling field_of_slot, so this helper never reads the
    // per-slot arrays at index 0.
    const int s = SubjectSlotOfLine(line);
    text += s == 0 ? Zero() : field_of_slot(s);
  }
  return text;
}

}  // namespace

std::string File95Head(const classdata::ClassModel& model) { return ResultIntegerField(model.PupilCount); }

std::string File95PupilRecord(const classdata::ClassModel& m, const grids::StringGrid& matrix,
                              int c) {
  std::string text;
  // The trailing numbers count fields from 0; a record has kFile95PupilFields fields, 0..127.
  text += ResultField(m.PupilNames[c]);                                                            // 0
  // The sex code is one character; a missing one still keeps the record 12 characters wide.
  text += ResultField(matrix.Cell(1, c));                                                          // 1
  text += PerLine([&](int s) {                                                               // 2..13
    // The absolute load is written in fifths, rounded half to even: a load of 37 gives 7.4 and the
    // field 7.
    return ResultIntegerField(platform::RoundHalfEven(static_cast<long double>(m.PupilAbsoluteLoad[c][s]) / 5));
  });
  text += PerLine([&](int s) { return ResultField(platform::RealText(m.PupilSubjectMarks[c][s])); });  // 14..25
  text += PerLine([&](int s) { return ResultIntegerField(m.PupilSubjectInterest[c][s]); });      // 26..37
  text += PerLine([&](int s) { return ResultIntegerField(m.PupilAttentionMinutes[c][s]); });     // 38..49
  text += PerLine([&](int s) { return ResultIntegerField(m.PupilHomeMinutes[c][s]); });          // 50..61
  text += PerLine([&](int s) { return ResultIntegerField(m.PupilSubjectFifthValues[c][s]); });   // 62..73
  text += PerLine([&](int s) { return ResultIntegerField(m.PupilSubjectValues[c][s]); });        // 74..85
  // PupilIndicators elements 0..7 in order.
  for (int f = 0; f <= 7; ++f) text += ResultIntegerField(m.PupilIndicators[c][static_cast<size_t>(f)]);  // 86..93
  for (int col = 42; col <= 47; ++col) text += ResultField(matrix.Cell(col, c));                 // 94..99
  for (int col = 118; col <= 122; ++col) text += ResultField(matrix.Cell(col, c));               // 100..104
  // Seven fixed "-1" fields fill positions 105..111, between the two runs of matrix columns.
  for (int i = 0; i < 7; ++i) text += ResultField("-1");                                         // 105..111
  for (int col = 123; col <= 134; ++col) text += ResultField(matrix.Cell(col, c));               // 112..123
  text += ResultIntegerField(m.SociometryCommunication[c]);                                      // 124
  text += ResultIntegerField(m.SociometryLeadership[c]);                                         // 125
  text += ResultIntegerField(m.SociometrySport[c]);                                              // 126
  text += ResultIntegerField(m.SociometryKnowledge[c]);                                          // 127
  return text;
}

std::string File95SubjectBlock(const classdata::ClassModel& m, int block) {
  const int s = SubjectSlotOfLine(block);
  std::string text;
  if (s == 0) {
    for (int f = 1; f <= kFile95BlockFields; ++f) {
      // Slot 0 leaves blank the same five positions the real-subject branch leaves blank and
      // zeroes the other 17, so both branches give 22 fields at the same offsets.
      const bool blank = f == 6 || f == 9 || f == 18 || f == 21 || f == 22;
      text += blank ? Blank() : Zero();
    }
    return text;
  }
  const auto& t = m.TeacherTable[s];
  text += RawField(m.SubjectHomeMinutes[s]);                                   // 1
  // Knowledge appears twice: clamped in field 2 and rounded without clamping in field 4.
  text += Clamped(t[classdata::kTeacherKnowledge]);                            // 2
  text += Clamped(t[classdata::kTeacherInterest20]);                           // 3
  text += RawField(t[classdata::kTeacherKnowledge]);                           // 4
  text += RawField(m.SubjectRelativeStrictness[s]);                            // 5
  text += Blank();                                                             // 6
  text += Clamped(t[classdata::kTeacherAbsStrictness]);                        // 7
  text += Clamped(t[classdata::kTeacherDemand]);                               // 8
  text += Blank();                                                             // 9
  text += Clamped(t[classdata::kTeacherAttitude]);                             // 10
  // Fields 11 and 15 take rows 5 and 8 of ChoiceCounts3 for this slot and put them against
  // PupilCount through ChoiceShare.
  text += ResultIntegerField(ChoiceShare(m.ChoiceCounts3[5][s], m.PupilCount));      // 11
  text += Clamped(t[classdata::kTeacherEduRating]);                            // 12
  text += Clamped(t[classdata::kTeacherUpbringRating]);                        // 13
  text += Clamped(t[classdata::kTeacherRating]);                               // 14
  text += ResultIntegerField(ChoiceShare(m.ChoiceCounts3[8][s], m.PupilCount));      // 15
  text += Clamped(t[classdata::kTeacherLessonEff]);                            // 16
  text += Clamped(m.SubjectHomeLoad20[s]);                                     // 17
  text += Blank();                                                             // 18
  text += RawField(m.SubjectAttentionMinutes[s]);                              // 19
  text += Clamped(m.SubjectMark20[s]);                                         // 20
  text += Blank();                                                             // 21
  text += Blank();                                                             // 22
  return text;
}

std::string File95Tail(const classdata::ClassModel& m, int school_number) {
  std::string text;
  text += ResultIntegerField(school_number);
  text += ResultIntegerField(m.ClassGrade);
  text += ResultIntegerField(m.ClassLetterIndex);
  // Tail position 4 stays blank; the tail's kFile95TailFields fields are eight values, the marker
  // and the version, the last two each spelled out at 12 characters.
  text += Blank();
  text += ResultIntegerField(m.ClassHomeLoadRating);
  text += ResultIntegerField(m.ClassAttentionRating);
  text += ResultIntegerField(m.ClassMarkRating);
  text += ResultIntegerField(m.ClassInterestRatingOnline);
  text += "Sign=File95 ";
  text += "3           ";
  return text;
}

std::string BuildFile95Text(const classdata::ClassModel& model, const grids::StringGrid& matrix,
                            int school_number) {
  std::string text = File95Head(model);
  // Records for pupils 1..PupilCount, stopping at kMaxPupils even when PupilCount is larger.
  for (int c = 1; c <= model.PupilCount && c <= classdata::kMaxPupils; ++c)
    text += File95PupilRecord(model, matrix, c);
  for (int block = 1; block <= kLines; ++block) text += File95SubjectBlock(model, block);
  text += File95Tail(model, school_number);
  return text;
}

std::string File95FileName(const classdata::ClassModel& model, const std::string& school_number_text) {
  // The parts are joined without separators: grade 9, letter number 2 and the text "1234" give
  // "921234.15".
  const int school = platform::ParseInteger(school_number_text);
  return platform::IntegerText(model.ClassGrade) + platform::IntegerText(model.ClassLetterIndex) +
         platform::IntegerText(school) + ".15";
}

std::string AppendFile95Line(const classdata::ClassModel& model, const std::string& text,
                             const std::string& school_number_text, const std::string& folder) {
  // The name is made first, so a school number text that is no integer throws before WriteLineFile
  // runs.
  const std::string name = File95FileName(model, school_number_text);
  const std::string path = folder.empty() ? name : (std::filesystem::path(folder) / name).string();
  WriteLineFile(path, text);
  return path;
}

File95Outcome N6Click(classdata::ClassModel& model, const grids::StringGrid& matrix,
                      const std::string& school_number_text, platform::Ui& ui,
                      const std::string& folder) {
  // Any other version returns before ContrTab, so nothing at all is written.
  if (model.DataVersion != 3 && model.DataVersion != 4) {
    ui.InfoMessage(kFile95VersionRefused);
    return File95Outcome::kWrongVersion;
  }
  // ContrTab writes the results file first, so every outcome after this point has a results file
  // even when no File95 line follows.
  ContrTab(model, school_number_text, ui);
  // File95Text holds only the head when the pupil count is refused just below.
  model.File95Text = File95Head(model);
  if (model.PupilCount >= 100) {
    ui.InfoMessage(kFile95TooManyPupils);
    return File95Outcome::kTooManyPupils;
  }
  // The line carries model.SchoolNumber, while the file name at the end is made from
  // school_number_text.
  model.File95Text = BuildFile95Text(model, matrix, model.SchoolNumber);
  bool invalid = false;
  // Each failing check shows its own message, so three values out of range show it three times;
  // the built line then stays in File95Text unwritten.
  for (const bool bad : {model.SchoolNumber > 9999, model.ClassGrade > 99, model.ClassLetterIndex > 9}) {
    if (!bad) continue;
    ui.InfoMessage(kFile95InvalidValue);
    invalid = true;
  }
  if (invalid) {
    // Termination is requested before returning, and the caller still receives kInvalidValue.
    ui.TerminateApplication();
    return File95Outcome::kInvalidValue;
  }
  AppendFile95Line(model, model.File95Text, school_number_text, folder);
  return File95Outcome::kWritten;
}

}  // namespace matrix
