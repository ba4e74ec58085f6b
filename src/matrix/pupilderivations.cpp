/*
 * Turns a loaded class file's raw pupil records into the model's per-pupil tables and the pupils'
 * window grids. ReadPupilRow converts every cell a row needs into a PupilRowNumbers, using fixed
 * column blocks for version 0 and wider ones for version 2, where slot 6 is chosen per row by
 * Version2Column. DeriveClassFilePupils converts all rows first and then writes in numbered steps.
 * Its final step relabels a version-2 file as version 1 from a marker in the first record.
 */
#include "matrix/pupilderivations.h"

#include <vector>

#include "platform/numbertext.h"

namespace matrix {

namespace {

using platform::IntegerText;
using platform::DataNumber;
using platform::ParseDataInteger;
using platform::ParseDataReal;
using platform::RealText;
using platform::RoundHalfEven;
using platform::RoundToInt;
using platform::RoundToDigits;
using platform::TrimBlanks;

constexpr const char* kGridPupHeaders[] = {"Фамилия", "ДомНагрМин", "Нгрз100", "Знания", "Память", "Интерес",
                                           "Развитие", "Физ-мат", "Хим-био", "Гуманит", "Оценка5", "Оценка100"};
constexpr const char* kGridPup2Headers[] = {"Фамилия", "СумНагрузка", "Культура", "ПотрЗнан", "Доброжел",
                                            "Самооценка", "Военое", "Педагог", "Религиозн", "Спортивное",
                                            "Экономич", "ХудЭст", "Юридическ", "ПрофЦенность"};

// These are the starting columns of each per-subject block in a raw row: version 0 blocks are 7
// columns apart (9, 16, 23…) and version 2 blocks are 12 apart (14, 26, 38…).
struct Layout {
  int subjects;  // model slots filled per pupil
  int marks, interest, attention, home, fifth, indicators;
};
constexpr Layout kLayoutV0{7, 9, 16, 23, 30, 37, 51};
constexpr Layout kLayoutV2{10, 14, 26, 38, 50, 62, 86};

// The pupils' numbers are quantities: integers within the bound of outside data.
int IntCell(const grids::StringGrid& raw, int col, int row) { return ParseDataInteger(raw.Cell(col, row)); }

// Version 0 maps slot s straight to base + s − 1. In version 2 the column can differ from row to
// row, because slot 6 depends on the row's own cell.
int ColumnOf(const grids::StringGrid& raw, int row, int base, int slot, bool v2) {
  return v2 ? Version2Column(raw, row, base, slot) : base + slot - 1;
}

// Slot of the class mark column j (version 2: file subjects 6 and 8 both count for slot 6).
int MarkSlotV2(int j) {
  // Columns 14–18 are slots 1–5, 20 is slot 7 and 22–24 are slots 8–10, matching Version2Column
  // with base 14.
  if (j <= 18) return j - 13;
  switch (j) {
    case 19: case 21: return 6;
    case 20: return 7;
    default: return j - 14;  // 22, 23, 24 -> 8, 9, 10
  }
}

// Mean of the values of columns first..last of the row that are not 0; false when all are 0.
bool NonZeroMean(const grids::StringGrid& raw, int row, int first, int last, long double& mean) {
  // Zeros count as missing values, so cells 4, 0, 5 give 9 / 2 = 4.5.
  long long sum = 0;
  int count = 0;
  for (int c = first; c <= last; ++c) {
    const int value = IntCell(raw, c, row);
    if (value == 0) continue;
    sum += value;
    ++count;
  }
  if (count == 0) return false;
  mean = static_cast<long double>(sum) / count;
  return true;
}

void CountMark(classdata::MarkCounts& c, const std::string& mark) {
  // Only the exact texts 2 to 5 are counted; anything else, such as 0 or an empty cell, leaves the
  // counts as they were.
  if (mark == "2") ++c.Count2;
  else if (mark == "3") ++c.Count3;
  else if (mark == "4") ++c.Count4;
  else if (mark == "5") ++c.Count5;
}

}  // namespace

int Version2Column(const grids::StringGrid& raw, int row, int base, int slot) {
  if (slot <= 5) return base + slot - 1;
  // With base 14, this reads column 19, or column 21 when column 19 holds 0.
  if (slot == 6) return TrimBlanks(raw.Cell(base + 5, row)) == "0" ? base + 7 : base + 5;
  if (slot == 7) return base + 6;
  return base + slot;  // 8, 9, 10 -> file subjects 9, 10, 11
}

long long HomeLoadIndex(const grids::StringGrid& raw, int row, int version) {
  auto h = [&](int col) { return static_cast<long long>(IntCell(raw, col, row)); };
  if (version == 2) {
    // Version 2 weighs the home-minute columns 50–60 and scales by 4/25. Version 0 weighs columns
    // 30–36 and scales by 4/21; e.g. with every cell 10 it gives 210 / 21 × 4 = 40.
    const long long sum = 5 * h(50) + 3 * h(51) + 2 * h(52) + 3 * h(53) + 2 * h(54) + 3 * h(55) + 3 * h(56) +
                          3 * h(57) + 2 * h(58) + 2 * h(59) + 2 * h(60);
    return RoundHalfEven(static_cast<long double>(sum) / 25 * 4);
  }
  const long long sum = 5 * h(30) + 3 * h(31) + 2 * h(32) + 3 * h(33) + 2 * h(34) + 3 * h(35) + 3 * h(36);
  return RoundHalfEven(static_cast<long double>(sum) / 21 * 4);
}

bool PupilMeanMarkOf(const grids::StringGrid& raw, int row, int version, long double& mean) {
  return NonZeroMean(raw, row, version == 2 ? 14 : 9, version == 2 ? 25 : 15, mean);
}

std::array<int, 13> PsychologyValues(const std::array<long double, 5>& f, int development, int study_interest,
                                     int humanities, int absolute_load) {
  // Each value mixes the five extra-study fields with four indicators. Terms such as 20 − 2·F103
  // or 20 − I3 make a higher input lower the result; e.g. the first value with F102 = 5 and F103 =
  // 5 is (60 + 10) / 7 = 10.
  const long double F100 = f[0], F101 = f[1], F102 = f[2], F103 = f[3], F104 = f[4];
  const long double D = development, I3 = study_interest, I7 = humanities, I0 = absolute_load;
  const long double v[13] = {
      (12 * F102 + (20 - 2 * F103)) / 7,
      (4 * F101 + 2 * D + I3) / 5,
      (I3 + D) / 2,
      (2 * F101 + 2 * F103 + 3 * I3 + 2 * (20 - 2 * F104)) / 7,
      (2 * F104 + 2 * F102 + (20 - 2 * F103) + (20 - I3)) / 4,
      (6 * F102 + 10 * F104 + D) / 9,
      (2 * F101 + D + I7 + I0 + I3) / 5,
      (10 * F103 + I7 + 2 * (20 - 2 * F104)) / 8,
      (12 * F102 + D) / 7,
      (4 * F100 + D) / 3,
      (2 * F101 + I3 + D + I7) / 4,
      (2 * F100 + D + I7) / 3,
      (2 * F102 + I3 + 3 * D) / 5,
  };
  std::array<int, 13> out{};
  for (int k = 0; k < 13; ++k) out[k] = RoundToInt(v[k]);
  return out;
}

PupilRowNumbers ReadPupilRow(const grids::StringGrid& raw, int row, int version) {
  const bool v2 = version == 2;
  const Layout& L = v2 ? kLayoutV2 : kLayoutV0;
  PupilRowNumbers p;
  for (int s = 1; s <= L.subjects; ++s) {
    // Every block goes through ColumnOf, so in version 2 each block makes its own slot-6 choice
    // from its own cell.
    p.marks[s] = IntCell(raw, ColumnOf(raw, row, L.marks, s, v2), row);
    p.interest[s] = IntCell(raw, ColumnOf(raw, row, L.interest, s, v2), row);
    p.attention[s] = IntCell(raw, ColumnOf(raw, row, L.attention, s, v2), row);
    p.home[s] = IntCell(raw, ColumnOf(raw, row, L.home, s, v2), row);
    p.fifth[s] = IntCell(raw, ColumnOf(raw, row, L.fifth, s, v2), row);
  }
  for (int k = 0; k < 8; ++k) p.indicators[static_cast<size_t>(k)] = IntCell(raw, L.indicators + k, row);
  p.home_load_index = HomeLoadIndex(raw, row, version);
  p.has_mean = PupilMeanMarkOf(raw, row, version, p.mean);

  long double attention = 0;
  // The attention block's columns (23–29 or 38–49) are averaged without zeros and rounded with
  // RoundHalfEven. A row of all zeros gives 0.
  p.mean_attention = NonZeroMean(raw, row, v2 ? 38 : 23, v2 ? 49 : 29, attention)
                         ? static_cast<double>(RoundHalfEven(attention))
                         : 0.0;

  // In version 2 the class-mark range stops at 24 while the pupil mean reads up to 25, so column
  // 25 counts for the pupil's mean but for no subject.
  const int first = v2 ? 14 : 9;
  const int last = v2 ? 24 : 15;
  // Reals of the file are within the bounds of outside data, or the file is refused; the five
  // values of the extra study become the psychological values, which are integers.
  for (int j = first; j <= last; ++j)
    p.class_marks[static_cast<size_t>(j - first)] = ParseDataReal(TrimBlanks(raw.Cell(j, row)));
  // Version 0 has no fields 100–104, so f100_104 stays at zero.
  if (v2)
    for (int k = 0; k < 5; ++k)
      p.f100_104[static_cast<size_t>(k)] = ParseDataReal(TrimBlanks(raw.Cell(100 + k, row)), DataNumber::kRoundedReal);
  return p;
}

void DeriveClassFilePupils(classdata::ClassModel& m, MatrixState& matrix, classdata::TechnicalIndicators& tech) {
  const grids::StringGrid& raw = matrix.AdvStringGridOld;
  auto& pup = matrix.pupils.Grid_Pup;
  auto& pup2 = matrix.pupils.Grid_Pup2;
  const int n = m.PupilCount;
  const int version = m.DataVersion;
  const bool v2 = version == 2;
  // For any other version, only the headings, the row counts and the class-size and gender
  // indicators are set, and no raw row is read.
  const bool parsed = version == 0 || v2;

  // Every row is converted first, so a bad cell stops the derivations before they write.
  std::vector<PupilRowNumbers> rows;
  if (parsed)
    for (int w = 1; w <= n; ++w) rows.push_back(ReadPupilRow(raw, w, version));
  // This maps pupil w (counted from 1) to rows[w − 1]. It is only used under parsed, since rows is
  // empty otherwise.
  auto row_of = [&rows](int w) -> const PupilRowNumbers& { return rows[static_cast<size_t>(w - 1)]; };

  // 1. Headings and row counts; the pupils' Grid_Pup2 is sized here too since step 2 writes it.
  for (int c = 0; c < 12; ++c) pup.SetCell(c, 0, kGridPupHeaders[c]);
  matrix.Grid_PupOld.SetRowCount(n + 1);
  pup.SetRowCount(n + 1);
  pup2.SetRowCount(n + 1);
  classdata::ComputeClassSizeIndicators(m, tech);
  classdata::ComputeGenderShares(m, raw, tech);

  // 2. Per pupil.
  if (parsed) {
    const Layout& L = v2 ? kLayoutV2 : kLayoutV0;
    for (int w = 1; w <= n; ++w) {
      const PupilRowNumbers& p = row_of(w);
      for (int s = 1; s <= L.subjects; ++s) {
        m.PupilSubjectMarks[w][s] = p.marks[s];
        m.PupilSubjectInterest[w][s] = p.interest[s];
        m.PupilAttentionMinutes[w][s] = p.attention[s];
        m.PupilHomeMinutes[w][s] = p.home[s];
        m.PupilSubjectFifthValues[w][s] = p.fifth[s];
      }
      for (int k = 0; k < 8; ++k) m.PupilIndicators[w][k] = p.indicators[static_cast<size_t>(k)];

      pup.SetCell(0, w, raw.Cell(0, w));
      for (int k = 0; k < 8; ++k) pup.SetCell(2 + k, w, IntegerText(m.PupilIndicators[w][k]));
      pup.SetCell(1, w, IntegerText(p.home_load_index));

      if (p.has_mean) {
        // The mean mark keeps two decimals. The 20-point mark maps mean 2 to 0, and mean 5 to (5 −
        // 2) × 6.6666 = 19.9998 before rounding.
        const double mean100 = RoundToDigits(p.mean, 2);
        const int mark20 = RoundToInt((p.mean - 2) * 6.6666L);
        for (auto* g : {&pup, &pup2}) {
          g->SetCell(10, w, RealText(mean100));
          g->SetCell(11, w, IntegerText(mark20));
        }
        m.PupilMeanMark[w] = mean100;
        m.PupilMark20[w] = mark20;
      } else {
        // No mark but 0: no mean; the pupil keeps the reset's 0 and the grids stay empty.
        for (auto* g : {&pup, &pup2}) {
          g->SetCell(10, w, "");
          g->SetCell(11, w, "");
        }
        m.PupilMeanMark[w] = 0;
        m.PupilMark20[w] = 0;
      }
      m.PupilMeanAttention[w] = p.mean_attention;
    }

    // 3. Class marks per subject and mark counts.
    auto& teachers5 = matrix.teachers.AdvStringGrid5;
    const int first = v2 ? 14 : 9;
    const int last = v2 ? 24 : 15;
    for (int j = first; j <= last; ++j) {
      // Version 0 maps columns 9–15 to slots 1–7 one to one. In version 2, columns 19 and 21 both
      // land on slot 6, so that slot's sum gathers both.
      const int slot = v2 ? MarkSlotV2(j) : j - 8;
      for (int w = 1; w <= n; ++w) {
        const std::string cell = TrimBlanks(raw.Cell(j, w));
        m.SubjectMarkSum[slot] += static_cast<double>(row_of(w).class_marks[static_cast<size_t>(j - first)]);
        CountMark(m.GradeCounts[slot], cell);
        // GradeCounts[0] collects the mark counts over all subjects together.
        CountMark(m.GradeCounts[0], cell);
      }
      // The divisor is the whole class, so a pupil without a mark still counts. For slot 6 in
      // version 2 this runs twice, and the value after column 21 is added is the one that stays.
      m.SubjectMark5[slot] = m.SubjectMarkSum[slot] / n;
      teachers5.SetCell(slot, 1, RealText(RoundToDigits(m.SubjectMark5[slot], 2)));
      // Only in version 2 do slots 6 and above also go into column 1 of the teachers' copy grid,
      // one row per slot.
      if (v2 && slot >= 6) matrix.teachers.Grid_Prep_Copy.SetCell(1, slot, RealText(RoundToDigits(m.SubjectMark5[slot], 2)));
    }
  }

  // 4. Rows and headings of the psychology grids.
  matrix.Grid_Pup2.SetRowCount(n + 1);
  pup2.SetRowCount(n + 1);
  for (int c = 0; c < 14; ++c) matrix.Grid_Pup2.SetCell(c, 0, kGridPup2Headers[c]);

  // 5., 6. Names, home-load index and, for version 2, the psychological values.
  if (parsed) {
    for (int w = 1; w <= n; ++w) {
      const PupilRowNumbers& p = row_of(w);
      pup2.SetCell(0, w, raw.Cell(0, w));
      pup2.SetCell(1, w, IntegerText(p.home_load_index));
      // Version 0 stops here: without extra-study fields its pupils get no psychological values.
      if (!v2) continue;
      const auto& ind = m.PupilIndicators[w];
      // The indicators read here were stored in step 2, so this step must stay after it.
      const auto psy = PsychologyValues(p.f100_104, ind[classdata::kDevelopment], ind[classdata::kStudyInterest],
                                        ind[classdata::kHumanities], ind[classdata::kAbsHomeLoad]);
      for (int k = 0; k < 13; ++k) m.PupilPsychology[w][k] = psy[k];
      // Grid columns 2–13 take fields 1–12; field 0 is kept only in the model.
      for (int k = 1; k <= 12; ++k) pup2.SetCell(k + 1, w, IntegerText(psy[k]));
    }
  }

  // 7. Version 1 is a version-2 file marked by −1 in field 100 of the first record.
  if (v2 && n >= 1 && row_of(1).f100_104[0] == -1) m.DataVersion = 1;
}

}  // namespace matrix
