// Accepts the next print dialog as soon as it shows, as a user pressing its print button would
// (without the dialog's own question whether to replace a file: the test has decided that).
#pragma once

#include <QApplication>
#include <QPrintDialog>
#include <QTimer>

namespace printdialog {

inline void AcceptWhenShown() {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, timer, [timer] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    timer->stop();
    timer->deleteLater();
    dialog->accept();
  });
  timer->start();
}

}  // namespace printdialog
