// The File95 line: a complete class data file of version 3 written as one line of 12-character
// fields (head, pupil records, subject blocks, tail with the marker "Sign=File95 " and the version
// "3"), written together with the class results file.
#pragma once

#include <string>

#include "classdata/classmodel.h"
#include "grids/stringgrid.h"
#include "platform/ui.h"

namespace matrix {

constexpr int kFile95PupilFields = 128;
constexpr int kFile95BlockFields = 22;
constexpr int kFile95TailFields = 10;

inline const std::string kFile95VersionRefused = "Файл, адаптированный к Торвеник, уже существует!";
inline const std::string kFile95TooManyPupils = "Недопустимое количество учащихся!";
inline const std::string kFile95InvalidValue = "НЕДОПУСТИМОЕ ЗНАЧЕНИЕ!";

// The parts of the line. `matrix` is the class matrix grid (AdvStringGrid1): the sex code in
// column 1 and the values of columns 42..47, 118..122 and 123..134 of each pupil's row.
std::string File95Head(const classdata::ClassModel& model);
std::string File95PupilRecord(const classdata::ClassModel& model, const grids::StringGrid& matrix,
                              int pupil);
std::string File95SubjectBlock(const classdata::ClassModel& model, int block);
// The tail carries `school_number` (the number typed in Edit5).
std::string File95Tail(const classdata::ClassModel& model, int school_number);
// The whole line (head, PupilCount records, 12 blocks, tail), without the line end.
std::string BuildFile95Text(const classdata::ClassModel& model, const grids::StringGrid& matrix,
                            int school_number);

// Grade, letter number and the school number text (Edit5) as integers, then ".15".
std::string File95FileName(const classdata::ClassModel& model, const std::string& school_number_text);

// Writes `text` to the File95 file in `folder` (the current folder when empty). The school number
// is read from `school_number_text`; a text that is no integer raises platform::ConversionError
// before anything is written. Returns the path written.
std::string AppendFile95Line(const classdata::ClassModel& model, const std::string& text,
                             const std::string& school_number_text, const std::string& folder = {});

enum class File95Outcome {
  kWrongVersion,   // data of neither version 3 nor 4: nothing written
  kTooManyPupils,  // results file written, no File95 line
  kInvalidValue,   // results file written, no File95 line, the program is asked to end
  kWritten,        // results file and File95 line written
};

// The "Сохранить" command: for data of version 3 or 4 writes the results file (ContrTab, which
// shows the results text) and then the File95 line into `folder`, refusing a class of 100 or more
// pupils, a school number above 9999, a grade above 99 or a letter number above 9 with their
// messages; after an invalid value it asks the Ui to end the program.
File95Outcome N6Click(classdata::ClassModel& model, const grids::StringGrid& matrix,
                      const std::string& school_number_text, platform::Ui& ui,
                      const std::string& folder = {});

}  // namespace matrix
