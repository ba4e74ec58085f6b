/*
 * Checks LoadClassFile and its helpers. A Loader bundles the class state, matrix state, technical
 * indicators and a recording UI; it queues the chosen path as the dialog's answer and writes the
 * class file beside a results file named with "R" added. A load parses the file, then judges the
 * results file, the grade and whether the results belong to the class, filling grids, menus,
 * labels and commands along the way. A refused file must leave state, matrix and indicators equal,
 * compared whole with ==, to what an earlier load left. AllNull, N25Click, OptimalMark and the
 * command switches are checked alone.
 */
#include "matrix/classloader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "classfiletestdir.h"
#include "common/limitedchild.h"
#include "common/nonfiles.h"
#include "common/nonumbertexts.h"
#include "fixtures/classfilegenerator.h"
#include "matrix/classfile.h"
#include "platform/codepage.h"
#include "platform/numbertext.h"
#include "platform/recordingui.h"

namespace {

using fixtures::ClassFileContent;
using fixtures::GenerateClassFile;
using matrix::LoadResult;

// One class being loaded. folder is taken once per Loader, and TestFolder wipes the test's folder.
// A new Loader inside a loop therefore starts with an empty folder, while one Loader used for
// several loads keeps its earlier files.
struct Loader {
  classdata::ClassState state;
  matrix::MatrixState matrix;
  classdata::TechnicalIndicators tech;
  platform::RecordingUi ui;
  std::string folder = classfiletest::TestFolder();

  // Writes the class file `name` (with a results file whose first field is `results`, unless
  // null) and loads it through the dialog.
  LoadResult Load(const ClassFileContent& c, const std::string& name, const char* results) {
    // Without a results file the load stops with NoResults. The path is queued as the dialog's
    // answer, so the load opens this file without a real dialog.
    const std::string path = folder + "/" + name;
    fixtures::WriteClassFile(path, c);
    if (results) fixtures::WriteResultsHead(path + "R", results);
    ui.dialog_answers.push_back(path);
    return matrix::LoadClassFile(state, matrix, tech, ui);
  }
};

// Block 1 field 1 is set to 45, the number carried by the results heads of the loads that succeed;
// " 44" is refused in ResultsOfAnotherClass.
ClassFileContent Version2Class(int pupils = 6) {
  ClassFileContent c = GenerateClassFile({.seed = 21, .version = 2, .pupils = pupils});
  c.SetBlock(1, 1, 45);
  return c;
}

// With no queued answer the dialog counts as cancelled, and it was opened with the class file
// filter. A path that does not exist also gives Cancelled, with no message. N9Items[1] still being
// visible shows the reset did not run, unlike in the NoResults case.
TEST(ClassLoader, CancelledOrVanishedFileChangesNothing) {
  Loader l;
  l.state.model.PupilCount = 5;
  l.state.model.PupilMeanMark[1] = 4;
  EXPECT_EQ(matrix::LoadClassFile(l.state, l.matrix, l.tech, l.ui), LoadResult::Cancelled);
  ASSERT_EQ(l.ui.dialogs.size(), 1u);
  EXPECT_EQ(l.ui.dialogs[0].filter, matrix::kClassFileFilter);
  l.ui.dialog_answers.push_back(l.folder + "/gone.08");
  EXPECT_EQ(matrix::LoadClassFile(l.state, l.matrix, l.tech, l.ui), LoadResult::Cancelled);
  EXPECT_EQ(l.state.model.PupilMeanMark[1], 4);
  EXPECT_TRUE(l.matrix.N9Items[1].visible);
  EXPECT_TRUE(l.ui.messages.empty());
}

// Without results the class is still parsed and the reset runs, so path, folder and the
// zero-filled teachers' grids are set. The commands that need results are switched off.
TEST(ClassLoader, NoResultsFileDisablesTheCommands) {
  Loader l;
  l.matrix.N4Enabled = l.matrix.AdvGlassButton2Enabled = true;
  EXPECT_EQ(l.Load(Version2Class(), "81.08", nullptr), LoadResult::NoResults);
  EXPECT_EQ(l.ui.messages, std::vector<std::string>{"Отсутствуют данные!"});
  EXPECT_EQ(l.state.model.ResultsFilePresent, 0);
  EXPECT_FALSE(l.matrix.N4Enabled);
  EXPECT_FALSE(l.matrix.AdvGlassButton2Enabled);
  EXPECT_EQ(l.state.model.ClassFilePath, l.folder + "/81.08");
  EXPECT_EQ(l.state.model.ClassFileFolder, l.folder);
  EXPECT_EQ(l.matrix.teachers.AdvStringGrid5.Cell(10, 22), "0");
  // The corner cell is left alone by the reset.
  EXPECT_EQ(l.matrix.teachers.AdvStringGrid5.Cell(0, 0), "");
  EXPECT_EQ(l.matrix.teachers.Grid_Prep_Copy.Cell(23, 12), "0");
  EXPECT_FALSE(l.matrix.N9Items[1].visible);  // the reset ran
}

// The teachers' window keeps its indicator table at 22 rows and the table copy shrinks to 11
// rows once built: the reset fills what the grids have and leaves out the rest.
TEST(ClassLoader, FillsTheTeachersWindowGridsAsFarAsTheyReach) {
  // Row counts smaller than the reset could fill. The last rows, 21 and 10, get "0", and the
  // counts stay as set.
  Loader l;
  l.matrix.teachers.AdvStringGrid5.SetRowCount(22);
  l.matrix.teachers.Grid_Prep_Copy.SetRowCount(11);
  EXPECT_EQ(l.Load(Version2Class(), "82.08", nullptr), LoadResult::NoResults);
  EXPECT_EQ(l.matrix.teachers.AdvStringGrid5.RowCount(), 22);
  EXPECT_EQ(l.matrix.teachers.AdvStringGrid5.Cell(10, 21), "0");
  EXPECT_EQ(l.matrix.teachers.Grid_Prep_Copy.RowCount(), 11);
  EXPECT_EQ(l.matrix.teachers.Grid_Prep_Copy.Cell(23, 10), "0");
}

// Name "62.06" gives grade 6. The file is parsed first, as the count 7 and grade 6 in the model
// show, and only then refused, with the taught-subject count, the version label and the commands
// left unchanged.
TEST(ClassLoader, BelowGradeSevenIsRefusedAfterParsing) {
  Loader l;
  l.state.model.TaughtSubjectCount = 10;
  EXPECT_EQ(l.Load(Version2Class(7), "62.06", " 45"), LoadResult::GradeRefused);
  EXPECT_EQ(l.ui.messages, std::vector<std::string>{"Программа работает с 7 - 11 классами"});
  EXPECT_EQ(l.state.model.PupilCount, 7);
  EXPECT_EQ(l.state.model.ClassGrade, 6);
  EXPECT_EQ(l.state.model.TaughtSubjectCount, 10);
  EXPECT_TRUE(l.matrix.Edit6.empty());
  EXPECT_FALSE(l.matrix.N4Enabled);
}

// Results head " 44" differs from the class's 45, so the load ends as a mismatch. The loaded-class
// label is still written from the name "91.09" (grade 9, letter А) and the school number.
TEST(ClassLoader, ResultsOfAnotherClass) {
  Loader l;
  EXPECT_EQ(l.Load(Version2Class(), "91.09", " 44"), LoadResult::ResultsMismatch);
  EXPECT_EQ(l.ui.messages, std::vector<std::string>{"Отсутствую результаты исследований!"});
  EXPECT_FALSE(l.matrix.AdvGlassButton2Enabled);
  EXPECT_EQ(l.matrix.sLabelFX2, "Загружен : 9 А класс школа N " + platform::IntegerText(l.state.model.SchoolNumber));
  EXPECT_TRUE(l.matrix.Edit6.empty());
}

// A full load of a six-pupil version 2 class named "84.08", with school number "321" in the tail.
// Knowledge 10 gives optimal mark k = 50, equal to the national mark, and knowledge 0 gives 2,
// which is shown as 0 (see OptimalMark).
TEST(ClassLoader, FullLoadOfVersionTwo) {
  Loader l;
  ClassFileContent c = Version2Class(6);
  c.SetBlock(1, 2, 10);  // knowledge: k = 50, the optimal mark is the national mark
  c.SetBlock(2, 2, 0);   // k = 0: 2, shown as 0
  c.tail[1] = "321";
  ASSERT_EQ(l.Load(c, "84.08", "   45   "), LoadResult::Loaded);
  const auto& m = l.state.model;
  EXPECT_TRUE(l.ui.messages.empty());
  EXPECT_EQ(m.TaughtSubjectCount, 10);
  EXPECT_EQ(m.ClassLetter, "Г");
  EXPECT_EQ(l.matrix.Edit5, "321");
  EXPECT_EQ(l.matrix.sLabelFX2, "Загружен : 8 Г класс школа N 321");
  EXPECT_EQ(l.matrix.Edit6, "Загружена версия 2");
  EXPECT_TRUE(l.matrix.AdvGlassButton2Enabled);
  EXPECT_TRUE(l.matrix.AdvGlassButton_ExcelEnabled);
  EXPECT_TRUE(l.matrix.N4Enabled && l.matrix.N5Enabled && l.matrix.N7Enabled && l.matrix.N8Enabled);
  EXPECT_FALSE(l.matrix.N9Enabled);
  EXPECT_EQ(m.SubjectOptimalMark[1], l.state.norms.NationalMark[1]);
  EXPECT_EQ(m.SubjectOptimalMark[2], 0);
  EXPECT_EQ(l.matrix.teachers.AdvStringGrid5.Cell(2, 14), "0");
  EXPECT_EQ(l.matrix.teachers.AdvStringGrid5.Cell(1, 14),
            platform::RealText(platform::RoundToDigits(l.state.norms.NationalMark[1], 2)));
  // The class mean is the mean of the ten national marks, summed in long double and rounded to two
  // digits.
  long double sum = 0;
  for (int s = 1; s <= 10; ++s) sum += l.state.norms.NationalMark[s];
  EXPECT_EQ(m.ClassMeanMark, platform::RoundToDigits(sum / 10, 2));
  EXPECT_EQ(l.matrix.pupils.pupil_menu[6].caption, l.matrix.AdvStringGridOld.Cell(0, 6));
  EXPECT_EQ(l.matrix.pupils.pupil_menu[7].caption, "");
  EXPECT_EQ(l.matrix.AdvStringGrid6.Cell(6, 0), "Ино");
  EXPECT_EQ(l.matrix.AdvStringGrid6.Cell(0, 10), "Абсолютнаяная строгость");
  EXPECT_EQ(l.matrix.AdvStringGrid6.Cell(0, 21), "Общий рейтинг");
  // The technical indicators' matrix grid shows the pupil count, 6.
  EXPECT_EQ(l.tech.matrix_grid.Cell(1, 1), "6");
  // The prediction grid must equal a norm grid built fresh for grade 8 with the model's subject
  // count.
  EXPECT_EQ(l.state.Grid_Pred0, [&] {
    grids::StringGrid g = classdata::MakeNormGrid();
    classdata::ShowGradeNorms(l.state.norms, 8, m.SubjectCount, g);
    return g;
  }());
  // The grade counts of the first entry hold at least one counted mark after a full load.
  EXPECT_GT(m.GradeCounts[0].Count2 + m.GradeCounts[0].Count3 + m.GradeCounts[0].Count4 + m.GradeCounts[0].Count5, 0);
}

// One Loader serves all cases, so later loads go over earlier ones in the same folder, and
// messages are cleared before each. The taught-subject count follows the grade: 9 for grade 7, 10
// for grades 8 and 11.
TEST(ClassLoader, TaughtSubjectsFollowTheLoadedGrade) {
  const struct {
    const char* name;
    int taught;
  } cases[] = {{"71.07", 9}, {"81.08", 10}, {"111.11", 10}};
  Loader l;
  for (const auto& c : cases) {
    l.ui.messages.clear();
    ASSERT_EQ(l.Load(Version2Class(), c.name, " 45"), LoadResult::Loaded) << c.name;
    EXPECT_EQ(l.state.model.TaughtSubjectCount, c.taught) << c.name;
  }
}

// A second load of the same class must give the same counts and sums, so the load sets them afresh
// rather than adding to what the first load left.
TEST(ClassLoader, LoadingTwiceGivesTheSameCounts) {
  Loader l;
  ASSERT_EQ(l.Load(Version2Class(), "81.08", " 45"), LoadResult::Loaded);
  const auto counts = l.state.model.GradeCounts;
  const auto sums = l.state.model.SubjectMarkSum;
  ASSERT_EQ(l.Load(Version2Class(), "81.08", " 45"), LoadResult::Loaded);
  EXPECT_EQ(l.state.model.GradeCounts, counts);
  EXPECT_EQ(l.state.model.SubjectMarkSum, sums);
}

// Version 3 reads only the pupil count: the results head " 0" passes, the optimal mark preset to
// 3.3 survives and N9 is enabled.
TEST(ClassLoader, VersionThreeReadsOnlyTheCount) {
  Loader l;
  l.state.model.SubjectOptimalMark[1] = 3.3;
  ClassFileContent c = GenerateClassFile({.seed = 2, .version = 3, .pupils = 9});
  ASSERT_EQ(l.Load(c, "81.08", " 0"), LoadResult::Loaded);
  EXPECT_EQ(l.matrix.Edit6, "Загружена версия 3");
  EXPECT_TRUE(l.matrix.N9Enabled);
  EXPECT_EQ(l.state.model.SubjectOptimalMark[1], 3.3);
  EXPECT_EQ(l.state.model.PupilCount, 9);
}

// Field 100 of pupil 1 set to -1 in a version 2 file makes the loaded version 1 and sets that
// pupil's extra-study flag.
TEST(ClassLoader, VersionOneMarker) {
  Loader l;
  ClassFileContent c = Version2Class();
  c.SetPupil(1, 100, -1);
  ASSERT_EQ(l.Load(c, "81.08", " 45"), LoadResult::Loaded);
  EXPECT_EQ(l.state.model.DataVersion, 1);
  EXPECT_EQ(l.matrix.Edit6, "Загружена версия 1");
  EXPECT_EQ(l.state.model.ExtraStudyFlags[1], 1);
}

// After a good load, a tail field that is no number throws ConversionError and a count of 100
// throws ClassFileError, both out of Load without a result. The path, marks, counts, the first
// pupil's name and the enabled commands stay as the first load left them.
TEST(ClassLoader, BadFileLeavesTheLoadedClass) {
  Loader l;
  ASSERT_EQ(l.Load(Version2Class(), "81.08", " 45"), LoadResult::Loaded);
  const classdata::ClassModel loaded = l.state.model;
  const std::string name = l.matrix.AdvStringGridOld.Cell(0, 1);
  ClassFileContent bad = Version2Class();
  bad.tail[5] = "x";
  EXPECT_THROW(l.Load(bad, "91.09", " 45"), platform::ConversionError);
  ClassFileContent big = Version2Class();
  big.pupil_count = "100";
  EXPECT_THROW(l.Load(big, "91.09", " 45"), matrix::ClassFileError);
  EXPECT_EQ(l.state.model.ClassFilePath, loaded.ClassFilePath);
  EXPECT_EQ(l.state.model.PupilMeanMark, loaded.PupilMeanMark);
  EXPECT_EQ(l.state.model.GradeCounts, loaded.GradeCounts);
  EXPECT_EQ(l.matrix.AdvStringGridOld.Cell(0, 1), name);
  EXPECT_TRUE(l.matrix.N4Enabled);
}

// A class data file with one bad pupil field, loaded after a good class, is refused whole: the
// model, every grid and label of the file road and the technical indicators stay as they were,
// and the message quotes the cell as the file's code page reads.
TEST(ClassLoader, ABadPupilFieldAfterAGoodClassChangesNothing) {
  // Each case spoils one field of pupil 11 (index 10), a block or the tail. quoted is text the
  // ConversionError message must contain.
  const struct {
    const char* what;
    int version;
    std::function<void(ClassFileContent&)> spoil;
    const char* quoted;  // part of the message
  } cases[] = {
      {"letters in field 30", 2, [](ClassFileContent& c) { c.pupils[10][30] = "abc"; }, "' abc        ' is not a valid integer value"},
      {"letters in field 30, version 0", 0, [](ClassFileContent& c) { c.pupils[10][30] = "abc"; }, "abc"},
      {"Cyrillic in field 30", 2, [](ClassFileContent& c) { c.pupils[10][30] = platform::codepage::Utf8ToCp1251("абв"); }, "абв"},
      {"blank mark", 2, [](ClassFileContent& c) { c.pupils[10][16] = ""; }, "' ' is not a valid integer value"},
      {"real in an indicator", 2, [](ClassFileContent& c) { c.pupils[10][88] = "1.5"; }, "1.5"},
      {"letter in F102", 2, [](ClassFileContent& c) { c.pupils[10][102] = "x"; }, "is not a valid floating point value"},
      {"F101 beyond a double", 2, [](ClassFileContent& c) { c.pupils[10][101] = "1e400"; }, "1e400"},
      {"F104 beyond the bound of data", 2, [](ClassFileContent& c) { c.pupils[10][104] = "-1.1e15"; }, "-1.1e15"},
      {"F100 beyond what an integer keeps", 2, [](ClassFileContent& c) { c.pupils[10][100] = "1e15"; }, "'1e15' is out of range"},
      {"home minutes of 32 bits", 2, [](ClassFileContent& c) { c.pupils[10][52] = "2147483647"; }, "is out of range"},
      {"an indicator beyond the bound", 0, [](ClassFileContent& c) { c.pupils[10][51] = "-10001"; }, "is out of range"},
      {"a block field beyond the bound", 2, [](ClassFileContent& c) { c.SetBlock(3, 11, 10001); }, "is out of range"},
      {"a class rating beyond the bound", 2, [](ClassFileContent& c) { c.tail[7] = "2147483647"; }, "is out of range"},
      {"minus alone in home minutes", 2, [](ClassFileContent& c) { c.pupils[10][52] = "-"; }, "-"},
      {"names in the wrong code page", 2, [](ClassFileContent& c) { c.names_in_utf8 = true; }, "is not a valid"},
  };
  for (const auto& k : cases) {
    // A new Loader per case gets a freshly wiped folder, so each case starts from its own good
    // load.
    Loader l;
    ClassFileContent good = GenerateClassFile({.seed = 5, .version = k.version, .pupils = 20});
    good.SetBlock(1, 1, 45);
    ASSERT_EQ(l.Load(good, "81.08", " 45"), LoadResult::Loaded) << k.what;
    const classdata::ClassState state = l.state;
    const matrix::MatrixState matrix = l.matrix;
    const classdata::TechnicalIndicators tech = l.tech;

    ClassFileContent bad = GenerateClassFile({.seed = 6, .version = k.version, .pupils = 20});
    bad.SetBlock(1, 1, 45);
    k.spoil(bad);
    try {
      // The name differs from the good class's, so a partly done load would show in the path
      // checked below.
      l.Load(bad, "101.10", " 45");
      ADD_FAILURE() << k.what << ": loaded";
    } catch (const platform::ConversionError& e) {
      EXPECT_NE(std::string(e.what()).find(k.quoted), std::string::npos) << k.what << ": " << e.what();
    }
    // state, matrix and tech are compared whole; the label and the path are checked apart so that
    // a failure names them.
    EXPECT_TRUE(l.state == state) << k.what;
    EXPECT_TRUE(l.matrix == matrix) << k.what;
    EXPECT_TRUE(l.tech == tech) << k.what;
    EXPECT_EQ(l.matrix.sLabelFX2, matrix.sLabelFX2) << k.what;
    EXPECT_EQ(l.state.model.ClassFilePath, l.folder + "/81.08") << k.what;
  }
}

// Text that is no number in a field the load reads as a number, in the first and in the last
// pupil record, in the first and the last such field of a record (interest in file subject 1,
// F104), in the first and the last subject block and in the class ratings: the file is refused
// whole after a good class and the class stays as it was.
TEST(ClassLoader, NoNumberInAFieldReadAsANumberChangesNothing) {
  // Twenty pupils, so indices 0 and kPupils − 1 are the first and last records.
  constexpr int kPupils = 20;
  const struct {
    const char* what;
    std::function<void(ClassFileContent&, const std::string&)> put;
  } places[] = {
      {"first pupil, first field", [](ClassFileContent& c, const std::string& t) { c.pupils[0][26] = t; }},
      {"last pupil, first field", [](ClassFileContent& c, const std::string& t) { c.pupils[kPupils - 1][26] = t; }},
      {"first pupil, last field", [](ClassFileContent& c, const std::string& t) { c.pupils[0][104] = t; }},
      {"last pupil, last field", [](ClassFileContent& c, const std::string& t) { c.pupils[kPupils - 1][104] = t; }},
      {"first block, first field", [](ClassFileContent& c, const std::string& t) { c.blocks[0][1] = t; }},
      {"last block, last field read", [](ClassFileContent& c, const std::string& t) { c.blocks[11][20] = t; }},
      {"first class rating", [](ClassFileContent& c, const std::string& t) { c.tail[5] = t; }},
      {"last class rating", [](ClassFileContent& c, const std::string& t) { c.tail[8] = t; }},
  };
  // One good load serves every case, and each refused load is compared with the same snapshot. A
  // change left by one refused file would therefore fail every case after it.
  Loader l;
  ClassFileContent good = GenerateClassFile({.seed = 5, .version = 2, .pupils = kPupils});
  good.SetBlock(1, 1, 45);
  ASSERT_EQ(l.Load(good, "81.08", " 45"), LoadResult::Loaded);
  const classdata::ClassState state = l.state;
  const matrix::MatrixState matrix = l.matrix;
  const classdata::TechnicalIndicators tech = l.tech;
  for (const auto& place : places)
    for (const char* text : nonumbers::kNoNumberTexts) {
      SCOPED_TRACE(std::string(place.what) + ", " + text);
      ClassFileContent bad = GenerateClassFile({.seed = 6, .version = 2, .pupils = kPupils});
      bad.SetBlock(1, 1, 45);
      place.put(bad, text);
      try {
        l.Load(bad, "101.10", " 45");
        ADD_FAILURE() << "loaded";
      } catch (const platform::ConversionError& e) {
        // The offending text must appear in the message.
        EXPECT_NE(std::string(e.what()).find(text), std::string::npos) << e.what();
      }
      EXPECT_TRUE(l.state == state);
      EXPECT_TRUE(l.matrix == matrix);
      EXPECT_TRUE(l.tech == tech);
    }
}

// A class data file that is no file (a FIFO no one writes to, a folder, a device, a loop of
// links) is refused with the reader's message, without waiting on it, and the class loaded
// before stays; a file gone since it was chosen still ends the command without a word.
TEST(ClassLoader, AClassDataFileThatIsNoFileIsRefusedWithTheReadersMessage) {
  Loader l;
  ASSERT_EQ(l.Load(Version2Class(), "81.08", " 45"), LoadResult::Loaded);
  const classdata::ClassState state = l.state;
  const matrix::MatrixState matrix = l.matrix;
  const classdata::TechnicalIndicators tech = l.tech;
  // Each non-file is made from the Loader's folder and the name "91.09".
  for (const nonfiles::NonFile& f : nonfiles::MakeNonFiles(l.folder, "91.09")) {
    SCOPED_TRACE(f.what);
    // Each has a results file beside it, so that only the class data file decides.
    fixtures::WriteResultsHead(f.path + "R", " 45");
    // The queued path is the non-file itself. The loader must throw ClassFileError whose message
    // begins with the opener's words and the path, and it must show no message box.
    l.ui.dialog_answers.push_back(f.path);
    try {
      matrix::LoadClassFile(l.state, l.matrix, l.tech, l.ui);
      ADD_FAILURE() << "loaded";
    } catch (const matrix::ClassFileError& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with("Не удается открыть файл " + f.path)) << e.what();
    }
    EXPECT_TRUE(l.state == state);
    EXPECT_TRUE(l.matrix == matrix);
    EXPECT_TRUE(l.tech == tech);
    EXPECT_TRUE(l.ui.messages.empty());
  }
  // A path gone since it was chosen ends as Cancelled, unlike the non-files, which throw.
  l.ui.dialog_answers.push_back(l.folder + "/gone.09");
  EXPECT_EQ(matrix::LoadClassFile(l.state, l.matrix, l.tech, l.ui), LoadResult::Cancelled);
  EXPECT_TRUE(l.ui.messages.empty());
  EXPECT_TRUE(l.state == state);
}

// A results file that cannot be read is refused before the reset like a bad class file (run as
// an unprivileged user, for whom a file without permissions does not read).
TEST(ClassLoader, AnUnreadableResultsFileChangesNothing) {
  Loader l;
  ASSERT_EQ(l.Load(Version2Class(), "81.08", " 45"), LoadResult::Loaded);
  const std::string path = l.folder + "/91.09";
  fixtures::WriteClassFile(path, Version2Class());
  fixtures::WriteResultsHead(path + "R", " 45");
  // Dropping every permission makes the results file unreadable to an unprivileged user, so the
  // class file parses but the results file does not open.
  std::filesystem::permissions(path + "R", std::filesystem::perms::none);
  l.ui.dialog_answers.push_back(path);
  // The load runs in a child as an unprivileged user and reports through its exit code: 0 when it
  // threw and changed nothing, 2 when it threw but state or matrix changed, 1 when it did not
  // throw.
  const int rc = limitedchild::RunInChild(
      [&] {
        const classdata::ClassState state = l.state;
        const matrix::MatrixState matrix = l.matrix;
        try {
          matrix::LoadClassFile(l.state, l.matrix, l.tech, l.ui);
        } catch (const std::runtime_error&) {
          return l.state == state && l.matrix == matrix ? 0 : 2;
        }
        return 1;
      },
      {.unprivileged = true});
  EXPECT_EQ(rc, 0);
}

// AllNull must zero or clear every field set in the first group and leave the second group until
// the loader overwrites it. In AdvStringGrid1 only column 0 is cleared; column 1 stays.
TEST(AllNull, ResetsTheLoadValuesAndKeepsTheRest) {
  classdata::ClassModel m;
  matrix::MatrixState ms;
  m.ClassMarkValue = 1;
  ms.VPup = 2;
  m.ClassMarkRating = m.ClassHomeLoadRating = m.ClassAttentionRating = 3;
  m.ClassInterestRatingOnline = m.ClassInterestRating = 4;
  m.PupilMeanMark[99] = 4.5;
  m.PupilMark20[1] = 12;
  m.SociometryKnowledge[30] = 2;
  m.SubjectMarkSum[12] = 9;
  m.ChoiceCounts[5][3] = m.ChoiceCounts3[8][12] = 4;
  m.ResultSourceMark[2] = 3;
  m.ResultSourceTable[12][26] = 1;
  m.PupilSubjectMarks[99][12] = 5;
  m.PupilHomeMinutes[1][1] = 60;
  m.PupilAttentionMinutes[30][10] = 30;
  m.PupilSubjectInterest[2][2] = 7;
  m.PupilSubjectFifthValues[3][3] = 8;
  // Index 0 is not checked; flags 1 and 2 must drop to 0.
  m.ExtraStudyFlags = {0, 1, 1};
  ms.AdvStringGrid1.SetCell(0, 5, "Иванов");
  ms.AdvStringGrid1.SetCell(1, 5, "1");
  ms.AdvStringGridOld.SetRowCount(3);
  ms.AdvStringGridOld.SetCell(0, 2, "Петров");
  // Kept until the loader overwrites them.
  m.TeacherTable[1][2] = 11;
  m.GradeCounts[0].Count5 = 3;
  m.PupilIndicators[1][0] = 14;
  m.PupilMeanAttention[1] = 20;
  m.SubjectOptimalMark[2] = 4.1;
  m.ClassGrade = 9;

  matrix::AllNull(m, ms);
  EXPECT_EQ(m.ClassMarkValue, 0);
  EXPECT_EQ(ms.VPup, 0);
  EXPECT_EQ(m.ClassMarkRating + m.ClassHomeLoadRating + m.ClassAttentionRating, 0);
  EXPECT_EQ(m.ClassInterestRatingOnline + m.ClassInterestRating, 0);
  EXPECT_EQ(m.PupilMeanMark[99], 0);
  EXPECT_EQ(m.PupilMark20[1], 0);
  EXPECT_EQ(m.SociometryKnowledge[30], 0);
  EXPECT_EQ(m.SubjectMarkSum[12], 0);
  EXPECT_EQ(m.ChoiceCounts[5][3] + m.ChoiceCounts3[8][12], 0);
  EXPECT_EQ(m.ResultSourceMark[2], 0);
  EXPECT_EQ(m.ResultSourceTable[12][26], 0);
  EXPECT_EQ(m.PupilSubjectMarks[99][12], 0);
  EXPECT_EQ(m.PupilHomeMinutes[1][1] + m.PupilAttentionMinutes[30][10] + m.PupilSubjectInterest[2][2] +
                m.PupilSubjectFifthValues[3][3], 0);
  EXPECT_EQ(m.ExtraStudyFlags[1] + m.ExtraStudyFlags[2], 0);
  EXPECT_EQ(ms.AdvStringGrid1.Cell(0, 5), "");
  EXPECT_EQ(ms.AdvStringGrid1.Cell(1, 5), "1");
  EXPECT_EQ(ms.AdvStringGridOld.Cell(0, 2), "");
  // Every pupil menu item, from 1 to kPupilMenuItems, is hidden in both the matrix window and the
  // pupils' window.
  for (int i = 1; i <= classdata::kPupilMenuItems; ++i) {
    EXPECT_FALSE(ms.N9Items[i].visible);
    EXPECT_FALSE(ms.pupils.pupil_menu[i].visible);
  }
  EXPECT_EQ(m.TeacherTable[1][2], 11);
  EXPECT_EQ(m.GradeCounts[0].Count5, 3);
  EXPECT_EQ(m.PupilIndicators[1][0], 14);
  EXPECT_EQ(m.PupilMeanAttention[1], 20);
  EXPECT_EQ(m.SubjectOptimalMark[2], 4.1);
  EXPECT_EQ(m.ClassGrade, 9);

  // After the reset, Button_UPClick reports its five values, each 0 padded to width 4.
  platform::RecordingUi ui;
  matrix::Button_UPClick(m, ms, ui);
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"VPup=   0", "Rt3=   0", "Rwp=   0", "Rvnp=   0", "Ru3=   0"}));
}

// N25Click sets the taught count from the grade: 8 for grade 6, 9 for 7, 10 for 8 and 11. It also
// clears ExtraStudyFlags[2] and hides N9Items[3]. VersionLabel has text for 0 and 3 and empty text
// for 4.
TEST(ClassLoader, N25ClickAndVersionLabels) {
  const struct {
    int grade, taught;
  } cases[] = {{6, 8}, {7, 9}, {8, 10}, {11, 10}};
  for (const auto& c : cases) {
    classdata::ClassState state;
    matrix::MatrixState ms;
    state.model.ClassGrade = c.grade;
    state.model.ExtraStudyFlags[2] = 1;
    matrix::N25Click(state, ms);
    EXPECT_EQ(state.model.TaughtSubjectCount, c.taught);
    EXPECT_EQ(state.model.ExtraStudyFlags[2], 0);
    EXPECT_FALSE(ms.N9Items[3].visible);
  }
  EXPECT_EQ(matrix::VersionLabel(0), "Загружена версия 0");
  EXPECT_EQ(matrix::VersionLabel(3), "Загружена версия 3");
  EXPECT_EQ(matrix::VersionLabel(4), "");
}

// OptimalMark takes k = 5 × slot2, so 10 gives 50, 20 gives 100, 5 gives 25 and 15 gives 75. Below
// 50 the mark is (n − 2) / 50 × k + 2; above 50 it is n + (5 − n) / 50 × (k − 50), so 3.8 at k =
// 100 gives 5. A result of exactly 2 comes back as 0.
TEST(ClassLoader, OptimalMark) {
  const struct {
    double slot2, national, mark;
  } cases[] = {
      {10, 3.8, 3.8},           // k = 50: the first formula gives n
      {0, 3.8, 0},              // 2 exactly is shown as 0
      {20, 3.8, 5},             // k = 100
      {5, 4, 3},                // (4 − 2) / 50 × 25 + 2
      {15, 4, 4.5},             // 4 + 1 / 50 × 25
      {10, 2, 0},               // n = 2 and k = 50: 2
  };
  for (const auto& c : cases)
    EXPECT_NEAR(matrix::OptimalMark(c.slot2, c.national), c.mark, 1e-12) << c.slot2 << " " << c.national;
}

// EnableClassCommands turns on the six commands for every version and N9 only above version 2.
// DisableClassCommands turns off all seven.
TEST(ClassLoader, CommandsEnableAndDisable) {
  classdata::ClassModel m;
  matrix::MatrixState ms;
  for (int version : {0, 2, 3}) {
    m.DataVersion = version;
    matrix::EnableClassCommands(m, ms);
    EXPECT_TRUE(ms.AdvGlassButton2Enabled && ms.AdvGlassButton_ExcelEnabled && ms.N4Enabled && ms.N5Enabled &&
                ms.N7Enabled && ms.N8Enabled);
    EXPECT_EQ(ms.N9Enabled, version > 2);
    matrix::DisableClassCommands(ms);
    EXPECT_FALSE(ms.AdvGlassButton2Enabled || ms.AdvGlassButton_ExcelEnabled || ms.N4Enabled || ms.N5Enabled ||
                 ms.N7Enabled || ms.N8Enabled || ms.N9Enabled);
  }
}

}  // namespace
