// Hostile cells in a downloaded class: the request and the three report builds complete or end
// with their message, whatever a cell holds. (Reads past an input and undefined arithmetic are
// what the sanitizer run of the same tests catches.)
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <climits>
#include <optional>
#include <regex>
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
  // Whether the text is a real a table may hold (integers of 32 bits are).
  bool real = false;
  // A cell no table may hold, wherever it stands: longer than a cell's 1 KiB (CP1251 bytes), or
  // written as a number beyond ±1e15 or beyond a double.
  bool never_held = false;
};

// How the request itself reads a cell: not at all, as an integer, or as a value it rescales.
enum class ReadAs { kNothing, kInteger, kReal, kAttention, kInterest };

struct Place {
  const char* name;
  bool pupils_table;
  int col;
  ReadAs read;
};

// Whether the request refuses the class, by the rules of arrival: a cell the request reads must
// be an integer, and a rescaled one must still be one after 40 − v or 2 × v.
bool Refused(const Place& place, const HostileText& t) {
  if (t.never_held) return true;
  const auto fits = [](long long v) { return v >= INT_MIN && v <= INT_MAX; };
  switch (place.read) {
    case ReadAs::kNothing: return false;
    case ReadAs::kInteger: return !t.integer;
    case ReadAs::kReal: return !t.real;
    case ReadAs::kAttention: return !t.integer || !fits(40 - *t.integer);
    case ReadAs::kInterest: return !t.integer || !fits(2 * *t.integer);
  }
  return true;
}

// Places the reports show or compute with; column 48 is a column of the pupil text report's
// table.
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
    {"attention minutes per subject", false, 6, ReadAs::kReal},
    {"home load per subject", false, 5, ReadAs::kInteger},
    {"interest per subject, 100-point", false, 9, ReadAs::kInteger},
    {"short subject names", false, 22, ReadAs::kNothing},
};

// How a real that is no number would read.
const std::regex kNotANumber(R"((^|[^A-Za-z])(INF|NAN|inf|nan)([^A-Za-z]|$))");

// Text of `bytes` characters, each one byte in CP1251: letters, blanks and a digit.
std::string LongText(size_t bytes) {
  static const char* const kChars[] = {"И", "в", "а", "н", "о", "в", " ", "П", "ё", "т", "р", " ", "7", " "};
  std::string text;
  for (size_t i = 0; i < bytes; ++i) text += kChars[i % std::size(kChars)];
  return text;
}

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
    grids::StringGrid& grid = place.pupils_table ? gen.pup : gen.prep;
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
      // Whatever it holds, a report shows numbers: nothing infinite or undefined.
      for (const std::string& text : run.shown_texts)
        EXPECT_FALSE(std::regex_search(text, kNotANumber)) << text.substr(0, 200);
      for (double value : run.shown_values) EXPECT_TRUE(std::isfinite(value)) << value;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HostileCells,
    ::testing::Values(HostileText{"a link", "<a href=\"file:///etc/passwd\">Алгебра</a>", std::nullopt},
                      HostileText{"an image of /dev/zero", "<img src=\"/dev/zero\">", std::nullopt},
                      HostileText{"a very long cell", std::string(256 << 10, '7'), std::nullopt, false, true},
                      HostileText{"a long text", LongText(256 << 10), std::nullopt, false, true},
                      HostileText{"a text of the longest cell", LongText(1024), std::nullopt},
                      HostileText{"a text one byte longer", LongText(1025), std::nullopt, false, true},
                      HostileText{"INT_MIN", "-2147483648", INT_MIN, true},
                      HostileText{"INT_MAX", "2147483647", INT_MAX, true},
                      HostileText{"a NUL", std::string("1\0" "2", 3), std::nullopt},
                      HostileText{"a real beyond a double", "1e400", std::nullopt, false, true},
                      HostileText{"a negative real beyond a double", "-1,5E+309", std::nullopt, false, true},
                      HostileText{"the largest real", "1e15", std::nullopt, true},
                      HostileText{"the most negative real", "-1000000000000000.0", std::nullopt, true},
                      HostileText{"a real just beyond", "1000000000000000.1", std::nullopt, false, true},
                      HostileText{"the smallest real", "1e-300", std::nullopt, true},
                      HostileText{"zero", "0", 0, true}),
    [](const ::testing::TestParamInfo<HostileText>& info) {
      std::string name;
      for (char c : std::string(info.param.name))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
      return name;
    });

}  // namespace
