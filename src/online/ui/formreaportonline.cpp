/*
 * Builds the main window and runs its handlers. The typed code goes through OnLineFetch into the
 * shared class state's two online grids, and each match that comes back is prepared and handed to
 * the report opener. The visible part is a title, the entry field, two styled buttons and an
 * unmarked corner button. Lists, grids, a text buffer and further buttons are built hidden and
 * kept with their handlers. While a request runs, InputBlock sets request_running_ and makes the
 * window an application-wide event filter, so eventFilter drops this window's input and closeEvent
 * holds a close back. The hidden grid views read state_ through two models, so each change to the
 * state grids must be followed by RefreshGrids.
 */
#include "online/ui/formreaportonline.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include <limits>

#include "classdata/ui/formconst.h"
#include "grids/qt/stringgridmodel.h"
#include "online/downloadlist.h"
#include "online/gridtext.h"
#include "online/onlinetables.h"
#include "platform/codepage.h"
#include "platform/httpclient.h"
#include "platform/localaddress.h"
#include "platform/qt/busycursor.h"
#include "platform/qt/screenfit.h"
#include "platform/qt/windowregistry.h"
#include "platform/slotguard.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace online::ui {
namespace {

// The window's colour, stored as 2959646 (blue-green-red): a dark slate.
const QColor kWindowColor(0x1E, 0x29, 0x2D);

// Shared by the two visible buttons, "Сформировать отчет" and "Выйти". The corner button gets its
// own sheet, so it does not look like a button.
const char* kGlassButtonStyle =
    "QPushButton {"
    "  color: white; font-size: 12pt; font-weight: bold;"
    "  border: 1px solid #7FA6B8; border-radius: 10px;"
    "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    "    stop:0 #8FB7C9, stop:0.49 #4E7F96, stop:0.5 #2F6079, stop:1 #3E7A94);"
    "}"
    "QPushButton:hover { border: 1px solid #D8EEF8; }"
    "QPushButton:pressed {"
    "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2F6079, stop:1 #8FB7C9);"
    "}"
    "QPushButton:focus { border: 2px solid #E8F6FF; }";

// The button belongs to parent, like every control here, and is built invisible. It still needs a
// connect to reach its handler.
QPushButton* HiddenButton(const char* name, const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setVisible(false);
  return b;
}

}  // namespace

// Keeps the window from taking clicks or typing while a request runs. Input that arrived during
// the synchronous download is dropped before the window takes input again. Message boxes and the
// report windows opened meanwhile are windows of their own and keep their input.
class TFormReaportOnLine::InputBlock {
 public:
  // From here on, each event in the application first passes this window's eventFilter, which
  // drops input for widgets of this window while request_running_ is true.
  explicit InputBlock(TFormReaportOnLine& w) : w_(w) {
    w_.request_running_ = true;
    qApp->installEventFilter(&w_);
  }
  ~InputBlock() {
    // The queued events are processed while the filter and the flag are still in place, so clicks
    // and keys that piled up during the request are dropped rather than delivered afterwards.
    // Removing the filter first would let them through.
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&w_);
    w_.request_running_ = false;
  }
  InputBlock(const InputBlock&) = delete;
  InputBlock& operator=(const InputBlock&) = delete;

 private:
  TFormReaportOnLine& w_;
};

// Passes downloads through the hidden download buffer Memo1: each body is checked, then the start
// of it is mirrored there (a body at the size cap costs the buffer no more than a small one), and
// the buffer is emptied once the body has been read (by the next download, or by the caller when
// the request is done).
class TFormReaportOnLine::MemoHttp : public platform::HttpClient {
 public:
  MemoHttp(platform::HttpClient& http, QPlainTextEdit* memo) : http_(http), memo_(memo) {}
  // The buffer is emptied before the request, so a failed download or a body that
  // CheckDownloadedBody rejects leaves it empty rather than holding the previous body.
  std::string Get(const std::string& url, platform::HttpDeadline deadline) override {
    memo_->clear();
    std::string body = http_.Get(url, deadline);
    CheckDownloadedBody(body);
    memo_->setPlainText(QString::fromStdString(MemoMirrorText(body)));
    return body;
  }

 private:
  platform::HttpClient& http_;
  QPlainTextEdit* memo_;
};

// The server address starts at platform::ServerBaseUrl() and may later be replaced through
// SetServerUrl. Requests made after that use the new address.
TFormReaportOnLine::TFormReaportOnLine(classdata::ClassState& state, platform::Ui& ui, platform::HttpClient& http,
                                       QWidget* parent)
    : QMainWindow(parent), state_(state), ui_(ui), http_(http), server_url_(platform::ServerBaseUrl()) {
  setObjectName("FormReaportOnLine");
  setWindowTitle("Введите код школьника");
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kWindowColor);
  setPalette(pal);
  setAutoFillBackground(true);

  auto* central = new QWidget(this);
  central->setObjectName("central");
  setCentralWidget(central);
  BuildVisibleControls(central);
  BuildHiddenControls(central);

  // The first size is the one wanted and the second the smallest allowed, so the height may shrink
  // from 730 to 715 on a small screen.
  platform::qt::FitToScreen(*this, {kWidth, kHeight}, {kWidth, kMinHeight});
}

void TFormReaportOnLine::BuildVisibleControls(QWidget* central) {
  auto* layout = new QVBoxLayout(central);
  // With stretches of 3 above and 4 below, the title, field and buttons sit a little above the
  // middle of the window.
  layout->addStretch(3);

  sLabelFX9_ = new QLabel("Введите код ученика", central);
  sLabelFX9_->setObjectName("sLabelFX9");
  QFont title_font("Arial");
  title_font.setPointSize(28);
  title_font.setBold(true);
  title_font.setItalic(true);
  sLabelFX9_->setFont(title_font);
  QPalette label_pal = sLabelFX9_->palette();
  label_pal.setColor(QPalette::WindowText, QColor(0xE8, 0xF2, 0xF6));
  sLabelFX9_->setPalette(label_pal);
  auto* shadow = new QGraphicsDropShadowEffect(sLabelFX9_);
  shadow->setOffset(3, 3);
  shadow->setBlurRadius(4);
  shadow->setColor(Qt::black);
  sLabelFX9_->setGraphicsEffect(shadow);
  layout->addWidget(sLabelFX9_, 0, Qt::AlignHCenter);
  layout->addSpacing(24);

  edit1_ = new QLineEdit(central);
  edit1_->setObjectName("Edit1");
  QFont edit_font = edit1_->font();
  edit_font.setPointSize(18);
  edit1_->setFont(edit_font);
  edit1_->setFixedSize(420, 44);
  edit1_->setAlignment(Qt::AlignCenter);
  // Lifts QLineEdit's default limit of 32767 characters, so any length is typed and left for the
  // decoding to judge.
  edit1_->setMaxLength(std::numeric_limits<int>::max());
  layout->addWidget(edit1_, 0, Qt::AlignHCenter);
  layout->addSpacing(36);

  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  get_reaport_ = new QPushButton("Сформировать отчет", central);
  get_reaport_->setObjectName("AdvGlassButGetReaport");
  get_reaport_->setToolTip("Общая информация о проводимых исследованиях.");
  get_reaport_->setFixedSize(260, 48);
  get_reaport_->setStyleSheet(kGlassButtonStyle);
  buttons->addWidget(get_reaport_);
  buttons->addSpacing(40);
  exit_ = new QPushButton("Выйти", central);
  exit_->setObjectName("AdvGlassButtonExit");
  exit_->setToolTip("Выход.");
  exit_->setFixedSize(160, 48);
  exit_->setStyleSheet(kGlassButtonStyle);
  buttons->addWidget(exit_);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  layout->addStretch(4);

  // The corner button is drawn in the window's own colour, so only who knows of it finds it.
  corner_ = new QPushButton(central);
  corner_->setObjectName("AdvGlassButton1");
  // The button is placed outside any layout, at fixed coordinates in the top-left corner. With no
  // focus, Tab never reaches it, so it can only be clicked.
  corner_->setGeometry(0, 0, 16, 15);
  corner_->setFlat(true);
  corner_->setFocusPolicy(Qt::NoFocus);
  corner_->setStyleSheet(QString("QPushButton { border: none; background: %1; }").arg(kWindowColor.name()));

  // The tab order is the entry field, then the report button, then exit.
  setTabOrder(edit1_, get_reaport_);
  setTabOrder(get_reaport_, exit_);

  connect(get_reaport_, &QPushButton::clicked, this, [this] { AdvGlassButGetReaportClick(); });
  connect(exit_, &QPushButton::clicked, this, [this] { AdvGlassButtonExitClick(); });
  connect(corner_, &QPushButton::clicked, this, [this] { AdvGlassButton1Click(); });
}

void TFormReaportOnLine::BuildHiddenControls(QWidget* central) {
  memo1_ = new QPlainTextEdit(central);
  memo1_->setObjectName("Memo1");
  memo1_->setFixedWidth(228);
  memo1_->setVisible(false);

  // Columns are set only when the grid has none, so a grid already filled keeps its own column
  // count.
  if (state_.GridOnLinePrep.ColCount() == 0) state_.GridOnLinePrep.SetColCount(kPrepColumns);
  // Each model wraps a grid in state_ itself. Code that changes those grids must call RefreshGrids
  // for the views to match.
  prep_model_ = new grids::qt::StringGridModel(state_.GridOnLinePrep, this);
  auto* prep_view = grids::qt::CreateGridView(prep_model_, central);
  prep_view->setObjectName("GridOnLinePrep");
  prep_view->setVisible(false);
  pup_model_ = new grids::qt::StringGridModel(state_.GridOnLinePup, this);
  auto* pup_view = grids::qt::CreateGridView(pup_model_, central);
  pup_view->setObjectName("GridOnLinePup");
  pup_view->setVisible(false);

  edit8_ = new QLineEdit(central);
  edit8_->setObjectName("Edit8");
  edit8_->setVisible(false);

  // Each entry builds one caption label and one list and writes the new list into the member that
  // combo points at.
  struct ListSpec {
    QComboBox** combo;
    const char* name;
    const char* label_name;
    const char* caption;
  };
  const ListSpec lists[] = {
      {&combo_reg_, "ComboBoxReg", "LabelReg", "Регион"},
      {&combo_city_, "ComboBoxCity", "LabelCity", "Город"},
      {&combo_school_, "ComboBoxSchool", "LabelSchool", "Номер школы"},
      {&combo_class_, "ComboBoxClass", "LabelClass", "Класс"},
      {&combo_pot_, "ComboBoxPot", "LabelPot", "Литера"},
  };
  for (const auto& l : lists) {
    auto* label = new QLabel(l.caption, central);
    label->setObjectName(l.label_name);
    label->setVisible(false);
    auto* combo = new QComboBox(central);
    combo->setObjectName(l.name);
    combo->setEditable(true);
    combo->setVisible(false);
    *l.combo = combo;
  }
  combo_pot_->addItems({"А", "Б", "В", "Г", "Д", "Е", "Ж", "З", "И"});
  // Adding items to an empty list selects the first, so all five are set back to no selection
  // here.
  for (QComboBox* c : {combo_reg_, combo_city_, combo_school_, combo_class_, combo_pot_}) c->setCurrentIndex(-1);
  // Each list after the region stays disabled until the list before it changes its text, through
  // the ComboBox*Change handlers. The filter lets eventFilter see their key presses.
  for (QComboBox* c : {combo_city_, combo_school_, combo_class_, combo_pot_}) {
    c->setEnabled(false);
    c->installEventFilter(this);
  }
  connect(combo_reg_, &QComboBox::currentTextChanged, this, [this] { ComboBoxRegChange(); });
  connect(combo_city_, &QComboBox::currentTextChanged, this, [this] { ComboBoxCityChange(); });
  connect(combo_school_, &QComboBox::currentTextChanged, this, [this] { ComboBoxSchoolChange(); });
  connect(combo_class_, &QComboBox::currentTextChanged, this, [this] { ComboBoxClassChange(); });
  connect(combo_pot_, &QComboBox::currentTextChanged, this, [this] { ComboBoxPotChange(); });

  auto* get_online = HiddenButton("AdvGlassButtonGetReaportOnLine", "Получить отчет через интернет", central);
  auto* reaport_online = HiddenButton("AdvGlassButReaportOnLine", "Получить отчет через интернет", central);
  auto* button0 = HiddenButton("Button0", "Button0", central);
  auto* button2 = HiddenButton("Button2", "Button2", central);
  auto* get_ip = HiddenButton("But_GetIP", "But_GetIP", central);
  auto* screen = HiddenButton("BtScreen", "BtScreen", central);
  connect(get_online, &QPushButton::clicked, this, [this] { AdvGlassButtonGetReaportOnLineClick(); });
  connect(reaport_online, &QPushButton::clicked, this, [this] { AdvGlassButReaportOnLineClick(); });
  connect(button0, &QPushButton::clicked, this, [this] { Button0Click(); });
  connect(button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(get_ip, &QPushButton::clicked, this, [this] { But_GetIPClick(); });
  connect(screen, &QPushButton::clicked, this, [this] { BtScreenClick(); });
}

// Handlers run their bodies through platform::RunGuarded with this window's ui_.
void TFormReaportOnLine::Guarded(const std::function<void()>& fn) { platform::RunGuarded(ui_, fn); }

void TFormReaportOnLine::RefreshGrids() {
  prep_model_->Refresh();
  pup_model_->Refresh();
}

// Called on every activation, not only the first one, before the base class handles the event.
bool TFormReaportOnLine::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) FormActivate();
  return QMainWindow::event(e);
}

// FormShow runs only on the first show. Later shows, such as after a minimise, skip it.
void TFormReaportOnLine::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  if (!shown_once_) {
    shown_once_ = true;
    FormShow();
  }
}

// A close is refused while a request runs and is only recorded. AdvGlassButGetReaportClick calls
// close() again once its input block has ended.
void TFormReaportOnLine::closeEvent(QCloseEvent* e) {
  if (request_running_) {
    // Kept until the request has ended; the window stays meanwhile.
    close_requested_ = true;
    e->ignore();
    return;
  }
  // Closing the main window ends the program, even with report windows open.
  e->accept();
  ui_.TerminateApplication();
}

// This sees two kinds of events: those for the four filtered lists, and, during a request, every
// event in the application. Input for other windows, such as message boxes and report windows, and
// for objects that are not widgets, passes through.
bool TFormReaportOnLine::eventFilter(QObject* watched, QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride: {
      if (request_running_) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Returning true drops the event, so the widget never sees it.
        if (widget != nullptr && widget->window() == this) return true;
      }
      if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // A true result drops the key, so the up and down arrows cannot change these lists.
        if (watched == combo_city_) return ComboBoxCityKeyDown(key);
        if (watched == combo_school_) return ComboBoxSchoolKeyDown(key);
        if (watched == combo_class_) return ComboBoxClassKeyDown(key);
        if (watched == combo_pot_) return ComboBoxPotKeyDown(key);
      }
      break;
    }
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, e);
}

void TFormReaportOnLine::FormShow() {
  Guarded([this] {
    // Both grids are sorted on their first column before the views are refreshed to show them.
    state_.GridOnLinePup.SortRowsByColumn(0, true);
    state_.GridOnLinePrep.SortRowsByColumn(0, true);
    RefreshGrids();
    edit1_->setFocus();
  });
}

void TFormReaportOnLine::FormActivate() {
  Guarded([this] {
    // Each activation forgets the pupil key and empties all five lists.
    state_.model.PupilKey.clear();
    for (QComboBox* c : {combo_reg_, combo_city_, combo_school_, combo_class_, combo_pot_}) {
      // Without the blocker, the text change would run the ComboBox*Change handlers and enable the
      // next lists again.
      const QSignalBlocker block(c);
      c->setCurrentIndex(-1);
      c->setEditText(QString());
    }
    if (!activated_once_) {
      activated_once_ = true;
      // Runs the first-activation handler at most once, and only if one was set.
      if (first_activation_) first_activation_();
    }
  });
}

void TFormReaportOnLine::AdvGlassButGetReaportClick() {
  // A second click during a request returns at once instead of starting a nested request.
  if (request_running_) return;
  {
    // The inner scope ends the block before close_requested_ is checked, so request_running_ is
    // false again and the later close() is accepted.
    InputBlock block(*this);
    Guarded([this] {
      try {
        const std::string code = edit1_->text().toStdString();
        MemoHttp http(http_, memo1_);
        OnlineRequestResult result;
        try {
          // The window stays unresponsive for up to 20 s, both tables together; the cursor says so. It is back before a
          // message box or a report window shows.
          const platform::qt::BusyCursor busy;
          result = OnLineFetch(state_, http, code, combo_pot_->currentText().toStdString(), server_url_);
        } catch (...) {
          // Refreshes the views so they show whatever the state grids hold after the failure,
          // before the error goes on up.
          RefreshGrids();
          throw;
        }
        if (result.loaded) memo1_->clear();  // both bodies have been read
        RefreshGrids();
        // Every match opens a window of its own; an error while one builds stops the rest.
        for (const ReportMatch& match : result.matches) {
          // Each match is first prepared in state_ and then opened. The prepared model is what the
          // new window reads.
          PrepareForReport(state_, match);
          OpenReport(match);
          RefreshGrids();
        }
        if (!result.message.empty()) {
          HandleEventsOfTheWait();
          ui_.InfoMessage(result.message);
        }
      } catch (...) {
        HandleEventsOfTheWait();  // before the error's message box
        throw;
      }
    });
  }
  // A close asked for during the request is carried out here.
  if (close_requested_) {
    close_requested_ = false;
    close();
  }
}

void TFormReaportOnLine::HandleEventsOfTheWait() {
  // The download and the report builds held the message loop; what the window system sent
  // meanwhile waits in the queue. A close of this window among it is dropped by Qt once a modal
  // message box blocks the window, so it is taken (and kept, see closeEvent) before one shows.
  // Clicks and keys for this window are still dropped by the input block.
  QCoreApplication::processEvents();
}

// Without an opener set, a match opens nothing.
void TFormReaportOnLine::OpenReport(const ReportMatch& match) {
  if (report_opener_) report_opener_(match);
}

void TFormReaportOnLine::AdvGlassButtonExitClick() {
  Guarded([this] {
    ui_.TerminateApplication();
    ui_.HaltProgram();
  });
}

// Any value other than 0 counts as lifted and is set back to 0. The message shows before the value
// changes.
void TFormReaportOnLine::AdvGlassButton1Click() {
  Guarded([this] {
    int& lifted = state_.model.RestrictionsLifted;
    if (lifted != 0) {
      ui_.InfoMessage("Ограничения включены!");
      lifted = 0;
    } else {
      ui_.InfoMessage("Ограничения сняты!");
      lifted = 1;
    }
  });
}

void TFormReaportOnLine::AdvGlassButtonGetReaportOnLineClick() {
  Guarded([this] {
    // The typed part is one path segment and is encoded as such.
    ui_.OpenDocument(server_url_ + "/downloads/reaport62" + platform::PercentEncodeSegment(edit8_->text().toStdString()) +
                     ".pdf");
  });
}

// Uses the fixed sample class. For each of its two files it opens the server document and then
// loads the grid from the file of the same name in the local online folder.
void TFormReaportOnLine::AdvGlassButReaportOnLineClick() {
  Guarded([this] {
    const std::string code = kSampleClassCode;
    const std::string folder = OnLineDataFolder();
    ui_.OpenDocument(server_url_ + "/ZEV//62/" + code + ".17p");
    // The class is switched before either grid is loaded.
    state_.ClassChanged(code);
    LoadStringGridOnLine(state_.GridOnLinePrep, folder + code + ".17p");
    RefreshGrids();
    ui_.OpenDocument(server_url_ + "/ZEV//62/" + code + ".17s");
    LoadStringGridOnLine(state_.GridOnLinePup, folder + code + ".17s");
    RefreshGrids();
  });
}

void TFormReaportOnLine::Button0Click() {
  Guarded([this] {
    // Does nothing when no registry has been set or no norm-table window is registered.
    auto* form_const = registry_ ? registry_->Newest<classdata::ui::TForm_Const>() : nullptr;
    if (form_const == nullptr) return;
    form_const->RefreshGrid();
    form_const->show();
    form_const->raise();
    form_const->activateWindow();
  });
}

void TFormReaportOnLine::But_GetIPClick() {
  Guarded([this] { ui_.InfoMessage(platform::GetLocalIP()); });
}

void TFormReaportOnLine::BtScreenClick() {
  Guarded([this] {
    // The display mode itself is left alone: the window takes the whole screen instead.
    QScreen* target = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (target == nullptr) {
      ui_.ErrorMessage("Ошибка", "Разрешение не сменилось");
      ui_.TerminateApplication();
      return;
    }
    const QRect area = target->geometry();
    // The window is centred on that screen before switching to full screen.
    move(area.center() - QPoint(width() / 2, height() / 2));
    showFullScreen();
  });
}

void TFormReaportOnLine::Button2Click() {
  Guarded([this] {
    // Goes through http_ directly rather than MemoHttp, so the body is neither checked by
    // CheckDownloadedBody nor mirrored into the buffer. Each message from the list shows in a box
    // of its own.
    const std::string body = http_.Get(server_url_ + "/downloads/6339.16c", platform::RequestDeadline());
    for (const std::string& message : DownloadListMessages(platform::codepage::Cp1251ToUtf8(body)))
      ui_.InfoMessage(message);
  });
}

void TFormReaportOnLine::ComboBoxRegChange() {
  // Changing the region enables the city list. Each of the following handlers likewise unlocks the
  // next step, ending with the report button.
  Guarded([this] { combo_city_->setEnabled(true); });
}
void TFormReaportOnLine::ComboBoxCityChange() {
  Guarded([this] { combo_school_->setEnabled(true); });
}
void TFormReaportOnLine::ComboBoxSchoolChange() {
  Guarded([this] { combo_class_->setEnabled(true); });
}
void TFormReaportOnLine::ComboBoxClassChange() {
  Guarded([this] { combo_pot_->setEnabled(true); });
}
void TFormReaportOnLine::ComboBoxPotChange() {
  Guarded([this] { get_reaport_->setEnabled(true); });
}

namespace {
// Only the up and down arrows count. Every other key goes on to the list.
bool IsArrowUpDown(int key) { return key == Qt::Key_Up || key == Qt::Key_Down; }
}  // namespace

bool TFormReaportOnLine::ComboBoxCityKeyDown(int key) { return IsArrowUpDown(key); }
bool TFormReaportOnLine::ComboBoxSchoolKeyDown(int key) { return IsArrowUpDown(key); }
bool TFormReaportOnLine::ComboBoxClassKeyDown(int key) { return IsArrowUpDown(key); }
bool TFormReaportOnLine::ComboBoxPotKeyDown(int key) { return IsArrowUpDown(key); }

void TFormReaportOnLine::Button1Click() {
  Guarded([this] {
    // The older request reads the class from the hidden lists, then fetches the fixed test
    // class instead.
    const std::string base = server_url_ + "/ZEV/62/62/39/" + kSampleClassCode;
    state_.ClassChanged(kSampleClassCode);
    try {
      MemoHttp http(http_, memo1_);
      // A single deadline covers both downloads, so the second one gets only the time the first
      // one left.
      const platform::HttpDeadline deadline = platform::RequestDeadline();
      GetPrep(http.Get(base + ".17p", deadline), state_.GridOnLinePrep);
      // The buffer is emptied after each body has been parsed, so it never holds a body already
      // read.
      memo1_->clear();
      GetPup(http.Get(base + ".17s", deadline), state_.GridOnLinePup);
      memo1_->clear();
    } catch (const std::exception&) {
      RefreshGrids();
      ui_.InfoMessage("Вероятно отсутствует подключение Internet");
      return;
    }
    // The count is one less than the grid's row count. For example, 26 rows give 25.
    state_.model.PupilCount = state_.GridOnLinePup.RowCount() - 1;
    RescaleAttentionAndInterest(state_.GridOnLinePup, state_.model.PupilCount);
    RefreshGrids();
  });
}

void TFormReaportOnLine::Button3Click() {
  Guarded([this] {
    // Sets fixed values in the model and opens the individual pupil text report for grid row 20.
    state_.model.DataVersion = 4;
    state_.model.CurrentPupil = 20;
    ReportMatch match;
    match.kind = ReportKind::PupilText;
    match.pupil_row = 20;
    OpenReport(match);
  });
}

void TFormReaportOnLine::ButtonPredmClick() {
  // Shows the name stored at index 1 of the norms' subject names.
  Guarded([this] { ui_.InfoMessage(state_.norms.SubjectNames[1]); });
}

void TFormReaportOnLine::AdvGlassBut_PrepClick() {}

}  // namespace online::ui
