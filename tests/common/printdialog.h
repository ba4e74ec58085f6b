// Accepts the next print dialog as soon as it shows, as a user pressing its print button would
// (without the dialog's own question whether to replace a file: the test has decided that),
// after choosing a file in it if the test says so: typed into its file field, or picked in the
// file dialog of its "..." button.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <filesystem>
#include <optional>

namespace printdialog {

// The name Qt shows for a file the system names by `path`'s bytes, as a dialog lists it.
inline QString ShownName(const std::filesystem::path& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

// Picks `file` (by the bytes the system names it) in the next file dialog and presses the
// dialog's button. The dialog's name field is given the path Qt shows for the file, as a click
// comes back from a platform's own dialog: Qt's own lists only names that are text, a platform's
// lists every entry and gives one whose bytes are no text back with U+FFFD in their place (and
// a name typed whole is taken as it stands, whatever the dialog's folder). A dialog that will
// not take the choice says why in a message box: `refusals`, when given, receives its text, and
// the dialog is then cancelled.
inline void PickWhenShown(const std::filesystem::path& file, QStringList* refusals = nullptr) {
  QTimer::singleShot(10, [file, refusals] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      PickWhenShown(file, refusals);
      return;
    }
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    if (name == nullptr) {
      dialog->reject();
      return;
    }
    name->setText(ShownName(file));
    auto* boxes = new QTimer;
    boxes->setInterval(10);
    QObject::connect(boxes, &QTimer::timeout, boxes, [refusals] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      if (refusals != nullptr) refusals->append(box->text());
      box->reject();
    });
    boxes->start();
    static_cast<QDialog*>(dialog)->accept();  // its open or save button
    boxes->stop();
    boxes->deleteLater();
    if (dialog->isVisible()) dialog->reject();
  });
}

// What the user does with the dialog's file before pressing print.
struct FileChoice {
  QString typed;  // typed into the file field in place of what it offers, when not empty
  std::optional<std::filesystem::path> picked;  // picked with the "..." button (PickWhenShown)
};

// `offered`, when given, receives the file the dialog offers for a print to a file, as its file
// field shows it (the printer's file name where the dialog has no such field).
inline void AcceptWhenShown(QString* offered = nullptr, FileChoice choice = {}) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, offered, choice] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    timer->stop();
    timer->deleteLater();
    auto* field = dialog->findChild<QLineEdit*>("filename");
    if (offered != nullptr) *offered = field != nullptr ? field->text() : dialog->printer()->outputFileName();
    if (!choice.typed.isEmpty() || choice.picked) {
      // A file is chosen in the dialog's last printer, "Print to File (PDF)".
      if (auto* printers = dialog->findChild<QComboBox*>("printers")) printers->setCurrentIndex(printers->count() - 1);
      if (field != nullptr && !choice.typed.isEmpty()) field->setText(choice.typed);
      if (auto* browse = dialog->findChild<QAbstractButton*>("fileBrowser"); browse != nullptr && choice.picked) {
        PickWhenShown(*choice.picked);
        browse->click();
      }
    }
    dialog->accept();
  });
  timer->start();
}

}  // namespace printdialog
