#include "platform/qt/filename.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <filesystem>
#include <system_error>
#include <vector>

namespace platform::qt {

QString QtPath(const std::string& path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string PathFromQt(const QString& path) { return QFile::encodeName(path).toStdString(); }

bool QtNamesSameFile(const std::string& path) { return PathFromQt(QtPath(path)) == path; }

std::optional<std::string> ChosenPath(const QString& path) {
  namespace fs = std::filesystem;
  // Qt reads a path's bytes as one text, and puts U+FFFD only where they are no text: a part
  // without it encodes to the very bytes Qt read it from.
  const QStringList parts = path.split(QLatin1Char('/'));
  std::string chosen;  // the bytes of the parts found so far, each followed by '/'
  QString shown;       // the same as Qt shows them
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (i > 0) {
      chosen += '/';
      shown += QLatin1Char('/');
    }
    const QString& part = parts[i];
    shown += part;
    const std::string exact = PathFromQt(part);
    if (!part.contains(QChar::ReplacementCharacter)) {
      chosen += exact;
      continue;
    }
    std::error_code ec;
    const bool exact_exists = fs::symlink_status(chosen + exact, ec).type() != fs::file_type::not_found;
    std::vector<std::string> alike;  // other entries Qt shows by the same name
    for (fs::directory_iterator it(chosen.empty() ? "." : chosen, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().native();
      if (name != exact && QtPath(chosen + name) == shown) alike.push_back(name);
    }
    if (alike.empty()) {
      chosen += exact;
    } else if (alike.size() == 1 && !exact_exists) {
      chosen += alike.front();
    } else {
      return std::nullopt;
    }
  }
  return chosen;
}

}  // namespace platform::qt
