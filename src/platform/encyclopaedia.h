// The outside encyclopaedia that the reports and windows link to, with an article path after it.
#pragma once

#include <string>

namespace platform {

inline const std::string kEncyclopaedia = "https://ru.wikipedia.org";

}  // namespace platform
