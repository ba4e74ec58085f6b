#include "views/ui/formspecialization.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "../specialisationreportclass.h"
#include "platform/qt/documentrenderer.h"
#include "platform/qt/documentview.h"
#include "platform/qt/printing.h"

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

TEST(FormSpecialization, ShowsTheReportScrollsToEntriesAndHides) {
  auto c = spectest::MakeClass(9, 12);
  TForm_Specialization window(c->state, c->ui, c->Names());
  window.show();
  QApplication::processEvents();
  ASSERT_TRUE(c->ui.messages.empty()) << c->ui.messages.front();
  EXPECT_EQ(window.width(), TForm_Specialization::kClientWidth);
  EXPECT_GT(c->state.model.ExamRecommendation[12][10], 0);

  auto* view = window.View();
  QScrollBar* bar = view->DocumentBrowser()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  const auto& top = window.Report().Views().rvTop;
  // The caption and the hotspot of "химия" (tag 9).
  int caption_jump = -1;
  int hotspot_jump = -1;
  for (int jump = 0; jump < top.JumpCount(); ++jump) {
    const auto& item = top.Item(top.JumpItemNo(jump));
    if (item.tag != platform::Tag{9}) continue;
    (item.kind == platform::ItemKind::Hotspot ? hotspot_jump : caption_jump) = jump;
  }
  ASSERT_GE(caption_jump, 0);
  ASSERT_GE(hotspot_jump, 0);
  bar->setValue(0);
  view->OnContentsClicked(platform::qt::JumpUrl(hotspot_jump));
  EXPECT_EQ(bar->value(), 0);
  view->OnContentsClicked(platform::qt::JumpUrl(caption_jump));
  const int y = view->CheckpointY("9 him");
  ASSERT_GT(y, 0);
  EXPECT_EQ(bar->value(), std::min(y, bar->maximum()));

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
  ASSERT_TRUE(platform::qt::PrintToPdf(window.Report().Views().RichView1,
                                       reportdoc::ReportPrintSettings(window.Report().PrintTitle()), path));
  QProcess text;
  text.start("pdftotext", {"-layout", path, "-"});
  if (!text.waitForStarted()) GTEST_SKIP() << "pdftotext is not installed";
  ASSERT_TRUE(text.waitForFinished(60000));
  const std::string body = QString::fromUtf8(text.readAllStandardOutput()).toStdString();
  for (const char* heading : {"РАСПРЕДЕЛЕНИЕ УЧАЩИХСЯ 7В класса.", "Физико - математическая специализация.",
                              "Гуманитарная специализация.", "Рекомендации по выбору экзамена.",
                              "Химия отсутствует.", "Рекомендация:Физика"})
    EXPECT_NE(body.find(heading), std::string::npos) << heading;
  QProcess info;
  info.start("pdfinfo", {path});
  if (info.waitForStarted() && info.waitForFinished(60000)) {
    const std::string meta = QString::fromUtf8(info.readAllStandardOutput()).toStdString();
    EXPECT_NE(meta.find("Report_Spec_7 3 класс"), std::string::npos) << meta;
  }
}
