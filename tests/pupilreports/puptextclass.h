// Builds pupil text reports of synthetic classes the way the online road opens them: the
// generated tables are "downloaded" through a stand-in HTTP client, matched and prepared.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/fetchedclass.h"
#include "pupilreports/pupiltextreport.h"

namespace puptexttest {

// A class fetched by the code of one of its pupils, with the reports that code opens.
using FetchedClass = fixtures::FetchedClass;

// `number_code`: fetch by the pupil's number code (individual report) instead of his key.
inline std::unique_ptr<FetchedClass> Fetch(const fixtures::ClassSpec& spec, int pupil_index = 0,
                                           bool number_code = false) {
  auto f = std::make_unique<FetchedClass>();
  fixtures::FetchInto(*f, spec, number_code ? fixtures::FetchCode::kPupilNumber : fixtures::FetchCode::kPupilKey,
                      pupil_index);
  return f;
}

// The pupil (by generation order, as Fetch takes him) who stands in `row` of the pupils' table
// once it has arrived in key order.
inline int PupilInKeyRow(const fixtures::ClassSpec& spec, int row) {
  const std::vector<std::string> keys = fixtures::GenerateClass(spec).pupil_keys;
  std::vector<std::string> sorted = keys;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const std::string& a, const std::string& b) { return grids::CompareCells(a, b) < 0; });
  const std::string& key = sorted.at(static_cast<size_t>(row - 1));
  return static_cast<int>(std::find(keys.begin(), keys.end(), key) - keys.begin());
}

// Writes one value per pupil row (rows 1 to 6) into each of the columns.
inline void WriteSixPupils(grids::StringGrid& pupils,
                           const std::vector<std::pair<int, std::array<const char*, 6>>>& columns) {
  for (const auto& [col, values] : columns)
    for (int row = 1; row <= 6; ++row) pupils.SetCell(col, row, values[static_cast<size_t>(row - 1)]);
}

// Six pupils A–F with ties in every column the pupil reports sort by, for places worked by hand
// through a report's run of sorts. In every column C, the report's pupil, shares his value with
// others (so his place depends on the order the sort before left) and has more pupils on one side
// than on the other (so a distribution sorted the wrong way gives him another place).
inline void WriteSixPupilsWithTies(grids::StringGrid& pupils) {
  //                 A       B      C      D      E      F
  WriteSixPupils(pupils, {
      {68, {"50", "60", "50", "60", "50", "40"}},   // daily home minutes
      {72, {"10", "12", "10", "10", "8", "12"}},    // interest in study
      {77, {"4.5", "4", "4.5", "4.5", "3.5", "4"}}, // mean mark
      {74, {"12", "14", "12", "12", "14", "12"}},   // the three specialisations
      {75, {"8", "10", "10", "10", "10", "10"}},
      {76, {"11", "9", "9", "9", "9", "9"}},
      {91, {"0", "20", "20", "0", "20", "0"}},      // the four sociometric shares
      {92, {"0", "0", "0", "0", "5", "0"}},
      {93, {"10", "0", "10", "0", "0", "0"}},
      {94, {"0", "5", "5", "5", "5", "5"}},
      {12, {"30", "20", "20", "20", "30", "20"}},   // algebra: home minutes, attention, interest
      {22, {"25", "30", "30", "30", "30", "30"}},
      {32, {"7", "5", "5", "7", "5", "5"}},
      {13, {"10", "20", "20", "20", "20", "20"}},   // physics: home minutes
  });
}

inline pupilreports::PupilMatch MatchOf(const FetchedClass& f, size_t i = 0) {
  const auto& m = f.matches.at(i);
  return {m.pupil_key, m.pupil_number_key, f.code};
}

// Prepares the model for match `i` as the online window does and shows a report for it.
inline std::unique_ptr<pupilreports::PupTextReport> Open(FetchedClass& f, size_t i = 0,
                                                         int data_version = -1) {
  fixtures::PrepareMatch(f, i, data_version);
  auto report = std::make_unique<pupilreports::PupTextReport>(f.state, f.ui, MatchOf(f, i), "/nonexistent");
  report->FormShow();
  return report;
}

// A later request in the same run: the teacher code of history in a grade-7 class "Б" of
// another school, which loads that class and sets CurSubject to its subject.
inline void RequestAnotherClassesAttestation(FetchedClass& f) {
  fixtures::ClassSpec later;
  later.seed = 8;
  later.school = "0112";
  later.grade = 7;
  later.letter = 2;
  later.pupils = 10;
  const auto result = fixtures::FetchAnotherClass(f.state, later, fixtures::FetchCode::kTeacher, 4);
  ASSERT_TRUE(result.loaded) << result.message;
  ASSERT_FALSE(result.matches.empty());
  online::PrepareForReport(f.state, result.matches[0]);
  ASSERT_EQ(f.state.model.ClassNumber, 7);
  ASSERT_EQ(f.state.model.ClassLetterIndex, 2);
}

}  // namespace puptexttest
