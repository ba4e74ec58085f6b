// The pupil text report from the pupil's table on: his development, home load, interest, mean
// mark, specialisation, the raising of the quality of his education, psychology and the class
// collective, and the section per subject.
#include <cmath>
#include <utility>

#include "narrative/attestationparagraphs.h"
#include "narrative/pupilparagraphs.h"
#include "narrative/teacherphrases.h"
#include "platform/numbertext.h"
#include "pupilreports/pupiltextreport.h"
#include "pupilreports/subjectquality.h"

namespace pupilreports {

using charts::Chart;
using charts::ChartPoint;
using platform::IntegerText;
using platform::ParseInteger;
using platform::ParseReal;
using platform::RoundToInt;
using platform::RoundToDigits;
using grids::StringGrid;
using platform::TrimBlanks;
using reportdoc::kBlackRule;
using reportdoc::kGreyRule;
using reportdoc::kHeadingText;

namespace {

// Caption placed under the pupil-against-country charts of interest, mean mark and attention, in
// kHeadingText style. Its solid and dotted lines are the two average lines that
// PupilAgainstCountry adds to those charts.
const std::string kChartNote =
    "  На графике сплошная линия соответствует среднему показателю учащегося, пунктирная - среднероссийскому.";

// Rounds to the nearest whole number through RoundToInt. It is used for the home-load percentage:
// 90 minutes against a norm of 120 gives 75.
int Nearest(double x) { return RoundToInt(x); }

}  // namespace

// Turns a Distribution into the options of reportdoc::AddClassDistribution, which draws
// GridOnLinePup's column d.column over PupilCount pupils in d.descending order, with the chosen
// pupil's bar picked out. small_marks lowers the mark font to 7 points. real_values reads the
// column as reals, as mean marks need, instead of integers. The shared pupil_order_ is passed by
// address, so each distribution starts from the order the one before it left. BuildDocument and
// AddSubjectBlock reset that order to key order.
void PupTextReport::AddDistribution(const Distribution& d) {
  reportdoc::DistributionOptions options;
  options.introduction = d.introduction;
  if (d.small_marks) options.marks_font_size = 7;
  options.value = d.real_values ? reportdoc::CellValue::Real : reportdoc::CellValue::Integer;
  options.reference = d.reference;
  options.place_sentence = d.place_sentence;
  // Another pupil's cell that is no number costs that pupil his bar, not the report.
  options.skip_non_numbers = true;
  // His bar alone, though a classmate may share his key.
  options.is_chosen_row = [this](const grids::StringGrid& grid, int row) {
    // Matching goes through IsPupilRow with match_, the same rule PupilRow uses. The marked bar is
    // therefore the row the rest of the report describes.
    return IsPupilRow(grid, row, match_);
  };
  options.row_order = &pupil_order_;
  reportdoc::AddClassDistribution(views_.RichView1, controls_.scratch, state_.GridOnLinePup,
                                  state_.model.PupilCount, chosen_pupil_key_, d.column, d.descending,
                                  d.title, options);
}

// Embeds a chart of the given points at a fixed height of 150. The subject blocks pass width 207
// for each of three charts: style 1 for the first and kContinueParagraph for the other two, so all
// three follow one another in one paragraph.
void PupTextReport::AddSmallChart(const std::string& title, const std::vector<ChartPoint>& points,
                                  int width, int paragraph_style) {
  reportdoc::AddPointsChart(views_.RichView1, controls_.scratch, title, points, width, 150, paragraph_style);
}

// The row argument is unused because Prepare has already written the pupil's values into Grid_Pup.
// Rows 0, 12, 16 and 25 are the section headings of kGridPupRows and are centred, like every cell
// of the value column. Rows 0, 16 and 25 are also bold. The column widths, 400 and 100, fit within
// the 504-wide layout.
void PupTextReport::AddPupilTable(int) {
  auto& doc = views_.RichView1;
  // Each checkpoint name must be one of PupTextCheckpoints. That list follows the build order, so
  // the matching contents entry jumps here.
  doc.MarkCheckpoint("TabPup");
  Spacer();
  Centred("3.  КРАТКАЯ ТЕКСТОВАЯ ОБРАЗОВАТЕЛЬНАЯ ХАРАКТЕРИСТИКА УЧАЩЕГОСЯ. ");
  doc.AddRuleItem(kBlackRule);
  Text("   В таблице представлены результаты образовательных и психолого-социологических исследований "
       "учащегося. Значения приведены с учетом особенностей данной возрастной группы.");
  Spacer();
  Heading("3.1 ТАБЛИЦА ОСНОВНЫХ ОБРАЗОВАТЕЛЬНЫХ ПОКАЗАТЕЛЕЙ УЧАЩЕГОСЯ");
  reportdoc::GridLayout layout;
  layout.width = 504;
  layout.height = 604;
  layout.col_widths = {400, 100};
  layout.cell_look = [](int col, int row) {
    reportmodel::CellLook look;
    const bool heading = row == 0 || row == 12 || row == 16 || row == 25;
    if (col == 1 || heading) look.alignment = reportmodel::CellAlignment::Center;
    look.bold = row == 0 || row == 16 || row == 25;
    return look;
  };
  reportdoc::EmbedControl(doc, controls_.Grid_Pup, 1, layout);
  Empty();
}

// d is the pupil's development indicator. The lag passed to TextPupLag is the class mark rating
// minus d, taken in long long so the int subtraction cannot overflow: a rating of 12 and a d of 9
// give a lag of 3.
void PupTextReport::AddDevelopment(int r) {
  auto& doc = views_.RichView1;
  const auto& m = state_.model;
  const int d = m.PupilIndicators[r][classdata::kDevelopment];
  doc.MarkCheckpoint("IQ");
  Heading("3.2  УРОВЕНЬ РАЗВИТИЯ УЧАЩЕГОСЯ. ");
  Text(narrative::TextPupDevelopment(d));
  Continue(narrative::TextPupLag(static_cast<long long>(m.ClassMarkRating) - d, m.ClassMarkRating));
  Text(narrative::TextPupKnowledge(m.PupilIndicators[r][classdata::kKnowledgePerLoad]));
  Spacer();
}

// Compares the pupil's daily home load, computed in Prepare, with the sanitary norm. It then shows
// the per-subject chart, the weighted pie with the total bar beside it, and the class distribution
// over column 68 of the pupil grid.
void PupTextReport::AddHomeLoad(int r) {
  auto& doc = views_.RichView1;
  auto& c = controls_;
  const auto& m = state_.model;
  const auto& n = state_.norms;
  const int grade = m.ClassNumber;
  doc.MarkCheckpoint("Demanding");
  Heading("3.3 ДОМАШНЯЯ ЗАГРУЖЕННОСТЬ В ЦЕЛОМ");
  // A zero norm leaves the percentage sentence out rather than dividing by zero. Otherwise a load
  // of 90 minutes against a norm of 120 gives 75 percent.
  if (n.SanitaryHomeMinutes != 0) {
    const int percent = Nearest(static_cast<double>(m.DailyHomeLoad[r]) / n.SanitaryHomeMinutes * 100);
    Text(narrative::TextPupCharge(percent, m.DailyHomeLoad[r], grade, n.SanitaryHomeMinutes));
  }
  Text("  На нем указано: левый столбик - среднее время подготовки учащегося к различным предметам , "
       "правый - среднестатистический российский показатель для данного предмета и возрастной группы.");
  Empty();
  // Chart30 is resized to 690 by 150 on each build before it is embedded, as are Chart2, Chart1
  // and Chart5 below.
  c.Chart30.height = 150;
  c.Chart30.width = 690;
  reportdoc::EmbedControl(doc, c.Chart30, 1);
  Empty();

  Text(" Ниже  приводится диаграмма структурного распределения домашней загруженности в процентах и "
       "гистограмма сравнительного анализа с принятыми санитарными нормами.");
  Text("  среднее время подготовки учащегося к различным предметам (левый столбик) пересчитано в "
       "суммарную дневную нагрузку, которая сравнивается с максимально допустимой по санитарным нормам "
       "и со среднестатистической нагрузкой по стране для данной возрастной группы.");
  Text(" 1- суммарная домашняя нагрузка по предметам в минутах в расчете стандартного недельного "
       "расписания. 2- максимально допустимая нагрузка по санитарным нормам. 3- среднестатистическая "
       "нагрузка по стране для данной возрастной группы.");

  charts::Series& pie = c.Chart32.SeriesAt(0);
  pie.Clear();
  // Lessons a week per subject; index 0 is unused. Each slice is the class's minutes per lesson
  // (column 4, row s of GridOnLinePrep) times this weight, so 20 minutes of subject 1 gives 100.
  static constexpr int kWeights[11] = {0, 5, 3, 2, 3, 2, 2, 2, 2, 2, 2};
  for (int s = 1; s <= classdata::kSubjects; ++s) {
    // Physics below grade 7 and chemistry below grade 8 get no slice, as in PieSubjectShown.
    if (s == classdata::kPhysics && grade <= 6) continue;
    if (s == classdata::kChemistry && grade <= 7) continue;
    pie.Add(static_cast<long long>(ParseInteger(state_.GridOnLinePrep.Cell(4, s))) * kWeights[s], n.SubjectShortNames[s]);
  }
  Empty();
  // The refilled series is published before Chart32 is embedded. Chart3, the total-load bar that
  // FillDailyHomeLoadChart filled, continues the same paragraph.
  pie.NotifyChanged();
  reportdoc::EmbedControl(doc, c.Chart32, 1);
  reportdoc::EmbedControl(doc, c.Chart3, reportmodel::kContinueParagraph);
  Empty();

  Text("  Для учащегося и его родителей безусловно представляет интерес каким образом соотносится время "
       "домашней подготовки школьника с аналогичными показателями одноклассников.");
  Distribution d;
  d.column = 68;
  d.title = "Распределение учащихся по времени подготовки домашнего задания в целом (в минутах)";
  d.introduction = "  На графике представлено распределение учащихся класса по уровню домашней загруженности. "
                   "Значения отсортированы по убыванию. Красным цветом выделен столбик учащегося. Сплошной "
                   "линией отмечено среднее время подготовки в " +
                   IntegerText(grade) + "-ых классах.";
  d.reference = n.NationalDailyHomeMinutes;
  AddDistribution(d);
  Empty();
}

// Builds the interest text from the pupil's study-interest indicator, then adds the
// pupil-against-country interest chart. It ends with the class distribution over column 72, using
// the national interest line as reference.
void PupTextReport::AddInterest(int r) {
  auto& doc = views_.RichView1;
  const auto& m = state_.model;
  const std::string g = IntegerText(m.ClassNumber);
  doc.MarkCheckpoint("Intr");
  Spacer();
  Heading("3.4 ИНТЕРЕС К УЧЕБЕ");
  Text(narrative::TextPupInterest(m.PupilIndicators[r][classdata::kStudyInterest]));
  Text(" Ниже приводятся значения интереса к предметам учащегося (левый столбик) в сравнение с "
       "аналогичными общероссийскими показателями в " +
       g + "-ых классах (правый столбик).");
  Text(kChartNote, kHeadingText);
  Spacer();
  controls_.Chart2.height = 150;
  controls_.Chart2.width = 690;
  reportdoc::EmbedControl(doc, controls_.Chart2, 1);
  Spacer();
  Empty();
  Distribution d;
  d.column = 72;
  d.title = "Распределение учащихся по интересу к учебе";
  d.introduction = "  Далее на графике представлено распределение учащихся класса по интересу к учебе. Значения "
                   "отсортированы по убыванию. Красным цветом выделен столбик учащегося, сплошной линией - "
                   "среднестатистический показатель в " +
                   g + "-ых классах.";
  d.reference = state_.norms.NationalInterestLine;
  AddDistribution(d);
  Empty();
}

// The pupil's mean mark is rounded to two digits for the text. The distribution reads column 77 as
// reals, since mean marks are fractional, and compares against the national mean mark.
void PupTextReport::AddMeanMark(int r) {
  auto& doc = views_.RichView1;
  const auto& m = state_.model;
  const std::string g = IntegerText(m.ClassNumber);
  doc.MarkCheckpoint("Mark");
  Spacer();
  Heading("3.5 СРЕДНИЙ БАЛЛ");
  Text(narrative::TextPupMark(m.ClassNumber, RoundToDigits(m.PupilMeanMark[r], 2), m.ClassMeanMark));
  Text(kChartNote, kHeadingText);
  Empty();
  controls_.Chart1.height = 150;
  controls_.Chart1.width = 690;
  reportdoc::EmbedControl(doc, controls_.Chart1, 1);
  Empty();
  Distribution d;
  d.column = 77;
  d.real_values = true;
  d.title = "Распределение учащихся по среднему баллу";
  d.introduction = "  Далее на графике представлено распределение учащихся класса по среднему баллу. Значения "
                   "отсортированы по убыванию. Красным цветом выделен столбик учащегося, сплошной линией - "
                   "среднестатистический балл в " +
                   g + "-ых классах.";
  d.reference = state_.norms.NationalMeanMark;
  AddDistribution(d);
  Empty();
}

// Prints the three specialisation indicators, then one distribution each over columns 74, 75 and
// 76, the same columns Prepare copies into the inclination table. Only the column and title are
// set; everything else keeps Distribution's defaults.
void PupTextReport::AddSpecialisation(int r) {
  auto& doc = views_.RichView1;
  const auto& ind = state_.model.PupilIndicators[r];
  doc.MarkCheckpoint("Spec");
  Spacer();
  Heading("ОБРАЗОВАТЕЛЬНАЯ СПЕЦИАЛИЗАЦИЯ");
  Text("   Исследования образовательных наклонностей учащегося, учитывающие способности и интерес, "
       "проявляемый к отдельным предметам, дали следующие результаты:");
  Text("  - физико-математическое " + IntegerText(ind[classdata::kPhysMath]) + " баллов,");
  Text("  - химико-биологическое  " + IntegerText(ind[classdata::kChemBio]) + " баллов,");
  Text("  - гуманитарное          " + IntegerText(ind[classdata::kHumanities]) + " баллов)");
  Spacer();
  Text("  Далее в графическом виде представлено распределение учащихся класса по основным направлениям:  "
       "физико-математическому, химико-биологическому и гуманитарному. Значения отсортированы по убыванию");
  const std::pair<int, const char*> spec[3] = {
      {74, "Распределение учащихся по физико-математической специализации"},
      {75, "Распределение учащихся по химико-биологической специализации"},
      {76, "Распределение учащихся по гуманитарной специализации"}};
  for (const auto& [column, title] : spec) {
    Distribution d;
    d.column = column;
    d.title = title;
    AddDistribution(d);
    Empty();
  }
}

// The reserve text combines knowledge per load, absolute home load, study interest and the pupil's
// mean attention, which PrepareFormShow computed. A rebuild through BuildReaport reuses the value
// from the last show.
void PupTextReport::AddRaisingQuality(int r) {
  auto& doc = views_.RichView1;
  const auto& m = state_.model;
  const auto& ind = m.PupilIndicators[r];
  doc.MarkCheckpoint("UpEd");
  Spacer();
  Heading("3.6 ПОВЫШЕНИЕ КАЧЕСТВА ОБРАЗОВАНИЯ");
  Text(narrative::TextPupReserve(ind[classdata::kKnowledgePerLoad], ind[classdata::kAbsHomeLoad],
                                 ind[classdata::kStudyInterest], m.PupilMeanAttention[r]));
  Text(" Приведем график распределения концентрации внимания учащегося на уроках (из расчета "
       "продолжительности урока 40/45 минут).");
  Text(kChartNote, kHeadingText);
  Empty();
  controls_.Chart5.height = 150;
  controls_.Chart5.width = 690;
  reportdoc::EmbedControl(doc, controls_.Chart5, 1);
  Empty();
}

// DataVersion decides how much is written. Below 2 there is only a heading saying no study was
// held. Versions 2 and 3 add the introduction and the inclination chart Chart4. Version 4 also
// adds the character text and the whole collective section.
void PupTextReport::AddPsychology() {
  auto& doc = views_.RichView1;
  const auto& m = state_.model;
  doc.MarkCheckpoint("Psih");
  if (m.DataVersion < 2) {
    Heading("ПСИХОЛОГО-СОЦИОЛОГИЧЕСКИЕ  И ПРОФЕСИОНАЛЬНЫЕ ИССЛЕДОВАНИЯ НЕ ПРОВОДИЛИСЬ.");
    Spacer();
    Spacer();
    return;
  }
  Heading("4.1 РЕЗУЛЬТАТЫ ПСИХОЛОГО-СОЦИОЛОГИЧЕСКИХ И ПРОФЕСИОНАЛЬНЫХ ИССЛЕДОВАНИЙ");
  Text("   Дополнительные характеристики учащегося содержат описание  его основных психолого - "
       "социологических и профессиональных показателей. Они дополняют образовательную характеристику "
       "и помогают понять причины тех или иных результатов.");
  Text("   При анализе полученных результатов необходимо учитывать, что человеческая психика не является "
       "статической величиной - она в постоянной динамике. Особенно это относится к школьному возрасту.");
  Text("   Таким образом, данные результаты, как и любые результаты психологических исследований нельзя "
       "принимать за истину в последней инстанции. Они отражают состояние учащегося на момент "
       "проведения исследований.");
  // Columns 91 to 94 of the pupil's row are the four collective values (communication, leadership,
  // sport, education) that the distributions below draw.
  if (m.DataVersion == 4) {
    const StringGrid& pup = state_.GridOnLinePup;
    // PupilRow searches the grid again here instead of taking a parameter, and it throws when no
    // row matches.
    const int r = PupilRow();
    Text(narrative::TextPupCharacter(ParseInteger(pup.Cell(91, r)), ParseInteger(pup.Cell(92, r)),
                                     ParseInteger(pup.Cell(93, r)), ParseInteger(pup.Cell(94, r))));
  }
  Empty();
  reportdoc::EmbedControl(doc, controls_.Chart4, 1);
  Empty();
  if (m.DataVersion != 4) return;

  Heading("4.2 ОТНОШЕНИЯ В КОЛЛЕКТИВЕ");
  Text(" В данном разделе приводятся результаты исследований положения учещегося в учебном коллективе - "
       "отношения с одноклассниками, их восприятия его как личности и другие характеристики.");
  Text(" Представленные результаты получены в ходе исследований предпочтений учеников класса по ключевым "
       "параметрам - коммуникабельность, лидерские качества, физическое развитие, успехи в учебе.");
  Spacer();

  const std::string communication_end =
      " Сплошной линией отмечено значение коммуникабельности, соответствующее его нормальному - "
      "среднестатистическому показателю и составляющее ";
  const std::string sport_end =
      " Сплошной линией отмечено значение спортивного навыка, соответствующее его нормальному - "
      "среднестатистическому показателю и составляющее ";
  // One collective subsection: its heading, the pupil-grid column, the share of choices that
  // counts as normal, the introduction text and the chart title.
  struct Subsection {
    const char* heading;
    int column;
    long double share;
    std::string text;
    const char* title;
  };
  const Subsection subsections[4] = {
      {"4.2.1 КОММУНИКАБЕЛЬНОСТЬ, КРУГ ОБЩЕНИЯ", 91, 0.07L,
       "  Далее на графике представлено распределение учащихся класса по коммуникабельности и "
       "сформированном круге общения. Значение показывает, какая часть одноклассников выбрала учащегося "
       "для общения: чем оно выше, тем шире круг общения школьника." +
           communication_end,
       "Распределение учащихся по коммуникабельности"},
      {"4.2.2 ЛИДЕРСКИЕ КАЧЕСТВА", 92, 0.02L,
       "  Далее на графике представлено распределение учащихся класса по их лидерским качествам. Чем "
       "выше значение, тем больше авторитет учащегося среди одноклассников. Лидерские качества "
       "проявляют немногие, поэтому нулевое значение не является отрицательной характеристикой." +
           communication_end,
       "Распределение учащихся по лидерским качествам"},
      {"4.2.3 СПОРТИВНЫЙ АВТОРИТЕТ", 93, 0.015L,
       "  Далее на графике представлено распределение учащихся класса по их спортивным навыкам. Чем "
       "выше значение, тем выше спортивный авторитет учащегося среди одноклассников." +
           sport_end,
       "Распределение учащихся по спортивным навыкам"},
      {"4.2.4 ОБРАЗОВАТЕЛЬНЫЙ АВТОРИТЕТ", 94, 0.015L,
       "  Далее на графике представлено распределение учащихся класса по их восприятию (!!!) "
       "образованности и эрудиции своими одноклассниками. Чем выше значение, тем выше образовательный "
       "авторитет учащегося." +
           sport_end,
       "Распределение учащихся по восприятию образованности, эрудиции"}};
  for (int i = 0; i < 4; ++i) {
    const Subsection& sub = subsections[i];
    // k, the normal number of choosing classmates, is 3 times the class size times the share. With
    // 30 pupils, communication gives 6.3, rounded to 6, and sport gives 1.35, rounded to 1. k is
    // both quoted in the text and drawn as the reference line.
    const int k = RoundToInt(3.0L * m.PupilCount * sub.share);
    Heading(sub.heading);
    Distribution d;
    d.column = sub.column;
    d.title = sub.title;
    d.introduction = sub.text + IntegerText(k) + " человек для группы  из " + IntegerText(m.PupilCount) +
                     " учеников по количеству щкольников, учавствовших в исследованиях ";
    d.reference = k;
    AddDistribution(d);
    Empty();
    // No spacer follows the last subsection.
    if (i < 3) Spacer();
  }
}

// Opens section 5 with the pupil's per-subject table, then adds one block per subject in subject
// order.
void PupTextReport::AddSubjectSection() {
  auto& doc = views_.RichView1;
  doc.MarkCheckpoint("Stat");
  Heading("5. ОБРАЗОВАТЕЛЬНЫЕ ПОКАЗАТЕЛИ ПО ОТДЕЛЬНЫМ ПРЕДМЕТАМ");
  Empty();
  Heading("  ТАБЛИЦА СТАТИСТИЧЕСКИХ ЗНАЧЕНИЙ ПРЕДМЕТНЫХ ПОКАЗАТЕЛЕЙ.");
  // Column 7 holds the subject number that Prepare wrote, so sorting on it puts the rows in
  // subject order. The table is then embedded with eight columns, the name column 130 wide.
  controls_.AdvStringGrid1.SortRowsByColumn(7, true);
  Empty();
  reportdoc::EmbedControl(doc, controls_.AdvStringGrid1, 1, SubjectTableLayout(705, 249, 8));
  Empty();
  for (int i = 0; i < 3; ++i) Spacer();

  Text(" Далее приводятся основные образовательные показатели учащегося по отдельным предметам. "
       "Представленная информация включает:  ");
  Text(" - краткое (тезисное) описание качество преподавания");
  Text(" - информацию о месте, занимаемому учащимся по времени подготовки к предмету, концентрации "
       "внимания на уроке и интересу к изучаемому предмету среди одноклассников;");
  Text(" - сравнительному анализу среднего балла учащегося по предмету с аналогичными "
       "среднестатистическими показателя для класса,  и страны в целом;");
  Text(" - сравнительный анализ среднего времени подготовки к предмету, концентрации внимания и интереса "
       "к предмету с аналогичными среднестатистическими значениями для класса и страны в целом");
  doc.AddRuleItem(kGreyRule);
  for (int i = 0; i < 9; ++i) Spacer();

  const int grade = state_.model.ClassNumber;
  for (int s = 1; s <= classdata::kSubjects; ++s) {
    // Grades 5 and 6 skip physics and chemistry; grade 7 skips chemistry. The two spacers follow
    // every subject, skipped or not.
    const bool skipped = ((grade == 5 || grade == 6) && (s == 2 || s == 3)) || (grade == 7 && s == 3);
    if (!skipped) AddSubjectBlock(s);
    Spacer();
    Spacer();
  }
}

// Builds one subject's block. It holds the quality lines and three class distributions, from
// columns 11+s, 21+s and 31+s of the pupil grid (home minutes, attention, interest). Then come the
// marks chart and three small charts setting the pupil against class and country.
void PupTextReport::AddSubjectBlock(int s) {
  auto& doc = views_.RichView1;
  const auto& m = state_.model;
  const auto& n = state_.norms;
  const StringGrid& prep = state_.GridOnLinePrep;

  Spacer();
  Spacer();
  Heading(" ОБРАЗОВАТЛЬНЫЕ ПОКАЗАТЕЛИ ПО " + n.SubjectNamesDative[s]);
  Spacer();
  Heading(" 5.2 КРАТКАЯ ХАРАКТЕРИСТИКА КАЧЕСТВА ОБРАЗОВАНИЯ. ");
  doc.AddRuleItem(kBlackRule);
  for (const std::string& line : SubjectQualityLines(m, s)) Text(line);
  doc.AddRuleItem(kBlackRule);

  Distribution home;
  home.column = 11 + s;
  // Home minutes are shown ascending, attention descending and interest ascending. The two later
  // distributions are copies of home, so they also keep place_sentence and small_marks off.
  home.descending = false;
  home.title = "Распределение учащихся по времени подготовки домашнего задания по " + n.SubjectNamesDative[s] +
               " в минутах";
  home.reference = n.NationalHomeMinutes[s];
  home.place_sentence = false;
  home.small_marks = false;
  AddDistribution(home);
  Centred("");

  Distribution attention = home;
  attention.column = 21 + s;
  attention.descending = true;
  attention.title = "Распределение учащихся по концентрации внимания на уроках " + n.SubjectNamesGenitive[s] +
                    " в минутах";
  attention.reference = n.NationalAttentionMinutes[s];
  AddDistribution(attention);
  Centred("");

  Distribution interest = home;
  interest.column = 31 + s;
  interest.descending = false;
  interest.title = "Распределение учащихся по интересу к " + n.SubjectNamesDative[s] + "(шкала от 0 до 9)";
  // National interest is brought to the scale of the pupil column: 45 gives 45 / 10 × 2 = 9.
  interest.reference = n.NationalInterest[s] / 10.0 * 2;
  AddDistribution(interest);
  Empty();
  // The next subject's distributions start from key order again.
  pupil_order_ = state_.GridOnLinePup.SortedRows(0, true, std::move(pupil_order_));

  const int r = PupilRow();
  const StringGrid& pup = state_.GridOnLinePup;
  using grids::kAqua, grids::kBlue, grids::kGreen, grids::kRed;
  // The class's optimal mark, rounded to two digits, is held within 2 to 5: 5.37 is drawn as 5 and
  // 1.8 as 2.
  double optimal = RoundToDigits(m.SubjectOptimalMark[s], 2);
  if (optimal < 2) optimal = 2;
  if (optimal > 5) optimal = 5;
  // The pupil's mark is column 1+s of his row and the class's is column 1 of row s of
  // GridOnLinePrep. Both are read as reals.
  std::vector<ChartPoint> marks = {
      {static_cast<double>(ParseReal(pup.Cell(1 + s, r))), "Учащийся", kRed},
      {static_cast<double>(ParseReal(prep.Cell(1, s))), "Класс", kBlue},
      {optimal, "Класс с поправкой", kGreen},
      {RoundToDigits(n.NationalMark[s], 2), "Страна", kAqua}};
  // The marks chart follows an empty paragraph; the scratch chart is filled before that.
  reportdoc::CreatePupilsSeries(controls_.scratch, true);
  {
    Chart& chart = controls_.scratch.Chart_Predm;
    chart.SetTitleText("Оценка знаний");
    charts::Series& data = *controls_.scratch.data_series;
    data.Clear();
    for (const ChartPoint& p : marks) data.Add(p.value, p.label, p.color);
    data.NotifyChanged();
    Empty();
    chart.height = 150;
    chart.width = 690;
    reportdoc::EmbedControl(doc, chart, 1);
  }

  AddSmallChart("Средняя домашняя нагрузка",
                {{static_cast<double>(n.NationalHomeMinutes[s]), "Страна", kAqua},
                 {static_cast<double>(ParseInteger(pup.Cell(11 + s, r))), "Учащийся", kRed},
                 {static_cast<double>(ParseInteger(prep.Cell(4, s))), "Класс", kBlue}},
                207, 1);
  // For attention the class value is column 6 of GridOnLinePrep read as a real; the pupil's is
  // column 21+s read as an integer.
  AddSmallChart("Внимательность на уроке",
                {{n.NationalAttentionMinutes[s], "Страна", kAqua},
                 {static_cast<double>(ParseInteger(pup.Cell(21 + s, r))), "Учащийся", kRed},
                 {static_cast<double>(ParseReal(prep.Cell(6, s))), "Класс", kBlue}},
                207, reportmodel::kContinueParagraph);
  // The pupil's interest column was doubled on arrival: it stands on the scale of the others.
  AddSmallChart("Интерес к предмету",
                {{RoundToDigits(n.NationalInterest[s] / 10.0L, 1) * 2, "Страна", kAqua},
                 {static_cast<double>(ParseInteger(pup.Cell(31 + s, r))), "Учащийся", kRed},
                 {static_cast<double>(ParseReal(prep.Cell(9, s))) / 10 * 2, "Класс", kBlue}},
                207, reportmodel::kContinueParagraph);
}

}  // namespace pupilreports
