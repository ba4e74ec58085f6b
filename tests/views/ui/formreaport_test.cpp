#include "views/ui/formreaport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "../classreportclass.h"
#include "platform/qt/documentrenderer.h"
#include "platform/qt/documentview.h"
#include "platform/qt/printing.h"

using views::ui::TForm_Reaport;

namespace {

std::unique_ptr<TForm_Reaport> OpenWindow(classreporttest::FetchedClass& f) {
  auto window = std::make_unique<TForm_Reaport>(f.state, f.ui, f.Names());
  window->SetProgramFolder(TALVERIA_SOURCE_DIR);
  window->show();
  QApplication::processEvents();
  return window;
}

// The jump ids of contents entry `tag`: its caption and its picture.
std::pair<int, int> EntryJumps(const platform::RichDocument& top, int tag) {
  int caption = -1;
  int hotspot = -1;
  for (int jump = 0; jump < top.JumpCount(); ++jump) {
    const auto& item = top.Item(top.JumpItemNo(jump));
    if (item.tag != platform::Tag{tag}) continue;
    (item.kind == platform::ItemKind::Hotspot ? hotspot : caption) = jump;
  }
  return {caption, hotspot};
}

}  // namespace

TEST(FormReaport, ShowsTheReportAndScrollsToContentsEntries) {
  auto f = classreporttest::Fetch(9, 2);
  auto window = OpenWindow(*f);
  ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
  EXPECT_EQ(window->windowTitle().toStdString(), "ОТЧЕТ");
  EXPECT_EQ(window->width(), TForm_Reaport::kClientWidth);
  EXPECT_EQ(window->View()->ContentsBrowser()->width(), 421);
  EXPECT_EQ(window->PrintItem()->text().toStdString(), "Печать");
  EXPECT_EQ(window->ExitItem()->text().toStdString(), "Выход");

  auto* view = window->View();
  QScrollBar* bar = view->DocumentBrowser()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  const auto& top = window->Report().Views().rvTop;
  for (int tag : {17, 5, 23}) {
    const auto [caption, hotspot] = EntryJumps(top, tag);
    ASSERT_GE(caption, 0) << tag;
    ASSERT_GE(hotspot, 0) << tag;
    bar->setValue(0);
    view->OnContentsClicked(platform::qt::JumpUrl(hotspot));
    EXPECT_EQ(bar->value(), 0) << tag;
    view->OnContentsClicked(platform::qt::JumpUrl(caption));
    const int y = view->CheckpointY(std::to_string(tag));
    ASSERT_GT(y, 0) << tag;
    EXPECT_EQ(bar->value(), std::min(y, bar->maximum())) << tag;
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

TEST(FormReaport, PrintsToPdfUnderItsTitle) {
  auto f = classreporttest::Fetch(9, 2);
  auto window = OpenWindow(*f);
  ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
  EXPECT_EQ(window->Report().PrintTitle(), "Report_9 2 класс");
  QTemporaryDir dir;
  const QString path = dir.filePath("report.pdf");
  ASSERT_TRUE(platform::qt::PrintToPdf(window->Report().Views().RichView1,
                                       reportdoc::ReportPrintSettings(window->Report().PrintTitle()), path));
  QProcess text;
  text.start("pdftotext", {"-layout", path, "-"});
  if (!text.waitForStarted()) GTEST_SKIP() << "pdftotext is not installed";
  ASSERT_TRUE(text.waitForFinished(60000));
  const std::string body = QString::fromUtf8(text.readAllStandardOutput()).toStdString();
  for (const char* heading : {"ТОРВЕНИК.", "ОБРАЗОВАТЕЛЬНЫЕ ПОКАЗАТЕЛИ 9 класса.", "ПРОВЕДЕННЫЕ ИССЛЕДОВАНИЯ.",
                              "ПРОФЕССИОНАЛЬНЫЕ ПОКАЗАТЕЛИ ПРЕПОДАВАТЕЛЕЙ.", "Абсолютнаяная строгость",
                              "РАСПРЕДЕЛЕНИЕ ОТМЕТОК.", "(дополнение) 9 класса.", "Коммуник."})
    EXPECT_NE(body.find(heading), std::string::npos) << heading;
  QProcess info;
  info.start("pdfinfo", {path});
  if (info.waitForStarted() && info.waitForFinished(60000)) {
    const std::string meta = QString::fromUtf8(info.readAllStandardOutput()).toStdString();
    EXPECT_NE(meta.find("Report_9 2 класс"), std::string::npos) << meta;
  }
}
