// HTTP GET as the program needs it: one address in, the body bytes out. The real client is
// CurlHttpClient; tests may stand in their own.
#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// The time the user waits for one request, however many GETs it takes (the online request
// fetches two tables within it).
inline constexpr std::chrono::milliseconds kRequestTimeLimit{20000};

using HttpDeadline = std::chrono::steady_clock::time_point;
// The deadline of a request that starts now and may take `limit`.
HttpDeadline RequestDeadline(std::chrono::milliseconds limit = kRequestTimeLimit);

// Raised for every failed request: no connection, time-out or deadline, a status other than 2xx
// (redirects are not followed), a body over the size cap.
class HttpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // The body of a GET of `url`, bytes as received. The GET gives up at `deadline` (a deadline
  // already past fails at once). Throws HttpError on failure.
  virtual std::string Get(const std::string& url, HttpDeadline deadline) = 0;
};

// The base address of the class data server, without a trailing '/' (build option
// TALVERIA_SERVER_URL).
std::string ServerBaseUrl();

// One path segment, percent-encoded: everything but ASCII letters, digits, '-', '_' and '~' is
// written as %XX (dots too, so that typed text can never form a "." or ".." segment).
std::string PercentEncodeSegment(std::string_view text);

}  // namespace platform
