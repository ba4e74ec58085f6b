/*
 * Drives the online report window against an in-process TestServer that serves one generated
 * class, or against small HttpClient stubs. It checks the targets the window requests, the
 * messages it shows through RecordingUi, the matches it hands to its report opener and what it
 * leaves in ClassState. The fixture generates the class, sets both table files on the server, and
 * then points the window at the server and a registry. It replaces the opener with one that
 * records every match and then calls on_open if a test set it. Request clears Edit1, types the
 * code key by key and presses the report button, as a user would.
 */
#include "online/ui/formreaportonline.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

#include "classdata/ui/formconst.h"
#include "common/usertexts.h"
#include "common/windowonscreen.h"
#include "fixtures/classgenerator.h"
#include "online/gridtext.h"
#include "online/testserver.h"
#include "platform/codepage.h"
#include "platform/localaddress.h"
#include "platform/curlhttpclient.h"
#include "platform/numbertext.h"
#include "platform/qt/windowregistry.h"
#include "platform/recordingui.h"

namespace {

using online::ReportKind;
using online::ReportMatch;
using online::ui::TFormReaportOnLine;

// Every failed request is expected to show exactly this one text.
const std::string kFailed = usertexts::kRequestFailed;

// Types text into a widget key by key, as a user would.
void TypeText(QWidget* w, const QString& text) {
  for (const QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(w, &release);
  }
}

struct OnlineWindowTest : ::testing::Test {
  // generated is declared first, so the class exists before the server answers are set. window is
  // declared after state, ui and http, which it is built from, so they exist before it and are
  // destroyed after it.
  OnlineWindowTest() : generated(fixtures::GenerateClass(Spec())) {
    server.Set("/" + generated.PrepPath(), {200, generated.prep_body});
    server.Set("/" + generated.PupPath(), {200, generated.pup_body});
    window.SetServerUrl(server.BaseUrl());
    window.SetRegistry(&registry);
    // Matches are recorded before on_open runs, so a throwing on_open still leaves the match in
    // opened.
    window.SetReportOpener([this](const ReportMatch& m) {
      opened.push_back(m);
      if (on_open) on_open(m);
    });
  }
  // Region "62", school "0045", grade 9 and letter 2 give the class code the requests use. The
  // tables are served under "/ZEV/62/45/", with the school's leading zeros dropped.
  static fixtures::ClassSpec Spec() {
    fixtures::ClassSpec spec;
    spec.seed = 77;
    spec.region = "62";
    spec.school = "0045";
    spec.grade = 9;
    spec.letter = 2;
    spec.pupils = 12;
    return spec;
  }
  void Request(const std::string& code) {
    window.Edit1()->clear();
    TypeText(window.Edit1(), QString::fromStdString(code));
    window.findChild<QPushButton*>("AdvGlassButGetReaport")->click();
  }
  QPushButton* Button(const char* name) { return window.findChild<QPushButton*>(name); }

  fixtures::GeneratedClass generated;
  testing_online::TestServer server;
  platform::CurlHttpClient http;
  platform::RecordingUi ui;
  classdata::ClassState state;
  platform::qt::WindowRegistry registry;
  TFormReaportOnLine window{state, ui, http};
  std::vector<ReportMatch> opened;
  std::function<void(const ReportMatch&)> on_open;
};

TEST_F(OnlineWindowTest, DrawsTheWindowWithItsVisibleAndHiddenControls) {
  EXPECT_EQ(window.windowTitle(), "Введите код школьника");
  EXPECT_EQ(window.size(), screentest::Fitted(window, QSize(1170, 730)));
  EXPECT_EQ(window.minimumSize(), screentest::Fitted(window, QSize(1170, 715)));
  screentest::ExpectWholeOnScreen(window);
  EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0x1E, 0x29, 0x2D));
  EXPECT_EQ(window.findChild<QLabel*>("sLabelFX9")->text(), "Введите код ученика");
  EXPECT_EQ(Button("AdvGlassButGetReaport")->text(), "Сформировать отчет");
  EXPECT_EQ(Button("AdvGlassButGetReaport")->toolTip(), "Общая информация о проводимых исследованиях.");
  EXPECT_EQ(Button("AdvGlassButtonExit")->text(), "Выйти");
  EXPECT_EQ(Button("AdvGlassButtonExit")->toolTip(), "Выход.");
  EXPECT_EQ(Button("AdvGlassButton1")->geometry(), QRect(0, 0, 16, 15));
  // Edit1 must not cut a long typed code short.
  EXPECT_GE(window.Edit1()->maxLength(), 1 << 30);

  for (const char* name : {"AdvGlassButGetReaport", "AdvGlassButtonExit", "AdvGlassButton1"})
    EXPECT_TRUE(Button(name)->isVisibleTo(&window)) << name;
  for (const char* name : {"AdvGlassButtonGetReaportOnLine", "AdvGlassButReaportOnLine", "Button0", "Button2",
                           "But_GetIP", "BtScreen"})
    EXPECT_FALSE(Button(name)->isVisibleTo(&window)) << name;
  EXPECT_EQ(Button("AdvGlassButReaportOnLine")->text(), "Получить отчет через интернет");
  EXPECT_FALSE(window.findChild<QPlainTextEdit*>("Memo1")->isVisibleTo(&window));
  EXPECT_EQ(window.findChild<QPlainTextEdit*>("Memo1")->width(), 228);
  EXPECT_FALSE(window.findChild<QTableView*>("GridOnLinePrep")->isVisibleTo(&window));
  EXPECT_FALSE(window.findChild<QTableView*>("GridOnLinePup")->isVisibleTo(&window));
  EXPECT_FALSE(window.findChild<QLineEdit*>("Edit8")->isVisibleTo(&window));
  for (const char* name : {"ComboBoxReg", "ComboBoxCity", "ComboBoxSchool", "ComboBoxClass", "ComboBoxPot"})
    EXPECT_FALSE(window.findChild<QComboBox*>(name)->isVisibleTo(&window)) << name;
  // The prep grid already has its 24 columns before any request.
  EXPECT_EQ(state.GridOnLinePrep.ColCount(), 24);
}

TEST_F(OnlineWindowTest, TypedPupilCodeFetchesBothTablesAndOpensItsReport) {
  const std::string key = generated.pupil_keys[3];
  const std::string code = generated.class_code + key;
  Request(code);

  // The prep table (.17p) is fetched before the pupils' table (.17s), and nothing else is
  // requested.
  const std::vector<std::string> expected{"/ZEV/62/45/" + generated.class_code + ".17p",
                                          "/ZEV/62/45/" + generated.class_code + ".17s"};
  EXPECT_EQ(server.Targets(), expected);
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].kind, ReportKind::PupilText);
  EXPECT_EQ(opened[0].pupil_key, key);
  // The typed key becomes the model's pupil key, and the current pupil's row in the pupils grid
  // holds that key.
  EXPECT_EQ(state.model.PupilKey, key);
  EXPECT_EQ(state.model.DataVersion, 4);
  EXPECT_EQ(state.model.PupilCount, 12);
  EXPECT_EQ(state.GridOnLinePup.Cell(0, state.model.CurrentPupil), key);
  // The download buffer is emptied once the bodies have been read.
  EXPECT_TRUE(window.findChild<QPlainTextEdit*>("Memo1")->toPlainText().isEmpty());
  // The pupils grid view shows one row more than the twelve pupils.
  EXPECT_EQ(window.findChild<QTableView*>("GridOnLinePup")->model()->rowCount(), 13);
  EXPECT_FALSE(window.RequestRunning());
}

TEST_F(OnlineWindowTest, PupilNumberAndTeacherCodesOpenTheirReports) {
  Request(generated.pupil_number_codes[0]);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].kind, ReportKind::PupilIndividual);
  opened.clear();

  // Back from the report the pupil key is forgotten, so a teacher code opens only attestations.
  window.FormActivate();
  Request(generated.class_code + generated.teacher_keys[1]);
  ASSERT_GE(opened.size(), 1u);
  EXPECT_EQ(opened[0].kind, ReportKind::Attestation);
  // Teacher key 1 opens attestations starting at subject row 1. CurSubject ends at the subject of
  // the last opened match.
  EXPECT_EQ(opened[0].subject_row, 1);
  EXPECT_EQ(state.model.CurSubject, opened.back().subject);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(OnlineWindowTest, FailedRequestsShowTheOneMessage) {
  struct Case {
    const char* name;
    std::string code;
    size_t downloads;
  };
  // An eleven-character code fails to decode, so nothing is downloaded. Six characters after the
  // class download both tables but match no report. The unknown class "62004599" stops after its
  // first, failed download.
  const Case cases[] = {
      {"eleven characters, no download", generated.class_code + "123", 0},
      {"fourteen characters, no match", generated.class_code + "123456", 2},
      {"unknown class, not found", "6200459" "9" "1234567", 1},
  };
  for (const Case& c : cases) {
    ui.messages.clear();
    const size_t before = server.Targets().size();
    Request(c.code);
    EXPECT_EQ(ui.messages, std::vector<std::string>{kFailed}) << c.name;
    EXPECT_EQ(server.Targets().size() - before, c.downloads) << c.name;
    EXPECT_TRUE(opened.empty()) << c.name;
  }
}

// A body padded with empty lines after its last cell up to the download's size cap.
std::string PaddedToTheCap(std::string body) {
  while (body.size() + 2 <= online::kMaxGridTextBytes) body += "\r\n";
  return body;
}

TEST_F(OnlineWindowTest, BodiesAtTheSizeCapReachTheirReportAndMemo1MirrorsOnlyTheirStart) {
  server.Set("/" + generated.PrepPath(), {200, PaddedToTheCap(generated.prep_body)});
  server.Set("/" + generated.PupPath(), {200, PaddedToTheCap(generated.pup_body)});
  const std::string key = generated.pupil_keys[5];
  Request(generated.class_code + key);
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].pupil_key, key);
  EXPECT_EQ(state.model.PupilCount, 12);
  // Trailing empty lines add no rows, so the grid equals the unpadded generated one.
  EXPECT_EQ(state.GridOnLinePrep, generated.prep);

  // A padded table that fails leaves in Memo1 what was mirrored of it: its start only.
  fixtures::ClassSpec spec = Spec();
  // This pupils table has one bad cell, so its decoding fails after the body is mirrored.
  spec.bad_cell = fixtures::BadCell{true, 22, 3, "x"};
  const auto bad = fixtures::GenerateClass(spec);
  server.Set("/" + generated.PupPath(), {200, PaddedToTheCap(bad.pup_body)});
  opened.clear();
  Request(generated.class_code + key);
  EXPECT_EQ(ui.messages, std::vector<std::string>{kFailed});
  EXPECT_TRUE(opened.empty());
  const QString memo = window.findChild<QPlainTextEdit*>("Memo1")->toPlainText();
  EXPECT_TRUE(memo.startsWith("102\n" + QString::number(13) + "\n")) << memo.left(20).toStdString();
  // Memo1 keeps only the start of the table, no longer than kMemoMirrorBytes.
  EXPECT_LE(static_cast<size_t>(memo.size()), online::kMemoMirrorBytes);
}

// Serves one body larger than the size cap, as a client without a cap of its own would.
class OversizedHttp : public platform::HttpClient {
 public:
  std::string Get(const std::string&, platform::HttpDeadline) override {
    return std::string(online::kMaxGridTextBytes + 1, 'x');
  }
};

// The click handler is called directly. The oversized body must be refused before anything reaches
// Memo1.
TEST(OnlineWindow, ABodyOverTheSizeCapIsRefusedBeforeMemo1MirrorsIt) {
  OversizedHttp http;
  platform::RecordingUi ui;
  classdata::ClassState state;
  TFormReaportOnLine window{state, ui, http};
  window.Edit1()->setText("620045921162555");
  window.AdvGlassButGetReaportClick();
  EXPECT_EQ(ui.messages, std::vector<std::string>{kFailed});
  EXPECT_TRUE(window.findChild<QPlainTextEdit*>("Memo1")->toPlainText().isEmpty());
}

// Notes the cursor the program shows while each download runs, then answers with the class's
// two tables (`pup_body` for the pupils'), or fails as a refused request does.
class CursorWatchingHttp : public platform::HttpClient {
 public:
  CursorWatchingHttp(const fixtures::GeneratedClass& generated, std::string pup_body, bool refuse)
      : generated_(generated), pup_body_(std::move(pup_body)), refuse_(refuse) {}
  std::string Get(const std::string& url, platform::HttpDeadline) override {
    const QCursor* cursor = QApplication::overrideCursor();
    shapes.push_back(cursor != nullptr ? cursor->shape() : Qt::ArrowCursor);
    if (refuse_) throw platform::HttpError("HTTP status 500: " + url);
    return url.ends_with(".17p") ? generated_.prep_body : pup_body_;
  }
  std::vector<Qt::CursorShape> shapes;

 private:
  // Held by reference, so the generated class must outlive the stub, as it does in the test below.
  const fixtures::GeneratedClass& generated_;
  std::string pup_body_;
  bool refuse_;
};

// The window does not answer while a request runs, and says so with the busy cursor; the cursor
// is back before the report opens or the message shows, whether the request succeeds, is
// refused or brings a table that is not one.
TEST(OnlineWindow, TheBusyCursorShowsWhileARequestRuns) {
  const fixtures::GeneratedClass generated = fixtures::GenerateClass(OnlineWindowTest::Spec());
  struct Case {
    const char* name;
    std::string pup_body;
    bool refuse;
    size_t downloads;
    bool opens;
  };
  // A refusal on the first download stops the request after one download. A pupils body that is
  // not a table is still fetched, so two downloads happen and the request fails.
  const Case cases[] = {{"both tables", generated.pup_body, false, 2, true},
                        {"refused", generated.pup_body, true, 1, false},
                        {"not a table", "no table", false, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CursorWatchingHttp http(generated, c.pup_body, c.refuse);
    platform::RecordingUi ui;
    classdata::ClassState state;
    TFormReaportOnLine window{state, ui, http};
    std::vector<const QCursor*> cursor_at_open;
    // Records the override cursor at the moment the report opens; it must already be gone
    // (nullptr).
    window.SetReportOpener([&](const ReportMatch&) { cursor_at_open.push_back(QApplication::overrideCursor()); });
    window.Edit1()->setText(QString::fromStdString(generated.class_code + generated.pupil_keys[0]));
    window.AdvGlassButGetReaportClick();
    EXPECT_EQ(http.shapes, std::vector<Qt::CursorShape>(c.downloads, Qt::WaitCursor));
    EXPECT_EQ(cursor_at_open, std::vector<const QCursor*>(c.opens ? 1 : 0, nullptr));
    EXPECT_EQ(ui.messages, c.opens ? std::vector<std::string>{} : std::vector<std::string>{kFailed});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

// Each press flips RestrictionsLifted between 1 and 0 and shows the matching message.
TEST_F(OnlineWindowTest, CornerButtonSwitchesTheRestriction) {
  Button("AdvGlassButton1")->click();
  EXPECT_EQ(state.model.RestrictionsLifted, 1);
  Button("AdvGlassButton1")->click();
  EXPECT_EQ(state.model.RestrictionsLifted, 0);
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"Ограничения сняты!", "Ограничения включены!"}));
}

// The exception text thrown by the opener becomes the only message. The request flag is cleared,
// and the program neither terminates nor halts.
TEST_F(OnlineWindowTest, ExceptionInAHandlerShowsItsTextAndTheWindowGoesOn) {
  on_open = [](const ReportMatch&) { throw std::runtime_error("Отчет не построен"); };
  Request(generated.class_code + generated.pupil_keys[0]);
  EXPECT_EQ(ui.messages, std::vector<std::string>{"Отчет не построен"});
  EXPECT_FALSE(window.RequestRunning());

  // The window still answers.
  on_open = nullptr;
  Button("AdvGlassButton1")->click();
  EXPECT_EQ(ui.messages.back(), "Ограничения сняты!");
  EXPECT_EQ(ui.terminated, 0);
  EXPECT_EQ(ui.halted, 0);
}

TEST_F(OnlineWindowTest, NoClicksOrTypingWhileARequestRuns) {
  int reentries = 0;
  on_open = [&](const ReportMatch&) {
    // While the opener runs, the request is still marked running.
    EXPECT_TRUE(window.RequestRunning());
    // A second press and typed text arrive while the request is still running.
    Button("AdvGlassButGetReaport")->click();
    TypeText(window.Edit1(), "99");
    ++reentries;
  };
  const std::string code = generated.class_code + generated.pupil_keys[0];
  Request(code);
  EXPECT_EQ(reentries, 1);
  // The second press started no fetch, and the typed "99" never reached Edit1.
  EXPECT_EQ(server.Targets().size(), 2u);
  EXPECT_EQ(window.Edit1()->text().toStdString(), code);
  // Afterwards the window takes typing again.
  TypeText(window.Edit1(), "7");
  EXPECT_EQ(window.Edit1()->text().toStdString(), code + "7");
}

// Each activation clears the pupil key, but the first-activation handler runs only once.
TEST_F(OnlineWindowTest, ActivationClearsThePupilKeyAndReportsTheFirstOneOnce) {
  int first = 0;
  window.SetFirstActivationHandler([&] { ++first; });
  state.model.PupilKey = "1234567";
  window.FormActivate();
  window.FormActivate();
  EXPECT_TRUE(state.model.PupilKey.empty());
  EXPECT_EQ(first, 1);
}

// The exit button terminates and halts once each. Closing the shown window terminates again but
// does not halt.
TEST_F(OnlineWindowTest, ExitAndCloseEndTheProgram) {
  Button("AdvGlassButtonExit")->click();
  EXPECT_EQ(ui.terminated, 1);
  EXPECT_EQ(ui.halted, 1);
  window.show();
  window.close();
  EXPECT_EQ(ui.terminated, 2);
  EXPECT_EQ(ui.halted, 1);
}

TEST_F(OnlineWindowTest, DownloadListShowsOneBoxPerLineAtMost) {
  struct Case {
    std::string body;
    std::vector<std::string> messages;
  };
  // The first line's count limits how many following lines are shown, a count beyond the list
  // stops at its end, and zero shows nothing. The expected texts are the exact message boxes. The
  // body is sent in CP1251.
  const Case cases[] = {
      {"2\r\nABCDEFGHIJ\r\nНовости дня\r\nлишняя строка\r\n", {"ABCDEFG", "Новости\nНовости дня"}},
      // The count names more lines than the list holds.
      {"9\r\nпервая строка\r\nвторая\r\n", {"первая ", "вторая"}},
      {"0\r\nнет\r\n", {}},
  };
  for (const Case& c : cases) {
    server.Set("/downloads/6339.16c", {200, platform::codepage::Utf8ToCp1251(c.body)});
    ui.messages.clear();
    Button("Button2")->click();
    EXPECT_EQ(ui.messages, c.messages) << c.body;
  }
  // A 404 on the list shows one message.
  server.Set("/downloads/6339.16c", {404, ""});
  ui.messages.clear();
  Button("Button2")->click();
  EXPECT_EQ(ui.messages.size(), 1u);  // the download's error, through the guard
}

TEST_F(OnlineWindowTest, HiddenLinksAndSampleFiles) {
  window.findChild<QLineEdit*>("Edit8")->setText("../x y");
  Button("AdvGlassButtonGetReaportOnLine")->click();
  ASSERT_EQ(ui.opened.size(), 1u);
  // The edited text is percent-encoded in full, dots and slash included, into a PDF link that
  // carries the region.
  EXPECT_EQ(ui.opened[0], server.BaseUrl() + "/downloads/reaport62%2E%2E%2Fx%20y.pdf");

  // The sample pair is read from the local online data folder.
  const std::filesystem::path home = std::filesystem::temp_directory_path() / ("talveria-online-ui-home-" + std::to_string(getpid()));
  std::filesystem::create_directories(home / "ZEV_OnLineDate");
  const char* old_home = std::getenv("HOME");
  const std::string saved = old_home ? old_home : "";
  setenv("HOME", home.c_str(), 1);
  std::ofstream(home / "ZEV_OnLineDate" / "62148517.17p", std::ios::binary) << generated.prep_body;
  std::ofstream(home / "ZEV_OnLineDate" / "62148517.17s", std::ios::binary) << generated.pup_body;
  ui.opened.clear();
  Button("AdvGlassButReaportOnLine")->click();
  setenv("HOME", saved.c_str(), 1);
  std::filesystem::remove_all(home);
  EXPECT_TRUE(ui.messages.empty());
  // The two opened links are expected exactly as given.
  EXPECT_EQ(ui.opened, (std::vector<std::string>{server.BaseUrl() + "/ZEV//62/62148517.17p",
                                                 server.BaseUrl() + "/ZEV//62/62148517.17s"}));
  EXPECT_EQ(state.GridOnLinePrep, generated.prep);
  EXPECT_EQ(state.GridOnLinePup.RowCount(), 13);
  EXPECT_EQ(state.model.PupilCount, 0);  // nothing is derived
}

TEST_F(OnlineWindowTest, HiddenButtonsShowNormsAddressAndFullScreen) {
  classdata::ui::TForm_Const form_const(state);
  // Registering the form lets the window find and show it.
  registry.Register(&form_const);
  Button("Button0")->click();
  EXPECT_TRUE(form_const.isVisible());
  form_const.hide();

  Button("But_GetIP")->click();
  ASSERT_EQ(ui.messages.size(), 1u);
  // The address button shows the local IP as its one message.
  EXPECT_EQ(ui.messages[0], platform::GetLocalIP());

  window.show();
  Button("BtScreen")->click();
  EXPECT_TRUE(window.isFullScreen());
  EXPECT_EQ(ui.terminated, 0);
}

TEST_F(OnlineWindowTest, HiddenListsEnableTheNextAndSwallowArrows) {
  auto* reg = window.findChild<QComboBox*>("ComboBoxReg");
  auto* city = window.findChild<QComboBox*>("ComboBoxCity");
  auto* pot = window.findChild<QComboBox*>("ComboBoxPot");
  EXPECT_FALSE(city->isEnabled());
  // Editing the region list enables the city list.
  reg->setEditText("Рязанская");
  EXPECT_TRUE(city->isEnabled());
  EXPECT_EQ(pot->count(), 9);
  // Up and down keys on the lists are swallowed (true), while left on the class list is not
  // (false).
  EXPECT_TRUE(window.ComboBoxPotKeyDown(Qt::Key_Up));
  EXPECT_TRUE(window.ComboBoxCityKeyDown(Qt::Key_Down));
  EXPECT_FALSE(window.ComboBoxClassKeyDown(Qt::Key_Left));
  window.FormActivate();
  // Activation clears the region list's text.
  EXPECT_TRUE(reg->currentText().isEmpty());
}

TEST_F(OnlineWindowTest, UnboundHandlers) {
  // Button3Click opens a pupil text report without any request.
  window.Button3Click();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].kind, ReportKind::PupilText);
  EXPECT_EQ(state.model.CurrentPupil, 20);
  EXPECT_EQ(state.model.DataVersion, 4);

  state.norms.SubjectNames[1] = "Алгебра    ";
  window.ButtonPredmClick();
  // The subject name is shown as stored, trailing blanks included.
  EXPECT_EQ(ui.messages, std::vector<std::string>{"Алгебра    "});

  // The older request fetches the fixed test class.
  fixtures::ClassSpec spec = Spec();
  spec.region = "62";
  spec.school = "1485";
  spec.grade = 11;
  spec.letter = 7;
  const auto test_class = fixtures::GenerateClass(spec);
  // The older request uses this fixed class path, not the fixture's.
  server.Set("/ZEV/62/62/39/62148517.17p", {200, test_class.prep_body});
  server.Set("/ZEV/62/62/39/62148517.17s", {200, test_class.pup_body});
  window.Button1Click();
  EXPECT_EQ(state.model.PupilCount, spec.pupils);
  EXPECT_TRUE(window.findChild<QPlainTextEdit*>("Memo1")->toPlainText().isEmpty());
  const int row = state.GridOnLinePup.FindRow(0, test_class.pup.Cell(0, 1));
  ASSERT_GT(row, 0);
  // In the row of the test class's first pupil, column 22 must come back as 40 minus the
  // downloaded value, and column 32 as twice the downloaded value.
  EXPECT_EQ(state.GridOnLinePup.Cell(22, row),
            platform::IntegerText(40 - platform::ParseInteger(test_class.pup.Cell(22, 1))));
  EXPECT_EQ(state.GridOnLinePup.Cell(32, row),
            platform::IntegerText(2 * platform::ParseInteger(test_class.pup.Cell(32, 1))));
  // A failing pupils table shows the connection message instead of the request-failed text.
  server.Set("/ZEV/62/62/39/62148517.17s", {500, ""});
  ui.messages.clear();
  window.Button1Click();
  EXPECT_EQ(ui.messages, std::vector<std::string>{"Вероятно отсутствует подключение Internet"});
}

}  // namespace
