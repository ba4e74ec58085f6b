// A downloaded body is at most 8 MiB. A valid class whose pupils' table is padded (after its
// last cell, where a reader stops) to exactly 8 MiB loads; one byte more is refused, whether the server announces
// the length or sends the body chunked, and whether or not the HTTP client has a cap of its own.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "common/usertexts.h"
#include "fixtures/classgenerator.h"
#include "online/gridtext.h"
#include "online/onlinerequest.h"
#include "platform/curlhttpclient.h"
#include "testserver.h"

namespace {

using namespace std::chrono_literals;
using testing_online::Answer;
using testing_online::TestServer;
using testing_online::Transfer;

constexpr std::size_t kCap = 8u << 20;
// Long enough for 8 MiB bodies under the sanitizers on a busy machine: what is tested here is the
// cap, never a time.
constexpr auto kPatience = 300000ms;

// The class's pupils' body padded to exactly `size` bytes after its last cell, which no reader
// reads (a cell of that size would be refused).
std::string PaddedPupils(const fixtures::GeneratedClass& gen, std::size_t size) {
  std::string body = online::FormatGridText(gen.pup);
  body.append(size - body.size(), 'x');
  return body;
}

fixtures::GeneratedClass SmallClass() {
  fixtures::ClassSpec spec;
  spec.pupils = 8;
  return fixtures::GenerateClass(spec);
}

// Hands out the bodies it is given, whatever their size.
class Uncapped : public platform::HttpClient {
 public:
  Uncapped(std::string prep, std::string pup) : prep_(std::move(prep)), pup_(std::move(pup)) {}
  std::string Get(const std::string& url, platform::HttpDeadline) override {
    return url.ends_with(".17p") ? prep_ : pup_;
  }

 private:
  std::string prep_, pup_;
};

}  // namespace

TEST(BodyCaps, TheRequestTakesAValidClassUpTo8MiBAndRefusesOneByteMore) {
  const fixtures::GeneratedClass gen = SmallClass();
  const std::string code = gen.class_code + gen.pupil_keys[0];
  TestServer server;
  platform::CurlHttpClient curl(kPatience);  // the default cap
  const struct {
    std::size_t size;
    Transfer transfer;
    bool through_curl;
    bool loads;
  } cases[] = {
      {kCap, Transfer::kLength, true, true},       {kCap + 1, Transfer::kLength, true, false},
      {kCap, Transfer::kChunked, true, true},      {kCap + 1, Transfer::kChunked, true, false},
      {kCap + 1, Transfer::kLength, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.size << " bytes, " << (c.through_curl ? "curl" : "uncapped client")
                                      << (c.transfer == Transfer::kChunked ? ", chunked" : ""));
    const std::string pup = PaddedPupils(gen, c.size);
    classdata::ClassState state;
    online::OnlineRequestResult result;
    if (c.through_curl) {
      server.Set("/" + gen.PrepPath(), {200, gen.prep_body, 0ms, "", c.transfer});
      server.Set("/" + gen.PupPath(), {200, pup, 0ms, "", c.transfer});
      result = online::OnLineFetch(state, curl, code, "", server.BaseUrl(), kPatience);
    } else {
      Uncapped http(gen.prep_body, pup);
      result = online::OnLineFetch(state, http, code, "", server.BaseUrl(), kPatience);
    }
    EXPECT_EQ(result.loaded, c.loads);
    if (c.loads) {
      EXPECT_EQ(result.message, "");
      EXPECT_EQ(state.model.PupilCount, 8);
      ASSERT_EQ(result.matches.size(), 1u);
      EXPECT_EQ(result.matches[0].pupil_key, gen.pupil_keys[0]);
    } else {
      EXPECT_EQ(result.message, usertexts::kRequestFailed);
      EXPECT_EQ(state.model.PupilCount, 0);
      EXPECT_EQ(state.GridOnLinePup.RowCount(), classdata::ClassState().GridOnLinePup.RowCount());
    }
  }
}

TEST(BodyCaps, TheClientRefusesAnAnnouncedOrAStreamedBodyOverItsCap) {
  const fixtures::GeneratedClass gen = SmallClass();
  const std::string over = PaddedPupils(gen, kCap + 1);
  TestServer server;
  // Announced as one byte over the cap, then stalled after the first bytes: only the announced
  // length can refuse it; the time-out would end it with another error.
  server.Set("/announced", {200, over.substr(0, 4096), 0ms, "", Transfer::kStalled, over.size()});
  server.Set("/streamed", {200, over, 0ms, "", Transfer::kChunked});
  server.Set("/exact", {200, over.substr(0, kCap), 0ms, "", Transfer::kChunked});
  platform::CurlHttpClient http(kPatience);
  for (const char* path : {"/announced", "/streamed"}) {
    try {
      http.Get(server.BaseUrl() + path, platform::RequestDeadline(kPatience));
      ADD_FAILURE() << path << ": no error";
    } catch (const platform::HttpError& e) {
      EXPECT_NE(std::string(e.what()).find("exceeds " + std::to_string(kCap) + " bytes"), std::string::npos)
          << path << ": " << e.what();
    }
  }
  EXPECT_EQ(http.Get(server.BaseUrl() + "/exact", platform::RequestDeadline(kPatience)), over.substr(0, kCap));
}
