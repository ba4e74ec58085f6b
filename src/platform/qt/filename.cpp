#include "platform/qt/filename.h"

#include <QByteArray>
#include <QFile>

namespace platform::qt {

QString QtPath(const std::string& path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string PathFromQt(const QString& path) { return QFile::encodeName(path).toStdString(); }

bool QtNamesSameFile(const std::string& path) { return PathFromQt(QtPath(path)) == path; }

}  // namespace platform::qt
