#include "platform/qt/plaintext.h"

#include <QLabel>
#include <QMessageBox>

namespace platform::qt {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString EscapedForRichText(const QString& text) { return text.toHtmlEscaped(); }

QString EscapedForRichText(std::string_view text) { return EscapedForRichText(FromUtf8(text)); }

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
