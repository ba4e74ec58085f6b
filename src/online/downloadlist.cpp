#include "online/downloadlist.h"

#include "platform/numbertext.h"
#include "platform/text.h"

namespace online {

std::vector<std::string> DownloadListMessages(const std::string& utf8_body) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < utf8_body.size()) {
    size_t end = utf8_body.find('\n', start);
    if (end == std::string::npos) end = utf8_body.size();
    std::string line = utf8_body.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  std::vector<std::string> messages;
  if (lines.empty()) return messages;
  const int count = platform::ParseInteger(lines[0]);
  // A count larger than the list stops at its last line.
  for (int i = 1; i <= count && i < static_cast<int>(lines.size()); ++i) {
    // One box per line; a keyword line also carries the whole line.
    const std::string head = platform::CutToWidth(lines[i], 7);
    messages.push_back(head == kDownloadListKeyword ? head + "\n" + lines[i] : head);
  }
  return messages;
}

}  // namespace online
