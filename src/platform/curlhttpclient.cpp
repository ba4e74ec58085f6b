#include "platform/curlhttpclient.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace platform {
namespace {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Sink {
  CURL* handle = nullptr;
  std::string body;
  std::size_t max_body = 0;
  bool too_large = false;
  bool sized = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const size_t n = size * count;
  if (n > sink->max_body - sink->body.size()) {
    sink->too_large = true;
    return 0;  // makes curl stop with CURLE_WRITE_ERROR
  }
  if (!sink->sized) {
    // Room for the whole announced body (never more than the cap) at once: a large body is then
    // appended in place instead of moved at every growth.
    sink->sized = true;
    curl_off_t announced = -1;
    if (curl_easy_getinfo(sink->handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK &&
        announced > 0)
      sink->body.reserve(std::min(static_cast<std::size_t>(announced), sink->max_body));
  }
  sink->body.append(data, n);
  return n;
}

}  // namespace

CurlHttpClient::CurlHttpClient(std::chrono::milliseconds timeout, std::size_t max_body)
    : timeout_(timeout), max_body_(max_body) {
  InitCurlOnce();
}

std::string CurlHttpClient::Get(const std::string& url, HttpDeadline deadline) {
  // Rounded up: a time-out of 0 would tell curl to wait for ever.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  if (left <= std::chrono::milliseconds::zero()) throw HttpError("deadline passed before the request: " + url);
  const long limit_ms = static_cast<long>(std::min(timeout_, left).count());
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) throw HttpError("curl_easy_init failed");
  Sink sink;
  sink.handle = curl.get();
  sink.max_body = max_body_;
  // The request's content type, accepted types and user agent are those the class data server
  // has always seen.
  curl_slist* list = curl_slist_append(nullptr, "Accept: text/html, */*");
  if (list != nullptr) {
    if (curl_slist* longer = curl_slist_append(list, "Content-Type: text/html")) list = longer;
  }
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(list, &curl_slist_free_all);
  CURL* h = curl.get();
  curl_easy_setopt(h, CURLOPT_URL, url.c_str());
  curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
#if LIBCURL_VERSION_NUM >= 0x075500
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
#else
  curl_easy_setopt(h, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
  // No proxy, whatever http_proxy, all_proxy and the like say: the class data go straight to
  // the server.
  curl_easy_setopt(h, CURLOPT_PROXY, "");
  curl_easy_setopt(h, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, limit_ms);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, limit_ms);
  curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(max_body_));
  curl_easy_setopt(h, CURLOPT_USERAGENT, "Mozilla/3.0 (compatible; Indy Library)");
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);

  const CURLcode rc = curl_easy_perform(h);
  if (sink.too_large || rc == CURLE_FILESIZE_EXCEEDED)
    throw HttpError("response body exceeds " + std::to_string(max_body_) + " bytes: " + url);
  if (rc != CURLE_OK) throw HttpError(std::string(curl_easy_strerror(rc)) + ": " + url);
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  if (status < 200 || status > 299) throw HttpError("HTTP status " + std::to_string(status) + ": " + url);
  return std::move(sink.body);
}

}  // namespace platform
