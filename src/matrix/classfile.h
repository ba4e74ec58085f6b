// The class data file of the file road: one stream of 12-character fields on the file's first
// line (pupil count, pupil records, subject blocks, tail) and a version digit as the file's last
// non-blank character. Text is CP1251 except the pupils' names, which are CP866.
//
// The whole file is read and converted before anything of the model changes, the pupil fields
// that the loader's derivations read included: a bad field, a short stream or a class outside 1
// to 99 pupils throws and leaves model and grids as they were.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "classdata/classmodel.h"
#include "grids/stringgrid.h"
#include "matrix/matrixstate.h"

namespace matrix {

constexpr int kFieldWidth = 12;
constexpr int kPupilFieldsV0 = 66;
constexpr int kPupilFieldsV2 = 112;
constexpr int kBlockFields = 22;
constexpr int kBlocksV0 = 7;
constexpr int kBlocksV2 = 12;
constexpr int kTailFields = 8;

// The longest stream a class can have: a version-2 class of 99 pupils, 1 + 99 × 112 + 12 × 22 +
// 8 fields of 12 bytes (136,332 bytes) on the first line; the version line follows it.
inline constexpr size_t kLargestClassStreamBytes =
    static_cast<size_t>(1 + classdata::kMaxPupils * kPupilFieldsV2 + kBlocksV2 * kBlockFields + kTailFields) * kFieldWidth;
// A class data file is at most this long, far above any class: a longer one is refused with
// kBadPupilCountMessage, no more than one byte past the bound read.
inline constexpr size_t kMaxClassFileBytes = 1u << 20;
static_assert(kMaxClassFileBytes > 4 * kLargestClassStreamBytes);

// An unreadable file, a path where no regular file stands (a folder, a FIFO, a device: the text
// of platform::FileReadError), a file longer than kMaxClassFileBytes, a stream that ends inside a
// field, a file without a version digit, or a pupil count outside 1..99. Bad numbers raise
// platform::ConversionError.
class ClassFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::string_view kBadPupilCountMessage = "Недопустимое количество учащихся!";

// The version digit: the last character of the trimmed last line or, when that line is blank,
// of the trimmed line before it. Throws ClassFileError when both are blank (or there are no
// lines) and platform::ConversionError when the character is no digit.
int ClassFileVersionDigit(const std::vector<std::string>& lines);

// Grade and letter number from a file name without folder: "1x y…" gives grade 1x and letter y,
// "d y…" with d 2..9 gives grade d and letter y. `found` is false for names that begin with "0"
// or with no digit (they set neither). A letter character that is no digit raises
// platform::ConversionError.
struct NameClass {
  bool found = false;
  int grade = 0;
  int letter_index = 0;
};
NameClass GradeAndLetterFromFileName(std::string_view file_name);

// Sets ClassLetterIndex, ClassLetter ("А" … "И", "К" for 1..10) and ClassLetterOffline ("А" …
// "Е" for 1..6; other numbers leave it unchanged).
void SetClassLetter(classdata::ClassModel& model, int letter_index);

// A 12-byte CP866 name field as a UTF-8 text of exactly 12 characters.
std::string OemNameToAnsi(std::string_view field_bytes);

// Row 12 of the teachers' grid: home load + 2 in hundredths while below 20, else "19".
std::string CorrectedHomeLoadText(double home_load20);

// A class data file read whole and converted, ready to be put into the model.
struct ClassFileData {
  struct Block {
    std::array<int, kBlockFields + 1> f{};  // the read fields 1..22, the others 0
  };
  std::vector<std::string> lines;
  int version = 0;
  int pupils = 0;
  NameClass name;
  grids::StringGrid records;  // the pupil rows as the raw grid will hold them (row 0 unused)
  bool extra_study = false;
  std::vector<Block> blocks;
  std::array<int, kTailFields + 1> tail{};
};

// Reads and converts the whole file, the pupil fields the loader's derivations read included,
// without changing anything. Throws ClassFileError or platform::ConversionError.
ClassFileData ReadClassFile(const std::string& file_name);
// Puts a file read by ReadClassFile into the model, `grid` and the windows, as ParseClassFile
// does; nothing here can fail.
void ApplyClassFile(classdata::ClassModel& model, MatrixState& matrix, grids::StringGrid& grid,
                    const ClassFileData& data);

// Reads the class data file `file_name` (full path) into `grid` (normally
// matrix.AdvStringGridOld: column = field number, row = record 1..N), the model (PupilCount,
// DataVersion, SurveyedSubjectCount, the subject blocks, the tail, ExtraStudyFlags[1], class
// grade and letter from the name), the teachers' grid rows 1..13 and 15..21, the matrix
// window's caption and Memo1 and both pupil menus. Expects the caller to have run AllNull.
// A version other than 0 and 2 is read no further than its pupil count.
void ParseClassFile(classdata::ClassModel& model, MatrixState& matrix, grids::StringGrid& grid,
                    const std::string& file_name);

}  // namespace matrix
