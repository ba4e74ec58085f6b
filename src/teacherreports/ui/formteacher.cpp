/*
 * Shows the teachers' tables and charts in a tabbed window whose state is held by the
 * TeacherWindow core. TeacherGridModel puts a core grid into a Qt view, taking colours, bold text
 * and hints from callbacks into the core. Each handler passes the event to the core, most of them
 * through RunGuarded, and then calls Render, which copies visibility, chart choices and grid
 * contents from the core back to the widgets. The chart views are made when the window is shown.
 * showEvent hooks charts 49 and 50 into eventFilter so that their clicks reach Chart49Click.
 * Closing the window only hides it until the ui reports that the program is ending.
 */
#include "teacherreports/ui/formteacher.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <functional>

#include "charts/qt/lazychartviews.h"
#include "grids/qt/stringgridmodel.h"
#include "platform/qt/screenfit.h"
#include "platform/slotguard.h"

namespace teacherreports::ui {

using platform::RunGuarded;

// A grid model that adds the window's text colours, bold cells, centring and hints.
class TeacherGridModel : public grids::qt::StringGridModel {
 public:
  using Look = std::function<CellLook(int col, int row)>;
  using Hint = std::function<std::string(int col, int row)>;

  // Look gives each cell's colours and bold flag. The colours are integers that are reinterpreted
  // as QRgb. Hint may be an empty function.
  TeacherGridModel(grids::StringGrid& grid, Look look, Hint hint, QObject* parent)
      : StringGridModel(grid, parent), look_(std::move(look)), hint_(std::move(hint)) {
    // Every column but the first is centred.
    SetCellAlignment([](int col, int) -> std::optional<Qt::Alignment> {
      if (col == 0) return std::nullopt;
      return Qt::AlignCenter;
    });
    // Only a look that has a brush sets the cell's background; otherwise the base model's colour
    // stays.
    SetCellColor([this](int col, int row) -> std::optional<QColor> {
      const CellLook l = look_(col, row);
      if (!l.brush) return std::nullopt;
      return QColor::fromRgb(static_cast<QRgb>(*l.brush));
    });
  }

  // The look callback is asked again for every role and cell the view requests, so its answers
  // must be cheap and up to date. Display text and every other role come from the base string-grid
  // model.
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    if (role == Qt::ForegroundRole) {
      const CellLook l = look_(index.column(), index.row());
      if (l.text) return QColor::fromRgb(static_cast<QRgb>(*l.text));
      return {};
    }
    if (role == Qt::FontRole) {
      // The bold font is a default QFont with bold set, not a copy of the view's font.
      if (!look_(index.column(), index.row()).bold) return {};
      QFont font;
      font.setBold(true);
      return font;
    }
    if (role == Qt::ToolTipRole) {
      // The mark-distribution grid passes an empty Hint, so it has no tooltips; an empty string
      // from a hint also means no tooltip.
      const std::string hint = hint_ ? hint_(index.column(), index.row()) : std::string();
      if (hint.empty()) return {};
      return QString::fromStdString(hint);
    }
    return StringGridModel::data(index, role);
  }

 private:
  Look look_;
  Hint hint_;
};

namespace {

const char* const kTitle = "ТАБЛИЦА ОСНОВНЫХ ПРОФЕССИОНАЛЬНЫХ ПОКАЗАТЕЛЕЙ ПРЕПОДАВАТЕЛЕЙ";

const char* const kExplanation =
    "Показатели приведены к абсолютной 20-балльной шкале, по которой 10 баллов соответствует "
    "среднестатистическому значению для данного предмета и возраста.   Красным шрифтом помечены "
    "низкие качественные показатели.";

const char* const kLegend =
    "  Балл5   - средний балл в традиционной 5-балльной шкале\n"
    "  Балл20  - средний балл в 20-балльной шкале\n"
    "  БлОпт   - оптимальная отметка в 5-балльной шкале\n"
    "  ДНмин   - среднее время подготовки в минутах\n"
    "  ДН20    - среднее время подготовки в 20-балльной шкале\n"
    "  ВНмин   - концентрация внимания в минутах\n"
    "  КВН%    - концентрация внимания в % от урока\n"
    "  Инт20   - интерес к предмету в 20-балльной шкале\n"
    "  Инт100  - интерес к предмету в 100-балльной шкале\n"
    "  Отн     - отношение к преподавателю\n"
    "  ОтСтр   - относительная строгость\n"
    "  АбсСтр  - абсолютная строгость\n"
    "  ЭфУр    - эффективность уроков\n"
    "  Треб    - требовательность\n"
    "  Трев    - школьная тревожность\n"
    "  Знания  - знания за единицу нагрузки\n"
    "  ЛюбПр   - наиболее любимые преподаватели\n"
    "  ТребПр  - наиболее требовательные преподаватели\n"
    "  RОбр    - образовательный рейтинг\n"
    "  RВосп   - воспитательный рейтинг\n"
    "  R            - общий рейтинг";

// Word wrap is always on so the long Russian captions fit the page width. The bold variant copies
// the label's own font to keep its size.
QLabel* Label(const QString& text, QWidget* parent, bool bold = false) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

}  // namespace

TForm_Teacher::TForm_Teacher(classdata::ClassState& state, platform::Ui& ui, classdata::TeacherWindowGrids& grids,
                             QWidget* parent)
    : QMainWindow(parent), ui_(ui), core_(state, grids), charts_(kTeacherCharts + 1, QSize(380, 240)) {
  setObjectName("Form_Teacher");
  setWindowTitle("Характеристики преподавателей");

  pages_ = new QTabWidget(this);
  setCentralWidget(pages_);

  // Table tab, with the pop-up chart panel over the grid.
  auto* table_page = new QWidget(pages_);
  auto* table_layout = new QVBoxLayout(table_page);
  table_layout->addWidget(Label(kTitle, table_page, true));
  table_layout->addWidget(Label(kExplanation, table_page));
  table_layout->addWidget(Label("(Для вывода в графическом виде - кликнуть по характеристике. Для возврата к "
                                "таблице - кликнуть по графику.)",
                                table_page));
  // In this grid each row is an indicator, so hints go by row; in the sort grid below each column
  // is an indicator, so hints go by column.
  grid5_model_ = new TeacherGridModel(
      core_.AdvStringGrid5(), [this](int c, int r) { return core_.AdvStringGrid5Look(c, r); },
      [](int, int r) { return TeacherWindow::IndicatorRowHint(r); }, this);
  grid5_view_ = grids::qt::CreateGridView(grid5_model_, table_page);
  grid5_view_->setColumnWidth(0, 230);
  table_layout->addWidget(grid5_view_, 1);
  // The panel is a child of the table page but is not in its layout, so it can float over the
  // grid. Render places it and raises it. The event filter on the frame lets a click on its border
  // close it too.
  shader4_ = new QFrame(table_page);
  shader4_->setFrameShape(QFrame::Box);
  shader4_->setAutoFillBackground(true);
  auto* shader_layout = new QVBoxLayout(shader4_);
  // Place gives a slot for chart 49. The chart view itself only exists after the first show, so
  // ChartView(49) is null before that.
  shader_layout->addWidget(charts_.Place(49, shader4_));
  shader4_->installEventFilter(this);
  shader4_->hide();
  pages_->addTab(table_page, QString::fromStdString(TeacherWindow::TabCaption(0)));

  // Sort tab.
  auto* sort_page = new QWidget(pages_);
  auto* sort_layout = new QGridLayout(sort_page);
  sort_layout->addWidget(Label(QString(kTitle) + " (для сортировки данных и построения гистограмм нажмите по "
                                                 "заголовку столбца)",
                               sort_page, true),
                         0, 0, 1, 2);
  sort_layout->addWidget(Label("Для получения подробной информации о качестве работы преподавателя - кликните "
                               "по названию  предмета",
                               sort_page),
                         1, 0, 1, 2);
  prep_model_ = new TeacherGridModel(
      core_.Grid_Prep_Copy(), [this](int c, int r) { return core_.Grid_Prep_CopyLook(c, r); },
      [](int c, int) { return TeacherWindow::PrepColumnHint(c); }, this);
  // Row 0 of this view is the header row. The click handler below treats a click there as a sort
  // request.
  prep_view_ = grids::qt::CreateGridView(prep_model_, sort_page);
  sort_layout->addWidget(prep_view_, 2, 0, 1, 2);
  sort_layout->addWidget(charts_.Place(50, sort_page), 3, 0);
  auto* legend_box = new QWidget(sort_page);
  auto* legend_layout = new QVBoxLayout(legend_box);
  legend_layout->addWidget(Label("Условные обозначения", legend_box, true));
  auto* legend = new QPlainTextEdit(kLegend, legend_box);
  legend->setReadOnly(true);
  legend_layout->addWidget(legend);
  sort_layout->addWidget(legend_box, 3, 1);
  sort_layout->setRowStretch(2, 1);
  sort_layout->setRowStretch(3, 1);
  pages_->addTab(sort_page, QString::fromStdString(TeacherWindow::TabCaption(1)));

  // Each ChartPage tab lays out the listed chart numbers two to a row.
  pages_->addTab(ChartPage({23, 24, 25}, 2), QString::fromStdString(TeacherWindow::TabCaption(2)));

  // Mark distributions: the whole class, then each subject's bars and pie, and the national table.
  auto* marks_scroll = new QScrollArea(pages_);
  auto* marks_page = new QWidget(marks_scroll);
  auto* marks_layout = new QGridLayout(marks_page);
  marks_layout->addWidget(Label("РАСПРЕДЕЛЕНИЕ ОТМЕТОК", marks_page, true), 0, 0, 1, 4);
  marks_layout->addWidget(charts_.Place(26, marks_page), 1, 0);
  marks_layout->addWidget(charts_.Place(21, marks_page), 1, 1);
  grid1_model_ = new TeacherGridModel(
      core_.AdvStringGrid1(), [this](int c, int r) { return core_.AdvStringGrid1Look(c, r); }, {}, this);
  grid1_view_ = grids::qt::CreateGridView(grid1_model_, marks_page);
  grid1_view_->setColumnWidth(0, 160);
  // Leaves room for twelve 22-pixel rows plus 4 pixels, that is 268 pixels, before the view has to
  // scroll.
  grid1_view_->setMinimumHeight(12 * 22 + 4);
  marks_layout->addWidget(grid1_view_, 1, 2, 1, 2);
  // Puts two subjects on each grid row, starting at row 2, with chart s and chart 10 + s side by
  // side. For example, s = 1 takes row 2, columns 0 and 1; s = 2 takes row 2, columns 2 and 3; s =
  // 3 takes row 3, columns 0 and 1.
  for (int s = 1; s <= classdata::kSubjects; ++s) {
    const int row = 2 + (s - 1) / 2;
    const int col = ((s - 1) % 2) * 2;
    marks_layout->addWidget(charts_.Place(s, marks_page), row, col);
    marks_layout->addWidget(charts_.Place(10 + s, marks_page), row, col + 1);
  }
  marks_scroll->setWidget(marks_page);
  marks_scroll->setWidgetResizable(true);
  pages_->addTab(marks_scroll, QString::fromStdString(TeacherWindow::TabCaption(3)));

  pages_->addTab(ChartPage({27, 28, 29}, 2), QString::fromStdString(TeacherWindow::TabCaption(4)));
  pages_->addTab(ChartPage({30, 31, 32, 33}, 2), QString::fromStdString(TeacherWindow::TabCaption(5)));
  pages_->addTab(ChartPage({22, 34, 35, 36, 37}, 2), QString::fromStdString(TeacherWindow::TabCaption(6)));
  pages_->addTab(ChartPage({41, 42}, 2), QString::fromStdString(TeacherWindow::TabCaption(7)));
  pages_->addTab(ChartPage({38, 39, 40, 46}, 2), QString::fromStdString(TeacherWindow::TabCaption(8)));
  pages_->addTab(ChartPage({47, 48}, 2), QString::fromStdString(TeacherWindow::TabCaption(9)));
  pages_->addTab(ChartPage({43, 44, 45}, 2), QString::fromStdString(TeacherWindow::TabCaption(10)));

  QMenuBar* menu = menuBar();
  connect(menu->addAction("Отчет"), &QAction::triggered, this, [this] { N1Click(); });
  QMenu* attestation = menu->addMenu("Аттестация");
  // The menu items are stored by subject number 1 to kSubjects and slot 0 stays null. Render
  // relies on this indexing when it hides the items of subjects that are not shown.
  for (int s = 1; s <= classdata::kSubjects; ++s) {
    QAction* item = attestation->addAction(QString::fromStdString(TeacherWindow::SubjectFullName(s)));
    connect(item, &QAction::triggered, this, [this, s] { AttestationClick(s); });
    attestation_items_[static_cast<size_t>(s)] = item;
  }
  connect(menu->addAction("Сохранить"), &QAction::triggered, this, [this] { N2Click(); });
  connect(menu->addAction("Выход"), &QAction::triggered, this, [this] { N3Click(); });
  connect(menu->addAction("Выход из программы"), &QAction::triggered, this, [this] { N14Click(); });

  connect(grid5_view_, &QTableView::clicked, this,
          [this](const QModelIndex& index) { AdvStringGrid5ButtonClick(index.column(), index.row()); });
  // Row 0 holds the column headers and starts a sort; any other cell is a button click at that
  // column and row.
  connect(prep_view_, &QTableView::clicked, this, [this](const QModelIndex& index) {
    if (index.row() == 0) Grid_Prep_CopyClickSort(index.column());
    else Grid_Prep_CopyButtonClick(index.column(), index.row());
  });
  // The first Render runs before any chart view exists; it sets up the grids, the column widths
  // and the panel's hidden state.
  Render();
  platform::qt::FitToScreen(*this, {1200, 800});
}

TForm_Teacher::~TForm_Teacher() = default;

// Chart i of the list goes to row i / columns, column i % columns. With five charts and two
// columns the positions are (0,0), (0,1), (1,0), (1,1), (2,0).
QWidget* TForm_Teacher::ChartPage(std::initializer_list<int> charts, int columns) {
  auto* page = new QWidget(pages_);
  auto* layout = new QGridLayout(page);
  int i = 0;
  for (int number : charts) {
    layout->addWidget(charts_.Place(number, page), i / columns, i % columns);
    ++i;
  }
  return page;
}

// Only mouse presses count. The chart views are null-checked because they appear only after the
// first show. The event is always passed on to the base filter, so the click is not swallowed.
bool TForm_Teacher::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    // Chart49Click is bound to both charts; a click on the panel hides it as well.
    const bool popup = watched == shader4_ || (ChartView(49) && watched == ChartView(49)->viewport());
    const bool sort = ChartView(50) && watched == ChartView(50)->viewport();
    if (popup || sort) Chart49Click();
  }
  return QMainWindow::eventFilter(watched, event);
}

// The base show runs first, then the chart views are built. Views 49 and 50 get this window as
// their viewport's event filter. FormShow runs last, so the core's refresh finds the views in
// place.
void TForm_Teacher::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Clicks on charts 49 and 50 reach Chart49Click through eventFilter.
  charts_.Build([this](int number, QChartView* view) {
    if (number != 49 && number != 50) return;
    view->viewport()->installEventFilter(this);
    view->setMouseTracking(true);
  });
  FormShow();
}

// Unless the program is ending, closing only hides the window and ignores the event. The window
// and its core then survive for the next showing; N3Click goes through this path too.
void TForm_Teacher::closeEvent(QCloseEvent* event) {
  if (ui_.Ending()) return event->accept();
  hide();
  event->ignore();
}

// The core recomputes first; Render then shows its result.
void TForm_Teacher::FormShow() {
  RunGuarded(ui_, [this] { core_.FormShow(); });
  Render();
}

// A subject the core hides loses its attestation menu item and both of its distribution charts.
// Each chart number is then shown with the content the core picks through ChartNo.
void TForm_Teacher::Render() {
  for (int s = 1; s <= classdata::kSubjects; ++s) {
    const bool visible = core_.SubjectVisible(s);
    attestation_items_[static_cast<size_t>(s)]->setVisible(visible);
    charts_.PlaceOf(s)->setVisible(visible);
    charts_.PlaceOf(10 + s)->setVisible(visible);
  }
  for (int n = 1; n <= kTeacherCharts; ++n) charts_.Show(n, core_.ChartNo(n));
  grid5_model_->Refresh();
  prep_model_->Refresh();
  grid1_model_->Refresh();
  // The sort grid's widths are set again on every render: 85 for the name column, 54 for each of
  // columns 1 to 21, and 40 and 29 for the last two.
  prep_view_->setColumnWidth(0, 85);
  for (int col = 1; col <= 21; ++col) prep_view_->setColumnWidth(col, 54);
  prep_view_->setColumnWidth(22, 40);
  prep_view_->setColumnWidth(23, 29);
  // The grid and the panel share the table page as parent, so the grid's geometry serves as the
  // panel's. adjusted(40, 10, -40, -10) insets it, turning a grid at (0, 100) of size 800x400 into
  // a panel at (40, 110) of size 720x380.
  if (core_.Shader4Visible()) {
    shader4_->setGeometry(grid5_view_->geometry().adjusted(40, 10, -40, -10));
    shader4_->raise();
  }
  shader4_->setVisible(core_.Shader4Visible());
}

void TForm_Teacher::AdvStringGrid5ButtonClick(int col, int row) {
  RunGuarded(ui_, [&] { core_.AdvStringGrid5ButtonClick(col, row); });
  Render();
}

void TForm_Teacher::Grid_Prep_CopyClickSort(int col) {
  RunGuarded(ui_, [&] {
    // The grid sorts itself by the clicked column before it reports the click.
    core_.Grid_Prep_Copy().SortRowsByColumn(col, true);
    core_.Grid_Prep_CopyClickSort(col);
  });
  Render();
}

void TForm_Teacher::Grid_Prep_CopyButtonClick(int col, int row) {
  // This click opens a detail view through the core and the ui, so the window itself is not
  // re-rendered.
  RunGuarded(ui_, [&] { core_.Grid_Prep_CopyButtonClick(col, row, ui_); });
}

// Unlike the other handlers, this one is called straight from eventFilter and is not wrapped in
// RunGuarded. The core decides whether the panel stays up, and Render shows or hides it.
void TForm_Teacher::Chart49Click() {
  core_.Chart49Click();
  Render();
}

void TForm_Teacher::N1Click() {
  RunGuarded(ui_, [this] { core_.N1Click(); });
}

void TForm_Teacher::AttestationClick(int subject) {
  RunGuarded(ui_, [&] { core_.AttestationClick(subject); });
}

void TForm_Teacher::N2Click() {
  RunGuarded(ui_, [this] { core_.N2Click(); });
}

// Ends the program, which is what lets closeEvent accept instead of hiding.
void TForm_Teacher::N14Click() { ui_.TerminateApplication(); }

}  // namespace teacherreports::ui
