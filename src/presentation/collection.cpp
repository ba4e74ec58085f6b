/*
 * Drives the presentation's slide show and writes everything it does into a ShowScreen that the
 * window paints after each change notice. A run, started by the GO button or Space, steps through
 * the slides from slide_number_. Each step first passes messages, so a pause or exit pressed
 * during the previous wait is seen before anything is drawn, and then picks a picture, section,
 * chart, closing or last routine by slide kind. Waits and narration go through the clock and media
 * services and are skipped once the program is ending. Pausing sets stop_show_ and leaves
 * slide_number_ where a later run resumes; the menu draws single charts only while no run is on.
 */
#include "presentation/collection.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>

#include "platform/numbertext.h"
#include "presentation/showmenu.h"

namespace presentation {
namespace {

// Key code that FormKeyDown reacts to; every other key is ignored.
constexpr int kSpace = 32;
// A pause field counts tenths of a second; a huge typed number waits as long as an int allows
// instead of overflowing.
int PauseMs(const std::string& tenths) {
  // Multiplied in long long so that a large typed number cannot overflow; e.g. "75" gives 7,500
  // ms.
  const long long ms = static_cast<long long>(platform::ParseInteger(tenths)) * 100;
  return static_cast<int>(std::clamp<long long>(ms, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Background of a ticked row in the slide list; an unticked row has no colour set.
constexpr grids::Color kTickedRow = grids::kGrey;

// Labels of rows 1 to 15 of the slide list, in order; row 0 stays unlabelled.
constexpr std::array<const char*, 15> kSlideListLabels = {
    "Заставка",
    "Введение",
    "Средний балл по стране в 5-балльной шкале для",
    "Оптимальная отметка по 5-балльной шкале",
    "Распределение отметок по алгеюре",
    "Распределение отметок по физике",
    "Распределение отметок по химии",
    "Распределение отметок по истории",
    "Распределение отметок по биологии",
    "Распределение отметок по иностранному яз.",
    "Распределение отметок по литературе",
    "Распределение отметок по русскому языку",
    "Распределение отметок по информатике",
    "Распределение отметок по географии",
    "Средняя по стране домашняя нагрузка для"};

// The error_code overload makes a missing or unreadable path give false instead of throwing.
bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// Resets a flag when the run leaves, also through an error.
struct RunFlag {
  // in_run_ is what AdvGlassBut_GOClick checks to tell a press from inside a run's wait from a
  // fresh start.
  explicit RunFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~RunFlag() { flag_ = false; }
  bool& flag_;
};

}  // namespace

// The list grid has column 0 for the labels and column 1 for the tick "v", with one row per label
// plus row 0.
Collection::Collection(classdata::ClassState& state, platform::Media& media, ShowClock& clock, platform::Ui& ui,
                       std::string program_folder)
    : state_(state), media_(media), clock_(clock), ui_(ui), folder_(std::move(program_folder)),
      AdvStringGrid_Menu(2, static_cast<int>(kSlideListLabels.size()) + 1) {
  for (int r = 1; r <= static_cast<int>(kSlideListLabels.size()); ++r)
    AdvStringGrid_Menu.SetCell(0, r, kSlideListLabels[static_cast<size_t>(r - 1)]);
}

// With no listener set, a change notice does nothing.
void Collection::Changed() {
  if (changed_) changed_();
}

// Once the program is ending the show neither waits nor handles messages: the run only winds up,
// so the exit's message loop is not entered again from inside it.
void Collection::Messages() {
  Changed();
  if (!ui_.Ending()) clock_.ProcessMessages();
}

void Collection::Delay(int ms) {
  Changed();
  if (!ui_.Ending()) clock_.Delay(ms);
}

void Collection::Narrate(const std::string& name) {
  if (!ui_.Ending()) media_.PlayNarration(NarrationFile(folder_, name));
}

void Collection::LoadPicture(const std::string& name) {
  // A missing picture leaves the picture area empty; the show goes on.
  const std::string path = PictureFile(folder_, name);
  screen_.picture = FileExists(path) ? path : std::string();
}

// Keywords text style, centred paragraph; captions pile up in rich_view2 until a slide clears it.
void Collection::Caption(const std::string& text) { screen_.rich_view2.push_back({text, 3, 1}); }

void Collection::AddBlankLines() {
  // Five lines of spaces push the section text further down the view.
  for (int i = 0; i < 5; ++i) screen_.rich_view1.push_back({"     ", 0, 0});
}

void Collection::HideSlide() {
  // Only the charts, the picture and the video area are hidden; both text views keep their lines
  // and visibility.
  screen_.Chart34 = screen_.Chart35 = screen_.Chart50 = false;
  screen_.AdvPicture1 = false;
  screen_.Panel4 = false;
}

// A run still on (pause button shown) is paused as well, so it cannot draw over the cleared screen
// at its next step.
void Collection::ClearSlide() {
  HideSlide();
  screen_.rich_view1.clear();
  screen_.rich_view2.clear();
  if (screen_.stop_visible) AdvGlassBut_StopClick();
  screen_.RichView1 = false;
}

// ---------------------------------------------------------------------------------------------
// Showing the window.

void Collection::FormShow() {
  // The chart pause starts at 7.5 s; AdvGlassButton1Click then stops any run and brings up the
  // title picture.
  settings_.edit3 = "75";
  AdvGlassButton1Click();
  slide_number_ = 1;
  // The indicator boxes appear only for data version 4.
  screen_.sociometry_boxes = state_.model.DataVersion == 4;
  // Grade 7, for example, keeps the physics item but loses chemistry; MenuItemEnabled reads these
  // flags for the distribution items only.
  if (Grade() < 8) screen_.chemistry_item_enabled = false;
  if (Grade() < 7) screen_.physics_item_enabled = false;
  // Without the video the show still runs; only the hidden video controls lose their film.
  if (media_.OpenVideo(VideoFile(folder_))) screen_.track_max = media_.VideoLength();
  else screen_.track_max = 0;
  // The grids are filled for the class loaded now; ShowsLoadedClass later compares that class with
  // the loaded one.
  FillShowGrids(state_, charts_);
  LoadPicture(kTitlePicture);
  Changed();
}

// ---------------------------------------------------------------------------------------------
// The run.

void Collection::SwitchToRunning() {
  // Turning off menu_show_enabled is what makes MenuItemClick refuse items for the whole run.
  screen_.Panel4 = false;
  media_.StopVideo();
  screen_.stop_visible = true;
  screen_.menu_show_enabled = false;
  media_.RewindVideo();
  screen_.MediaPlayer1 = false;
  screen_.Panel3 = false;
  screen_.go_enabled = false;
}

void Collection::AdvGlassBut_GOClick() {
  if (in_run_) {
    // Pressed inside a paused run's last wait: that run leaves at its next step and a new one
    // starts from SlideNumber then.
    SwitchToRunning();
    run_again_ = true;
    Changed();
    return;
  }
  // Each pass starts from slide_number_, which a stopped run leaves at the slide it last recorded.
  do {
    run_again_ = false;
    RunOnce();
  } while (run_again_ && !ui_.Ending());
}

void Collection::RunOnce() {
  // The guard clears in_run_ when RunOnce returns, so the loop's next RunOnce is not taken for a
  // press from inside a run.
  RunFlag running(in_run_);
  SwitchToRunning();
  stop_show_ = false;
  Changed();
  // Both pauses are read once per run; edits made during a run take effect only at the next run.
  intro_pause_ = PauseMs(settings_.edit1);
  chart_pause_ = PauseMs(settings_.edit3);
  // "II" stands on the button while a run is on; EndRunAtRest and AdvGlassBut_StopClick put ">"
  // back.
  screen_.go_caption = "II";
  for (int slide = slide_number_; slide <= kLastSlide; ++slide)
    if (!Step(slide)) break;
  Changed();
}

bool Collection::Step(int slide) {
  screen_.progress = slide;
  Messages();
  if (stop_show_ || ui_.Ending()) return false;
  // Edit2 shows the slide last recorded for resuming, and Edit5 the step now taken; they differ on
  // slides that do not record themselves.
  screen_.Edit2 = platform::IntegerText(slide_number_);
  screen_.Edit5 = platform::IntegerText(slide);
  screen_.rich_view1.clear();
  screen_.rich_view2.clear();
  if (!ShowsLoadedClass()) {
    // The grids are another class's: the run ends on the notice, at rest.
    OtherClassNotice();
    EndRunAtRest();
    return false;
  }
  // The views were emptied above, so a slide passed over still clears both texts.
  if (PassedOverBySettings(slide, settings_)) return true;

  const Slide& s = SlideAt(slide);
  if (s.kind == SlideKind::Picture) {
    PictureSlide(s);
    return true;
  }
  screen_.RichView1 = false;
  screen_.RichView2 = true;
  // Distribution slides are left out here because ChartSlide brings up the pie and bar pair before
  // its own class check.
  if (s.kind != SlideKind::Distribution && PassedOverByClass(slide, Grade(), state_.model.DataVersion)) return true;

  switch (s.kind) {
    case SlideKind::Section:
      SectionSlide(s);
      return true;
    case SlideKind::Distribution:
      ChartSlide(s);
      return true;
    // Records the slide and brings the main chart forward, with no wait.
    case SlideKind::ShowChart:
      slide_number_ = slide;
      screen_.Chart50 = true;
      return true;
    case SlideKind::Repeat:
      EndStep();
      return true;
    case SlideKind::Closing:
      ClosingSlide(s);
      EndStep();
      return true;
    // The only case that ends the run by itself at the last slide; LastSlide puts the show back at
    // rest.
    case SlideKind::Last:
      LastSlide();
      return false;
    case SlideKind::Title:
    case SlideKind::Never:
    case SlideKind::Picture:
      return true;
    default:
      if (ChartSlide(s)) EndStep();
      return true;
  }
}

// Without narration_waits, every narration starts at once and a single wait of s.wait follows.
// With them, narration i is followed by wait i, so narration_waits must be at least as long as
// narrations.
void Collection::PictureSlide(const Slide& s) {
  slide_number_ = s.number;
  if (s.narration_waits.empty())
    for (const auto& n : s.narrations) Narrate(n);
  screen_.rich_view2.clear();
  // The picture comes to the front, also after a chart chosen from the menu.
  screen_.Chart34 = screen_.Chart35 = screen_.Chart50 = false;
  screen_.RichView1 = false;
  screen_.AdvPicture1 = true;
  LoadPicture(s.picture);
  if (!s.caption.empty()) Caption(s.caption);
  Messages();
  if (s.narration_waits.empty()) {
    Delay(s.wait);
    return;
  }
  for (size_t i = 0; i < s.narrations.size(); ++i) {
    // A message pass before each later narration lets the window repaint and handle presses
    // between parts.
    if (i > 0) Messages();
    Narrate(s.narrations[i]);
    Delay(s.narration_waits[i]);
  }
}

void Collection::SectionSlide(const Slide& s) {
  const int n = s.number;
  // Section 7 leaves slide_number_ as it was, so a pause during it resumes from the slide recorded
  // before it. Sections 7 and 14 drop the picture, 25 and 52 the pie and bar pair, and 45 and 68
  // the main chart.
  if (n != 7) slide_number_ = n;
  if (n == 7 || n == 14) screen_.AdvPicture1 = false;
  if (n == 25 || n == 52) screen_.Chart34 = screen_.Chart35 = false;
  if (n == 45 || n == 68) screen_.Chart50 = false;
  screen_.RichView1 = true;
  screen_.rich_view2.clear();
  if (n == 68) {
    AddBlankLines();
    Narrate(s.narrations.front());
  } else {
    Narrate(s.narrations.front());
    AddBlankLines();
  }
  for (const auto& line : SectionLines(n, Grade(), state_.model.ClassLetter))
    screen_.rich_view1.push_back({line, 0, n == 68 && line.empty() ? 0 : 1});
  Messages();
  // These three sections wait twice; e.g. with edit1 "80" that is 8,000 ms and then s.wait.
  if (n == 45 || n == 52 || n == 68) Delay(intro_pause_);
  Delay(s.wait);
}

bool Collection::ChartSlide(const Slide& s) {
  const int n = s.number;
  slide_number_ = n;
  const bool sort = settings_.sort_pupils;
  switch (s.kind) {
    case SlideKind::Norm:
      for (const auto& name : s.narrations) Narrate(name);
      // Only slide 8 switches from text to the main chart; other norm slides draw into whatever is
      // shown.
      if (n == 8) {
        screen_.RichView1 = false;
        screen_.Chart50 = true;
      }
      // Slides pass an empty title; their text goes to the caption view instead.
      NormChart(state_, charts_, s.column, s.axis_max, s.axis_min, "");
      Caption(SlideCaption(s, Grade()));
      Messages();
      // Without a positive extra_wait, the end step's chart_pause_ is the only wait.
      if (s.extra_wait > 0) Delay(s.extra_wait);
      return true;
    case SlideKind::Distribution: {
      screen_.Chart50 = false;
      screen_.Chart34 = screen_.Chart35 = true;
      // The pie and bar are brought up before this check, and false means no end step follows.
      if (PassedOverByClass(n, Grade(), state_.model.DataVersion)) return false;
      for (const auto& name : s.narrations) Narrate(name);
      // .at throws std::out_of_range for a column outside the name list; the run guard still
      // clears in_run_ as that leaves.
      Caption(SlideCaption(s, Grade(), state_.norms.SubjectNamesDative.at(static_cast<size_t>(s.column))));
      Messages();
      BallPie(state_, charts_, s.column, "");
      BallBar(state_, charts_, s.column, "");
      Messages();
      Delay(s.wait);
      screen_.rich_view2.clear();
      return false;
    }
    case SlideKind::Teacher:
      // Slide 26 switches from the pie and bar pair to the main chart.
      if (n == 26) {
        screen_.Chart50 = true;
        screen_.Chart34 = screen_.Chart35 = false;
      }
      for (const auto& name : s.narrations) Narrate(name);
      PrepChart(state_, charts_, s.column, s.axis_max, s.axis_min, "");
      break;
    case SlideKind::Pupil:
    case SlideKind::Pupil2:
    case SlideKind::Sociology:
      // A slide that draws nothing still returns true, so the end step shows the main chart and
      // waits chart_pause_.
      if (!DrawsChart(n, Grade())) return true;
      for (const auto& name : s.narrations) Narrate(name);
      screen_.Chart50 = true;
      if (s.kind == SlideKind::Pupil) PupChart(state_, charts_, s.column, s.axis_max, s.axis_min, "", sort);
      else if (s.kind == SlideKind::Pupil2) Pup2Chart(state_, charts_, s.column, s.axis_max, s.axis_min, "", sort);
      else SociologyChart(state_, charts_, s.column, s.axis_max, s.axis_min, "", sort);
      break;
    default:
      return false;
  }
  Caption(SlideCaption(s, Grade()));
  Messages();
  // The caption stays on screen through the slide's waits (its view is emptied without a new
  // layout); the next slide step clears it.
  if (s.extra_wait > 0) Delay(s.extra_wait);
  return true;
}

void Collection::ClosingSlide(const Slide& s) {
  slide_number_ = s.number;
  screen_.Chart50 = false;
  screen_.AdvPicture1 = true;
  // Without narration, only the picture changes: no caption and no wait here.
  if (s.narrations.empty()) {
    LoadPicture(s.picture);
    return;
  }
  Narrate(s.narrations.front());
  screen_.rich_view2.clear();
  LoadPicture(s.picture);
  Caption(s.caption);
  Messages();
  Delay(s.wait);
}

void Collection::EndStep() {
  // The main chart comes back for every end step, the closing pictures' too; the next slide's
  // own work hides it again.
  screen_.Chart50 = true;
  // Waits chart_pause_, e.g. 500 ms with the fast view, then passes messages.
  Delay(chart_pause_);
  Messages();
}

void Collection::LastSlide() {
  screen_.Chart50 = false;
  screen_.rich_view2.clear();
  screen_.AdvPicture1 = true;
  LoadPicture(kTitlePicture);
  Messages();
  EndRunAtRest();
}

void Collection::EndRunAtRest() {
  // Back to slide 1, so the next GO starts from the beginning; a pause, unlike this, keeps
  // slide_number_.
  slide_number_ = 1;
  screen_.go_caption = ">";
  screen_.go_enabled = true;
  screen_.stop_visible = false;
  screen_.menu_show_enabled = true;
}

void Collection::OtherClassNotice() {
  HideSlide();
  // The charts are marked as belonging to another class before the text notice is laid out.
  ShowAnotherClassIsLoaded(charts_);
  screen_.rich_view1.clear();
  screen_.rich_view2.clear();
  AddBlankLines();
  screen_.rich_view1.push_back({kOtherClassLoadedText, 3, 1});
  screen_.RichView1 = true;
  Changed();
}

// ---------------------------------------------------------------------------------------------
// Pause, title, keys, settings, exits.

void Collection::AdvGlassBut_StopClick() {
  // stop_show_ is only read at the next Step, so the current wait runs out first. Clearing
  // run_again_ cancels a restart already asked for from inside that wait.
  Messages();
  screen_.go_enabled = true;
  screen_.go_caption = ">";
  screen_.stop_visible = false;
  media_.StopNarration();
  stop_show_ = true;
  run_again_ = false;
  screen_.menu_show_enabled = true;
  screen_.menu_settings_enabled = true;
  Changed();
}

void Collection::AdvGlassButton1Click() {
  // Set before pausing so that a later GO starts from the first slide.
  slide_number_ = 1;
  AdvGlassBut_StopClick();
  HideSlide();
  screen_.RichView1 = false;
  screen_.AdvPicture1 = true;
  LoadPicture(kTitlePicture);
  screen_.Chart50 = false;
  Changed();
}

void Collection::FormKeyDown(int key) {
  if (key != kSpace) return;
  // stop_visible is what tells a running show from one at rest.
  if (screen_.stop_visible) AdvGlassBut_StopClick();
  else AdvGlassBut_GOClick();
}

void Collection::N1Click() {
  screen_.Panel3 = true;
  Changed();
}

void Collection::Button_panel_closeClick() {
  screen_.Panel3 = false;
  Changed();
}

void Collection::CheckBox_NativeClick(bool checked) {
  settings_.native_time = checked;
  // Native time and fast view exclude each other: checking one sets both pause texts and clears
  // the other, while unchecking leaves the texts as they are. Native gives 8,000 ms and 10,000 ms,
  // fast 300 ms and 500 ms.
  if (!checked) return;
  settings_.edit1 = "80";
  settings_.edit3 = "100";
  settings_.fast_view = false;
}

void Collection::CheckBox_FastClick(bool checked) {
  settings_.fast_view = checked;
  if (!checked) return;
  settings_.edit1 = "3";
  settings_.edit3 = "5";
  settings_.native_time = false;
}

void Collection::N57Click() {
  media_.StopNarration();
  AdvGlassBut_StopClick();
}

void Collection::N4Click() {
  ui_.TerminateApplication();
  ui_.HaltProgram();
}

// ---------------------------------------------------------------------------------------------
// The video and the hidden controls.

void Collection::Timer1Timer() {
  if (!screen_.timer_enabled) return;
  // track_max stays 0 until a length is known, and then the end check below cannot fire.
  if (screen_.track_max == 0) screen_.track_max = media_.VideoLength();  // known once the film is read
  // The track bar holds the position within its maximum. Until a film's length is known (none
  // opened yet: the timer runs from the window's creation; or still being read) there is no end.
  screen_.track_position = std::min(media_.VideoPosition(), screen_.track_max);
  // At the film's end the video area is hidden and the timer stops updating.
  if (screen_.track_max > 0 && screen_.track_position == screen_.track_max) {
    screen_.Panel4 = false;
    screen_.timer_enabled = false;
  }
  Changed();
}

void Collection::AGBStartVideoClick() {
  // Column 1 of row 1 is the tick of the first list row; unticked, the button starts the show
  // instead of the video.
  if (AdvStringGrid_Menu.Cell(1, 1) != "v") return AdvGlassBut_GOClick();
  screen_.Panel4 = true;
  media_.PlayVideo();
  Changed();
}

void Collection::MediaPlayer1Click() {
  screen_.Panel4 = true;
  screen_.Chart34 = screen_.Chart35 = false;
  Changed();
}

void Collection::AdvStringGrid_MenuButtonClick(int row) {
  // Row 0 and rows past the grid are ignored.
  if (row < 1 || row >= AdvStringGrid_Menu.RowCount()) return;
  const bool ticked = AdvStringGrid_Menu.Cell(1, row) == "v";
  // Toggles the tick and the colour together: ticked rows grey, unticked rows uncoloured.
  AdvStringGrid_Menu.SetCell(1, row, ticked ? "" : "v");
  AdvStringGrid_Menu.SetRowColor(row, ticked ? std::nullopt : std::optional<grids::Color>(kTickedRow));
}

void Collection::ButtonDemoClick() { media_.PlaySound(folder_ + "/media/sound/demo.mp3"); }

void Collection::ButtonStopClick() { media_.StopSound(); }

// ---------------------------------------------------------------------------------------------
// The menu "Вывести на экран".

bool Collection::MenuItemEnabled(int index) const {
  const auto& items = ShowMenuItems();
  // Out-of-range indices count as disabled; apart from those, only the physics and chemistry
  // distribution items can be off.
  if (index < 0 || index >= static_cast<int>(items.size())) return false;
  const auto& item = items[static_cast<size_t>(index)];
  if (item.routine == MenuRoutine::Distribution) {
    if (item.column == classdata::kPhysics && !screen_.physics_item_enabled) return false;
    if (item.column == classdata::kChemistry && !screen_.chemistry_item_enabled) return false;
  }
  return true;
}

void Collection::MenuItemClick(int index) {
  if (!screen_.menu_show_enabled || !MenuItemEnabled(index)) return;
  const ShowMenuItem& item = ShowMenuItems()[static_cast<size_t>(index)];
  const bool sort = settings_.sort_pupils;
  // The screen is cleared before the class check, so the notice appears on an empty slide.
  ClearSlide();
  if (!ShowsLoadedClass()) return OtherClassNotice();
  if (item.routine == MenuRoutine::Distribution) {
    // The menu uses the nominative subject names, while the slides use the dative ones.
    const std::string text = item.title + state_.norms.SubjectNames.at(static_cast<size_t>(item.column));
    screen_.Chart34 = screen_.Chart35 = true;
    BallPie(state_, charts_, item.column, text);
    Caption(text);
    Changed();
    BallBar(state_, charts_, item.column, text);
    Changed();
    return;
  }
  screen_.Chart50 = true;
  std::string title = item.title;
  std::string caption = item.title;
  // Norm items put the grade between the title and its ending, with one ending for the chart title
  // and another for the caption; e.g. grade 9 gives title + "9" + title_end.
  if (item.routine == MenuRoutine::Norm) {
    const std::string grade = platform::IntegerText(Grade());
    title = item.title + grade + item.title_end;
    caption = item.title + grade + item.caption_end;
  }
  switch (item.routine) {
    case MenuRoutine::Norm: NormChart(state_, charts_, item.column, item.max, item.min, title); break;
    case MenuRoutine::Prep: PrepChart(state_, charts_, item.column, item.max, item.min, title); break;
    case MenuRoutine::Pupil: PupChart(state_, charts_, item.column, item.max, item.min, title, sort); break;
    case MenuRoutine::Pupil2: Pup2Chart(state_, charts_, item.column, item.max, item.min, title, sort); break;
    case MenuRoutine::Sociology:
      SociologyChart(state_, charts_, item.column, item.max, item.min, title, sort);
      break;
    case MenuRoutine::Distribution: break;
  }
  Caption(caption);
  Changed();
  // The caption stays up for one message pass and is then removed.
  if (item.routine == MenuRoutine::Prep) {
    // The teachers' charts keep their text only in the chart title.
    Messages();
    screen_.rich_view2.clear();
    Changed();
  }
}

}  // namespace presentation
