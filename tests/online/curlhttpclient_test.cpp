/*
 * Runs platform::CurlHttpClient against a local TestServer. A 200 body comes back byte for byte.
 * Error statuses, a redirect, a time-out, a body over the cap, another scheme, a closed port and a
 * past deadline each raise HttpError. ScopedEnvironment sets proxy variables for one test and
 * restores them afterwards, showing the client ignores them. The last test pins the default limits
 * and PercentEncodeSegment.
 */
#include "platform/curlhttpclient.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <vector>

#include "testserver.h"

namespace {

using namespace std::chrono_literals;
using platform::CurlHttpClient;
using platform::HttpError;
using testing_online::Answer;
using testing_online::TestServer;

TEST(CurlHttpClient, ReturnsTheBodyBytesOfA200) {
  TestServer server;
  // The length is given explicitly so the embedded NUL and the bytes after it stay in the string;
  // the client must return all 16 unchanged.
  const std::string bytes("2\r\n1\r\n\xC0\xEB\xE3\r\n\0x\r\n", 16);
  server.Set("/ZEV/62/45/62004592.17p", {200, bytes});
  CurlHttpClient http;
  EXPECT_EQ(http.Get(server.BaseUrl() + "/ZEV/62/45/62004592.17p", platform::RequestDeadline()), bytes);
  // Exactly one request reached the server, so the client neither retried nor sent another
  // request.
  EXPECT_EQ(server.Targets(), std::vector<std::string>{"/ZEV/62/45/62004592.17p"});
  // The request presents itself as the original client did.
  const struct {
    const char* name;
    const char* value;
  } headers[] = {
      {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"},
      {"Accept", "text/html, */*"},
      {"Content-Type", "text/html"},
  };
  for (const auto& h : headers) EXPECT_EQ(server.LastHeader(h.name), h.value) << h.name;
}

TEST(CurlHttpClient, Failures) {
  TestServer server;
  server.Set("/500", {500, "server error"});
  server.Set("/403", {403, "forbidden"});
  // The fourth field names the redirect target. Since /elsewhere answers 200, following it would
  // succeed, and the check after the loop rules that out.
  server.Set("/302", {302, "moved", 0ms, "/elsewhere"});
  server.Set("/elsewhere", {200, "2\r\n2\r\n"});
  server.Set("/slow", {200, "late", 5000ms});
  // The body is 4097 bytes, one over the 4096-byte cap of both clients below.
  server.Set("/big", {200, std::string(4097, 'x')});
  const struct {
    const char* path;
    const char* why;
  } cases[] = {
      {"/missing", "404"},      {"/500", "500"},       {"/403", "403"},
      {"/302", "no redirects"}, {"/slow", "time-out"}, {"/big", "body over the cap"},
  };
  // Only the slow answer meets the short time-out; the others fail for their own reason, however
  // busy the machine.
  CurlHttpClient http(60000ms, 4096);
  CurlHttpClient impatient(200ms, 4096);
  for (const auto& c : cases) {
    CurlHttpClient& client = std::string(c.path) == "/slow" ? impatient : http;
    // The 60 s deadline is generous, so each failure comes from the client's own time-out or
    // checks.
    EXPECT_THROW(client.Get(server.BaseUrl() + c.path, platform::RequestDeadline(60000ms)), HttpError) << c.why;
  }
  const auto targets = server.Targets();
  // Targets records every requested path; the absence of /elsewhere proves the 302 was not
  // followed.
  EXPECT_EQ(std::count(targets.begin(), targets.end(), "/elsewhere"), 0) << "a redirect was followed";
}

TEST(CurlHttpClient, BodyAtTheCapPassesAndOtherSchemesOrNoServerFail) {
  TestServer server;
  // The cap is inclusive: exactly 4096 bytes passes, where 4097 failed above.
  server.Set("/exact", {200, std::string(4096, 'y')});
  CurlHttpClient http(60000ms, 4096);
  EXPECT_EQ(http.Get(server.BaseUrl() + "/exact", platform::RequestDeadline(60000ms)).size(), 4096u);
  EXPECT_THROW(http.Get("file:///etc/passwd", platform::RequestDeadline()), HttpError);
  int closed_port = 0;
  {
    // This server shuts down when the block ends, leaving a port with no listener. The port is the
    // text after the last colon of BaseUrl.
    TestServer gone;
    closed_port = std::stoi(gone.BaseUrl().substr(gone.BaseUrl().rfind(':') + 1));
  }
  EXPECT_THROW(http.Get("http://127.0.0.1:" + std::to_string(closed_port) + "/x", platform::RequestDeadline()), HttpError);
}

// A deadline already past fails a GET at once, whatever the client's own time-out.
TEST(CurlHttpClient, ADeadlinePastFailsWithoutARequest) {
  TestServer server;
  server.Set("/x", {200, "body"});
  CurlHttpClient http(60000ms);
  EXPECT_EQ(http.Get(server.BaseUrl() + "/x", platform::RequestDeadline(60000ms)), "body");
  EXPECT_THROW(http.Get(server.BaseUrl() + "/x", platform::RequestDeadline(0ms)), HttpError);
  EXPECT_THROW(http.Get(server.BaseUrl() + "/x", platform::RequestDeadline(-5ms)), HttpError);
  // Only the first GET reached the server; both past deadlines failed before any request went out.
  EXPECT_EQ(server.Targets().size(), 1u);
}

// Sets environment variables for its lifetime.
class ScopedEnvironment {
 public:
  // The old value is copied into a std::string at once, since a later setenv may invalidate the
  // pointer getenv returned. setenv's last argument, 1, overwrites any current value.
  ScopedEnvironment(std::initializer_list<std::pair<const char*, std::string>> vars) {
    for (const auto& [name, value] : vars) {
      const char* old = std::getenv(name);
      saved_.push_back({name, old != nullptr, old != nullptr ? old : ""});
      setenv(name, value.c_str(), 1);
    }
  }
  ~ScopedEnvironment() {
    for (const auto& s : saved_) {
      // Puts back the earlier value, or removes a variable that had not been set.
      if (s.was_set) setenv(s.name, s.value.c_str(), 1);
      else unsetenv(s.name);
    }
  }

 private:
  struct Saved {
    // Points at the caller's name, string literals in these tests, which outlive the object.
    const char* name;
    bool was_set;
    std::string value;
  };
  std::vector<Saved> saved_;
};

TEST(CurlHttpClient, TheProxyVariablesOfTheEnvironmentAreIgnored) {
  int dead_port = 0;
  {
    TestServer gone;
    dead_port = std::stoi(gone.BaseUrl().substr(gone.BaseUrl().rfind(':') + 1));
  }
  const std::string dead_proxy = "http://127.0.0.1:" + std::to_string(dead_port);
  TestServer server;
  server.Set("/ZEV/62/45/62004592.17s", {200, "1\r\n1\r\nx\r\n"});
  // Every proxy variable, in both cases, points at the closed port, and no_proxy is empty.
  // Honouring any of them would send the GET nowhere and fail it.
  const ScopedEnvironment env{{"http_proxy", dead_proxy}, {"HTTP_PROXY", dead_proxy}, {"https_proxy", dead_proxy},
                              {"HTTPS_PROXY", dead_proxy}, {"all_proxy", dead_proxy}, {"ALL_PROXY", dead_proxy},
                              {"no_proxy", ""}, {"NO_PROXY", ""}};
  CurlHttpClient http(60000ms);
  EXPECT_EQ(http.Get(server.BaseUrl() + "/ZEV/62/45/62004592.17s", platform::RequestDeadline()), "1\r\n1\r\nx\r\n");
  EXPECT_EQ(server.Targets(), std::vector<std::string>{"/ZEV/62/45/62004592.17s"});
}

TEST(CurlHttpClient, DefaultsAndSegmentEncoding) {
  EXPECT_EQ(CurlHttpClient::kDefaultTimeout, 20000ms);
  EXPECT_EQ(platform::kRequestTimeLimit, 20000ms);
  EXPECT_EQ(CurlHttpClient::kDefaultMaxBody, 8u * 1024 * 1024);
  EXPECT_EQ(platform::PercentEncodeSegment("62004592"), "62004592");
  // Dots are encoded, so a segment of ".." cannot climb a path level once joined into a URL.
  EXPECT_EQ(platform::PercentEncodeSegment(".."), "%2E%2E");
  EXPECT_EQ(platform::PercentEncodeSegment("a/b?c#d e%"), "a%2Fb%3Fc%23d%20e%25");
  // Each UTF-8 byte gets its own escape, so two letters give four.
  EXPECT_EQ(platform::PercentEncodeSegment("Ря"), "%D0%A0%D1%8F");
  EXPECT_EQ(platform::PercentEncodeSegment("A-z_9~"), "A-z_9~");
  // The base URL has no trailing slash, so callers append paths that begin with "/".
  EXPECT_EQ(platform::ServerBaseUrl().find("http"), 0u);
  EXPECT_NE(platform::ServerBaseUrl().back(), '/');
}

}  // namespace
