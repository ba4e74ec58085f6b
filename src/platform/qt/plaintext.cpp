#include "platform/qt/plaintext.h"

#include <QLabel>
#include <QMessageBox>

namespace platform::qt {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

namespace {

// Qt ends a widget's text at a NUL; a NUL in a quoted cell shows as the NUL symbol instead, so
// the rest of the message is still read.
QString WithVisibleNul(QString text) { return text.replace(QChar(0), QChar(0x2400)); }

}  // namespace

void SetPlainText(QLabel& label, const QString& text) {
  label.setTextFormat(Qt::PlainText);
  label.setText(WithVisibleNul(text));
}

void SetPlainText(QMessageBox& box, const QString& text) {
  box.setTextFormat(Qt::PlainText);
  box.setText(WithVisibleNul(text));
}

QString BreakableText(const QString& text) {
  constexpr QChar kZeroWidthSpace(0x200B);
  const auto breaks_run = [&](QChar c) { return c.isSpace() || c == kZeroWidthSpace; };
  // Only a character that starts a letter may take a break before it: never inside a surrogate
  // pair, never before a combining mark.
  const auto starts_letter = [](QChar c) { return !c.isLowSurrogate() && !c.isMark(); };
  int run = 0;
  bool long_run = false;
  for (const QChar c : text) {
    run = breaks_run(c) ? 0 : run + 1;
    long_run = long_run || run > kMaxUnbrokenRun;
  }
  if (!long_run) return text;
  QString out;
  out.reserve(text.size() + text.size() / kMaxUnbrokenRun + 1);
  run = 0;
  for (const QChar c : text) {
    if (breaks_run(c)) {
      run = 0;
    } else if (run >= kMaxUnbrokenRun && starts_letter(c)) {
      out += kZeroWidthSpace;
      run = 0;
    }
    if (!breaks_run(c) && starts_letter(c)) ++run;
    out += c;
  }
  return out;
}

QString WindowTitleText(std::string_view text) {
  // Qt shows "[*][*]" as one literal "[*]".
  QString title = FromUtf8(text);
  title.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
  return title;
}

QString MenuText(std::string_view text) {
  QString caption = FromUtf8(text);
  caption.replace(QLatin1Char('&'), QLatin1String("&&"));
  caption.replace(QLatin1Char('\t'), QLatin1Char(' '));
  return caption;
}

}  // namespace platform::qt
