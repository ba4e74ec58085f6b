#include "views/ui/formpupil.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsSimpleTextItem>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <QUrl>

#include <pwd.h>
#include <unistd.h>

#include <regex>
#include <set>

#include "charts/qt/fittedchart.h"
#include "common/limitedchild.h"
#include "common/unzipped.h"
#include "fixtures/classfilegenerator.h"
#include "platform/numbertext.h"
#include "platform/qt/qtui.h"
#include "platform/recordingui.h"

using views::ui::TForm_Pupil;

namespace {

// HOME points to a fresh folder for the life of the fixture.
class HomeFolder {
 public:
  HomeFolder() : old_(qgetenv("HOME")) { qputenv("HOME", dir_.path().toUtf8()); }
  ~HomeFolder() { qputenv("HOME", old_); }
  QString Path(const QString& name) const { return dir_.filePath(name); }
  std::string Folder() const { return dir_.path().toStdString(); }

 private:
  QTemporaryDir dir_;
  QByteArray old_;
};

struct PupilClass {
  explicit PupilClass(int pupils = 4, int version = 4) {
    state.model.PupilCount = pupils;
    state.model.DataVersion = version;
    state.model.ExtraStudyFlags = {0, 1, 1};
    state.norms.NationalDailyHomeMinutes = 175;
    grids.Grid_Pup.SetRowCount(pupils + 1);
    grids.Grid_Pup2.SetRowCount(pupils + 1);
    grids.Grid_sociology.SetRowCount(pupils + 1);
    for (int r = 1; r <= pupils; ++r) {
      const std::string name = "Ученик" + platform::IntegerText(10 - r);
      for (auto* g : {&grids.Grid_Pup, &grids.Grid_Pup2, &grids.Grid_sociology}) g->SetCell(0, r, name);
      matrix.SetCell(0, r, name);
      for (int col = 1; col <= 11; ++col) grids.Grid_Pup.SetCell(col, r, platform::IntegerText(r + col));
      for (int col = 1; col <= 13; ++col) grids.Grid_Pup2.SetCell(col, r, platform::IntegerText(r * col % 9));
      for (int col = 1; col <= 4; ++col) grids.Grid_sociology.SetCell(col, r, platform::IntegerText(r));
    }
  }
  classdata::ClassState state;
  classdata::PupilWindowGrids grids;
  grids::StringGrid matrix{1, 40};
  platform::RecordingUi ui;
};

QAction* MenuItem(QMainWindow& window, const QString& text) {
  for (QAction* action : window.menuBar()->actions())
    if (action->text() == text) return action;
  return nullptr;
}

using testing_zip::Unzipped;

int Occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// A Ui whose desktop opens nothing.
struct NoDesktopUi : platform::RecordingUi {
  bool OpenDocument(const std::string&) override { return false; }
  bool OpenWrittenDocument(const std::string&) override { return false; }
};

// Stands in for the desktop: takes the local files the program asks it to open.
class Desktop : public QObject {
  Q_OBJECT
 public:
  Desktop() { QDesktopServices::setUrlHandler("file", this, "Open"); }
  ~Desktop() override { QDesktopServices::unsetUrlHandler("file"); }
  std::vector<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened.push_back(url); }
};

// Text of the plain text items drawn on a chart.
QStringList DrawnTexts(const QGraphicsItem* item) {
  QStringList texts;
  for (const QGraphicsItem* child : item->childItems()) {
    if (const auto* text = dynamic_cast<const QGraphicsSimpleTextItem*>(child)) texts << text->text();
    texts << DrawnTexts(child);
  }
  return texts;
}

}  // namespace

TEST(FormPupil, CreatedHiddenAndShowBuildsChartsPagesAndMenus) {
  PupilClass c(4, 2);
  c.state.model.ExtraStudyFlags = {0, 1, 0};
  TForm_Pupil window(c.state, c.ui, c.grids);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.windowTitle().toStdString(), "Индивидуальные характеристики ученика");
  ASSERT_EQ(window.PageControl()->count(), 8);
  EXPECT_EQ(window.PageControl()->tabText(7).toStdString(), "  Социология таблицы  ");
  EXPECT_EQ(window.PupilItem(33)->text().toStdString(), "33");
  EXPECT_TRUE(window.findChildren<QChartView*>().empty());  // chart views come with the first show
  EXPECT_EQ(window.ChartView(0), nullptr);

  window.show();
  QApplication::processEvents();
  EXPECT_TRUE(c.ui.messages.empty()) << c.ui.messages.front();
  EXPECT_EQ(window.findChildren<QChartView*>().size(), static_cast<size_t>(views::kPupilCharts));
  EXPECT_EQ(charts::qt::TitleOf(window.ChartView(0)->chart()).toStdString(), "Домашня нагрузка (мин)");
  EXPECT_EQ(window.Core().ChartNamed("Chart_Urd").SeriesAt(0).Count(), 4);
  EXPECT_TRUE(window.PageControl()->isTabEnabled(views::kPageProfessionTable));
  EXPECT_FALSE(window.PageControl()->isTabEnabled(views::kPageSociology));
  EXPECT_FALSE(window.PupilMenu()->isEnabled());
  EXPECT_FALSE(window.SpecialisationItem()->isEnabled());
  EXPECT_EQ(window.Grid_Pup2View()->columnWidth(3), 0);
  EXPECT_GT(window.Grid_Pup2View()->columnWidth(6), 0);
  EXPECT_EQ(c.grids.Grid_Pup.Cell(0, 1), "Ученик6");

  MenuItem(window, "Выход")->trigger();
  EXPECT_FALSE(window.isVisible());
  MenuItem(window, "Выход из программы")->trigger();
  EXPECT_EQ(c.ui.terminated, 1);
}

TEST(FormPupil, FlagShortcutTogglesRestrictions) {
  PupilClass c;
  TForm_Pupil window(c.state, c.ui, c.grids);
  EXPECT_FALSE(window.FlagItem()->shortcut().isEmpty());
  window.FlagItem()->trigger();
  EXPECT_EQ(c.state.model.RestrictionsLifted, 1);
  window.FlagItem()->trigger();
  EXPECT_EQ(c.state.model.RestrictionsLifted, 0);
  EXPECT_EQ(c.ui.messages, (std::vector<std::string>{"Ограничения сняты!", "Ограничения включены!"}));
}

TEST(FormPupil, MenusOpenReportsAndNameTheIndividualItem) {
  PupilClass c(4, 4);
  TForm_Pupil window(c.state, c.ui, c.grids);
  window.SetMatrixGrids(&c.matrix, nullptr);
  std::vector<int> text, ind;
  int spec = 0;
  window.SetPupilTextOpener([&](int k) { text.push_back(k); });
  window.SetPupilIndOpener([&](int k) { ind.push_back(k); });
  window.SetSpecialisationOpener([&] { ++spec; });
  window.show();
  QApplication::processEvents();
  window.PupilItem(2)->trigger();
  window.IndividualItem(3)->trigger();
  window.SpecialisationItem()->trigger();
  EXPECT_EQ(text, std::vector<int>{2});
  EXPECT_EQ(ind, std::vector<int>{3});
  EXPECT_EQ(spec, 1);
  EXPECT_EQ(window.IndividualItem(3)->text().toStdString(), "Ученик7");
}

// Pupils' names from the class file or the matrix grid show in both menus as typed: "&" would
// otherwise mark a shortcut letter and vanish ("&&" shows one), a tab would start the shortcut
// column.
TEST(FormPupil, MenuItemsShowPupilsNamesAsTyped) {
  const std::string names[] = {"Иванов & Ко", "&Петров", "Сидоров&&", "Кузнецова\tА."};
  PupilClass c(4, 4);
  for (int k = 1; k <= 4; ++k) {
    c.grids.pupil_menu[static_cast<size_t>(k)] = {names[k - 1], true};
    c.matrix.SetCell(0, k, names[k - 1]);
  }
  TForm_Pupil window(c.state, c.ui, c.grids);
  window.SetMatrixGrids(&c.matrix, nullptr);
  window.SetPupilIndOpener([](int) {});
  window.show();
  QApplication::processEvents();
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(names[k - 1]);
    const std::string shown = k == 4 ? "Кузнецова А." : names[k - 1];
    window.IndividualItem(k)->trigger();
    for (QAction* item : {window.PupilItem(k), window.IndividualItem(k)}) {
      EXPECT_EQ(item->iconText().toStdString(), shown);  // the text with shortcut marks taken out
      EXPECT_TRUE(item->shortcut().isEmpty());
    }
  }
}

TEST(FormPupil, SpreadsheetExportWritesTheSummaryToHome) {
  HomeFolder home;
  PupilClass c;
  TForm_Pupil window(c.state, c.ui, c.grids);
  window.show();
  QApplication::processEvents();
  MenuItem(window, "Exel")->trigger();
  const QString file = home.Path("MyExcelFile.xlsx");
  ASSERT_TRUE(QFile::exists(file));
  EXPECT_EQ(c.ui.messages, std::vector<std::string>{"StringGrid saved!"});
  const std::string sheet = Unzipped(file.toStdString(), "xl/worksheets/sheet1.xml");
  EXPECT_NE(sheet.find("ОСНОВНЫЕ ПОКАЗАТЕЛИ ПО 10 (!) ПРЕДМЕТАМ"), std::string::npos);
  EXPECT_NE(sheet.find("Интеллектуальное развитие %"), std::string::npos);
  EXPECT_NE(sheet.find("коммент"), std::string::npos);
  EXPECT_NE(sheet.find("<v>175</v>"), std::string::npos);
  // Without a pupil's values: labels in A, headings in row 1, national values in C, nothing else.
  EXPECT_NE(sheet.find("r=\"B1\""), std::string::npos);
  EXPECT_NE(sheet.find("r=\"C30\""), std::string::npos);
  EXPECT_NE(sheet.find("r=\"A30\""), std::string::npos);
  // Rows 17 and 26 are section headings without a national value.
  for (const char* absent : {"r=\"B2\"", "r=\"D5\"", "r=\"E2\"", "r=\"F1\"", "r=\"G30\"", "r=\"C17\"", "r=\"C26\""})
    EXPECT_EQ(sheet.find(absent), std::string::npos) << absent;
  EXPECT_NE(Unzipped(file.toStdString(), "xl/workbook.xml").find("name=\"My Stringgrid Data\""), std::string::npos);

  // The summary of a pupil lands beside the labels.
  window.Core().ASG_ExportInfo(2);
  MenuItem(window, "Exel")->trigger();
  EXPECT_NE(Unzipped(file.toStdString(), "xl/worksheets/sheet1.xml").find("r=\"E3\""), std::string::npos);
}

// With HOME unset or empty the exports go to the home directory of the user's password entry, as
// every file the program puts in the home folder does.
TEST(FormPupil, ExportsGoToThePasswordEntrysHomeWithoutHome) {
  const passwd* pw = ::getpwuid(::getuid());
  ASSERT_TRUE(pw != nullptr && pw->pw_dir != nullptr && *pw->pw_dir != '\0');
  std::string home = pw->pw_dir;
  if (home.back() != '/') home += '/';
  const QByteArray old = qgetenv("HOME");
  const bool had_home = qEnvironmentVariableIsSet("HOME");
  for (const bool unset : {true, false}) {
    if (unset) qunsetenv("HOME");
    else qputenv("HOME", "");
    EXPECT_EQ(TForm_Pupil::ExcelFilePath(), home + "MyExcelFile.xlsx") << unset;
    EXPECT_EQ(TForm_Pupil::WordFilePath(), home + "MyWordFile.odt") << unset;
  }
  if (had_home) qputenv("HOME", old);
  else qunsetenv("HOME");
}

// With no home folder at all (HOME unset, no password entry) each export is refused with the
// message of a file that cannot be created, and nothing is written, in the current folder least
// of all.
TEST(FormPupil, ExportsWithoutAnyHomeAreRefused) {
  const struct {
    const char* item;
    const char* file;
  } cases[] = {{"Exel", "MyExcelFile.xlsx"}, {"Word", "MyWordFile.odt"}};
  for (const auto& k : cases) {
    PupilClass c;
    TForm_Pupil window(c.state, c.ui, c.grids);
    limitedchild::TempFolder current;
    const int rc = limitedchild::RunInChild(
        [&] {
          qunsetenv("HOME");
          if (::chdir(current.path().c_str()) != 0) return 9;
          MenuItem(window, k.item)->trigger();
          if (c.ui.messages != std::vector<std::string>{std::string("Не удается создать файл ") + k.file}) return 1;
          if (!c.ui.opened_written.empty()) return 2;
          return limitedchild::Names(current.path()).empty() ? 0 : 3;
        },
        {.no_password_entry = true});
    limitedchild::ExpectPassed(rc, k.item);
  }
}

TEST(FormPupil, FailedSpreadsheetSaveShowsNothing) {
  HomeFolder home;
  ASSERT_TRUE(QDir().mkdir(home.Path("MyExcelFile.xlsx")));  // a folder where the file would go
  PupilClass c;
  TForm_Pupil window(c.state, c.ui, c.grids);
  window.show();
  QApplication::processEvents();
  window.Exel1Click();
  EXPECT_TRUE(c.ui.messages.empty());
  EXPECT_FALSE(views::ui::SaveGridAsExcel(window.Core().ASG_Export(), "x", home.Path("none/x.xlsx").toStdString()));
  EXPECT_THROW(views::ui::SaveGridAsExcel(window.Core().ASG_Export(), "bad[name]", home.Path("y.xlsx").toStdString()),
               std::runtime_error);
  EXPECT_FALSE(QFile::exists(home.Path("y.xlsx")));
}

// On a full disk (a file-size limit, in a child process) each export says that the write failed
// and keeps the old file byte for byte, with nothing left beside it.
TEST(FormPupil, ExportsOnAFullDiskSaySoAndKeepTheOldFile) {
  const struct {
    const char* item;
    const char* file;
  } cases[] = {{"Exel", "MyExcelFile.xlsx"}, {"Word", "MyWordFile.odt"}};
  for (const auto& k : cases) {
    HomeFolder home;
    PupilClass c;
    TForm_Pupil window(c.state, c.ui, c.grids);
    const std::string file = home.Path(k.file).toStdString();
    limitedchild::WriteBytes(file, "the old export");
    const int rc = limitedchild::RunInChild(
        [&] {
          MenuItem(window, k.item)->trigger();
          return c.ui.messages == std::vector<std::string>{"Ошибка записи файла " + file} ? 0 : 1;
        },
        {.file_size = 512});
    EXPECT_EQ(rc, 0) << k.item;
    EXPECT_EQ(limitedchild::ReadBytes(file), "the old export") << k.item;
    EXPECT_EQ(limitedchild::Names(home.Folder()), std::set<std::string>{k.file}) << k.item;
  }
}

TEST(FormPupil, WordExportWritesThreeCaptionedTables) {
  HomeFolder home;
  PupilClass c;
  TForm_Pupil window(c.state, c.ui, c.grids);
  window.show();
  QApplication::processEvents();
  MenuItem(window, "Word")->trigger();
  const QString file = home.Path("MyWordFile.odt");
  ASSERT_TRUE(QFile::exists(file));
  EXPECT_TRUE(c.ui.messages.empty()) << c.ui.messages.front();
  EXPECT_EQ(c.ui.opened_written, std::vector<std::string>{file.toStdString()});
  EXPECT_TRUE(c.ui.opened.empty());
  const std::string content = Unzipped(file.toStdString(), "content.xml");
  EXPECT_EQ(Occurrences(content, "Внешние данные."), 3);
  EXPECT_EQ(Occurrences(content, "<table:table "), 3);
  EXPECT_EQ(Occurrences(content, "Юридическое"), 3);
  // The text is in Arial 7 in the file itself: every style a span of text uses says so.
  const std::regex used("<text:span text:style-name=\"(c[0-9]+)\"");
  std::set<std::string> styles;
  for (auto it = std::sregex_iterator(content.begin(), content.end(), used); it != std::sregex_iterator(); ++it)
    styles.insert((*it)[1]);
  ASSERT_FALSE(styles.empty()) << content;
  for (const std::string& style : styles)
    EXPECT_NE(content.find("style:name=\"" + style + "\" style:family=\"text\">\n      <style:text-properties "
                           "fo:font-family=\"Arial\" fo:font-size=\"7pt\"/>"),
              std::string::npos) << style << content;

  const auto doc = views::ui::MakeWordDocument(window.Core().ASG_Export());
  std::vector<QTextTable*> tables;
  for (QTextFrame* frame : doc->rootFrame()->childFrames())
    if (auto* table = qobject_cast<QTextTable*>(frame)) tables.push_back(table);
  ASSERT_EQ(tables.size(), 3u);
  for (QTextTable* t : tables) {
    EXPECT_EQ(t->rows(), 30);
    EXPECT_EQ(t->columns(), 7);
  }
  const auto widths = tables[0]->format().columnWidthConstraints();
  ASSERT_EQ(widths.size(), 7);
  EXPECT_EQ(widths[0].rawValue(), 200);
  EXPECT_EQ(widths[6].rawValue(), 30);
  EXPECT_TRUE(tables[1]->format().columnWidthConstraints().isEmpty());
  EXPECT_EQ(tables[2]->cellAt(4, 0).firstCursorPosition().block().text().toStdString(), "Память");
  EXPECT_EQ(doc->defaultFont().family().toStdString(), "Arial");
}

// Where the desktop opens nothing the user is told where the document is; a link planted at the
// document's place is replaced, and the file it pointed at stays as it was.
TEST(FormPupil, WordExportTellsWhereItSavedAndReplacesALink) {
  HomeFolder home;
  PupilClass c;
  NoDesktopUi ui;
  TForm_Pupil window(c.state, ui, c.grids);
  const QString file = home.Path("MyWordFile.odt");
  QFile victim(home.Path("victim.odt"));
  ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
  victim.write("someone else's document");
  victim.close();
  ASSERT_TRUE(QFile::link(home.Path("victim.odt"), file));
  window.Word1Click();
  EXPECT_EQ(ui.messages, std::vector<std::string>{"Документ сохранен: " + file.toStdString()});
  EXPECT_FALSE(QFileInfo(file).isSymLink());
  EXPECT_NE(Unzipped(file.toStdString(), "content.xml").find("Внешние данные."), std::string::npos);
  ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
  EXPECT_EQ(victim.readAll().toStdString(), "someone else's document");
}

// With the Qt services the written document goes to the desktop and the user is told nothing
// more; a link put in its place never reaches the desktop, nor does the general opener take the
// document outside the program folder.
TEST(FormPupil, WordExportOpensTheWrittenDocumentThroughTheDesktop) {
  HomeFolder home;
  PupilClass c;
  Desktop desktop;
  QTemporaryDir program;
  platform::qt::QtUi ui(program.path().toStdString());
  TForm_Pupil window(c.state, ui, c.grids);
  int boxes = 0;  // a message box would wait for the user: close it and count it
  QTimer closer;
  closer.setSingleShot(true);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      ++boxes;
      box->close();
    }
  });
  closer.start(0);
  window.Word1Click();
  EXPECT_EQ(boxes, 0);
  const QString file = home.Path("MyWordFile.odt");
  EXPECT_EQ(desktop.opened, std::vector<QUrl>{QUrl::fromLocalFile(file)});

  EXPECT_FALSE(ui.OpenDocument(file.toStdString()));
  ASSERT_TRUE(QFile::remove(file));
  ASSERT_TRUE(QFile::link("/etc/passwd", file));
  EXPECT_FALSE(ui.OpenWrittenDocument(file.toStdString()));
  EXPECT_EQ(desktop.opened.size(), 1u);
}

TEST(FormPupil, SpreadsheetExportReplacesALinkAtItsFile) {
  HomeFolder home;
  PupilClass c;
  TForm_Pupil window(c.state, c.ui, c.grids);
  const QString file = home.Path("MyExcelFile.xlsx");
  ASSERT_TRUE(QFile::link("/etc/hostname", file));
  window.Exel1Click();
  EXPECT_EQ(c.ui.messages, std::vector<std::string>{"StringGrid saved!"});
  EXPECT_FALSE(QFileInfo(file).isSymLink());
  EXPECT_NE(Unzipped(file.toStdString(), "xl/workbook.xml").find("My Stringgrid Data"), std::string::npos);
}

// The statistics tool of the two charts with an average line is drawn on them as plain text.
TEST(FormPupil, StatisticsToolOnItsTwoCharts) {
  PupilClass c(4, 3);
  TForm_Pupil window(c.state, c.ui, c.grids);
  window.show();
  QApplication::processEvents();
  for (int i = 0; i < views::kPupilCharts; ++i) {
    const std::string name = views::PupilChartTable()[static_cast<size_t>(i)].name;
    const QStringList drawn = DrawnTexts(window.ChartView(i)->chart());
    const bool tool = name == "Chart_Cost" || name == "Chart_Urd";
    EXPECT_EQ(drawn.filter("Количество: 4").size(), tool ? 1 : 0) << name;
    if (tool) {
      EXPECT_TRUE(drawn.filter("Количество: 4").front().contains("Ст. отклонение: ")) << name;
    }
  }
}

#include "formpupil_test.moc"
