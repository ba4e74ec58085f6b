/*
 * Exercises the matrix window as a whole. Each test builds a MatrixWindow, whose form works on the
 * class, matrix and technical state held beside it and reaches the user only through a recording
 * UI, so messages, opened links, dialogs and exit calls can be read back. Report and window
 * openers are replaced by recorders. Loading goes through queued dialog answers and N24Click, and
 * exports are read back from the workbook with unzip. Saves under a file-size limit run in a child
 * process, so the limit never reaches the test itself.
 */
#include "matrix/ui/formmatrix.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>

#include "fixtures/classfilegenerator.h"
#include "matrix/matrixform.h"
#include "matrix/matrixsheet.h"
#include "matrix/matrixtesthelpers.h"
#include "platform/codepage.h"
#include "platform/httpclient.h"
#include "platform/recordingui.h"

namespace {

namespace fs = std::filesystem;

// Members are destroyed in reverse order of declaration, so the form, declared last, goes before
// the state objects it was given by reference.
struct MatrixWindow {
  classdata::ClassState state;
  matrix::MatrixState matrix;
  classdata::TechnicalIndicators tech;
  platform::RecordingUi ui;
  std::vector<online::ReportMatch> matches;
  std::vector<std::string> opened_windows;
  std::unique_ptr<matrix::ui::TForm1> form;

  MatrixWindow() {
    // The form is built in the body, so every object passed to it already exists.
    form = std::make_unique<matrix::ui::TForm1>(state, matrix, tech, ui);
    // Report matches are recorded instead of opened, so a test reads exactly what a menu item
    // asked for.
    form->SetReportOpener([this](const online::ReportMatch& m) { matches.push_back(m); });
    // Each opener returns a closure that records its name; the names are string literals with
    // static storage, so the stored pointers stay valid.
    auto opener = [this](const char* name) { return [this, name] { opened_windows.push_back(name); }; };
    // The seven openers go in a fixed order; LinksAndPanelCommands reaches the first four through
    // AdvGlassButton2, AdvGlassButton3, N7 and N29.
    form->SetWindowOpeners({opener("teachers"), opener("pupils"), opener("class report"), opener("slide show"),
                            opener("online"), opener("technical"), opener("norms")});
  }
};

// Output of a command, or empty when it fails.
std::string RunCommand(const std::string& command) {
  // Reads the command's standard output in 4096-byte chunks until fread returns 0. When popen
  // fails nothing is read and the empty string comes back; the status pclose returns is not looked
  // at.
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

TEST(FormMatrix, CreatedHiddenWithItsMenusAndControls) {
  MatrixWindow w;
  auto& form = *w.form;
  // Building the form does not show it.
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.objectName(), "Form1");
  EXPECT_EQ(form.windowTitle(), "Form_ZEV_COUNT");
  EXPECT_EQ(form.width(), 585);  // FormCreate narrows it
  EXPECT_EQ(form.Edit5()->text(), "99");
  // These three items start disabled while N3 starts enabled.
  for (const char* name : {"N5", "N4", "N7"}) EXPECT_FALSE(form.MenuItem(name)->isEnabled()) << name;
  EXPECT_TRUE(form.MenuItem("N3")->isEnabled());
  EXPECT_EQ(form.MenuItem("N5")->shortcut(), QKeySequence(Qt::Key_F4));
  // PupilItem goes by number because the object names follow no single pattern: N110, N21, N331.
  EXPECT_EQ(form.PupilItem(1)->objectName(), "N110");
  EXPECT_EQ(form.PupilItem(2)->objectName(), "N21");
  EXPECT_EQ(form.PupilItem(33)->objectName(), "N331");
  EXPECT_EQ(form.PupilItem(33)->text(), "33");
  EXPECT_EQ(form.AttestationItem(6)->text(), "Иностранный язык");
  EXPECT_EQ(form.AttestationItem(9)->text(), "Геграфия");
  EXPECT_FALSE(form.Button("AdvGlassButton2")->isEnabled());
  EXPECT_TRUE(form.Button("Button_Kod")->isHidden());
  EXPECT_TRUE(form.Button("AdvGlassButton_Excel")->isHidden());
  EXPECT_FALSE(form.Button("AdvGlassButton_Excel")->isEnabled());
  EXPECT_TRUE(form.Button("AdvGlassButtonR")->isHidden());
  EXPECT_FALSE(form.Button("ButtonDraft")->isHidden());
  EXPECT_EQ(form.Button("AdvGlassButton0")->toolTip(), "Выход.");
  // Entry 2 keeps its trailing blank in the combo box, while the Links menu built from the same
  // list drops it.
  ASSERT_EQ(form.ComboBox5()->count(), 5);
  EXPECT_EQ(form.ComboBox5()->currentText(), "Введение в аналитические методы в образовании");
  EXPECT_EQ(form.ComboBox5()->itemText(1), "Теория \"ЗУЛТ\"");
  EXPECT_EQ(form.ComboBox5()->itemText(2), "Результаты ");
  // findChild searches the popup's children recursively by object name.
  const QMenu* links = form.PopupMenu()->findChild<QMenu*>("Links");
  ASSERT_NE(links, nullptr);
  ASSERT_EQ(links->actions().size(), 5);
  EXPECT_EQ(links->actions()[2]->text(), "Результаты");  // without the list's trailing blank
  EXPECT_TRUE(form.ShaderNastroka()->isHidden());
  EXPECT_TRUE(form.OldView()->isHidden());

  // The window is never shown by a command, but activating it writes its headings.
  bool activated = false;
  // The handler lets the test see that FormActivate reached it.
  form.SetActivationHandler([&] { activated = true; });
  form.SetProgramFolder("/opt/talveria");
  form.FormActivate();
  EXPECT_TRUE(activated);
  // FormActivate appends a slash to the folder that was set.
  EXPECT_EQ(form.ProgramFolder(), "/opt/talveria/");
  // Activation sets the subject count to 10 and writes the headings of the matrix, summary and
  // technical grids.
  EXPECT_EQ(w.state.model.SubjectCount, 10);
  const auto& g1 = w.matrix.AdvStringGrid1;
  EXPECT_EQ(g1.Cell(0, 0), "Фам");
  EXPECT_EQ(g1.Cell(1, 0), "Пол");
  EXPECT_EQ(g1.Cell(7, 0), "Ино1");
  EXPECT_EQ(g1.Cell(41, 0), "Инф");
  EXPECT_EQ(g1.Cell(44, 0), "3Л");
  EXPECT_EQ(g1.Cell(45, 0), "1Т");
  EXPECT_EQ(g1.Cell(53, 0), "Ино0");
  EXPECT_EQ(g1.Cell(63, 0), "Ино");
  EXPECT_EQ(w.matrix.AdvStringGrid4.Cell(8, 0), "Отнош.100");
  EXPECT_EQ(w.matrix.AdvStringGrid4.Cell(0, 6), "Ино1");
  EXPECT_EQ(w.matrix.AdvStringGrid4.Cell(0, 11), "Срд.");
  EXPECT_EQ(w.matrix.AdvStringGrid5.Cell(6, 0), "Ино");
  EXPECT_EQ(w.matrix.AdvStringGrid5.Cell(0, 10), "Абсолютнаяная строгость");
  EXPECT_EQ(w.matrix.AdvStringGrid5.Cell(0, 21), "Общий рейтинг");
  EXPECT_EQ(w.tech.matrix_grid.Cell(0, 0), "Характеристика");
  // Qt's index takes row then column while the grid's Cell takes column then row, so index(0, 7)
  // shows g1.Cell(7, 0).
  EXPECT_EQ(form.MatrixView()->model()->index(0, 7).data().toString(), "Ино1");
  // Colours and alignment of the matrix: Windows colour 12765630 is #BEC9C2.
  EXPECT_EQ(form.MatrixView()->model()->index(3, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(0xBE, 0xC9, 0xC2));
  // Row 5 of column 0 is centred, the same cell MatrixCellCentered(0, 5) accepts below.
  EXPECT_EQ(Qt::Alignment(form.MatrixView()->model()->index(5, 0).data(Qt::TextAlignmentRole).toInt()),
            Qt::Alignment(Qt::AlignCenter));
}

TEST(FormMatrix, DisplayRules) {
  // The Windows value keeps red in its low byte: 13814206 is 0xD2C9BE, and swapping its outer
  // bytes gives 0xBEC9D2.
  EXPECT_EQ(matrix::FromWindowsColor(13814206), 0xBEC9D2u);
  // Summary colours: odd columns get one shade, and odd rows another that wins where both are odd.
  // Row 0, column 0 and row 11 stay white, and a cell on an even row and even column gets none.
  const struct {
    int col, row;
    std::optional<grids::Color> summary;
  } cases[] = {
      {1, 2, matrix::FromWindowsColor(12765630)},  // odd column
      {1, 3, matrix::FromWindowsColor(13814206)},  // odd row wins over the column
      {1, 0, 0xFFFFFF},                            // heading row white
      {0, 3, 0xFFFFFF},
      {2, 11, 0xFFFFFF},
      {2, 2, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(matrix::SummaryCellColor(c.col, c.row), c.summary) << c.col << "," << c.row;
  EXPECT_EQ(matrix::TeacherCellColor(3, 21), matrix::FromWindowsColor(13551784));
  EXPECT_EQ(matrix::TeacherCellColor(3, 22), std::nullopt);
  // Each colour function is checked on both sides of a column: 111 and 131 are coloured, 112 and
  // 126 are not.
  EXPECT_EQ(matrix::OldCellColor(111, 4), matrix::FromWindowsColor(12765630));
  EXPECT_EQ(matrix::OldCellColor(112, 4), std::nullopt);
  EXPECT_EQ(matrix::MatrixCellColor(131, 1), matrix::FromWindowsColor(12765630));
  EXPECT_EQ(matrix::MatrixCellColor(126, 1), std::nullopt);
  EXPECT_TRUE(matrix::MatrixCellCentered(0, 5));
  EXPECT_FALSE(matrix::MatrixCellCentered(0, 4));
}

TEST(FormMatrix, AttestationAndPupilOpeners) {
  MatrixWindow w;
  // Item 6 sends an attestation report carrying the short subject name rather than the menu text,
  // and makes subject 6 current.
  w.form->AttestationItem(6)->trigger();
  ASSERT_EQ(w.matches.size(), 1u);
  EXPECT_EQ(w.matches[0].kind, online::ReportKind::Attestation);
  EXPECT_EQ(w.matches[0].subject, 6);
  EXPECT_EQ(w.matches[0].subject_name, "Ин. язык");
  EXPECT_EQ(w.state.model.CurSubject, 6);

  w.matrix.AdvStringGrid1.SetCell(0, 2, "Борисов");
  w.matrix.AdvStringGridOld.SetCell(0, 2, "Старый");
  // Version 4 names pupil item 2 from the matrix grid, versions 2 and 0 from the old grid, and
  // versions 1 and 3 leave its caption. Every version makes the pupil current and sends a
  // pupil-text report.
  const struct {
    int version;
    const char* caption;
  } cases[] = {{4, "Борисов"}, {1, "2"}, {3, "2"}, {2, "Старый"}, {0, "Старый"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    // The caption is reset each round, since the previous click may have renamed the item.
    w.matrix.N9Items[2].caption = "2";
    w.matches.clear();
    w.state.model.DataVersion = c.version;
    // CurPupil is cleared so the check below shows that PupilClick set it.
    w.state.model.CurPupil = 0;
    w.form->PupilClick(2);
    EXPECT_EQ(w.form->PupilItem(2)->text(), c.caption);
    EXPECT_EQ(w.form->PupilItem(1)->text(), "1");
    EXPECT_EQ(w.form->PupilItem(3)->text(), "3");
    EXPECT_EQ(w.state.model.CurPupil, 2);
    ASSERT_EQ(w.matches.size(), 1u);
    EXPECT_EQ(w.matches[0].kind, online::ReportKind::PupilText);
  }
}

TEST(FormMatrix, LinksAndPanelCommands) {
  MatrixWindow w;
  // Entry 2 opens the results page under the server address; opening links shows no message.
  w.form->ComboBox5Change(2);
  ASSERT_EQ(w.ui.opened.size(), 1u);
  EXPECT_EQ(w.ui.opened[0], platform::ServerBaseUrl() + "/resultZEV.html");
  w.form->N42Click();
  EXPECT_EQ(w.ui.opened.back(), "https://ru.wikipedia.org/wiki/Мониторинг_качества_образования");
  EXPECT_TRUE(w.ui.messages.empty());

  // "Преподаватели" without subject blocks refuses and disables the class commands.
  w.matrix.N5Enabled = w.matrix.N4Enabled = w.matrix.AdvGlassButton2Enabled = true;
  w.form->AdvGlassButton2Click();
  EXPECT_EQ(w.ui.messages, std::vector<std::string>{"Отсутствуют данные! Загрузите статистику класса."});
  EXPECT_FALSE(w.matrix.N5Enabled);
  // The menu item follows the state flag the refusal cleared.
  EXPECT_FALSE(w.form->MenuItem("N4")->isEnabled());
  EXPECT_TRUE(w.opened_windows.empty());
  // With subject blocks present, the four commands open their windows in call order.
  w.state.model.SurveyedSubjectCount = 10;
  w.form->AdvGlassButton2Click();
  w.form->AdvGlassButton3Click();
  w.form->N7Click();
  w.form->N29Click();
  EXPECT_EQ(w.opened_windows, (std::vector<std::string>{"teachers", "pupils", "class report", "slide show"}));

  // N28 shows the settings panel and a second click hides it again.
  w.form->N28Click();
  EXPECT_FALSE(w.form->ShaderNastroka()->isHidden());
  w.form->N28Click();
  EXPECT_TRUE(w.form->ShaderNastroka()->isHidden());
  // Checking the box writes the option into the class state at once.
  w.form->CheckBox2()->setChecked(true);
  EXPECT_TRUE(w.state.use_1995_statistics);

  // The exit button both terminates and halts, once each.
  w.form->AdvGlassButton0Click();
  EXPECT_EQ(w.ui.terminated, 1);
  EXPECT_EQ(w.ui.halted, 1);
}

TEST(FormMatrix, NumberingAndOnLineDataFiles) {
  matrixtest::TempHome home;
  MatrixWindow w;
  auto& m = w.state.model;
  m.PupilCount = 3;
  m.SchoolNumber = 14;
  m.ClassGrade = 8;
  m.ClassLetterIndex = 5;
  // Column 136 holds the keys b, a, c. Button_Kod writes each pupil's place in key order into
  // column 138 and the pupil grids, so А gets 2, Б gets 1 and В gets 3.
  const char* rows[][2] = {{"А", "b"}, {"Б", "a"}, {"В", "c"}};
  for (int r = 1; r <= 3; ++r) {
    w.matrix.AdvStringGrid1.SetCell(0, r, rows[r - 1][0]);
    w.matrix.AdvStringGrid1.SetCell(136, r, rows[r - 1][1]);
  }
  // The form keeps pointers to these local grids, and show_pup2 receives the numbers in column 15.
  grids::StringGrid show_pup(14, 33), show_pup2(17, 33), show_soc(7, 33);
  w.form->SetShowPupilGrids({&show_pup, &show_pup2, &show_soc});
  w.form->Button("Button_Kod")->click();  // hidden, but it still runs when clicked
  for (int r = 1; r <= 3; ++r) {
    // expected[0] is unused because pupil rows start at 1.
    const std::string expected[] = {"", "2", "1", "3"};
    EXPECT_EQ(w.matrix.AdvStringGrid1.Cell(138, r), expected[r]);
    EXPECT_EQ(w.matrix.pupils.Grid_Pup.Cell(13, r), expected[r]);
    EXPECT_EQ(w.matrix.pupils.Grid_sociology.Cell(6, r), expected[r]);
    EXPECT_EQ(show_pup2.Cell(15, r), expected[r]);
  }
  EXPECT_EQ(w.form->MatrixView()->model()->index(1, 138).data().toString(), "2");

  int builds = 0;
  // The injected builder counts calls and writes one subject name at (0, 1), which N45 later reads
  // back.
  w.form->SetTeacherTableBuilder([&](grids::StringGrid& g) {
    ++builds;
    g.SetCell(0, 1, "Алгебра");
  });
  // N44 builds the teachers' table once and writes two files sharing one stem with the suffixes
  // .17p and .17s. It leaves four rows in GridOnLinePup, one more than the pupils.
  w.form->N44Click();
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(w.ui.messages, std::vector<std::string>{"Запись завершена!"});
  const fs::path folder = home.path() / "ZEV_OnLineDate";
  EXPECT_TRUE(fs::exists(folder / "62148517.17p"));
  EXPECT_TRUE(fs::exists(folder / "62148517.17s"));
  EXPECT_EQ(w.matrix.GridOnLinePup.RowCount(), 4);

  // The grid dump of the window's teachers' table.
  w.ui.messages.clear();
  // ButtonDraft writes таблица.txt to the same folder and shows two values.
  w.form->Button("ButtonDraft")->click();
  EXPECT_EQ(w.ui.messages, (std::vector<std::string>{"24", "11"}));
  EXPECT_TRUE(fs::exists(folder / "таблица.txt"));

  // A missing sample pair is a file error shown in a message box; the grids stay.
  fs::rename(folder / "62148517.17p", folder / "kept");
  w.ui.messages.clear();
  w.form->N45Click();
  ASSERT_EQ(w.ui.messages.size(), 1u);
  fs::rename(folder / "kept", folder / "62148517.17p");
  // With the .17p file restored, N45 loads the teacher grid again and the name the builder wrote
  // reappears.
  w.form->N45Click();
  EXPECT_EQ(w.matrix.GridOnLinePrep.Cell(0, 1), "Алгебра");
}

TEST(FormMatrix, SpreadsheetExportWritesTheWorkbook) {
  matrixtest::TempHome home;
  MatrixWindow w;
  // Rows 0 to 21 of this grid go to the sheet; row 22 is left out, so its text must not reach the
  // shared strings.
  auto& grid = w.matrix.teachers.AdvStringGrid5;
  grid.SetCell(0, 0, "Показатель");
  grid.SetCell(1, 0, "Алг");
  grid.SetCell(0, 21, "Общий рейтинг");
  grid.SetCell(10, 21, "17");
  grid.SetCell(10, 22, "row 22 stays out");
  w.form->AdvGlassButton_ExcelClick();
  EXPECT_EQ(w.ui.messages, std::vector<std::string>{"Данные успешно занесены в электронную таблицу!"});
  const fs::path file = home.path() / "MyExcelFile.xlsx";
  ASSERT_TRUE(fs::exists(file));
  const std::string quoted = "'" + file.string() + "'";
  // unzip -p prints a single part of the workbook; the path is quoted for the shell.
  const std::string workbook = RunCommand("unzip -p " + quoted + " xl/workbook.xml");
  EXPECT_NE(workbook.find("name=\"Лист1\""), std::string::npos) << workbook;
  const std::string strings = RunCommand("unzip -p " + quoted + " xl/sharedStrings.xml");
  for (const char* text : {"Показатель", "Алг", "Общий рейтинг", "17"})
    EXPECT_NE(strings.find(text), std::string::npos) << text;
  EXPECT_EQ(strings.find("row 22 stays out"), std::string::npos);
  const std::string sheet = RunCommand("unzip -p " + quoted + " xl/worksheets/sheet1.xml");
  EXPECT_NE(sheet.find("<c r=\"A1\" s=\"1\" t=\"s\">"), std::string::npos) << sheet;  // bold first cell
  // Grid cell (10, 21) becomes K22: column 10 plus one is the 11th letter, and row 21 plus one is
  // 22.
  EXPECT_NE(sheet.find("<c r=\"K22\""), std::string::npos);
  EXPECT_NE(RunCommand("unzip -p " + quoted + " xl/styles.xml").find("<b/>"), std::string::npos);

  // The pupil lists of a class without pupils write no value but still report success; the
  // first cell is bold all the same.
  w.ui.messages.clear();
  // N22 exports the pupil lists of a class that has no pupils.
  w.form->N22Click();
  EXPECT_EQ(w.ui.messages, std::vector<std::string>{"Данные успешно занесены в электронную таблицу!"});
  const std::string empty_sheet = RunCommand("unzip -p '" + file.string() + "' xl/worksheets/sheet1.xml");
  // A1 is still written, styled but self-closing, and no cell carries a value.
  EXPECT_NE(empty_sheet.find("<c r=\"A1\" s=\"1\"/>"), std::string::npos) << empty_sheet;
  EXPECT_EQ(empty_sheet.find("<v>"), std::string::npos);

  // A workbook that cannot be written shows the error and no success message.
  EXPECT_THROW(matrix::WriteXlsxSheet({{{1, 1, "x"}}}, (home.path() / "no" / "such.xlsx").string()),
               std::runtime_error);
  w.ui.messages.clear();
  w.form->SetSpreadsheetWriter([](const matrix::SheetContent&, const std::string&) {
    throw std::runtime_error("Не удается записать электронную таблицу");
  });
  // The injected writer throws. Unlike RunSpreadsheetExport, which passes the exception on,
  // N27Click catches it and shows its text as the only message.
  w.form->N27Click();
  EXPECT_EQ(w.ui.messages, std::vector<std::string>{"Не удается записать электронную таблицу"});
}

TEST(FormMatrix, ResultsFileAndSaveCommands) {
  matrixtest::TempHome home;
  MatrixWindow w;
  auto& m = w.state.model;
  m.PupilCount = 2;
  m.ClassFileFolder = home.path().string();
  m.ClassFilePath = (home.path() / "91.10").string();
  w.form->Edit5()->setText("45");
  // setText does not emit textEdited, which only user edits raise, so the test emits it to reach
  // the handler that sets the school number.
  emit w.form->Edit5()->textEdited("45");
  // The hidden button still runs on click; it writes next to the class file with an R suffix and
  // reports once.
  w.form->Button("AdvGlassButtonR")->click();
  EXPECT_EQ(m.SchoolNumber, 45);
  EXPECT_TRUE(fs::exists(home.path() / "91.10R"));
  ASSERT_EQ(w.ui.messages.size(), 1u);

  // "Сохранить" refuses data of a class file version.
  w.ui.messages.clear();
  // Save refuses data of version 2 with a message.
  m.DataVersion = 2;
  w.form->N6Click();
  EXPECT_EQ(w.ui.messages, std::vector<std::string>{"Файл, адаптированный к Торвеник, уже существует!"});

  // The text-file chooser takes several files, "All files" chosen, and appends the first line of
  // each to the hidden memo.
  std::ofstream(home.path() / "notes.txt") << "line one\r\nline two\r\n";
  // The second file is in CP1251 and has no carriage return; both files' first lines come back as
  // UTF-8.
  std::ofstream(home.path() / "more.dat") << platform::codepage::Utf8ToCp1251("другая строка\n");
  // Two paths joined by a newline are read as a multiple selection.
  w.ui.dialog_answers.push_back((home.path() / "notes.txt").string() + "\n" + (home.path() / "more.dat").string());
  w.form->ButtonFolesClick();
  ASSERT_EQ(w.ui.dialogs.size(), 1u);
  EXPECT_EQ(w.ui.dialogs[0].filter, "Text files (*.txt);;All files (*.*)");
  EXPECT_EQ(w.ui.dialogs[0].filter_index, 1);
  EXPECT_TRUE(w.ui.dialogs[0].multiple);
  // Only the first line of each file is taken, with its carriage return dropped.
  EXPECT_EQ(w.matrix.Memo2, (std::vector<std::string>{"line one", "другая строка"}));
  w.form->ButtonFolesClick();  // cancelled: nothing added
  EXPECT_EQ(w.matrix.Memo2.size(), 2u);
}

// Loads class files through the window as a user would: the file chosen in the dialog.
struct Loading {
  MatrixWindow w;
  // The process id in the name keeps concurrently running test binaries apart; the destructor
  // removes the folder with everything Load wrote.
  std::string folder = (fs::temp_directory_path() / ("talveria-formmatrix-" + std::to_string(::getpid()))).string();
  Loading() { fs::create_directories(folder); }
  ~Loading() { fs::remove_all(folder); }
  void Load(const fixtures::ClassFileContent& c, const std::string& name) {
    const std::string path = folder + "/" + name;
    fixtures::WriteClassFile(path, c);
    // Each class file gets its results file beside it, named with an R suffix and starting with "
    // 45".
    fixtures::WriteResultsHead(path + "R", " 45");
    // The queued answer is what the file dialog returns, so N24Click loads exactly this path.
    w.ui.dialog_answers.push_back(path);
    w.form->N24Click();
  }
  // What the window shows of the load: the label, the version, the pupil menu, a grid cell.
  std::vector<std::string> Shown() const {
    // Taken before and after a load to compare what the window shows; each pupil item adds "+"
    // when visible and "-" when not.
    std::vector<std::string> shown = {w.form->SLabelFX2()->text().toStdString(), w.form->Edit6()->text().toStdString(),
                                      w.form->Edit5()->text().toStdString(),
                                      w.form->OldView()->model()->index(11, 30).data().toString().toStdString()};
    for (int p = 1; p <= classdata::kPupilMenuItems; ++p)
      shown.push_back(w.form->PupilItem(p)->text().toStdString() + (w.form->PupilItem(p)->isVisible() ? "+" : "-"));
    return shown;
  }
};

fixtures::ClassFileContent GoodClass(unsigned seed, int pupils) {
  // Produces a generated version-2 class with block (1, 1) set to 45 and the tail entry 321 that
  // the label shows as the school number.
  fixtures::ClassFileContent c = fixtures::GenerateClassFile({.seed = seed, .version = 2, .pupils = pupils});
  c.SetBlock(1, 1, 45);
  c.tail[1] = "321";
  return c;
}

TEST(FormMatrix, ALoadedClassIsNamedInItsLabel) {
  Loading l;
  // Before any load, the label shows its initial text.
  EXPECT_EQ(l.w.form->SLabelFX2()->text(), "Загружен касс:");
  l.Load(GoodClass(3, 20), "84.08");
  EXPECT_TRUE(l.w.ui.messages.empty()) << l.w.ui.messages.front();
  EXPECT_EQ(l.w.form->SLabelFX2()->text(), "Загружен : 8 Г класс школа N 321");
  EXPECT_EQ(l.w.form->Edit6()->text(), "Загружена версия 2");
}

// A bad file after a good one changes nothing the window shows or holds; the message says why.
TEST(FormMatrix, ABadFileAfterAGoodOneChangesNothing) {
  Loading l;
  l.Load(GoodClass(3, 20), "84.08");
  ASSERT_TRUE(l.w.ui.messages.empty());
  // The copies are taken before the bad load, and MatrixState and ClassModel are compared with ==.
  const matrix::MatrixState held = l.w.matrix;
  const classdata::ClassModel model = l.w.state.model;
  const std::vector<std::string> shown = l.Shown();
  fixtures::ClassFileContent bad = GoodClass(4, 25);
  // One pupil entry is made non-numeric; the error message must quote it.
  bad.pupils[10][30] = "abc";
  l.Load(bad, "101.10");
  ASSERT_EQ(l.w.ui.messages.size(), 1u);
  EXPECT_NE(l.w.ui.messages[0].find("abc"), std::string::npos) << l.w.ui.messages[0];
  EXPECT_TRUE(l.w.matrix == held);
  EXPECT_TRUE(l.w.state.model == model);
  EXPECT_EQ(l.Shown(), shown);
}

// The teachers' table of a loaded class has an empty first cell: it is bold all the same.
TEST(FormMatrix, FirstCellBoldAfterALoad) {
  // The workbook goes to the temporary home, while Loading keeps the class files in its own
  // temporary folder.
  matrixtest::TempHome home;
  Loading l;
  l.Load(GoodClass(3, 20), "84.08");
  // The first grid cell is empty after a load, which is what the bold check below depends on.
  ASSERT_EQ(l.w.matrix.teachers.AdvStringGrid5.Cell(0, 0), "");
  l.w.form->AdvGlassButton_ExcelClick();
  const std::string sheet = RunCommand("unzip -p '" + (home.path() / "MyExcelFile.xlsx").string() + "' xl/worksheets/sheet1.xml");
  EXPECT_NE(sheet.find("<c r=\"A1\" s=\"1\"/>"), std::string::npos) << sheet;
}

// "Загрузить класс" and "В Excel" on a full disk (a file-size limit, in a child process): the
// last message says the file could not be written and the old file is there byte for byte.
TEST(FormMatrix, AFailedSaveKeepsTheOldFile) {
  // Each case clicks one command in a child process whose file size is limited: 64 bytes for the
  // results file and 512 for the workbook.
  const struct {
    const char* button;
    const char* file;
    long long limit;
    std::function<void(matrix::ui::TForm1&)> click;
  } cases[] = {
      {"Загрузить класс", "91.10R", 64, [](matrix::ui::TForm1& f) { f.Button("AdvGlassButtonR")->click(); }},
      // "В Excel" is enabled only once a class is loaded: its handler runs without one.
      {"В Excel", "MyExcelFile.xlsx", 512, [](matrix::ui::TForm1& f) { f.AdvGlassButton_ExcelClick(); }},
  };
  for (const auto& c : cases) {
    matrixtest::TempHome home;
    MatrixWindow w;
    w.state.model.PupilCount = 2;
    w.state.model.ClassFileFolder = home.path().string();
    w.state.model.ClassFilePath = (home.path() / "91.10").string();
    const fs::path file = home.path() / c.file;
    // The old contents are written before the child runs. Afterwards they must be unchanged and be
    // the only file in the folder, so no partial or temporary file is left.
    limitedchild::WriteBytes(file, " 45         previous results\r\n");
    const int rc = limitedchild::RunInChild(
        [&] {
          c.click(*w.form);
          // The child exits with 0 only when its last message names the write error for this file.
          return !w.ui.messages.empty() && w.ui.messages.back() == "Ошибка записи файла " + file.string() ? 0 : 1;
        },
        {.file_size = c.limit});
    EXPECT_EQ(rc, 0) << c.button;
    EXPECT_EQ(matrixtest::ReadBytes(file), " 45         previous results\r\n") << c.button;
    EXPECT_EQ(limitedchild::Names(home.path()), std::set<std::string>{c.file}) << c.button;
  }
}

}  // namespace
