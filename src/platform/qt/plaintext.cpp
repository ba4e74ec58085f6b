#include "platform/qt/plaintext.h"

namespace platform::qt {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString EscapedForRichText(const QString& text) { return text.toHtmlEscaped(); }

QString EscapedForRichText(std::string_view text) { return EscapedForRichText(FromUtf8(text)); }

}  // namespace platform::qt
