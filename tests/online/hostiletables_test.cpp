// Hostile cells in a downloaded class: the request and the three report builds complete or end
// with their message, whatever a cell holds. (Reads past an input and undefined arithmetic are
// what the sanitizer run of the same tests catches.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <climits>
#include <limits>
#include <functional>
#include <optional>
#include <regex>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/nonumbertexts.h"
#include "common/usertexts.h"
#include "fixtures/classgenerator.h"
#include "fixtures/reportruns.h"
#include "online/gridtext.h"
#include "online/onlinerequest.h"
#include "online/onlinetables.h"
#include "platform/curlhttpclient.h"
#include "platform/numbertext.h"
#include "reportdoc/reportdocument.h"
#include "numbercells.h"
#include "testserver.h"

namespace {

using namespace std::chrono_literals;
using online::ReportKind;

constexpr long double kInf = std::numeric_limits<long double>::infinity();

struct HostileText {
  const char* name;
  std::string text;
  // The number the text is written as (±infinity beyond a double), or none for text that is no
  // number.
  std::optional<long double> value;
  // Whether the text is decimal integer text.
  bool integer_text = false;
  // A cell no table may hold, wherever it stands: longer than a cell's 1 KiB (CP1251 bytes).
  bool too_long = false;
};

// What a column holds where the program reads it: nothing (text, or a column nothing reads), an
// integer, a real, or a real that is also rounded to an integer.
enum class Holds { kText, kInteger, kReal, kRoundedReal };
// How the request itself reads a cell: not at all, as an integer, as a real, or as a value it
// rescales.
enum class ReadAs { kNothing, kInteger, kReal, kAttention, kInterest };

struct Place {
  const char* name;
  bool pupils_table;
  int col;
  Holds holds;
  ReadAs read;
};

// Whether the request refuses the class, by the rules of arrival: a cell in a column read as a
// number must hold a number the program keeps as what it becomes (integers and rounded reals
// within ±10,000, integers as integer text, reals within ±1e15), and text that is no number is
// refused there too; where the request reads a cell itself a rescaled integer must still be one
// after 40 − v or 2 × v.
bool Refused(const Place& place, const HostileText& t) {
  if (t.too_long) return true;
  if (!t.value && place.holds != Holds::kText) return true;
  const bool integer = t.integer_text && *t.value >= INT_MIN && *t.value <= INT_MAX;
  if (t.value) {
    const long double v = std::fabs(*t.value);
    switch (place.holds) {
      case Holds::kText: break;
      case Holds::kInteger: if (!t.integer_text || v > 10000) return true; break;
      case Holds::kReal: if (v > 1e15L) return true; break;
      case Holds::kRoundedReal: if (v > 10000) return true; break;
    }
  }
  const auto fits = [](long double v) { return v >= INT_MIN && v <= INT_MAX; };
  switch (place.read) {
    case ReadAs::kNothing: return false;
    case ReadAs::kInteger: return !integer;
    case ReadAs::kReal: return !t.value || !std::isfinite(*t.value);
    case ReadAs::kAttention: return !integer || !fits(40 - *t.value);
    case ReadAs::kInterest: return !integer || !fits(2 * *t.value);
  }
  return true;
}

// Places the reports show or compute with; column 48 is a column of the pupil text report's
// table.
const Place kPlaces[] = {
    {"pupils' marks in algebra", true, 2, Holds::kReal, ReadAs::kNothing},
    {"pupils' home minutes in algebra", true, 12, Holds::kInteger, ReadAs::kNothing},
    {"pupils' attention in algebra", true, 22, Holds::kInteger, ReadAs::kAttention},
    {"pupils' interest in physics", true, 33, Holds::kInteger, ReadAs::kInterest},
    {"six values nothing reads", true, 44, Holds::kText, ReadAs::kNothing},
    {"pupils' knowledge per load in algebra", true, 48, Holds::kReal, ReadAs::kNothing},
    {"pupils' knowledge", true, 70, Holds::kInteger, ReadAs::kNothing},
    {"pupils' mean mark", true, 77, Holds::kReal, ReadAs::kNothing},
    {"pupils' leadership", true, 92, Holds::kInteger, ReadAs::kNothing},
    {"class attention rating", true, 99, Holds::kInteger, ReadAs::kInteger},
    {"subject names", false, 0, Holds::kText, ReadAs::kNothing},
    {"home load per subject", false, 5, Holds::kInteger, ReadAs::kInteger},
    {"attention minutes per subject", false, 6, Holds::kRoundedReal, ReadAs::kReal},
    {"interest per subject, 100-point", false, 9, Holds::kInteger, ReadAs::kInteger},
    {"short subject names", false, 22, Holds::kText, ReadAs::kNothing},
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
  platform::CurlHttpClient http(60000ms);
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
      // A number the request took is one every report can keep: none ends on a number out of range.
      for (const std::string& message : ui.messages) {
        EXPECT_FALSE(message.empty());
        EXPECT_EQ(message.find("out of range"), std::string::npos) << message;
      }
      // Whatever it holds, a report shows numbers: nothing infinite or undefined.
      for (const std::string& text : run.shown_texts)
        EXPECT_FALSE(std::regex_search(text, kNotANumber)) << text.substr(0, 200);
      for (double value : run.shown_values) EXPECT_TRUE(std::isfinite(value)) << value;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HostileCells,
    ::testing::Values(HostileText{"a link", "<a href=\"file:///etc/passwd\">Алгебра</a>"},
                      HostileText{"an image of /dev/zero", "<img src=\"/dev/zero\">"},
                      HostileText{"a very long cell", std::string(256 << 10, '7'), kInf, true, true},
                      HostileText{"a long text", LongText(256 << 10), std::nullopt, false, true},
                      HostileText{"a text of the longest cell", LongText(1024)},
                      HostileText{"a text one byte longer", LongText(1025), std::nullopt, false, true},
                      HostileText{"INT_MIN", "-2147483648", INT_MIN, true},
                      HostileText{"INT_MAX", "2147483647", INT_MAX, true},
                      HostileText{"the largest integer", "10000", 10000, true},
                      HostileText{"the most negative integer", "-10000", -10000, true},
                      HostileText{"an integer just beyond", "10001", 10001, true},
                      HostileText{"a NUL", std::string("1\0" "2", 3)},
                      HostileText{"a real beyond a double", "1e400", kInf},
                      HostileText{"a negative real beyond a double", "-1,5E+309", -kInf},
                      HostileText{"the largest real", "1e15", 1e15L},
                      HostileText{"the most negative real", "-1000000000000000.0", -1e15L},
                      HostileText{"a real just beyond", "1000000000000000.1", 1000000000000000.1L},
                      HostileText{"the smallest real", "1e-300", 1e-300L},
                      HostileText{"a real a long double holds as 0 for a double", "1e-400", 0},
                      HostileText{"a real below a long double", "1e-5000", 0},
                      HostileText{"zero", "0", 0, true}),
    [](const ::testing::TestParamInfo<HostileText>& info) {
      std::string name;
      for (char c : std::string(info.param.name))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
      return name;
    });

// A pupil key is text of 7 to 9 characters, whatever it looks like: a class whose keys read like
// numbers with an exponent (beyond the bound, beyond a double, too small for one) or hold Latin
// letters opens every code of the class, each pupil's reports naming that pupil.
TEST(LatinLetterKeys, EveryCodeOfTheClassOpens) {
  const std::vector<std::string> keys = {"3E456789", "12345E67", "1234567E8", "ABCDEFG", "9e99999", "1E-5000"};
  fixtures::ClassSpec spec;
  spec.pupils = static_cast<int>(keys.size());
  fixtures::GeneratedClass gen = fixtures::GenerateClass(spec);
  for (size_t i = 0; i < keys.size(); ++i) gen.pup.SetCell(online::kPupKey, static_cast<int>(i) + 1, keys[i]);
  fixtures::ServedBodies http(online::FormatGridText(gen.prep), online::FormatGridText(gen.pup));

  struct Code {
    std::string code;
    ReportKind kind;
    std::string pupil_key;  // pupil reports: the key the report names
  };
  std::vector<Code> codes;
  for (size_t i = 0; i < keys.size(); ++i) {
    codes.push_back({gen.class_code + keys[i], ReportKind::PupilText, keys[i]});
    codes.push_back({gen.pupil_number_codes[i], ReportKind::PupilIndividual, keys[i]});
  }
  for (int s = 1; s <= 10; ++s) codes.push_back({gen.class_code + gen.teacher_keys[static_cast<size_t>(s)], ReportKind::Attestation, ""});

  for (const Code& c : codes) {
    SCOPED_TRACE(c.code);
    classdata::ClassState state;
    platform::RecordingUi ui;
    const online::OnlineRequestResult request = online::OnLineFetch(state, http, c.code, "", "http://127.0.0.1:1");
    ASSERT_TRUE(request.loaded);
    EXPECT_EQ(request.message, "");
    ASSERT_FALSE(request.matches.empty());
    for (const online::ReportMatch& match : request.matches) {
      EXPECT_EQ(match.kind, c.kind);
      std::string title;
      fixtures::BuildMatchedReport(state, ui, match, c.code, nullptr,
                                   [&title](const reportdoc::ReportViews&, const std::string& print_title) { title = print_title; });
      if (c.kind != ReportKind::Attestation) {
        EXPECT_TRUE(title.ends_with("_" + c.pupil_key)) << title;
      }
    }
    // Each report was built to its end.
    EXPECT_EQ(ui.messages, std::vector<std::string>{});
  }
}

// The numbers a report prints, as the regular expression's first group finds them.
std::vector<std::string> Printed(const std::vector<std::string>& texts, const std::regex& pattern) {
  std::vector<std::string> found;
  for (const std::string& text : texts)
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
      found.push_back((*it)[1].str());
  return found;
}

// Boundary values where a value becomes an integer: the request refuses the class with its
// message, or the reports print the number the rule makes of the value, never one wrapped to 32
// bits. Attention minutes are rounded to whole minutes (ties to even); the daily home load is
// 5, 3, 2, 3, 2, 3, 3, 2, 2, 2 times the ten subjects' minutes over 6, so 4.5 times a value in
// every subject, rounded.
TEST(BoundaryValues, RefuseTheClassOrPrintTheirOwnDigits) {
  const struct {
    const char* text;
    std::optional<std::string> attention;     // the effective minutes printed, or refused
    std::optional<std::string> daily_minutes;  // the daily home load printed, or refused
  } cases[] = {
      {"2147483647", std::nullopt, std::nullopt},
      {"2147483648", std::nullopt, std::nullopt},
      {"-2147483648", std::nullopt, std::nullopt},
      {"1e15", std::nullopt, std::nullopt},
      {"-1e15", std::nullopt, std::nullopt},
      {"1000000000000001", std::nullopt, std::nullopt},
      {"1e400", std::nullopt, std::nullopt},
      {"1e-400", "0", std::nullopt},
      {"1e-5000", "0", std::nullopt},
      {"10001", std::nullopt, std::nullopt},
      {"10000", "10000", "45000"},
      {"-10000", "-10000", "-45000"},
      {"9999.5", "10000", std::nullopt},
      {"7", "7", "32"},
      {"5", "5", "22"},
  };
  struct Column {
    const char* name;
    bool pupils_table;
    int first, last;
    bool attention;  // else the pupils' home minutes
    std::vector<std::pair<ReportKind, std::regex>> printed;
  };
  const Column columns[] = {
      {"teachers' attention minutes", false, 6, 6, true,
       {{ReportKind::Attestation, std::regex(R"((-?\d+)(?:  минут говорит| мин\. ))")},
        {ReportKind::PupilText, std::regex(R"(Эффективное время урока составляет (\S+) минут\.)")}}},
      {"pupils' home minutes", true, 12, 21, false,
       {{ReportKind::PupilText, std::regex(R"(затрачивает около (-?\d+) мин)")}}},
  };
  fixtures::ClassSpec spec;
  spec.pupils = 12;
  const fixtures::GeneratedClass plain = fixtures::GenerateClass(spec);
  for (const Column& column : columns) {
    for (const auto& c : cases) {
      fixtures::GeneratedClass gen = plain;
      grids::StringGrid& grid = column.pupils_table ? gen.pup : gen.prep;
      for (int col = column.first; col <= column.last; ++col)
        for (int r = 1; r < grid.RowCount(); ++r) grid.SetCell(col, r, c.text);
      fixtures::ServedBodies http(online::FormatGridText(gen.prep), online::FormatGridText(gen.pup));
      const std::optional<std::string>& expected = column.attention ? c.attention : c.daily_minutes;
      for (const auto& [kind, pattern] : column.printed) {
        const std::string code =
            gen.class_code + (kind == ReportKind::Attestation ? plain.teacher_keys[1] : plain.pupil_keys[0]);
        SCOPED_TRACE(std::string(column.name) + " " + c.text + ", code " + code);
        classdata::ClassState state;
        platform::RecordingUi ui;
        const fixtures::ReportRun run = fixtures::RequestAndBuildReports(state, ui, http, code);
        if (!expected) {
          EXPECT_FALSE(run.request.loaded);
          EXPECT_EQ(run.request.message, usertexts::kRequestFailed);
          EXPECT_TRUE(run.built.empty());
          continue;
        }
        ASSERT_TRUE(run.request.loaded);
        EXPECT_EQ(run.built, std::vector<ReportKind>{kind});
        EXPECT_EQ(ui.messages, std::vector<std::string>{});
        const std::vector<std::string> printed = Printed(run.shown_texts, pattern);
        EXPECT_FALSE(printed.empty());
        for (const std::string& number : printed) EXPECT_EQ(number, *expected);
      }
    }
  }
}

}  // namespace

namespace {

// Text that is no number in a cell read as a number, in the first and the last pupil row and in
// the first and the last column of the pupils' table read as a number, and in the first and the
// last subject row and column of the teachers' table: a request after another class was loaded
// fails with its message and the class loaded before stays whole.
TEST(NoNumberCells, TheRequestIsRefusedAndTheClassBeforeStays) {
  fixtures::ClassSpec first_spec;
  first_spec.pupils = 10;
  const fixtures::GeneratedClass first = fixtures::GenerateClass(first_spec);
  classdata::ClassState loaded;
  {
    fixtures::ServedBodies http(first.prep_body, first.pup_body);
    ASSERT_TRUE(online::OnLineFetch(loaded, http, first.class_code + first.pupil_keys[0], "", "http://127.0.0.1:1").loaded);
  }

  fixtures::ClassSpec spec;
  spec.region = "47";
  spec.pupils = 12;
  const fixtures::GeneratedClass plain = fixtures::GenerateClass(spec);
  const std::vector<numbercells::NumberCell> places = numbercells::EdgeNumberCells(plain.pup.RowCount() - 1);
  for (const auto& place : places)
    for (const char* text : nonumbers::kNoNumberTexts) {
      SCOPED_TRACE(std::string(place.name) + ", " + text);
      fixtures::GeneratedClass gen = plain;
      (place.pupils_table ? gen.pup : gen.prep).SetCell(place.col, place.row, text);
      fixtures::ServedBodies http(online::FormatGridText(gen.prep), online::FormatGridText(gen.pup));
      for (const std::string& code : {plain.class_code + plain.pupil_keys[0], plain.pupil_number_codes.back(),
                                      plain.class_code + plain.teacher_keys[1]}) {
        classdata::ClassState state = loaded;
        const online::OnlineRequestResult result = online::OnLineFetch(state, http, code, "", "http://127.0.0.1:1");
        EXPECT_FALSE(result.loaded) << code;
        EXPECT_EQ(result.message, usertexts::kRequestFailed) << code;
        EXPECT_TRUE(result.matches.empty()) << code;
        EXPECT_TRUE(state == loaded) << code;
      }
    }
}

// The same number written as the readers take it (a blank before or after it, a plus sign, a
// decimal comma, an exponent): the class loads and every report reads every cell of every
// column read as a number without an error.
TEST(NumbersAsWritten, EveryReaderReadsWhatTheCheckLetsThrough) {
  const struct {
    const char* name;
    std::function<std::string(const std::string&, platform::DataNumber)> write;
  } forms[] = {
      {"a blank before", [](const std::string& v, platform::DataNumber) { return " " + v; }},
      {"a tab after", [](const std::string& v, platform::DataNumber) { return v + "\t"; }},
      {"a plus sign", [](const std::string& v, platform::DataNumber) { return v.starts_with('-') ? v : "+" + v; }},
      {"a decimal comma", [](const std::string& v, platform::DataNumber kind) {
         std::string out = v;
         if (kind != platform::DataNumber::kInteger) std::replace(out.begin(), out.end(), '.', ',');
         return out;
       }},
      {"an exponent", [](const std::string& v, platform::DataNumber kind) {
         return kind == platform::DataNumber::kInteger || v.empty() ? v : v + "e0";
       }},
  };
  fixtures::ClassSpec spec;
  spec.pupils = 12;
  const fixtures::GeneratedClass plain = fixtures::GenerateClass(spec);
  for (const auto& form : forms) {
    SCOPED_TRACE(form.name);
    fixtures::GeneratedClass gen = plain;
    const auto rewrite = [&form](grids::StringGrid& grid, std::span<const online::NumberColumns> columns) {
      for (const online::NumberColumns& run : columns)
        for (int c = run.first; c <= run.last; ++c)
          for (int r = 1; r < grid.RowCount(); ++r) grid.SetCell(c, r, form.write(grid.Cell(c, r), run.kind));
    };
    rewrite(gen.prep, online::kPrepNumberColumns);
    rewrite(gen.pup, online::kPupNumberColumns);
    fixtures::ServedBodies http(online::FormatGridText(gen.prep), online::FormatGridText(gen.pup));
    classdata::ClassState state;
    platform::RecordingUi ui;
    const std::string code = gen.class_code + gen.pupil_keys[0];
    const fixtures::ReportRun run = fixtures::RequestAndBuildReports(state, ui, http, code);
    ASSERT_TRUE(run.request.loaded);
    ASSERT_EQ(run.built, std::vector<ReportKind>{ReportKind::PupilText});
    // The individual report of that pupil and the attestation report on the first subject's
    // teacher, whatever codes the rewritten cells make.
    const int row = online::FindPupilRow(state.GridOnLinePup, state.model.PupilCount, gen.pupil_keys[0], "");
    ASSERT_GE(row, 1);
    online::ReportMatch individual;
    individual.kind = ReportKind::PupilIndividual;
    individual.pupil_key = gen.pupil_keys[0];
    individual.pupil_number_key = online::PupilNumberKey(state.GridOnLinePup, row);
    online::ReportMatch attestation;
    attestation.kind = ReportKind::Attestation;
    attestation.subject_row = 1;
    attestation.subject = platform::ParseInteger(state.GridOnLinePrep.Cell(online::kPrepSubjectNumber, 1));
    attestation.subject_name = state.GridOnLinePrep.Cell(0, 1);
    fixtures::BuildMatchedReport(state, ui, individual, code);
    fixtures::BuildMatchedReport(state, ui, attestation, code);
    EXPECT_EQ(ui.messages, std::vector<std::string>{});
  }
}

}  // namespace
