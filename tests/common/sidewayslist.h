// The list in docs/DEVELOPING.md of where a report window's document scrolls sideways on the
// screens the screen tests run on ("Where a report scrolls sideways"): a table of rows
// "| report | opened as | fonts | screen | scales |", such as
// "| class report | first, second, third | DejaVu | 1366 × 768 | 175, 200 % |", where "opened as"
// is the report window's turn among those the program has open: the first beside the main
// window, the second and the third a step further aside each. The screen tests open each report
// window so, with the main window on screen as the program shows it (MainWindowOnScreen), and
// check each window against the list, so that the list stays what the windows do.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "classdata/classstate.h"
#include "common/reportwindowchecks.h"
#include "common/windowonscreen.h"
#include "online/ui/formreaportonline.h"
#include "platform/httpclient.h"
#include "platform/recordingui.h"
#include "reportmodel/qt/documentview.h"

namespace reporttest {

// The main window on screen as the program shows it when it starts, before any class has
// arrived (with a class and a server of its own): the report windows open beside it.
class MainWindowOnScreen {
 public:
  MainWindowOnScreen() {
    window_.show();
    screentest::WaitUntilOnScreen(window_);
  }

 private:
  struct NoServer : platform::HttpClient {
    std::string Get(const std::string& url, platform::HttpDeadline) override { throw platform::HttpError(url); }
  };
  classdata::ClassState state_;
  platform::RecordingUi ui_;
  NoServer http_;
  online::ui::TFormReaportOnLine window_{state_, ui_, http_};
};

// A report window's turn among those the program has open, as the list names it.
inline QString TurnName(int turn) {
  static const char* const kTurns[] = {"first", "second", "third"};
  return turn >= 1 && turn <= 3 ? kTurns[turn - 1] : QString();
}

// The report a window shows, as the list names it; empty for a window the list does not know.
inline QString ListedReport(const QWidget& window) {
  static const std::map<std::string, QString> kReports = {
      {"pupilreports::ui::TForm_Pup_Text", "pupil text report"},
      {"pupilreports::ui::TForm_Pup_Ind", "individual pupil report"},
      {"teacherreports::ui::TForm_Atestat", "attestation report"},
      {"views::ui::TForm_Reaport", "class report"},
      {"views::ui::TForm_Specialization", "specialisation report"}};
  const auto found = kReports.find(window.metaObject()->className());
  return found == kReports.end() ? QString() : found->second;
}

// The screen the window is on as the list names it ("1366 × 768"); empty for another. A scaled
// screen's size in device pixels comes out a few pixels off its own (912 × 512 at 150 %).
inline QString ListedScreen(const QWidget& window) {
  const QScreen* screen = window.screen();
  const QSizeF pixels = QSizeF(screen->size()) * screen->devicePixelRatio();
  for (const QSize own : {QSize(1366, 768), QSize(1536, 864), QSize(1920, 1080)}) {
    if (std::abs(pixels.width() - own.width()) <= 4 && std::abs(pixels.height() - own.height()) <= 4)
      return QString("%1 × %2").arg(own.width()).arg(own.height());
  }
  return {};
}

// The reports' face as the list names it: "Liberation" or "DejaVu"; empty for another.
inline QString ListedFonts() {
  const QString family = QFontInfo(QFont("Arial")).family();
  for (const char* name : {"Liberation", "DejaVu"})
    if (family.startsWith(name)) return name;
  return {};
}

// Whether the list says the report, opened as the `turn`th, scrolls sideways on this screen at this
// scale with these fonts.
inline bool ListedAsScrolling(const QString& report, int turn, const QString& fonts, const QString& screen,
                              int percent) {
  QFile file(TALVERIA_SOURCE_DIR "/docs/DEVELOPING.md");
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  bool in_list = false;
  for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
    if (line.startsWith("## ")) in_list = line == "## Where a report scrolls sideways";
    if (!in_list || !line.startsWith("| ")) continue;
    const QStringList cells = line.split('|');  // "", report, opened as, fonts, screen, scales, ""
    if (cells.size() < 7 || cells[1].trimmed() != report || cells[4].trimmed() != screen) continue;
    bool in_turn = false;
    for (const QString& named : cells[2].split(',')) in_turn = in_turn || named.trimmed() == TurnName(turn);
    if (!in_turn) continue;
    if (!cells[3].contains(fonts)) continue;
    static const QRegularExpression number("\\d+");
    for (auto it = number.globalMatch(cells[5]); it.hasNext();)
      if (it.next().captured().toInt() == percent) return true;
  }
  return false;
}

// The document of the report window opened as the `turn`th (1 to 3) scrolls sideways where
// docs/DEVELOPING.md lists it, and nowhere else, on the screens and with the fonts the list knows.
// `state`, where given, follows the report's name in the list ("individual pupil report,
// teachers' data shown").
inline void ExpectSidewaysAsListed(const reportmodel::qt::DocumentView& view, const QString& state = {},
                                   int turn = 1) {
  const QWidget& window = *view.window();
  const QString report = ListedReport(window) + (state.isEmpty() ? QString() : ", " + state);
  const QString fonts = ListedFonts();
  const QString screen = ListedScreen(window);
  if (report.isEmpty() || fonts.isEmpty() || screen.isEmpty()) return;
  const int percent = static_cast<int>(std::lround(window.screen()->devicePixelRatio() * 100));
  const int scroll = view.DocumentBrowser()->horizontalScrollBar()->maximum();
  EXPECT_EQ(scroll > 0, ListedAsScrolling(report, turn, fonts, screen, percent))
      << report.toStdString() << ", opened as the " << TurnName(turn).toStdString() << " report window, on "
      << screen.toStdString() << " at " << percent << " % with " << fonts.toStdString() << " fonts scrolls sideways by "
      << scroll << " px: docs/DEVELOPING.md, \"Where a report scrolls sideways\"";
}

// Opens three windows of one report with `open`, one after another beside the main window as the
// program opens them, into `windows`, each on screen before the next; `messages`, the messages the
// program shows, stay empty. Each is checked as the turn it opened in: whole on screen, its
// document never scrolling sideways while the contents column can give way, and scrolling sideways
// where the list says; `state` as for ExpectSidewaysAsListed. Call it under ASSERT_NO_FATAL_FAILURE.
template <class Window, class Open>
void OpenInTurns(std::vector<std::unique_ptr<Window>>& windows, Open open, const std::vector<std::string>& messages,
                 const QString& state = {}) {
  MainWindowOnScreen main_window;
  for (int turn = 1; turn <= 3; ++turn) {
    windows.push_back(open());
    ASSERT_TRUE(messages.empty()) << messages.front();
    Window& window = *windows.back();
    screentest::WaitUntilOnScreen(window);
    screentest::ExpectWholeOnScreen(window);
    ExpectDocumentFitsItsView(*window.View());
    ExpectSidewaysAsListed(*window.View(), state, turn);
  }
}

}  // namespace reporttest
