/*
 * Turns a class data file into ClassFileData and then into the model, in two stages. ReadWholeFile
 * and Stage do all the reading, decoding and number parsing, and they throw before anything
 * outside is touched. ApplyClassFile then writes the staged data into the model, the raw grid, the
 * teachers' grid, the caption, Memo1 and the pupil menus. FieldStream walks the first line in
 * fixed 12-byte steps, so fields must be taken in file order: pupil count, pupil records, subject
 * blocks, tail.
 */
#include "matrix/classfile.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "matrix/pupilderivations.h"
#include "platform/codepage.h"
#include "platform/filereading.h"
#include "platform/numbertext.h"
#include "platform/text.h"
#include "platform/textlines.h"

namespace matrix {

namespace {

using platform::IntegerText;
using platform::ParseDataInteger;
using platform::ParseInteger;
using platform::RealText;
using platform::RoundHalfEven;
using platform::RoundToInt;
using platform::RoundToDigits;

// The file's bytes. No more than one byte past the bound is ever read, so that a file that grows
// meanwhile cannot make the reader hold more; what is no regular file (a folder, a FIFO, a
// device) is refused as it is opened, without waiting on it.
std::string ReadWholeFile(const std::string& file_name) {
  std::string bytes;
  try {
    bytes = platform::ReadRegularFile(file_name, kMaxClassFileBytes);
  } catch (const platform::FileReadError& e) {
    // The reader's error is rewrapped with its message kept, so callers catch one error type for
    // every reading problem.
    throw ClassFileError(e.what());
  }
  // The reader may hand back one byte past the bound, and that extra byte is what marks the file
  // as too long.
  if (bytes.size() > kMaxClassFileBytes) throw ClassFileError(std::string(kBadPupilCountMessage));
  return bytes;
}

// Fields are cut from the first line only: a field that runs past the line end is a read error.
class FieldStream {
 public:
  explicit FieldStream(std::string_view first_line) : line_(first_line) {}
  std::string_view Next() {
    // The check comes before substr. For example, on a 30-byte line the fields start at 0 and 12,
    // and a third Next at pos 24 needs 36 > 30 bytes, so it throws.
    if (pos_ + kFieldWidth > line_.size())
      throw ClassFileError("Чтение за концом строки файла данных класса");
    std::string_view field = line_.substr(pos_, kFieldWidth);
    pos_ += kFieldWidth;
    return field;
  }

 private:
  std::string_view line_;
  size_t pos_ = 0;
};

// The subject block fields that are read (1-based; the others are skipped unconverted).
constexpr std::array<int, 16> kReadBlockFields = {1, 2, 3, 5, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20};

ClassFileData Stage(std::string_view bytes, const std::string& file_name) {
  ClassFileData s;
  s.lines = platform::SplitLines(bytes);
  // The version comes from the last lines, not from the stream, and it decides the record width
  // and block count used below.
  s.version = ClassFileVersionDigit(s.lines);
  s.name = GradeAndLetterFromFileName(std::filesystem::path(file_name).filename().string());

  // A file with no lines gives an empty view, so the first Next throws.
  FieldStream fields(s.lines.empty() ? std::string_view{} : std::string_view(s.lines[0]));
  s.pupils = ParseInteger(platform::codepage::Cp1251ToUtf8(fields.Next()));
  // The bound is checked before the records grid is sized from the count.
  if (s.pupils < 1 || s.pupils > classdata::kMaxPupils) throw ClassFileError(std::string(kBadPupilCountMessage));
  // Any other version leaves records and blocks empty.
  if (s.version != 0 && s.version != 2) return s;

  const bool v2 = s.version == 2;
  const int record_fields = v2 ? kPupilFieldsV2 : kPupilFieldsV0;
  // Mark fields are 9..15 in version 0 and 14..25 in version 2; only the second byte of each is
  // kept.
  const int mark_first = v2 ? 14 : 9;
  const int mark_last = v2 ? 25 : 15;
  // The grid has pupils+1 rows so that row w holds pupil w and row 0 stays empty, the same layout
  // as the raw grid.
  s.records = grids::StringGrid(record_fields, s.pupils + 1);
  for (int w = 1; w <= s.pupils; ++w) {
    for (int f = 0; f < record_fields; ++f) {
      std::string_view field = fields.Next();
      std::string text;
      if (f == 0) {
        text = OemNameToAnsi(field);
      } else if (f >= mark_first && f <= mark_last) {
        text = platform::codepage::Cp1251ToUtf8(field.substr(1, 1));
      } else {
        text = platform::codepage::Cp1251ToUtf8(field);
        // The check runs for every pupil, so any one pupil with a field 100..104 other than "0"
        // after trimming sets the flag.
        if (v2 && f >= 100 && f <= 104 && platform::TrimBlanks(text) != "0") s.extra_study = true;
      }
      s.records.SetCell(f, w, std::move(text));
    }
  }

  const int block_count = v2 ? kBlocksV2 : kBlocksV0;
  s.blocks.resize(block_count);
  for (auto& block : s.blocks) {
    std::array<std::string_view, kBlockFields + 1> raw{};
    // All 22 fields are taken even though only 16 are converted, which keeps the stream aligned
    // for the next block. raw[0] stays unused, so indices match the 1-based field numbers.
    for (int f = 1; f <= kBlockFields; ++f) raw[f] = fields.Next();
    // Minutes, scores, shares and ratings: integers within the bound of outside data.
    for (int f : kReadBlockFields) block.f[f] = ParseDataInteger(platform::codepage::Cp1251ToUtf8(raw[f]));
  }
  std::array<std::string_view, kTailFields + 1> raw_tail{};
  // The same holds for the tail: all 8 fields are taken, and only 1 and 5..8 are converted.
  for (int f = 1; f <= kTailFields; ++f) raw_tail[f] = fields.Next();
  // The school number is a name, whose bound the writers that use it check; the ratings are
  // quantities.
  s.tail[1] = ParseInteger(platform::codepage::Cp1251ToUtf8(raw_tail[1]));
  for (int f : {5, 6, 7, 8}) s.tail[f] = ParseDataInteger(platform::codepage::Cp1251ToUtf8(raw_tail[f]));
  // What the loader's derivations will read of the pupils is converted now, before the reset.
  for (int w = 1; w <= s.pupils; ++w) ReadPupilRow(s.records, w, s.version);
  return s;
}

void ApplyBlock(classdata::ClassModel& m, const ClassFileData::Block& b, int s, int pupils, bool v2) {
  auto& t = m.TeacherTable[s];
  // Field 3 is stored raw in the teacher table and again times five in SubjectInterest20, so 3
  // becomes 15.
  m.SubjectHomeMinutes[s] = b.f[1];
  t[classdata::kTeacherKnowledge] = b.f[2];
  t[classdata::kTeacherInterest20] = b.f[3];
  m.SubjectInterest20[s] = 5.0 * b.f[3];
  m.SubjectRelativeStrictness[s] = b.f[5];
  t[classdata::kTeacherAbsStrictness] = b.f[7];
  t[classdata::kTeacherDemand] = b.f[8];
  t[classdata::kTeacherAttitude] = b.f[10];
  // A percentage of the class becomes a pupil count. For example, f[11]=40 with 25 pupils gives
  // 10. The same value is written to both choice tables.
  const int favourite = RoundToInt(static_cast<long double>(b.f[11]) * pupils / 100);
  m.ChoiceCounts[5][s] = favourite;
  m.ChoiceCounts3[5][s] = favourite;
  t[classdata::kTeacherEduRating] = b.f[12];
  t[classdata::kTeacherUpbringRating] = b.f[13];
  t[classdata::kTeacherRating] = b.f[14];
  const int demanding = RoundToInt(static_cast<long double>(b.f[15]) * pupils / 100);
  m.ChoiceCounts[8][s] = demanding;
  m.ChoiceCounts3[8][s] = demanding;
  t[classdata::kTeacherLessonEff] = b.f[16];
  m.SubjectHomeLoad20[s] = b.f[17];
  m.SubjectAttentionMinutes[s] = b.f[19];
  // Field 19 also sets the studied flag and the surveyed count. ApplyClassFile zeroes the count
  // first, so each load counts afresh.
  m.SubjectStudied[s] = b.f[19] != 0 ? 1 : 0;
  if (b.f[19] != 0) ++m.SurveyedSubjectCount;
  m.SubjectMark20[s] = b.f[20];
  // Version 2 only: the mean of demand and relative strictness, to one digit. For example, 4 and 3
  // give 3.5.
  if (v2)
    m.SubjectAnxiety[s] = RoundToDigits((static_cast<long double>(t[classdata::kTeacherDemand]) +
                                         m.SubjectRelativeStrictness[s]) / 2, 1);
}

// Hundredths rounds to two digits, and Whole rounds half-even to an integer.
std::string Hundredths(long double v) { return RealText(RoundToDigits(v, 2)); }
std::string Whole(long double v) { return IntegerText(RoundHalfEven(v)); }

void WriteTeacherRows(const classdata::ClassModel& m, grids::StringGrid& g, int subjects) {
  // ApplyClassFile sets PupilCount from the staged count, which is at least 1, before it calls
  // this, so n is never zero in the divisions of rows 16 and 17.
  const int n = m.PupilCount;
  for (int s = 1; s <= subjects; ++s) {
    const auto& t = m.TeacherTable[s];
    g.SetCell(s, 1, Hundredths(m.SubjectMark5[s]));
    g.SetCell(s, 2, Whole(m.SubjectMark20[s]));
    g.SetCell(s, 3, Whole(m.SubjectHomeMinutes[s]));
    g.SetCell(s, 4, Whole(m.SubjectHomeLoad20[s]));
    g.SetCell(s, 5, Hundredths(m.SubjectAttentionMinutes[s]));
    // The share of a 40-minute lesson: 30 minutes gives 75.
    g.SetCell(s, 6, Whole(static_cast<long double>(m.SubjectAttentionMinutes[s]) * 100 / 40));
    g.SetCell(s, 7, RealText(t[classdata::kTeacherInterest20]));
    g.SetCell(s, 8, RealText(m.SubjectInterest20[s]));
    g.SetCell(s, 9, Hundredths(m.SubjectRelativeStrictness[s]));
    g.SetCell(s, 10, Whole(t[classdata::kTeacherAbsStrictness]));
    g.SetCell(s, 11, Whole(t[classdata::kTeacherLessonEff]));
    g.SetCell(s, 12, CorrectedHomeLoadText(m.SubjectHomeLoad20[s]));
    g.SetCell(s, 13, Whole(t[classdata::kTeacherKnowledge]));
    // Row 14 is skipped here; the loader writes the optimal marks there.
    g.SetCell(s, 15, Whole(t[classdata::kTeacherDemand]));
    // Counts go back to percentages. For example, 10 of 25 pupils gives 40.
    g.SetCell(s, 16, RealText(RoundHalfEven(static_cast<long double>(m.ChoiceCounts3[5][s]) / n * 100)));
    g.SetCell(s, 17, RealText(RoundHalfEven(static_cast<long double>(m.ChoiceCounts3[8][s]) / n * 100)));
    g.SetCell(s, 18, Whole(t[classdata::kTeacherAttitude]));
    g.SetCell(s, 19, Whole(t[classdata::kTeacherEduRating]));
    g.SetCell(s, 20, Whole(t[classdata::kTeacherUpbringRating]));
    g.SetCell(s, 21, Whole(t[classdata::kTeacherRating]));
  }
}

}  // namespace


int ClassFileVersionDigit(const std::vector<std::string>& lines) {
  std::string digit;
  if (!lines.empty()) {
    std::string last = platform::TrimBlanks(lines.back());
    // A file that ends in a blank line falls back to the line before it, and only one step back is
    // taken.
    if (last.empty() && lines.size() >= 2) last = platform::TrimBlanks(lines[lines.size() - 2]);
    // The last character of the trimmed line, so a line ending "   2" gives "2".
    if (!last.empty()) digit = last.substr(last.size() - 1);
  }
  if (digit.empty()) throw ClassFileError("В файле данных класса нет номера версии");
  return ParseInteger(platform::codepage::Cp1251ToUtf8(digit));
}

NameClass GradeAndLetterFromFileName(std::string_view file_name) {
  NameClass r;
  if (file_name.empty() || file_name[0] < '1' || file_name[0] > '9') return r;
  // A leading '1' means a two-digit grade: "112" gives grade 11 and letter 2, while "73" gives
  // grade 7 and letter 3.
  const size_t grade_digits = file_name[0] == '1' ? 2 : 1;
  r.grade = ParseInteger(file_name.substr(0, grade_digits));
  // The letter is taken as an empty field when nothing follows the grade.
  r.letter_index = ParseInteger(file_name.substr(grade_digits, file_name.size() > grade_digits ? 1 : 0));
  r.found = true;
  return r;
}

void SetClassLetter(classdata::ClassModel& model, int letter_index) {
  model.ClassLetterIndex = letter_index;
  model.ClassLetter = classdata::ClassLetter(letter_index);
  // Letter numbers outside 1..6 keep the previous offline letter.
  if (letter_index >= 1 && letter_index <= 6) model.ClassLetterOffline = classdata::ClassLetter(letter_index);
}

std::string OemNameToAnsi(std::string_view field_bytes) {
  // The field is cut to 12 bytes before decoding and padded to 12 characters afterwards, because
  // decoding changes the byte count.
  return platform::PadRight(platform::codepage::Cp866ToUtf8(field_bytes.substr(0, kFieldWidth)), kFieldWidth);
}

std::string CorrectedHomeLoadText(double home_load20) {
  const long double v = static_cast<long double>(home_load20) + 2;
  // For example, 15.5 gives 17.5, and 18 or more gives "19".
  return v < 20 ? RealText(RoundToDigits(v, 2)) : std::string("19");
}

ClassFileData ReadClassFile(const std::string& file_name) { return Stage(ReadWholeFile(file_name), file_name); }

void ParseClassFile(classdata::ClassModel& model, MatrixState& matrix, grids::StringGrid& grid,
                    const std::string& file_name) {
  ApplyClassFile(model, matrix, grid, ReadClassFile(file_name));
}

void ApplyClassFile(classdata::ClassModel& model, MatrixState& matrix, grids::StringGrid& grid,
                    const ClassFileData& s) {
  matrix.Memo1.clear();
  // Every line is decoded into Memo1, the version line included.
  for (const auto& line : s.lines) matrix.Memo1.push_back(platform::codepage::Cp1251ToUtf8(line));
  model.DataVersion = s.version;
  // The count is zeroed here because ApplyBlock adds to it for each studied block.
  model.SurveyedSubjectCount = 0;
  const bool v2 = s.version == 2;
  const bool parsed = s.version == 0 || v2;
  const int columns = v2 ? kPupilFieldsV2 : kPupilFieldsV0;
  // A wider existing grid keeps its columns, and the rows are set to pupils+1, dropping the rows
  // of a larger earlier class.
  grid.Resize(std::max(grid.ColCount(), columns), s.pupils + 1);
  model.PupilCount = s.pupils;

  if (parsed) {
    for (int w = 1; w <= s.pupils; ++w)
      for (int f = 0; f < columns; ++f) grid.SetCell(f, w, s.records.Cell(f, w));
    if (s.extra_study) model.ExtraStudyFlags[1] = 1;
    // Version 0 clears every slot's studied flag first, since its seven blocks set only slots 1 to
    // 7.
    if (!v2)
      for (int i = 1; i <= classdata::kSubjectSlots; ++i) model.SubjectStudied[i] = 0;
    for (int b = 1; b <= static_cast<int>(s.blocks.size()); ++b) {
      // Block 8 (the alternative to file subject 6) goes into slot 8 and block 9 replaces it.
      const int slot = b <= 8 ? b : b - 1;
      ApplyBlock(model, s.blocks[b - 1], slot, s.pupils, v2);
    }
    model.SchoolNumber = s.tail[1];
    model.ClassHomeLoadRating = s.tail[5];
    model.ClassAttentionRating = s.tail[6];
    model.ClassMarkRating = s.tail[7];
    model.ClassInterestRating = s.tail[8];
    // Version 2 writes every subject column; version 0 writes the seven it read.
    WriteTeacherRows(model, matrix.teachers.AdvStringGrid5, v2 ? classdata::kSubjects : kBlocksV0);
  }

  // A name that does not start with 1..9 leaves grade and letter as they were.
  if (s.name.found) {
    model.ClassGrade = s.name.grade;
    SetClassLetter(model, s.name.letter_index);
  }
  // The caption shows the letter's number, not the letter itself.
  matrix.Caption = IntegerText(model.ClassGrade) + " " + IntegerText(model.ClassLetterIndex) + " класс";

  for (int i = 1; i <= classdata::kPupilMenuItems; ++i) {
    const std::string& caption = grid.Cell(0, i);
    // Items past the pupil count are cleared, so a larger earlier class's names disappear.
    matrix.N9Items[i].caption = i <= s.pupils ? caption : std::string();
    // N9Items are shown only for versions above 2 and are never hidden here; HidePupilMenus does
    // that.
    if (model.DataVersion > 2 && !matrix.N9Items[i].caption.empty()) matrix.N9Items[i].visible = true;
    auto& item = matrix.pupils.pupil_menu[i];
    item.caption = matrix.N9Items[i].caption;
    if (!item.caption.empty()) item.visible = true;
  }
}

}  // namespace matrix
