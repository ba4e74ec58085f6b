// The colour value that grids, charts and documents share, and the desktop's sixteen standard
// colours by name, as the windows and reports were designed with them.
#pragma once

#include <cstdint>

namespace grids {

// Colours are 0xRRGGBB.
using Color = std::uint32_t;

constexpr Color kBlack = 0x000000;
constexpr Color kMaroon = 0x800000;
constexpr Color kGreen = 0x008000;
constexpr Color kOlive = 0x808000;
constexpr Color kNavy = 0x000080;
constexpr Color kPurple = 0x800080;
constexpr Color kTeal = 0x008080;
constexpr Color kGrey = 0x808080;
constexpr Color kSilver = 0xC0C0C0;
constexpr Color kRed = 0xFF0000;
constexpr Color kLime = 0x00FF00;
constexpr Color kYellow = 0xFFFF00;
constexpr Color kBlue = 0x0000FF;
constexpr Color kFuchsia = 0xFF00FF;
constexpr Color kAqua = 0x00FFFF;
constexpr Color kWhite = 0xFFFFFF;

}  // namespace grids
