// The list in docs/DEVELOPING.md of where a report window's document scrolls sideways on the
// screens the screen tests run on ("Where a report scrolls sideways"): a table of rows
// "| report | fonts | screen | scales |", such as "| class report | DejaVu | 1366 × 768 | 175, 200 % |".
// The screen tests check each window against it, so that the list stays what the windows do.
#pragma once

#include <gtest/gtest.h>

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
#include <string>

#include "reportmodel/qt/documentview.h"

namespace reporttest {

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

// Whether the list says the report scrolls sideways on this screen at this scale with these fonts.
inline bool ListedAsScrolling(const QString& report, const QString& fonts, const QString& screen, int percent) {
  QFile file(TALVERIA_SOURCE_DIR "/docs/DEVELOPING.md");
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  bool in_list = false;
  for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
    if (line.startsWith("## ")) in_list = line == "## Where a report scrolls sideways";
    if (!in_list || !line.startsWith("| ")) continue;
    const QStringList cells = line.split('|');  // "", report, fonts, screen, scales, ""
    if (cells.size() < 6 || cells[1].trimmed() != report || cells[3].trimmed() != screen) continue;
    if (!cells[2].contains(fonts)) continue;
    static const QRegularExpression number("\\d+");
    for (auto it = number.globalMatch(cells[4]); it.hasNext();)
      if (it.next().captured().toInt() == percent) return true;
  }
  return false;
}

// The document scrolls sideways where docs/DEVELOPING.md lists it, and nowhere else, on the
// screens and with the fonts the list knows. `state`, where given, follows the report's name in
// the list ("individual pupil report, teachers' data shown").
inline void ExpectSidewaysAsListed(const reportmodel::qt::DocumentView& view, const QString& state = {}) {
  const QWidget& window = *view.window();
  const QString report = ListedReport(window) + (state.isEmpty() ? QString() : ", " + state);
  const QString fonts = ListedFonts();
  const QString screen = ListedScreen(window);
  if (report.isEmpty() || fonts.isEmpty() || screen.isEmpty()) return;
  const int percent = static_cast<int>(std::lround(window.screen()->devicePixelRatio() * 100));
  const int scroll = view.DocumentBrowser()->horizontalScrollBar()->maximum();
  EXPECT_EQ(scroll > 0, ListedAsScrolling(report, fonts, screen, percent))
      << report.toStdString() << " on " << screen.toStdString() << " at " << percent << " % with " << fonts.toStdString()
      << " fonts scrolls sideways by " << scroll << " px: docs/DEVELOPING.md, \"Where a report scrolls sideways\"";
}

}  // namespace reporttest
