// Start-up: the splash, the windows that live for the whole run (created in a fixed order, the
// first one the main window), and the hand-over of matched reports to new report windows.
#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "classdata/classstate.h"
#include "classdata/technical.h"
#include "matrix/matrixstate.h"
#include "online/onlinerequest.h"
#include "platform/qt/windowregistry.h"
#include "views/pupilwindow.h"

namespace presentation::ui { class TForm_Collection; }

class QWidget;

namespace platform {
class HttpClient;
class Ui;
}
namespace online::ui { class TFormReaportOnLine; }

namespace app::ui {

class TForm_Titl;

struct StartOptions {
  // How long the splash stays alone on screen before the windows are created.
  std::chrono::milliseconds splash_pause{2000};
  // How the pause is spent; when empty, handling the window system's events but the user's
  // (PauseWithoutInput), so that the splash stays painted and no click or key is taken.
  std::function<void(std::chrono::milliseconds)> pause;
  // The class data server; tests point it at their own.
  std::string server_url;
  // Where media/ lies; the executable's folder when empty.
  QString program_folder;
};

class Application {
 public:
  // Makes a new report window for a match: constructs it and does what that kind needs before
  // it is shown (BuildGraf for an attestation report, NativDate for an individual pupil report).
  // The application then owns, registers and shows it.
  using ReportFactory = std::function<QWidget*(const online::ReportMatch& match)>;

  Application(platform::Ui& ui, platform::HttpClient& http, StartOptions options = {});
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Shows the splash and waits until it is painted on screen, pauses, creates the windows of the
  // run in order and shows the main window. The caller then runs the message loop.
  void Start();

  // Opens a report window for the match; nothing when no window of that kind exists yet.
  void OpenReport(const online::ReportMatch& match);
  // A pupil report on the chosen pupil (online::ChosenPupilReport), as the pupils' window asks
  // for one.
  void OpenPupilReport(online::ReportKind kind);
  void SetReportFactory(online::ReportKind kind, ReportFactory factory);

  classdata::ClassState& State() { return state_; }
  platform::qt::WindowRegistry& Registry() { return registry_; }
  TForm_Titl* Splash() const { return splash_.get(); }
  online::ui::TFormReaportOnLine* MainWindow() const { return main_window_; }

 private:
  // Shows a window modeless and brings it to the front.
  static void Present(QWidget* window);
  template <class W>
  W* Own(W* window);
  // The report windows that exist in this build, by the kind of match that opens them.
  void InstallReportFactories();

  platform::Ui& ui_;
  platform::HttpClient& http_;
  StartOptions options_;
  classdata::ClassState state_;
  // The technical indicators table, read by the technical window and the class matrix window.
  classdata::TechnicalIndicators technical_;
  presentation::ui::TForm_Collection* collection_ = nullptr;
  // The class matrix window's grids and, in it, the teachers' and pupils' windows' grids, which
  // the class file road fills and other windows read.
  matrix::MatrixState matrix_state_;
  platform::qt::WindowRegistry registry_;
  std::unique_ptr<TForm_Titl> splash_;
  // Windows of the run and report windows, in creation order; freed only when the program ends.
  std::vector<std::unique_ptr<QWidget>> windows_;
  online::ui::TFormReaportOnLine* main_window_ = nullptr;
  std::map<online::ReportKind, ReportFactory> report_factories_;
};

// Starts the program and runs its message loop; returns the exit code. `started` runs once the
// windows exist, before the loop (a test driver schedules its steps there).
int RunApplication(int argc, char** argv, StartOptions options = {},
                   const std::function<void(Application&)>& started = {});

}  // namespace app::ui
