/*
 * Builds the class matrix main window in Qt and routes its menu items, buttons and window
 * activation to the shared class, matrix and technical state. Each grid is shown through a
 * StringGridModel view that reads a StringGrid of that state. Most handlers run inside Guarded,
 * which reports errors through the Ui and then calls RefreshFromState. RefreshFromState copies
 * captions, edit texts, enable flags and pupil menu items from the state back into the widgets.
 * The constructor builds the menus, grids, panel and hidden controls in that order, and an unset
 * opener or callback makes its command do nothing.
 */
#include "matrix/ui/formmatrix.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "classdata/norms.h"
#include "grids/color.h"
#include "grids/qt/stringgridmodel.h"
#include "matrix/classloader.h"
#include "matrix/matrixform.h"
#include "matrix/matrixsheet.h"
#include "matrix/resultsfile.h"
#include "online/gridtext.h"
#include "platform/httpclient.h"
#include "platform/qt/filename.h"
#include "platform/qt/plaintext.h"
#include "platform/qt/screenfit.h"
#include "platform/slotguard.h"

namespace matrix::ui {
namespace {

// Turns the boolean from the cell-centring helpers into an alignment: fully centred, or
// left-aligned and vertically centred.
std::optional<Qt::Alignment> Align(bool centred) {
  if (centred) return Qt::Alignment(Qt::AlignCenter);
  return Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// An absent grid colour stays absent, so the model keeps the view's default. Otherwise the value
// is taken directly as a QRgb.
std::optional<QColor> ToQColor(std::optional<grids::Color> color) {
  if (!color) return std::nullopt;
  return QColor::fromRgb(static_cast<QRgb>(*color));
}

// Pupil p gets the object name "N" followed by p × 10 + 1, so pupil 3 becomes "N31". Pupil 1 is
// the exception and gets "N110" rather than "N11".
QString PupilItemName(int pupil) {
  return pupil == 1 ? QStringLiteral("N110") : QStringLiteral("N%1").arg(pupil * 10 + 1);
}

}  // namespace

// The window keeps references to the shared states and the Ui, so those objects must outlive it.
// CustomizeWindowHint with only the title, system menu and close hints leaves the frame without
// minimise or maximise buttons. pupils_window_ points at the pupils grids of the matrix state, and
// sheet_writer_ starts as WriteXlsxSheet.
TForm1::TForm1(classdata::ClassState& state, MatrixState& matrix, classdata::TechnicalIndicators& tech, platform::Ui& ui,
               QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint),
      state_(state),
      matrix_(matrix),
      tech_(tech),
      ui_(ui),
      pupils_window_{&matrix.pupils.Grid_Pup, &matrix.pupils.Grid_Pup2, &matrix.pupils.Grid_sociology},
      sheet_writer_(WriteXlsxSheet) {
  setObjectName("Form1");
  setWindowTitle(QString::fromStdString(matrix_.Caption.empty() ? kMatrixCaption : matrix_.Caption));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor::fromRgb(grids::kSilver));
  setPalette(pal);
  setAutoFillBackground(true);

  auto* central = new QWidget(this);
  setCentralWidget(central);
  // This order is required: BuildPanel casts central's layout to the QGridLayout that BuildGrids
  // installs.
  BuildMenus();
  BuildGrids(central);
  BuildPanel(central);
  BuildHidden(central);

  // The window is first sized to the client size, then FormCreate narrows it to kCreatedWidth at
  // the same height, and FitToScreen receives that result. RefreshFromState comes last because it
  // touches widgets from every build step.
  resize(kClientWidth, kClientHeight);
  FormCreate();
  platform::qt::FitToScreen(*this, size());
  RefreshFromState();
}

void TForm1::FormCreate() { resize(kCreatedWidth, height()); }

// The Refresh object's destructor runs whether fn returns or throws. The window therefore reflects
// the state before RunGuarded deals with any exception through ui_.
void TForm1::Guarded(const std::function<void()>& fn) {
  platform::RunGuarded(ui_, [&] {
    // The window shows what the command left, also when it ends with an error.
    struct Refresh {
      TForm1* form;
      ~Refresh() { form->RefreshFromState(); }
    } refresh{this};
    fn();
  });
}

void TForm1::Open(const std::function<void()>& opener) {
  if (opener) opener();
}

void TForm1::OpenTarget(const std::string& target) {
  // The result of the shell call is ignored.
  (void)ui_.OpenDocument(target);
}

// The F4, F5 and F6 shortcuts trigger the teachers, pupils and report commands. Attestation
// actions are stored by subject number in attestation_items_ and pupil actions by pupil number in
// pupil_items_, so index 0 of each array stays unused.
void TForm1::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("AdvMainMenu1");
  n5_ = bar->addAction("Преподаватели");
  n5_->setObjectName("N5");
  n5_->setShortcut(QKeySequence(Qt::Key_F4));
  connect(n5_, &QAction::triggered, this, [this] { N5Click(); });

  n8_ = bar->addMenu("Аттестация");
  n8_->setObjectName("N8");
  for (const auto& item : AttestationItems()) {
    QAction* a = n8_->addAction(QString::fromStdString(item.caption));
    a->setObjectName(QStringLiteral("N%1").arg(9 + item.subject));
    const int subject = item.subject;
    connect(a, &QAction::triggered, this, [this, subject] { AttestationClick(subject); });
    attestation_items_[static_cast<size_t>(subject)] = a;
  }

  n4_ = bar->addAction("Учащиеся");
  n4_->setObjectName("N4");
  n4_->setShortcut(QKeySequence(Qt::Key_F5));
  connect(n4_, &QAction::triggered, this, [this] { N4Click(); });

  n9_ = bar->addMenu("Учащийся");
  n9_->setObjectName("N9");
  for (int p = 1; p <= classdata::kPupilMenuItems; ++p) {
    QAction* a = n9_->addAction(QString::number(p));
    a->setObjectName(PupilItemName(p));
    connect(a, &QAction::triggered, this, [this, p] { PupilClick(p); });
    pupil_items_[static_cast<size_t>(p)] = a;
  }

  n7_ = bar->addAction("Отчет");
  n7_->setObjectName("N7");
  n7_->setShortcut(QKeySequence(Qt::Key_F6));
  connect(n7_, &QAction::triggered, this, [this] { N7Click(); });

  QAction* n3 = bar->addAction("Выход");
  n3->setObjectName("N3");
  connect(n3, &QAction::triggered, this, [this] { N3Click(); });

  // The pop-up menu: no control opens it.
  popup_ = new QMenu(this);
  popup_->setObjectName("PopupMenu1");
  auto add = [this](QMenu* menu, const QString& text, const char* name, void (TForm1::*fn)()) {
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [this, fn] { (this->*fn)(); });
  };
  add(popup_, "Преподаватели", "AdvGlassButton2Item", &TForm1::AdvGlassButton2Click);
  add(popup_, "Учащиеся", "AdvGlassButton3Item", &TForm1::AdvGlassButton3Click);
  add(popup_, "Общий отчет", "AdvGlassButton_ReaportItem", &TForm1::AdvGlassButton_ReaportClick);
  add(popup_, "Презентация", "AdvGlassButton9Item", &TForm1::AdvGlassButton9Click);
  add(popup_, "Торвеник", "AdvGlassButton4Item", &TForm1::AdvGlassButton4Click);
  add(popup_, "Описание", "AdvGlassButton6Item", &TForm1::AdvGlassButton6Click);
  QMenu* links = popup_->addMenu("Ссылки");
  links->setObjectName("Links");
  // The five object names and handlers line up with entries 0..4 of MatrixLinks. The loop reads
  // menu_text from those five entries, so MatrixLinks needs at least five.
  const char* names[] = {"N38", "N39", "N40", "N42", "N43"};
  void (TForm1::*handlers[])() = {&TForm1::N38Click, &TForm1::N39Click, &TForm1::N40Click, &TForm1::N42Click,
                                  &TForm1::N43Click};
  for (size_t i = 0; i < 5; ++i)
    add(links, QString::fromStdString(MatrixLinks()[i].menu_text), names[i], handlers[i]);
}

// Each model is added to models_ so that RefreshFromState can refresh it. Alignment and colour
// callbacks are installed only when non-empty; an empty std::function leaves the model's default
// behaviour.
void TForm1::BuildGrids(QWidget* central) {
  auto* layout = new QGridLayout(central);
  layout->setContentsMargins(4, 4, 4, 4);
  auto* heading = new QLabel("Статистическая матрица класса", central);
  heading->setObjectName("Label1");
  layout->addWidget(heading, 0, 0);

  auto make_view = [&](grids::StringGrid& grid, const QString& name,
                       grids::qt::StringGridModel::CellAlignment align,
                       grids::qt::StringGridModel::CellColor color) {
    auto* model = new grids::qt::StringGridModel(grid, this);
    if (align) model->SetCellAlignment(std::move(align));
    if (color) model->SetCellColor(std::move(color));
    models_.push_back(model);
    QTableView* view = grids::qt::CreateGridView(model, central);
    view->setObjectName(name);
    view->verticalHeader()->setDefaultSectionSize(20);
    return view;
  };
  const auto matrix_align = [](int c, int r) { return Align(MatrixCellCentered(c, r)); };
  const auto matrix_color = [](int c, int r) { return ToQColor(MatrixCellColor(c, r)); };

  // The two strip grids are capped at 26 pixels high, while AdvStringGrid1 takes row 3 of the
  // layout, which gets all the vertical stretch.
  QTableView* v2 = make_view(matrix_.AdvStringGrid2, "AdvStringGrid2", [](int c, int r) { return Align(Row0Centered(c, r)); }, {});
  QTableView* v3 = make_view(matrix_.AdvStringGrid3, "AdvStringGrid3", [](int, int) { return Align(true); }, {});
  view1_ = make_view(matrix_.AdvStringGrid1, "AdvStringGrid1", matrix_align, matrix_color);
  v2->setMaximumHeight(26);
  v3->setMaximumHeight(26);
  layout->addWidget(v2, 1, 0);
  layout->addWidget(v3, 2, 0);
  layout->addWidget(view1_, 3, 0);
  layout->setRowStretch(3, 1);

  // Hidden grids: they serve as data.
  QTableView* hidden[] = {
      make_view(matrix_.AdvStringGrid4, "AdvStringGrid4", [](int c, int r) { return Align(SummaryCellCentered(c, r)); },
                [](int c, int r) { return ToQColor(SummaryCellColor(c, r)); }),
      make_view(matrix_.AdvStringGrid5, "AdvStringGrid5", [](int c, int r) { return Align(TeacherCellCentered(c, r)); },
                [](int c, int r) { return ToQColor(TeacherCellColor(c, r)); }),
      make_view(matrix_.AdvStringGrid6, "AdvStringGrid6", [](int c, int r) { return Align(TeacherCellCentered(c, r)); },
                [](int c, int r) { return ToQColor(TeacherCellColor(c, r)); }),
      view_old_ = make_view(matrix_.AdvStringGridOld, "AdvStringGridOld", matrix_align,
                            [](int c, int r) { return ToQColor(OldCellColor(c, r)); }),
      make_view(matrix_.Grid_PupOld, "Grid_PupOld", {}, {}),
      make_view(matrix_.Grid_Pup2, "Grid_Pup2", {}, {}),
      make_view(matrix_.GridOnLinePrep, "GridOnLinePrep", {}, {}),
      make_view(matrix_.GridOnLinePup, "GridOnLinePup", matrix_align, matrix_color),
  };
  // Every hidden grid shares layout cell (3, 0) with view1_. ShowOldGrid swaps in view_old_, which
  // is assigned inside the array initialiser above.
  for (QTableView* v : hidden) {
    layout->addWidget(v, 3, 0);
    v->hide();
  }
}

// Shader1 spans rows 0..3 of the window layout, so it covers the heading and all grids.
// AdvGlowButton_StatClick hides it, and AdvGlowButton1Click shows it again.
void TForm1::BuildPanel(QWidget* central) {
  auto* layout = static_cast<QGridLayout*>(central->layout());
  shader1_ = new QWidget(central);
  shader1_->setObjectName("Shader1");
  shader1_->setStyleSheet("#Shader1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #253334, stop:1 #FFFFFF); }");
  layout->addWidget(shader1_, 0, 0, 4, 1);  // over the whole window

  auto* panel = new QGridLayout(shader1_);
  label_fx2_ = new QLabel(shader1_);
  label_fx2_->setObjectName("sLabelFX2");
  platform::qt::SetPlainText(*label_fx2_, platform::qt::FromUtf8(matrix_.sLabelFX2));
  auto* date = new QLabel("от 210217", shader1_);
  date->setObjectName("sLabelFX3");
  auto* links_label = new QLabel("ССЫЛКИ:", shader1_);
  links_label->setObjectName("sLabelFX4");
  auto* picture = new QLabel(shader1_);
  picture->setObjectName("Image1");
  // textEdited fires only on user edits and not on setText. The write-through to matrix_.Edit5
  // therefore does not run again when RefreshFromState sets the text.
  edit5_ = new QLineEdit(QString::fromStdString(matrix_.Edit5), shader1_);
  edit5_->setObjectName("Edit5");
  connect(edit5_, &QLineEdit::textEdited, this, [this](const QString& t) { matrix_.Edit5 = t.toStdString(); });
  edit6_ = new QLineEdit(shader1_);
  edit6_->setObjectName("Edit6");
  // Edit6 gets its text only from matrix_.Edit6 during RefreshFromState.
  edit6_->setReadOnly(true);

  auto* tech_model = new grids::qt::StringGridModel(tech_.matrix_grid, this);
  tech_model->SetCellAlignment([](int c, int r) { return Align(classdata::TechnicalCellCentered(c, r)); });
  tech_model->SetCellColor([](int, int r) { return ToQColor(classdata::TechnicalRowColor(r)); });
  models_.push_back(tech_model);
  QTableView* tech_view = grids::qt::CreateGridView(tech_model, shader1_);
  tech_view->setObjectName("AdvStringGrid7");

  auto button = [this](const QString& text, const char* name, void (TForm1::*fn)()) {
    auto* b = new QPushButton(text, shader1_);
    b->setObjectName(name);
    connect(b, &QPushButton::clicked, this, [this, fn] { (this->*fn)(); });
    return b;
  };
  QPushButton* exit = button("ВЫХОД", "AdvGlassButton0", &TForm1::AdvGlassButton0Click);
  exit->setToolTip("Выход.");
  QPushButton* teachers = button("Преподаватели", "AdvGlassButton2", &TForm1::AdvGlassButton2Click);
  teachers->setToolTip("F4 Информация о качестве работы преподавателей.");
  QPushButton* about = button("Описние", "AdvGlassButton6", &TForm1::AdvGlassButton6Click);
  about->setToolTip("Общая информация о проводимых исследованиях.");
  QPushButton* online = button("Получить отчет через интернет", "AdvGlassButtonReaportOnLine",
                               &TForm1::AdvGlassButtonReaportOnLineClick);
  QPushButton* draft = button("ButtonDraft", "ButtonDraft", &TForm1::ButtonDraftClick);
  QPushButton* kod = button("Button_Kod", "Button_Kod", &TForm1::Button_KodClick);
  QPushButton* excel = button("В Excel", "AdvGlassButton_Excel", &TForm1::AdvGlassButton_ExcelClick);
  QPushButton* load = button("Загрузить класс", "AdvGlassButtonR", &TForm1::AdvGlassButtonRClick);
  QPushButton* restore = button("Врнуть в исходное состояние", "AdvGlowButton1", &TForm1::AdvGlowButton1Click);
  // These three buttons are created and laid out but start hidden.
  kod->hide();
  excel->hide();
  load->hide();

  combo5_ = new QComboBox(shader1_);
  combo5_->setObjectName("ComboBox5");
  for (const auto& link : MatrixLinks()) combo5_->addItem(QString::fromStdString(link.text));
  combo5_->setCurrentIndex(0);
  // activated fires only on a user choice, so the setCurrentIndex(0) above opens no link.
  connect(combo5_, &QComboBox::activated, this, [this](int index) { ComboBox5Change(index); });

  shader_nastroka_ = new QWidget(shader1_);
  shader_nastroka_->setObjectName("Shader_Nastroka");
  auto* settings = new QVBoxLayout(shader_nastroka_);
  check_box2_ = new QCheckBox("к статистике 1995 года", shader_nastroka_);
  check_box2_->setObjectName("CheckBox2");
  check_box2_->setChecked(state_.use_1995_statistics);
  // When RefreshFromState calls setChecked with an unchanged value, no toggled signal is emitted.
  // A changed value just writes the same flag back to the state.
  connect(check_box2_, &QCheckBox::toggled, this, [this](bool on) { state_.use_1995_statistics = on; });
  auto* check_box3 = new QCheckBox("цифровая запись потока", shader_nastroka_);  // its state is not read
  check_box3->setObjectName("CheckBox3");
  settings->addWidget(check_box2_);
  settings->addWidget(check_box3);
  // The settings panel starts hidden, and N28Click toggles it.
  shader_nastroka_->hide();

  panel->addWidget(label_fx2_, 0, 0);
  panel->addWidget(edit6_, 0, 1);
  panel->addWidget(date, 0, 2);
  panel->addWidget(picture, 1, 0);
  panel->addWidget(edit5_, 1, 1);
  panel->addWidget(tech_view, 2, 0, 1, 3);
  panel->addWidget(teachers, 3, 0);
  panel->addWidget(about, 3, 1);
  panel->addWidget(online, 3, 2);
  panel->addWidget(links_label, 4, 0);
  panel->addWidget(combo5_, 4, 1, 1, 2);
  panel->addWidget(draft, 5, 0);
  panel->addWidget(restore, 5, 1);
  panel->addWidget(exit, 5, 2);
  panel->addWidget(kod, 6, 0);
  panel->addWidget(excel, 6, 1);
  panel->addWidget(load, 6, 2);
  panel->addWidget(shader_nastroka_, 7, 0, 1, 3);
}

// Edit1..Edit4 take the four texts in order. Of these hidden controls, only memo2_ is kept, and
// RefreshFromState fills it from matrix_.Memo2.
void TForm1::BuildHidden(QWidget* central) {
  const char* fields[] = {"Ср. балл", "Ср. время подготовки", "Ср. внимательность", "Ср. отношение"};
  int i = 1;
  for (const char* text : fields) {
    auto* e = new QLineEdit(text, central);
    e->setObjectName(QStringLiteral("Edit%1").arg(i++));
    e->hide();
  }
  auto* memo1 = new QPlainTextEdit(central);
  memo1->setObjectName("Memo1");
  memo1->hide();
  memo2_ = new QPlainTextEdit(central);
  memo2_->setObjectName("Memo2");
  memo2_->hide();
  auto* cities = new QComboBox(central);
  cities->setObjectName("ComboBoxCity");
  cities->hide();
  auto* entry = new QLineEdit(central);
  entry->setObjectName("Edit7");
  entry->hide();
  auto* base = new QPushButton("Занести в базу", central);  // no handler
  base->setObjectName("ButtonBase");
  base->hide();
}

void TForm1::RefreshFromState() {
  for (auto* m : models_) m->Refresh();
  setWindowTitle(QString::fromStdString(matrix_.Caption));
  // The text is replaced only when it differs, so a refresh while the user is typing leaves the
  // cursor alone.
  if (edit5_->text().toStdString() != matrix_.Edit5) edit5_->setText(QString::fromStdString(matrix_.Edit5));
  edit6_->setText(QString::fromStdString(matrix_.Edit6));
  platform::qt::SetPlainText(*label_fx2_, platform::qt::FromUtf8(matrix_.sLabelFX2));
  n4_->setEnabled(matrix_.N4Enabled);
  n5_->setEnabled(matrix_.N5Enabled);
  n7_->setEnabled(matrix_.N7Enabled);
  n8_->setEnabled(matrix_.N8Enabled);
  // Both the menu and its menu-bar action get the flag, so the title in the bar is disabled as
  // well as the menu.
  n8_->menuAction()->setEnabled(matrix_.N8Enabled);
  n9_->setEnabled(matrix_.N9Enabled);
  n9_->menuAction()->setEnabled(matrix_.N9Enabled);
  // Each pupil item takes its caption, visibility and enabled flag from N9Items at the same index,
  // 1..kPupilMenuItems.
  for (int p = 1; p <= classdata::kPupilMenuItems; ++p) {
    const classdata::MenuItem& item = matrix_.N9Items[static_cast<size_t>(p)];
    pupil_items_[static_cast<size_t>(p)]->setText(platform::qt::MenuText(item.caption));
    pupil_items_[static_cast<size_t>(p)]->setVisible(item.visible);
    pupil_items_[static_cast<size_t>(p)]->setEnabled(item.enabled);
  }
  // Buttons are looked up by object name; when none is found, that flag is skipped.
  if (auto* b = Button("AdvGlassButton2")) b->setEnabled(matrix_.AdvGlassButton2Enabled);
  if (auto* b = Button("AdvGlassButton_Excel")) b->setEnabled(matrix_.AdvGlassButton_ExcelEnabled);
  check_box2_->setChecked(state_.use_1995_statistics);
  QStringList lines;
  for (const auto& line : matrix_.Memo2) lines << QString::fromStdString(line);
  memo2_->setPlainText(lines.join('\n'));
}

QAction* TForm1::MenuItem(const QString& object_name) const { return findChild<QAction*>(object_name); }
QPushButton* TForm1::Button(const QString& object_name) const { return findChild<QPushButton*>(object_name); }

// WindowActivate arrives every time the window becomes active, so FormActivate runs on each
// activation and not only the first.
bool TForm1::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) FormActivate();
  return QMainWindow::event(e);
}

// The folder ends in '/' so that names such as "Text.doc" can be appended directly; for example, a
// folder "C:/prog" becomes "C:/prog/". The activation callback runs first, and the matrix headings
// are written last. When program_folder_source_ is empty, the application's own folder is used.
void TForm1::FormActivate() {
  Guarded([this] {
    if (activation_) activation_();
    QString folder = program_folder_source_.isEmpty() ? QCoreApplication::applicationDirPath() : program_folder_source_;
    if (!folder.endsWith('/')) folder += '/';
    program_folder_ = platform::qt::PathFromQt(folder);
    WriteMatrixHeadings(state_.model, matrix_, tech_);
  });
}

// Main menu.
void TForm1::N5Click() { Guarded([this] { Open(openers_.teachers); }); }
void TForm1::N4Click() { Guarded([this] { Open(openers_.pupils); }); }
void TForm1::N7Click() { Guarded([this] { Open(openers_.class_report); }); }
// Only hides the window; unlike AdvGlassButton0Click, the application keeps running.
void TForm1::N3Click() { hide(); }

// subject is 1-based and indexes AttestationItems at subject − 1. CurSubject is set even when no
// report opener is installed.
void TForm1::AttestationClick(int subject) {
  Guarded([this, subject] {
    const auto& item = AttestationItems()[static_cast<size_t>(subject - 1)];
    state_.model.CurSubject = item.subject;
    online::ReportMatch match;
    match.kind = online::ReportKind::Attestation;
    match.subject = item.subject;
    match.subject_name = item.title;
    if (report_opener_) report_opener_(match);
  });
}

// PreparePupilItem runs before the key is read from column 0 of AdvStringGrid1 row pupil, so the
// match uses the grid as that step leaves it.
void TForm1::PupilClick(int pupil) {
  Guarded([this, pupil] {
    PreparePupilItem(state_.model, matrix_, pupil);
    online::ReportMatch match;
    match.kind = online::ReportKind::PupilText;
    match.pupil_key = matrix_.AdvStringGrid1.Cell(0, pupil);
    match.pupil_row = pupil;
    if (report_opener_) report_opener_(match);
  });
}

// Panel controls.
void TForm1::AdvGlassButton0Click() {
  ui_.TerminateApplication();
  ui_.HaltProgram();
}

// The teachers window opens only when ClassDataPresent returns true.
void TForm1::AdvGlassButton2Click() {
  Guarded([this] {
    if (ClassDataPresent(state_.model, matrix_, ui_)) Open(openers_.teachers);
  });
}

// program_folder_ is set on activation; it is empty until the first FormActivate.
void TForm1::AdvGlassButton6Click() {
  Guarded([this] { OpenTarget(program_folder_ + "Text.doc"); });
}

void TForm1::AdvGlassButtonReaportOnLineClick() { Guarded([this] { Open(openers_.online_report); }); }

void TForm1::ComboBox5Change(int index) { Guarded([this, index] { OpenMatrixLink(ui_, index); }); }

void TForm1::ButtonDraftClick() { Guarded([this] { online::DumpGridTable(matrix_.GridOnLinePrep, ui_); }); }

void TForm1::Button_KodClick() {
  Guarded([this] {
    NumberPupils(state_.model, matrix_.AdvStringGrid1, {pupils_window_, show_grids_});
  });
}

// All exports go through Guarded, so a writer failure is reported through ui_ and no success
// message is shown.
void TForm1::ExportSheet(const SheetContent& content) {
  Guarded([this, &content] { RunSpreadsheetExport(content, sheet_writer_, ui_); });
}

// The table comes from the teachers' AdvStringGrid5 in matrix_.teachers, not from
// matrix_.AdvStringGrid5 shown in this window.
void TForm1::AdvGlassButton_ExcelClick() { ExportSheet(TeacherTableSheet(matrix_.teachers.AdvStringGrid5)); }
void TForm1::Button3Click() { AdvGlassButton_ExcelClick(); }
void TForm1::N22Click() { ExportSheet(PupilNamesSheet(state_.model)); }
void TForm1::N27Click() { ExportSheet(PupilKeysSheet(state_.model, matrix_.AdvStringGrid1)); }

// Edit5 is the school number. If it is not an integer, ContrTab throws before showing or writing
// anything, and Guarded reports the error.
void TForm1::AdvGlassButtonRClick() { Guarded([this] { ContrTab(state_.model, matrix_.Edit5, ui_); }); }

// Undoes AdvGlowButton_StatClick by showing the panel again and leaving the maximised state.
void TForm1::AdvGlowButton1Click() {
  shader1_->show();
  setWindowState(Qt::WindowNoState);
}

// Pop-up menu.
void TForm1::AdvGlassButton3Click() {
  Guarded([this] {
    if (ClassDataPresent(state_.model, matrix_, ui_)) Open(openers_.pupils);
  });
}
void TForm1::AdvGlassButton_ReaportClick() { N7Click(); }
void TForm1::AdvGlassButton9Click() { Guarded([this] { Open(openers_.slide_show); }); }
void TForm1::AdvGlassButton4Click() { Guarded([this] { OpenTarget(program_folder_ + "SEVLO-D/db2.mdb"); }); }
void TForm1::N38Click() { Guarded([this] { (void)ui_.OpenDocument(MatrixLinks()[0].address); }); }
void TForm1::N39Click() { Guarded([this] { (void)ui_.OpenDocument(MatrixLinks()[1].address); }); }
void TForm1::N40Click() { Guarded([this] { (void)ui_.OpenDocument(MatrixLinks()[2].address); }); }
void TForm1::N42Click() { Guarded([this] { (void)ui_.OpenDocument(MatrixLinks()[3].address); }); }
void TForm1::N43Click() { Guarded([this] { (void)ui_.OpenDocument(MatrixLinks()[4].address); }); }

// Handlers that no control or menu item is bound to.
void TForm1::AdvGlassButton1Click() { Guarded([this] { ResetForReload(state_, matrix_); }); }
void TForm1::AdvGlassButtonKodClick() { AdvGlassButton1Click(); }
void TForm1::ButtonMyClick() { AdvGlassButtonRClick(); }

// The norms are loaded for the class grade from the 1995 set when CheckBox2 has set
// use_1995_statistics. They are then shown in Grid_Pred0 for SubjectCount subjects.
void TForm1::AdvGlowButton2Click() {
  Guarded([this] {
    classdata::LoadGradeNorms(state_.norms, state_.model.ClassGrade, state_.use_1995_statistics);
    classdata::ShowGradeNorms(state_.norms, state_.model.ClassGrade, state_.model.SubjectCount, state_.Grid_Pred0);
  });
}

void TForm1::Button1Click() { Guarded([this] { Open(openers_.teachers); }); }
void TForm1::Button2Click() { Guarded([this] { Open(openers_.pupils); }); }
void TForm1::N2Click() { Guarded([this] { OpenTarget(kFixedDatabasePath); }); }
void TForm1::AdvGlassButton7Click() { Guarded([this] { OpenTarget(program_folder_ + "media/video/video1.avi"); }); }

// view1_ and view_old_ share a layout cell, so exactly one of the two is visible after the swap.
void TForm1::ShowOldGrid() {
  view_old_->show();
  view1_->hide();
}

// ResultsFilePresent is set before LoadClassFile so the load sees it. If the load throws,
// ShowOldGrid is skipped and the current grid stays.
void TForm1::AdvGlassButton8Click() {
  Guarded([this] {
    state_.model.ResultsFilePresent = 1;
    LoadClassFile(state_, matrix_, tech_, ui_);
    ShowOldGrid();
  });
}

// Same as AdvGlassButton8Click but without setting ResultsFilePresent.
void TForm1::N24Click() {
  Guarded([this] {
    LoadClassFile(state_, matrix_, tech_, ui_);
    ShowOldGrid();
  });
}

void TForm1::N1Click() { Guarded([this] { Open(openers_.technical); }); }

void TForm1::AdvGlowButton_StatClick() {
  shader1_->hide();
  setWindowState(Qt::WindowMaximized);
}
void TForm1::N20Click() { AdvGlowButton_StatClick(); }

// Each call flips the settings panel between shown and hidden.
void TForm1::N28Click() { shader_nastroka_->setVisible(shader_nastroka_->isHidden()); }

void TForm1::N29Click() { AdvGlassButton9Click(); }
void TForm1::DRAFTClick() { AdvGlassButton9Click(); }
void TForm1::N30Click() { AdvGlassButton9Click(); }
void TForm1::Button_MidClick() { Guarded([this] { Open(openers_.norms); }); }
void TForm1::Button_IntClick() { Guarded([this] { (void)ui_.OpenDocument(MatrixLinks()[0].address); }); }

// A cancelled dialog ends the command early. Otherwise each chosen path is passed to
// AppendFirstLine in the order the dialog returns them.
void TForm1::ButtonFolesClick() {
  Guarded([this] {
    platform::DialogRequest request;
    request.kind = platform::DialogRequest::Kind::OpenFile;
    request.filter = kTextFilesFilter;
    request.filter_index = 1;  // "All files (*.*)"
    request.multiple = true;
    if (!ui_.RunDialog(request)) return;
    for (const std::string& file : request.paths) AppendFirstLine(matrix_, file);
  });
}

// The file commands.
void TForm1::N6Click() { Guarded([this] { matrix::N6Click(state_.model, matrix_.AdvStringGrid1, matrix_.Edit5, ui_); }); }

// Dereferences the three pointers set in the constructor, so those pupils grids must still exist.
PupilGridRefs TForm1::PupilsWindowGrids() {
  return {*pupils_window_.Grid_Pup, *pupils_window_.Grid_Pup2, *pupils_window_.Grid_sociology};
}

// Passes build_teacher_table_ along with the two online grids, which WriteOnLineDataFiles receives
// as targets.
void TForm1::N44Click() {
  Guarded([this] {
    WriteOnLineDataFiles(state_.model, state_.norms, matrix_.AdvStringGrid1, PupilsWindowGrids(), build_teacher_table_,
                         matrix_.GridOnLinePrep, matrix_.GridOnLinePup, ui_);
  });
}

// Fills the two online grids, GridOnLinePrep and GridOnLinePup, through ReadSampleOnLineData.
void TForm1::N45Click() { Guarded([this] { ReadSampleOnLineData(matrix_.GridOnLinePrep, matrix_.GridOnLinePup); }); }

}  // namespace matrix::ui
