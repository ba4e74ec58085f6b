// The download list that a hidden button of the main window fetches and shows, box by box.
#pragma once

#include <string>
#include <vector>

namespace online {

// The message boxes of the list: its first line holds a count n; lines 1 to n (as far as the
// body has lines) give one box each with their first seven characters; for a line whose first
// seven characters are kDownloadListKeyword the box shows the whole line as well. Throws
// platform::ConversionError when the first line is no count.
inline constexpr const char* kDownloadListKeyword = "Новости";
std::vector<std::string> DownloadListMessages(const std::string& utf8_body);

}  // namespace online
