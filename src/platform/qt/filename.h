// Paths cross between the program and Qt here and nowhere else. The program holds a path as the
// bytes the system names the file by; Qt holds it as a QString and turns it into bytes by its
// file-name encoding. A QString made any other way from those bytes (or bytes made any other way
// from a QString) can name another file in Qt's hands than in the program's.
#pragma once

#include <QString>
#include <string>

namespace platform::qt {

// The path as Qt names the same file (QFile::decodeName).
QString QtPath(const std::string& path);
// The file Qt names by `path`, as the program's bytes (QFile::encodeName).
std::string PathFromQt(const QString& path);
// Whether QtPath(path) names the very file `path` names: bytes that are no text in Qt's encoding
// come back as another name.
bool QtNamesSameFile(const std::string& path);

}  // namespace platform::qt
