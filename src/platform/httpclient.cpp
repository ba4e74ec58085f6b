/*
 * Shared pieces of every request: a steady-clock deadline, the server base address fixed at build
 * time, and percent-encoding of one path segment.
 */
#include "platform/httpclient.h"

#ifndef TALVERIA_SERVER_URL
#define TALVERIA_SERVER_URL "http://127.0.0.1:8017"
#endif

namespace platform {

HttpDeadline RequestDeadline(std::chrono::milliseconds limit) { return std::chrono::steady_clock::now() + limit; }

std::string ServerBaseUrl() {
  std::string url = TALVERIA_SERVER_URL;
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

std::string PercentEncodeSegment(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char ch : text) {
    const bool plain = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
                       ch == '-' || ch == '_' || ch == '~';
    if (plain) {
      out += static_cast<char>(ch);
    } else {
      out += '%';
      // High nibble, then low nibble: a space (0x20) becomes "%20", and each byte of a multi-byte
      // UTF-8 character is encoded on its own.
      out += kHex[ch >> 4];
      out += kHex[ch & 0x0F];
    }
  }
  return out;
}

}  // namespace platform
