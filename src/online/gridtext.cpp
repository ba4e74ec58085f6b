#include "online/gridtext.h"

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "online/onlinetables.h"
#include "platform/codepage.h"
#include "platform/filereading.h"
#include "platform/homefolder.h"
#include "platform/numbertext.h"
#include "platform/safefile.h"

namespace online {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Splits at LF, dropping one CR before it. A final line end does not start another line. At
// most `count` lines are split off, so the count lines of a large body cost little.
std::vector<std::string_view> SplitLines(std::string_view text, size_t count = std::string_view::npos) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size() && lines.size() < count) {
    size_t end = text.find('\n', start);
    const size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r' && end < text.size()) line.remove_suffix(1);
    lines.push_back(line);
    start = next;
  }
  return lines;
}

// The file's bytes, read no further than past the size bound (a huge file costs no more than a
// body at the cap); what is no regular file (a FIFO, a device, a folder) is refused unread.
std::string ReadFile(const std::string& file_name) {
  return platform::ReadRegularFile(file_name, kMaxGridTextBytes);
}

void CheckBounds(std::string_view body, const GridTextCounts& counts) {
  if (body.size() > kMaxGridTextBytes)
    throw std::length_error("В тексте таблицы больше " + std::to_string(kMaxGridTextBytes) + " байт");
  const auto in_bounds = [](int n) { return n >= 0 && n <= kMaxGridTextSide; };
  if (!in_bounds(counts.cols) || !in_bounds(counts.rows))
    throw std::length_error("Недопустимый размер таблицы: " + std::to_string(counts.cols) + " x " +
                            std::to_string(counts.rows));
}

// A cell is refused when it is longer than a table's cell may be: the rest of the program never
// meets one. `raw` is the cell's CP1251 line, whose bytes are its characters. What a cell holds is
// the table's to judge (CheckPrepNumbers, CheckPupNumbers): a pupil key or a name is text,
// whatever it looks like.
void CheckCell(std::string_view raw, int col, int row) {
  if (raw.size() > kMaxGridTextCellBytes)
    throw std::length_error("Ячейка таблицы длиннее " + std::to_string(kMaxGridTextCellBytes) + " байт (столбец " +
                            std::to_string(col) + ", строка " + std::to_string(row) + ")");
}

// The local copies of the two tables are named by their extension, as the downloads are.
bool EndsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string FormatGridText(const grids::StringGrid& grid) {
  std::string utf8;
  utf8 += platform::IntegerText(grid.ColCount());
  utf8 += kLineEnd;
  utf8 += platform::IntegerText(grid.RowCount());
  utf8 += kLineEnd;
  for (int c = 0; c < grid.ColCount(); ++c)
    for (int r = 0; r < grid.RowCount(); ++r) {
      utf8 += grid.Cell(c, r);
      utf8 += kLineEnd;
    }
  return platform::codepage::Utf8ToCp1251(utf8);
}

GridTextCounts ReadGridTextCounts(std::string_view body) {
  const auto lines = SplitLines(body, 2);
  if (lines.size() < 2) throw platform::ConversionError("В тексте таблицы нет строк с размерами");
  return {platform::ParseInteger(lines[0]), platform::ParseInteger(lines[1])};
}

void ParseGridText(std::string_view body, grids::StringGrid& grid) {
  const GridTextCounts counts = ReadGridTextCounts(body);
  CheckBounds(body, counts);
  grids::StringGrid fresh(counts.cols, counts.rows);
  // Only the count and cell lines are split and decoded; line ends keep their places in UTF-8.
  const size_t wanted = 2 + static_cast<size_t>(counts.cols) * static_cast<size_t>(counts.rows);
  const auto raw = SplitLines(body, wanted);
  for (size_t line = 2; line < raw.size(); ++line) {
    const auto cell = static_cast<int>(line - 2);
    CheckCell(raw[line], cell / counts.rows, cell % counts.rows);
  }
  const size_t used = static_cast<size_t>(raw.back().data() + raw.back().size() - body.data());
  const std::string text = platform::codepage::Cp1251ToUtf8(body.substr(0, used));
  const auto lines = SplitLines(text, wanted);
  size_t line = 2;
  for (int c = 0; c < counts.cols; ++c)
    for (int r = 0; r < counts.rows; ++r, ++line)
      if (line < lines.size()) fresh.SetCell(c, r, std::string(lines[line]));
  grid = std::move(fresh);
}

void SaveGridText(const grids::StringGrid& grid, const std::string& file_name) {
  platform::WriteFileReplacing(file_name, FormatGridText(grid));
}

void LoadStringGridOnLine(grids::StringGrid& grid, const std::string& file_name) {
  grids::StringGrid fresh;
  ParseGridText(ReadFile(file_name), fresh);
  if (EndsWith(file_name, ".17p")) CheckPrepNumbers(fresh);
  if (EndsWith(file_name, ".17s")) CheckPupNumbers(fresh);
  grid = std::move(fresh);
}

void LoadGridText(grids::StringGrid& grid, const std::string& file_name) {
  LoadStringGridOnLine(grid, file_name);
}

void GetPrep(std::string_view body, grids::StringGrid& grid_on_line_prep) {
  grids::StringGrid fresh;
  ParseGridText(body, fresh);
  CheckPrepNumbers(fresh);
  grid_on_line_prep = std::move(fresh);
}

void GetPup(std::string_view body, grids::StringGrid& grid_on_line_pup) {
  grids::StringGrid fresh;
  ParseGridText(body, fresh);
  CheckPupNumbers(fresh);
  fresh.SortRowsByColumn(0, true);
  grid_on_line_pup = std::move(fresh);
}

std::string MemoMirrorText(std::string_view body) {
  std::string_view shown = body.substr(0, kMemoMirrorBytes);
  if (shown.size() < body.size()) {
    const size_t last_end = shown.rfind('\n');
    if (last_end != std::string_view::npos) shown = shown.substr(0, last_end + 1);
  }
  return platform::codepage::Cp1251ToUtf8(shown);
}

std::string OnLineDataFolder() { return platform::HomeFilePath("ZEV_OnLineDate") + "/"; }

std::string EnsureOnLineDataFolder() {
  const std::string folder = OnLineDataFolder();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) throw std::runtime_error("Не удается создать папку " + folder);
  return folder;
}

std::string FormatGridDump(const grids::StringGrid& grid) {
  std::string utf8;
  for (int r = 0; r < grid.RowCount(); ++r)
    for (int c = 0; c < grid.ColCount(); ++c) {
      utf8 += grid.Cell(c, r);
      utf8 += kLineEnd;
    }
  return platform::codepage::Utf8ToCp1251(utf8);
}

std::string DumpGridTable(const grids::StringGrid& grid, platform::Ui& ui) {
  ui.InfoMessage(platform::IntegerText(grid.ColCount()));
  ui.InfoMessage(platform::IntegerText(grid.RowCount()));
  const std::string path = EnsureOnLineDataFolder() + "таблица.txt";
  platform::WriteFileReplacing(path, FormatGridDump(grid));
  return path;
}

}  // namespace online
