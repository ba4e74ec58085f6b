// A member of a zip archive (a workbook, an OpenDocument text) as unzip reads it: the tests' own
// reader, independent of the program's.
#pragma once

#include <QProcess>
#include <QString>

#include <string>

namespace testing_zip {

inline std::string Unzipped(const QString& file, const QString& member) {
  QProcess unzip;
  unzip.start("unzip", {"-p", file, member});
  unzip.waitForFinished();
  return unzip.readAllStandardOutput().toStdString();
}

}  // namespace testing_zip
