/*
 * Builds the pupils' characteristics window in Qt and wires it to its PupilWindow core. The
 * constructor makes one scrolling tab page per entry of PupilPageCaptions, puts the three table
 * views and the chart slots on them, and connects each menu item to a handler that calls into
 * core_ through RunGuarded. On every showing, showEvent builds the chart views, the core fills its
 * data, and Render copies the core's state into the widgets: menu captions, enabled items and
 * pages, table models and charts. The Word and Excel exports both write the core's ASG_Export grid
 * to fixed files in the home folder.
 */
#include "views/ui/formpupil.h"

#include <QAction>
#include <QBuffer>
#include <QChart>
#include <QCloseEvent>
#include <QFont>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QGridLayout>
#include <QPen>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableView>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>
#include <QVBoxLayout>

#include <stdexcept>
#include <vector>

#include "charts/qt/lazychartviews.h"
#include "classdata/windowgrids.h"
#include "grids/qt/stringgridmodel.h"
#include "platform/homefolder.h"
#include "platform/numbertext.h"
#include "platform/qt/plaintext.h"
#include "platform/qt/screenfit.h"
#include "platform/safefile.h"
#include "platform/slotguard.h"
#include "platform/xlsxsheet.h"
#include "views/pupilsummary.h"

namespace views::ui {

using platform::RunGuarded;

namespace {

// Minimum size of every chart view that LazyChartViews creates.
constexpr int kChartMinWidth = 440;
constexpr int kChartMinHeight = 420;

}  // namespace

void AddStatisticsBox(QChart* chart, const charts::Chart& model) {
  const std::vector<std::string> lines = model.StatisticsLines();
  // A chart without the statistics tool gives no lines, so nothing is added to it.
  if (lines.empty()) return;
  QStringList text;
  for (const std::string& line : lines) text << platform::qt::FromUtf8(line);
  // Parented to the chart, so the chart deletes the box, and z-value 10 draws it above the series.
  auto* box = new QGraphicsRectItem(chart);
  box->setBrush(QColor(255, 255, 255, 220));
  box->setPen(QPen(Qt::gray));
  box->setZValue(10);
  auto* label = new QGraphicsSimpleTextItem(text.join('\n'), box);
  label->setPos(4, 2);
  // The label sits at (4, 2) inside the box, and the rect is its bounds grown by 8 and 4, which
  // leaves margins of 4 px left and right and 2 px top and bottom.
  box->setRect(label->boundingRect().adjusted(0, 0, 8, 4));
  // Keeps the box's right edge 4 px inside the plot area's right edge and its top 4 px below the
  // plot area's top.
  auto place = [box](const QRectF& plot) { box->setPos(plot.right() - box->rect().width() - 4, plot.top() + 4); };
  // The chart is the connection's context, so the connection ends when the chart is deleted.
  QObject::connect(chart, &QChart::plotAreaChanged, chart, place);
  // The signal fires only on later changes, so the box is placed once now against the current plot
  // area.
  place(chart->plotArea());
}

bool SaveGridAsExcel(const grids::StringGrid& grid, const std::string& sheet_name, const std::string& file_name) {
  std::vector<platform::XlsxCell> cells;
  for (int row = 0; row < grid.RowCount(); ++row)
    for (int col = 0; col < grid.ColCount(); ++col) {
      // StringGrid::Cell takes the column first and then the row.
      const std::string& text = grid.Cell(col, row);
      // Empty cells are not written and stay blank in the sheet.
      if (text.empty()) continue;
      long double number = 0;
      // The text always goes along; as_number marks the cell for storage as a number. A failed
      // parse leaves number at 0.
      const bool is_number = platform::TryParseReal(text, number);
      cells.push_back({.row = row, .col = col, .text = text, .as_number = is_number, .number = static_cast<double>(number)});
    }
  // Rows go out in order, so constant memory does; a cell the sheet refuses is left out.
  const auto result = platform::SaveXlsxSheet(file_name, sheet_name, cells,
                                                  {.constant_memory = true, .stop_at_cell_error = false});
  using platform::XlsxOutcome;
  if (result.outcome == XlsxOutcome::SheetRefused) throw std::runtime_error("Недопустимое имя листа: " + sheet_name);
  // A file that may not be made there (read-only, a folder in its place) is a save that fails
  // silently, the caller showing success alone; a write that failed half-way is said.
  if (result.outcome == XlsxOutcome::WriteFailed) throw platform::FileWriteError(result.error);
  // Saved gives true; any other outcome not raised above gives false.
  return result.outcome == XlsxOutcome::Saved;
}

std::unique_ptr<QTextDocument> MakeWordDocument(const grids::StringGrid& grid) {
  auto doc = std::make_unique<QTextDocument>();
  const QString family = QStringLiteral("Arial");
  QFont font;
  font.setFamilies({family});
  font.setPointSize(7);
  doc->setDefaultFont(font);
  QTextCursor cursor(doc.get());
  // Each copy after the first starts a new block, so its caption begins below the previous table.
  for (int copy = 0; copy < kWordCopies; ++copy) {
    if (copy > 0) cursor.insertBlock();
    cursor.insertText(kWordCaption);
    QTextTableFormat format;
    format.setCellPadding(1);
    format.setBorder(0.5);
    // Only the first copy gets fixed widths: 200 for the names column and 30 for each other
    // column. Later copies keep the default widths.
    if (copy == 0) {
      QList<QTextLength> widths{QTextLength(QTextLength::FixedLength, 200)};
      for (int col = 1; col < grid.ColCount(); ++col) widths.append(QTextLength(QTextLength::FixedLength, 30));
      format.setColumnWidthConstraints(widths);
    }
    // The table takes the whole grid, including its heading row 0.
    QTextTable* table = cursor.insertTable(grid.RowCount(), grid.ColCount(), format);
    for (int row = 0; row < grid.RowCount(); ++row)
      for (int col = 0; col < grid.ColCount(); ++col)
        table->cellAt(row, col).firstCursorPosition().insertText(QString::fromStdString(grid.Cell(col, row)));
    // Moves the cursor past the table, so the next caption does not land in its last cell.
    cursor.movePosition(QTextCursor::End);
  }
  // The document's default font is not saved with it: every character carries Arial 7 itself.
  // The OpenDocument writer of Qt 6.4 takes the family from the single-family property.
  QTextCharFormat chars;
  chars.setFontFamilies({family});
  chars.setProperty(QTextFormat::OldFontFamily, family);
  chars.setFontPointSize(7);
  // Runs after every copy is inserted, so the merged format reaches every caption and cell.
  // mergeBlockCharFormat also covers the formats of blocks that hold no text.
  cursor.select(QTextCursor::Document);
  cursor.mergeCharFormat(chars);
  cursor.mergeBlockCharFormat(chars);
  return doc;
}

TForm_Pupil::TForm_Pupil(classdata::ClassState& state, platform::Ui& ui, classdata::PupilWindowGrids& grids, QWidget* parent)
    : QMainWindow(parent), ui_(ui), core_(state, grids), charts_(kPupilCharts, QSize(kChartMinWidth, kChartMinHeight)) {
  setObjectName("Form_Pupil");
  setWindowTitle("Индивидуальные характеристики ученика");

  // Each page is a scroll area whose content widget resizes with it, and each content widget has a
  // grid layout. The layouts array is needed only while the window is being built.
  pages_ = new QTabWidget(this);
  setCentralWidget(pages_);
  const auto& captions = PupilPageCaptions();
  std::array<QGridLayout*, kPupilPages> layouts{};
  for (int page = 0; page < kPupilPages; ++page) {
    auto* scroll = new QScrollArea(pages_);
    auto* content = new QWidget(scroll);
    layouts[static_cast<size_t>(page)] = new QGridLayout(content);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    pages_->addTab(scroll, captions[static_cast<size_t>(page)]);
  }
  // A bold heading fills row 0 across both columns of its page.
  auto add_heading = [&](int page, const char* text) {
    auto* label = new QLabel(text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    layouts[static_cast<size_t>(page)]->addWidget(label, 0, 0, 1, 2);
  };
  add_heading(0, "ОБРАЗОВАТЕЛЬНЫЕ ХАРАКТЕРИСТИКИ УЧАЩИХСЯ");
  layouts[0]->addWidget(GridView(grids.Grid_Pup, nullptr), 1, 0, 1, 2);
  add_heading(kPageProfessionTable, "ПРОФЕССИОНАЛЬНЫЕ НАВЫКИ");
  // This view is kept because Render sets the widths of its columns 2 to 5 to zero on every
  // showing.
  grid_pup2_view_ = GridView(grids.Grid_Pup2, nullptr);
  layouts[kPageProfessionTable]->addWidget(grid_pup2_view_, 1, 0, 1, 2);
  // The sociology page has no heading, so its table takes row 0.
  layouts[kPageSociology]->addWidget(GridView(grids.Grid_sociology, nullptr), 0, 0, 1, 2);

  // Charts fill two columns per page, starting at row 1. The nth chart of a page goes to row 1 +
  // n/2, column n%2. For example, the third chart (n = 2) lands at row 2, column 0.
  std::array<int, kPupilPages> placed{};
  for (int i = 0; i < kPupilCharts; ++i) {
    const PupilChartInfo& info = PupilChartTable()[static_cast<size_t>(i)];
    QGridLayout* layout = layouts[static_cast<size_t>(info.page)];
    int& n = placed[static_cast<size_t>(info.page)];
    layout->addWidget(charts_.Place(i, layout->parentWidget()), 1 + n / 2, n % 2);
    ++n;
  }

  QMenuBar* menu = menuBar();
  pupil_menu_ = menu->addMenu("Учащийся");
  individual_menu_ = menu->addMenu("Индивидуально ученик");
  // Items are numbered 1 to kPupilItems, and slot 0 of both arrays stays null. k is captured by
  // value, so each item passes its own number.
  for (int k = 1; k <= kPupilItems; ++k) {
    QAction* text_item = pupil_menu_->addAction(QString::number(k));
    connect(text_item, &QAction::triggered, this, [this, k] { PupilTextClick(k); });
    pupil_items_[static_cast<size_t>(k)] = text_item;
    QAction* ind_item = individual_menu_->addAction(QString::number(k));
    connect(ind_item, &QAction::triggered, this, [this, k] { CreateReaport(k); });
    individual_items_[static_cast<size_t>(k)] = ind_item;
  }
  specialisation_item_ = menu->addAction("Специализация");
  connect(specialisation_item_, &QAction::triggered, this, [this] { N4Click(); });
  QMenu* coding = menu->addMenu("Кодировка");
  coding->addAction("Код ученика для родителей");
  coding->addAction("Индивидуальный код ученика");
  coding->addAction("Экспорт в Exel");
  connect(menu->addAction("Word"), &QAction::triggered, this, [this] { Word1Click(); });
  connect(menu->addAction("Exel"), &QAction::triggered, this, [this] { Exel1Click(); });
  connect(menu->addAction("Выход"), &QAction::triggered, this, [this] { N2Click(); });
  connect(menu->addAction("Выход из программы"), &QAction::triggered, this, [this] { N3Click(); });
  // "Flag" is in no menu: only its shortcut reaches it.
  flag_ = new QAction("Flag", this);
  // Adding the action to the window is what makes its shortcut work while it sits in no menu.
  flag_->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F));
  addAction(flag_);
  connect(flag_, &QAction::triggered, this, [this] { Flag1Click(); });
  // Sets the item captions and visibility before the first showing.
  RefreshPupilMenu();
  platform::qt::FitToScreen(*this, {1100, 780});
}

TForm_Pupil::~TForm_Pupil() = default;

QTableView* TForm_Pupil::GridView(grids::StringGrid& grid, QWidget* parent) {
  // The model is parented to the window, which owns it.
  auto* model = new grids::qt::StringGridModel(grid, this);
  model->SetCellAlignment([](int col, int) -> std::optional<Qt::Alignment> {
    if (col == 0) return std::nullopt;
    return Qt::AlignCenter;
  });
  // The heading row and the names column keep the view's default colour. Other odd rows take
  // kWindowOddRowColor and even rows white; for example, row 3, column 2 is odd.
  model->SetCellColor([](int col, int row) -> std::optional<QColor> {
    if (row == 0 || col == 0) return std::nullopt;
    return QColor::fromRgb(row % 2 ? classdata::kWindowOddRowColor : grids::kWhite);
  });
  // Registers the model in the first free slot of models_, so that Render refreshes it. The slots
  // hold three models; a further model would not be registered.
  for (auto& slot : models_)
    if (slot == nullptr) {
      slot = model;
      break;
    }
  QTableView* view = grids::qt::CreateGridView(model, parent);
  // The names column is 150 px wide and the view is at least 400 px tall.
  view->setColumnWidth(0, 150);
  view->setMinimumHeight(400);
  return view;
}

std::string TForm_Pupil::ExcelFilePath() { return platform::SpreadsheetExportPath(); }

std::string TForm_Pupil::WordFilePath() { return platform::HomeFilePath("MyWordFile.odt"); }

void TForm_Pupil::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Must come before FormShow, because Render shows the charts in these views.
  charts_.Build();
  FormShow();
}

void TForm_Pupil::closeEvent(QCloseEvent* event) {
  // Closing only hides the window and ignores the event, which keeps it for the next opening. The
  // window really closes only while the application is ending.
  if (ui_.Ending()) return event->accept();
  hide();
  event->ignore();
}

void TForm_Pupil::FormShow() {
  // The core builds its data first, then Render copies it into the widgets.
  RunGuarded(ui_, [this] { core_.FormShow(); });
  Render();
}

void TForm_Pupil::RefreshPupilMenu() {
  const classdata::PupilMenu& menu = core_.Grids().pupil_menu;
  // Captions and visibility come from the core's pupil_menu, indexed 1 to kPupilItems like the
  // items.
  for (int k = 1; k <= kPupilItems; ++k) {
    QAction* item = pupil_items_[static_cast<size_t>(k)];
    item->setText(platform::qt::MenuText(menu[static_cast<size_t>(k)].caption));
    item->setVisible(menu[static_cast<size_t>(k)].visible);
  }
}

void TForm_Pupil::Render() {
  RefreshPupilMenu();
  // Sets the width of Grid_Pup2's columns 2 to 5 to zero, which hides them.
  for (int col = 2; col <= 5; ++col) grid_pup2_view_->setColumnWidth(col, 0);
  pupil_menu_->setEnabled(core_.PupilMenuEnabled());
  // Both the menu and its menu-bar action follow the core, so the title greys out too, not only
  // the items.
  pupil_menu_->menuAction()->setEnabled(core_.PupilMenuEnabled());
  specialisation_item_->setEnabled(core_.SpecialisationMenuEnabled());
  for (int page = 0; page < kPupilPages; ++page) pages_->setTabEnabled(page, core_.PageEnabled(page));
  for (auto* model : models_)
    if (model != nullptr) model->Refresh();
  for (int i = 0; i < kPupilCharts; ++i) {
    const charts::Chart& model = core_.ChartAt(i);
    // model refers to the core's own chart, not a copy, so the callback's capture stays valid as
    // long as core_ exists.
    charts_.Show(i, model, [&model](QChart* chart) { AddStatisticsBox(chart, model); });
  }
}

void TForm_Pupil::PupilTextClick(int number) {
  RunGuarded(ui_, [&] { core_.PupilTextClick(number); });
}

void TForm_Pupil::CreateReaport(int number) {
  RunGuarded(ui_, [&] {
    // A returned caption renames that item of "Индивидуально ученик". at() rejects a number
    // outside 0 to kPupilItems.
    if (auto caption = core_.CreateReaport(number))
      individual_items_.at(static_cast<size_t>(number))->setText(platform::qt::MenuText(*caption));
  });
}

void TForm_Pupil::N4Click() {
  RunGuarded(ui_, [this] { core_.N4Click(); });
}

void TForm_Pupil::Exel1Click() {
  RunGuarded(ui_, [this] {
    // The message is shown only for a true result; a false save stays silent.
    if (SaveGridAsExcel(core_.ASG_Export(), "My Stringgrid Data", ExcelFilePath()))
      ui_.InfoMessage("StringGrid saved!");
  });
}

void TForm_Pupil::Word1Click() {
  RunGuarded(ui_, [this] {
    const auto doc = MakeWordDocument(core_.ASG_Export());
    const std::string path = WordFilePath();
    // The writer does not report failed writes of its own file: the document is made in memory
    // and the safe writer puts those bytes in place.
    QBuffer odt;
    odt.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&odt, "odf");
    // An empty buffer also counts as a failed write.
    if (!writer.write(doc.get()) || odt.data().isEmpty())
      throw platform::FileWriteError(platform::FileWriteFailedMessage(path));
    platform::WriteFileReplacing(path, std::string_view(odt.data().constData(), static_cast<size_t>(odt.data().size())));
    // The document is left open for the user, or the user is told where it is.
    if (!ui_.OpenWrittenDocument(path)) ui_.InfoMessage(views::WordSavedMessage(path));
  });
}

void TForm_Pupil::N3Click() { ui_.TerminateApplication(); }

void TForm_Pupil::Flag1Click() {
  // The core takes the Ui to show its own dialogs or messages.
  RunGuarded(ui_, [this] { core_.Flag1Click(ui_); });
}

}  // namespace views::ui
