#include "presentation/collection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/recordingmedia.h"
#include "platform/recordingui.h"
#include "presentation/fakeshowclock.h"
#include "presentation/showstate.h"

namespace presentation {
namespace {

class CollectionTest : public ::testing::Test {
 protected:
  void Open(int grade = 9, int data_version = 4, std::set<std::string> missing = {}) {
    state = showtest::MakeShowState(grade, 6, data_version);
    folder = showtest::MakeMediaFolder("engine", missing);
    show = std::make_unique<Collection>(state, media, clock, ui, folder);
    show->FormShow();
    media.calls.clear();
    media.narrations.clear();
    media.skipped.clear();
  }
  // The narration names started, without folder and extension.
  std::vector<std::string> Narrations() const {
    // Back from each file played to the narration name the script gives it.
    std::map<std::string, std::string> name_of;
    for (int n = kFirstSlide; n <= kLastSlide; ++n)
      for (const auto& name : SlideAt(n).narrations) name_of[NarrationFile(folder, name)] = name;
    std::vector<std::string> names;
    for (const auto& path : media.narrations) names.push_back(name_of.count(path) ? name_of[path] : path);
    return names;
  }
  void ExpectAtRest() const {
    const ShowScreen& s = show->Screen();
    EXPECT_EQ(s.go_caption, ">");
    EXPECT_TRUE(s.go_enabled);
    EXPECT_FALSE(s.stop_visible);
    EXPECT_TRUE(s.menu_show_enabled);
    EXPECT_FALSE(show->Running());
  }

  classdata::ClassState state;
  std::string folder;
  platform::RecordingMedia media;
  platform::RecordingUi ui;
  FakeShowClock clock;
  std::unique_ptr<Collection> show;
};

// Another class loaded before ">" or during a slide's wait: the run ends at its next step on the
// notice, at rest, with no chart of either class on screen and no further narration; the menu
// charts say the same. The next showing fills the show from the class now loaded.
TEST_F(CollectionTest, AnotherClassLoadedEndsTheRunOnItsNoticeUntilTheNextShowing) {
  const struct {
    const char* name;
    int wait;  // the wait during which the other class is loaded; -1: before the run
  } cases[] = {{"before the run", -1}, {"during a chart slide's wait", 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    const auto next = showtest::MakeShowState(11, 9);
    size_t narrations_before = 0;
    const auto load = [&] {
      showtest::LoadAnotherClass(state, next);
      narrations_before = media.narrations.size();
    };
    if (c.wait < 0) load();
    else clock.during_delay[c.wait] = load;
    show->AdvGlassBut_GOClick();
    ExpectAtRest();
    EXPECT_FALSE(show->ShowsLoadedClass());
    const ShowScreen& s = show->Screen();
    EXPECT_FALSE(s.Chart50 || s.Chart34 || s.Chart35 || s.AdvPicture1);
    EXPECT_TRUE(s.RichView1);
    ASSERT_FALSE(s.rich_view1.empty());
    EXPECT_EQ(s.rich_view1.back().text, showtest::kOtherClassLoaded);
    EXPECT_EQ(media.narrations.size(), narrations_before);
    EXPECT_TRUE(ui.messages.empty());

    show->MenuItemClick(0);  // the national mean mark
    EXPECT_FALSE(s.Chart50);
    EXPECT_EQ(s.rich_view1.back().text, showtest::kOtherClassLoaded);

    show->FormShow();
    EXPECT_TRUE(show->ShowsLoadedClass());
    show->MenuItemClick(0);
    EXPECT_TRUE(s.Chart50);
    EXPECT_EQ(show->Charts().Chart50.TitleText(), "Средний балл по стране в 5-балльной шкале для 11 классов (мин)");
  }
}

const std::vector<std::string> kDefaultNarrations = {
    "1 PrezentRS_MONO", "0 Vved", "3 Kod", "106 0_20", "107 Min_100_5", "108 Blue_Red2", "202 MidClass3",
    "111 MidBallClass", "109 TMin", "110 Interestin100", "36 Stricn", "10 Trev", "203 SubTreb3", "204 PupTex3",
    "13 MidBallUspev", "205 SumT3", "16 KnowlPup", "17 Interestin", "18 IQ", "206 Spec3", "19 FM", "20 HB",
    "21 Gum", "22 Eco", "23 Art", "25 Ped", "103 Sport", "26 War", "102 Just", "201 VosprOdnocl3", "31 Commun",
    "32 LeadClass", "33 SportClass", "34 ObrazEruditClass", "207 DopEnd3"};

TEST_F(CollectionTest, AWholeRunWithTheFormSettings) {
  Open();
  EXPECT_EQ(show->Screen().picture, PictureFile(folder, "ZEV_ROD.jpg"));
  show->AdvGlassBut_GOClick();
  EXPECT_EQ(Narrations(), kDefaultNarrations);
  EXPECT_EQ(show->IntroPause(), 5000);
  EXPECT_EQ(show->ChartPause(), 7500);
  // Picture slides, then section page 25 and the first teacher chart with its end step.
  const std::vector<int> opening = {3700, 17000, 7000, 4000, 11000, 9000, 6500, 9000, 7500};
  ASSERT_GE(clock.delays.size(), opening.size());
  EXPECT_EQ(std::vector<int>(clock.delays.begin(), clock.delays.begin() + 9), opening);
  ExpectAtRest();
  EXPECT_EQ(show->SlideNumber(), 1);
  EXPECT_EQ(show->Screen().progress, 76);
  EXPECT_EQ(show->Screen().picture, PictureFile(folder, "ZEV_ROD.jpg"));
  EXPECT_TRUE(show->Screen().AdvPicture1);
  EXPECT_FALSE(show->Screen().Chart50);
  EXPECT_TRUE(media.skipped.empty());
}

TEST_F(CollectionTest, WaitsFollowTheTimingPresets) {
  struct Case { const char* name; bool native; bool fast; int intro; int chart; };
  const Case cases[] = {{"form", false, false, 5000, 7500},
                        {"Время по умолчанию", true, false, 8000, 10000},
                        {"Быстрый просмотр", false, true, 300, 500}};
  for (const auto& c : cases) {
    Open();
    if (c.native) show->CheckBox_NativeClick(true);
    if (c.fast) show->CheckBox_FastClick(true);
    show->AdvGlassBut_GOClick();
    EXPECT_EQ(show->IntroPause(), c.intro) << c.name;
    EXPECT_EQ(show->ChartPause(), c.chart) << c.name;
    // Section page 45 waits IntroPause, then 6000.
    const std::vector<int> section45 = {c.intro, 6000};
    const auto at = std::search(clock.delays.begin(), clock.delays.end(), section45.begin(), section45.end());
    EXPECT_NE(at, clock.delays.end()) << c.name;
    clock = FakeShowClock{};
  }
  show->CheckBox_FastClick(true);
  EXPECT_FALSE(show->Settings().native_time);
  show->CheckBox_NativeClick(true);
  EXPECT_FALSE(show->Settings().fast_view);
  EXPECT_EQ(show->Settings().edit1, "80");
  show->CheckBox_NativeClick(false);  // clearing changes nothing else
  EXPECT_EQ(show->Settings().edit3, "100");
}

TEST_F(CollectionTest, PauseInAWaitEndsTheRunAtTheNextStepAndResumeRepeatsTheSlide) {
  Open();
  // Wait 2 is slide 4's (after "3 Kod"); pause inside it.
  clock.during_delay[2] = [this] {
    show->AdvGlassBut_StopClick();
    EXPECT_TRUE(show->StopShow());
  };
  show->AdvGlassBut_GOClick();
  EXPECT_EQ(clock.delays.size(), 3u);  // the wait in progress ran out, nothing after it
  EXPECT_EQ(show->SlideNumber(), 4);
  EXPECT_EQ(media.Count("stop narration"), 1);
  ExpectAtRest();
  EXPECT_EQ(show->Screen().progress, 5);  // the next step's progress was set before it stopped

  media.narrations.clear();
  show->AdvGlassBut_GOClick();
  ASSERT_FALSE(Narrations().empty());
  EXPECT_EQ(Narrations().front(), "3 Kod");
  ExpectAtRest();
}

TEST_F(CollectionTest, PauseOnSlideSevenResumesAtTheSlideBefore) {
  Open();
  show->Settings().russia = true;
  clock.during_delay[7] = [this] { show->AdvGlassBut_StopClick(); };  // slide 7's 8000
  show->AdvGlassBut_GOClick();
  EXPECT_EQ(clock.delays.back(), 8000);
  EXPECT_EQ(show->SlideNumber(), 6);
}

TEST_F(CollectionTest, BackToTitleDuringARunStopsTheNarrationAndTheNextRunStartsAtOne) {
  Open();
  clock.during_delay[4] = [this] {
    show->AdvGlassButton1Click();
    EXPECT_EQ(media.calls.back(), "stop narration");
  };
  show->AdvGlassBut_GOClick();
  EXPECT_EQ(show->SlideNumber(), 1);
  EXPECT_EQ(show->Screen().picture, PictureFile(folder, "ZEV_ROD.jpg"));
  EXPECT_TRUE(show->Screen().AdvPicture1);
  ExpectAtRest();
  media.narrations.clear();
  clock.during_delay[static_cast<int>(clock.delays.size())] = [this] { show->AdvGlassBut_StopClick(); };
  show->AdvGlassBut_GOClick();
  EXPECT_EQ(Narrations(), std::vector<std::string>{"1 PrezentRS_MONO"});
}

TEST_F(CollectionTest, StartPressedInAPausedRunsWaitStartsOnceThatRunHasLeft) {
  Open();
  int runs_seen = 0;
  clock.during_delay[1] = [this, &runs_seen] {
    show->AdvGlassBut_StopClick();
    show->AdvGlassBut_GOClick();  // queued: the first run still has its wait to finish
    runs_seen = show->Running() ? 1 : 0;
    EXPECT_TRUE(show->Screen().stop_visible);
    EXPECT_FALSE(show->Screen().go_enabled);
  };
  show->AdvGlassBut_GOClick();
  EXPECT_EQ(runs_seen, 1);
  // Slide 3 is repeated from its beginning, then the run goes on to the end.
  const auto names = Narrations();
  EXPECT_EQ(std::count(names.begin(), names.end(), "0 Vved"), 2);
  EXPECT_EQ(names.back(), "207 DopEnd3");
  ExpectAtRest();
}

TEST_F(CollectionTest, SpaceTogglesAndOtherKeysDoNothing) {
  Open();
  show->FormKeyDown('A');
  EXPECT_TRUE(media.narrations.empty());
  clock.during_delay[0] = [this] { show->FormKeyDown(32); };
  show->FormKeyDown(32);
  EXPECT_EQ(show->SlideNumber(), 2);
  ExpectAtRest();
}

TEST_F(CollectionTest, MissingMediaAreSkippedAndTheShowGoesOn) {
  Open(9, 4, {"0 Vved", "207 DopEnd3", "Tabl0.jpg", "ZEV_PUP.jpg"});
  show->AdvGlassBut_GOClick();
  EXPECT_EQ(media.skipped.size(), 2u);
  EXPECT_EQ(show->SlideNumber(), 1);
  ExpectAtRest();

  // No media at all: no picture, no sound, the run still reaches its end.
  state = showtest::MakeShowState();
  Collection bare(state, media, clock, ui, "/nonexistent-talveria-folder");
  bare.FormShow();
  EXPECT_TRUE(bare.Screen().picture.empty());
  bare.AdvGlassBut_GOClick();
  EXPECT_EQ(bare.SlideNumber(), 1);
  EXPECT_FALSE(bare.Running());
}

TEST_F(CollectionTest, PictureSlidesShowTheirPictureOrNoneWhenMissing) {
  Open(9, 4, {"Tabl0.jpg"});
  std::vector<std::string> pictures;
  show->SetChangeListener([&] {
    if (pictures.empty() || pictures.back() != show->Screen().picture) pictures.push_back(show->Screen().picture);
  });
  clock.during_delay[3] = [this] { show->AdvGlassBut_StopClick(); };
  show->AdvGlassBut_GOClick();
  EXPECT_EQ(pictures, (std::vector<std::string>{PictureFile(folder, "ZEV_ROD.jpg"),
                                                PictureFile(folder, "Lu_Vone_Tarnivell.jpg"), "",
                                                PictureFile(folder, "Graph02.jpg")}));
}

TEST_F(CollectionTest, AHugeWaitFieldWaitsAsLongAsAnIntAllows) {
  struct Case { const char* typed; int ms; };
  const Case cases[] = {{"21474836", 2147483600}, {"21474837", 2147483647}, {"2147483647", 2147483647},
                        {"-2147483648", -2147483647 - 1}};
  for (const auto& c : cases) {
    Open();
    show->Settings().edit1 = c.typed;
    show->Settings().edit3 = c.typed;
    show->AdvGlassBut_GOClick();
    EXPECT_EQ(show->IntroPause(), c.ms) << c.typed;
    EXPECT_EQ(show->ChartPause(), c.ms) << c.typed;
    show->AdvGlassBut_StopClick();
    clock = FakeShowClock{};
  }
}

TEST_F(CollectionTest, ABadWaitFieldStopsTheStartWithTheButtonsRunning) {
  Open();
  show->Settings().edit3 = "7,5";
  EXPECT_ANY_THROW(show->AdvGlassBut_GOClick());
  EXPECT_TRUE(show->Screen().stop_visible);
  EXPECT_FALSE(show->Screen().go_enabled);
  EXPECT_FALSE(show->Running());
  EXPECT_TRUE(media.narrations.empty());
  show->AdvGlassBut_StopClick();
  ExpectAtRest();
}

TEST_F(CollectionTest, SlideFiftyFourIsSilentAtGradeSeven) {
  for (int grade : {7, 8}) {
    Open(grade);
    std::string caption_at_54_wait;
    show->SetChangeListener([&] {
      if (show->Screen().Edit5 == "54" && !show->Screen().rich_view2.empty())
        caption_at_54_wait = show->Screen().rich_view2[0].text;
    });
    show->AdvGlassBut_GOClick();
    const auto names = Narrations();
    const bool has_hb = std::find(names.begin(), names.end(), "20 HB") != names.end();
    EXPECT_EQ(has_hb, grade == 8) << grade;
    EXPECT_EQ(caption_at_54_wait, grade == 8 ? "Специализация: хим-био" : "") << grade;
  }
}

TEST_F(CollectionTest, PsychologySlidesNeedTheDownloadedData) {
  Open(9, 3);
  show->AdvGlassBut_GOClick();
  const auto names = Narrations();
  EXPECT_EQ(std::find(names.begin(), names.end(), "201 VosprOdnocl3"), names.end());
  EXPECT_EQ(std::find(names.begin(), names.end(), "31 Commun"), names.end());
}

TEST_F(CollectionTest, SectionPageLinesAndCaptions) {
  Open();
  std::vector<ViewLine> section25;
  std::vector<std::string> captions;
  show->SetChangeListener([&] {
    const auto& s = show->Screen();
    if (s.Edit5 == "25" && s.RichView1 && s.rich_view1.size() > section25.size()) section25 = s.rich_view1;
    for (const auto& line : s.rich_view2)
      if (captions.empty() || captions.back() != line.text) captions.push_back(line.text);
  });
  show->AdvGlassBut_GOClick();
  const std::vector<ViewLine> expected = {
      {"     ", 0, 0}, {"     ", 0, 0}, {"     ", 0, 0}, {"     ", 0, 0}, {"     ", 0, 0},
      {"ОБРАЗОВАТЕЛЬНЫЕ ХАРАКТЕРИСТИКИ КЛАССА В ЦЕЛОМ", 0, 1}, {"", 0, 1}, {"9А КЛАСС", 0, 1}};
  EXPECT_EQ(section25, expected);
  ASSERT_GE(captions.size(), 6u);
  EXPECT_EQ(captions[0], "Более 2000 страниц на класс");
  EXPECT_EQ(captions[4], "Средний балл по 5-балльной шкале ");
}

// What each wait of a slide has on screen: a chart slide keeps the caption laid out for it
// through its waits; every end step shows the main chart, the closing picture's too.
TEST_F(CollectionTest, WhatTheWaitsOfASlideShow) {
  Open();
  show->Settings().parents = false;  // every teacher and pupil chart slide
  struct Seen {
    int slide;
    std::string caption;
    bool chart50;
    bool picture;
  };
  std::vector<Seen> seen;
  clock.on_delay = [&] {
    const ShowScreen& s = show->Screen();
    seen.push_back({std::stoi(s.Edit5), s.rich_view2.empty() ? std::string() : s.rich_view2.front().text, s.Chart50,
                    s.AdvPicture1});
  };
  show->AdvGlassBut_GOClick();
  struct Case {
    int slide;
    std::vector<std::string> captions;  // at each of its waits, in order
    bool chart50_at_last_wait;
  };
  const Case cases[] = {
      {26, {"Средний балл по 5-балльной шкале "}, true},
      {27, {"Средний балл по 20-балльной шкале "}, true},
      {35, {"Абсолютная строгость оценки знаний", "Абсолютная строгость оценки знаний"}, true},
      {44, {"Качество работы по 20-балльной шкале"}, true},
      {46, {"Средний балл в 5-балльной шкале", "Средний балл в 5-балльной шкале"}, true},
      {48, {"Суммарная домашняя нагрузка (мин)", "Суммарная домашняя нагрузка (мин)"}, true},
      {63, {"Педагогическое образование"}, true},
      {72, {"Наиболее эрудированные ученики с точки зрения одноклассников"}, true},
      {73, {""}, true},
      {75, {"На каждого школьника полный отчет более 30 страниц", "На каждого школьника полный отчет более 30 страниц"},
       true},
  };
  for (const auto& c : cases) {
    std::vector<std::string> captions;
    bool chart50 = false;
    for (const auto& s : seen)
      if (s.slide == c.slide) {
        captions.push_back(s.caption);
        chart50 = s.chart50;
      }
    EXPECT_EQ(captions, c.captions) << c.slide;
    EXPECT_EQ(chart50, c.chart50_at_last_wait) << c.slide;
  }
  // Every teacher and pupil chart slide has its caption on screen at every wait.
  for (const auto& s : seen)
    if ((s.slide >= 26 && s.slide <= 44) || (s.slide >= 46 && s.slide <= 72 && s.slide != 52 && s.slide != 68 &&
                                             (s.slide < 56 || s.slide > 60))) {
      EXPECT_FALSE(s.caption.empty()) << s.slide;
    }
  // Slide 75's own wait shows its picture; the end step brings the main chart over it.
  const auto first75 = std::find_if(seen.begin(), seen.end(), [](const Seen& s) { return s.slide == 75; });
  ASSERT_NE(first75, seen.end());
  EXPECT_TRUE(first75->picture);
  EXPECT_FALSE(first75->chart50);
}

// An exit during a wait (from another window's menu): the run winds up without a further wait,
// message pass or narration, so the exit's message loop is not entered again from the show.
TEST_F(CollectionTest, EndingTheProgramDuringAWaitEndsTheRun) {
  Open();
  int messages = -1;
  size_t narrations = 0;
  clock.during_delay[4] = [&] {  // slide 6, after its first narration
    ui.TerminateApplication();
    messages = clock.messages;
    narrations = media.narrations.size();
  };
  show->AdvGlassBut_GOClick();
  EXPECT_EQ(clock.delays.size(), 5u);
  EXPECT_EQ(clock.messages, messages);
  EXPECT_EQ(media.narrations.size(), narrations);
  EXPECT_FALSE(show->Running());
  EXPECT_EQ(show->SlideNumber(), 6);
}

TEST_F(CollectionTest, CloseAndExit) {
  Open();
  clock.during_delay[0] = [this] { show->N57Click(); };
  show->AdvGlassBut_GOClick();
  EXPECT_EQ(media.Count("stop narration"), 2);
  ExpectAtRest();
  show->N4Click();
  EXPECT_EQ(ui.terminated, 1);
  EXPECT_EQ(ui.halted, 1);
}

TEST_F(CollectionTest, SettingsPanelAndRunningState) {
  Open();
  show->N1Click();
  EXPECT_TRUE(show->Screen().Panel3);
  clock.during_delay[0] = [this] {
    EXPECT_FALSE(show->Screen().Panel3);
    EXPECT_EQ(show->Screen().go_caption, "II");
    EXPECT_FALSE(show->Screen().menu_show_enabled);
    EXPECT_TRUE(show->Screen().menu_settings_enabled);
    show->N1Click();  // the panel can be opened during a run
    EXPECT_TRUE(show->Screen().Panel3);
    show->Settings().teachers = false;  // read from the next slide on
    show->Button_panel_closeClick();
    EXPECT_FALSE(show->Screen().Panel3);
  };
  show->AdvGlassBut_GOClick();
  const auto names = Narrations();
  EXPECT_EQ(std::find(names.begin(), names.end(), "202 MidClass3"), names.end());
}

TEST_F(CollectionTest, VideoFollowsTheTimerAndItsAbsenceIsHarmless) {
  Open();  // no film in the folder
  EXPECT_EQ(show->Screen().track_max, 0);
  show->Timer1Timer();  // no length, no end: the timer keeps following
  EXPECT_TRUE(show->Screen().timer_enabled);
  show->AGBStartVideoClick();  // no "v" in the slide list: the show runs
  EXPECT_FALSE(media.narrations.empty());
  ExpectAtRest();

  std::filesystem::create_directories(folder + "/media/video");
  std::ofstream(VideoFile(folder)) << "AVI";
  media.video_length = 3000;
  Collection with_film(state, media, clock, ui, folder);
  with_film.Timer1Timer();  // ticks from creation, before any showing has opened the film
  EXPECT_TRUE(with_film.Screen().timer_enabled);
  with_film.FormShow();
  EXPECT_EQ(with_film.Screen().track_max, 3000);
  with_film.AdvStringGrid_MenuButtonClick(1);
  EXPECT_EQ(with_film.SlideList().Cell(1, 1), "v");
  EXPECT_EQ(with_film.SlideList().RowColor(1), std::optional<grids::Color>(0x808080));
  with_film.AGBStartVideoClick();
  EXPECT_TRUE(media.video_playing);
  EXPECT_TRUE(with_film.Screen().Panel4);
  media.video_position = 1000;
  with_film.Timer1Timer();
  EXPECT_EQ(with_film.Screen().track_position, 1000);
  EXPECT_TRUE(with_film.Screen().Panel4);
  media.video_position = 3000;
  with_film.Timer1Timer();
  EXPECT_FALSE(with_film.Screen().Panel4);
  EXPECT_FALSE(with_film.Screen().timer_enabled);
  with_film.AdvStringGrid_MenuButtonClick(1);
  EXPECT_EQ(with_film.SlideList().Cell(1, 1), "");
  EXPECT_EQ(with_film.SlideList().RowColor(1), std::nullopt);
}

}  // namespace
}  // namespace presentation
