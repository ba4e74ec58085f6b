// Runs the real program (real Ui services, HTTP client and message loop) and plays a script of
// user steps on it, one after another on timers, so a step that blocks (a show run waiting
// inside its own loop) lets the next steps happen inside that wait, as a user's clicks would.
//
//   talveria_exit_driver <server url> <program folder> <step>...
//
// Steps: open:<window> (text, ind, att: type the sample code and ask for the report; show: the
// pupil text report's "Презентация"; pupils, teachers, spec, matrix: show the start-up window),
// run (">" of the slide show), raise:<window>, close:<window> (the window's close box),
// quit:<window> (that window's exit command), closebox:<window> (the window manager's close box,
// pressed when the next request begins its first download: the press waits in the window
// system's queue while the download holds the message loop, as one during the wait does; it is
// the exit, the process must end by itself; a step after which no request has begun one fails
// the driver), fsize:<bytes> (the process's file-size limit, as "ulimit -f" sets it),
// export:word (the pupils' window's "Word"), qttext (prints "qt: " and the text Qt gives a
// message box's Cancel button, in the language the program set up). Before the exit command the
// driver prints "exit" on its own line. Windows: main, text, ind, att, show, pupils, teachers,
// spec, matrix. A message box that a step brings up is answered with OK, as the user would, and
// its text printed on a line of its own after "box: "; a report window (text, ind, att) that
// opens prints "report: " and its name.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QLineEdit>
#include <QTimer>
#include <QWindow>

#include <dlfcn.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/application.h"
#include "matrix/ui/formmatrix.h"
#include "online/ui/formreaportonline.h"
#include "presentation/ui/formcollection.h"
#include "pupilreports/ui/formpupind.h"
#include "pupilreports/ui/formpuptext.h"
#include "teacherreports/ui/formatestat.h"
#include "teacherreports/ui/formteacher.h"
#include "views/ui/formpupil.h"
#include "views/ui/formspecialization.h"

namespace {

using app::ui::Application;

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "exit driver: %s\n", why.c_str());
  std::fflush(stderr);
  std::_Exit(3);
}

QWidget* Window(Application& app, const std::string& name) {
  auto& r = app.Registry();
  QWidget* w = nullptr;
  if (name == "main") w = app.MainWindow();
  else if (name == "text") w = r.Newest<pupilreports::ui::TForm_Pup_Text>();
  else if (name == "ind") w = r.Newest<pupilreports::ui::TForm_Pup_Ind>();
  else if (name == "att") w = r.Newest<teacherreports::ui::TForm_Atestat>();
  else if (name == "show") w = r.Newest<presentation::ui::TForm_Collection>();
  else if (name == "pupils") w = r.Newest<views::ui::TForm_Pupil>();
  else if (name == "teachers") w = r.Newest<teacherreports::ui::TForm_Teacher>();
  else if (name == "spec") w = r.Newest<views::ui::TForm_Specialization>();
  else if (name == "matrix") w = r.Newest<matrix::ui::TForm1>();
  if (w == nullptr) Fail("no window " + name);
  return w;
}

// The window's own exit: a menu item or, on the main and matrix windows, a button.
void TriggerExit(QWidget* w, const std::string& name) {
  if (name == "main" || name == "matrix") {
    auto* button = w->findChild<QPushButton*>(name == "main" ? "AdvGlassButtonExit" : "AdvGlassButton0");
    if (button == nullptr) Fail("no exit button on " + name);
    button->click();
    return;
  }
  const QString text = name == "show" ? "Выход в систему" : name == "spec" ? "Закрыть программу" : "Выход из программы";
  for (QAction* a : w->findChildren<QAction*>())
    if (a->text() == text) {
      a->trigger();
      return;
    }
  Fail("no exit item on " + name);
}

// What a window manager's close box makes of a click: the window system's close of the window,
// queued until the program next handles messages, where Qt drops it while a modal window blocks
// the window. The entry point is Qt's platform interface, as a platform plugin calls it (from
// any thread); where it cannot be found, a close event posted to the window stands in.
void PressCloseBox(QWindow* window) {
  using Handler = bool (*)(QWindow*);
  static const auto handler = reinterpret_cast<Handler>(
      dlsym(RTLD_DEFAULT, "_ZN22QWindowSystemInterface16handleCloseEventINS_20AsynchronousDeliveryEEEbP7QWindow"));
  if (handler != nullptr) handler(window);
  else QCoreApplication::postEvent(window, new QCloseEvent);
}

// A close box press waiting for the next request's first download.
bool close_pending = false;

// Presses `window`'s close box as the next request begins its first download: the main window
// empties its download buffer (Memo1) just before each one, with the request under way. The
// press waits in the window system's queue until the request next handles messages.
void PressCloseBoxInTheNextDownload(Application& app, QWindow* window) {
  auto* main = app.MainWindow();
  auto* memo = main->findChild<QPlainTextEdit*>("Memo1");
  if (memo == nullptr) Fail("no download buffer on main");
  close_pending = true;
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [main, window, connection] {
    if (!main->RequestRunning()) return;
    QObject::disconnect(*connection);
    close_pending = false;
    std::printf("exit\n");
    std::fflush(stdout);
    PressCloseBox(window);
  });
}

// Prints "report: <name>" as a report window opens.
class ReportWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::Show) return false;
    const char* name = nullptr;
    if (qobject_cast<pupilreports::ui::TForm_Pup_Text*>(watched) != nullptr) name = "text";
    else if (qobject_cast<pupilreports::ui::TForm_Pup_Ind*>(watched) != nullptr) name = "ind";
    else if (qobject_cast<teacherreports::ui::TForm_Atestat*>(watched) != nullptr) name = "att";
    if (name == nullptr) return false;
    std::printf("report: %s\n", name);
    std::fflush(stdout);
    return false;
  }
};

void Present(QWidget* w) {
  w->show();
  w->raise();
  w->activateWindow();
}

void Request(Application& app, const char* code) {
  app.MainWindow()->Edit1()->setText(code);
  app.MainWindow()->AdvGlassButGetReaportClick();
}

void Step(Application& app, const std::string& step) {
  const bool pressing = close_pending;
  const auto colon = step.find(':');
  const std::string verb = step.substr(0, colon);
  const std::string name = colon == std::string::npos ? std::string() : step.substr(colon + 1);
  if (verb == "open") {
    if (name == "text") Request(app, "620045921162555");
    else if (name == "ind") Request(app, "62004592026376");
    else if (name == "att") Request(app, "6200459241137");
    else if (name == "show") static_cast<pupilreports::ui::TForm_Pup_Text*>(Window(app, "text"))->PresentationButton()->click();
    else Present(Window(app, name));
  } else if (verb == "run") {
    static_cast<presentation::ui::TForm_Collection*>(Window(app, "show"))->GoButton()->click();
  } else if (verb == "raise") {
    Present(Window(app, name));
  } else if (verb == "close") {
    Window(app, name)->close();
  } else if (verb == "closebox") {
    QWindow* window = Window(app, name)->windowHandle();
    if (window == nullptr) Fail("no window system window for " + name);
    PressCloseBoxInTheNextDownload(app, window);
  } else if (verb == "fsize") {
    const auto bytes = static_cast<rlim_t>(std::stoll(name));
    const rlimit limit{bytes, bytes};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) Fail("no file-size limit");
  } else if (verb == "qttext") {
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Cancel);
    std::printf("qt: %s\n", box.button(QMessageBox::Cancel)->text().toStdString().c_str());
    std::fflush(stdout);
  } else if (verb == "export" && name == "word") {
    static_cast<views::ui::TForm_Pupil*>(Window(app, "pupils"))->Word1Click();
  } else if (verb == "quit") {
    QWidget* w = Window(app, name);
    std::printf("exit\n");
    std::fflush(stdout);
    TriggerExit(w, name);
  } else {
    Fail("unknown step " + step);
  }
  if (pressing && close_pending) Fail("no request began a download during " + step);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) Fail("usage: talveria_exit_driver <server url> <program folder> <step>...");
  app::ui::StartOptions options;
  options.splash_pause = std::chrono::milliseconds(0);
  options.server_url = argv[1];
  options.program_folder = QString::fromLocal8Bit(argv[2]);
  auto steps = std::make_shared<std::vector<std::string>>(argv + 3, argv + argc);
  int qt_argc = 1;
  return app::ui::RunApplication(qt_argc, argv, options, [steps](Application& app) {
    qApp->installEventFilter(new ReportWatch(app.MainWindow()));
    // A step runs after the previous one has returned; a show run returns only at its end, so
    // the step after it is scheduled first and runs inside the run's waits.
    auto next = std::make_shared<std::function<void(size_t)>>();
    *next = [&app, steps, next](size_t i) {
      if (i >= steps->size()) return;
      const bool blocks = (*steps)[i] == "run";
      if (blocks) QTimer::singleShot(300, [next, i] { (*next)(i + 1); });
      Step(app, (*steps)[i]);
      if (!blocks) QTimer::singleShot(50, [next, i] { (*next)(i + 1); });
    };
    QTimer::singleShot(0, [next] { (*next)(0); });
    // A box is answered once it has been up for a moment, as a user reads it first: what the
    // window system sent meanwhile meets the box on screen.
    auto* answer = new QTimer(app.MainWindow());
    QObject::connect(answer, &QTimer::timeout, [] {
      static QPointer<QDialog> seen;
      static std::chrono::steady_clock::time_point seen_at;
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      const auto now = std::chrono::steady_clock::now();
      if (dialog != seen) {
        seen = dialog;
        seen_at = now;
        return;
      }
      if (now - seen_at < std::chrono::milliseconds(200)) return;
      if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        std::printf("box: %s\n", box->text().toStdString().c_str());
        std::fflush(stdout);
      }
      dialog->accept();
    });
    answer->start(50);
  });
}
