#include "views/ui/formspecialization.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "../specialisationreportclass.h"
#include "common/reportwindowchecks.h"
#include "common/windowonscreen.h"
#include "platform/qt/screenfit.h"
#include "reportmodel/qt/documentrenderer.h"
#include "reportmodel/qt/documentview.h"
#include "reportmodel/qt/printing.h"

using views::ui::TForm_Specialization;

TEST(FormSpecialization, StartUpInstanceBuildsNothingUntilShown) {
  auto c = spectest::MakeClass(9);
  TForm_Specialization window(c->state, c->ui, c->Names());
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.windowTitle().toStdString(), "Form_Specialization");
  EXPECT_EQ(window.Report().Views().RichView1.ItemCount(), 0);
  EXPECT_EQ(c->state.model.ExamRecommendation[1][1], 0);
  // The create handler's headings are there already.
  EXPECT_EQ(window.Report().Controls().Grid_Pup_G.Cell(8, 0), "Инт.рус");
}

// On the screen it opens on: whole, its document never scrolling sideways; a second window
// steps aside from the first as far as the screen leaves room, at its own fixed size.
TEST(FormSpecialization, OnScreenTheDocumentFitsItsViewAndASecondWindowStandsBeside) {
  auto c = spectest::MakeClass(9, 12);
  TForm_Specialization first(c->state, c->ui, c->Names());
  first.show();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  ASSERT_TRUE(c->ui.messages.empty()) << c->ui.messages.front();
  screentest::ExpectWholeOnScreen(first);
  reporttest::ExpectDocumentFitsItsView(*first.View());

  TForm_Specialization second(c->state, c->ui, c->Names());
  second.show();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  screentest::ExpectWholeOnScreen(second);
  EXPECT_EQ(second.size(), first.size());
  EXPECT_EQ(second.minimumSize(), second.maximumSize());
  const QRect area = screentest::FreeArea(second);
  if (first.frameGeometry().right() + platform::qt::kCascadeStep <= area.right()) {
    EXPECT_GT(second.x(), first.x());
  }
  EXPECT_GE(second.y(), first.y());
}

TEST(FormSpecialization, ShowsTheReportScrollsToEntriesAndHides) {
  auto c = spectest::MakeClass(9, 12);
  TForm_Specialization window(c->state, c->ui, c->Names());
  window.show();
  QApplication::processEvents();
  ASSERT_TRUE(c->ui.messages.empty()) << c->ui.messages.front();
  EXPECT_EQ(window.width(), screentest::Fitted(window, {TForm_Specialization::kClientWidth, 1}).width());
  screentest::ExpectWholeOnScreen(window);
  EXPECT_GT(c->state.model.ExamRecommendation[12][10], 0);

  auto* view = window.View();
  QScrollBar* bar = view->DocumentBrowser()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  const auto& top = window.Report().Views().rvTop;
  // The hotspot of "химия" (tag 9), then its caption.
  ASSERT_NO_FATAL_FAILURE(reporttest::ClickHotspotThenCaption(*view, top, reportmodel::Tag{9}, "9 him"));

  // "Выход" only hides; showing again builds nothing new.
  const int items = window.Report().Views().RichView1.ItemCount();
  window.ExitItem()->trigger();
  EXPECT_FALSE(window.isVisible());
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(window.Report().Views().RichView1.ItemCount(), items);
  EXPECT_EQ(window.CloseProgramItem()->text().toStdString(), "Закрыть программу");
  window.CloseProgramItem()->trigger();
  EXPECT_EQ(c->ui.terminated, 1);
}

TEST(FormSpecialization, PrintsToPdfUnderItsTitle) {
  auto c = spectest::MakeClass(7, 5);
  TForm_Specialization window(c->state, c->ui, c->Names());
  window.show();
  QApplication::processEvents();
  ASSERT_TRUE(c->ui.messages.empty());
  QTemporaryDir dir;
  const QString path = dir.filePath("spec.pdf");
  ASSERT_TRUE(reportmodel::qt::PrintToPdf(window.Report().Views().RichView1,
                                       reportdoc::ReportPrintSettings(window.Report().PrintTitle()), path));
  const auto body = reporttest::PdfFlowText(path);
  if (!body) GTEST_SKIP() << "pdftotext is not installed";
  for (const char* heading : {"РАСПРЕДЕЛЕНИЕ УЧАЩИХСЯ 7В класса.", "Физико - математическая специализация.",
                              "Гуманитарная специализация.", "Рекомендации по выбору экзамена.",
                              "Химия отсутствует.", "Рекомендация:Физика"})
    EXPECT_TRUE(reporttest::FlowHolds(*body, heading)) << heading;
  // The exam tables' last heading is printed whole, not broken as "Рекомендаци / я".
  if (const auto words = reporttest::PdfWords(path)) {
    int whole = 0;
    for (const auto& w : *words) {
      whole += w.text == "Рекомендация" ? 1 : 0;
      EXPECT_NE(w.text, "Рекомендаци") << "page " << w.page;
    }
    EXPECT_GE(whole, 1);
  }
  if (const auto meta = reporttest::PdfInfo(path)) {
    EXPECT_NE(meta->find("Report_Spec_7 3 класс"), std::string::npos) << *meta;
  }
}
