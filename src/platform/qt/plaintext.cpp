#include "platform/qt/plaintext.h"

#include <QLabel>
#include <QMessageBox>

namespace platform::qt {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString EscapedForRichText(const QString& text) { return text.toHtmlEscaped(); }

QString EscapedForRichText(std::string_view text) { return EscapedForRichText(FromUtf8(text)); }

void SetPlainText(QLabel& label, const QString& text) {
  label.setTextFormat(Qt::PlainText);
  label.setText(text);
}

void SetPlainText(QMessageBox& box, const QString& text) {
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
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
