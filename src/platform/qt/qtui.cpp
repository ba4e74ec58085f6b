#include "platform/qt/qtui.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

#include <cstdlib>

namespace platform::qt {

void QtUi::InfoMessage(const std::string& text) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(QApplication::applicationDisplayName());
  box.setText(QString::fromStdString(text));
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

void QtUi::ErrorMessage(const std::string& title, const std::string& text) {
  QMessageBox box(QApplication::activeWindow());
  box.setIcon(QMessageBox::Critical);
  box.setWindowTitle(QString::fromStdString(title));
  box.setText(QString::fromStdString(text));
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

bool QtUi::RunDialog(DialogRequest& request) {
  if (request.kind == DialogRequest::Kind::OpenFile) {
    const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString::fromStdString(request.title),
                                                      QString(), QString::fromStdString(request.filter));
    if (path.isEmpty()) return false;
    request.path = path.toStdString();
    return true;
  }
  return false;  // print dialogs are run by the printing code, which owns the printer
}

void QtUi::TerminateApplication() { QCoreApplication::quit(); }

void QtUi::HaltProgram() { std::exit(0); }

bool QtUi::OpenDocument(const std::string& target) {
  if (!IsOpenableTarget(target, program_folder_)) return false;
  const QString t = QString::fromStdString(target);
  const QUrl url = t.startsWith("http", Qt::CaseInsensitive)
                       ? QUrl(t)
                       : QUrl::fromLocalFile(QDir(QString::fromStdString(program_folder_)).absoluteFilePath(t));
  return QDesktopServices::openUrl(url);
}

}  // namespace platform::qt
