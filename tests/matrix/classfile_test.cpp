/*
 * Checks the class data file reader. Each test builds file content with the fixture generator,
 * changes a few fields and writes it under a name such as "82.07", from which the grade and letter
 * are read. It then parses the file into a fresh model and matrix state. Version 0 and 2 files
 * fill the model's subject tables, the teachers' grid, the pupils' grid and the menus, while other
 * versions read only the pupil count. Bad input must throw ClassFileError or ConversionError and
 * leave the model and grids as they were. The helpers for the version digit, grade and letter,
 * home load text and names are also checked on their own.
 */
#include "matrix/classfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "fixtures/classfilegenerator.h"
#include "classfiletestdir.h"
#include "common/limitedchild.h"
#include "platform/numbertext.h"

namespace {

using classdata::ClassModel;
using fixtures::ClassFileContent;
using fixtures::GenerateClassFile;
using matrix::MatrixState;

// The two things a parse writes to. A fresh pair per case keeps earlier cases from showing
// through, and a field set before parsing shows whether the reader clears it, keeps it or
// overwrites it.
struct Parsed {
  ClassModel model;
  MatrixState matrix;
};

// Writes `content` as `name` in a fresh folder and parses it into a fresh model.
void ParseInto(Parsed& p, const ClassFileContent& content, const std::string& name) {
  // TestFolder wipes and recreates the test's folder on every call, so each parse starts from a
  // folder holding just this file. The name matters, because grade and letter index are read from
  // it.
  const std::string path = classfiletest::TestFolder() + "/" + name;
  fixtures::WriteClassFile(path, content);
  // The target grid is the matrix state's own AdvStringGridOld, so the pupils' rows land in the
  // same state whose menus and caption the checks read.
  matrix::ParseClassFile(p.model, p.matrix, p.matrix.AdvStringGridOld, path);
}

// Name "82.07" gives grade 8 and letter index 2 (Б). With four pupils the percentages come out
// whole: 50 % is 2 pupils and 25 % is 1.
TEST(ClassFile, VersionZeroRecordsBlocksAndTail) {
  ClassFileContent c = GenerateClassFile({.seed = 3, .version = 0, .pupils = 4});
  c.pupils[1][0] = "Щукин";
  c.SetPupil(2, 1, 1);
  c.SetPupil(2, 9, 4);
  c.SetPupil(2, 23, 35);
  c.SetBlock(1, 1, 45);   // home minutes
  c.SetBlock(1, 2, 11);   // knowledge
  c.SetBlock(1, 3, 13);   // interest
  c.SetBlock(1, 5, 7);    // relative strictness
  c.SetBlock(1, 7, 9);
  c.SetBlock(1, 8, 12);
  c.SetBlock(1, 10, 15);
  c.SetBlock(1, 11, 50);  // favourite: 50 % of 4 pupils = 2
  c.SetBlock(1, 12, 16);
  c.SetBlock(1, 13, 17);
  c.SetBlock(1, 14, 18);
  c.SetBlock(1, 15, 25);  // most demanding: 25 % of 4 = 1
  c.SetBlock(1, 16, 14);
  c.SetBlock(1, 17, 18);  // home load 20-point
  c.SetBlock(1, 19, 30);  // attention minutes
  c.SetBlock(1, 20, 13);  // mark 20-point
  c.blocks[0][4] = "x";   // not read: never converted
  c.SetBlock(2, 19, 0);   // a subject without attention minutes
  c.tail = {"", "1234", "8", "2", "", "11", "12", "13", "14"};
  Parsed p;
  p.model.SubjectStudied[9] = 1;
  ParseInto(p, c, "82.07");

  const ClassModel& m = p.model;
  EXPECT_EQ(m.DataVersion, 0);
  EXPECT_EQ(m.PupilCount, 4);
  const auto& g = p.matrix.AdvStringGridOld;
  EXPECT_EQ(g.RowCount(), 5);
  // Pupil fields keep their 12-character width as read, so the name is padded with blanks. A mark
  // field keeps only its second character, and field 66 is left empty in version 0.
  EXPECT_EQ(g.Cell(0, 2), "Щукин       ");
  EXPECT_EQ(g.Cell(1, 2), " 1          ");  // other fields as read
  EXPECT_EQ(g.Cell(9, 2), "4");              // marks: the second character
  EXPECT_EQ(g.Cell(23, 2), " 35         ");
  EXPECT_EQ(g.Cell(66, 2), "");

  EXPECT_EQ(m.SubjectHomeMinutes[1], 45);
  EXPECT_EQ(m.TeacherTable[1][2], 11);
  EXPECT_EQ(m.TeacherTable[1][3], 13);
  // Interest 13 is kept on this scale as 65, the same value the teachers' grid shows in row 8
  // below.
  EXPECT_EQ(m.SubjectInterest20[1], 65);
  EXPECT_EQ(m.SubjectRelativeStrictness[1], 7);
  EXPECT_EQ(m.TeacherTable[1][7], 9);
  EXPECT_EQ(m.TeacherTable[1][8], 12);
  EXPECT_EQ(m.TeacherTable[1][10], 15);
  EXPECT_EQ(m.TeacherTable[1][12], 16);
  EXPECT_EQ(m.TeacherTable[1][13], 17);
  EXPECT_EQ(m.TeacherTable[1][14], 18);
  EXPECT_EQ(m.TeacherTable[1][16], 14);
  EXPECT_EQ(m.SubjectHomeLoad20[1], 18);
  EXPECT_EQ(m.SubjectAttentionMinutes[1], 30);
  EXPECT_EQ(m.SubjectMark20[1], 13);
  // Block field 11 feeds ChoiceCounts index 5 and field 15 feeds index 8, each as a share of the
  // pupil count: 50 % of 4 is 2 and 25 % of 4 is 1. Both count tables get the same value.
  EXPECT_EQ(m.ChoiceCounts[5][1], 2);
  EXPECT_EQ(m.ChoiceCounts3[5][1], 2);
  EXPECT_EQ(m.ChoiceCounts[8][1], 1);
  EXPECT_EQ(m.ChoiceCounts3[8][1], 1);
  EXPECT_EQ(m.SubjectStudied[1], 1);
  EXPECT_EQ(m.SubjectStudied[2], 0);
  EXPECT_EQ(m.SubjectStudied[9], 0);  // version 0 clears every slot first
  EXPECT_EQ(m.SurveyedSubjectCount, 6);
  EXPECT_EQ(m.SubjectAnxiety[1], 0);  // version 2 only

  // tail[1] is the school number and tail[5] to tail[8] are the four class ratings. Each is given
  // a different value so that a swapped index shows.
  EXPECT_EQ(m.SchoolNumber, 1234);
  EXPECT_EQ(m.ClassHomeLoadRating, 11);
  EXPECT_EQ(m.ClassAttentionRating, 12);
  EXPECT_EQ(m.ClassMarkRating, 13);
  EXPECT_EQ(m.ClassInterestRating, 14);

  // Grade and letter agree with the name "82.07", and the caption joins the grade, the letter
  // index and "класс".
  EXPECT_EQ(m.ClassGrade, 8);
  EXPECT_EQ(m.ClassLetterIndex, 2);
  EXPECT_EQ(m.ClassLetter, "Б");
  EXPECT_EQ(m.ClassLetterOffline, "Б");
  EXPECT_EQ(p.matrix.Caption, "8 2 класс");

  // Teachers' grid, subject 1 and no column past 7.
  const auto& t = p.matrix.teachers.AdvStringGrid5;
  // Rows set to nullptr are not checked. Row 12 shows home load 18 as "19", as
  // CorrectedHomeLoadText gives for 18. Rows 16 and 17 hold the favourite and most-demanding
  // percentages, 50 and 25.
  const char* expected[22] = {nullptr, "0", "13", "45", "18", "30", "75", "13", "65", "7", "9",
                              "14", "19", "11", nullptr, "12", "50", "25", "15", "16", "17", "18"};
  for (int row = 1; row <= 21; ++row)
    if (expected[row]) {
      EXPECT_EQ(t.Cell(1, row), expected[row]) << "row " << row;
    }
  // Row 14 stays empty even for a loaded subject, and column 8 has nothing in row 1.
  EXPECT_EQ(t.Cell(1, 14), "");
  EXPECT_EQ(t.Cell(2, 6), "0");
  EXPECT_EQ(t.Cell(8, 1), "");

  // Menus: version 0 shows no matrix pupil item, the pupils' window shows the named ones.
  EXPECT_EQ(p.matrix.N9Items[2].caption, "Щукин       ");
  EXPECT_EQ(p.matrix.N9Items[5].caption, "");
  EXPECT_EQ(p.matrix.pupils.pupil_menu[4].caption, g.Cell(0, 4));
  EXPECT_TRUE(p.matrix.pupils.pupil_menu[4].visible);
  EXPECT_EQ(p.matrix.Memo1.size(), 2u);
}

// Version 2 passes over block 8: subject 8 takes block 9 and each later subject takes the next
// block, so subject 11 comes from block 12. Home minutes 22 and table field 13 therefore come from
// block 9. Anxiety is the mean of block 9's fields 8 and 5.
TEST(ClassFile, VersionTwoBlockEightReplacedByNine) {
  ClassFileContent c = GenerateClassFile({.seed = 5, .version = 2, .pupils = 3});
  // Every block but the twelfth gets attention minutes 20, so that the surveyed count checked
  // below covers blocks 1 to 11.
  for (int b = 1; b <= 12; ++b) c.SetBlock(b, 19, b == 12 ? 0 : 20);
  c.SetBlock(8, 1, 11);
  c.SetBlock(9, 1, 22);
  c.SetBlock(8, 8, 9);
  c.SetBlock(9, 8, 13);
  c.SetBlock(9, 5, 6);
  c.SetBlock(12, 1, 33);
  Parsed p;
  ParseInto(p, c, "103.10");
  const ClassModel& m = p.model;
  EXPECT_EQ(m.DataVersion, 2);
  EXPECT_EQ(m.SubjectHomeMinutes[8], 22);
  EXPECT_EQ(m.TeacherTable[8][8], 13);
  EXPECT_EQ(m.SubjectAnxiety[8], 9.5);  // (13 + 6) / 2
  EXPECT_EQ(m.SubjectHomeMinutes[11], 33);
  EXPECT_EQ(m.SurveyedSubjectCount, 11);  // blocks 1..11, block 8 included
  EXPECT_EQ(m.ClassGrade, 10);
  EXPECT_EQ(m.ClassLetterIndex, 3);
  EXPECT_EQ(m.ClassLetter, "В");
  // 112 columns, one for each field of a version 2 pupil record.
  EXPECT_EQ(p.matrix.AdvStringGridOld.ColCount(), 112);
  EXPECT_EQ(p.matrix.teachers.AdvStringGrid5.Cell(8, 3), "22");
}

// Each case writes one pupil field and checks ExtraStudyFlags[1]; row is 1-based, hence row - 1. A
// non-zero value in field 100 or 104 sets the flag, but " 0 " in field 102 does not. The first
// case leaves the generated file as it is and expects 0.
TEST(ClassFile, ExtraStudyFlag) {
  const struct {
    int row, field;
    const char* text;
    int flag;
  } cases[] = {{0, 0, nullptr, 0}, {3, 104, "2", 1}, {1, 100, "-1", 1}, {2, 102, " 0 ", 0}};
  for (const auto& k : cases) {
    ClassFileContent c = GenerateClassFile({.seed = 7, .version = 2, .pupils = 3});
    if (k.text) c.pupils[k.row - 1][k.field] = k.text;
    Parsed p;
    ParseInto(p, c, "91.11");
    EXPECT_EQ(p.model.ExtraStudyFlags[1], k.flag) << k.row << " " << k.field;
  }
}

// 25 pupils make the shares fall on halves: 50 % is 12.5, which rounds to 12, and 54 % is 13.5,
// which rounds to 14. The teachers' grid then shows the rounded counts as percentages again: 12 of
// 25 is 48 and 14 of 25 is 56.
TEST(ClassFile, FavouriteChoicesRoundTiesToEven) {
  ClassFileContent c = GenerateClassFile({.seed = 9, .version = 2, .pupils = 25});
  c.SetBlock(3, 11, 50);  // 12.5
  c.SetBlock(3, 15, 54);  // 13.5
  Parsed p;
  ParseInto(p, c, "91.11");
  EXPECT_EQ(p.model.ChoiceCounts[5][3], 12);
  EXPECT_EQ(p.model.ChoiceCounts3[5][3], 12);
  EXPECT_EQ(p.model.ChoiceCounts[8][3], 14);
  EXPECT_EQ(p.model.ChoiceCounts3[8][3], 14);
  EXPECT_EQ(p.matrix.teachers.AdvStringGrid5.Cell(3, 16), "48");  // 12 of 25
  EXPECT_EQ(p.matrix.teachers.AdvStringGrid5.Cell(3, 17), "56");
}

// Fields preset in the model survive the parse. Grade 7 and letter index 1 come from the name
// "71", which has no dot, and the pupils' grid still gets 14 rows plus the heading.
TEST(ClassFile, OtherVersionsReadOnlyThePupilCount) {
  for (int version : {1, 3, 7}) {
    ClassFileContent c = GenerateClassFile({.seed = 1, .version = version, .pupils = 14});
    Parsed p;
    p.model.SchoolNumber = 77;
    p.model.SubjectHomeMinutes[1] = 5;
    ParseInto(p, c, "71");
    EXPECT_EQ(p.model.DataVersion, version);
    EXPECT_EQ(p.model.PupilCount, 14);
    EXPECT_EQ(p.matrix.AdvStringGridOld.RowCount(), 15);
    EXPECT_EQ(p.model.SchoolNumber, 77);
    EXPECT_EQ(p.model.SubjectHomeMinutes[1], 5);
    EXPECT_EQ(p.matrix.teachers.AdvStringGrid5.Cell(1, 3), "");
    EXPECT_EQ(p.model.ClassGrade, 7);
    EXPECT_EQ(p.model.ClassLetter, "А");
    EXPECT_EQ(p.matrix.Caption, "7 1 класс");
    EXPECT_EQ(p.matrix.N9Items[1].caption, "");
  }
}

// 99 is the largest count the reader takes; 100 is refused in BadFilesChangeNothing. The N9 menu
// takes its item 33 from the grid's names.
TEST(ClassFile, NinetyNinePupilsFitAndMenusStopAt33) {
  ClassFileContent c = GenerateClassFile({.seed = 2, .version = 0, .pupils = 99});
  Parsed p;
  ParseInto(p, c, "91.08");
  EXPECT_EQ(p.model.PupilCount, 99);
  EXPECT_EQ(p.matrix.AdvStringGridOld.RowCount(), 100);
  EXPECT_EQ(p.matrix.N9Items[33].caption, p.matrix.AdvStringGridOld.Cell(0, 33));
}

// A file far beyond any class is refused with the reader's pupil-count message, one byte past the
// bound read (a 3 GiB file, sparse, costs nothing to make); a device that never ends is no file
// and is refused unread. The largest class there can be reads, even padded with a blank line up
// to the bound.
TEST(ClassFile, AFileFarBeyondAnyClassIsRefused) {
  // 99 pupils of version 2: 1 + 99 × 112 + 12 × 22 + 8 fields of 12 bytes on the first line.
  const std::string largest = fixtures::RenderClassFile(GenerateClassFile({.seed = 3, .version = 2, .pupils = 99}));
  // 1 + 99 × 112 + 12 × 22 + 8 = 11361 fields of 12 bytes make 136332 bytes, so the first CRLF
  // falls there and every field lies on the first line.
  ASSERT_EQ(largest.find("\r\n"), 136332u);
  // Leaves room at least for a CRLF, so the padded case below never asks for a negative count of
  // blanks.
  ASSERT_LT(largest.size() + 2, matrix::kMaxClassFileBytes);
  // The largest file plus room − 2 blanks and a CRLF is exactly kMaxClassFileBytes long. With room
  // − 1 blanks it is one byte longer.
  const size_t room = matrix::kMaxClassFileBytes - largest.size();
  limitedchild::TempFolder dir;
  const struct {
    const char* what;
    std::string bytes;
    unsigned long long sparse_size;  // the file made this long, its end a hole
    std::string path;                // else a file of the bytes in the folder
    bool read;
  } cases[] = {
      {"the largest class", largest, 0, "", true},
      {"the largest class padded to the bound", largest + std::string(room - 2, ' ') + "\r\n", 0, "", true},
      {"one byte past the bound", largest + std::string(room - 1, ' ') + "\r\n", 0, "", false},
      {"3 GiB, sparse", largest, 3ull << 30, "", false},
      {"a device with no end", "", 0, "/dev/zero", false},
  };
  // The device is refused by the opener with its own text. Cases made in the folder have an empty
  // c.path and expect the pupil-count message.
  const auto message = [](const std::string& path) {
    return path == "/dev/zero" ? "Не удается открыть файл /dev/zero: это не обычный файл"
                               : std::string(matrix::kBadPupilCountMessage);
  };
  for (const auto& c : cases) {
    std::string path = c.path;
    if (path.empty()) {
      path = (dir.path() / "92.11").string();
      fixtures::WriteBytes(path, c.bytes);
      // The file keeps the largest class at its start, so the refusal comes from what lies past
      // it.
      if (c.sparse_size > 0) std::filesystem::resize_file(path, c.sparse_size);
    }
    Parsed p;
    // A count of 3 set beforehand shows that a refused file leaves the model unwritten and that a
    // read file overwrites it with 99.
    p.model.PupilCount = 3;
    if (c.read) {
      EXPECT_NO_THROW(matrix::ParseClassFile(p.model, p.matrix, p.matrix.AdvStringGridOld, path)) << c.what;
      EXPECT_EQ(p.model.PupilCount, 99) << c.what;
      continue;
    }
    try {
      matrix::ParseClassFile(p.model, p.matrix, p.matrix.AdvStringGridOld, path);
      ADD_FAILURE() << c.what << ": read";
    } catch (const matrix::ClassFileError& e) {
      EXPECT_EQ(e.what(), message(c.path)) << c.what;
    }
    EXPECT_EQ(p.model.PupilCount, 3) << c.what;
    // The pupils' grid must still equal the grid of a default-constructed state.
    EXPECT_EQ(p.matrix.AdvStringGridOld, MatrixState().AdvStringGridOld) << c.what;
  }
}

// The digit comes from the last line, or from the line before it when the last line is blank; a
// lone line gives its trailing digit. Two blank lines at the end, or no lines at all, throw
// ClassFileError. Text that is no number, such as "2a", throws ConversionError instead.
TEST(ClassFile, VersionDigit) {
  using Lines = std::vector<std::string>;
  const struct {
    Lines lines;
    int digit;
  } cases[] = {
      {{"xxx", "2"}, 2},
      {{"xxx", "  0  "}, 0},
      {{"xxx", "abc 3", "   "}, 3},  // a blank last line: the line before it
      {{"xxx           2"}, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(matrix::ClassFileVersionDigit(c.lines), c.digit);
  EXPECT_THROW(matrix::ClassFileVersionDigit({"xxx", " ", ""}), matrix::ClassFileError);
  EXPECT_THROW(matrix::ClassFileVersionDigit({}), matrix::ClassFileError);
  EXPECT_THROW(matrix::ClassFileVersionDigit({"xxx", "2a"}), platform::ConversionError);
}

TEST(ClassFile, FileEndingInOneBlankLineStillHasItsDigit) {
  ClassFileContent c = GenerateClassFile({.seed = 4, .version = 2, .pupils = 2});
  c.after = "   \r\n";
  Parsed p;
  ParseInto(p, c, "91.11");
  EXPECT_EQ(p.model.DataVersion, 2);
}

// The part of the name before any dot gives the grade from its leading digits and the letter index
// from its last digit, so "103" is grade 10, letter 3. "031.10" and "abc.10" are not found and
// give zeros, but "8x.08" throws ConversionError.
TEST(ClassFile, GradeAndLetterFromName) {
  const struct {
    const char* name;
    bool found;
    int grade, letter;
  } cases[] = {{"103.10", true, 10, 3}, {"72.07", true, 7, 2}, {"114", true, 11, 4},
               {"031.10", false, 0, 0}, {"abc.10", false, 0, 0}, {"95", true, 9, 5}};
  for (const auto& c : cases) {
    const auto r = matrix::GradeAndLetterFromFileName(c.name);
    EXPECT_EQ(r.found, c.found) << c.name;
    EXPECT_EQ(r.grade, c.grade) << c.name;
    EXPECT_EQ(r.letter_index, c.letter) << c.name;
  }
  EXPECT_THROW(matrix::GradeAndLetterFromFileName("8x.08"), platform::ConversionError);
}

// Index 10 gives letter К but leaves the offline letter at the last one set, Е from index 6.
TEST(ClassFile, LetterTenLeavesTheOfflineLetter) {
  ClassModel m;
  matrix::SetClassLetter(m, 6);
  EXPECT_EQ(m.ClassLetter, "Е");
  EXPECT_EQ(m.ClassLetterOffline, "Е");
  matrix::SetClassLetter(m, 10);
  EXPECT_EQ(m.ClassLetterIndex, 10);
  EXPECT_EQ(m.ClassLetter, "К");
  EXPECT_EQ(m.ClassLetterOffline, "Е");
}

// The pairs show the text is not a fixed offset from the load: 18 and 30 both give "19", 16 gives
// "18", 17.999 gives "20" and 0 gives "2".
TEST(ClassFile, CorrectedHomeLoad) {
  const struct {
    double load;
    const char* text;
  } cases[] = {{17.5, "19.5"}, {18, "19"}, {30, "19"}, {16, "18"}, {17.999, "20"}, {0, "2"}};
  for (const auto& c : cases) EXPECT_EQ(matrix::CorrectedHomeLoadText(c.load), c.text) << c.load;
}

TEST(ClassFile, OemName) {
  // "Юлия" in CP866, padded with blanks.
  EXPECT_EQ(matrix::OemNameToAnsi("\x9E\xAB\xA8\xEF        "), "Юлия        ");
  // The bare four bytes and the same bytes padded with blanks come out as the same name padded to
  // 12 characters.
  EXPECT_EQ(matrix::OemNameToAnsi("\x9E\xAB\xA8\xEF"), "Юлия        ");
}

// Bad input throws before anything of the model or the grids changes.
TEST(ClassFile, BadFilesChangeNothing) {
  struct Case {
    const char* what;
    std::function<void(ClassFileContent&)> spoil;
    bool conversion;  // else ClassFileError
  };
  // Each case spoils one part of a valid five-pupil file. Conversion cases fail on text that is no
  // number; the others fail on a count of 0, -1 or 100, on a stream that ends early or on a
  // missing version line.
  const Case cases[] = {
      {"letters in a read block field", [](ClassFileContent& c) { c.blocks[2][17] = "abc"; }, true},
      {"letters in a pupil field the loader derives from", [](ClassFileContent& c) { c.pupils[3][40] = "abc"; }, true},
      {"blank tail field", [](ClassFileContent& c) { c.tail[6] = ""; }, true},
      {"no pupils", [](ClassFileContent& c) { c.pupil_count = "0"; }, false},
      {"negative count", [](ClassFileContent& c) { c.pupil_count = "-1"; }, false},
      {"100 pupils", [](ClassFileContent& c) { c.pupil_count = "100"; }, false},
      {"count no number", [](ClassFileContent& c) { c.pupil_count = "двадцать"; }, true},
      {"short stream", [](ClassFileContent& c) { c.blocks.pop_back(); }, false},
      {"version no digit", [](ClassFileContent& c) { c.version_line = "v"; }, true},
      {"no version", [](ClassFileContent& c) { c.version_line = " "; c.after = "\r\n"; }, false},
  };
  for (const auto& k : cases) {
    ClassFileContent c = GenerateClassFile({.seed = 11, .version = 2, .pupils = 5});
    k.spoil(c);
    const std::string path = classfiletest::TestFolder() + "/91.11";
    fixtures::WriteClassFile(path, c);
    Parsed p;
    p.model.PupilCount = 3;
    p.model.SchoolNumber = 8;
    // Copies taken before the parse. The count, school number, home minutes and pupils' grid are
    // compared with them afterwards.
    const ClassModel before = p.model;
    const MatrixState matrix_before = p.matrix;
    if (k.conversion) {
      EXPECT_THROW(matrix::ParseClassFile(p.model, p.matrix, p.matrix.AdvStringGridOld, path),
                   platform::ConversionError) << k.what;
    } else {
      EXPECT_THROW(matrix::ParseClassFile(p.model, p.matrix, p.matrix.AdvStringGridOld, path),
                   matrix::ClassFileError) << k.what;
    }
    EXPECT_EQ(p.model.PupilCount, 3) << k.what;
    EXPECT_EQ(p.model.SchoolNumber, 8) << k.what;
    EXPECT_EQ(p.model.SubjectHomeMinutes, before.SubjectHomeMinutes) << k.what;
    EXPECT_EQ(p.matrix.AdvStringGridOld, matrix_before.AdvStringGridOld) << k.what;
  }
  // A file that does not exist throws here, whereas the loader's tests show LoadClassFile turning
  // a vanished file into Cancelled.
  ClassModel m;
  MatrixState ms;
  EXPECT_THROW(matrix::ParseClassFile(m, ms, ms.AdvStringGridOld, classfiletest::TestFolder() + "/none.10"),
               matrix::ClassFileError);
}

}  // namespace
