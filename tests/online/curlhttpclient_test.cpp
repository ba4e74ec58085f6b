#include "platform/curlhttpclient.h"

#include <gtest/gtest.h>

#include "testserver.h"

namespace {

using namespace std::chrono_literals;
using platform::CurlHttpClient;
using platform::HttpError;
using testing_online::Answer;
using testing_online::TestServer;

TEST(CurlHttpClient, ReturnsTheBodyBytesOfA200) {
  TestServer server;
  const std::string bytes("2\r\n1\r\n\xC0\xEB\xE3\r\n\0x\r\n", 16);
  server.Set("/ZEV/62/45/62004592.17p", {200, bytes});
  CurlHttpClient http;
  EXPECT_EQ(http.Get(server.BaseUrl() + "/ZEV/62/45/62004592.17p"), bytes);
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
  server.Set("/302", {302, "moved", 0ms, "/elsewhere"});
  server.Set("/elsewhere", {200, "2\r\n2\r\n"});
  server.Set("/slow", {200, "late", 5000ms});
  server.Set("/big", {200, std::string(4097, 'x')});
  const struct {
    const char* path;
    const char* why;
  } cases[] = {
      {"/missing", "404"},      {"/500", "500"},       {"/403", "403"},
      {"/302", "no redirects"}, {"/slow", "time-out"}, {"/big", "body over the cap"},
  };
  CurlHttpClient http(200ms, 4096);
  for (const auto& c : cases) EXPECT_THROW(http.Get(server.BaseUrl() + c.path), HttpError) << c.why;
  const auto targets = server.Targets();
  EXPECT_EQ(std::count(targets.begin(), targets.end(), "/elsewhere"), 0) << "a redirect was followed";
}

TEST(CurlHttpClient, BodyAtTheCapPassesAndOtherSchemesOrNoServerFail) {
  TestServer server;
  server.Set("/exact", {200, std::string(4096, 'y')});
  CurlHttpClient http(2000ms, 4096);
  EXPECT_EQ(http.Get(server.BaseUrl() + "/exact").size(), 4096u);
  EXPECT_THROW(http.Get("file:///etc/passwd"), HttpError);
  int closed_port = 0;
  {
    TestServer gone;
    closed_port = std::stoi(gone.BaseUrl().substr(gone.BaseUrl().rfind(':') + 1));
  }
  EXPECT_THROW(http.Get("http://127.0.0.1:" + std::to_string(closed_port) + "/x"), HttpError);
}

TEST(CurlHttpClient, DefaultsAndSegmentEncoding) {
  EXPECT_EQ(CurlHttpClient::kDefaultTimeout, 20000ms);
  EXPECT_EQ(CurlHttpClient::kDefaultMaxBody, 8u * 1024 * 1024);
  EXPECT_EQ(platform::PercentEncodeSegment("62004592"), "62004592");
  EXPECT_EQ(platform::PercentEncodeSegment(".."), "%2E%2E");
  EXPECT_EQ(platform::PercentEncodeSegment("a/b?c#d e%"), "a%2Fb%3Fc%23d%20e%25");
  EXPECT_EQ(platform::PercentEncodeSegment("Ря"), "%D0%A0%D1%8F");
  EXPECT_EQ(platform::PercentEncodeSegment("A-z_9~"), "A-z_9~");
  EXPECT_EQ(platform::ServerBaseUrl().find("http"), 0u);
  EXPECT_NE(platform::ServerBaseUrl().back(), '/');
}

}  // namespace
