/*
 * Builds the splash window: a gradient background painted once, an optional picture from the
 * program folder, two shadowed name labels, a checked box and a hidden link label, centred on the
 * primary screen. WaitUntilPainted runs a local event loop that paintEvent ends as soon as the
 * exposed window is painted, so the caller can block until the splash really shows.
 * PauseWithoutInput spends a fixed time in the same kind of loop, with no early exit. Both loops
 * leave user input queued.
 */
#include "app/ui/formtitl.h"

#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "platform/slotguard.h"
#include "platform/ui.h"

namespace app::ui {
namespace {

// The gradient panel runs from this dark slate (stored as 0x343325, blue-green-red) to white.
const QColor kGradientStart(0x25, 0x33, 0x34);

// The gradient covers the whole black fill and runs top to bottom: the slate at the top, 2.6 times
// lighter at three quarters of the height, white only at the bottom edge.
QPixmap PaintBackground() {
  QPixmap pixmap(TForm_Titl::kWidth, TForm_Titl::kHeight);
  pixmap.fill(Qt::black);
  QPainter p(&pixmap);
  QLinearGradient g(0, 0, 0, TForm_Titl::kHeight);
  g.setColorAt(0.0, kGradientStart);
  g.setColorAt(0.75, kGradientStart.lighter(260));
  g.setColorAt(1.0, Qt::white);
  p.fillRect(pixmap.rect(), g);
  return pixmap;
}

// The text colour goes through the palette's WindowText. The shadow effect is parented to the
// label and falls 3 pixels right and down. adjustSize gives the label its size now, which callers
// need before they place it by width and height.
QLabel* ShadowedLabel(const QString& text, int point_size, const QColor& color, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font("Arial");
  font.setPointSize(point_size);
  font.setBold(true);
  font.setItalic(true);
  label->setFont(font);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, color);
  label->setPalette(pal);
  auto* shadow = new QGraphicsDropShadowEffect(label);
  shadow->setOffset(3, 3);
  shadow->setBlurRadius(4);
  shadow->setColor(Qt::black);
  label->setGraphicsEffect(shadow);
  label->adjustSize();
  return label;
}

}  // namespace

TForm_Titl::TForm_Titl(platform::Ui& ui, const QString& program_folder) : QSplashScreen(PaintBackground()), ui_(ui) {
  setObjectName("Form_Titl");
  // setWindowFlags replaces QSplashScreen's own flags; staying on top keeps the splash above the
  // windows created after it.
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setFixedSize(kWidth, kHeight);

  // A missing picture is simply left out.
  const QString picture_path = QDir(program_folder).filePath("media/pict/titl.png");
  QPixmap picture;
  // Either a missing file or one that fails to load leaves picture_ null and the area bare.
  if (QFile::exists(picture_path) && picture.load(picture_path)) {
    picture_ = new QLabel(this);
    picture_->setObjectName("Image1");
    picture_->setPixmap(picture.scaled(163, 302, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    picture_->setGeometry(9, 9, 163, 302);
  }

  title_ = ShadowedLabel("ТАЛВЕРИЯ", 40, Qt::white, this);
  title_->setObjectName("sLabelFX1");
  title_->move(200, 70);
  online_ = ShadowedLabel("online", 22, Qt::white, this);
  online_->setObjectName("sLabelFX2");
  // Right-aligns "online" under the title, 4 pixels below it, using the sizes both labels got from
  // adjustSize.
  online_->move(title_->x() + title_->width() - online_->width(), title_->y() + title_->height() + 4);

  check_ = new QCheckBox(this);
  check_->setObjectName("CheckBox1");
  check_->setChecked(true);
  check_->setGeometry(kWidth - 24, kHeight - 24, 11, 11);

  link_ = new QLabel("Информация интернет-энциклопедии", this);
  link_->setObjectName("sLabelFX4");
  QFont link_font = link_->font();
  link_font.setBold(true);
  link_->setFont(link_font);
  QPalette pal = link_->palette();
  pal.setColor(QPalette::WindowText, Qt::cyan);
  link_->setPalette(pal);
  link_->adjustSize();
  link_->move(200, kHeight - 40);
  link_->setVisible(false);

  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // The available geometry leaves out task bars and docks; with no primary screen the splash
    // stays where Qt placed it.
    move(area.center() - QPoint(kWidth / 2, kHeight / 2));
  }
}

void TForm_Titl::sLabelFX4Click() {
  platform::RunGuarded(ui_, [this] { ui_.OpenDocument(kSplashArticleUrl); });
}

void TForm_Titl::WaitUntilPainted(std::chrono::milliseconds at_most) {
  // With a paint already on screen, or with the window hidden (no paint will come), waiting would
  // only burn the whole at_most.
  if (paints_on_screen_ > 0 || !isVisible()) return;
  QEventLoop loop;
  // paintEvent quits this loop through waiting_; it is cleared after exec so a later paint never
  // reaches the destroyed loop.
  waiting_ = &loop;
  QTimer::singleShot(at_most, &loop, &QEventLoop::quit);
  // Timers and the window system's expose and paint events still run; only clicks and keys stay
  // queued.
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  waiting_ = nullptr;
}

void TForm_Titl::paintEvent(QPaintEvent* event) {
  // The picture itself is painted by QSplashScreen before this.
  QSplashScreen::paintEvent(event);
  // Paints before the window is exposed never reach the screen, so they neither count nor end the
  // wait.
  if (windowHandle() == nullptr || !windowHandle()->isExposed()) return;
  ++paints_on_screen_;
  if (waiting_ != nullptr) waiting_->quit();
}

void PauseWithoutInput(std::chrono::milliseconds pause) {
  QEventLoop loop;
  QTimer::singleShot(pause, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void TForm_Titl::mousePressEvent(QMouseEvent* event) {
  // A click on the visible link label would open the article; the label is hidden in this
  // program, so a click anywhere is ignored.
  if (link_->isVisible() && link_->geometry().contains(event->position().toPoint())) sLabelFX4Click();
}

}  // namespace app::ui
