#include "pupilreports/ui/formpupind.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenuBar>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <memory>
#include <vector>

#include "../puptextclass.h"
#include "common/reportwindowchecks.h"
#include "common/sidewayslist.h"
#include "common/windowonscreen.h"
#include "reportmodel/qt/documentrenderer.h"
#include "reportmodel/qt/documentview.h"
#include "reportmodel/qt/printing.h"

using pupilreports::ui::TForm_Pup_Ind;

namespace {

fixtures::ClassSpec Spec(int grade) {
  fixtures::ClassSpec spec;
  spec.grade = grade;
  spec.seed = 21;
  return spec;
}

// The online road: prepare the model, create the window, NativDate, show.
std::unique_ptr<TForm_Pup_Ind> OpenWindow(puptexttest::FetchedClass& f, int restrictions_lifted = 0,
                                          const QString& program_folder = {}) {
  online::PrepareForReport(f.state, f.matches.at(0));
  f.state.model.RestrictionsLifted = restrictions_lifted;
  auto window = std::make_unique<TForm_Pup_Ind>(f.state, f.ui, puptexttest::MatchOf(f));
  if (!program_folder.isEmpty()) window->SetProgramFolder(program_folder);
  window->NativDate();
  window->show();
  QApplication::processEvents();
  return window;
}

int CaptionJump(const reportmodel::RichDocument& top, int tag) {
  return reporttest::CaptionAndHotspotJumps(top, reportmodel::Tag{tag}).first;
}

}  // namespace

// With its pictures, on the screen it opens on, with the teachers' data withheld (as at start) and
// shown, opened as the first, second and third window for the same pupil beside the main window,
// as the program opens them: each whole, its document never scrolling sideways while the contents
// column can give way, and scrolling sideways where the list says.
TEST(FormPupInd, OnScreenTheDocumentFitsItsView) {
  for (int lifted : {0, 1}) {
    const QString state = lifted ? "teachers' data shown" : "teachers' data withheld";
    SCOPED_TRACE(state.toStdString());
    auto f = puptexttest::Fetch(Spec(9), 0, true);
    std::vector<std::unique_ptr<TForm_Pup_Ind>> windows;
    ASSERT_NO_FATAL_FAILURE(reporttest::OpenInTurns(
        windows, [&] { return OpenWindow(*f, lifted, TALVERIA_SOURCE_DIR); }, f->ui.messages, state));
  }
}

TEST(FormPupInd, ContentsClicksScrollAndWithheldEntriesAnswer) {
  auto f = puptexttest::Fetch(Spec(9), 0, true);
  auto window = OpenWindow(*f);
  ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
  EXPECT_EQ(window->windowTitle().toStdString(), "Код школьника: " + f->state.model.PupilKey);
  QStringList menu;
  for (QAction* action : window->menuBar()->actions())
    if (action->isVisible()) menu << action->text() + (action->isEnabled() ? "" : " (off)");
  EXPECT_EQ(menu.join("|").toStdString(),
            "Добавить дополнительная информацию (off)|Печать|Выход|Выход из программы");

  EXPECT_EQ(window->size(), screentest::Fitted(*window, QSize(TForm_Pup_Ind::kWidth, TForm_Pup_Ind::kHeight)));
  screentest::ExpectWholeOnScreen(*window);

  auto* view = window->View();
  // The contents 321 wide at x 8, the document from x 370; both 18 below the menu. On a screen
  // smaller than the window the contents give way to the tables' words, the document 41 pixels
  // after them.
  const int contents = view->ContentsBrowser()->width();
  reporttest::ExpectTheContentsWidthOfItsWindow(*window, TForm_Pup_Ind::kWidth, *view, 321);
  EXPECT_EQ(view->ContentsBrowser()->mapTo(window.get(), QPoint(0, 0)).x(), 8);
  EXPECT_EQ(view->DocumentBrowser()->mapTo(window.get(), QPoint(0, 0)).x(), 8 + contents + 41);
  EXPECT_EQ(view->DocumentBrowser()->mapTo(window->centralWidget(), QPoint(0, 0)).y(), 18);
  QScrollBar* bar = view->DocumentBrowser()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  const auto& top = window->Report().Views().rvTop;
  // "Эффективность урока" scrolls to 4.3, which holds the restriction notice.
  bar->setValue(0);
  view->OnContentsClicked(reportmodel::qt::JumpUrl(CaptionJump(top, 18)));
  const int y = view->CheckpointY("Eff");
  ASSERT_GT(y, 0);
  EXPECT_EQ(bar->value(), std::min(y, bar->maximum()));
  // "Сравнительный анализ" answers that the data are withheld and leaves the view.
  const int before = bar->value();
  view->OnContentsClicked(reportmodel::qt::JumpUrl(CaptionJump(top, 21)));
  EXPECT_EQ(f->ui.messages, std::vector<std::string>{" Данные отсутствуют"});
  EXPECT_EQ(bar->value(), before);
  // Lifted after the build: no message, but the document has no such checkpoint.
  f->state.model.RestrictionsLifted = 1;
  view->OnContentsClicked(reportmodel::qt::JumpUrl(CaptionJump(top, 22)));
  EXPECT_EQ(f->ui.messages.size(), 1u);
  EXPECT_EQ(bar->value(), before);

  // Closing hides the window with its document; showing it again adds no second copy.
  const int items = window->Report().Views().RichView1.ItemCount();
  window->N3Click();
  EXPECT_FALSE(window->isVisible());
  window->show();
  QApplication::processEvents();
  EXPECT_EQ(window->Report().Views().RichView1.ItemCount(), items);

  window->N4Click();
  EXPECT_EQ(f->ui.terminated, 1);
}

TEST(FormPupInd, ACopyHoldsTheReportsOwnCharacters) {
  auto f = puptexttest::Fetch(Spec(9), 0, true);
  auto window = OpenWindow(*f, 1);
  ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
  reporttest::ExpectCopiesHoldTheReportsCharacters(*window->View(), window->Report().Views().rvTop,
                                                   window->Report().Views().RichView1);
}

TEST(FormPupInd, PrintsToPdfWithItsHeadings) {
  auto f = puptexttest::Fetch(Spec(10), 0, true);
  auto window = OpenWindow(*f, 1);
  ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
  QTemporaryDir dir;
  const QString path = dir.filePath("report.pdf");
  reportmodel::PrintSettings settings;
  settings.job_title = window->Report().PrintTitle();
  // As the menu prints it: the document the window shows.
  ASSERT_TRUE(reportmodel::qt::PrintToPdf(*window->View()->DocumentBrowser()->document(), settings, path));
  const auto body = reporttest::PdfFlowText(path);
  if (!body) GTEST_SKIP() << "pdftotext is not installed";
  // The teachers' 24-column table (restrictions lifted) is wider than the page: it alone is
  // fitted, the body text prints at the screen's size and nothing lies clipped in the margins.
  for (const char* heading : {"Балл20", "АбсСтр", "Трев", "ТребПр", "RВосп"})
    EXPECT_TRUE(reporttest::FlowHolds(*body, heading)) << heading;
  if (const auto runs = reporttest::PdfRuns(path)) {
    EXPECT_EQ(reporttest::MedianTextSize(*runs), window->Report().Views().RichView1.Styles().TextStyleAt(0).size);
  }
  if (const auto words = reporttest::PdfWords(path)) {
    for (const auto& w : reporttest::WordsInMargins(*words, 20))
      ADD_FAILURE() << "page " << w.page << ": \"" << w.text << "\" at " << w.x_min << "," << w.y_min;
  }
  for (const char* heading : {"ПСИХОЛОГО-ОБРАЗОВАТЕЬНАЯ ХАРАКТЕРИСТИКА УЧАЩЕГОСЯ", "1. НАЗНАЧЕНИЕ ИССЛЕДОВАНИЙ:",
                              "2. КРАТКОЕ ОПИСАНИЕ МЕТОДИКИ", "3. ОСНОВНЫЕ ИСХОДНЫЕ ДАННЫЕ.",
                              "3.4 ТАБЛИЦА ОСНОВНЫХ ОБРАЗОВАТЕЛЬНЫХ ПОКАЗАТЕЛЕЙ УЧАЩЕГОСЯ",
                              "4. АНАЛИТИКА РЕЗУЛЬТАТОВ ИССЛЕДОВАНИЙ", "4.6 СРАВНИТЕЛЬНЫЙ АНАЛИЗ",
                              "4.8 ПОВЫШЕНИЕ КАЧЕСТВА ОБРАЗОВАНИЯ", "5 ПРОФЕССИЯ", "6.4 ОБРАЗОВАТЕЛЬНЫЙ АВТОРИТЕТ",
                              "7. ОБРАЗОВАТЕЛЬНЫЕ ПОКАЗАТЕЛИ ПО ОТДЕЛЬНЫМ ПРЕДМЕТАМ"})
    EXPECT_TRUE(reporttest::FlowHolds(*body, heading)) << heading;
  if (const auto meta = reporttest::PdfInfo(path)) {
    EXPECT_NE(meta->find("Report_PupInd_10_1_" + window->Report().ChosenPupilKey()), std::string::npos) << *meta;
  }
}

TEST(FormPupInd, MissingPicturesAreLeftOut) {
  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkpath("media/pict"));
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  ASSERT_TRUE(image.save(folder.filePath("media/pict/CoverPup.jpg"), "JPG"));
  auto f = puptexttest::Fetch(Spec(9), 0, true);
  auto window = OpenWindow(*f, 1, folder.path());
  EXPECT_TRUE(f->ui.messages.empty());
  const auto& doc = window->Report().Views().RichView1;
  int pictures = 0;
  for (const auto& item : doc.Items())
    if (item.kind == reportmodel::ItemKind::Picture) ++pictures;
  EXPECT_EQ(pictures, 1);
  EXPECT_EQ(doc.Item(0).picture->name, "CoverPup.jpg");
  EXPECT_GE(doc.FindCheckpoint("Predm"), 0);
}
