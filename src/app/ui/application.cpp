#include "app/ui/application.h"

#include <QApplication>
#include <QLineEdit>

#include <thread>

#include "app/ui/formtitl.h"
#include "classdata/ui/formconst.h"
#include "matrix/ui/formtechnical.h"
#include "online/ui/formreaportonline.h"
#include "platform/curlhttpclient.h"
#include "platform/httpclient.h"
#include "platform/numbertext.h"
#include "platform/qt/qtui.h"
#include "presentation/ui/formcollection.h"
#include "pupilreports/ui/formpupind.h"
#include "pupilreports/ui/formpuptext.h"
#include "teacherreports/ui/formatestat.h"

namespace app::ui {

Application::Application(platform::Ui& ui, platform::HttpClient& http, StartOptions options)
    : ui_(ui), http_(http), options_(std::move(options)) {
  if (options_.server_url.empty()) options_.server_url = platform::ServerBaseUrl();
  if (options_.program_folder.isEmpty()) options_.program_folder = QCoreApplication::applicationDirPath();
  InstallReportFactories();
}

void Application::InstallReportFactories() {
  // One line per report window class; a kind without a factory opens nothing.
  SetReportFactory(online::ReportKind::PupilText, [this](const online::ReportMatch& m) -> QWidget* {
    auto* w = new pupilreports::ui::TForm_Pup_Text(
        state_, ui_, {m.pupil_key, m.key_occurrence, main_window_->Edit1()->text().toStdString()});
    w->SetProgramFolder(options_.program_folder);
    w->SetPresentationOpener([this] {
      if (collection_ != nullptr) collection_->ShowModeless();
    });
    return w;
  });
  SetReportFactory(online::ReportKind::PupilIndividual, [this](const online::ReportMatch& m) -> QWidget* {
    auto* w = new pupilreports::ui::TForm_Pup_Ind(
        state_, ui_, {m.pupil_key, m.key_occurrence, main_window_->Edit1()->text().toStdString()});
    w->SetProgramFolder(options_.program_folder);
    w->NativDate();  // copies the pupil's row into the model before the window is shown
    return w;
  });
  SetReportFactory(online::ReportKind::Attestation, [this](const online::ReportMatch& m) -> QWidget* {
    // The teachers' table copy is rebuilt from the model before every attestation report.
    teacherreports::BuildGraf(state_.model, state_.norms, teacher_prep_copy_);
    auto* w = new teacherreports::ui::TForm_Atestat(state_, ui_, technical_, m.subject_name);
    w->SetProgramFolder(options_.program_folder);
    return w;
  });
}

Application::~Application() {
  // Newest first, so that no window outlives one it was made from.
  while (!windows_.empty()) windows_.pop_back();
}

template <class W>
W* Application::Own(W* window) {
  windows_.emplace_back(window);
  registry_.Register(window);
  return window;
}

void Application::Start() {
  // The splash has no owner and is not one of the run's windows. It is painted before the pause,
  // which processes no messages.
  splash_ = std::make_unique<TForm_Titl>(ui_, options_.program_folder);
  splash_->show();
  splash_->repaint();
  QCoreApplication::processEvents();
  if (options_.pause) options_.pause(options_.splash_pause);
  else std::this_thread::sleep_for(options_.splash_pause);

  // The windows of the run, in this order; the first is the main window. Each is hidden until
  // a command shows it.
  main_window_ = Own(new online::ui::TFormReaportOnLine(state_, ui_, http_));
  main_window_->SetServerUrl(options_.server_url);
  main_window_->SetRegistry(&registry_);
  main_window_->SetReportOpener([this](const online::ReportMatch& match) { OpenReport(match); });
  main_window_->SetFirstActivationHandler([this] { splash_->close(); });
  // The start-up instance of the individual pupil report builds nothing until it is shown.
  auto* pup_ind = Own(new pupilreports::ui::TForm_Pup_Ind(state_, ui_, {}));
  pup_ind->SetProgramFolder(options_.program_folder);
  // The class matrix window (TForm1) comes next once it exists.
  auto* norms = Own(new classdata::ui::TForm_Const(state_));
  Own(new matrix::ui::TForm_Technical(technical_));
  // The specialisation window comes here once it exists.
  collection_ = Own(new presentation::ui::TForm_Collection(state_, ui_, options_.program_folder));
  collection_->SetNormWindowOpener([norms] {
    norms->show();
    norms->raise();
  });
  // Then the teachers' and the pupils' windows.

  main_window_->show();
  main_window_->raise();
  main_window_->activateWindow();
}

void Application::SetReportFactory(online::ReportKind kind, ReportFactory factory) {
  report_factories_[kind] = std::move(factory);
}

void Application::OpenReport(const online::ReportMatch& match) {
  const auto found = report_factories_.find(match.kind);
  if (found == report_factories_.end() || !found->second) return;
  QWidget* window = found->second(match);
  if (window == nullptr) return;
  Own(window);
  window->show();
  window->raise();
  window->activateWindow();
}

int RunApplication(int argc, char** argv) {
  QApplication qt_app(argc, argv);
  // The name titles message boxes; window captions stay as each window sets them.
  QApplication::setApplicationName("Талверия");
  platform::SetDecimalSeparatorFromLocale();
  platform::qt::QtUi ui(QCoreApplication::applicationDirPath().toStdString());
  platform::CurlHttpClient http;

  Application application(ui, http);
  application.Start();
  return QApplication::exec();
}

}  // namespace app::ui
