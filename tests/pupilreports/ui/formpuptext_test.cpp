#include "pupilreports/ui/formpuptext.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "../puptextclass.h"
#include "common/limitedchild.h"
#include "common/printdialog.h"
#include "common/reportwindowchecks.h"
#include "common/sidewayslist.h"
#include "common/windowonscreen.h"
#include "reportmodel/qt/documentrenderer.h"
#include "reportmodel/qt/documentview.h"
#include "reportmodel/qt/printing.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

using pupilreports::ui::TForm_Pup_Text;

namespace {

struct OfflineUi : platform::RecordingUi {
  bool OpenDocument(const std::string&) override { return false; }
};

std::unique_ptr<TForm_Pup_Text> OpenWindow(puptexttest::FetchedClass& f, platform::Ui& ui, size_t i = 0) {
  online::PrepareForReport(f.state, f.matches.at(i));
  auto window = std::make_unique<TForm_Pup_Text>(f.state, ui, puptexttest::MatchOf(f, i));
  window->show();
  QApplication::processEvents();
  return window;
}

fixtures::ClassSpec Spec(int grade) {
  fixtures::ClassSpec spec;
  spec.grade = grade;
  spec.seed = 5;
  return spec;
}

}  // namespace

// With its pictures, on the screen it opens on, opened as the first, second and third window for
// the same pupil beside the main window, as the program opens them: each whole, its document
// never scrolling sideways while the contents column can give way, and scrolling sideways where
// the list says.
TEST(FormPupText, OnScreenTheDocumentFitsItsView) {
  auto f = puptexttest::Fetch(Spec(9));
  std::vector<std::unique_ptr<TForm_Pup_Text>> windows;
  const auto open = [&] {
    online::PrepareForReport(f->state, f->matches.at(0));
    auto window = std::make_unique<TForm_Pup_Text>(f->state, f->ui, puptexttest::MatchOf(*f, 0));
    window->SetProgramFolder(TALVERIA_SOURCE_DIR);
    window->show();
    QApplication::processEvents();
    return window;
  };
  ASSERT_NO_FATAL_FAILURE(reporttest::OpenInTurns(windows, open, f->ui.messages));
}

TEST(FormPupText, ShowsTheReportAndScrollsToContentsEntries) {
  auto f = puptexttest::Fetch(Spec(9));
  auto window = OpenWindow(*f, f->ui);
  EXPECT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
  EXPECT_EQ(window->windowTitle().toStdString(), "Код школьника: " + f->generated.pupil_keys[0]);
  const QSize smallest(TForm_Pup_Text::kMinWidth, TForm_Pup_Text::kMinHeight);
  EXPECT_EQ(window->size(), screentest::Fitted(*window, smallest));
  EXPECT_EQ(window->minimumSize(), screentest::Fitted(*window, smallest));
  screentest::ExpectWholeOnScreen(*window);
  EXPECT_EQ(window->ComboBoxSits()->count(), 5);
  EXPECT_EQ(window->ComboBoxSits()->placeholderText().toStdString(), "                           Ссылки");
  EXPECT_EQ(window->ComboBoxSits()->itemText(4).toStdString(), "            Результаты , сравнение");

  auto* view = window->View();
  QScrollBar* bar = view->DocumentBrowser()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  const auto& top = window->Report().Views().rvTop;
  // The hotspot of "Интерес к учебе" (tag 7), then its caption.
  ASSERT_NO_FATAL_FAILURE(reporttest::ClickHotspotThenCaption(*view, top, reportmodel::Tag{7}, "Intr"));
  EXPECT_GT(bar->value(), 0);

  // Closing hides the window.
  window->close();
  EXPECT_FALSE(window->isVisible());
}

// "Физ-мат", "5-балльной", "9-ых" go to the clipboard as the report has them.
TEST(FormPupText, ACopyHoldsTheReportsOwnCharacters) {
  auto f = puptexttest::Fetch(Spec(9));
  auto window = OpenWindow(*f, f->ui);
  ASSERT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
  reporttest::ExpectCopiesHoldTheReportsCharacters(*window->View(), window->Report().Views().rvTop,
                                                   window->Report().Views().RichView1);
}

TEST(FormPupText, LinkListFailureSaysNoInternet) {
  auto f = puptexttest::Fetch(Spec(8));
  OfflineUi ui;
  auto window = OpenWindow(*f, ui);
  ASSERT_TRUE(ui.messages.empty());
  window->ComboBoxSits()->setCurrentIndex(1);
  emit window->ComboBoxSits()->activated(1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0], "Вероятно отсутствует подключение Internet");
  // The document's own links say so too, each with its address.
  const auto& doc = window->Report().Views().RichView1;
  for (int jump = 0; jump < doc.JumpCount(); ++jump)
    window->View()->OnDocumentClicked(reportmodel::qt::JumpUrl(jump));
  ASSERT_EQ(ui.messages.size(), 4u);
  EXPECT_EQ(ui.messages[2], "Не удалось открыть адрес:\nhttps://ru.wikipedia.org/wiki/ЗУЛТ");
  EXPECT_EQ(ui.messages[3], "Не удалось открыть адрес:\nhttps://ru.wikipedia.org/wiki/Мониторинг_качества_образования");
  ui.messages.resize(1);
  // "Презентация" does nothing until the slide show is wired.
  window->PresentationButton()->click();
  int shown = 0;
  window->SetPresentationOpener([&] { ++shown; });
  window->PresentationButton()->click();
  EXPECT_EQ(shown, 1);
  // Once another class is loaded the show would play that class: nothing opens, the user is told.
  fixtures::ClassSpec other = Spec(7);
  other.region = "47";
  ASSERT_TRUE(fixtures::FetchAnotherClass(f->state, other, fixtures::FetchCode::kPupilKey, 0).loaded);
  window->PresentationButton()->click();
  EXPECT_EQ(shown, 1);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1],
            "Презентация не начата: в загруженном классе нет ученика этого отчета. Введите его код еще раз.");
  // "Выход из программы" ends the program through the Ui.
  for (QAction* action : window->menuBar()->actions())
    if (action->text() == "Выход из программы") action->trigger();
  EXPECT_EQ(ui.terminated, 1);
}

// "Печать" into the file the dialog offers, the report's job title in the home folder: the PDF is
// put in place. On a full disk (a 64 KiB disk as the home folder) the user reads that the write
// failed, and the old PDF stays byte for byte with nothing beside it. Each case prints in a
// process of its own (DISABLED_PrintsIntoTheOfferedFile) under its limits.
TEST(FormPupText, PrintsIntoAFileInTheHomeFolderOrSaysItCouldNot) {
  for (const bool full_disk : {false, true}) {
    limitedchild::TempFolder home;
    limitedchild::Limits limits;
    if (full_disk) limits = {.small_disk = home.path(), .small_disk_bytes = 64 << 10};
    const int rc = limitedchild::RunTestInChild({"FormPupText.DISABLED_PrintsIntoTheOfferedFile",
                                                 {{"TALVERIA_CHILD_HOME", home.path().string()},
                                                  {"TALVERIA_CHILD_FULL_DISK", full_disk ? "1" : "0"}}},
                                                limits);
    limitedchild::ExpectPassed(rc, full_disk ? "full disk" : "room enough");
  }
}

// A case of PrintsIntoAFileInTheHomeFolderOrSaysItCouldNot, in the process of its own.
TEST(FormPupText, DISABLED_PrintsIntoTheOfferedFile) {
  const std::filesystem::path home = limitedchild::ChildVariable("TALVERIA_CHILD_HOME");
  const bool full_disk = limitedchild::ChildVariable("TALVERIA_CHILD_FULL_DISK") == "1";
  auto f = puptexttest::Fetch(Spec(9));
  auto window = OpenWindow(*f, f->ui);
  const std::string name = window->Report().PrintTitle() + ".pdf";
  QAction* print = nullptr;
  for (QAction* action : window->menuBar()->actions())
    if (action->text() == "Печать") print = action;
  ASSERT_NE(print, nullptr);
  const std::string old_pdf = "%PDF-1.4\n% an older report\n%%EOF\n";
  const std::filesystem::path target = home / name;
  setenv("HOME", home.c_str(), 1);
  limitedchild::WriteBytes(target, old_pdf);
  QString offered;
  printdialog::AcceptWhenShown(&offered);
  print->trigger();
  // The dialog offered the report's job title in the home folder.
  EXPECT_EQ(offered.toStdString(), target.string());
  if (full_disk) {
    EXPECT_EQ(f->ui.messages, std::vector<std::string>{"Ошибка записи файла " + target.string()});
    EXPECT_EQ(limitedchild::ReadBytes(target), old_pdf);
  } else {
    EXPECT_EQ(f->ui.messages, std::vector<std::string>{});
    EXPECT_TRUE(reportmodel::qt::PdfWrittenWhole(target.string()));
    // The fixture shows the fault: the report does not fit on the small disk.
    EXPECT_GT(std::filesystem::file_size(target), 64u << 10);
  }
  EXPECT_EQ(limitedchild::Names(home), std::set<std::string>{name});
}

TEST(FormPupText, PrintsToPdfWithItsSections) {
  auto f = puptexttest::Fetch(Spec(10));
  auto window = OpenWindow(*f, f->ui);
  QTemporaryDir dir;
  const QString path = dir.filePath("report.pdf");
  reportmodel::PrintSettings settings;
  settings.job_title = window->Report().PrintTitle();
  ASSERT_TRUE(reportmodel::qt::PrintToPdf(window->Report().Views().RichView1, settings, path));
  const auto body = reporttest::PdfFlowText(path);
  if (!body) GTEST_SKIP() << "pdftotext is not installed";
  for (const char* heading : {"МОНИТОРИНГ КАЧЕСТВА ОБРАЗОВАНИЯ", "0. КРАТКОЕ ОПИСАНИЕ МЕТОДИКИ", "1.ВВЕДЕНИЕ.",
                              "2. КРАТКАЯ ОБРАЗОВАТЕЛЬНАЯ ХАРАКТЕРИСТИКА КЛАССА", "3.2 УРОВЕНЬ РАЗВИТИЯ",
                              "3.6 ПОВЫШЕНИЕ КАЧЕСТВА ОБРАЗОВАНИЯ", "4.2.4 ОБРАЗОВАТЕЛЬНЫЙ АВТОРИТЕТ",
                              "5. ОБРАЗОВАТЕЛЬНЫЕ ПОКАЗАТЕЛИ ПО ОТДЕЛЬНЫМ ПРЕДМЕТАМ"})
    EXPECT_TRUE(reporttest::FlowHolds(*body, heading)) << heading;
  if (const auto meta = reporttest::PdfInfo(path)) {
    EXPECT_NE(meta->find("Report_Pup_10_1_" + f->generated.pupil_keys[0]), std::string::npos) << *meta;
  }
}

TEST(FormPupText, PicturesFromTheProgramFolderAndMissingOnesLeftOut) {
  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkpath("media/pict"));
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  // The cover and the first closing picture exist; the other two are missing.
  for (const char* name : {"CoverPup.jpg", "Text1.Jpg"})
    ASSERT_TRUE(image.save(folder.filePath(QString("media/pict/") + name), "JPG"));
  auto f = puptexttest::Fetch(Spec(9));
  online::PrepareForReport(f->state, f->matches.at(0));
  TForm_Pup_Text window(f->state, f->ui, puptexttest::MatchOf(*f));
  window.SetProgramFolder(folder.path());
  window.show();
  QApplication::processEvents();
  EXPECT_TRUE(f->ui.messages.empty());
  const auto& doc = window.Report().Views().RichView1;
  ASSERT_GT(doc.ItemCount(), 2);
  EXPECT_EQ(doc.Item(0).kind, reportmodel::ItemKind::Picture);
  EXPECT_EQ(doc.Item(0).picture->name, "CoverPup.jpg");
  EXPECT_EQ(doc.Item(doc.ItemCount() - 1).kind, reportmodel::ItemKind::Picture);
  EXPECT_EQ(doc.Item(doc.ItemCount() - 1).picture->name, "Text1.Jpg");
  EXPECT_EQ(doc.Item(doc.ItemCount() - 2).text, "     ");
}
