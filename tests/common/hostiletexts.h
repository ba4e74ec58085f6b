// Cells a downloaded table could hold: a link to a local file, an image without end, markup.
#pragma once

#include <string>
#include <vector>

namespace testing_hostile {

inline const std::vector<std::string> kHostile = {
    R"(<a href="file:///etc/passwd">x</a>)",
    R"(<img src="/dev/zero">)",
    "<b>Иванов</b> & <i>Ко</i>",
    "<html><body><p>абзац</p></body></html>",
};

}  // namespace testing_hostile
