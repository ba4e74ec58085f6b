/*
 * Counts characters by UTF-8 lead bytes: any byte not of the form 10xxxxxx starts a character.
 * ByteOffset walks n characters forward and gives a byte cut that never splits one. CutToWidth,
 * PadRight and CharSubstr rest on it; PadLeft rests on CharCount.
 */
#include "platform/text.h"

namespace platform {
namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offset of the character with index `n`, or the size when the text is shorter.
size_t ByteOffset(std::string_view utf8, size_t n) {
  size_t i = 0;
  while (i < utf8.size() && n > 0) {
    ++i;
    while (i < utf8.size() && IsContinuation(utf8[i])) ++i;
    --n;
  }
  return i;
}

}  // namespace

size_t CharCount(std::string_view utf8) {
  size_t n = 0;
  for (char c : utf8)
    if (!IsContinuation(c)) ++n;
  return n;
}

std::string CutToWidth(std::string_view utf8, size_t width) {
  return std::string(utf8.substr(0, ByteOffset(utf8, width)));
}

std::string PadRight(std::string_view utf8, size_t width) {
  std::string out = CutToWidth(utf8, width);
  const size_t n = CharCount(out);
  if (n < width) out.append(width - n, ' ');
  return out;
}

std::string PadLeft(std::string_view utf8, size_t width) {
  const size_t n = CharCount(utf8);
  return n >= width ? std::string(utf8) : std::string(width - n, ' ') + std::string(utf8);
}

std::string CharSubstr(std::string_view utf8, size_t start, size_t count) {
  const size_t b = ByteOffset(utf8, start);
  const std::string_view rest = utf8.substr(b);
  // npos takes the whole rest. Otherwise count is measured from start, inside rest.
  return std::string(count == std::string::npos ? rest : rest.substr(0, ByteOffset(rest, count)));
}

}  // namespace platform
