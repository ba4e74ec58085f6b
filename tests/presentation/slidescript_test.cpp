/*
 * Checks the slide script: which slides a run shows for given settings, grade and data version,
 * the section lines and captions built for a grade and class letter, each chart slide's kind,
 * column, axis range and waits, and the narration and picture files the slides name. Expected
 * slide lists are built with Range and Join and compared whole, so order matters. The media test
 * reads the real program folder named by TALVERIA_PROGRAM_DIR.
 */
#include "presentation/slidescript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

namespace presentation {
namespace {

// Both ends are included: Range(68, 72) gives 68, 69, 70, 71, 72, and from > to gives an empty
// list.
std::vector<int> Range(int from, int to) {
  std::vector<int> v;
  for (int n = from; n <= to; ++n) v.push_back(n);
  return v;
}

// Appends the parts in the order given and keeps any duplicates, so an expected list reads as runs
// of slide numbers.
std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> v;
  for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

// One table row: three show settings, a grade, a data version and the exact ordered list
// SlidesShown must return.
struct ShownCase {
  const char* name;
  bool russia;
  bool marks;
  bool teachers;
  int grade;
  int data_version;
  std::vector<int> shown;
};

TEST(SlideScript, SlidesShownForSettingsGradeAndData) {
  // The slides every case shows: 45-46, 48-55, 57, 61-65 and 67.
  const std::vector<int> tail = Join({Range(45, 46), Range(48, 55), {57}, Range(61, 65), {67}});
  const std::vector<int> teachers = {25, 26, 28, 32, 35, 38, 41};
  const std::vector<int> distributions_all = Range(14, 24);
  // Each case changes as few inputs as it can against "form settings": data version 3 instead of 4
  // drops 68-72, grade 7 drops slide 17 and grade 6 drops slides 16 and 17.
  const ShownCase cases[] = {
      {"form settings", false, false, true, 9, 4,
       Join({Range(2, 6), teachers, tail, Range(68, 72), {75, 76}})},
      {"no downloaded psychology", false, false, true, 9, 3, Join({Range(2, 6), teachers, tail, {75, 76}})},
      {"all groups, grade 9", true, true, true, 9, 4,
       Join({Range(2, 9), {11, 13}, distributions_all, teachers, tail, Range(68, 72), {75, 76}})},
      {"all groups, grade 7: no chemistry", true, true, true, 7, 4,
       Join({Range(2, 9), {11, 13}, Range(14, 16), Range(18, 24), teachers, tail, Range(68, 72), {75, 76}})},
      {"all groups, grade 6: neither physics nor chemistry", true, true, true, 6, 4,
       Join({Range(2, 9), {11, 13}, {14, 15}, Range(18, 24), teachers, tail, Range(68, 72), {75, 76}})},
      {"no teachers", false, false, false, 9, 4, Join({Range(2, 6), tail, Range(68, 72), {75, 76}})},
  };
  for (const auto& c : cases) {
    ShowSettings s;
    s.russia = c.russia;
    s.marks = c.marks;
    s.teachers = c.teachers;
    // The case name is streamed into the failure message, so a failing row names itself.
    EXPECT_EQ(SlidesShown(1, s, c.grade, c.data_version), c.shown) << c.name;
  }
}

TEST(SlideScript, WithoutTheParentsListTheHiddenSlidesComeBack) {
  ShowSettings s;
  s.parents = false;
  const auto shown = SlidesShown(1, s, 9, 4);
  // With parents off, each of these slides must appear somewhere in the list, while 1 and 58-60
  // must still be absent.
  for (int n : {27, 29, 30, 31, 33, 34, 36, 37, 39, 40, 42, 43, 44, 47, 56, 66, 73, 74})
    EXPECT_NE(std::find(shown.begin(), shown.end(), n), shown.end()) << n;
  for (int n : {1, 58, 59, 60}) EXPECT_EQ(std::find(shown.begin(), shown.end(), n), shown.end()) << n;
}

TEST(SlideScript, SlideFiftyFourDrawsOnlyAboveGradeSeven) {
  // Slide 54 draws only from grade 8 up, while slide 53 draws even at grade 5.
  EXPECT_FALSE(DrawsChart(54, 7));
  EXPECT_TRUE(DrawsChart(54, 8));
  EXPECT_TRUE(DrawsChart(53, 5));
}

TEST(SlideScript, SectionLinesAndCaptions) {
  // Lines are compared exactly, empty lines and trailing spaces included.
  EXPECT_EQ(SectionLines(7, 9, "Б"), (std::vector<std::string>{"СРЕДНЕСТАТИСТИЧЕСКИЕ", "ОБРАЗОВАТЛЬНЫЕ ПОКАЗАТЕЛИ",
                                                                "ПО РОССИИ", "ДЛЯ 9-ых КЛАССОВ"}));
  EXPECT_EQ(SectionLines(14, 7, "А"), (std::vector<std::string>{"РАСПРЕДЕЛЕНИЕ ОТМЕТОК ", "", "7А КЛАСС"}));
  EXPECT_EQ(SectionLines(68, 11, "К"),
            (std::vector<std::string>{"ПОКАЗАТЕЛИ УЧАЩИХСЯ", "", "ПСИХОЛОГИЯ ", "", "11К КЛАСС"}));
  // The grade is written into the caption, for example grade 9 gives "для 9-ых классов"; the third
  // argument supplies a subject word.
  EXPECT_EQ(SlideCaption(SlideAt(8), 9), "Средний балл по стране в 5-балльной шкале для 9-ых классов");
  EXPECT_EQ(SlideCaption(SlideAt(12), 10), "Наиболее любимый преподаватель для 10-ых классов (% выборки)");
  EXPECT_EQ(SlideCaption(SlideAt(15), 9, "алгебре"), "Распределение отметок по алгебре");
  EXPECT_EQ(SlideCaption(SlideAt(5), 9), "По этому коду определяются характеристики учкника на графиках");
  EXPECT_EQ(SlideCaption(SlideAt(26), 9), "Средний балл по 5-балльной шкале ");
}

TEST(SlideScript, ChartSlidesTheirColumnsRangesAndWaits) {
  // One expected row per slide: kind, data column, axis minimum and maximum, extra wait, and
  // whether the slide ends with the chart wait.
  struct Case { int slide; SlideKind kind; int column, min, max, extra; bool end; };
  const Case cases[] = {
      {8, SlideKind::Norm, 1, 2, 5, 2000, true},       {9, SlideKind::Norm, 2, 0, 60, 0, true},
      {15, SlideKind::Distribution, 1, 0, 0, 0, false}, {24, SlideKind::Distribution, 10, 0, 0, 0, false},
      {28, SlideKind::Teacher, 4, 10, 45, 0, true},    {35, SlideKind::Teacher, 12, 0, 20, 2000, true},
      {41, SlideKind::Teacher, 18, 0, 100, 0, true},   {46, SlideKind::Pupil, 10, 2, 5, 2000, true},
      {48, SlideKind::Pupil, 1, 0, 0, 3000, true},     {64, SlideKind::Pupil2, 9, 0, 0, 0, true},
      {72, SlideKind::Sociology, 4, 0, 0, 0, true},    {57, SlideKind::ShowChart, 0, 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    const Slide& s = SlideAt(c.slide);
    EXPECT_EQ(s.kind, c.kind) << c.slide;
    EXPECT_EQ(s.column, c.column) << c.slide;
    EXPECT_EQ(s.axis_min, c.min) << c.slide;
    EXPECT_EQ(s.axis_max, c.max) << c.slide;
    EXPECT_EQ(s.extra_wait, c.extra) << c.slide;
    EXPECT_EQ(s.ends_with_chart_wait, c.end) << c.slide;
  }
  // Numbers just outside the script at either end must throw std::out_of_range.
  EXPECT_THROW(SlideAt(0), std::out_of_range);
  EXPECT_THROW(SlideAt(77), std::out_of_range);
}

// The narration files are named by number and word, as the show's media list fixes them.
TEST(SlideScript, NarrationsHaveTheirFixedNames) {
  // 54 distinct names; the file count checked below relies on that number.
  const std::set<std::string> fixed = {
      "0 Vved", "1 PrezentRS_MONO", "3 Kod", "5 Ball_Class", "7 Altitud", "9 Treb", "10 Trev", "11 Knowl",
      "13 MidBallUspev", "16 KnowlPup", "17 Interestin", "18 IQ", "19 FM", "20 HB", "21 Gum", "22 Eco", "23 Art",
      "25 Ped", "26 War", "27 Relig", "31 Commun", "32 LeadClass", "33 SportClass", "34 ObrazEruditClass",
      "36 Stricn", "38 MidBallRussia", "39 MidTRussia", "41 MidTrebRussia", "48 Alg", "49 Fis", "50 Him",
      "51 Ist", "52 Bio", "53 Ino", "54 Lit", "55 Rus", "56 Geo", "57 Inf", "102 Just", "103 Sport",
      "104 MidRus", "106 0_20", "107 Min_100_5", "108 Blue_Red2", "109 TMin", "110 Interestin100",
      "111 MidBallClass", "201 VosprOdnocl3", "202 MidClass3", "203 SubTreb3", "204 PupTex3", "205 SumT3",
      "206 Spec3", "207 DopEnd3"};
  std::set<std::string> used;
  for (int n = kFirstSlide; n <= kLastSlide; ++n)
    for (const auto& name : SlideAt(n).narrations) used.insert(name);
  // Set equality checks both directions: every name a slide uses is listed here, and every listed
  // name is used; repeats across slides collapse.
  EXPECT_EQ(used, fixed);
  EXPECT_EQ(SlideAt(6).narrations, (std::vector<std::string>{"106 0_20", "107 Min_100_5", "108 Blue_Red2"}));
  // The path is the folder, then "media/sound", then the name with ".wav" appended; spaces in the
  // name are kept.
  EXPECT_EQ(NarrationFile("/opt/talveria", "106 0_20"), "/opt/talveria/media/sound/106 0_20.wav");
  EXPECT_EQ(NarrationFile("/opt/talveria", "1 PrezentRS_MONO"), "/opt/talveria/media/sound/1 PrezentRS_MONO.wav");
}

// The narration and pictures the build puts beside the program are the ones the show opens, and
// the sound folder holds no narration under any other name.
TEST(SlideScript, ShippedMediaCoverTheScript) {
  // Collects full paths, so the directory scan below can be compared path for path.
  std::set<std::string> files;
  for (int n = kFirstSlide; n <= kLastSlide; ++n) {
    const Slide& s = SlideAt(n);
    for (const auto& name : s.narrations) {
      files.insert(NarrationFile(TALVERIA_PROGRAM_DIR, name));
      EXPECT_TRUE(std::filesystem::exists(NarrationFile(TALVERIA_PROGRAM_DIR, name))) << name;
    }
    if (!s.picture.empty()) {
      EXPECT_TRUE(std::filesystem::exists(PictureFile(TALVERIA_PROGRAM_DIR, s.picture))) << s.picture;
    }
  }
  EXPECT_EQ(files.size(), 54u);
  // The reverse check: a .wav in the sound folder that no slide names fails the test.
  for (const auto& entry : std::filesystem::directory_iterator(std::string(TALVERIA_PROGRAM_DIR) + "/media/sound"))
    if (entry.path().extension() == ".wav") {
      EXPECT_TRUE(files.count(entry.path().string())) << entry.path();
    }
}

}  // namespace
}  // namespace presentation
