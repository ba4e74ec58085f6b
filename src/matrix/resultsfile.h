// The class results file: the companion of a class data file (its name with "R" appended) that
// holds per subject the class results on the 20-point scale, in the layout of the class data
// file's subject blocks. Also the 12-character field form that it shares with the File95 line.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "classdata/classmodel.h"
#include "platform/ui.h"

namespace matrix {

constexpr int kResultFieldWidth = 12;
constexpr int kResultsLines = 12;
constexpr int kResultsFieldsPerLine = 22;

// A field: the text left-aligned, padded with blanks to 12 characters, a longer text cut to 12.
std::string ResultField(std::string_view text);
std::string ResultIntegerField(long long value);
// The text followed by exactly `blanks` blanks (never cut).
std::string TextWithBlanks(std::string_view text, int blanks);

// The subject slot of line (or block) 1..12 of the subject order of a version-2 class file:
// 1..7 themselves, 9..11 slots 8..10; 0 for line 8 (the alternative to subject 6) and line 12
// (the additional subject), whose numeric fields are all "0".
int SubjectSlotOfLine(int line);

// The 20-point conversion of a 100-point value: v = the value rounded; from 50 up
// round((v − 50) / k_above + 10), below round(10 − (50 − v) / k_below). Ties to even.
long long ConvertTo20(long double value, int k_below, int k_above);
// Clamping of a 20-point number: below 1 gives "0", above 19 "19", otherwise the number.
std::string ClampedField(long long value);
// round(count / pupil_count × 100); 0 for a class of no pupils.
long long ChoiceShare(int count, int pupil_count);

// The results text: 12 lines of 22 fields, each line ending in CR LF.
std::string BuildResultsText(const classdata::ClassModel& model);

// The results file of the loaded class: the class data file's name with "R" appended, in the
// class file's folder (ClassFileFolder, or the file's own folder when that is empty). Throws
// std::runtime_error when no class file is loaded.
std::string ResultsFileName(const classdata::ClassModel& model);

// Replaces `file_name` with the text followed by a line end, CP1251, through the safe writer:
// a failure throws platform::FileWriteError and leaves the old file as it was.
void WriteLineFile(const std::string& file_name, const std::string& utf8_text);

// Writes `text` to the results file of the loaded class.
void AppendResultsText(const classdata::ClassModel& model, const std::string& text);

// SchoolNumber := the trimmed school number text (Edit5) as an integer, then builds the results
// text, shows it whole in a message box and writes the results file. Returns the text. A school
// number text that is no integer raises platform::ConversionError before anything is shown or
// written.
std::string ContrTab(classdata::ClassModel& model, const std::string& school_number_text,
                     platform::Ui& ui);

// Reads the first five 12-character fields of the results file `file_name` into
// ResultsFields[1..5], as they stand (not trimmed). Throws std::runtime_error
// (platform::FileReadError) when the file cannot be read or is no regular file.
void LoadStringGridR(classdata::ClassModel& model, const std::string& file_name);
// The same five fields (slots 1..5) without touching the model.
std::array<std::string, 6> ReadResultsFields(const std::string& file_name);

}  // namespace matrix
