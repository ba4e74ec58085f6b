#include "online/downloadlist.h"

#include "platform/numbertext.h"
#include "platform/text.h"
#include "platform/textlines.h"

namespace online {

std::vector<std::string> DownloadListMessages(const std::string& utf8_body) {
  const std::vector<std::string> lines = platform::SplitLines(utf8_body);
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
