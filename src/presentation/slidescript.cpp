/*
 * Builds the show's 76-slide script once, on the first Slides() call, using small factories that
 * fill a Slide for each kind. It then answers questions about the script: which slides a run
 * passes over, what a section page and a caption read, and where the narration, picture and video
 * files lie. The table has kLastSlide + 1 entries so that a slide's number is its index, and entry
 * 0 stays a default Slide. PassedOverBySettings follows the settings panel and the parents'
 * meeting, PassedOverByClass follows the grade and the data version, and SlidesShown applies both
 * from a starting slide.
 */
#include "presentation/slidescript.h"

#include <array>
#include <stdexcept>

#include "platform/numbertext.h"

namespace presentation {
namespace {

using K = SlideKind;
using G = SlideGroup;

// A fixed picture with its caption and narrations; `wait` is its own pause in ms. Slide 6 passes 0
// because its pauses follow each narration through narration_waits instead.
Slide Pic(int n, std::string picture, std::string caption, std::vector<std::string> narration, int wait) {
  Slide s{n, K::Picture};
  s.picture = std::move(picture);
  s.caption = std::move(caption);
  s.narrations = std::move(narration);
  s.wait = wait;
  return s;
}

// A section page holds one narration, its group and a fixed wait; its heading lines come from
// SectionLines.
Slide Section(int n, G group, std::string narration, int wait) {
  Slide s{n, K::Section, group};
  s.narrations = {std::move(narration)};
  s.wait = wait;
  return s;
}

Slide ChartSlide(int n, K kind, G group, bool parents, int column, int lo, int hi, std::string caption,
                 std::string narration = {}, int extra = 0, std::string caption_end = {}) {
  Slide s{n, kind, group, parents};
  if (!narration.empty()) s.narrations = {std::move(narration)};
  s.column = column;
  s.axis_min = lo;
  s.axis_max = hi;
  s.caption = std::move(caption);
  s.caption_end = std::move(caption_end);
  s.extra_wait = extra;
  s.ends_with_chart_wait = true;
  return s;
}

Slide Norm(int n, bool parents, int column, int lo, int hi, std::string begin, std::string end,
           std::string narration = {}, int extra = 0) {
  // The norm caption is split around the grade: `begin` becomes caption and `end` becomes
  // caption_end, and SlideCaption joins them.
  return ChartSlide(n, K::Norm, G::Russia, parents, column, lo, hi, std::move(begin), std::move(narration),
                    extra, std::move(end));
}

Slide Distribution(int n, std::string narration) {
  Slide s{n, K::Distribution, G::Marks};
  s.narrations = {std::move(narration)};
  // Slides 15..24 map to subjects 1..10: slide 15 gives 15 - 14 = 1, and slide 24 gives 10.
  s.column = n - 14;
  // SlideCaption appends the subject's dative name to this beginning.
  s.caption = "Распределение отметок по ";
  s.wait = 5000;
  return s;
}

Slide Teacher(int n, bool parents, int column, int lo, int hi, std::string caption, std::string narration = {},
              int extra = 0) {
  return ChartSlide(n, K::Teacher, G::Teachers, parents, column, lo, hi, std::move(caption), std::move(narration),
                    extra);
}

// Pupil charts without a stated range run from 0 to the largest value (the builder finds it).
Slide Pupil(int n, K kind, bool parents, int column, std::string caption, std::string narration = {},
            int extra = 0, int lo = 0, int hi = 0) {
  // Slide 46 passes 2..5 instead, and because min is 2 the pupil builder keeps 5 rather than the
  // data maximum.
  return ChartSlide(n, kind, G::None, parents, column, lo, hi, std::move(caption), std::move(narration), extra);
}

Slide Closing(int n, bool parents, std::string picture, std::string caption = {}, std::string narration = {},
              int wait = 0) {
  // Closing pictures end with the chart wait, as chart slides do; slides 73 and 74 have no
  // caption, narration or wait of their own.
  Slide s{n, K::Closing, G::None, parents};
  s.picture = std::move(picture);
  s.caption = std::move(caption);
  if (!narration.empty()) s.narrations = {std::move(narration)};
  s.wait = wait;
  s.ends_with_chart_wait = true;
  return s;
}

std::array<Slide, kLastSlide + 1> MakeSlides() {
  // Value-initialised, so entry 0, which nothing below sets, keeps number 0 and kind Never.
  std::array<Slide, kLastSlide + 1> t{};
  t[1] = Slide{1, K::Title};
  t[2] = Pic(2, "ZEV_ROD.jpg", "", {"1 PrezentRS_MONO"}, 3700);
  t[3] = Pic(3, "Lu_Vone_Tarnivell.jpg", "Более 2000 страниц на класс", {"0 Vved"}, 17000);
  t[4] = Pic(4, "Tabl0.jpg", "Каждому ученику присвоен код", {"3 Kod"}, 7000);
  t[5] = Pic(5, "Graph02.jpg", "По этому коду определяются характеристики учкника на графиках", {}, 4000);
  t[6] = Pic(6, "PreText2_2.jpg", "По этому коду определяются характеристики ученика на графиках",
             {"106 0_20", "107 Min_100_5", "108 Blue_Red2"}, 0);
  // The three waits pair with the three narrations in order: 11000 ms after the first, 9000 after
  // the second and 6500 after the third.
  t[6].narration_waits = {11000, 9000, 6500};
  t[7] = Section(7, G::Russia, "104 MidRus", 8000);
  t[8] = Norm(8, false, 1, 2, 5, "Средний балл по стране в 5-балльной шкале для ", "-ых классов",
              "38 MidBallRussia", 2000);
  t[9] = Norm(9, false, 2, 0, 60, "Среднее время домашней подготовки по стране для ", "-ых классов (мин)",
              "39 MidTRussia");
  t[10] = Norm(10, true, 3, 0, 45, "Концентрация внимания на уроке для ", "-ых классов (мин)");
  t[11] = Norm(11, false, 5, 0, 100, "Интерес к предмету для ", "-ых классов (100-бл. шкала)",
               "110 Interestin100");
  t[12] = Norm(12, true, 8, 0, 100, "Наиболее любимый преподаватель для ", "-ых классов (% выборки)");
  t[13] = Norm(13, false, 9, 0, 100, "Наиболее требовательный преподаватель для ", "-ых классов (% выборки)",
               "41 MidTrebRussia");
  t[14] = Section(14, G::Marks, "5 Ball_Class", 6000);
  // Narrations for subjects 1..10 in distribution order; the index n - 15 pairs slide 15 with the
  // first entry.
  const std::array<const char*, 10> subjects = {"48 Alg", "49 Fis", "50 Him", "51 Ist", "52 Bio",
                                                "53 Ino", "54 Lit", "55 Rus", "56 Geo", "57 Inf"};
  for (int n = 15; n <= 24; ++n) t[n] = Distribution(n, subjects[n - 15]);
  t[25] = Section(25, G::Teachers, "202 MidClass3", 9000);
  t[26] = Teacher(26, false, 1, 2, 5, "Средний балл по 5-балльной шкале ", "111 MidBallClass");
  t[27] = Teacher(27, true, 2, 0, 20, "Средний балл по 20-балльной шкале ");
  t[28] = Teacher(28, false, 4, 10, 45, "Домашняя нагрузка в минутах ", "109 TMin");
  t[29] = Teacher(29, true, 6, 10, 45, "Концентрация внимания на уроке в минутах ");
  t[30] = Teacher(30, true, 7, 30, 100, "Концентрация внимания на уроке в % к времени урока");
  t[31] = Teacher(31, true, 8, 0, 20, "Интерес к предмету", "7 Altitud");
  t[32] = Teacher(32, false, 9, 0, 100, "Субъективный интерес к предмету по 100-балльной шкале",
                  "110 Interestin100");
  t[33] = Teacher(33, true, 10, 0, 20, "Отношение к преподавателю");
  t[34] = Teacher(34, true, 11, 0, 20, "Относительная строгость оценки знаний");
  t[35] = Teacher(35, false, 12, 0, 20, "Абсолютная строгость оценки знаний", "36 Stricn", 2000);
  t[36] = Teacher(36, true, 13, 0, 20, "Эффективность урока");
  t[37] = Teacher(37, true, 14, 0, 20, "Требовательность к знаниям учащихся", "9 Treb");
  t[38] = Teacher(38, false, 15, 0, 20, "Школьная тревожность на уроках учащихся", "10 Trev");
  t[39] = Teacher(39, true, 16, 0, 20, "Знания за ед. учебной нагрузки по 20-балльной шкале", "11 Knowl");
  t[40] = Teacher(40, true, 17, 0, 100, "Наиболее любимый преподаватель при тройной выборке");
  t[41] = Teacher(41, false, 18, 0, 100, "Наиболее требовательный преподаватель при тройной выборке",
                  "203 SubTreb3");
  t[42] = Teacher(42, true, 19, 0, 20, "Качество образовательной работы по 20-балльной шкале");
  t[43] = Teacher(43, true, 20, 0, 20, "Качество воспитательной работы по 20-балльной шкале");
  t[44] = Teacher(44, true, 21, 0, 20, "Качество работы по 20-балльной шкале");
  t[45] = Section(45, G::None, "204 PupTex3", 6000);
  t[46] = Pupil(46, K::Pupil, false, 10, "Средний балл в 5-балльной шкале", "13 MidBallUspev", 2000, 2, 5);
  t[47] = Pupil(47, K::Pupil, true, 11, "Средний балл в абсолютной (20б) шкале");
  t[48] = Pupil(48, K::Pupil, false, 1, "Суммарная домашняя нагрузка (мин)", "205 SumT3", 3000);
  t[49] = Pupil(49, K::Pupil, false, 3, "Знания за единицу учебной нагрузки", "16 KnowlPup");
  t[50] = Pupil(50, K::Pupil, false, 5, "Субъективный интерес к учебе", "17 Interestin");
  t[51] = Pupil(51, K::Pupil, false, 6, "Уровень развития", "18 IQ");
  t[52] = Section(52, G::None, "206 Spec3", 9000);
  t[53] = Pupil(53, K::Pupil, false, 7, "Специализация: физ-мат", "19 FM");
  t[54] = Pupil(54, K::Pupil, false, 8, "Специализация: хим-био", "20 HB");
  t[55] = Pupil(55, K::Pupil, false, 9, "Специализация: гуманитарные предметы", "21 Gum");
  // Shows the previous chart once more; it is marked for parents' meetings and ends with the chart
  // wait, but it has no column or range of its own.
  t[56] = Slide{56, K::Repeat, G::None, true};
  t[56].ends_with_chart_wait = true;
  t[57] = Slide{57, K::ShowChart};
  // These slides keep the numbering continuous, and PassedOverByClass passes all three over in
  // every case.
  for (int n = 58; n <= 60; ++n) t[n] = Slide{n, K::Never};
  t[61] = Pupil(61, K::Pupil2, false, 10, "Экономическое образование", "22 Eco");
  t[62] = Pupil(62, K::Pupil2, false, 11, "Художественно-эстетическое", "23 Art");
  t[63] = Pupil(63, K::Pupil2, false, 7, "Педагогическое образование", "25 Ped");
  t[64] = Pupil(64, K::Pupil2, false, 9, "Спортивное образование", "103 Sport");
  t[65] = Pupil(65, K::Pupil2, false, 6, "Военная специализация", "26 War");
  t[66] = Pupil(66, K::Pupil2, true, 8, "Религиозное образование", "27 Relig");
  t[67] = Pupil(67, K::Pupil2, false, 12, "Юридическая специализация", "102 Just");
  t[68] = Section(68, G::None, "201 VosprOdnocl3", 3000);
  t[69] = Pupil(69, K::Sociology, false, 1, "Круг общения учеников в классе", "31 Commun");
  t[70] = Pupil(70, K::Sociology, false, 2, "Лидеры класса с точки зрения самих учащихся", "32 LeadClass");
  t[71] = Pupil(71, K::Sociology, false, 3, "Спортивный авторитет учеников с точки зрения одноклассников",
                "33 SportClass");
  t[72] = Pupil(72, K::Sociology, false, 4, "Наиболее эрудированные ученики с точки зрения одноклассников",
                "34 ObrazEruditClass");
  t[73] = Closing(73, true, "AverageMarks.jpg");
  t[74] = Closing(74, true, "ZEV_Titl.jpg");
  t[75] = Closing(75, false, "ZEV_PUP.jpg", "На каждого школьника полный отчет более 30 страниц", "207 DopEnd3",
                  6000);
  t[76] = Slide{76, K::Last};
  // The last slide puts the title picture back on screen.
  t[76].picture = kTitlePicture;
  return t;
}

const std::array<Slide, kLastSlide + 1>& Slides() {
  // C++ guarantees that this local static is initialised once, even when the first calls are
  // concurrent.
  static const auto slides = MakeSlides();
  return slides;
}

std::string GradeAndLetter(int class_number, const std::string& letter) {
  // For example, grade 9 and letter "Б" give "9Б КЛАСС".
  return platform::IntegerText(class_number) + letter + " КЛАСС";
}

}  // namespace

const Slide& SlideAt(int number) {
  // Number 0 is rejected too, so the unused entry 0 is never handed out.
  if (number < kFirstSlide || number > kLastSlide) throw std::out_of_range("slide number");
  return Slides()[static_cast<size_t>(number)];
}

bool PassedOverBySettings(int slide, const ShowSettings& settings) {
  const Slide& s = SlideAt(slide);
  // The parents' check comes first, so at a parents' meeting a marked slide such as 10 or 27 is
  // passed over whatever the group boxes say.
  if (settings.parents && s.parents) return true;
  // The group ranges are 7..13 for national norms, 14..24 for mark distributions and 25..44 for
  // teachers, each including its section page. With the default settings, 7..24 are passed over
  // and 25..44 are kept, except the parents' slides.
  if (!settings.russia && slide >= 7 && slide <= 13) return true;
  if (!settings.marks && slide >= 14 && slide <= 24) return true;
  if (!settings.teachers && slide >= 25 && slide <= 44) return true;
  // Slide 1 is passed over in every case, because the title is already on screen.
  return slide == 1;
}

bool PassedOverByClass(int slide, int class_number, int data_version) {
  // Slide 16 (physics) is shown from grade 7 and slide 17 (chemistry) from grade 8; grade 7, for
  // example, shows 16 but not 17.
  if (slide == 16 && class_number < 7) return true;
  if (slide == 17 && class_number < 8) return true;
  if (slide >= 58 && slide <= 60) return true;
  // The psychology section, slides 68..72, needs data version 4 or higher.
  return slide >= 68 && slide <= 72 && data_version < 4;
}

// Only slide 54 is limited here, and no gate takes it out of the sequence, so below grade 8 it
// stays in the run without a chart.
bool DrawsChart(int slide, int class_number) { return slide != 54 || class_number > 7; }

std::vector<int> SlidesShown(int from, const ShowSettings& settings, int class_number, int data_version) {
  std::vector<int> shown;
  // Both gates are checked for each slide from `from` to 76. A `from` above 76 gives an empty
  // list, and a `from` below 1 makes SlideAt throw.
  for (int n = from; n <= kLastSlide; ++n)
    if (!PassedOverBySettings(n, settings) && !PassedOverByClass(n, class_number, data_version)) shown.push_back(n);
  return shown;
}

std::vector<std::string> SectionLines(int slide, int class_number, const std::string& class_letter) {
  const std::string grade = platform::IntegerText(class_number);
  // Only the six section pages have lines; every other slide gets an empty list.
  switch (slide) {
    case 7:
      return {"СРЕДНЕСТАТИСТИЧЕСКИЕ", "ОБРАЗОВАТЛЬНЫЕ ПОКАЗАТЕЛИ", "ПО РОССИИ", "ДЛЯ " + grade + "-ых КЛАССОВ"};
    case 14:
      return {"РАСПРЕДЕЛЕНИЕ ОТМЕТОК ", "", GradeAndLetter(class_number, class_letter)};
    case 25:
      return {"ОБРАЗОВАТЕЛЬНЫЕ ХАРАКТЕРИСТИКИ КЛАССА В ЦЕЛОМ", "", GradeAndLetter(class_number, class_letter)};
    case 45:
      return {"ОБРАЗОВАТЕЛЬНЫЕ ПОКАЗАТЕЛИ УЧАЩИХСЯ", "", GradeAndLetter(class_number, class_letter)};
    case 52:
      return {"СПЕЦИАЛИЗАЦИЯ УЧАЩИХСЯ ", "", GradeAndLetter(class_number, class_letter)};
    case 68:
      return {"ПОКАЗАТЕЛИ УЧАЩИХСЯ", "", "ПСИХОЛОГИЯ ", "", GradeAndLetter(class_number, class_letter)};
    default:
      return {};
  }
}

std::string SlideCaption(const Slide& slide, int class_number, const std::string& dative) {
  switch (slide.kind) {
    case SlideKind::Norm:
      // For example, slide 9 at grade 7 reads "Среднее время домашней подготовки по стране для
      // 7-ых классов (мин)".
      return slide.caption + platform::IntegerText(class_number) + slide.caption_end;
    case SlideKind::Distribution:
      // The caller supplies the dative name; an empty one leaves the caption as "Распределение
      // отметок по ".
      return slide.caption + dative;
    default:
      return slide.caption;
  }
}

std::string NarrationFile(const std::string& program_folder, const std::string& name) {
  // The narration's full name, number and word: "106 0_20" is "sound/106 0_20.wav".
  return program_folder + "/media/sound/" + name + ".wav";
}

std::string PictureFile(const std::string& program_folder, const std::string& name) {
  // The name already carries its extension, as in "ZEV_ROD.jpg".
  return program_folder + "/media/pict/" + name;
}

std::string VideoFile(const std::string& program_folder) {
  // The same video file is returned for every class.
  return program_folder + "/media/video/FILM9 audio 1440_900.avi";
}

}  // namespace presentation
