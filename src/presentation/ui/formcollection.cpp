#include "presentation/ui/formcollection.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QSlider>
#include <QTextBlockFormat>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <QVideoWidget>

#include <algorithm>
#include <cmath>
#include <memory>

#include "charts/qt/qchartbuilder.h"
#include "platform/qt/filename.h"
#include "platform/qt/qtmedia.h"
#include "platform/qt/screenfit.h"
#include "platform/slotguard.h"
#include "presentation/showmenu.h"
#include "presentation/ui/qtshowclock.h"
#include "presentation/ui/updownedit.h"

namespace presentation::ui {
namespace {

constexpr const char* kDark = "#2D3539";

// The style sheet of both views: text styles 0 "Normal text" (Courier New 24 bold white),
// 3 "Keywords" (Arial 24 white), the others small; paragraph style 1 centred. `scale` makes a
// section page smaller where the stage is too low for it.
QTextCharFormat TextStyle(int style, qreal scale = 1) {
  QTextCharFormat f;
  f.setForeground(QColor(Qt::white));
  if (style == 0) {
    f.setFontFamilies({"Courier New", "DejaVu Sans Mono", "Monospace"});
    f.setFontPointSize(24 * scale);
    f.setFontWeight(QFont::Bold);
  } else if (style == 3) {
    f.setFontFamilies({"Arial", "DejaVu Sans", "Sans"});
    f.setFontPointSize(24 * scale);
  } else {
    f.setFontFamilies({"Arial", "DejaVu Sans", "Sans"});
    f.setFontPointSize(8 * scale);
  }
  return f;
}

void FillView(QTextBrowser* view, const std::vector<ViewLine>& lines, qreal scale = 1) {
  auto* doc = view->document();
  doc->clear();
  QTextCursor cursor(doc);
  bool first = true;
  for (const auto& line : lines) {
    QTextBlockFormat block;
    block.setAlignment(line.para_style == 1 ? Qt::AlignHCenter : Qt::AlignLeft);
    if (first) cursor.setBlockFormat(block);
    else cursor.insertBlock(block);
    first = false;
    cursor.insertText(QString::fromStdString(line.text), TextStyle(line.text_style, scale));
  }
}

// The size `view`'s document takes laid out at `width`.
QSizeF LaidOut(QTextBrowser* view, int width) {
  QTextDocument* doc = view->document();
  doc->setTextWidth(width);
  return {doc->idealWidth(), doc->size().height()};
}

// The caption under the stage: as high as its text needs at the width the layouts give it. They
// ask for that height in the same pass that gives the width, so that the row under the caption
// and the stage above it are placed for it at once (a height set once the width had come would
// leave them where the pass had already put them).
class CaptionView : public QTextBrowser {
 public:
  explicit CaptionView(QWidget* parent) : QTextBrowser(parent) {
    connect(document(), &QTextDocument::contentsChanged, this, [this] { copy_.reset(); });
  }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override {
    // Measured on a copy, so that the shown text stays laid out at the view's own width; a pass
    // asks for one width several times.
    if (copy_ == nullptr) {
      copy_.reset(document()->clone());
      measured_width_ = -1;
    }
    if (width != measured_width_) {
      const int frame = 2 * frameWidth();
      copy_->setTextWidth(width - frame);
      measured_width_ = width;
      measured_height_ = static_cast<int>(std::ceil(copy_->size().height())) + frame;
    }
    return measured_height_;
  }

 private:
  mutable std::unique_ptr<QTextDocument> copy_;
  mutable int measured_width_ = -1;
  mutable int measured_height_ = 0;
};

template <class View = QTextBrowser>
View* DarkView(QWidget* parent, const char* name) {
  auto* view = new View(parent);
  view->setObjectName(name);
  view->setFrameShape(QFrame::NoFrame);
  view->setStyleSheet(QString("QTextBrowser { background: %1; color: white; }").arg(kDark));
  view->setFocusPolicy(Qt::NoFocus);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  return view;
}

QChartView* ChartView(QWidget* parent, const char* name) {
  auto* view = new QChartView(parent);
  view->setObjectName(name);
  view->setRenderHint(QPainter::Antialiasing);
  view->setFocusPolicy(Qt::NoFocus);
  return view;
}

// Where the settings panel stands in the stage's corner.
constexpr int kPanelInset = 12;
// The least height of the stage: a chart's least plot with its title and value axis. A caption
// that wraps to more lines on a narrow window makes the window taller rather than the stage lower.
constexpr int kStageLeastHeight = 80;

// The window's central area, never smaller than the settings panel that stands over it, and as
// high at least as the stage's least height and the caption's panel at the area's width.
class CentralArea : public QWidget {
 public:
  using QWidget::QWidget;
  void SetPanel(QWidget* panel) { panel_ = panel; }
  QSize minimumSizeHint() const override {
    QSize own = QWidget::minimumSizeHint();
    if (layout() != nullptr)
      own.setHeight(std::max(own.height(), layout()->totalMinimumHeightForWidth(std::max(width(), own.width()))));
    if (panel_ == nullptr) return own;
    return own.expandedTo(panel_->sizeHint() + QSize(2 * kPanelInset, 2 * kPanelInset));
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    // A caption wraps to more or fewer lines at another width: the window's least height follows.
    if (event->size().width() != event->oldSize().width()) updateGeometry();
  }

 private:
  QWidget* panel_ = nullptr;
};

QPushButton* Button(const QString& text, QWidget* parent, const char* name) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  // Space belongs to the window (pause and start), not to a focused button.
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

}  // namespace

TForm_Collection::TForm_Collection(classdata::ClassState& state, platform::Ui& ui, QString program_folder,
                                   platform::Media* media, ShowClock* clock, QWidget* parent)
    : QMainWindow(parent), state_(state), ui_(ui) {
  setObjectName("Form_Collection");
  setWindowTitle("Form_Collection");
  if (program_folder.isEmpty()) program_folder = QCoreApplication::applicationDirPath();
  qt_media_ = media == nullptr ? new platform::qt::QtMedia : nullptr;
  if (qt_media_ != nullptr) own_media_.reset(qt_media_);
  if (clock == nullptr) own_clock_ = std::make_unique<QtShowClock>();
  core_ = std::make_unique<Collection>(state_, media != nullptr ? *media : *own_media_,
                                       clock != nullptr ? *clock : *own_clock_, ui_, platform::qt::PathFromQt(program_folder));
  core_->SetChangeListener([this] { Render(); });

  auto* central = new CentralArea(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(BuildStage(central), 1);
  layout->addWidget(BuildBottom(central));
  // Over the stage, and over the caption too where the stage is lower than the panel.
  BuildSettingsPanel(central);
  central->SetPanel(panel3_);
  setCentralWidget(central);
  BuildMenus();
  platform::qt::FitToScreen(*this, {1100, 760});

  timer1_ = new QTimer(this);
  timer1_->setObjectName("Timer1");
  timer1_->setInterval(1000);
  connect(timer1_, &QTimer::timeout, this, [this] { Guard([this] { core_->Timer1Timer(); }); });
  timer1_->start();
  Render();
}

TForm_Collection::~TForm_Collection() {
  core_->SetChangeListener(nullptr);
  for (QChartView* view : {chart50_, chart34_, chart35_}) delete view->chart();
}

QLineEdit* TForm_Collection::ChartWaitField() const { return chart_wait_->Field(); }

void TForm_Collection::Guard(const std::function<void()>& fn) {
  platform::RunGuarded(ui_, fn);
  Render();
}

QWidget* TForm_Collection::BuildStage(QWidget* parent) {
  stage_ = new QWidget(parent);
  stage_->setObjectName("Stage");
  stage_->setAutoFillBackground(true);
  QPalette pal = stage_->palette();
  pal.setColor(QPalette::Window, QColor(kDark));
  stage_->setPalette(pal);
  // The stage takes the height the menu and the caption panel leave; its picture, charts and
  // section page are scaled to it.
  stage_->installEventFilter(this);
  stage_->setMinimumHeight(kStageLeastHeight);

  picture_ = new QLabel(stage_);
  picture_->setObjectName("AdvPicture1");
  picture_->setAlignment(Qt::AlignCenter);
  chart50_ = ChartView(stage_, "Chart50");
  distribution_ = new QWidget(stage_);
  auto* dist_layout = new QHBoxLayout(distribution_);
  dist_layout->setContentsMargins(0, 0, 0, 0);
  chart34_ = ChartView(distribution_, "Chart34");
  chart35_ = ChartView(distribution_, "Chart35");
  dist_layout->addWidget(chart35_);
  dist_layout->addWidget(chart34_);
  rich_view1_ = DarkView(stage_, "RichView1");
  panel4_ = new QWidget(stage_);
  panel4_->setObjectName("Panel4");
  auto* video_layout = new QVBoxLayout(panel4_);
  video_layout->setContentsMargins(0, 0, 0, 0);
  // Front to back: video, section page, distributions, main chart, picture.
  for (QWidget* w : std::initializer_list<QWidget*>{picture_, chart50_, distribution_, rich_view1_, panel4_})
    w->raise();
  return stage_;
}

void TForm_Collection::BuildSettingsPanel(QWidget* parent) {
  panel3_ = new QFrame(parent);
  panel3_->setObjectName("Panel3");
  panel3_->setFrameShape(QFrame::Box);
  panel3_->setPalette(QApplication::palette());  // light, over the dark stage
  panel3_->setAutoFillBackground(true);
  auto* grid = new QGridLayout(panel3_);
  // The panel takes the size its controls ask for at the screen's scale.
  grid->setSizeConstraint(QLayout::SetFixedSize);
  auto box = [&](const QString& text, const char* name, bool checked, int row, int col) {
    auto* b = new QCheckBox(text, panel3_);
    b->setObjectName(name);
    b->setChecked(checked);
    b->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(b, row, col);
    return b;
  };
  box51_ = box("Средние показатели по России", "CheckBox51", false, 0, 0);
  box52_ = box("Средний балл", "CheckBox52", false, 1, 0);
  box8_ = box("Преподаватели", "CheckBox8", true, 2, 0);
  box("Учащиеся образование", "CheckBoxPupEdu", false, 3, 0);
  box("Учащиеся психология", "CheckBoxPupPsy", false, 4, 0);
  box("Дополнительный материал", "CheckBoxExtra", false, 5, 0);
  box56_ = box("Родительское собрание", "CheckBox56", true, 6, 0);
  box56_->setEnabled(false);
  box57_ = box("Сортировать учащихся ", "CheckBox57", false, 7, 0);
  int row = 0;
  for (const char* name : {"коммуникабельность", "лидер", "физическое развитие", "образованность"})
    sociometry_boxes_.push_back(box(name, "CheckBoxSociometry", false, row++, 1));
  box_native_ = box("Время по умолчанию", "CheckBox_Native", true, 4, 1);
  box_fast_ = box("Быстрый просмотр", "CheckBox_Fast", false, 5, 1);
  auto* wait_row = new QHBoxLayout;
  wait_row->addWidget(new QLabel("Пауза графика (0,1 с)", panel3_));
  // One field with its arrows attached: 3 to 100 tenths in steps of 5, any text typed kept.
  chart_wait_ = new UpDownEdit(3, 100, 5, 100, panel3_);
  chart_wait_->setObjectName("Edit3");
  chart_wait_->setFocusPolicy(Qt::StrongFocus);  // as a plain edit: Tab reaches it
  wait_row->addWidget(chart_wait_);
  grid->addLayout(wait_row, 6, 1);
  auto* close = Button("X", panel3_, "Button_panel_close");
  grid->addWidget(close, 7, 1, Qt::AlignRight);
  panel3_->raise();

  auto bind = [this](QCheckBox* b, bool ShowSettings::*field) {
    connect(b, &QCheckBox::clicked, this, [this, field](bool on) { Guard([&] { core_->Settings().*field = on; }); });
  };
  bind(box51_, &ShowSettings::russia);
  bind(box52_, &ShowSettings::marks);
  bind(box8_, &ShowSettings::teachers);
  bind(box57_, &ShowSettings::sort_pupils);
  connect(box_native_, &QCheckBox::clicked, this,
          [this](bool on) { Guard([&] { core_->CheckBox_NativeClick(on); }); });
  connect(box_fast_, &QCheckBox::clicked, this, [this](bool on) { Guard([&] { core_->CheckBox_FastClick(on); }); });
  connect(chart_wait_, &UpDownEdit::Edited, this,
          [this](const QString& text) { Guard([&] { core_->Settings().edit3 = text.toStdString(); }); });
  connect(close, &QPushButton::clicked, this, [this] { Guard([this] { core_->Button_panel_closeClick(); }); });
}

QWidget* TForm_Collection::BuildBottom(QWidget* parent) {
  auto* panel1 = new QWidget(parent);
  panel1->setObjectName("Panel1");
  panel1->setAutoFillBackground(true);
  QPalette pal = panel1->palette();
  pal.setColor(QPalette::Window, QColor(kDark));
  panel1->setPalette(pal);
  auto* layout = new QVBoxLayout(panel1);
  rich_view2_ = DarkView<CaptionView>(panel1, "RichView2");
  // Room for two caption lines at least; a caption that wraps to more at the window's width gets
  // them, so it is read whole without a scroll bar.
  const QFontMetrics caption(TextStyle(3).font());
  const int margin = static_cast<int>(rich_view2_->document()->documentMargin());
  rich_view2_->setMinimumHeight(2 * caption.lineSpacing() + 2 * margin + 4);
  rich_view2_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  rich_view2_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(rich_view2_);

  auto* row = new QHBoxLayout;
  back_ = Button("<", panel1, "AdvGlassButton1");
  go_ = Button(">", panel1, "AdvGlassBut_GO");
  stop_ = Button("Пауза", panel1, "AdvGlassBut_Stop");
  for (auto* b : {back_, go_, stop_}) {
    b->setMinimumWidth(80);
    row->addWidget(b);
  }
  progress_ = new QProgressBar(panel1);
  progress_->setObjectName("AdvProgress1");
  progress_->setRange(0, kProgressMax);
  progress_->setTextVisible(false);
  row->addWidget(progress_, 1);
  edit5_ = new QLineEdit(panel1);
  edit5_->setObjectName("Edit5");
  edit5_->setMaximumWidth(50);
  edit5_->setReadOnly(true);
  edit5_->setFocusPolicy(Qt::NoFocus);
  row->addWidget(edit5_);
  edit2_ = new QLineEdit(panel1);
  edit2_->setObjectName("Edit2");
  edit2_->setVisible(false);
  edit1_ = new QLineEdit(panel1);
  edit1_->setObjectName("Edit1");
  edit1_->setVisible(false);
  connect(edit1_, &QLineEdit::textEdited, this,
          [this](const QString& text) { Guard([&] { core_->Settings().edit1 = text.toStdString(); }); });

  // The video's own controls and the show's hidden helpers: no command shows them.
  media_player_ = new QWidget(panel1);
  media_player_->setObjectName("MediaPlayer1");
  media_player_->setVisible(false);
  auto* player_layout = new QHBoxLayout(media_player_);
  auto* player_buttons = Button("▶", media_player_, "MediaPlayer1Play");
  player_layout->addWidget(player_buttons);
  track_bar_ = new QSlider(Qt::Horizontal, panel1);
  track_bar_->setObjectName("TrackBar1");
  track_bar_->setVisible(false);
  auto* start_video = Button("Видео", panel1, "AGBStartVideo");
  start_video->setVisible(false);
  auto* demo = Button("Demo", panel1, "ButtonDemo");
  demo->setVisible(false);
  auto* stop_sound = Button("Stop", panel1, "ButtonStop");
  stop_sound->setVisible(false);
  auto* norms = Button("00", panel1, "Button00");
  norms->setVisible(false);
  for (QWidget* w : std::initializer_list<QWidget*>{edit2_, edit1_, media_player_, track_bar_, start_video, demo,
                                                    stop_sound, norms})
    row->addWidget(w);
  layout->addLayout(row);

  connect(go_, &QPushButton::clicked, this, [this] { Guard([this] { core_->AdvGlassBut_GOClick(); }); });
  connect(stop_, &QPushButton::clicked, this, [this] { Guard([this] { core_->AdvGlassBut_StopClick(); }); });
  connect(back_, &QPushButton::clicked, this, [this] { Guard([this] { core_->AdvGlassButton1Click(); }); });
  connect(start_video, &QPushButton::clicked, this, [this] { Guard([this] { core_->AGBStartVideoClick(); }); });
  connect(player_buttons, &QPushButton::clicked, this, [this] { Guard([this] { core_->MediaPlayer1Click(); }); });
  connect(demo, &QPushButton::clicked, this, [this] { Guard([this] { core_->ButtonDemoClick(); }); });
  connect(stop_sound, &QPushButton::clicked, this, [this] { Guard([this] { core_->ButtonStopClick(); }); });
  connect(norms, &QPushButton::clicked, this, [this] {
    Guard([this] {
      if (norm_window_) norm_window_();
    });
  });
  return panel1;
}

void TForm_Collection::BuildMenus() {
  QMenuBar* bar = menuBar();
  action_settings_ = bar->addAction("Настройка");
  action_settings_->setObjectName("N1");
  action_settings_->setShortcut(QKeySequence(Qt::Key_F5));
  connect(action_settings_, &QAction::triggered, this, [this] { Guard([this] { core_->N1Click(); }); });
  addAction(action_settings_);  // F5 works with the menu bar hidden too

  menu_show_ = bar->addMenu("Вывести на экран");
  menu_show_->setObjectName("MenuShow");
  other_class_notice_ = menu_show_->addAction(QString::fromUtf8(kOtherClassLoadedText));
  other_class_notice_->setObjectName("OtherClassNotice");
  other_class_notice_->setEnabled(false);
  other_class_notice_->setVisible(false);
  // Up to date whenever the menu opens, whatever has been painted since the class changed.
  connect(menu_show_, &QMenu::aboutToShow, this,
          [this] { other_class_notice_->setVisible(!core_->ShowsLoadedClass()); });
  std::map<std::string, QMenu*> submenus;
  for (const auto& group : ShowMenuGroups()) {
    const auto slash = group.find(" / ");
    if (slash == std::string::npos) {
      submenus[group] = menu_show_->addMenu(QString::fromStdString(group));
      continue;
    }
    const std::string parent = group.substr(0, slash);
    if (!submenus.count(parent)) submenus[parent] = menu_show_->addMenu(QString::fromStdString(parent));
    submenus[group] = submenus[parent]->addMenu(QString::fromStdString(group.substr(slash + 3)));
  }
  const auto& items = ShowMenuItems();
  for (size_t i = 0; i < items.size(); ++i) {
    QAction* a = submenus[items[i].submenu]->addAction(QString::fromStdString(items[i].caption));
    a->setObjectName(QString::fromStdString(items[i].handler).chopped(5));  // "N12Click" -> "N12"
    const int index = static_cast<int>(i);
    connect(a, &QAction::triggered, this, [this, index] { Guard([this, index] { core_->MenuItemClick(index); }); });
    menu_actions_.push_back(a);
  }

  bar->addAction("Кодировка")->setObjectName("Encoding");
  action_close_ = bar->addAction("Закрыть презентацию");
  action_close_->setObjectName("N57");
  connect(action_close_, &QAction::triggered, this, [this] { close(); });
  QAction* exit = bar->addAction("Выход в систему");
  exit->setObjectName("N4");
  connect(exit, &QAction::triggered, this, [this] { Guard([this] { core_->N4Click(); }); });
}

void TForm_Collection::ShowModeless() {
  // A hidden window is filled by its show event; one on screen gets no such event.
  if (isVisible()) Guard([this] { core_->FormShow(); });
  show();
  raise();
  activateWindow();
}

void TForm_Collection::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (event->spontaneous()) return;
  MakeVideoWidget();
  Guard([this] { core_->FormShow(); });
}

void TForm_Collection::MakeVideoWidget() {
  // The video widget starts the multimedia back end: it is made when the window is first shown
  // (which opens the film), not at start-up for a window nobody may open.
  if (video_ != nullptr) return;
  video_ = new QVideoWidget(panel4_);
  panel4_->layout()->addWidget(video_);
  if (qt_media_ != nullptr) qt_media_->SetVideoOutput(video_);
}

void TForm_Collection::closeEvent(QCloseEvent* event) {
  // The window stays created; closing it pauses a run.
  Guard([this] { core_->N57Click(); });
  QMainWindow::closeEvent(event);
}

void TForm_Collection::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
    Guard([this] { core_->FormKeyDown(32); });
    return;
  }
  QMainWindow::keyPressEvent(event);
}

bool TForm_Collection::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && watched == stage_) LayoutStage();
  return QMainWindow::eventFilter(watched, event);
}

void TForm_Collection::LayoutStage() {
  if (stage_ == nullptr) return;
  const QRect r = stage_->rect();
  for (QWidget* w : std::initializer_list<QWidget*>{picture_, chart50_, distribution_, rich_view1_, panel4_})
    w->setGeometry(r);
  panel3_->move(stage_->pos() + QPoint(kPanelInset, kPanelInset));
  RenderPicture();
  FitSectionPage();
}

void TForm_Collection::RenderPicture() {
  if (pixmap_.isNull() || picture_->width() <= 0) {
    picture_->clear();
    return;
  }
  // Drawn at the screen's own pixels, so that a scaled display shows it sharp.
  const qreal ratio = picture_->devicePixelRatioF();
  QPixmap scaled = pixmap_.scaled(picture_->size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  scaled.setDevicePixelRatio(ratio);
  picture_->setPixmap(scaled);
}

void TForm_Collection::FitCaption() {
  // The layouts ask the caption's height for the new text: its panel and then the stage give up
  // the room now, before the stage's chart is drawn at the old size.
  rich_view2_->updateGeometry();
  rich_view2_->parentWidget()->layout()->activate();
  centralWidget()->layout()->activate();
}

void TForm_Collection::FitSectionPage() {
  // The page's lines at their own size where the stage holds them, otherwise all of them smaller
  // alike, so that the heading under its blank lines is not cut off.
  const QSize room = rich_view1_->contentsRect().size();
  if (room == section_room_) return;
  section_room_ = room;
  qreal scale = 1;
  FillView(rich_view1_, shown_rv1_, scale);
  if (room.isEmpty()) return;
  for (int i = 0; i < 8; ++i) {
    const QSizeF size = LaidOut(rich_view1_, room.width());
    const qreal fits = std::min(room.height() / size.height(), room.width() / size.width());
    if (fits >= 1) break;
    scale *= std::max(fits, 0.5) * 0.98;
    FillView(rich_view1_, shown_rv1_, scale);
  }
}

void TForm_Collection::RenderChart(charts::Chart& model, QChartView* view, std::string& shown) {
  model.width = std::max(view->width(), 200);
  model.height = std::max(view->height(), 150);
  const std::string dump = model.dump();
  if (dump == shown) return;
  shown = dump;
  QChart* old = view->chart();
  view->setChart(charts::qt::BuildQChart(model));
  delete old;
}

void TForm_Collection::Render() {
  if (core_ == nullptr || stage_ == nullptr) return;
  const ShowScreen& s = core_->Screen();
  if (stage_->width() > 0 && picture_->geometry() != stage_->rect()) LayoutStage();

  if (s.picture != shown_picture_) {
    shown_picture_ = s.picture;
    pixmap_ = s.picture.empty() ? QPixmap() : QPixmap(platform::qt::QtPath(s.picture));
    RenderPicture();
  }
  picture_->setVisible(s.AdvPicture1);
  if (s.rich_view1 != shown_rv1_) {
    shown_rv1_ = s.rich_view1;
    section_room_ = QSize();  // new lines: fitted anew whatever the stage's size
    FitSectionPage();
  }
  rich_view1_->setVisible(s.RichView1);
  if (s.rich_view2 != shown_rv2_) {
    shown_rv2_ = s.rich_view2;
    FillView(rich_view2_, shown_rv2_);
    FitCaption();
  }
  rich_view2_->setVisible(s.RichView2);

  chart50_->setVisible(s.Chart50);
  chart34_->setVisible(s.Chart34);
  chart35_->setVisible(s.Chart35);
  distribution_->setVisible(s.Chart34 || s.Chart35);
  auto& charts = core_->Charts();
  if (s.Chart50) RenderChart(charts.Chart50, chart50_, shown_chart50_);
  if (s.Chart34) RenderChart(charts.Chart34, chart34_, shown_chart34_);
  if (s.Chart35) RenderChart(charts.Chart35, chart35_, shown_chart35_);
  panel4_->setVisible(s.Panel4);
  media_player_->setVisible(s.MediaPlayer1);
  panel3_->setVisible(s.Panel3);

  go_->setText(QString::fromStdString(s.go_caption));
  go_->setEnabled(s.go_enabled);
  stop_->setVisible(s.stop_visible);
  menu_show_->setEnabled(s.menu_show_enabled);
  menu_show_->menuAction()->setEnabled(s.menu_show_enabled);
  action_settings_->setEnabled(s.menu_settings_enabled);
  other_class_notice_->setVisible(!core_->ShowsLoadedClass());
  for (size_t i = 0; i < menu_actions_.size(); ++i) menu_actions_[i]->setEnabled(core_->MenuItemEnabled(static_cast<int>(i)));
  progress_->setValue(std::min(s.progress, kProgressMax));
  edit5_->setText(QString::fromStdString(s.Edit5));
  edit2_->setText(QString::fromStdString(s.Edit2));
  track_bar_->setMaximum(static_cast<int>(s.track_max));
  track_bar_->setValue(static_cast<int>(s.track_position));
  if (!s.timer_enabled && timer1_ != nullptr) timer1_->stop();

  const ShowSettings& set = core_->Settings();
  box51_->setChecked(set.russia);
  box52_->setChecked(set.marks);
  box8_->setChecked(set.teachers);
  box57_->setChecked(set.sort_pupils);
  box_native_->setChecked(set.native_time);
  box_fast_->setChecked(set.fast_view);
  if (edit1_->text().toStdString() != set.edit1) edit1_->setText(QString::fromStdString(set.edit1));
  QLineEdit* wait = chart_wait_->Field();
  if (wait->text().toStdString() != set.edit3) wait->setText(QString::fromStdString(set.edit3));
  for (auto* b : sociometry_boxes_) b->setChecked(s.sociometry_boxes);
}

}  // namespace presentation::ui
