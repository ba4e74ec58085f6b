// Hostile cells in a downloaded class: the request and the three report builds complete or end
// with their message, whatever a cell holds. (Reads past an input and undefined arithmetic are
// what the sanitizer run of the same tests catches.)
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "common/usertexts.h"
#include "fixtures/classgenerator.h"
#include "fixtures/reportruns.h"
#include "online/gridtext.h"
#include "online/onlinerequest.h"
#include "platform/curlhttpclient.h"
#include "testserver.h"

namespace {

using namespace std::chrono_literals;
using online::ReportKind;

struct HostileText {
  const char* name;
  std::string text;
  // The value when the text is a decimal integer of 32 bits, else none.
  std::optional<long long> integer;
};

// How the request itself reads a cell: not at all, as an integer, or as a value it rescales.
enum class ReadAs { kNothing, kInteger, kAttention, kInterest };

struct Place {
  const char* name;
  bool pupils_table;
  int col;
  ReadAs read;
};

// Whether the request refuses the class, by the rules of arrival: a cell the request reads must
// be an integer, and a rescaled one must still be one after 40 − v or 2 × v.
bool Refused(const Place& place, const HostileText& t) {
  const auto fits = [](long long v) { return v >= INT_MIN && v <= INT_MAX; };
  switch (place.read) {
    case ReadAs::kNothing: return false;
    case ReadAs::kInteger: return !t.integer;
    case ReadAs::kAttention: return !t.integer || !fits(40 - *t.integer);
    case ReadAs::kInterest: return !t.integer || !fits(2 * *t.integer);
  }
  return true;
}

const Place kPlaces[] = {
    {"pupils' marks in algebra", true, 2, ReadAs::kNothing},
    {"pupils' home minutes in algebra", true, 12, ReadAs::kNothing},
    {"pupils' attention in algebra", true, 22, ReadAs::kAttention},
    {"pupils' interest in physics", true, 33, ReadAs::kInterest},
    {"pupils' knowledge per load in algebra", true, 48, ReadAs::kNothing},
    {"pupils' knowledge", true, 70, ReadAs::kNothing},
    {"pupils' leadership", true, 92, ReadAs::kNothing},
    {"class attention rating", true, 99, ReadAs::kInteger},
    {"subject names", false, 0, ReadAs::kNothing},
    {"home load per subject", false, 5, ReadAs::kInteger},
    {"interest per subject, 100-point", false, 9, ReadAs::kInteger},
    {"short subject names", false, 22, ReadAs::kNothing},
};

class HostileCells : public ::testing::TestWithParam<HostileText> {};

TEST_P(HostileCells, RequestAndReportsCompleteOrEndWithTheirMessage) {
  const HostileText& hostile = GetParam();
  testing_online::TestServer server;
  platform::CurlHttpClient http(5000ms);
  fixtures::ClassSpec spec;
  spec.pupils = 12;
  const fixtures::GeneratedClass plain = fixtures::GenerateClass(spec);

  for (const Place& place : kPlaces) {
    // The text in every pupil row, or in every subject row, of the column.
    fixtures::GeneratedClass gen = plain;
    reportmodel::StringGrid& grid = place.pupils_table ? gen.pup : gen.prep;
    for (int r = 1; r < grid.RowCount(); ++r) grid.SetCell(place.col, r, hostile.text);
    const std::string prep_body = online::FormatGridText(gen.prep);
    const std::string pup_body = online::FormatGridText(gen.pup);
    server.Set("/" + gen.PrepPath(), {200, prep_body});
    server.Set("/" + gen.PupPath(), {200, pup_body});
    const bool refused = Refused(place, hostile);

    const ReportKind kinds[] = {ReportKind::PupilText, ReportKind::PupilIndividual, ReportKind::Attestation};
    const std::vector<std::string> codes = {gen.class_code + plain.pupil_keys[0], plain.pupil_number_codes[0],
                                            gen.class_code + plain.teacher_keys[1]};
    for (size_t k = 0; k < codes.size(); ++k) {
      SCOPED_TRACE(std::string(place.name) + ", " + hostile.name + ", code " + codes[k]);
      classdata::ClassState state;
      platform::RecordingUi ui;
      const fixtures::ReportRun run = fixtures::RequestAndBuildReports(state, ui, http, codes[k], server.BaseUrl());
      if (refused) {
        EXPECT_FALSE(run.request.loaded);
        EXPECT_EQ(run.request.message, usertexts::kRequestFailed);
        EXPECT_TRUE(run.built.empty());
        continue;
      }
      ASSERT_TRUE(run.request.loaded);
      ASSERT_EQ(run.request.matches.size(), 1u);
      EXPECT_EQ(run.request.matches[0].kind, kinds[k]);
      // The report was built to its end or to the message of its error.
      EXPECT_EQ(run.built, std::vector<ReportKind>{kinds[k]});
      for (const std::string& message : ui.messages) EXPECT_FALSE(message.empty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HostileCells,
    ::testing::Values(HostileText{"a link", "<a href=\"file:///etc/passwd\">Алгебра</a>", std::nullopt},
                      HostileText{"an image of /dev/zero", "<img src=\"/dev/zero\">", std::nullopt},
                      HostileText{"a very long cell", std::string(256 << 10, '7'), std::nullopt},
                      HostileText{"INT_MIN", "-2147483648", INT_MIN},
                      HostileText{"INT_MAX", "2147483647", INT_MAX},
                      HostileText{"a NUL", std::string("1\0" "2", 3), std::nullopt}),
    [](const ::testing::TestParamInfo<HostileText>& info) {
      std::string name;
      for (char c : std::string(info.param.name))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
      return name;
    });

}  // namespace
