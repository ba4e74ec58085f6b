#include "app/ui/application.h"

#include <QApplication>
#include <QLineEdit>

#include "app/ui/filesizesignal.h"
#include "app/ui/formtitl.h"
#include "app/ui/qttranslation.h"
#include "classdata/ui/formconst.h"
#include "matrix/ui/formmatrix.h"
#include "matrix/ui/formtechnical.h"
#include "online/ui/formreaportonline.h"
#include "platform/curlhttpclient.h"
#include "platform/httpclient.h"
#include "platform/numbertext.h"
#include "platform/qt/filename.h"
#include "platform/qt/qtui.h"
#include "presentation/ui/formcollection.h"
#include "pupilreports/ui/formpupind.h"
#include "pupilreports/ui/formpuptext.h"
#include "teacherreports/teachertable.h"
#include "teacherreports/ui/formatestat.h"
#include "teacherreports/ui/formteacher.h"
#include "views/ui/formpupil.h"
#include "views/ui/formreaport.h"
#include "views/ui/formspecialization.h"

namespace app::ui {

namespace {

// How long the splash may take to come on screen before the pause goes on without it.
constexpr std::chrono::milliseconds kSplashMappingWait{1000};

}  // namespace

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
        state_, ui_, {m.pupil_key, m.pupil_number_key, main_window_->Edit1()->text().toStdString()});
    w->SetProgramFolder(options_.program_folder);
    w->SetPresentationOpener([this] {
      if (collection_ != nullptr) collection_->ShowModeless();
    });
    return w;
  });
  SetReportFactory(online::ReportKind::PupilIndividual, [this](const online::ReportMatch& m) -> QWidget* {
    auto* w = new pupilreports::ui::TForm_Pup_Ind(
        state_, ui_, {m.pupil_key, m.pupil_number_key, main_window_->Edit1()->text().toStdString()});
    w->SetProgramFolder(options_.program_folder);
    w->NativDate();  // copies the pupil's row into the model before the window is shown
    return w;
  });
  SetReportFactory(online::ReportKind::Attestation, [this](const online::ReportMatch& m) -> QWidget* {
    // The teachers' table copy is rebuilt from the model before every attestation report.
    teacherreports::BuildGraf(state_.model, state_.norms, matrix_state_.teachers.Grid_Prep_Copy);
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
  // The splash has no owner and is not one of the run's windows. It is painted on screen before
  // the pause: a window manager maps it only some time after it is shown.
  splash_ = std::make_unique<TForm_Titl>(ui_, options_.program_folder);
  splash_->show();
  splash_->WaitUntilPainted(kSplashMappingWait);
  if (options_.pause) options_.pause(options_.splash_pause);
  else PauseWithoutInput(options_.splash_pause);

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
  auto* form1 = Own(new matrix::ui::TForm1(state_, matrix_state_, technical_, ui_));
  form1->SetProgramFolder(options_.program_folder);
  form1->SetReportOpener([this](const online::ReportMatch& m) { OpenReport(m); });
  form1->SetActivationHandler([this] {
    if (splash_) splash_->close();
  });
  form1->SetTeacherTableBuilder(
      [this](grids::StringGrid& g) { teacherreports::BuildGraf(state_.model, state_.norms, g); });
  auto* norms = Own(new classdata::ui::TForm_Const(state_));
  auto* technical = Own(new matrix::ui::TForm_Technical(technical_));
  const views::PupilNameGrids names{&matrix_state_.AdvStringGridOld, &matrix_state_.AdvStringGrid1};
  Own(new views::ui::TForm_Specialization(state_, ui_, names));
  collection_ = Own(new presentation::ui::TForm_Collection(state_, ui_, options_.program_folder));
  collection_->SetNormWindowOpener([norms] { Present(norms); });
  auto* teachers = Own(new teacherreports::ui::TForm_Teacher(state_, ui_, matrix_state_.teachers));
  auto* pupils = Own(new views::ui::TForm_Pupil(state_, ui_, matrix_state_.pupils));

  // Hidden windows reach each other and the reports through these openers.
  const auto open_class_report = [this, names] {
    auto* w = Own(new views::ui::TForm_Reaport(state_, ui_, names));
    w->SetProgramFolder(options_.program_folder);
    Present(w);
  };
  teachers->SetAttestationOpener([this](int /*subject*/, const std::string& caption) {
    // CurSubject is set and the teachers' window has just built the table copy.
    auto* w = Own(new teacherreports::ui::TForm_Atestat(state_, ui_, technical_, caption));
    w->SetProgramFolder(options_.program_folder);
    Present(w);
  });
  teachers->SetClassReportOpener(open_class_report);
  teachers->SetSaveCommand([form1] { form1->N6Click(); });
  pupils->SetMatrixGrids(&matrix_state_.AdvStringGrid1, &matrix_state_.AdvStringGridOld);
  pupils->SetPupilTextOpener([this](int) { OpenPupilReport(online::ReportKind::PupilText); });
  pupils->SetPupilIndOpener([this](int) { OpenPupilReport(online::ReportKind::PupilIndividual); });
  pupils->SetSpecialisationOpener([this, names] {
    auto* w = Own(new views::ui::TForm_Specialization(state_, ui_, names));
    Present(w);
  });
  form1->SetShowPupilGrids({&collection_->Show().Charts().Grid_Pup, &collection_->Show().Charts().Grid_Pup2,
                            &collection_->Show().Charts().Grid_sociology});
  form1->SetPupilsWindowGrids(
      {&matrix_state_.pupils.Grid_Pup, &matrix_state_.pupils.Grid_Pup2, &matrix_state_.pupils.Grid_sociology});
  form1->SetWindowOpeners({[teachers] { Present(teachers); }, [pupils] { Present(pupils); }, open_class_report,
                           [this] { collection_->ShowModeless(); }, [this] { Present(main_window_); },
                           [technical] { Present(technical); }, [norms] { Present(norms); }});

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
  Present(window);
}

void Application::OpenPupilReport(online::ReportKind kind) {
  // The pupils' window names no pupil of its own: the report is about the chosen pupil.
  OpenReport(online::ChosenPupilReport(state_, kind));
}

void Application::Present(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
}

int RunApplication(int argc, char** argv, StartOptions options, const std::function<void(Application&)>& started) {
  IgnoreFileSizeSignal();
  QApplication qt_app(argc, argv);
  // The name titles message boxes; window captions stay as each window sets them.
  QApplication::setApplicationName("Талверия");
  InstallQtTranslation(qt_app);
  platform::SetDecimalSeparatorFromLocale();
  platform::qt::QtUi ui(platform::qt::PathFromQt(QCoreApplication::applicationDirPath()));
  platform::CurlHttpClient http;

  Application application(ui, http, std::move(options));
  application.Start();
  if (started) started(application);
  return QApplication::exec();
}

}  // namespace app::ui
