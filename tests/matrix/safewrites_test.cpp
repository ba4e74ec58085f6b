// Every file the file road writes goes through the safe writer: a link at the target is replaced,
// not followed, and a write that fails (here: a full disk, as a file-size limit) keeps the old
// file byte for byte, with the writer's message.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "common/limitedchild.h"
#include "matrix/file95.h"
#include "matrix/matrixstate.h"
#include "matrix/onlinedatafiles.h"
#include "matrix/resultsfile.h"
#include "matrixtesthelpers.h"
#include "online/gridtext.h"
#include "platform/recordingui.h"
#include "platform/safefile.h"

namespace {

namespace fs = std::filesystem;
using limitedchild::ReadBytes;
using limitedchild::WriteBytes;

// A class of three pupils loaded from "<home>/91.10".
classdata::ClassModel SmallClass(const fs::path& home) {
  // Data version 3 with three pupils and subject minutes 31 to 40 is enough for the results file
  // and the File95 line to be written.
  classdata::ClassModel m;
  m.PupilCount = 3;
  m.DataVersion = 3;
  m.ClassGrade = 9;
  m.ClassLetterIndex = 1;
  m.SchoolNumber = 14;
  m.ClassFileFolder = home.string();
  m.ClassFilePath = (home / "91.10").string();
  for (int s = 1; s <= 10; ++s) m.SubjectHomeMinutes[s] = 30 + s;
  return m;
}

// 1600 cells of text make each grid file well over the 100 bytes checked after a write and over
// the 64-byte size limit.
grids::StringGrid BigGrid() {
  grids::StringGrid g(40, 40);
  for (int c = 0; c < 40; ++c)
    for (int r = 0; r < 40; ++r) g.SetCell(c, r, "ячейка " + platform::IntegerText(c * 100 + r));
  return g;
}

// Each target gives where its file lands under a home and a call that writes it, throwing on
// failure.
struct Target {
  const char* what;
  std::function<fs::path(const fs::path& home)> path;
  std::function<void(const fs::path& home)> write;  // throws on failure
};

std::vector<Target> Targets() {
  return {
      {"results file", [](const fs::path& h) { return h / "91.10R"; },
       [](const fs::path& h) {
         classdata::ClassModel m = SmallClass(h);
         platform::RecordingUi ui;
         matrix::ContrTab(m, "14", ui);
       }},
      {"File95 line", [](const fs::path& h) { return h / "9114.15"; },
       [](const fs::path& h) {
         const classdata::ClassModel m = SmallClass(h);
         const grids::StringGrid grid(139, 33);
         // The File95 line is written into the given folder as "9114.15".
         matrix::AppendFile95Line(m, matrix::BuildFile95Text(m, grid, 14), "14", h.string());
       }},
      {"grid text file", [](const fs::path& h) { return h / "62148517.17p"; },
       [](const fs::path& h) { online::SaveGridText(BigGrid(), (h / "62148517.17p").string()); }},
      {"grid dump", [](const fs::path& h) { return h / "ZEV_OnLineDate" / "таблица.txt"; },
       [](const fs::path&) {
         platform::RecordingUi ui;
         online::DumpGridTable(BigGrid(), ui);
       }},
      {"local online data files", [](const fs::path& h) { return h / "ZEV_OnLineDate" / "62149117.17p"; },
       [](const fs::path& h) {
         const classdata::ClassModel m = SmallClass(h);
         classdata::NationalNorms norms;
         const grids::StringGrid matrix_grid(139, 33);
         classdata::PupilWindowGrids pupils;
         grids::StringGrid prep, pup;
         platform::RecordingUi ui;
         // The builder replaces the prepared table with BigGrid, so the written file is large
         // however empty the class is.
         matrix::WriteOnLineDataFiles(m, norms, matrix_grid, {pupils.Grid_Pup, pupils.Grid_Pup2, pupils.Grid_sociology},
                                      [](grids::StringGrid& g) { g = BigGrid(); }, prep, pup, ui);
       }},
  };
}

// A link to a victim file is placed at each target. Afterwards symlink_status must show a regular
// file over 100 bytes, and the victim must keep its text, so the writer replaced the link instead
// of writing through it.
TEST(SafeWrites, ALinkAtEachTargetIsReplacedNotFollowed) {
  for (const Target& t : Targets()) {
    matrixtest::TempHome home;
    const fs::path target = t.path(home.path());
    fs::create_directories(target.parent_path());
    const fs::path victim = home.path() / "victim";
    WriteBytes(victim, "not to be touched");
    fs::create_symlink(victim, target);
    t.write(home.path());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target))) << t.what;
    EXPECT_GT(fs::file_size(target), 100u) << t.what;
    EXPECT_EQ(ReadBytes(victim), "not to be touched") << t.what;
  }
}

// The write runs in a child process under a file-size limit. The child returns 0 only if the
// writer threw with exactly FileWriteFailedMessage, 1 if it did not throw, and 2 for another
// message. The old bytes must survive, and the folder's names must match those taken before, so no
// partial or leftover files remain.
TEST(SafeWrites, AFullDiskKeepsTheOldFileAtEachTarget) {
  for (const Target& t : Targets()) {
    matrixtest::TempHome home;
    const fs::path target = t.path(home.path());
    fs::create_directories(target.parent_path());
    WriteBytes(target, "the previous file\r\n");
    const auto names = limitedchild::Names(target.parent_path());
    const std::string expected = platform::FileWriteFailedMessage(target.string());
    const int rc = limitedchild::RunInChild(
        [&] {
          try {
            t.write(home.path());
          } catch (const std::runtime_error& e) {
            return e.what() == expected ? 0 : 2;
          }
          return 1;
        },
        {.file_size = 64});
    EXPECT_EQ(rc, 0) << t.what;
    EXPECT_EQ(ReadBytes(target), "the previous file\r\n") << t.what;
    EXPECT_EQ(limitedchild::Names(target.parent_path()), names) << t.what;
  }
}

}  // namespace
