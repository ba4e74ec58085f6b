// The online request (fetch, parse, derive, match) of a generated class served over loopback
// HTTP, against a plain libcurl GET of the same two files from the same server; and a body as
// large as the client takes (8 MiB) through the client, against the same plain GET.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "benchclass.h"
#include "benchstats.h"
#include "fixtures/classgenerator.h"
#include "online/onlinerequest.h"
#include "online/testserver.h"
#include "platform/curlhttpclient.h"

namespace {

size_t Append(char* data, size_t size, size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  return size * count;
}

// The bare minimum of a GET: one easy handle, the address, the body collected.
std::string PlainGet(const std::string& url) {
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  std::string body;
  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &Append);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
  if (curl_easy_perform(curl.get()) != CURLE_OK) throw std::runtime_error("GET failed: " + url);
  return body;
}

void Fetch(benchmark::State& state, int pupils) {
  fixtures::ClassSpec spec;
  spec.seed = 7;
  spec.pupils = pupils;
  const fixtures::GeneratedClass generated = fixtures::GenerateClass(spec);
  testing_online::TestServer server;
  server.Set("/" + generated.PrepPath(), {200, generated.prep_body});
  server.Set("/" + generated.PupPath(), {200, generated.pup_body});
  const std::string base = server.BaseUrl();
  const std::string code = generated.class_code + generated.pupil_keys.at(0);
  platform::CurlHttpClient http;
  classdata::ClassState class_state;
  bench::Samples samples;
  for (auto _ : state) {
    auto start = bench::Clock::now();
    const size_t bytes = PlainGet(base + "/" + generated.PrepPath()).size() +
                         PlainGet(base + "/" + generated.PupPath()).size();
    const double reference = bench::MsSince(start);
    if (bytes != generated.prep_body.size() + generated.pup_body.size()) {
      state.SkipWithError("the plain GET got other bodies");
      break;
    }
    start = bench::Clock::now();
    const online::OnlineRequestResult result = online::OnLineFetch(class_state, http, code, "", base);
    const double measured = bench::MsSince(start);
    if (!result.loaded || result.matches.empty()) {
      state.SkipWithError(("the request failed: " + result.message).c_str());
      break;
    }
    samples.Add(state, measured, reference);
  }
  samples.Report(state);
}

// The largest body the client accepts, fetched through it and by the plain GET in turn.
void LargeBody(benchmark::State& state) {
  const size_t size = platform::CurlHttpClient::kDefaultMaxBody;
  std::string body(size, '\0');
  for (size_t i = 0; i < size; ++i) body[i] = static_cast<char>('0' + i % 61);
  testing_online::TestServer server;
  server.Set("/large", {200, body});
  const std::string url = server.BaseUrl() + "/large";
  platform::CurlHttpClient http;
  bench::Samples samples;
  for (auto _ : state) {
    auto start = bench::Clock::now();
    const size_t plain = PlainGet(url).size();
    const double reference = bench::MsSince(start);
    start = bench::Clock::now();
    const size_t fetched = http.Get(url, platform::RequestDeadline()).size();
    const double measured = bench::MsSince(start);
    if (plain != size || fetched != size) {
      state.SkipWithError("a GET got another body");
      break;
    }
    samples.Add(state, measured, reference);
  }
  samples.Report(state);
}

const bool registered = [] {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  for (int pupils : bench::kPupilCounts)
    benchmark::RegisterBenchmark(("fetch/" + std::to_string(pupils)).c_str(), Fetch, pupils)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0);
  benchmark::RegisterBenchmark("body/8MiB", LargeBody)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
  return true;
}();

}  // namespace
