// The slide show behind the presentation window: what is on screen, the settings panel, the
// engine that steps through the 76 slides with its waits, pause and resume, the video that
// follows the window, and the menu of single charts. The window only shows `Screen()` and
// forwards its controls here; waits and media go through the injected services.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "classdata/classstate.h"
#include "grids/stringgrid.h"
#include "platform/media.h"
#include "platform/ui.h"
#include "presentation/showcharts.h"
#include "presentation/showclock.h"
#include "presentation/slidescript.h"

namespace presentation {

// A line of a rich-text view: text style 0 "Normal text", 3 "Keywords"; paragraph style 0
// "Paragraph Style", 1 "Centered".
struct ViewLine {
  std::string text;
  int text_style = 0;
  int para_style = 0;
  bool operator==(const ViewLine&) const = default;
};

// What the window shows; named after its components.
struct ShowScreen {
  bool AdvPicture1 = true;
  std::string picture;  // full path of the loaded picture; empty: none (or missing)
  bool RichView1 = false;
  std::vector<ViewLine> rich_view1;
  bool RichView2 = true;
  std::vector<ViewLine> rich_view2;
  bool Chart50 = false;
  bool Chart34 = false;
  bool Chart35 = false;
  bool Panel4 = false;        // the video area
  bool MediaPlayer1 = false;  // the player's own buttons
  bool Panel3 = false;        // settings panel
  std::string go_caption = ">";
  bool go_enabled = true;
  bool stop_visible = false;  // "Пауза"
  bool menu_show_enabled = true;      // "Вывести на экран"
  bool menu_settings_enabled = true;  // "Настройка"
  bool physics_item_enabled = true;   // "Распределение отметок" / "Физика"
  bool chemistry_item_enabled = true; // "Распределение отметок" / "Химия"
  bool sociometry_boxes = false;      // the four display-only indicator boxes
  int progress = 0;                   // AdvProgress1, maximum kProgressMax
  std::string Edit5 = "N";
  std::string Edit2;
  long long track_max = 0;  // TrackBar1
  long long track_position = 0;
  bool timer_enabled = true;  // Timer1
};

constexpr int kProgressMax = 75;

class Collection {
 public:
  Collection(classdata::ClassState& state, platform::Media& media, ShowClock& clock, platform::Ui& ui,
             std::string program_folder);

  // Called whenever the screen may have changed and before every message pass, so the window
  // paints what the show has put up.
  void SetChangeListener(std::function<void()> listener) { changed_ = std::move(listener); }

  // Handlers.
  void FormShow();
  void AdvGlassBut_GOClick();     // ">": a run from SlideNumber
  void AdvGlassBut_StopClick();   // "Пауза"
  void AdvGlassButton1Click();    // "<": back to the title
  void FormKeyDown(int key);      // Space pauses or starts
  void N1Click();                 // "Настройка"
  void Button_panel_closeClick(); // "X" of the settings panel
  void CheckBox_NativeClick(bool checked);
  void CheckBox_FastClick(bool checked);
  void N57Click();                // "Закрыть презентацию": the window then hides itself
  void N4Click();                 // "Выход в систему"
  void Timer1Timer();
  void AGBStartVideoClick();
  void MediaPlayer1Click();
  void AdvStringGrid_MenuButtonClick(int row);
  void ButtonDemoClick();
  void ButtonStopClick();
  // An item of "Вывести на экран" (index into ShowMenuItems()); refused while a run is on.
  void MenuItemClick(int index);
  bool MenuItemEnabled(int index) const;

  // Routines.
  void HideSlide();
  void ClearSlide();
  void AddBlankLines();

  ShowSettings& Settings() { return settings_; }
  const ShowScreen& Screen() const { return screen_; }
  ShowCharts& Charts() { return charts_; }
  grids::StringGrid& SlideList() { return AdvStringGrid_Menu; }
  // The text of Edit6 (the hidden sound-stop field).
  std::string Edit6;

  // False while another class is loaded than the one the show was filled for: its slides and
  // menu charts then show kOtherClassLoadedText and draw nothing, until the next showing fills
  // it again.
  bool ShowsLoadedClass() const { return !FilledForAnotherClass(state_, charts_); }

  int SlideNumber() const { return slide_number_; }
  bool StopShow() const { return stop_show_; }
  int IntroPause() const { return intro_pause_; }
  int ChartPause() const { return chart_pause_; }
  bool Running() const { return in_run_; }

 private:
  void RunOnce();
  void SwitchToRunning();
  bool Step(int slide);  // false: the run ends
  void PictureSlide(const Slide& s);
  void SectionSlide(const Slide& s);
  bool ChartSlide(const Slide& s);  // true: the end step follows
  void ClosingSlide(const Slide& s);
  void LastSlide();
  void EndStep();
  void OtherClassNotice();
  void EndRunAtRest();

  void Narrate(const std::string& name);
  void LoadPicture(const std::string& name);
  void Caption(const std::string& text);
  void Messages();
  void Delay(int ms);
  void Changed();
  int Grade() const { return state_.model.ClassNumber; }

  classdata::ClassState& state_;
  platform::Media& media_;
  ShowClock& clock_;
  platform::Ui& ui_;
  std::string folder_;
  std::function<void()> changed_;

  ShowSettings settings_;
  ShowScreen screen_;
  ShowCharts charts_;
  grids::StringGrid AdvStringGrid_Menu;

  int slide_number_ = 1;
  bool stop_show_ = false;
  int intro_pause_ = 0;
  int chart_pause_ = 0;
  bool in_run_ = false;
  bool run_again_ = false;
};

}  // namespace presentation
