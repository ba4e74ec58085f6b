// Text cut into lines, as a memo holds it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The lines of `text`, each ended by LF or CR LF; a final line end adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace platform
