/*
 * Builds the fixed-width results text for a class, writes it beside the class file, and reads the
 * first fields of a results file back. BuildResultsText joins kResultsLines lines, each ending in
 * CRLF. A line with a subject slot holds 22 fields from the model's result source tables, either
 * raw or converted to a 0–19 scale; any other line is zeros with five blank fields. ContrTab sets
 * the school number, shows the text and then saves it.
 */
#include "matrix/resultsfile.h"

#include <filesystem>
#include <stdexcept>

#include "platform/codepage.h"
#include "platform/filereading.h"
#include "platform/numbertext.h"
#include "platform/safefile.h"
#include "platform/text.h"

namespace matrix {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string Blank() { return std::string(kResultFieldWidth, ' '); }

// Raw fields are the value rounded with RoundHalfEven, without clamping.
std::string RawField(long double value) { return ResultIntegerField(platform::RoundHalfEven(value)); }

std::string ConvertedField(long double value, int k_below, int k_above) {
  return ClampedField(ConvertTo20(value, k_below, k_above));
}

std::string ResultsLine(const classdata::ClassModel& m, int line) {
  const int s = SubjectSlotOfLine(line);
  const std::string zero = ResultField("0");
  std::string text;
  // Lines without a slot are zeros, with blanks at fields 6, 9, 18, 21 and 22, the same positions
  // left blank on subject lines.
  if (s == 0) {
    for (int f = 1; f <= kResultsFieldsPerLine; ++f) {
      const bool blank = f == 6 || f == 9 || f == 18 || f == 21 || f == 22;
      text += blank ? Blank() : zero;
    }
    return text;
  }
  const auto& table = m.ResultSourceTable[s];
  const double home_minutes = line <= 7 ? m.SubjectHomeMinutes[s] : m.ResultSourceHomeMinutes[s];
  text += RawField(home_minutes);                                          // 1
  text += ConvertedField(table[classdata::kTeacherKnowledge], 5, 4);       // 2
  text += ConvertedField(table[classdata::kTeacherInterest20], 4, 4);      // 3
  text += RawField(table[classdata::kTeacherKnowledge]);                   // 4
  text += RawField(m.ResultSourceRelStrictness[s]);                        // 5
  text += Blank();                                                         // 6
  text += ConvertedField(table[classdata::kTeacherAbsStrictness], 5, 5);   // 7
  text += ConvertedField(table[classdata::kTeacherDemand], 4, 3);          // 8
  text += Blank();                                                         // 9
  text += ConvertedField(table[classdata::kTeacherAttitude], 4, 4);        // 10
  // Fields 11 and 15 are percentages of the class, taken from ChoiceCounts rows 5 and 8.
  text += ResultIntegerField(ChoiceShare(m.ChoiceCounts[5][s], m.PupilCount));   // 11
  text += ConvertedField(table[classdata::kTeacherEduRating], 4, 4);       // 12
  text += ConvertedField(table[classdata::kTeacherUpbringRating], 4, 4);   // 13
  text += ConvertedField(table[classdata::kTeacherRating], 4, 4);          // 14
  text += ResultIntegerField(ChoiceShare(m.ChoiceCounts[8][s], m.PupilCount));   // 15
  text += ConvertedField(table[classdata::kTeacherLessonEff], 5, 4);       // 16
  text += ConvertedField(m.ResultSourceHomeLoad[s], 5, 6);                 // 17
  text += Blank();                                                         // 18
  text += RawField(m.ResultSourceAttention[s]);                            // 19
  text += ConvertedField(m.ResultSourceMark[s], 4, 4);                     // 20
  text += Blank();                                                         // 21
  text += Blank();                                                         // 22
  return text;
}

}  // namespace

// Every field is padded to kResultFieldWidth, so fields are found by position; ReadResultsFields
// relies on this.
std::string ResultField(std::string_view text) { return platform::PadRight(text, kResultFieldWidth); }

std::string ResultIntegerField(long long value) { return ResultField(platform::IntegerText(value)); }

std::string TextWithBlanks(std::string_view text, int blanks) {
  // A negative blank count adds nothing.
  return std::string(text) + std::string(static_cast<size_t>(blanks > 0 ? blanks : 0), ' ');
}

int SubjectSlotOfLine(int line) {
  if (line >= 1 && line <= 7) return line;
  if (line >= 9 && line <= 11) return line - 1;
  return 0;
}

long long ConvertTo20(long double value, int k_below, int k_above) {
  const long long v = platform::RoundHalfEven(value);
  // The split at 50 lets each half use its own divisor: with k_below 5 and k_above 4, 70 gives 20
  // / 4 + 10 = 15, 30 gives 10 − 20 / 5 = 6, and 50 gives 10.
  if (v >= 50) return platform::RoundHalfEven(static_cast<long double>(v - 50) / k_above + 10);
  return platform::RoundHalfEven(10 - static_cast<long double>(50 - v) / k_below);
}

std::string ClampedField(long long value) {
  // E.g. 90 with k_above 4 converts to 20 and is written as 19.
  if (value < 1) return ResultField("0");
  if (value > 19) return ResultField("19");
  return ResultIntegerField(value);
}

long long ChoiceShare(int count, int pupil_count) {
  // A class without pupils has no shares (the division would have no meaning).
  if (pupil_count == 0) return 0;
  // E.g. 7 of 28 pupils gives 25.
  return platform::RoundHalfEven(static_cast<long double>(count) / pupil_count * 100);
}

std::string BuildResultsText(const classdata::ClassModel& model) {
  std::string text;
  for (int line = 1; line <= kResultsLines; ++line) {
    text += ResultsLine(model, line);
    text += kLineEnd;
  }
  return text;
}

std::string ResultsFileName(const classdata::ClassModel& model) {
  // Without a loaded class file the name would be a bare "R" at the file system's root.
  if (model.ClassFilePath.empty()) throw std::runtime_error("Класс не загружен.");
  const std::filesystem::path file(model.ClassFilePath);
  // A set ClassFileFolder overrides the class file's own folder. The name is the class file name
  // with R appended, so class.dat becomes class.datR.
  const std::filesystem::path folder =
      model.ClassFileFolder.empty() ? file.parent_path() : std::filesystem::path(model.ClassFileFolder);
  return (folder / (file.filename().string() + "R")).string();
}

void WriteLineFile(const std::string& file_name, const std::string& utf8_text) {
  // The text is converted to code page 1251 and a CRLF is added, so a results text, whose lines
  // already end in CRLF, ends with two.
  platform::WriteFileReplacing(file_name, platform::codepage::Utf8ToCp1251(utf8_text) + std::string(kLineEnd));
}

void AppendResultsText(const classdata::ClassModel& model, const std::string& text) {
  WriteLineFile(ResultsFileName(model), text);
}

std::string ContrTab(classdata::ClassModel& model, const std::string& school_number_text,
                     platform::Ui& ui) {
  // The school number is stored before the class check, so it changes even when no class is loaded
  // and the call throws.
  model.SchoolNumber = platform::ParseInteger(platform::TrimBlanks(school_number_text));
  // Without a loaded class nothing is shown: the file name is asked for before the message.
  (void)ResultsFileName(model);
  const std::string text = BuildResultsText(model);
  ui.InfoMessage(text);
  AppendResultsText(model, text);
  return text;
}

std::array<std::string, 6> ReadResultsFields(const std::string& file_name) {
  // Only the first five fields' bytes are used. A shorter file gives shortened or empty trailing
  // fields, and element 0 is never filled.
  const std::string bytes = platform::ReadRegularFile(file_name, 5 * kResultFieldWidth);
  const std::string_view head = std::string_view(bytes).substr(0, 5 * kResultFieldWidth);
  std::array<std::string, 6> fields{};
  for (int f = 1; f <= 5; ++f) {
    const size_t start = static_cast<size_t>((f - 1) * kResultFieldWidth);
    const std::string_view field =
        start < head.size() ? head.substr(start, kResultFieldWidth) : std::string_view{};
    // Each field is converted from code page 1251 to UTF-8 with its padding kept.
    fields[static_cast<size_t>(f)] = platform::codepage::Cp1251ToUtf8(field);
  }
  return fields;
}

void LoadStringGridR(classdata::ClassModel& model, const std::string& file_name) {
  model.ResultsFields = ReadResultsFields(file_name);
}

}  // namespace matrix
