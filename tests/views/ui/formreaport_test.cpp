#include "views/ui/formreaport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <memory>
#include <vector>

#include "../classreportclass.h"
#include "common/reportwindowchecks.h"
#include "common/sidewayslist.h"
#include "common/windowonscreen.h"
#include "reportmodel/qt/documentrenderer.h"
#include "reportmodel/qt/documentview.h"
#include "reportmodel/qt/printing.h"

using views::ui::TForm_Reaport;

namespace {

std::unique_ptr<TForm_Reaport> OpenWindow(classreporttest::FetchedClass& f) {
  auto window = std::make_unique<TForm_Reaport>(f.state, f.ui, f.Names());
  window->SetProgramFolder(TALVERIA_SOURCE_DIR);
  window->show();
  QApplication::processEvents();
  return window;
}

}  // namespace

// On the screen it opens on, opened as the first, second and third window beside the main
// window, as the program opens them: each whole at the same fixed size, its document never
// scrolling sideways while the contents column can give way, and scrolling sideways where the
// list says.
TEST(FormReaport, OnScreenTheDocumentFitsItsView) {
  auto f = classreporttest::Fetch(9, 2);
  std::vector<std::unique_ptr<TForm_Reaport>> windows;
  ASSERT_NO_FATAL_FAILURE(reporttest::OpenInTurns(windows, [&] { return OpenWindow(*f); }, f->ui.messages));
  for (const auto& window : windows) EXPECT_EQ(window->size(), windows.front()->size());
}

TEST(FormReaport, ShowsTheReportAndScrollsToContentsEntries) {
  auto f = classreporttest::Fetch(9, 2);
  auto window = OpenWindow(*f);
  ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
  EXPECT_EQ(window->windowTitle().toStdString(), "ОТЧЕТ");
  EXPECT_EQ(window->width(), screentest::Fitted(*window, {TForm_Reaport::kClientWidth, 1}).width());
  screentest::ExpectWholeOnScreen(*window);
  // The contents column keeps its 421 pixels where the window has its own width; on a smaller
  // screen it gives way to the tables' words, down to its least.
  reporttest::ExpectTheContentsWidthOfItsWindow(*window, TForm_Reaport::kClientWidth, *window->View(), 421);
  EXPECT_EQ(window->PrintItem()->text().toStdString(), "Печать");
  EXPECT_EQ(window->ExitItem()->text().toStdString(), "Выход");

  auto* view = window->View();
  QScrollBar* bar = view->DocumentBrowser()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  const auto& top = window->Report().Views().rvTop;
  for (int tag : {17, 5, 23}) {
    ASSERT_NO_FATAL_FAILURE(
        reporttest::ClickHotspotThenCaption(*view, top, reportmodel::Tag{tag}, std::to_string(tag)));
    EXPECT_GT(bar->value(), 0) << tag;
  }

  // Closing only hides the window; showing it again builds nothing new.
  const int items = window->Report().Views().RichView1.ItemCount();
  window->ExitItem()->trigger();
  EXPECT_FALSE(window->isVisible());
  window->show();
  QApplication::processEvents();
  EXPECT_EQ(window->Report().Views().RichView1.ItemCount(), items);
  window->close();
  EXPECT_FALSE(window->isVisible());
}

TEST(FormReaport, ACopyHoldsTheReportsOwnCharacters) {
  auto f = classreporttest::Fetch(9, 2);
  auto window = OpenWindow(*f);
  ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
  reporttest::ExpectCopiesHoldTheReportsCharacters(*window->View(), window->Report().Views().rvTop,
                                                   window->Report().Views().RichView1);
}

TEST(FormReaport, PrintsToPdfUnderItsTitle) {
  auto f = classreporttest::Fetch(9, 2);
  auto window = OpenWindow(*f);
  ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
  EXPECT_EQ(window->Report().PrintTitle(), "Report_9 2 класс");
  QTemporaryDir dir;
  const QString path = dir.filePath("report.pdf");
  ASSERT_TRUE(reportmodel::qt::PrintToPdf(window->Report().Views().RichView1,
                                       reportdoc::ReportPrintSettings(window->Report().PrintTitle()), path));
  const auto body = reporttest::PdfFlowText(path);
  if (!body) GTEST_SKIP() << "pdftotext is not installed";
  for (const char* heading : {"ТОРВЕНИК.", "ОБРАЗОВАТЕЛЬНЫЕ ПОКАЗАТЕЛИ 9 класса.", "ПРОВЕДЕННЫЕ ИССЛЕДОВАНИЯ.",
                              "ПРОФЕССИОНАЛЬНЫЕ ПОКАЗАТЕЛИ ПРЕПОДАВАТЕЛЕЙ.", "Абсолютнаяная строгость",
                              "РАСПРЕДЕЛЕНИЕ ОТМЕТОК.", "(дополнение) 9 класса.", "Коммуник."})
    EXPECT_TRUE(reporttest::FlowHolds(*body, heading)) << heading;
  if (const auto meta = reporttest::PdfInfo(path)) {
    EXPECT_NE(meta->find("Report_9 2 класс"), std::string::npos) << *meta;
  }
}
