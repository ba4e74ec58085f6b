// Accepts the next print dialog as soon as it shows, as a user pressing its print button would
// (without the dialog's own question whether to replace a file: the test has decided that).
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <QTimer>

namespace printdialog {

// `offered`, when given, receives the file the dialog offers for a print to a file, as its file
// field shows it (the printer's file name where the dialog has no such field).
inline void AcceptWhenShown(QString* offered = nullptr) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, offered] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    timer->stop();
    timer->deleteLater();
    if (offered != nullptr) {
      const auto* field = dialog->findChild<QLineEdit*>("filename");
      *offered = field != nullptr ? field->text() : dialog->printer()->outputFileName();
    }
    dialog->accept();
  });
  timer->start();
}

}  // namespace printdialog
