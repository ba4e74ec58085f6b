#include "online/onlinerequest.h"

#include <gtest/gtest.h>

#include "common/usertexts.h"
#include "fixtures/classgenerator.h"
#include "online/gridtext.h"
#include "online/onlinetables.h"
#include "platform/curlhttpclient.h"
#include "platform/numbertext.h"
#include "testserver.h"

namespace {

using namespace std::chrono_literals;
using fixtures::ClassSpec;
using fixtures::GeneratedClass;
using online::OnLineFetch;
using online::ReportKind;
using online::ReportMatch;
using testing_online::Answer;
using testing_online::TestServer;

const std::string kMessage = usertexts::kRequestFailed;

void Serve(TestServer& server, const GeneratedClass& gen) {
  server.Set("/" + gen.PrepPath(), {200, gen.prep_body});
  server.Set("/" + gen.PupPath(), {200, gen.pup_body});
}

// Re-makes the bodies after a test changed the grids.
void Rebody(GeneratedClass& gen) {
  gen.prep_body = online::FormatGridText(gen.prep);
  gen.pup_body = online::FormatGridText(gen.pup);
  gen.teacher_keys = online::TeacherKeys(gen.prep);
}

// What a failed request must leave as it was.
struct Snapshot {
  grids::StringGrid prep, pup, norm_grid;
  int PupilCount, ClassNumber, ClassGrade, ClassLetterIndex, DataVersion, CurrentPupil, CurSubject;
  std::string ClassLetter, PupilKey, OnLineClassLetter;
  classdata::PerSubject<double> SubjectMark5;
  classdata::PerSubject<std::array<double, classdata::kTeacherSlots>> TeacherTable;
  classdata::PerPupil<std::string> PupilNumberKeys, PupilNames;
  int SanitaryHomeMinutes;
  classdata::PerSubject<int> NationalHomeMinutes;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const classdata::ClassState& s) {
  const auto& m = s.model;
  return {s.GridOnLinePrep, s.GridOnLinePup, s.Grid_Pred0, m.PupilCount, m.ClassNumber, m.ClassGrade,
          m.ClassLetterIndex, m.DataVersion, m.CurrentPupil, m.CurSubject, m.ClassLetter, m.PupilKey,
          m.OnLineClassLetter, m.SubjectMark5, m.TeacherTable, m.PupilNumberKeys, m.PupilNames,
          s.norms.SanitaryHomeMinutes, s.norms.NationalHomeMinutes};
}

// A class of another region than the generator's first, to request after it.
GeneratedClass AnotherClass(int pupils) {
  ClassSpec spec;
  spec.region = "47";
  spec.pupils = pupils;
  return fixtures::GenerateClass(spec);
}

bool GradeCountsCleared(const classdata::ClassModel& m) {
  for (const auto& c : m.GradeCounts)
    if (!(c == classdata::MarkCounts{})) return false;
  return true;
}

class OnlineRequestTest : public ::testing::Test {
 protected:
  GeneratedClass Make(ClassSpec spec) {
    GeneratedClass gen = fixtures::GenerateClass(spec);
    Serve(server_, gen);
    return gen;
  }
  online::OnlineRequestResult Fetch(const std::string& code) {
    return OnLineFetch(state_, http_, code, "", server_.BaseUrl());
  }
  std::vector<std::string> Targets() const { return server_.Targets(); }
  // Loads a class of `pupils` pupils at `grade` and returns the state it leaves: what a later
  // request that fails must keep whole.
  classdata::ClassState LoadEarlierClass(int grade, int pupils) {
    ClassSpec spec;
    spec.grade = grade;
    spec.pupils = pupils;
    const GeneratedClass earlier = Make(spec);
    EXPECT_TRUE(Fetch(earlier.class_code + earlier.pupil_keys[0]).loaded);
    return state_;
  }

  TestServer server_;
  platform::CurlHttpClient http_{60000ms};
  classdata::ClassState state_;
};

TEST_F(OnlineRequestTest, RequestPathsAndTheDecodedClass) {
  const struct {
    const char* region;
    const char* school;
    int grade;
    int letter;
    const char* prep_target;
  } cases[] = {
      {"62", "0045", 9, 2, "/ZEV/62/45/62004592.17p"},
      {"62", "0000", 10, 1, "/ZEV/62/0/62000001.17p"},
      {"47", "1203", 11, 9, "/ZEV/47/1203/47120319.17p"},
      {"99", "0108", 5, 4, "/ZEV/99/108/99010854.17p"},
  };
  for (const auto& c : cases) {
    ClassSpec spec;
    spec.region = c.region;
    spec.school = c.school;
    spec.grade = c.grade;
    spec.letter = c.letter;
    spec.pupils = 5;
    const GeneratedClass gen = Make(spec);
    const size_t before = Targets().size();
    classdata::NationalNorms norms = state_.norms;  // values a grade does not assign stay
    classdata::LoadGradeNorms(norms, c.grade);
    const auto result = OnLineFetch(state_, http_, gen.class_code + gen.pupil_keys[0], "Г", server_.BaseUrl());
    ASSERT_TRUE(result.loaded) << c.prep_target;
    EXPECT_EQ(result.message, "") << c.prep_target;
    const auto targets = Targets();
    ASSERT_EQ(targets.size(), before + 2);
    const std::string pup_target = std::string(c.prep_target).replace(std::string(c.prep_target).size() - 1, 1, "s");
    EXPECT_EQ(targets[before], c.prep_target);
    EXPECT_EQ(targets[before + 1], pup_target);
    const auto& m = state_.model;
    EXPECT_EQ(m.ClassNumber, c.grade);
    EXPECT_EQ(m.ClassGrade, c.grade);
    EXPECT_EQ(m.ClassLetterIndex, c.letter);
    EXPECT_EQ(m.ClassLetter, classdata::ClassLetter(c.letter));
    EXPECT_EQ(m.OnLineClassLetter, "Г");
    EXPECT_EQ(m.PupilCount, 5);
    EXPECT_EQ(state_.norms.NationalHomeMinutes, norms.NationalHomeMinutes) << c.prep_target;
    EXPECT_EQ(state_.norms.SanitaryHomeMinutes, norms.SanitaryHomeMinutes) << c.prep_target;
    EXPECT_EQ(state_.GridOnLinePrep, gen.prep);
    EXPECT_EQ(result.teacher_keys, gen.teacher_keys);
  }
}

TEST_F(OnlineRequestTest, TypedTextCannotChangeTheRequestPath) {
  const struct {
    const char* code;
    const char* target;
  } cases[] = {
      {"..0045921234567", "/ZEV/%2E%2E/45/%2E%2E004592.17p"},
      {"/?0045921234567", "/ZEV/%2F%3F/45/%2F%3F004592.17p"},
      {"#%0045921234567", "/ZEV/%23%25/45/%23%25004592.17p"},
      {"Ря0045921234567", "/ZEV/%D0%A0%D1%8F/45/%D0%A0%D1%8F004592.17p"},
  };
  for (const auto& c : cases) {
    const size_t before = Targets().size();
    const auto result = Fetch(c.code);
    EXPECT_EQ(result.message, kMessage);
    const auto targets = Targets();
    ASSERT_EQ(targets.size(), before + 1) << c.code;
    EXPECT_EQ(targets[before], c.target);
  }
}

TEST_F(OnlineRequestTest, ShortCodeOrNonDigitsFailBeforeAnyDownload) {
  ClassSpec spec;
  const GeneratedClass gen = Make(spec);
  ASSERT_TRUE(Fetch(gen.class_code + gen.pupil_keys[0]).loaded);
  const auto counts = state_.model.GradeCounts;
  ASSERT_FALSE(GradeCountsCleared(state_.model));
  const Snapshot before = Take(state_);
  const size_t requests = Targets().size();

  auto result = Fetch("62004591234");  // 11 characters: nothing changes
  EXPECT_EQ(result.message, kMessage);
  EXPECT_FALSE(result.loaded);
  EXPECT_EQ(state_.model.GradeCounts, counts);

  for (const char* code : {"62a045921234", "620045x21234", "6200459Б1234", "62004 921234567"}) {
    result = Fetch(code);
    EXPECT_EQ(result.message, kMessage) << code;
    EXPECT_EQ(state_.model.GradeCounts, counts) << code;
  }
  EXPECT_EQ(Targets().size(), requests);
  EXPECT_EQ(Take(state_), before);
}

// A body that claims more than 8 MiB is refused even from a client without a cap.
class HugeClient : public platform::HttpClient {
 public:
  std::string Get(const std::string&, platform::HttpDeadline) override {
    return "24\r\n11\r\n" + std::string(8u << 20, 'x');
  }
};

TEST_F(OnlineRequestTest, AFailedDownloadLeavesThePreviousClass) {
  ClassSpec first;
  first.grade = 9;
  first.pupils = 20;
  const GeneratedClass previous = Make(first);
  ASSERT_TRUE(Fetch(previous.class_code + previous.pupil_keys[3]).loaded);
  const Snapshot before = Take(state_);
  const auto counts = state_.model.GradeCounts;
  ASSERT_FALSE(GradeCountsCleared(state_.model));

  ClassSpec next;
  next.region = "47";
  next.grade = 5;
  next.pupils = 12;
  const GeneratedClass good = fixtures::GenerateClass(next);
  const std::string code = good.class_code + good.pupil_keys[0];
  const std::string prep_path = "/" + good.PrepPath();
  const std::string pup_path = "/" + good.PupPath();

  auto with_cell = [&](bool pupils, int col, int row, const std::string& text) {
    ClassSpec s = next;
    s.bad_cell = fixtures::BadCell{pupils, col, row, text};
    return fixtures::GenerateClass(s);
  };
  GeneratedClass no_pupils = good;
  no_pupils.pup.Resize(102, 1);
  Rebody(no_pupils);
  GeneratedClass hundred = good;
  hundred.pup.Resize(102, 101);
  for (int r = 13; r <= 100; ++r)
    for (int c = 0; c < 102; ++c) hundred.pup.SetCell(c, r, good.pup.Cell(c, 1 + r % 12));
  Rebody(hundred);
  GeneratedClass no_class_value = good;  // the class values are read from row 1 after the sort
  for (int r = 1; r <= 12; ++r) no_class_value.pup.SetCell(99, r, "");
  Rebody(no_class_value);
  GeneratedClass narrow = good;
  narrow.prep.Resize(23, 11);
  narrow.prep_body = online::FormatGridText(narrow.prep);

  const struct {
    const char* why;
    Answer prep;
    Answer pup;
  } cases[] = {
      {"teachers' table 404", {404, "no"}, {200, good.pup_body}},
      {"pupils' table 500", {200, good.prep_body}, {500, "oops"}},
      {"time-out", {200, good.prep_body, 3000ms}, {200, good.pup_body}},
      {"redirect", {301, "", 0ms, "/" + previous.PrepPath()}, {200, good.pup_body}},
      {"body over the client's cap", {200, good.prep_body}, {200, std::string(300 * 1024, '1')}},
      {"malformed body", {200, "<html>Not found</html>"}, {200, good.pup_body}},
      {"no pupils", {200, good.prep_body}, {200, no_pupils.pup_body}},
      {"100 pupils", {200, good.prep_body}, {200, hundred.pup_body}},
      {"23 columns", {200, narrow.prep_body}, {200, good.pup_body}},
      {"attention no number", {200, good.prep_body}, {200, with_cell(true, 25, 3, "x").pup_body}},
      {"interest a real", {200, good.prep_body}, {200, with_cell(true, 40, 12, "2.5").pup_body}},
      {"pupil number no number", {200, good.prep_body}, {200, with_cell(true, 97, 5, "пять").pup_body}},
      {"class value no number", {200, good.prep_body}, {200, no_class_value.pup_body}},
      {"teacher key cell empty", {200, with_cell(false, 2, 7, "").prep_body}, {200, good.pup_body}},
      {"real in an integer column", {200, with_cell(false, 5, 4, "12.5").prep_body}, {200, good.pup_body}},
      {"subject number no number", {200, with_cell(false, 23, 9, "N").prep_body}, {200, good.pup_body}},
      {"a cell over 1 KiB in a shown column", {200, good.prep_body},
       {200, with_cell(true, 48, 2, std::string(1025, 'x')).pup_body}},
      {"a mark beyond a double", {200, good.prep_body}, {200, with_cell(true, 3, 6, "1e400").pup_body}},
      {"attention minutes beyond ±1e15", {200, with_cell(false, 6, 1, "-2e15").prep_body}, {200, good.pup_body}},
      {"attention minutes beyond what whole minutes keep", {200, with_cell(false, 6, 4, "10000.5").prep_body},
       {200, good.pup_body}},
      {"home minutes beyond the integers' bound", {200, good.prep_body}, {200, with_cell(true, 15, 7, "10001").pup_body}},
  };
  // Only the late answer meets the short time-out; every other case fails for its own reason,
  // however busy the machine.
  platform::CurlHttpClient http(60000ms, 256 * 1024);
  platform::CurlHttpClient impatient(250ms, 256 * 1024);
  for (const auto& c : cases) {
    server_.Set(prep_path, c.prep);
    server_.Set(pup_path, c.pup);
    platform::CurlHttpClient& client = std::string(c.why) == "time-out" ? impatient : http;
    const auto result = OnLineFetch(state_, client, code, "", server_.BaseUrl());
    EXPECT_FALSE(result.loaded) << c.why;
    EXPECT_EQ(result.message, kMessage) << c.why;
    EXPECT_TRUE(result.matches.empty()) << c.why;
    EXPECT_TRUE(Take(state_) == before) << c.why;
    EXPECT_EQ(state_.model.GradeCounts, counts) << c.why;
  }

  HugeClient huge;
  EXPECT_EQ(OnLineFetch(state_, huge, code, "", server_.BaseUrl()).message, kMessage);
  EXPECT_TRUE(Take(state_) == before);

  // The same class served well loads.
  server_.Set(prep_path, {200, good.prep_body});
  server_.Set(pup_path, {200, good.pup_body});
  EXPECT_TRUE(OnLineFetch(state_, http, code, "", server_.BaseUrl()).loaded);
  EXPECT_EQ(state_.model.PupilCount, 12);
  EXPECT_EQ(state_.model.ClassNumber, 5);
  // The first class again: its marks are counted afresh, not added to the other class's.
  EXPECT_TRUE(Fetch(previous.class_code + previous.pupil_keys[3]).loaded);
  EXPECT_EQ(state_.model.GradeCounts, counts);
}

// One deadline for the whole request: a server whose two answers each come within it, but not
// both, fails the request with its message and the class loaded before stays. The deadline is
// short here; the client's own time-out per answer is far longer.
TEST_F(OnlineRequestTest, BothTablesWithinOneDeadline) {
  const classdata::ClassState before = LoadEarlierClass(9, 8);

  const GeneratedClass slow = AnotherClass(9);
  const std::string code = slow.class_code + slow.pupil_keys[0];
  // Each answer under the deadline with seconds to spare on a busy machine, both together over it.
  constexpr auto kLimit = 8000ms;
  constexpr auto kAnswer = 5000ms;
  const struct {
    const char* why;
    std::chrono::milliseconds prep_delay, pup_delay;
    bool loaded;
  } cases[] = {
      {"both answers slow", kAnswer, kAnswer, false},
      {"the teachers' table slow", kAnswer, 0ms, true},
      {"the pupils' table slow", 0ms, kAnswer, true},
  };
  platform::CurlHttpClient http(20000ms);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    state_ = before;
    server_.Set("/" + slow.PrepPath(), {200, slow.prep_body, c.prep_delay});
    server_.Set("/" + slow.PupPath(), {200, slow.pup_body, c.pup_delay});
    const auto result = OnLineFetch(state_, http, code, "", server_.BaseUrl(), kLimit);
    EXPECT_EQ(result.loaded, c.loaded);
    if (c.loaded) {
      EXPECT_EQ(state_.model.PupilCount, 9);
      continue;
    }
    EXPECT_EQ(result.message, kMessage);
    EXPECT_TRUE(result.matches.empty());
    EXPECT_TRUE(state_ == before);
  }
}

// One class whose teacher keys are four characters long for algebra and five for history.
GeneratedClass KeyedClass() {
  ClassSpec spec;
  spec.pupils = 12;
  GeneratedClass gen = fixtures::GenerateClass(spec);
  gen.prep.SetCell(4, 1, "8");
  gen.prep.SetCell(4, 4, "27");
  Rebody(gen);
  return gen;
}

TEST_F(OnlineRequestTest, EachCodeLength) {
  GeneratedClass gen = KeyedClass();
  Serve(server_, gen);
  ASSERT_EQ(gen.teacher_keys[1].size(), 4u);
  ASSERT_EQ(gen.teacher_keys[4].size(), 5u);
  ASSERT_EQ(gen.pupil_keys[0].size(), 7u);
  ASSERT_EQ(gen.pupil_keys[2].size(), 8u);
  ASSERT_EQ(gen.pupil_keys[4].size(), 9u);
  const std::string cc = gen.class_code;
  const struct {
    std::string code;
    ReportKind kind;  // ignored when `opens` is false
    bool opens;
    std::string key_or_subject;
  } cases[] = {
      {cc + gen.teacher_keys[1], ReportKind::Attestation, true, "1"},
      {cc + gen.teacher_keys[4], ReportKind::Attestation, true, "4"},
      {gen.pupil_number_codes[6], ReportKind::PupilIndividual, true, gen.pupil_keys[6]},
      {cc + "000000", ReportKind::PupilText, false, ""},
      {cc + gen.pupil_keys[0], ReportKind::PupilText, true, gen.pupil_keys[0]},
      {cc + gen.pupil_keys[2], ReportKind::PupilText, true, gen.pupil_keys[2]},
      {cc + gen.pupil_keys[4], ReportKind::PupilText, true, gen.pupil_keys[4]},
      {cc + gen.pupil_keys[0] + "999", ReportKind::PupilText, false, ""},
      {cc + gen.pupil_keys[0] + " ", ReportKind::PupilText, false, ""},  // the blank is part of the key
  };
  for (const auto& c : cases) {
    state_.model.PupilKey.clear();  // as the window does when it is activated
    const size_t before = Targets().size();
    const auto result = Fetch(c.code);
    EXPECT_TRUE(result.loaded) << c.code;
    EXPECT_EQ(Targets().size(), before + 2) << c.code;
    if (!c.opens) {
      EXPECT_EQ(result.message, kMessage) << c.code;
      EXPECT_TRUE(result.matches.empty()) << c.code;
      continue;
    }
    EXPECT_EQ(result.message, "") << c.code;
    ASSERT_EQ(result.matches.size(), 1u) << c.code;
    const ReportMatch& match = result.matches[0];
    EXPECT_EQ(match.kind, c.kind) << c.code;
    EXPECT_EQ(state_.model.DataVersion, 4);
    if (c.kind == ReportKind::Attestation) {
      EXPECT_EQ(std::to_string(match.subject), c.key_or_subject) << c.code;
      EXPECT_EQ(state_.model.CurSubject, match.subject) << c.code;
      EXPECT_EQ(match.subject_name, gen.prep.Cell(0, match.subject_row));
    } else {
      EXPECT_EQ(match.pupil_key, c.key_or_subject) << c.code;
      EXPECT_EQ(state_.model.PupilKey, c.key_or_subject) << c.code;
      EXPECT_EQ(state_.GridOnLinePup.Cell(0, state_.model.CurrentPupil), c.key_or_subject) << c.code;
      EXPECT_EQ(state_.model.PupilNames[static_cast<size_t>(state_.model.CurrentPupil)],
                c.key_or_subject.substr(0, 12));
    }
  }
}

// The served class with rows 1 and 2 swapped: the same pupils in the other download order.
GeneratedClass FirstTwoSwapped(GeneratedClass gen) {
  for (int c = 0; c < gen.pup.ColCount(); ++c) {
    const std::string first = gen.pup.Cell(c, 1);
    gen.pup.SetCell(c, 1, gen.pup.Cell(c, 2));
    gen.pup.SetCell(c, 2, first);
  }
  Rebody(gen);
  return gen;
}

TEST_F(OnlineRequestTest, TwoRowsWithOneKeyOpenTwoPupilTextReports) {
  ClassSpec spec;
  spec.pupils = 9;
  spec.duplicate_key = true;
  const GeneratedClass generated = fixtures::GenerateClass(spec);
  // Either pupil of the shared key may come first in the download.
  for (const GeneratedClass& gen : {generated, FirstTwoSwapped(generated)}) {
    Serve(server_, gen);
    const std::string key = gen.pupil_keys[0];
    ASSERT_EQ(gen.pup.Cell(0, 2), key);
    const auto result = Fetch(gen.class_code + key);
    ASSERT_EQ(result.matches.size(), 2u);
    EXPECT_EQ(result.message, "");
    std::vector<std::string> marks;
    for (const ReportMatch& m : result.matches) {
      EXPECT_EQ(m.kind, ReportKind::PupilText);
      EXPECT_EQ(m.pupil_key, key);
      online::PrepareForReport(state_, m);
      const int row = state_.model.CurrentPupil;
      EXPECT_EQ(state_.GridOnLinePup.Cell(0, row), key);
      // The very row of the match, not just one with its key: its number key and its marks as served.
      EXPECT_EQ(online::PupilNumberKey(state_.GridOnLinePup, row), m.pupil_number_key);
      int served = 0;
      for (int r : {1, 2})
        if (online::PupilNumberKey(gen.pup, r) == m.pupil_number_key) served = r;
      ASSERT_NE(served, 0);
      EXPECT_EQ(state_.GridOnLinePup.Cell(2, row), gen.pup.Cell(2, served));
      EXPECT_EQ(state_.model.PupilKey, key);
      EXPECT_EQ(state_.model.DataVersion, 4);
      marks.push_back(online::PupilNumberKey(gen.pup, served));
    }
    EXPECT_NE(marks[0], marks[1]);
  }
}

TEST_F(OnlineRequestTest, TwinRowsAreRefusedAndTheClassBeforeStays) {
  const classdata::ClassState before = LoadEarlierClass(8, 10);

  const GeneratedClass gen = AnotherClass(9);
  // Row `to` made a copy of row `from` in its key, in its pupil number (cells 95 to 97), or in
  // both.
  const auto copied = [&gen](std::vector<int> columns, int from = 4, int to = 5) {
    GeneratedClass out = gen;
    for (int c : columns) out.pup.SetCell(c, to, out.pup.Cell(c, from));
    Rebody(out);
    return out;
  };
  // The rows of the pupils that arrive first and last once the table is sorted by key, so that
  // the twins stand in its first two rows or in its last two, where the rows are checked.
  grids::StringGrid sorted;
  online::GetPup(gen.pup_body, sorted);
  const auto generated_row = [&](int sorted_row) { return gen.pup.FindRow(0, sorted.Cell(0, sorted_row)); };
  const int n = gen.spec.pupils;
  const struct {
    const char* name;
    GeneratedClass served;
    bool loaded;
  } cases[] = {
      {"same key and pupil number: refused", copied({0, 95, 96, 97}), false},
      {"twins in the first two rows: refused", copied({0, 95, 96, 97}, generated_row(1), generated_row(2)), false},
      {"twins in the last two rows: refused", copied({0, 95, 96, 97}, generated_row(n), generated_row(n - 1)), false},
      {"same key padded with a blank: refused", [&] {
         GeneratedClass out = copied({95, 96, 97});
         out.pup.SetCell(0, 5, out.pup.Cell(0, 4) + " ");
         Rebody(out);
         return out;
       }(), false},
      {"same key only", copied({0}), true},
      {"same pupil number only", copied({95, 96, 97}), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Serve(server_, c.served);
    const auto result = Fetch(c.served.class_code + c.served.pup.Cell(0, 4));
    EXPECT_EQ(result.loaded, c.loaded);
    if (c.loaded) {
      EXPECT_EQ(state_.model.PupilCount, 9);
      EXPECT_EQ(result.message, "");
      state_ = before;
      continue;
    }
    EXPECT_EQ(result.message, kMessage);
    EXPECT_TRUE(result.matches.empty());
    EXPECT_TRUE(state_ == before);
  }
}

TEST_F(OnlineRequestTest, APupilNumberCodeOpensOneIndividualReport) {
  ClassSpec spec;
  spec.pupils = 14;
  const GeneratedClass gen = Make(spec);
  const int pupil = 11;  // generation order; the grid is sorted by key on arrival
  const auto result = Fetch(gen.pupil_number_codes[pupil]);
  ASSERT_EQ(result.matches.size(), 1u);
  EXPECT_EQ(result.message, "");
  const ReportMatch& m = result.matches[0];
  EXPECT_EQ(m.kind, ReportKind::PupilIndividual);
  EXPECT_EQ(m.pupil_key, gen.pupil_keys[pupil]);
  const int row = state_.model.CurrentPupil;
  EXPECT_EQ(row, m.pupil_row);
  EXPECT_EQ(state_.GridOnLinePup.Cell(0, row), gen.pupil_keys[pupil]);
  EXPECT_EQ(state_.model.PupilKey, gen.pupil_keys[pupil]);
  EXPECT_EQ(state_.model.PupilNames[static_cast<size_t>(row)], gen.pupil_keys[pupil]);
  EXPECT_EQ(gen.class_code + state_.model.PupilNumberKeys[static_cast<size_t>(row)], gen.pupil_number_codes[pupil]);
  for (int r = 1; r < row; ++r) EXPECT_FALSE(state_.model.PupilNumberKeys[static_cast<size_t>(r)].empty());
  EXPECT_EQ(state_.model.DataVersion, 4);
  EXPECT_EQ(state_.model.SubjectMark20[1], platform::ParseInteger(gen.prep.Cell(2, 1)));

  state_.GridOnLinePup.SortRowsByColumn(78, false);
  state_.model.CurrentPupil = 0;
  online::PrepareForReport(state_, m);
  EXPECT_EQ(state_.GridOnLinePup.Cell(0, state_.model.CurrentPupil), gen.pupil_keys[pupil]);

  // A later class without that pupil: the report cannot be prepared any more.
  ClassSpec other;
  other.seed = 99;
  other.region = "11";
  const GeneratedClass next = Make(other);
  ASSERT_TRUE(Fetch(next.class_code + next.pupil_keys[0]).loaded);
  EXPECT_THROW(online::PrepareForReport(state_, m), std::runtime_error);
}

TEST_F(OnlineRequestTest, TeacherMatching) {
  // One key shared by two subjects opens two attestation reports, in subject order.
  GeneratedClass shared = KeyedClass();
  for (int c = 1; c <= 4; ++c) shared.prep.SetCell(c, 9, shared.prep.Cell(c, 1));
  Rebody(shared);
  Serve(server_, shared);
  auto result = Fetch(shared.class_code + shared.teacher_keys[1]);
  ASSERT_EQ(result.matches.size(), 2u);
  EXPECT_EQ(result.matches[0].subject, 1);
  EXPECT_EQ(result.matches[0].subject_name, "Алгебра");
  EXPECT_EQ(result.matches[1].subject, 9);
  EXPECT_EQ(result.matches[1].subject_name, "География");
  EXPECT_EQ(state_.model.CurSubject, 9);
  online::PrepareForReport(state_, result.matches[0]);
  EXPECT_EQ(state_.model.CurSubject, 1);

  // Grade 7 does not take chemistry, grade 6 neither physics nor chemistry, whatever the table holds.
  for (int grade : {7, 6}) {
    ClassSpec spec;
    spec.grade = grade;
    spec.region = "55";
    spec.untaught_subjects = false;
    const GeneratedClass gen = Make(spec);
    for (int subject : {2, 3}) {
      result = Fetch(gen.class_code + gen.teacher_keys[static_cast<size_t>(subject)]);
      const bool taught = subject == 2 && grade == 7;
      EXPECT_EQ(result.matches.size(), taught ? 1u : 0u) << grade << " " << subject;
      EXPECT_EQ(result.message, taught ? "" : kMessage) << grade << " " << subject;
    }
  }
  ClassSpec sixth;
  sixth.grade = 6;
  sixth.region = "56";
  const GeneratedClass gen = Make(sixth);
  ASSERT_EQ(gen.teacher_keys[2], "0000");
  const double physics = state_.model.SubjectMark5[2];
  EXPECT_EQ(Fetch(gen.class_code + "0000").message, kMessage);
  EXPECT_EQ(state_.model.SubjectMark5[2], physics);
}

}  // namespace

// Every class taken over is a new one for the windows that copied the class before, the same
// class loaded again too; a failed request changes nothing.
TEST_F(OnlineRequestTest, EveryClassTakenOverMovesTheGenerationOn) {
  ClassSpec spec;
  spec.pupils = 6;
  const GeneratedClass gen = Make(spec);
  ClassSpec other_spec;
  other_spec.seed = 31;
  other_spec.region = "47";
  const GeneratedClass other = Make(other_spec);
  const struct {
    std::string code;
    bool loads;
  } steps[] = {
      {gen.class_code + gen.pupil_keys[0], true},
      {gen.class_code + gen.pupil_keys[0] + "7", true},  // no match, but the class is loaded again
      {"1100459" + gen.class_code.substr(7, 1) + gen.pupil_keys[0], false},  // nothing served there
      {gen.class_code.substr(0, 11), false},                                 // too short
      {other.class_code + other.pupil_keys[2], true},
  };
  std::uint64_t generation = state_.generation;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.code);
    EXPECT_EQ(Fetch(step.code).loaded, step.loads);
    if (step.loads) ++generation;
    EXPECT_EQ(state_.generation, generation);
  }
  EXPECT_EQ(state_.loaded_class, other.class_code);
}

// The report that the pupils' window opens is about the chosen pupil, the one of row
// CurrentPupil, named by his key and pupil number key: also after the main window was activated
// again (which empties PupilKey), and when a classmate shares his key.
TEST_F(OnlineRequestTest, AReportWithoutAPupilOfItsOwnNamesTheChosenPupil) {
  ClassSpec spec;
  spec.pupils = 9;
  spec.duplicate_key = true;  // the first two pupils share a key
  const GeneratedClass gen = Make(spec);
  const std::string key = gen.pupil_keys[0];
  for (int twin : {0, 1}) {
    for (bool activated : {false, true}) {
      SCOPED_TRACE(std::to_string(twin) + (activated ? " after the main window was activated" : ""));
      const auto result = Fetch(gen.pupil_number_codes[static_cast<size_t>(twin)]);
      ASSERT_FALSE(result.matches.empty());
      ASSERT_EQ(result.matches.back().kind, ReportKind::PupilIndividual);
      online::PrepareForReport(state_, result.matches.back());
      if (activated) state_.model.PupilKey.clear();
      for (ReportKind kind : {ReportKind::PupilText, ReportKind::PupilIndividual}) {
        const ReportMatch m = online::ChosenPupilReport(state_, kind);
        EXPECT_EQ(m.kind, kind);
        EXPECT_EQ(m.pupil_key, key);
        EXPECT_EQ(gen.class_code + m.pupil_number_key, gen.pupil_number_codes[static_cast<size_t>(twin)]);
        // The report finds him again after the grid was sorted otherwise.
        state_.GridOnLinePup.SortRowsByColumn(78, false);
        online::PrepareForReport(state_, m);
        EXPECT_EQ(gen.class_code + online::PupilNumberKey(state_.GridOnLinePup, state_.model.CurrentPupil),
                  gen.pupil_number_codes[static_cast<size_t>(twin)]);
      }
    }
  }
  // Before any class: no row to name him by, the key alone.
  classdata::ClassState empty;
  empty.model.PupilKey = "1234567";
  const ReportMatch m = online::ChosenPupilReport(empty, ReportKind::PupilText);
  EXPECT_EQ(m.pupil_key, "1234567");
  EXPECT_EQ(m.pupil_number_key, "");
}
