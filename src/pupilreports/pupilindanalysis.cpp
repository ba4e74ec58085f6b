// The individual pupil report: section 4 with the mean mark, home load, lesson efficiency and
// interest in study.
#include <string>

#include "narrative/classparagraphs.h"
#include "narrative/pupilparagraphs.h"
#include "platform/numbertext.h"
#include "pupilreports/pupilindreport.h"

namespace pupilreports {

using platform::IntegerText;
using platform::RoundToInt;
using platform::RoundToDigits;
using reportdoc::kHeadingText;

namespace {
// Rounds a long double through RoundToInt; used for the home-load percentage of the sanitary norm.
int Nearest(long double value) { return RoundToInt(value); }
// Pie captions indexed by subject number, with room for subjects 1 to 10 as read by the subject
// loops below.
const char* const kPieLabels[11] = {"", "Алг", "Физ", "Хим", "Ист", "Био", "Ино", "Лит", "Рус", "Гео", "Инф"};
// Fixed multipliers for each subject's national home minutes in the national pie, by the same
// subject index; e.g. subject 1 with 30 national minutes gives a slice of 150.
constexpr int kNationalWeights[11] = {0, 5, 3, 2, 3, 2, 2, 2, 2, 2, 2};
}  // namespace

// Writes section 4 and subsection 4.1 into RichView1 in reading order: class-level subject charts
// on the 5-point, 20-point and strictness scales, then the current pupil's mark paragraph, the
// prepared Chart1, and the class distribution by mean mark.
void PupIndReport::AddMeanMark() {
  auto& doc = views_.RichView1;
  auto& c = controls_;
  const auto& m = state_.model;
  const auto& n = state_.norms;
  const std::string grade = IntegerText(m.ClassNumber);
  // Joins grade number and class letter for the captions; e.g. grade 9 with letter Б gives 9Б.
  const std::string gl = grade + m.ClassLetter;

  // Each checkpoint is set before its heading, so it marks where the section starts in the
  // document.
  doc.MarkCheckpoint("Analitika");
  Heading("4. АНАЛИТИКА РЕЗУЛЬТАТОВ ИССЛЕДОВАНИЙ");
  Text(" Образовательное исследование отдельного учащегося необходимо начинать с аналитики класса, в котором "
       "он обучается. Показатели класса во многом определяют образовательные показатели каждого его ученика.");

  doc.MarkCheckpoint("SrBall");
  Heading("4.1 СРЕДНИЙ БАЛЛ");
  Text("  Средний балл - среднее арифметическое отметок, выставленных преподавателем учащимся, в "
       "традиционной 5-балльной шкале.");
  Text("  Фактически эта шкала охватывает значения от 2 до 5 с десятыми долями.");
  Text("  Отметка не является мерой реальных знаний учащегося.");
  Text(" Несмотря на кажущуюся  очевидность данного определения, более детальное его рассмотрение вызывает ряд "
       "вопросов. Что оценивает отметка: знания, старание, поведение на уроке? Одинаковы ли требования "
       "разных преподавателей? Ответы на эти вопросы неоднозначны.");
  Text("  На практике преподаватели выставляют отметки интуитивно, опираясь на собственный опыт.");
  // The class paragraphs come from the narrative helpers, driven by the class mean mark and then
  // by its rating.
  Text(narrative::TextClassMark(m.ClassMeanMark));
  Text(narrative::TextClassDevelopmentShort(m.ClassMarkRating));
  Text("  Следующий график демонстрирует средний балл по основным предметам в традиционной 5-балльной шкале "
       "для " + gl + " класса в целом. Обращаем внимание, что по данному параметру нельзя судить о реальных "
       "знаниях учеников. ");
  Empty();
  // The trailing 5 is passed only to the 5-point charts (here and chart 3); the 20-point and
  // strictness charts take SubjectChart's default.
  SubjectChart(1, "Средний балл для " + gl + " класса в целом по предметам а традиционной 5-балльной шкале", 5);
  Empty();
  Text("  Отметка - величина субъективная: она зависит от требований конкретного преподавателя и от "
       "принятой в школе практики оценивания.");
  Text("   Неравнозначность оценок становится очевидной из  представленной ниже таблицы средних отметок по "
       "различным предметам и возрастных групп.");
  Empty();
  Picture("Average marks.jpg");
  Empty();
  Text("   Чтобы исключить это несоответствие переведем оценку из традиционной системы в абсолютную "
       "20-балльную шкалу, в которой 10 баллов соответствуют среднероссийской отметке по данному предмету "
       "в данной возрастной группе.");
  Text("  Далее на графике представлено распредление среднего балла по предметам в абсолютной шкале. ");
  Empty();
  SubjectChart(2, "Средний балл для " + gl + " класса в целом по предметам а абсолютной 20бл. шкале");
  Empty();
  Term("Относительная строгость");
  Text("  Поскольку отметка не является критерием знаний, необходим показатель, характеризующий требования "
       "преподавателя при оценке знаний.");
  Text("Относительная строгость оценки знаний - параметр, характеризующий соотношение значения средней "
       "отметки, выставляемой преподавателем в данном классе, со средними  отметками по данному предмету в "
       "стране для той же возрастной группы.");
  Text("  Она вычисляется из средних отметок класса и среднероссийских отметок.");
  Empty();
  // Chart 11 shows the relative strictness worked out from the class marks against the national
  // ones.
  SubjectChart(11, "Относительная строгость оценки знаний для " + gl + " класса");
  Empty();
  Term("Абсолютная строгость");
  Text("  Абсолютная строгость учитывает, помимо отметок, и требования преподавателя к знаниям учащихся.");
  Text(" Так же необходимо отметить, что строгость оценки знаний не является качественной характеристикой, "
       "т.е. это не плохо не хорошо. Это специфика работы учителя его методическая особенность.");
  Empty();
  // Chart 3 is again on the 5-point scale; chart 12 that follows uses the default.
  SubjectChart(3, "Оптимальная отметка для " + gl + " класса", 5);
  Empty();
  SubjectChart(12, "Абсолютная строгость оценки знаний для " + gl + " класса");
  Empty();

  Heading("ОЦЕНКИ УЧЕНИКА");
  // The pupil's mean mark is rounded to two decimals before it reaches the narrative, e.g. 4.2549
  // becomes 4.25, and is set against the national mean.
  Text(narrative::TextPupMarkInd(m.ClassNumber, RoundToDigits(m.PupilMeanMark[m.CurrentPupil], 2),
                                 n.NationalMeanMark));
  Text("  На графике сплошная линия соответствует среднему показателю учащегося, пунктирная - среднероссийскому.",
       kHeadingText);
  Empty();
  // Chart1 is sized just before embedding, so it goes into the document at 675 by 230.
  c.Chart1.width = 675;
  c.Chart1.height = 230;
  reportdoc::EmbedControl(doc, c.Chart1, 1);
  Empty();
  Text("  Далее на графике представлено распределение учащихся класса по среднему баллу. Так же сплошной "
       "линией отмечено среднее значение интереса к предмету в " + grade + "-ых классах.");
  Empty();
  // Distribution over grid column 77, ascending, with empty entries dropped and real_values set,
  // unlike the other two distributions; the national mean mark is the reference line.
  Distribution d;
  d.column = 77;
  d.descending = false;
  d.title = "Распределение учащихся по среднему баллу";
  d.reference = n.NationalMeanMark;
  d.real_values = true;
  d.skip_empty = true;
  AddDistribution(d);
  Empty();
}

// Writes subsection 4.2; r is the pupil's row, used to read that pupil's DailyHomeLoad entry.
void PupIndReport::AddHomeLoad(int r) {
  auto& doc = views_.RichView1;
  auto& c = controls_;
  const auto& m = state_.model;
  const auto& n = state_.norms;
  const int g = m.ClassNumber;
  const std::string grade = IntegerText(g);
  const std::string gl = grade + m.ClassLetter;

  doc.MarkCheckpoint("Nagr");
  Heading("4.2 ДОМАШНЯЯ НАГРУЗКА");
  Empty();
  Term("Относительная домашняя нагрузка");
  Continue(" - среднее время подготовки учащегося (в классе, шеоле и т.д.) к уроку по данному предмету,  "
           "выраженное в минутах.");
  Text("   Средние по стране значения времени подготовки учащихся к различным предметам в разных возрастных "
       "группах представлены в таблице.");
  Empty();
  Picture("AverageHouseLoading.jpg");
  Empty();
  Text("  Значение домашней нагрузки в минутах говорит лишь о том, сколько времени учащийся затрачивает на "
       "подготовку к уроку.");
  Text("  Домашняя нагрузка - один из ключевых образовательных показателей; ее нормальное значение зависит "
       "от предмета и от возраста учащихся.");
  // The grade number is spliced into the weekly-load text so the sentence names the age group,
  // e.g. 9-ых классов.
  Text(" Таблица стандартной недельной нагрузки (количество уроков в неделю) для данной возрастной категории - " +
       grade + "-ых классов. " +
       "  Обращаем внимание на то, что в каждом конкретном случае недельная нагрузка может отличать от "
       "стандартной. Как правило это свойственно для классов повышенного уровня. Также суммарная недельная "
       "нагрузка зависит от наличия сдвоенных уроков " +
       " и от ряда других факторов.");
  Text(" Ниже представлены две диаграммы. На левой структура суммарной домашней нагрузки (общего времени "
       "домашней подготовки учащихся) к различным предметам исходя из стандартного количества уроков в неделю "
       "для данного " + gl + " класса " +
       "  Правая диаграмма иллюстрирует аналогичные показатели в среднем по стране для данной возрастной "
       "категории - " + grade +
       "-ых классов.  Сравнение двух диаграмм дает представление о различии домашней нагрузки в классе от "
       "общероссийских показателей.");
  Empty();
  reportdoc::EmbedControl(doc, c.AdvStringGrid_StandTime, 1, PupIndGridLayout(300, 246, 2, 140, false));
  Empty();

  // Leaves subject 2 out of both pies for grades up to 6 and subject 3 for grades up to 7; e.g. in
  // grade 7 subject 2 is shown and subject 3 is not.
  auto shown = [g](int s) { return !((s == 2 && g <= 6) || (s == 3 && g <= 7)); };
  // Titles are set before the series are refilled, so each pie is embedded with its title and new
  // points together.
  c.Chart6.SetTitleText("Структура домашней нагрузки в " + gl + " классе ");
  charts::Series& class_pie = c.Chart6.SeriesAt(0);
  // Clearing first keeps points added by an earlier run of this method from staying in the pie.
  class_pie.Clear();
  for (int s = 1; s <= classdata::kSubjects; ++s)
    if (shown(s)) class_pie.Add(n.StandardWeeklyLessons[s] * m.SubjectHomeMinutes[s], kPieLabels[s]);
  class_pie.NotifyChanged();
  reportdoc::EmbedControl(doc, c.Chart6, 1);
  c.Chart7.SetTitleText("Структура дом.нагрузки в " + grade + " кл. в средн. по России");
  charts::Series& national_pie = c.Chart7.SeriesAt(0);
  national_pie.Clear();
  for (int s = 1; s <= classdata::kSubjects; ++s)
    if (shown(s)) national_pie.Add(n.NationalHomeMinutes[s] * kNationalWeights[s], kPieLabels[s]);
  national_pie.NotifyChanged();
  // kContinueParagraph puts Chart7 in the same paragraph as Chart6, so the two pies sit side by
  // side as the text describes.
  reportdoc::EmbedControl(doc, c.Chart7, reportmodel::kContinueParagraph);
  Empty();

  Text("  Следующий график демонстрирует относительное значение домашней нагрузки на учащихся, выраженное в "
       "минутах в " + gl + " классе. Представленные значения соотетствуют среднему времени подготовки учащихся "
       "к различным предметам");
  Empty();
  SubjectChart(4, "Распределение среднего времени подготовки домашнего задания (в минутах) по предметам в" + gl +
                      " классе.");
  Spacer();
  Term("Абсолютная домашняя нагрузка");
  Text("- среднее время подготовки учащегося к уроку, выраженное по 20- балльной шкале, где 10 баллов "
       "соответствуют среднестатистическому времени подготовки к данному предмету в данной возрастной группе.");
  Empty();
  Text("  Далее на графике представлено распределение домашней загруженности учащихся к одному уроку в "
       "абсолютной шкале в " + gl + " классе.");
  Empty();
  SubjectChart(5, "Распределение домашней загруженности в абсолютной шкале по предметам в" + gl + " классе.");
  Empty();
  Text(narrative::TextClassChargeShort(m.ClassHomeLoadRating));
  Empty();

  Heading("ДОМАШНЯЯ ЗАГРУЖЕННОСТЬ УЧЕНИКА");
  Term("Домашняя загруженность в целом");
  // The percentage is only computed when the sanitary norm is nonzero, so a zero norm leaves this
  // paragraph out; e.g. 90 minutes against a norm of 120 gives 75.
  if (n.SanitaryHomeMinutes != 0)
    Text(narrative::TextPupCharge(
        Nearest(static_cast<long double>(m.DailyHomeLoad[r]) / n.SanitaryHomeMinutes * 100), m.DailyHomeLoad[r], g,
        n.SanitaryHomeMinutes));
  Text("  На нем указано: левый столбик - среднее время подготовки учащегося к различным предметам , правый - "
       "среднестатистический российский показатель для данного предмета и возрастной группы.");
  Empty();
  // Chart30 is sized just before embedding, at 675 by 100.
  c.Chart30.width = 675;
  c.Chart30.height = 100;
  reportdoc::EmbedControl(doc, c.Chart30, 1);
  Empty();
  Text(" Ниже  приводится диаграмма структурного распределения домашней загруженности в процентах и "
       "гистограмма сравнительного анализа с принятыми санитарными нормами.  На гистограмме приводятся "
       "следующие значения:");
  Text("  среднее время подготовки учащегося к различным предметам (левый столбик), среднестатистический "
       "российский показатель для данного предмета и возрастной группы.");
  Text(" 1- суммарная домашняя нагрузка по предметам в минутах в расчете стандартного недельного расписания. "
       "2 - максимальное значение согласно санитарным нормам домашней нагрузки для данной возрастной группы, "
       "3 - среднестастатистическое российское значение для данной возрастной группы. ");
  Empty();
  reportdoc::EmbedControl(doc, c.Chart32, 1);
  // Chart3 continues Chart32's paragraph, so the two charts share a line.
  reportdoc::EmbedControl(doc, c.Chart3, reportmodel::kContinueParagraph);
  Text("  Для учащегося и его родителей безусловно представляет интерес каким образом соотносится время "
       "домашней подготовки школьника с аналогичными показателями одноклассников.");
  Text("  На графике представлено распределение учащихся класса по уровню домашней загруженности. Значения "
       "отсортированы по убыванию. Сплошной линией отмечено среднее время подготовки в " + grade + "-ых классах.");
  // Distribution over column 68, sorted descending, against the national daily home minutes;
  // at_pupil adds one sentence about the pupil's place.
  Distribution d;
  d.column = 68;
  d.descending = true;
  d.title = "Распределение учащихся по времени подготовки домашнего задания в целом (в минутах)";
  d.reference = n.NationalDailyHomeMinutes;
  d.skip_empty = true;
  const int count = m.PupilCount;
  // count is copied into the callback, which gets the pupil's place from AddDistribution and
  // builds the sentence with PlaceSentence.
  d.at_pupil = [count](reportmodel::RichDocument& out, int place) {
    out.AddTextItem(reportdoc::PlaceSentence(place, count), 0, 0);
  };
  AddDistribution(d);
  Spacer();
}

// Writes subsection 4.3; with RestrictionsLifted 0 it writes the restricted-access notice, and
// only with 1 does it go on to the definitions and four subject charts. Any other value writes
// neither the notice nor the charts.
void PupIndReport::AddEfficiency() {
  auto& doc = views_.RichView1;
  doc.MarkCheckpoint("Eff");
  Heading("4.3 ЭФФЕКТИВНОСТЬ УРОКА.");
  Spacer();
  if (state_.model.RestrictionsLifted == 0) Notice(kAccessRestricted);
  Empty();
  // The early return leaves only the heading, spacer, notice and empty line for a restricted
  // report.
  if (state_.model.RestrictionsLifted != 1) return;
  Text("   Эффективность урока - объем знаний, получаемых учащимися  за один урок,  приведенных к среднему "
       "классу.");
  Text("  Эффективность урока характеризует профессиональный уровень преподавателя и условия работы в классе.");
  Text("  10 баллов соответствуют среднему по стране значению эффективности урока по данному предмету.");
  Empty();
  SubjectChart(13, "Эффективность урока");
  Spacer();
  Term("Концентрация внимания на уроке");
  Text("  Концентрация внимания на уроке - время урока, в течение которого учащиеся заняты учебой.");
  Text(" Математически определяется как процент времени урока, затраченный на сам урок, а не на посторонние "
       "дела.  ");
  Spacer();
  SubjectChart(7, "Концентрация внимания на уроке (% времени урока)");
  Spacer();
  Term("Требовательность");
  Text("   Требовательность - объем знаний, полученных учащимися за один урок и одно домашнее задание, "
       "приведенных к среднему классу.");
  Text("  Знания за единицу нагрузки должны соответствовать уровню развития учащихся класса.");
  Spacer();
  SubjectChart(14, "Требовательность к знаниям учащихся");
  Spacer();
  Term("Школьная тревожность");
  Text("   Школьная тревожность - уровень волнений, переживаний учащихся перед учебными занятиями по данным "
       "предметам. ");
  Text("  Тревожность не выясняется прямым вопросом, а вычисляется из совокупности других показателей.");
  Spacer();
  SubjectChart(15, "Школьная тревожность.");
  Spacer();
  Empty();
}

// Writes subsection 4.4 for the current pupil, read through m.CurrentPupil.
void PupIndReport::AddInterest(int r) {
  (void)r;
  auto& doc = views_.RichView1;
  auto& c = controls_;
  const auto& m = state_.model;
  const auto& n = state_.norms;
  const std::string grade = IntegerText(m.ClassNumber);
  const std::string gl = grade + m.ClassLetter;
  doc.MarkCheckpoint("Int");
  Heading("4.4 ИНТЕРЕС К УЧЕБЕ");
  Text("Интерес к предмету  - субъективная величина, получаемая в результате самооценки учащихся. Он "
       "отражает отношение школьника к предмету и к работе преподавателя, но не может служить точной мерой "
       "его увлеченности.  Далее приводятся усредненные значения интереса учащихся к предметам в " + gl +
       " классе. ");
  Empty();
  SubjectChart(9, "Интерес к предмету в 100бл. субъективной шкале в " + gl + " классе ");
  Empty();
  Heading("ИНТЕРЕС К УЧЕБЕ УЧЕНИКА");
  // The narrative paragraph is driven by the pupil's overall study-interest indicator.
  Text(narrative::TextPupInterest(m.PupilIndicators[m.CurrentPupil][classdata::kStudyInterest]));
  Text(" Ниже приводятся значения интереса к предметам учащегося (левый столбик) в сравнение с аналогичными "
       "общероссийскими показателями в " + grade + "-ых классах (правый столбик).");
  Text("  На графике сплошная линия соответствует среднему показателю учащегося, пунктирная - среднероссийскому.",
       kHeadingText);
  Spacer();
  // Chart2 is sized just before embedding, at 675 by 130.
  c.Chart2.width = 675;
  c.Chart2.height = 130;
  reportdoc::EmbedControl(doc, c.Chart2, 1);
  Spacer();
  Text("  Далее на графике представлено распределение учащихся класса по интересу к учебе. Значения "
       "отсортированы по убыванию. Сплошной линией отмечено среднее значение интереса к предмету в " + grade +
       "-ых классах.");
  // Distribution over column 72, sorted descending, against NationalInterestLine; at_pupil writes
  // an empty paragraph and then the place sentence built inline, e.g. 3-ое место среди 25 for
  // place 3 of 25 pupils.
  Distribution d;
  d.column = 72;
  d.descending = true;
  d.title = "Распределение учащихся по интересу к учебе";
  d.reference = n.NationalInterestLine;
  d.skip_empty = true;
  const int count = m.PupilCount;
  d.at_pupil = [count](reportmodel::RichDocument& out, int place) {
    out.AddTextItem("", 0, 0);
    out.AddTextItem("  Из графика видно, что школьник занял " + IntegerText(place) + "-ое место среди " +
                        IntegerText(count) + " учащихся класса с которыми проводились исследования.",
                    0, 0);
  };
  AddDistribution(d);
  Spacer();
  Empty();
}

}  // namespace pupilreports
