// Paths cross between the program and Qt here and nowhere else. The program holds a path as the
// bytes the system names the file by; Qt holds it as a QString and turns it into bytes by its
// file-name encoding. A QString made any other way from those bytes (or bytes made any other way
// from a QString) can name another file in Qt's hands than in the program's.
#pragma once

#include <QString>
#include <optional>
#include <string>

namespace platform::qt {

// The path as Qt names the same file (QFile::decodeName).
QString QtPath(const std::string& path);
// The file Qt names by `path`, as the program's bytes (QFile::encodeName).
std::string PathFromQt(const QString& path);
// Whether QtPath(path) names the very file `path` names: bytes that are no text in Qt's encoding
// come back as another name.
bool QtNamesSameFile(const std::string& path);

// The file that a name a dialog gave back stands for, as the program's bytes. A dialog shows a
// name whose bytes are no text in Qt's encoding with U+FFFD in their place and gives it back so:
// encoded again it names another file, or none. Each part of the path that holds U+FFFD is
// looked for among its folder's entries: the entry Qt shows by that name is the one chosen.
// Nullopt when two entries are shown by the name (the bytes it encodes to and one that only reads
// so, or two that only read so): nobody can tell which was chosen. A name that no entry has (a
// new file typed in) stands for itself.
std::optional<std::string> ChosenPath(const QString& path);

}  // namespace platform::qt
