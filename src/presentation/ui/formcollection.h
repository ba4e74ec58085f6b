// The presentation window: the narrated slide show of the loaded class. Created hidden at
// start-up and shown, modeless, by the pupil text report's "Презентация"; every showing puts
// the title up and refills the show's grids. The window shows the core's screen and forwards
// its buttons, keys and menus to presentation::Collection.
#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classdata/classstate.h"
#include "platform/media.h"
#include "platform/ui.h"
#include "presentation/collection.h"
#include "presentation/showclock.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QSlider;
class QTextBrowser;
class QTimer;
class QVideoWidget;
class QWidget;
class QFrame;

QT_BEGIN_NAMESPACE
class QChartView;
QT_END_NAMESPACE

namespace platform::qt { class QtMedia; }

namespace presentation::ui {

class UpDownEdit;

class TForm_Collection : public QMainWindow {
  Q_OBJECT
 public:
  // Without `media` and `clock` the window plays through Qt Multimedia and waits on Qt's event
  // loop; tests pass their own. `program_folder` holds media/ (default: the executable's).
  TForm_Collection(classdata::ClassState& state, platform::Ui& ui, QString program_folder = {},
                   platform::Media* media = nullptr, ShowClock* clock = nullptr, QWidget* parent = nullptr);
  ~TForm_Collection() override;

  // What the hidden "Button00" opens (the norm-table window).
  void SetNormWindowOpener(std::function<void()> open) { norm_window_ = std::move(open); }
  // Shows the window modeless and brings it to the front (the pupil text report's button). Every
  // call is a showing: the show is filled again from the loaded class, also when the window was
  // already on screen.
  void ShowModeless();

  Collection& Show() { return *core_; }
  // Paints the core's screen into the controls.
  void Render();

  // Controls, for tests.
  QPushButton* GoButton() const { return go_; }
  QPushButton* StopButton() const { return stop_; }
  QPushButton* BackButton() const { return back_; }
  QMenu* ChartMenu() const { return menu_show_; }
  QAction* SettingsAction() const { return action_settings_; }
  QAction* CloseAction() const { return action_close_; }
  QFrame* SettingsPanel() const { return panel3_; }
  QLabel* Picture() const { return picture_; }
  QTextBrowser* Caption() const { return rich_view2_; }
  // Null until the window has been shown once.
  QVideoWidget* VideoWidget() const { return video_; }
  QTextBrowser* SectionView() const { return rich_view1_; }
  QChartView* MainChart() const { return chart50_; }
  QProgressBar* Progress() const { return progress_; }
  QLineEdit* SlideField() const { return edit5_; }
  QCheckBox* NativeBox() const { return box_native_; }
  QCheckBox* FastBox() const { return box_fast_; }
  // The chart wait: one field with its up-down attached, and the text it holds.
  UpDownEdit* ChartWaitBox() const { return chart_wait_; }
  QLineEdit* ChartWaitField() const;
  const std::vector<QAction*>& ChartMenuActions() const { return menu_actions_; }
  // The first, disabled line of "Вывести на экран", shown while another class is loaded.
  QAction* OtherClassNotice() const { return other_class_notice_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Guard(const std::function<void()>& fn);
  void BuildMenus();
  QWidget* BuildStage(QWidget* parent);
  QWidget* BuildBottom(QWidget* parent);
  void BuildSettingsPanel(QWidget* parent);
  void LayoutStage();
  void RenderPicture();
  // The caption's panel and the stage laid out again at once for a new caption.
  void FitCaption();
  // The section page's text sized to the stage.
  void FitSectionPage();
  void RenderChart(charts::Chart& model, QChartView* view, std::string& shown);
  void MakeVideoWidget();

  classdata::ClassState& state_;
  platform::Ui& ui_;
  std::unique_ptr<platform::Media> own_media_;
  platform::qt::QtMedia* qt_media_ = nullptr;  // own_media_ when the window plays through Qt
  std::unique_ptr<ShowClock> own_clock_;
  std::unique_ptr<Collection> core_;
  std::function<void()> norm_window_;

  QWidget* stage_ = nullptr;
  QLabel* picture_ = nullptr;
  QTextBrowser* rich_view1_ = nullptr;
  QTextBrowser* rich_view2_ = nullptr;
  QChartView* chart50_ = nullptr;
  QWidget* distribution_ = nullptr;
  QChartView* chart34_ = nullptr;
  QChartView* chart35_ = nullptr;
  QWidget* panel4_ = nullptr;
  QVideoWidget* video_ = nullptr;
  QWidget* media_player_ = nullptr;
  QSlider* track_bar_ = nullptr;
  QTimer* timer1_ = nullptr;
  QFrame* panel3_ = nullptr;
  QPushButton* go_ = nullptr;
  QPushButton* stop_ = nullptr;
  QPushButton* back_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QLineEdit* edit5_ = nullptr;
  QLineEdit* edit2_ = nullptr;
  QLineEdit* edit1_ = nullptr;
  UpDownEdit* chart_wait_ = nullptr;
  QCheckBox* box51_ = nullptr;
  QCheckBox* box52_ = nullptr;
  QCheckBox* box8_ = nullptr;
  QCheckBox* box56_ = nullptr;
  QCheckBox* box57_ = nullptr;
  QCheckBox* box_native_ = nullptr;
  QCheckBox* box_fast_ = nullptr;
  std::vector<QCheckBox*> sociometry_boxes_;
  QMenu* menu_show_ = nullptr;
  QAction* action_settings_ = nullptr;
  QAction* action_close_ = nullptr;
  std::vector<QAction*> menu_actions_;
  QAction* other_class_notice_ = nullptr;

  std::string shown_picture_;
  QPixmap pixmap_;
  std::vector<ViewLine> shown_rv1_;
  std::vector<ViewLine> shown_rv2_;
  QSize section_room_;  // the stage's room the section page was fitted to; invalid: not yet
  std::string shown_chart50_;
  std::string shown_chart34_;
  std::string shown_chart35_;
};

}  // namespace presentation::ui
