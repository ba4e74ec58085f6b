// GridText: the text form in which a whole grid travels (downloads and the local online data
// files). Line 1 the column count C, line 2 the row count R (heading row included), then the
// cells column by column, one per line: cell (c, r) on line 3 + c * R + r. Lines end in CR LF;
// the bytes are CP1251. Nothing follows the last cell; a reader ignores anything that does.
//
// GridDump: every cell row by row, one per line, CR LF, no counts.
#pragma once

#include <string>
#include <string_view>

#include "grids/stringgrid.h"
#include "platform/ui.h"

namespace online {

// Bounds of every GridText read, downloaded or from a file: the bytes of a body (the download's
// size cap) and each of the two counts. The largest grid costs a few megabytes, whatever the
// counts a body declares.
inline constexpr size_t kMaxGridTextBytes = 8u << 20;
inline constexpr int kMaxGridTextSide = 256;
// Bound of one cell, in bytes (CP1251: one byte a character). The tables hold numbers, pupil keys
// of 7 to 9 characters, headings and subject names (the longest, "Иностранный язык", has 16);
// 1 KiB is some sixty times the longest and still lays out at once in a report's table.
inline constexpr size_t kMaxGridTextCellBytes = 1024;

// The grid as GridText bytes (CP1251, CR LF).
std::string FormatGridText(const grids::StringGrid& grid);

// The column and row counts of a GridText body, without reading the cells. Throws
// platform::ConversionError when a count line is missing or is not a decimal integer.
struct GridTextCounts {
  int cols = 0;
  int rows = 0;
};
GridTextCounts ReadGridTextCounts(std::string_view body);

// Reads a GridText body into `grid` (resized to its counts). Lines end in CR LF or in LF
// alone. A body with fewer cell lines than C * R leaves the missing cells empty; what follows
// the last cell is not read at all, so the work is bounded by the cells. A cell is text: what a
// table's cells must hold is checked by the table's readers below. Throws
// platform::ConversionError for a bad count line, std::length_error for a body over
// kMaxGridTextBytes, a count outside 0..kMaxGridTextSide or a cell over kMaxGridTextCellBytes;
// the grid is then left as it was.
void ParseGridText(std::string_view body, grids::StringGrid& grid);

// Creates or replaces `file_name` with the grid in GridText through the safe writer: a failure
// throws platform::FileWriteError (a std::runtime_error) and leaves the old file as it was.
void SaveGridText(const grids::StringGrid& grid, const std::string& file_name);

// Reads the GridText file `file_name` into `grid`, within the bounds of a download; a ".17p"
// file is a teachers' table and a ".17s" file a pupils' table, whose numbers are checked as a
// download's are (CheckPrepNumbers, CheckPupNumbers). Throws std::runtime_error when the file
// cannot be read or is no regular file (platform::FileReadError: a FIFO or a device is never
// waited on) or holds a cell ParseGridText refuses, std::length_error when it is larger than
// kMaxGridTextBytes or declares a count out of bounds, platform::ConversionError for a bad count
// line or a number its table cannot keep; the grid is then left as it was. The two names are the
// online window's and the matrix window's; they are the same reader.
void LoadStringGridOnLine(grids::StringGrid& grid, const std::string& file_name);
void LoadGridText(grids::StringGrid& grid, const std::string& file_name);

// The download readers: a downloaded body into the teachers' or the pupils' grid, its numbers
// checked (CheckPrepNumbers, CheckPupNumbers) before the grid changes. GetPup sorts the pupil
// rows ascending by column 0, the pupil key. (The teacher keys are built from the teachers' grid
// by TeacherKeys, onlinetables.h.) Throw as ParseGridText, and platform::ConversionError for a
// number the table cannot keep.
void GetPrep(std::string_view body, grids::StringGrid& grid_on_line_prep);
void GetPup(std::string_view body, grids::StringGrid& grid_on_line_pup);

// What the download buffer Memo1 mirrors of a body: its first lines up to kMemoMirrorBytes (cut
// after the last whole line, or at the bound when the first line is longer), as UTF-8 text.
// Seeing the start of a table is what the buffer is for; a body at the size cap costs no more.
inline constexpr size_t kMemoMirrorBytes = 64u << 10;
std::string MemoMirrorText(std::string_view body);

// The local online data folder, "~/ZEV_OnLineDate/" (with the trailing '/'); not created here.
// Without a home folder there is none (HomeFilePath throws).
std::string OnLineDataFolder();
// Creates the folder when it is missing and returns it.
std::string EnsureOnLineDataFolder();

// The grid as GridDump bytes (CP1251, CR LF).
std::string FormatGridDump(const grids::StringGrid& grid);
// Shows the column count, then the row count, then writes the GridDump of the grid to
// "таблица.txt" in the local online data folder (created when missing), replacing the file.
// Returns the file's path. Throws std::runtime_error on an input/output failure; the old file
// then stays as it was.
std::string DumpGridTable(const grids::StringGrid& grid, platform::Ui& ui);

}  // namespace online
