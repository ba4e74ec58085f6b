/*
 * Qt tests for TForm_Atestat, the window showing a subject's attestation report. OpenWindow
 * prepares the fetched class, builds the window for the first match's subject, points it at a
 * program folder for pictures if one is given, and shows it. It then processes events so that
 * layout and document exist before any check. The tests check how the window fits the screen,
 * jumps from contents entries, hiding on close, termination, clipboard text, the link list with
 * and without internet, PDF sections and metadata, pen styles of chart lines, and which pictures
 * from the folder reach the document.
 */
#include "teacherreports/ui/formatestat.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineSeries>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <memory>
#include <vector>

#include "../atestatclass.h"
#include "common/reportwindowchecks.h"
#include "common/sidewayslist.h"
#include "charts/qt/qchartbuilder.h"
#include "common/windowonscreen.h"
#include "reportmodel/qt/documentrenderer.h"
#include "reportmodel/qt/documentview.h"
#include "reportmodel/qt/printing.h"

using teacherreports::ui::TForm_Atestat;

namespace {

std::unique_ptr<TForm_Atestat> OpenWindow(atestattest::FetchedClass& f, platform::Ui& ui, const QString& folder = {}) {
  atestattest::Prepare(f);
  // matches.at(0) throws std::out_of_range when the fetch produced no match.
  auto window = std::make_unique<TForm_Atestat>(f.state, ui, f.tech, f.matches.at(0).subject_name);
  if (!folder.isEmpty()) window->SetProgramFolder(folder);
  window->show();
  QApplication::processEvents();
  return window;
}

// Searches only the menu bar's top-level actions, by exact text, and returns nullptr when none
// matches.
QAction* MenuItem(QMainWindow& window, const QString& text) {
  for (QAction* action : window.menuBar()->actions())
    if (action->text() == text) return action;
  return nullptr;
}

}  // namespace

// With its pictures, on the screen it opens on, opened as the first, second and third window of
// the teacher beside the main window, as the program opens them: each whole, its document never
// scrolling sideways while the contents column can give way, and scrolling sideways where the
// list says.
TEST(FormAtestat, OnScreenTheDocumentFitsItsView) {
  auto f = atestattest::Fetch(atestattest::Spec(9), 4);
  std::vector<std::unique_ptr<TForm_Atestat>> windows;
  // The source directory serves as the program folder so that the report's pictures load while
  // windows are opened in turn.
  ASSERT_NO_FATAL_FAILURE(reporttest::OpenInTurns(
      windows, [&] { return OpenWindow(*f, f->ui, TALVERIA_SOURCE_DIR); }, f->ui.messages));
}

TEST(FormAtestat, ShowsTheReportAndScrollsToContentsEntries) {
  auto f = atestattest::Fetch(atestattest::Spec(9), 4);
  auto window = OpenWindow(*f, f->ui);
  EXPECT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
  const QSize smallest(TForm_Atestat::kMinWidth, TForm_Atestat::kMinHeight);
  // Both the opening size and the minimum size are the smallest window size fitted to the screen.
  EXPECT_EQ(window->size(), screentest::Fitted(*window, smallest));
  EXPECT_EQ(window->minimumSize(), screentest::Fitted(*window, smallest));
  screentest::ExpectWholeOnScreen(*window);
  EXPECT_EQ(window->ComboBoxSits()->count(), 5);
  // The combo box holds five links, and its placeholder keeps its leading spaces.
  EXPECT_EQ(window->ComboBoxSits()->placeholderText().toStdString(), "                           Ссылки");
  ASSERT_TRUE(window->AddInformationItem());
  EXPECT_FALSE(window->AddInformationItem()->isEnabled());
  EXPECT_EQ(window->AddInformationItem()->text().toStdString(), "Добавить дополнительная информацию");

  auto* view = window->View();
  QScrollBar* bar = view->DocumentBrowser()->verticalScrollBar();
  // The document must be taller than its view, or the scroll after the click could not be seen.
  ASSERT_GT(bar->maximum(), 0);
  const auto& top = window->Report().Views().rvTop;
  // The hotspot of "Эффективность занятий" (tag 7), then its caption.
  ASSERT_NO_FATAL_FAILURE(reporttest::ClickHotspotThenCaption(*view, top, reportmodel::Tag{7}, "Eff"));
  EXPECT_GT(bar->value(), 0);

  // Closing only hides the window; showing it again builds nothing new.
  const int items = window->Report().Views().RichView1.ItemCount();
  window->ExitButton()->click();
  EXPECT_FALSE(window->isVisible());
  window->show();
  QApplication::processEvents();
  EXPECT_EQ(window->Report().Views().RichView1.ItemCount(), items);
  // "Выход" only hides the window, while "Выход из программы" asks the Ui to terminate, once.
  MenuItem(*window, "Выход")->trigger();
  EXPECT_FALSE(window->isVisible());
  MenuItem(*window, "Выход из программы")->trigger();
  EXPECT_EQ(f->ui.terminated, 1);
}

// "2.7 - 4.0", "3-ой" go to the clipboard as the report has them.
TEST(FormAtestat, ACopyHoldsTheReportsOwnCharacters) {
  auto f = atestattest::Fetch(atestattest::Spec(9), 4);
  auto window = OpenWindow(*f, f->ui);
  ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
  reporttest::ExpectCopiesHoldTheReportsCharacters(*window->View(), window->Report().Views().rvTop,
                                                   window->Report().Views().RichView1);
}

TEST(FormAtestat, LinkListOpensPagesOrSaysNoInternet) {
  auto f = atestattest::Fetch(atestattest::Spec(8), 1);
  // Offline reports failure from every OpenDocument, which makes the window show its no-internet
  // message.
  struct Offline : platform::RecordingUi {
    bool OpenDocument(const std::string&) override { return false; }
  } offline;
  auto window = OpenWindow(*f, offline);
  ASSERT_TRUE(offline.messages.empty());
  emit window->ComboBoxSits()->activated(2);
  ASSERT_EQ(offline.messages.size(), 1u);
  EXPECT_EQ(offline.messages[0], "Вероятно отсутствует подключение Internet");
  auto online = OpenWindow(*f, f->ui);
  // On the recording Ui, link 0 opens its page instead of showing a message.
  emit online->ComboBoxSits()->activated(0);
  ASSERT_EQ(f->ui.opened.size(), 1u);
  EXPECT_EQ(f->ui.opened[0], "https://ru.wikipedia.org/wiki/Мониторинг_качества_образования");
}

TEST(FormAtestat, PrintsToPdfWithItsSections) {
  auto f = atestattest::Fetch(atestattest::Spec(10), 3);
  auto window = OpenWindow(*f, f->ui);
  QTemporaryDir dir;
  const QString path = dir.filePath("report.pdf");
  ASSERT_TRUE(reportmodel::qt::PrintToPdf(window->Report().Views().RichView1,
                                       reportdoc::ReportPrintSettings(window->Report().PrintTitle()), path));
  const auto body = reporttest::PdfFlowText(path);
  // Without pdftotext the PDF's text cannot be read, so the test is skipped rather than failed.
  if (!body) GTEST_SKIP() << "pdftotext is not installed";
  for (const char* heading : {"МОНИТОРИНГ КАЧЕСТВА ОБРАЗОВАНИЯ", "ОБЩИЕ СВЕДЕНИЯ:", "ГРАФИЧЕСКАЯ ИНТЕРПРИТАЦИЯ",
                              "КРАТКАЯ ТЕКСТОВАЯ ХАРАКТЕРИСТИКА КЛАССА.",
                              "ТАБЛИЦА ПРОФЕССИОНАЛЬНЫХ ПОКАЗАТЕЛЕЙ ПРЕПОДАВАТЕЛЯ",
                              "СУБЪЕКТИВНОЕ ВОСПРИЯТИЕ УЧАЩИМИСЯ РАБОТЫ ПРЕПОДАВАТЕЛЯ.", "ЭФФЕКТИВНОСТЬ ЗАНЯТИЙ",
                              "ОЦЕНКА ЗНАНИЙ УЧАЩИХСЯ ПРЕПОДАВАТЕЛЕМ", "ДОМАШНЯЯ НАГРУЗКА.", "ЗАКЛЮЧЕНИЕ.",
                              "Абсолютнаяная строгость", "Эффективность уроков."})
    EXPECT_TRUE(reporttest::FlowHolds(*body, heading)) << heading;
  // Metadata is checked only when it can be read. The title joins the subject and grade with
  // padding spaces.
  if (const auto meta = reporttest::PdfInfo(path)) {
    EXPECT_NE(meta->find("Report_Attest_Химия      10 "), std::string::npos) << *meta;
  }
}

// As drawn: the red lines of the report's charts (the teacher's) dashed, the black ones (the
// country's) solid, so that a print in black and white tells them apart.
TEST(FormAtestat, ChartsDrawTheTeachersRedLinesDashed) {
  auto f = atestattest::Fetch(atestattest::Spec(9), 2);
  auto window = OpenWindow(*f, f->ui);
  int red = 0;
  int black = 0;
  // Only line series drawn in pure red or pure black are counted. Lines of other colours are not
  // checked.
  for (const auto& item : window->Report().Views().RichView1.Items()) {
    if (!item.chart) continue;
    const std::unique_ptr<QChart> drawn(charts::qt::BuildQChart(*item.chart));
    for (QAbstractSeries* series : drawn->series()) {
      const auto* line = qobject_cast<QLineSeries*>(series);
      if (line == nullptr) continue;
      const QPen pen = line->pen();
      const std::string what = item.chart->TitleText();
      if (pen.color() == QColor(Qt::red)) {
        ++red;
        EXPECT_EQ(pen.style(), Qt::DashLine) << what;
      } else if (pen.color() == QColor(Qt::black)) {
        ++black;
        EXPECT_EQ(pen.style(), Qt::SolidLine) << what;
      }
    }
  }
  // At least ten teacher lines and two national lines must be found, so an empty document cannot
  // pass.
  EXPECT_GE(red, 10);
  EXPECT_GE(black, 2);
}

TEST(FormAtestat, PicturesFromTheProgramFolderAndMissingOnesLeftOut) {
  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkpath("media/pict"));
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  // The cover and the last of the teacher's closing pictures exist; his other two are missing,
  // and the pupil report's panels for parents ("….Jpg") are no stand-ins for them.
  for (const char* name : {"CoverTeacher.jpg", "Text3.jpg", "Text1.Jpg", "Text2.Jpg"})
    ASSERT_TRUE(image.save(folder.filePath(QString("media/pict/") + name), "JPG"));
  auto f = atestattest::Fetch(atestattest::Spec(9), 1);
  auto window = OpenWindow(*f, f->ui, folder.path());
  EXPECT_TRUE(f->ui.messages.empty());
  const auto& doc = window->Report().Views().RichView1;
  ASSERT_GT(doc.ItemCount(), 2);
  // The cover comes first with paragraph style 1, and the "start" checkpoint is the item right
  // after it.
  EXPECT_EQ(doc.Item(0).kind, reportmodel::ItemKind::Picture);
  EXPECT_EQ(doc.Item(0).picture->name, "CoverTeacher.jpg");
  EXPECT_EQ(doc.Item(0).paragraph_style, 1);
  EXPECT_EQ(doc.FindCheckpoint("start"), 1);
  // The missing Text1.jpg and Text2.jpg leave no item, so Text3.jpg ends the document directly
  // after the closing rule.
  EXPECT_EQ(doc.Item(doc.ItemCount() - 1).kind, reportmodel::ItemKind::Picture);
  EXPECT_EQ(doc.Item(doc.ItemCount() - 1).picture->name, "Text3.jpg");
  EXPECT_EQ(doc.Item(doc.ItemCount() - 2).kind, reportmodel::ItemKind::Rule);
}
