#include "app/ui/application.h"

#include <QApplication>
#include <QMainWindow>

#include "classdata/classstate.h"
#include "classdata/ui/formconst.h"
#include "platform/numbertext.h"
#include "platform/qt/qtui.h"

namespace app::ui {

int RunApplication(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName("Талверия");
  platform::SetDecimalSeparatorFromLocale();
  platform::qt::QtUi ui(QCoreApplication::applicationDirPath().toStdString());

  classdata::ClassState state;
  QMainWindow main_window;
  main_window.setWindowTitle("Талверия");
  main_window.resize(800, 500);
  classdata::ui::TForm_Const form_const(state);
  main_window.show();
  return QApplication::exec();
}

}  // namespace app::ui
