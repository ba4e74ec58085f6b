// Text from outside is text. Qt shows a string that looks like HTML as rich text in message
// boxes, labels and chart texts, where a link or an image tag in a downloaded cell could open a
// local file or load without bound. Every string the program hands to such a widget passes here.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform::qt {

// UTF-8 program text as a QString, unchanged.
QString FromUtf8(std::string_view text);

// `text` made safe for a sink that always reads rich text (chart titles, axis labels, legend
// entries, bar marks): markup characters are escaped, so it shows exactly as written.
QString EscapedForRichText(const QString& text);
QString EscapedForRichText(std::string_view text);

}  // namespace platform::qt
