#include "platform/qt/qtui.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

#include <cstdlib>
#include <optional>

#include "platform/filereading.h"
#include "platform/qt/filename.h"
#include "platform/qt/plaintext.h"

namespace platform::qt {

void QtUi::InfoMessage(const std::string& text) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(QApplication::applicationDisplayName());
  // Messages quote downloaded cells: never read them as markup.
  SetPlainText(box, FromUtf8(text));
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

void QtUi::ErrorMessage(const std::string& title, const std::string& text) {
  QMessageBox box(QApplication::activeWindow());
  box.setIcon(QMessageBox::Critical);
  box.setWindowTitle(WindowTitleText(title));
  SetPlainText(box, FromUtf8(text));
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

bool QtUi::RunDialog(DialogRequest& request) {
  if (request.kind == DialogRequest::Kind::OpenFile) {
    const QString filter = FromUtf8(request.filter);
    QString selected = filter.split(";;").value(request.filter_index);
    QWidget* parent = QApplication::activeWindow();
    const QString title = FromUtf8(request.title);
    const QStringList chosen = request.multiple ? QFileDialog::getOpenFileNames(parent, title, QString(), filter, &selected)
                                                : QStringList{QFileDialog::getOpenFileName(parent, title, QString(), filter, &selected)};
    request.paths.clear();
    for (const QString& path : chosen) {
      if (path.isEmpty()) continue;
      // A platform's dialog gives a name whose bytes are no text back with U+FFFD in their place:
      // the file shown by it is read, and none where two files are shown by it.
      const std::optional<std::string> file = ChosenPath(path);
      if (!file) throw FileReadError(CannotOpenFileMessage(PathFromQt(path)));
      request.paths.push_back(*file);
    }
    if (request.paths.empty()) return false;
    request.path = request.paths.front();
    return true;
  }
  return false;  // print dialogs are run by the printing code, which owns the printer
}

void QtUi::TerminateApplication() {
  // exit(), not quit(): quit() first asks every window to close and is cancelled by a window
  // that only hides; the program must end whatever windows are open.
  ending_ = true;
  QCoreApplication::exit(0);
}

void QtUi::HaltProgram() {
  ending_ = true;
  std::exit(0);
}

bool QtUi::OpenDocument(const std::string& target) {
  if (!IsOpenableTarget(target, program_folder_)) return false;
  const QString t = FromUtf8(target);
  const QUrl url = t.startsWith("http", Qt::CaseInsensitive)
                       ? QUrl(t)
                       : QUrl::fromLocalFile(QDir(QtPath(program_folder_)).absoluteFilePath(QtPath(target)));
  return QDesktopServices::openUrl(url);
}

bool QtUi::OpenWrittenDocument(const std::string& path) {
  if (!IsWrittenDocument(path)) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QtPath(path)));
}

}  // namespace platform::qt
