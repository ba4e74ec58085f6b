// Text from outside is text. Qt shows a string that looks like HTML as rich text in message
// boxes, labels and chart texts, where a link or an image tag in a downloaded cell could open a
// local file or load without bound. Every string the program hands to such a widget passes here.
#pragma once

#include <QString>
#include <string>
#include <string_view>

class QLabel;
class QMessageBox;

namespace platform::qt {

// UTF-8 program text as a QString, unchanged.
QString FromUtf8(std::string_view text);

// Sets the text of a label or message box as plain text: nothing in it is read as markup.
void SetPlainText(QLabel& label, const QString& text);
void SetPlainText(QMessageBox& box, const QString& text);

// Document text that lays out in time proportional to its length: a run of more than
// kMaxUnbrokenRun characters without a blank gets a zero-width space (U+200B) after every
// kMaxUnbrokenRun of them. Qt looks ahead to the end of a run for each line it breaks, so a long
// run would cost the square of its length. Shorter runs, and so every ordinary text, stay as
// they are.
inline constexpr int kMaxUnbrokenRun = 64;
QString BreakableText(const QString& text);

// A window caption that shows as written: "[*]" would otherwise be taken for the "modified"
// mark and vanish.
QString WindowTitleText(std::string_view text);
// A menu item or button caption that shows as written: "&" would otherwise mark a shortcut
// letter and vanish, a tab would start the shortcut column.
QString MenuText(std::string_view text);

}  // namespace platform::qt
