// Qt's own texts (the print and file dialogs, message box buttons) in Russian, as the rest of the
// program is, whatever language the user's session asks for.
#pragma once

#include <QLibraryInfo>
#include <QString>

class QCoreApplication;
class QTranslator;

namespace app::ui {

// Installs Qt's Russian translation (qtbase_ru) from `folder` into `app`, which owns it from then
// on. Returns it; nullptr when the folder holds none, and Qt's texts stay in English.
QTranslator* InstallQtTranslation(QCoreApplication& app,
                                  const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

}  // namespace app::ui
