#include "platform/codepage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace platform::codepage {
namespace {

// CP1251 leaves byte 0x98 undefined; like Windows and the WHATWG encoding tables it is read as
// U+0098 and written back as 0x98, so that a table passes through the program unchanged.
constexpr char kCp1251Gap = '\x98';
constexpr std::string_view kCp1251GapUtf8 = "\xC2\x98";

// Converts with iconv; an invalid or unconvertible sequence becomes one '?' and is skipped,
// except the CP1251 gap, which becomes its stand-in in either direction.
std::string Convert(const char* to, const char* from, std::string_view in) {
  // The three encodings agree on ASCII, which most fields are (numbers): such text needs no
  // converter, whose opening costs more than many short fields.
  if (std::all_of(in.begin(), in.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::string(in);
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
  std::string out;
  // Cyrillic takes two bytes in UTF-8 and one in the code pages; a longer result grows below.
  out.resize((std::string_view(to) == "UTF-8" ? in.size() * 2 : in.size()) + 16);
  char* src = const_cast<char*>(in.data());
  size_t src_left = in.size();
  char* dst = out.data();
  size_t dst_left = out.size();
  while (src_left > 0) {
    if (iconv(cd, &src, &src_left, &dst, &dst_left) != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) {
      const size_t used = out.size() - dst_left;
      out.resize(out.size() * 2);
      dst = out.data() + used;
      dst_left = out.size() - used;
      continue;
    }
    // EILSEQ or EINVAL: replace the offending input (a whole UTF-8 sequence when converting from it).
    size_t skip = 1;
    const bool from_utf8 = std::string_view(from) == "UTF-8";
    if (from_utf8) {
      const auto lead = static_cast<unsigned char>(*src);
      skip = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
      if (skip > src_left) skip = src_left;
    }
    std::string_view replacement = "?";
    if (std::string_view(from) == "CP1251" && *src == kCp1251Gap) replacement = kCp1251GapUtf8;
    if (std::string_view(to) == "CP1251" && std::string_view(src, skip) == kCp1251GapUtf8)
      replacement = std::string_view(&kCp1251Gap, 1);
    src += skip;
    src_left -= skip;
    if (dst_left < replacement.size()) {
      const size_t used = out.size() - dst_left;
      out.resize(out.size() * 2 + replacement.size());
      dst = out.data() + used;
      dst_left = out.size() - used;
    }
    dst = std::copy(replacement.begin(), replacement.end(), dst);
    dst_left -= replacement.size();
  }
  out.resize(out.size() - dst_left);
  iconv_close(cd);
  return out;
}

}  // namespace

std::string Cp1251ToUtf8(std::string_view bytes) { return Convert("UTF-8", "CP1251", bytes); }
std::string Utf8ToCp1251(std::string_view utf8) { return Convert("CP1251", "UTF-8", utf8); }
std::string Cp866ToUtf8(std::string_view bytes) { return Convert("UTF-8", "CP866", bytes); }

}  // namespace platform::codepage
