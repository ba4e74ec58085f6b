// Width helpers that count characters (UTF-8 code points), not bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

size_t CharCount(std::string_view utf8);
// The first `width` characters.
std::string CutToWidth(std::string_view utf8, size_t width);
// Cut to `width` characters, then padded with blanks on the right up to `width`.
std::string PadRight(std::string_view utf8, size_t width);
// Padded with blanks on the left up to `width` characters (never cut).
std::string PadLeft(std::string_view utf8, size_t width);
// Substring by character positions: `count` characters from 0-based `start`.
std::string CharSubstr(std::string_view utf8, size_t start, size_t count = std::string::npos);

}  // namespace platform
