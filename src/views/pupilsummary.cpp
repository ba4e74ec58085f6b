/*
 * Lays out and fills a one-pupil summary grid. MakeSummaryGrid sizes it. WriteSummaryLabels writes
 * the headings in row 0, the labels in column 0 and the national values in column 2.
 * ASG_ExportInfo writes one pupil's values in column 1, copies rows 2 to 9 into column 3 and
 * writes Quality words in column 4. The two writers touch different cells, so either may run
 * first.
 */
#include "views/pupilsummary.h"

#include <array>
#include <stdexcept>

#include "platform/numbertext.h"

namespace views {

using platform::IntegerText;

namespace {

struct SummaryRow {
  const char* label;
  const char* national;  // nullptr: no national value
};

// Rows 1 to 29; row 1's and row 10's national values come from the norms.
const std::array<SummaryRow, 29> kRows = {{
    {"Среднесуточн. домашняя нагрузка в мин", nullptr},
    {"Средняя дом. нагрузка по 1 предмету в абс. шкале", "10"},
    {"Знания за ед. нагрузки (1 урок + 1 дом. задание)", "10"},
    {"Память", "10"},
    {"Интерес к учебе", "10"},
    {"Уровень развития", "10"},
    {"Специализация Физ-мат", "10"},
    {"Специализация Хим-био", "10"},
    {"Специализация Гуманит", "10"},
    {"Средняя оценка в 5-балльной шкале", nullptr},
    {"Средняя четвертная оценка в абсолютной шкале", "10"},
    {"Культура", "10"},
    {"Потребность в знаниях", "10"},
    {"Доброжелательность", "10"},
    {"Самооценка", "10"},
    {"ПРОФЕССИОНАЛЬНАЯ СПЕЦИАЛИЗАЦИЯ", nullptr},
    {"Военное образование", "7"},
    {"Педагогическое", "11"},
    {"Религиозное", "5"},
    {"Спортивное", "7"},
    {"Экономическое", "11"},
    {"Художественно-эстетическое", "10"},
    {"Юридическое", "11"},
    {"Профессиональная ценность", "10"},
    {"СОЦИОЛОГИЧЕСКИЙ ОПРОС (% выборки)", nullptr},
    {"Коммуникабельность %", "7"},
    {"Лидерские качества %", "4"},
    {"Физическое развитие %", "3"},
    {"Интеллектуальное развитие %", "3"},
}};

}  // namespace

grids::StringGrid MakeSummaryGrid() { return grids::StringGrid(kSummaryCols, kSummaryRows); }

void WriteSummaryLabels(grids::StringGrid& grid, const classdata::NationalNorms& norms) {
  grid.SetCell(0, 0, "ОСНОВНЫЕ ПОКАЗАТЕЛИ ПО 10 (!) ПРЕДМЕТАМ");
  grid.SetCell(1, 0, "значение");
  grid.SetCell(2, 0, "средн по РФ");
  grid.SetCell(3, 0, "средн в кл");
  grid.SetCell(4, 0, "коммент");
  // Row n takes kRows[n - 1], so row 17 gets "Военное образование" with national value 7; rows
  // with a null national value keep column 2 empty.
  for (int row = 1; row < kSummaryRows; ++row) {
    const SummaryRow& r = kRows[static_cast<size_t>(row - 1)];
    grid.SetCell(0, row, r.label);
    if (r.national != nullptr) grid.SetCell(2, row, r.national);
  }
  // Rows 1 and 10 have no fixed national value, so they are filled here from the norms, after the
  // loop.
  grid.SetCell(2, 1, IntegerText(norms.NationalDailyHomeMinutes));
  grid.SetCell(2, 10, platform::RealText(norms.NationalMarkLine));
}

// Worked grades: 7 is "невысокое", 10 is "норма", 12 is "хорошо" and 13 is "высокое".
std::string Quality(int value) {
  if (value < 8) return "невысокое";
  if (value <= 10) return "норма";
  if (value <= 12) return "хорошо";
  return "высокое";
}

std::string WordSavedMessage(const std::string& path) { return "Документ сохранен: " + path; }

std::string CellRef(int row, int column) {
  if (column < 1 || column > 26) throw std::out_of_range("Столбец вне диапазона A..Z");
  // Column 1 becomes 'A' (64 + 1 = 65) and column 26 becomes 'Z', so CellRef(3, 2) gives "B3"; the
  // row is not checked.
  return std::string(1, static_cast<char>(64 + column)) + IntegerText(row);
}

void ASG_ExportInfo(grids::StringGrid& grid, const classdata::ClassModel& model, int pupil) {
  // A pupil outside 1..kMaxPupils throws before any cell is written.
  if (pupil < 1 || pupil > classdata::kMaxPupils) throw std::out_of_range("Номер ученика вне диапазона");
  const auto a = static_cast<size_t>(pupil);
  grid.SetCell(1, 1, IntegerText(model.DailyHomeLoad[a]));
  for (int row = 2; row <= 9; ++row) {
    const int v = model.PupilIndicators[a][static_cast<size_t>(row - 2)];
    grid.SetCell(1, row, IntegerText(v));
    grid.SetCell(3, row, IntegerText(v));
    grid.SetCell(4, row, Quality(v));
  }
  grid.SetCell(1, 10, platform::RealText(platform::RoundToDigits(model.PupilMeanMark[a], 2)));
  // Column 4 of row 10, like row 11, is graded from PupilMark20 and not from the mean mark in
  // column 1.
  grid.SetCell(4, 10, Quality(model.PupilMark20[a]));
  grid.SetCell(1, 11, IntegerText(model.PupilMark20[a]));
  grid.SetCell(4, 11, Quality(model.PupilMark20[a]));

  const bool psychology = model.DataVersion >= 2;
  const auto& psy = model.PupilPsychology[a];
  for (int slot = 1; slot <= 12; ++slot) {
    // Row 16, the specialisation heading, is skipped: slot 4 goes to row 15, slot 5 to row 17 and
    // slot 12 to row 24. psy is read from index 1, so psy[0] is never used.
    const int row = slot <= 4 ? 11 + slot : 12 + slot;  // rows 12..15, then 17..24
    grid.SetCell(1, row, psychology ? IntegerText(psy[static_cast<size_t>(slot)]) : "-");
  }
  // Sociometry fills rows 26 to 29 only for version 4 exactly, while psychology needs version 2 or
  // higher; otherwise a "-" is written.
  const bool sociometry = model.DataVersion == 4;
  const std::array<int, 4> socio = {model.SociometryCommunication[a], model.SociometryLeadership[a],
                                    model.SociometrySport[a], model.SociometryKnowledge[a]};
  for (int i = 0; i < 4; ++i)
    grid.SetCell(1, 26 + i, sociometry ? IntegerText(socio[static_cast<size_t>(i)]) : "-");
}

}  // namespace views
