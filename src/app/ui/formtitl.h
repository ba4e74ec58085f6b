// The splash window: a frameless picture with the program's name, shown while the windows of the
// run are created and closed when the main window is first activated.
#pragma once

#include <QSplashScreen>

#include <chrono>

class QCheckBox;
class QEventLoop;
class QLabel;

namespace platform { class Ui; }

namespace app::ui {

class TForm_Titl : public QSplashScreen {
  Q_OBJECT
 public:
  static constexpr int kWidth = 636;
  static constexpr int kHeight = 320;

  // `program_folder` is where media/pict lies (the splash picture is optional).
  TForm_Titl(platform::Ui& ui, const QString& program_folder);

  // The hidden link label's click: the encyclopaedia article on the method.
  void sLabelFX4Click();

  QLabel* TitleLabel() const { return title_; }
  QLabel* LinkLabel() const { return link_; }

  // Once shown: handles the window system's events but the user's (the window manager maps the
  // splash, asks for its picture) until the splash has been painted on screen, at most
  // `at_most`. A window painted before it is mapped stays black.
  void WaitUntilPainted(std::chrono::milliseconds at_most);
  // How often the splash has been painted while on screen.
  int PaintsOnScreen() const { return paints_on_screen_; }

 protected:
  // Only the main window's activation closes the splash, never a click on it.
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  platform::Ui& ui_;
  QLabel* picture_ = nullptr;
  QLabel* title_ = nullptr;
  QLabel* online_ = nullptr;
  QCheckBox* check_ = nullptr;
  QLabel* link_ = nullptr;
  int paints_on_screen_ = 0;
  QEventLoop* waiting_ = nullptr;
};

// Spends `pause` handling the window system's events but the user's: a window on screen is
// painted again when it is uncovered, while clicks and keys wait until the pause is over.
void PauseWithoutInput(std::chrono::milliseconds pause);

// The article the hidden link label opens.
inline constexpr const char* kSplashArticleUrl = "https://ru.wikipedia.org/wiki/%D0%97%D0%A3%D0%9B%D0%A2";

}  // namespace app::ui
