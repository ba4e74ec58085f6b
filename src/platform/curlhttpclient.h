// HttpClient over libcurl.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "platform/httpclient.h"

namespace platform {

class CurlHttpClient : public HttpClient {
 public:
  // No one transfer takes longer, whatever the deadline its caller gives.
  static constexpr std::chrono::milliseconds kDefaultTimeout = kRequestTimeLimit;
  static constexpr std::size_t kDefaultMaxBody = 8u << 20;  // 8 MiB

  explicit CurlHttpClient(std::chrono::milliseconds timeout = kDefaultTimeout,
                          std::size_t max_body = kDefaultMaxBody);

  // Plain GET: http and https only, no redirects followed, no proxy (the proxy variables of the
  // environment are ignored), the whole transfer bounded by the time-out and by `deadline`,
  // whichever comes first. A status outside 200..299, a body over the cap or a deadline already
  // past throws HttpError.
  std::string Get(const std::string& url, HttpDeadline deadline) override;

 private:
  std::chrono::milliseconds timeout_;
  std::size_t max_body_;
};

}  // namespace platform
