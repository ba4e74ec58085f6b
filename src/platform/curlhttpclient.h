// HttpClient over libcurl.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "platform/httpclient.h"

namespace platform {

class CurlHttpClient : public HttpClient {
 public:
  static constexpr std::chrono::milliseconds kDefaultTimeout{20000};
  static constexpr std::size_t kDefaultMaxBody = 8u << 20;  // 8 MiB

  explicit CurlHttpClient(std::chrono::milliseconds timeout = kDefaultTimeout,
                          std::size_t max_body = kDefaultMaxBody);

  // Plain GET: http and https only, no redirects followed, no proxy (the proxy variables of the
  // environment are ignored), the whole request bounded by the time-out. A status outside 200..299 or a body over the cap throws HttpError.
  std::string Get(const std::string& url) override;

 private:
  std::chrono::milliseconds timeout_;
  std::size_t max_body_;
};

}  // namespace platform
