/*
 * Checks the grid text written by online::FormatGridText and read by ParseGridText, and the file
 * readers and writers built on them. The format is a column count line, a row count line, then
 * every cell column by column, in CP1251 with CR LF. A refused text leaves the target grid as it
 * was. GetPup and GetPrep read downloaded bodies of the two tables, and LoadStringGridOnLine
 * applies the same number checks, chosen by the file's suffix. Later tests cover the decoded
 * mirror of a body's start and the row-by-row dump into the online data folder under HOME.
 */
#include "online/gridtext.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/limitedchild.h"
#include "common/nonfiles.h"
#include "common/nonumbertexts.h"
#include "fixtures/classgenerator.h"
#include "numbercells.h"
#include "platform/codepage.h"
#include "platform/numbertext.h"
#include "platform/recordingui.h"
#include "platform/safefile.h"

namespace {

namespace fs = std::filesystem;
using online::FormatGridText;
using online::ParseGridText;
using grids::StringGrid;

// Binary mode keeps CR LF pairs and CP1251 bytes exactly as written.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TempDir {
 public:
  TempDir() {
    // The process id and a per-process counter keep apart the directories of parallel test runs
    // and of several TempDirs in one test.
    path_ = fs::temp_directory_path() / ("talveria-gridtext-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(counter_++));
    fs::create_directories(path_);
  }
  // Removes the directory together with everything the test wrote into it.
  ~TempDir() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  static inline int counter_ = 0;
  fs::path path_;
};

// The grid is 24 columns by 11 rows. Cells where (c + r) % 5 == 0 stay empty, e.g. (0, 0) and (1,
// 4), so empty lines are exercised. Two Cyrillic cells exercise CP1251.
StringGrid TeachersLikeGrid() {
  StringGrid grid(24, 11);
  for (int c = 0; c < 24; ++c)
    for (int r = 0; r < 11; ++r)
      if ((c + r) % 5 != 0) grid.SetCell(c, r, "c" + platform::IntegerText(c) + "r" + platform::IntegerText(r));
  grid.SetCell(0, 1, "Алгебра");
  grid.SetCell(22, 3, "Хим");
  return grid;
}

TEST(GridText, RoundTripThroughAFileKeepsEveryCellAndWritesCp1251WithCrLf) {
  TempDir dir;
  const StringGrid grid = TeachersLikeGrid();
  // Named as no table is (".17p", ".17s"), the file's cells are text, whatever they hold.
  const std::string file = (dir.path() / "62004592.txt").string();
  online::SaveGridText(grid, file);

  const std::string bytes = ReadBytes(file);
  size_t lines = 0;
  for (size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\n') {
      ++lines;
      ASSERT_GT(i, 0u);
      EXPECT_EQ(bytes[i - 1], '\r');
    }
  EXPECT_EQ(lines, 266u);  // 2 + 24 × 11
  // Columns come first: 24 then 11, 8 bytes in all. Cell (0, 0) is empty because (0 + 0) % 5 == 0,
  // so its line is only CR LF at bytes 8–9, and cell (0, 1) starts at byte 10.
  EXPECT_EQ(bytes.substr(0, 8), "24\r\n11\r\n");
  // Cell (0, 1) is line 4; it is stored in CP1251.
  EXPECT_EQ(bytes.substr(8 + 2, platform::codepage::Utf8ToCp1251("Алгебра").size() + 2),
            platform::codepage::Utf8ToCp1251("Алгебра") + "\r\n");
  // The last cell ends with CR LF as well, so the file ends in a line feed.
  EXPECT_EQ(bytes.back(), '\n');

  StringGrid back;
  online::LoadGridText(back, file);
  EXPECT_EQ(back, grid);
  StringGrid online_back(3, 3);
  // The 3 × 3 starting size gives way to the file's counts, so the loaded grid still equals the
  // saved one.
  online::LoadStringGridOnLine(online_back, file);
  EXPECT_EQ(online_back, grid);
}

TEST(GridText, CellsAreWrittenColumnByColumnAndEmptyCellsAreEmptyLines) {
  StringGrid grid(2, 3);
  grid.SetCell(0, 0, "a");
  grid.SetCell(1, 0, "b");
  grid.SetCell(1, 2, "f");
  // Column 0 yields a, empty, empty; column 1 yields b, empty, f. Rows are the inner loop.
  EXPECT_EQ(FormatGridText(grid), "2\r\n3\r\na\r\n\r\n\r\nb\r\n\r\nf\r\n");
  StringGrid back;
  ParseGridText(FormatGridText(grid), back);
  EXPECT_EQ(back, grid);
}

// Reading accepts a lone LF, a missing final line end and blanks around the counts. It stops after
// columns × rows cells, so nothing later is read.
TEST(GridText, BodiesThatReadTheSame) {
  StringGrid expected(2, 2);
  expected.SetCell(0, 0, "a");
  expected.SetCell(0, 1, "b");
  expected.SetCell(1, 0, "c");
  expected.SetCell(1, 1, "d");
  const struct {
    const char* name;
    std::string body;
  } cases[] = {
      {"CR LF", "2\r\n2\r\na\r\nb\r\nc\r\nd\r\n"},
      {"LF alone", "2\n2\na\nb\nc\nd\n"},
      {"no final line end", "2\r\n2\r\na\r\nb\r\nc\r\nd"},
      {"trailing lines ignored", "2\r\n2\r\na\r\nb\r\nc\r\nd\r\nmore\r\n\r\n7\r\n"},
      {"blanks around the counts", " 2 \r\n2\r\na\r\nb\r\nc\r\nd\r\n"},
  };
  for (const auto& c : cases) {
    StringGrid grid;
    ParseGridText(c.body, grid);
    EXPECT_EQ(grid, expected) << c.name;
  }
}

TEST(GridText, AShortBodyGivesEmptyCells) {
  StringGrid grid;
  // Three columns by two rows, but only three cell lines. They fill (0,0), (0,1) and (1,0), and
  // the other three cells stay empty.
  ParseGridText("3\r\n2\r\na\r\nb\r\nc\r\n", grid);
  ASSERT_EQ(grid.ColCount(), 3);
  ASSERT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.Cell(0, 0), "a");
  EXPECT_EQ(grid.Cell(0, 1), "b");
  EXPECT_EQ(grid.Cell(1, 0), "c");
  EXPECT_EQ(grid.Cell(1, 1), "");
  EXPECT_EQ(grid.Cell(2, 1), "");

  StringGrid counts_only;
  ParseGridText("24\r\n11\r\n", counts_only);
  // Counts alone give an empty grid of that size.
  EXPECT_EQ(counts_only, StringGrid(24, 11));
}

TEST(GridText, BadCountsAreErrorsAndLeaveTheGridAsItWas) {
  // In turn these are: no text, a missing row count, a count that is no number, a real count, an
  // empty count, a negative count, 20000 columns, 257 columns, 257 rows, and 10000 × 10000.
  const char* const bodies[] = {"", "24\r\n", "x\r\n2\r\na\r\n", "2\r\n2.5\r\n", "2\r\n\r\n", "-1\r\n3\r\n",
                                "20000\r\n1\r\n", "257\r\n1\r\n", "1\r\n257\r\n", "10000\r\n10000\r\n"};
  for (const char* body : bodies) {
    StringGrid grid(1, 1);
    grid.SetCell(0, 0, "kept");
    EXPECT_ANY_THROW(ParseGridText(body, grid)) << body;
    // After the throw the grid still holds its old cell and width.
    EXPECT_EQ(grid.Cell(0, 0), "kept") << body;
    EXPECT_EQ(grid.ColCount(), 1) << body;
  }
  StringGrid grid;
  // A count that is no number raises platform::ConversionError in particular; the loop above only
  // asks for some exception.
  EXPECT_THROW(ParseGridText("x\r\n2\r\n", grid), platform::ConversionError);
}

// A 1 × 1 grid holding "a", padded with empty lines to `size` bytes.
std::string PaddedBody(size_t size) {
  // The base body is 9 bytes. Empty lines of 2 bytes are added while they fit, then one LF makes
  // up an odd byte. For size 12 the body grows 9, then 11, then 12 with the LF.
  std::string body = "1\r\n1\r\na\r\n";
  while (body.size() + 2 <= size) body += "\r\n";
  if (body.size() < size) body += "\n";
  return body;
}

// A 1 × 1 grid holding `cell` (UTF-8, written in CP1251).
std::string OneCellBody(const std::string& cell) {
  // Encoding to CP1251 makes the body's byte length what the cell bound is checked against.
  return "1\r\n1\r\n" + platform::codepage::Utf8ToCp1251(cell) + "\r\n";
}

StringGrid OneCell(const std::string& cell) {
  StringGrid grid(1, 1);
  grid.SetCell(0, 0, cell);
  return grid;
}

// Each count, each cell and the body keep their bounds, whether read from a download or a file;
// a cell is text, whatever number it looks like (the tables judge their numbers). A refused text
// leaves the grid.
TEST(GridText, BodiesAndFilesKeepTheBoundsOfADownload) {
  enum class Refused { kNo, kLength };
  // Ж takes two bytes in UTF-8 but one in CP1251, so this cell is 1024 bytes in the body; the case
  // one byte longer is refused.
  std::string kilobyte;  // 1024 characters, one byte each in CP1251
  for (int i = 0; i < 512; ++i) kilobyte += "Жz";
  // Each case gives a body, whether it must be refused with std::length_error, and, if accepted,
  // the grid it must yield. 256 per count passes and 257 fails. A long line after the last cell
  // passes because it is never read. Texts shaped like numbers, however large or small, stay plain
  // text at this layer.
  const struct {
    const char* name;
    std::string bytes;
    Refused refused;
    StringGrid expected;
  } cases[] = {
      {"10,000 x 10,000 declared in 15 bytes", "10000\r\n10000\r\n", Refused::kLength, {}},
      {"257 columns", "257\r\n1\r\n", Refused::kLength, {}},
      {"257 rows", "1\r\n257\r\n", Refused::kLength, {}},
      {"256 x 256 declared in 12 bytes", "256\r\n256\r\n", Refused::kNo, StringGrid(256, 256)},
      {"padded to the size cap", PaddedBody(online::kMaxGridTextBytes), Refused::kNo, OneCell("a")},
      {"one byte over the size cap", PaddedBody(online::kMaxGridTextBytes + 1), Refused::kLength, {}},
      {"a cell of 1 KiB", OneCellBody(kilobyte), Refused::kNo, OneCell(kilobyte)},
      {"a cell one byte longer", OneCellBody(kilobyte + "7"), Refused::kLength, {}},
      {"a cell of 8 MiB", OneCellBody(std::string((8 << 20) - 16, '7')), Refused::kLength, {}},
      {"a long line after the last cell", OneCellBody("a") + std::string(4 << 20, 'x'), Refused::kNo, OneCell("a")},
      {"the largest number", OneCellBody(" 1E15 "), Refused::kNo, OneCell(" 1E15 ")},
      {"the most negative number", OneCellBody("-1000000000000000,0"), Refused::kNo, OneCell("-1000000000000000,0")},
      {"a number just beyond", OneCellBody("1000000000000001"), Refused::kNo, OneCell("1000000000000001")},
      {"a number beyond a double", OneCellBody("1e400"), Refused::kNo, OneCell("1e400")},
      {"a number beyond a long double", OneCellBody("-2e99999"), Refused::kNo, OneCell("-2e99999")},
      {"a number too small for a long double", OneCellBody("1e-99999"), Refused::kNo, OneCell("1e-99999")},
      {"a key that reads as a number", OneCellBody("3E456789"), Refused::kNo, OneCell("3E456789")},
      {"a tiny number", OneCellBody("1e-300"), Refused::kNo, OneCell("1e-300")},
      {"a text that is no number", OneCellBody("1e400x"), Refused::kNo, OneCell("1e400x")},
  };
  TempDir dir;
  // The same file is truncated and rewritten for each case, so the file reader sees exactly the
  // bytes the string parser saw.
  const std::string file = (dir.path() / "62148517.17p").string();
  for (const auto& c : cases) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
    // Both grids start as one cell holding "kept", to show that a refused text changes neither.
    StringGrid body_grid = OneCell("kept");
    StringGrid file_grid = body_grid;
    switch (c.refused) {
      case Refused::kNo:
        ParseGridText(c.bytes, body_grid);
        online::LoadStringGridOnLine(file_grid, file);
        EXPECT_EQ(body_grid, c.expected) << c.name;
        EXPECT_EQ(file_grid, c.expected) << c.name;
        // continue skips the "kept" checks below, which only refused cases reach.
        continue;
      case Refused::kLength:
        // The string parser and the file reader both refuse with std::length_error, whether a
        // count, a cell or the body size is too large.
        EXPECT_THROW(ParseGridText(c.bytes, body_grid), std::length_error) << c.name;
        EXPECT_THROW(online::LoadStringGridOnLine(file_grid, file), std::length_error) << c.name;
        break;
    }
    EXPECT_EQ(body_grid.Cell(0, 0), "kept") << c.name;
    EXPECT_EQ(file_grid.Cell(0, 0), "kept") << c.name;
  }
}

// The readers of the two tables, downloaded or local, check the columns read as numbers, each as
// what its numbers become; keys, names and columns nothing reads are text. Text that is no number
// is refused in the first and the last row and column that the check walks. A refused table
// leaves the grid as it was.
TEST(GridText, TheTablesReadersCheckTheColumnsReadAsNumbers) {
  // Five pupils make a small generated class. Each case copies it and plants one text in one cell
  // of one table.
  fixtures::ClassSpec spec;
  spec.pupils = 5;
  const fixtures::GeneratedClass plain = fixtures::GenerateClass(spec);
  // pupils_table selects gen.pup, otherwise gen.prep. col and row address the planted cell, and
  // refused says whether both readers must throw.
  struct Case {
    std::string name;
    bool pupils_table;
    int col;
    int row;
    std::string text;
    bool refused;
  };
  // Marks accept 1e15 and a decimal comma. Home minutes accept -10000 but refuse 10001, a
  // fraction, a real or letters. Numbers too small for a double pass. Keys, subject names and
  // columns nothing reads take any text.
  std::vector<Case> cases = {
      {"a pupil key beyond a double", true, 0, 2, "3E456789", false},
      {"a pupil key beyond the bound", true, 0, 2, "12345E67", false},
      {"a pupil key with letters", true, 0, 2, "ABCDEFG", false},
      {"a pupil number key part", true, 95, 2, "1e400", false},
      {"a column nothing reads", true, 44, 2, "1e400", false},
      {"another column nothing reads", true, 60, 2, "-1e400", false},
      {"a mark at the bound of reals", true, 2, 5, "1e15", false},
      {"a mark beyond it", true, 2, 5, "1000000000000001", true},
      {"a mean mark beyond a double", true, 77, 1, "1e400", true},
      {"a mark too small for a double", true, 2, 1, "1e-5000", false},
      {"home minutes at the bound of integers", true, 21, 3, "-10000", false},
      {"home minutes beyond it", true, 21, 3, "10001", true},
      {"home minutes a real", true, 12, 3, "1e-400", true},
      {"home minutes no number", true, 12, 3, "abc", true},
      {"home minutes with a blank before", true, 12, 3, " 45", false},
      {"a mark with a decimal comma", true, 2, 3, "4,5", false},
      {"home minutes with a decimal comma", true, 12, 3, "4,5", true},
      {"home minutes left blank", true, 12, 3, " ", false},
      {"a subject name that reads like no number", false, 0, 4, "nan", false},
      {"the class interest in the last row", true, 101, 5, "2147483647", true},
      {"sociometry of 32 bits", true, 94, 4, "-2147483648", true},
      {"a subject name", false, 0, 4, "1e400", false},
      {"a short subject name", false, 22, 4, "1e400", false},
      {"attention minutes at the bound", false, 6, 10, "10000", false},
      {"attention minutes beyond it", false, 6, 10, "10000.001", true},
      {"attention minutes too small for a double", false, 6, 10, "1e-5000", false},
      {"the attention share, a real", false, 7, 1, "1e15", false},
      {"the overall rating beyond the bound", false, 21, 1, "1e15", true},
      {"the subject number beyond it", false, 23, 1, "10001", true},
      {"a row below the subjects, which a chart's sort may bring up", false, 21, 11, "1e15", true},
      {"text in a row below the subjects", false, 21, 11, "итого", true},
  };
  // Adds each text of nonumbers::kNoNumberTexts in every edge cell, all of which must be refused.
  for (const numbercells::NumberCell& cell : numbercells::EdgeNumberCells(spec.pupils))
    for (const char* text : nonumbers::kNoNumberTexts)
      cases.push_back({std::string(cell.name) + ", " + text, cell.pupils_table, cell.col, cell.row, text, true});
  TempDir dir;
  for (const auto& c : cases) {
    fixtures::GeneratedClass gen = plain;
    StringGrid& table = c.pupils_table ? gen.pup : gen.prep;
    // Grows the table when the row lies below it, as for the row below the subjects, which the
    // readers must still check.
    if (c.row >= table.RowCount()) table.SetRowCount(c.row + 1);
    table.SetCell(c.col, c.row, c.text);
    const std::string body = FormatGridText(c.pupils_table ? gen.pup : gen.prep);
    // The suffix tells LoadStringGridOnLine which table's checks apply: .17s for the pupils, .17p
    // for the teachers.
    const std::string file = (dir.path() / (c.pupils_table ? "62004591.17s" : "62004591.17p")).string();
    std::ofstream(file, std::ios::binary | std::ios::trunc) << body;
    StringGrid downloaded = OneCell("kept");
    StringGrid local = OneCell("kept");
    // Runs the download reader of the same table on the same body.
    const auto download = [&] { c.pupils_table ? online::GetPup(body, downloaded) : online::GetPrep(body, downloaded); };
    if (c.refused) {
      // A refused number raises platform::ConversionError from both readers and leaves both grids
      // holding "kept".
      EXPECT_THROW(download(), platform::ConversionError) << c.name;
      EXPECT_THROW(online::LoadStringGridOnLine(local, file), platform::ConversionError) << c.name;
      EXPECT_EQ(downloaded, OneCell("kept")) << c.name;
      EXPECT_EQ(local, OneCell("kept")) << c.name;
    } else {
      download();
      online::LoadStringGridOnLine(local, file);
      // An accepted text is kept verbatim, blank, comma and exponent included. The download reader
      // is only required not to throw.
      EXPECT_EQ(local.Cell(c.col, c.row), c.text) << c.name;
    }
  }
}

// The local table files are read without waiting on whatever stands at their path.
TEST(GridText, AFileReaderRefusesWhatIsNoFile) {
  TempDir dir;
  // Each entry stands at the table's path but is no plain file. LoadGridText raises
  // std::runtime_error on it and leaves the grid untouched.
  for (const nonfiles::NonFile& f : nonfiles::MakeNonFiles(dir.path(), "62148517.17p")) {
    StringGrid grid = OneCell("kept");
    EXPECT_THROW(online::LoadGridText(grid, f.path), std::runtime_error) << f.what;
    EXPECT_EQ(grid, OneCell("kept")) << f.what;
  }
}

TEST(GridText, TheDownloadBufferMirrorsTheStartOfABody) {
  const size_t cap = online::kMemoMirrorBytes;
  const std::string line(99, 'x');  // 101 bytes with CR LF
  std::string lines;
  while (lines.size() < 2 * cap) lines += line + "\r\n";
  // This is the largest multiple of 101 not above the bound; a bound of 1000 would give 909.
  const size_t whole_lines = cap / 101 * 101;
  // A body up to the bound is shown whole, even if it ends mid-line. A longer body is cut after
  // its last whole line within the bound. A first line longer than the bound is cut at the bound,
  // and CP1251 is decoded to UTF-8.
  const struct {
    const char* name;
    std::string body;
    std::string shown;
  } cases[] = {
      {"a small body whole", "2\r\n1\r\na\r\nb\r\n", "2\r\n1\r\na\r\nb\r\n"},
      {"a body of exactly the bound whole", lines.substr(0, whole_lines) + std::string(cap - whole_lines, 'y'),
       lines.substr(0, whole_lines) + std::string(cap - whole_lines, 'y')},
      {"a longer body up to its last whole line", lines, lines.substr(0, whole_lines)},
      {"a first line longer than the bound cut at it", std::string(3 * cap, 'z') + "\r\n", std::string(cap, 'z')},
      {"CP1251 decoded", platform::codepage::Utf8ToCp1251("Алгебра\r\n"), "Алгебра\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(online::MemoMirrorText(c.body), c.shown) << c.name;
}

TEST(GridText, Cp1251BytesOfACellAreReadAsText) {
  const std::string body = "1\r\n2\r\n" + platform::codepage::Utf8ToCp1251("Русский яз.") + "\r\n" +
                           platform::codepage::Utf8ToCp1251("ёЁ№") + "\r\n";
  StringGrid grid;
  // Cells are decoded from CP1251 to UTF-8 when read and encoded back when formatted, so the body
  // round trips byte for byte.
  ParseGridText(body, grid);
  EXPECT_EQ(grid.Cell(0, 0), "Русский яз.");
  EXPECT_EQ(grid.Cell(0, 1), "ёЁ№");
  EXPECT_EQ(FormatGridText(grid), body);

  // 0x98, which CP1251 leaves undefined, is kept through a read and a write.
  const std::string gap = "1\r\n1\r\n\xD0\x98\x98\r\n";
  // The grid is reused; parsing replaces its two cells with the single cell of this body.
  ParseGridText(gap, grid);
  EXPECT_EQ(FormatGridText(grid), gap);
}

TEST(GridText, DownloadReaders) {
  StringGrid pupils(2, 4);
  pupils.SetCell(0, 0, "key");
  pupils.SetCell(0, 1, "7000002");
  pupils.SetCell(0, 2, "123456789");
  pupils.SetCell(0, 3, "1000001");
  pupils.SetCell(1, 1, "2");
  pupils.SetCell(1, 2, "3");
  pupils.SetCell(1, 3, "1");
  StringGrid pup;
  // GetPup reorders the rows below row 0. Rows 1 to 3 come out as 1000001, 7000002 and 123456789,
  // each keeping its column 1 value, while the header row stays first.
  online::GetPup(FormatGridText(pupils), pup);
  EXPECT_EQ(pup.Cell(0, 0), "key");
  EXPECT_EQ(pup.Cell(0, 1), "1000001");
  EXPECT_EQ(pup.Cell(1, 1), "1");
  EXPECT_EQ(pup.Cell(0, 2), "7000002");
  EXPECT_EQ(pup.Cell(0, 3), "123456789");

  StringGrid prep;
  // GetPrep reads the same body without reordering it.
  online::GetPrep(FormatGridText(pupils), prep);
  EXPECT_EQ(prep, pupils);  // the teachers' table keeps its order
}

TEST(GridText, FileReadersFailOnAMissingFile) {
  TempDir dir;
  StringGrid grid;
  // A missing file raises std::runtime_error, and saving does not create a missing folder.
  EXPECT_THROW(online::LoadGridText(grid, (dir.path() / "none.17p").string()), std::runtime_error);
  EXPECT_THROW(online::SaveGridText(grid, (dir.path() / "no" / "folder.17p").string()), std::runtime_error);
}

TEST(GridDump, RowByRowWithoutCountsIntoTheOnlineDataFolder) {
  StringGrid grid(2, 2);
  grid.SetCell(0, 0, "(0,0)");
  grid.SetCell(1, 0, "(1,0)");
  grid.SetCell(0, 1, "(0,1)");
  grid.SetCell(1, 1, "Щ");
  const std::string expected = "(0,0)\r\n(1,0)\r\n(0,1)\r\n" + platform::codepage::Utf8ToCp1251("Щ") + "\r\n";
  // The dump has no count lines and walks row by row, (0,0), (1,0), (0,1), (1,1), unlike the
  // column order of FormatGridText.
  EXPECT_EQ(online::FormatGridDump(grid), expected);

  TempDir home;
  const char* old_home = std::getenv("HOME");
  const std::string saved = old_home ? old_home : "";
  // HOME points at a temporary folder so the dump lands there; it is restored before the checks.
  setenv("HOME", home.path().c_str(), 1);
  EXPECT_EQ(online::OnLineDataFolder(), home.path().string() + "/ZEV_OnLineDate/");
  platform::RecordingUi ui;
  StringGrid wide(3, 2);
  const std::string path = online::DumpGridTable(wide, ui);
  // The second dump reuses the folder the first one made and overwrites the file.
  online::DumpGridTable(grid, ui);  // the folder exists now; the file is replaced
  if (old_home) setenv("HOME", saved.c_str(), 1);
  else unsetenv("HOME");

  EXPECT_EQ(path, home.path().string() + "/ZEV_OnLineDate/таблица.txt");
  // The four messages match the column and row counts of the two dumps, 3 × 2 and then 2 × 2.
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"3", "2", "2", "2"}));
  // The file holds only the second dump, so it was replaced, not appended to.
  EXPECT_EQ(ReadBytes(path), expected);
}

// With no home folder at all (HOME unset, no password entry) there is no online data folder: the
// dump is refused and nothing is made in the current folder.
TEST(GridDump, WithoutAnyHomeNothingIsWritten) {
  limitedchild::TempFolder current;
  // The child process absorbs the unset HOME and the chdir, leaving the test process as it was.
  // no_password_entry ensures no password entry supplies a home folder either.
  const int rc = limitedchild::RunInChild(
      [&] {
        unsetenv("HOME");
        // Each return code names a failing step: 9 the chdir, 1 no throw, 2 another message, 3
        // something written. 0 means the test passed.
        if (::chdir(current.path().c_str()) != 0) return 9;
        platform::RecordingUi ui;
        try {
          online::DumpGridTable(StringGrid(2, 2), ui);
          return 1;
        } catch (const platform::FileWriteError& e) {
          if (std::string(e.what()) != "Не удается создать файл ZEV_OnLineDate") return 2;
        }
        // Names lists what stands in the current folder; an empty list means the refused dump
        // wrote nothing there.
        return limitedchild::Names(current.path()).empty() ? 0 : 3;
      },
      {.no_password_entry = true});
  limitedchild::ExpectPassed(rc, "no home");
}

}  // namespace
