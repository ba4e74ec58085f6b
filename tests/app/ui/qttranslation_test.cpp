#include "app/ui/qttranslation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>


#include "driverrun.h"

namespace {

// The print dialog and a message box, as Qt words them with the translation from `folder`.
TEST(QtTranslation, QtsDialogsInRussianWhereTheTranslationIsInstalled) {
  const QString qt_folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  QTemporaryDir empty;
  struct Case {
    const char* name;
    QString folder;
    bool installed;
    const char* print_title;
    const char* cancel;
  };
  const Case cases[] = {
      {"a folder without it: Qt's own English", empty.path(), false, "Print", "Cancel"},
      {"Qt's translations folder", qt_folder, true, "Печать", "Отмена"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.installed && !QFile::exists(qt_folder + "/qtbase_ru.qm"))
      GTEST_SKIP() << "Qt's Russian translation is not installed (qt6-translations-l10n)";
    QTranslator* translator = app::ui::InstallQtTranslation(*QApplication::instance(), c.folder);
    EXPECT_EQ(translator != nullptr, c.installed);
    if (translator != nullptr) {
      EXPECT_EQ(translator->parent(), QApplication::instance());
    }

    QPrinter printer;
    QPrintDialog dialog(&printer);
    EXPECT_EQ(dialog.windowTitle().toStdString(), c.print_title);
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().toStdString(), c.cancel);

    if (translator != nullptr) {
      QApplication::removeTranslator(translator);
      delete translator;
    }
  }
}

// The program itself, as it starts, installs the translation: Qt's own texts (a message box's
// buttons, the print and file dialogs) come out in Russian whatever the session's language.
TEST(QtTranslation, TheProgramStartsWithQtsTextsInRussian) {
  if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_ru.qm"))
    GTEST_SKIP() << "Qt's Russian translation is not installed (qt6-translations-l10n)";
  const driverrun::Outcome o = driverrun::RunDriver("http://127.0.0.1:9", {"qttext", "quit:main"},
                                                    {"LANG=C", "LC_ALL=C", "LANGUAGE="});
  ASSERT_TRUE(o.exit_reached) << o.output;
  EXPECT_NE(o.output.find("qt: Отмена\n"), std::string::npos) << o.output;
}

}  // namespace
