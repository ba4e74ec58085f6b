#include "app/ui/application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QChartView>
#include <QVideoWidget>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include <chrono>
#include <thread>

#include "app/ui/formtitl.h"
#include "common/usertexts.h"
#include "common/windowonscreen.h"
#include "fixtures/fetchedclass.h"
#include "online/onlinerequest.h"
#include "classdata/ui/formconst.h"
#include "matrix/ui/formtechnical.h"
#include "online/ui/formreaportonline.h"
#include "platform/httpclient.h"
#include "platform/recordingui.h"
#include "presentation/ui/formcollection.h"
#include "teacherreports/ui/formteacher.h"
#include "views/ui/formpupil.h"
#include "views/ui/formspecialization.h"

namespace {

using app::ui::Application;

class NoHttp : public platform::HttpClient {
 public:
  int gets = 0;
  std::string Get(const std::string&, platform::HttpDeadline) override {
    ++gets;
    throw platform::HttpError("no network in this test");
  }
};

// A stand-in report window, as a report feature plugs its own in.
class ReportStandIn : public QWidget {
  Q_OBJECT
 public:
  explicit ReportStandIn(online::ReportMatch m) : match(std::move(m)) {}
  online::ReportMatch match;
};

std::vector<QWidget*> VisibleTopLevels() {
  std::vector<QWidget*> out;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) out.push_back(w);
  return out;
}

// Waits for queued window-system events (activation among them). The bound only ends a wait
// for what never comes; a busy machine may take seconds.
template <class Pred>
bool WaitFor(Pred pred) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!pred() && std::chrono::steady_clock::now() < until) {
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return pred();
}

struct ApplicationTest : ::testing::Test {
  app::ui::StartOptions Options() {
    app::ui::StartOptions o;
    o.splash_pause = std::chrono::milliseconds(0);
    o.server_url = "http://127.0.0.1:9";
    return o;
  }
  platform::RecordingUi ui;
  NoHttp http;
};

TEST_F(ApplicationTest, CreatesTheWindowsInOrderAndShowsOnlyTheMainWindow) {
  Application application(ui, http, Options());
  application.Start();

  EXPECT_EQ(application.Registry().ClassNames(),
            (std::vector<std::string>{"online::ui::TFormReaportOnLine", "pupilreports::ui::TForm_Pup_Ind",
                                      "matrix::ui::TForm1", "classdata::ui::TForm_Const",
                                      "matrix::ui::TForm_Technical", "views::ui::TForm_Specialization",
                                      "presentation::ui::TForm_Collection", "teacherreports::ui::TForm_Teacher",
                                      "views::ui::TForm_Pupil"}));
  auto* main_window = application.MainWindow();
  ASSERT_NE(main_window, nullptr);
  EXPECT_EQ(main_window->ServerUrl(), "http://127.0.0.1:9");
  EXPECT_TRUE(main_window->isVisible());
  EXPECT_FALSE(application.Registry().Newest<classdata::ui::TForm_Const>()->isVisible());
  EXPECT_FALSE(application.Registry().Newest<matrix::ui::TForm_Technical>()->isVisible());

  // The splash stays until the main window is first activated, then it is gone for good.
  app::ui::TForm_Titl* splash = application.Splash();
  ASSERT_NE(splash, nullptr);
  main_window->activateWindow();
  ASSERT_TRUE(WaitFor([&] { return !splash->isVisible(); }));
  EXPECT_EQ(VisibleTopLevels(), std::vector<QWidget*>{main_window});
  main_window->FormActivate();
  EXPECT_FALSE(splash->isVisible());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(http.gets, 0);
}

TEST_F(ApplicationTest, SplashIsPaintedBeforeThePauseAndTheWindowsAfterIt) {
  app::ui::StartOptions options;
  options.server_url = "http://127.0.0.1:9";
  Application* started = nullptr;
  int pauses = 0;
  options.pause = [&](std::chrono::milliseconds pause) {
    ++pauses;
    EXPECT_EQ(pause, std::chrono::milliseconds(2000));
    ASSERT_NE(started->Splash(), nullptr);
    EXPECT_TRUE(started->Splash()->isVisible());
    // On screen and painted there, not only shown: a splash painted before it is mapped is black.
    EXPECT_TRUE(started->Splash()->windowHandle()->isExposed());
    EXPECT_GT(started->Splash()->PaintsOnScreen(), 0);
    EXPECT_TRUE(started->Registry().Windows().empty());
  };
  Application application(ui, http, options);
  started = &application;
  application.Start();
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(application.Registry().Windows().size(), 9u);
}

// The pause handles the window system's events but the user's: the splash is painted again
// when it asks to be (uncovered by another window), and the pause ends.
TEST_F(ApplicationTest, TheSplashIsRepaintedDuringThePause) {
  app::ui::TForm_Titl splash(ui, "/nonexistent");
  splash.show();
  splash.WaitUntilPainted(std::chrono::milliseconds(60000));
  const int painted = splash.PaintsOnScreen();
  ASSERT_GT(painted, 0);
  // Asked for as the pause begins, not from a timer inside it: a busy machine may hold the
  // thread until the pause's own end is due, and the pause then ends before a later request.
  splash.update();
  app::ui::PauseWithoutInput(std::chrono::milliseconds(200));
  EXPECT_GT(splash.PaintsOnScreen(), painted);
}

TEST_F(ApplicationTest, SplashIsAFramelessCentredPictureWithAHiddenLink) {
  app::ui::TForm_Titl splash(ui, "/nonexistent");
  EXPECT_EQ(splash.size(), QSize(636, 320));
  EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(splash.TitleLabel()->text(), "ТАЛВЕРИЯ");
  EXPECT_EQ(splash.findChild<QLabel*>("sLabelFX2")->text(), "online");
  EXPECT_TRUE(splash.findChild<QCheckBox*>("CheckBox1")->isChecked());
  EXPECT_EQ(splash.LinkLabel()->text(), "Информация интернет-энциклопедии");
  EXPECT_FALSE(splash.LinkLabel()->isVisibleTo(&splash));
  // A missing picture is left out.
  EXPECT_EQ(splash.findChild<QLabel*>("Image1"), nullptr);

  ui.program_folder = "/nonexistent";
  splash.sLabelFX4Click();
  EXPECT_EQ(ui.opened, std::vector<std::string>{app::ui::kSplashArticleUrl});
}

TEST_F(ApplicationTest, MatchedReportsOpenNewInstancesThroughTheirFactory) {
  Application application(ui, http, Options());
  application.Start();
  online::ReportMatch match;
  // A kind without a report window opens nothing.
  application.SetReportFactory(online::ReportKind::Attestation, nullptr);
  match.kind = online::ReportKind::Attestation;
  application.OpenReport(match);
  EXPECT_EQ(application.Registry().Windows().size(), 9u);

  match.kind = online::ReportKind::PupilText;
  application.SetReportFactory(online::ReportKind::PupilText,
                               [](const online::ReportMatch& m) { return new ReportStandIn(m); });
  match.pupil_key = "1111111";
  application.OpenReport(match);
  match.pupil_key = "2222222";
  application.OpenReport(match);
  const auto reports = application.Registry().Instances<ReportStandIn>();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_TRUE(reports[0]->isVisible());
  EXPECT_TRUE(reports[1]->isVisible());
  EXPECT_EQ(application.Registry().Newest<ReportStandIn>(), reports[1]);
  EXPECT_EQ(application.Registry().Newest<ReportStandIn>()->match.pupil_key, "2222222");

  // The kind without a factory still opens nothing.
  match.kind = online::ReportKind::Attestation;
  application.OpenReport(match);
  EXPECT_EQ(application.Registry().Windows().size(), 11u);
}

// The pupils' window's report items open a report about the chosen pupil (the one whose report
// was asked for last), named by his key and pupil number key: after the user went back to the
// main window (which empties the typed pupil key), and though a classmate shares his key.
TEST_F(ApplicationTest, ThePupilsWindowsReportItemsNameTheChosenPupil) {
  Application application(ui, http, Options());
  application.Start();
  fixtures::ClassSpec spec;
  spec.pupils = 9;
  spec.duplicate_key = true;  // the first two pupils share a key
  const fixtures::GeneratedClass gen = fixtures::GenerateClass(spec);
  fixtures::ServedClass served(gen);
  auto& state = application.State();
  const std::string twin = gen.pupil_number_codes[1];
  const auto result = online::OnLineFetch(state, served, twin, "", "http://127.0.0.1:1");
  ASSERT_TRUE(result.loaded) << result.message;
  ASSERT_EQ(result.matches.back().kind, online::ReportKind::PupilIndividual);
  online::PrepareForReport(state, result.matches.back());
  application.MainWindow()->FormActivate();
  ASSERT_EQ(state.model.PupilKey, "");

  for (auto kind : {online::ReportKind::PupilText, online::ReportKind::PupilIndividual})
    application.SetReportFactory(kind, [](const online::ReportMatch& m) { return new ReportStandIn(m); });
  auto* pupils = application.Registry().Newest<views::ui::TForm_Pupil>();
  ASSERT_NE(pupils, nullptr);
  pupils->PupilItem(3)->trigger();
  pupils->IndividualItem(5)->trigger();
  const auto reports = application.Registry().Instances<ReportStandIn>();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0]->match.kind, online::ReportKind::PupilText);
  EXPECT_EQ(reports[1]->match.kind, online::ReportKind::PupilIndividual);
  for (const auto* report : reports) {
    EXPECT_EQ(report->match.pupil_key, gen.pupil_keys[1]);
    EXPECT_EQ(gen.class_code + report->match.pupil_number_key, twin);
  }
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
}

TEST_F(ApplicationTest, ExitsOfTheMainWindow) {
  Application application(ui, http, Options());
  application.Start();
  application.MainWindow()->findChild<QPushButton*>("AdvGlassButtonExit")->click();
  EXPECT_EQ(ui.terminated, 1);
  EXPECT_EQ(ui.halted, 1);
  application.MainWindow()->close();
  EXPECT_EQ(ui.terminated, 2);
  EXPECT_EQ(ui.halted, 1);
}

// Start-up creates every window but not the heavy insides of those nobody sees: the slide
// show's video widget (the multimedia back end) and the teachers' and pupils' chart views come
// with the window's first showing.
TEST_F(ApplicationTest, HiddenWindowsMakeNoVideoOrChartViewsUntilShown) {
  Application application(ui, http, Options());
  application.Start();
  auto* show = application.Registry().Newest<presentation::ui::TForm_Collection>();
  auto* teachers = application.Registry().Newest<teacherreports::ui::TForm_Teacher>();
  auto* pupils = application.Registry().Newest<views::ui::TForm_Pupil>();
  ASSERT_NE(show, nullptr);
  ASSERT_NE(teachers, nullptr);
  ASSERT_NE(pupils, nullptr);
  size_t videos = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) videos += w->findChildren<QVideoWidget*>().size();
  EXPECT_EQ(videos, 0u);
  EXPECT_EQ(show->VideoWidget(), nullptr);
  EXPECT_TRUE(teachers->findChildren<QChartView*>().empty());
  EXPECT_TRUE(pupils->findChildren<QChartView*>().empty());

  show->ShowModeless();
  teachers->show();
  pupils->show();
  EXPECT_NE(show->VideoWidget(), nullptr);
  EXPECT_EQ(teachers->findChildren<QChartView*>().size(), static_cast<size_t>(teacherreports::kTeacherCharts));
  ASSERT_NE(teachers->ChartView(50), nullptr);
  EXPECT_NE(teachers->ChartView(50)->chart(), nullptr);
  EXPECT_EQ(pupils->findChildren<QChartView*>().size(), static_cast<size_t>(views::kPupilCharts));
  ASSERT_NE(pupils->ChartView(0), nullptr);
  EXPECT_NE(pupils->ChartView(0)->chart(), nullptr);
  show->close();
  teachers->close();
  pupils->close();
}

// Windows that only hide when the user closes them close while the program ends, so nothing
// that asks the windows to close can keep the program running.
TEST_F(ApplicationTest, WindowsThatHideOnClosingCloseWhileTheProgramEnds) {
  Application application(ui, http, Options());
  application.Start();
  auto& r = application.Registry();
  const std::vector<QWidget*> windows = {r.Newest<views::ui::TForm_Specialization>(),
                                         r.Newest<views::ui::TForm_Pupil>(),
                                         r.Newest<teacherreports::ui::TForm_Teacher>()};
  for (QWidget* w : windows) {
    ASSERT_NE(w, nullptr);
    w->show();
    EXPECT_FALSE(w->close()) << w->objectName().toStdString();
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  }
  ui.TerminateApplication();
  for (QWidget* w : windows) {
    w->show();
    EXPECT_TRUE(w->close()) << w->objectName().toStdString();
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  }
}

// Every window of the run, shown as a command shows it, stands whole on the screen with its frame,
// and neither it nor its smallest size is larger than the screen's free area, whether the window
// asks for that size or its own layout does (the teachers' and pupils' windows make their charts,
// the slide show its video, only when first shown). The report windows' own tests check theirs.
TEST_F(ApplicationTest, EveryWindowOfTheRunOpensWholeOnTheScreen) {
  Application application(ui, http, Options());
  application.Start();
  const std::vector<QWidget*> windows = application.Registry().Windows();
  ASSERT_EQ(windows.size(), 9u);
  for (QWidget* w : windows) {
    SCOPED_TRACE(w->metaObject()->className());
    w->show();
    ASSERT_TRUE(WaitFor([w] { return w->windowHandle() != nullptr && w->windowHandle()->isExposed(); }));
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    screentest::ExpectWholeOnScreen(*w);
    if (w != application.MainWindow()) w->hide();
  }
}

TEST_F(ApplicationTest, AFailedRequestShowsTheMessageAndTheProgramGoesOn) {
  Application application(ui, http, Options());
  application.Start();
  application.MainWindow()->Edit1()->setText("620045921234567");
  application.MainWindow()->AdvGlassButGetReaportClick();
  EXPECT_EQ(http.gets, 1);
  EXPECT_EQ(ui.messages, std::vector<std::string>{usertexts::kRequestFailed});
  EXPECT_EQ(ui.terminated, 0);
  EXPECT_TRUE(application.MainWindow()->isVisible());
}

}  // namespace

#include "application_test.moc"
