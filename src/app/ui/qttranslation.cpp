/*
 * Creates a translator owned by app, loads qtbase_ru from the folder and installs it; if either
 * step fails it deletes the translator and returns nullptr.
 */
#include "app/ui/qttranslation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace app::ui {

QTranslator* InstallQtTranslation(QCoreApplication& app, const QString& folder) {
  auto* translator = new QTranslator(&app);
  if (!translator->load("qtbase_ru", folder) || !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

}  // namespace app::ui
