// The colour value that grids, charts and documents share.
#pragma once

#include <cstdint>

namespace grids {

// Colours are 0xRRGGBB.
using Color = std::uint32_t;

}  // namespace grids
