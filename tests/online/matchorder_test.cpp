// The person part of a code is matched in a fixed order: pupil keys, then pupil number keys
// (which end the request), then teacher keys. Codes that fit two kinds at once show the order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/classgenerator.h"
#include "fixtures/fetchedclass.h"
#include "online/gridtext.h"
#include "online/onlinerequest.h"
#include "online/onlinetables.h"

namespace {

using online::ReportKind;

// A grade-9 class of 12 pupils in which
// - the pupil of generation row 3 has the key "0518234", which is also the number key of
//   generation row 5 (cells 97, 96, 95: "5", "18", "234");
// - generation row 7 has the number key "2318" (cells "23", "1", "8"), which is also the teacher
//   key of history (the last characters of its optimal mark "4.12", 20-point mark "13" and mark
//   "3.71", then its minutes "8").
fixtures::GeneratedClass OverlappingKeys() {
  fixtures::ClassSpec spec;
  spec.pupils = 12;
  spec.seed = 31;
  fixtures::GeneratedClass gen = fixtures::GenerateClass(spec);
  auto& pup = gen.pup;
  pup.SetCell(0, 3, "0518234");
  for (auto [col, text] : {std::pair{97, "5"}, {96, "18"}, {95, "234"}}) pup.SetCell(col, 5, text);
  for (auto [col, text] : {std::pair{97, "23"}, {96, "1"}, {95, "8"}}) pup.SetCell(col, 7, text);
  for (auto [col, text] : {std::pair{3, "4.12"}, {2, "13"}, {1, "3.71"}, {4, "8"}}) gen.prep.SetCell(col, 4, text);
  gen.prep_body = online::FormatGridText(gen.prep);
  gen.pup_body = online::FormatGridText(gen.pup);
  gen.teacher_keys = online::TeacherKeys(gen.prep);
  return gen;
}

struct Opened {
  ReportKind kind;
  std::string who;  // the pupil's key, or the subject number
  bool operator==(const Opened&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Opened& o) {
  return out << static_cast<int>(o.kind) << ":" << o.who;
}

}  // namespace

TEST(MatchOrder, PupilKeyThenPupilNumberThenTeacher) {
  const fixtures::GeneratedClass gen = OverlappingKeys();
  ASSERT_EQ(gen.teacher_keys[4], "2318");
  for (int s = 1; s <= 10; ++s) {
    if (s == 4) continue;
    ASSERT_NE(gen.teacher_keys[static_cast<size_t>(s)], "2318") << s;
  }
  const std::string row5 = gen.pup.Cell(0, 5);
  const std::string row7 = gen.pup.Cell(0, 7);
  const struct {
    std::string code;
    std::vector<Opened> opened;
  } cases[] = {
      // 15 characters: the pupil key opens the text report first, then the same text as a
      // number key opens the individual report of row 5 and ends the request.
      {gen.class_code + "0518234", {{ReportKind::PupilText, "0518234"}, {ReportKind::PupilIndividual, row5}}},
      // 12 characters: the number key of row 7 ends the request before the teachers are tried.
      {gen.class_code + "2318", {{ReportKind::PupilIndividual, row7}}},
      // Each kind alone.
      {gen.class_code + gen.teacher_keys[1], {{ReportKind::Attestation, "1"}}},
      {gen.class_code + gen.pupil_keys[0], {{ReportKind::PupilText, gen.pupil_keys[0]}}},
  };
  fixtures::ServedClass http(gen);
  for (const auto& c : cases) {
    classdata::ClassState state;
    const auto result = online::OnLineFetch(state, http, c.code, "", "http://127.0.0.1:1");
    ASSERT_TRUE(result.loaded) << c.code;
    std::vector<Opened> opened;
    for (const auto& m : result.matches)
      opened.push_back({m.kind, m.kind == ReportKind::Attestation ? std::to_string(m.subject) : m.pupil_key});
    EXPECT_EQ(opened, c.opened) << c.code;
    EXPECT_EQ(result.message, "") << c.code;
  }
}
