// The individual pupil report: specialisation, comparative analysis, quality of teaching, raising
// the quality of education, profession, relations in the class and the per-subject blocks.
#include <string>

#include "narrative/attestationparagraphs.h"
#include "narrative/pupilparagraphs.h"
#include "narrative/teacherphrases.h"
#include "platform/numbertext.h"
#include "pupilreports/pupilindreport.h"
#include "pupilreports/subjectquality.h"

namespace pupilreports {

using platform::IntegerText;
using platform::RoundToInt;
using platform::RoundToDigits;
using reportdoc::kHeadingText;

namespace {
int Nearest(long double value) { return RoundToInt(value); }
}  // namespace

// Writes section 4.5 at the "Spec" checkpoint. It gives the pupil's three specialisation scores,
// then one distribution per direction from grid columns 74 to 76, which NativDate reads as
// indicator fields 5 to 7. It ends with the knowledge-per-load exam chart.
void PupIndReport::AddSpecialisation(int r) {
  auto& doc = views_.RichView1;
  const auto& m = state_.model;
  const auto& ind = m.PupilIndicators[r];
  const int count = m.PupilCount;
  doc.MarkCheckpoint("Spec");
  Heading("4.5 ОБРАЗОВАТЕЛЬНАЯ СПЕЦИАЛИЗАЦИЯ");
  Text("   Специализация - показатель, характеризующий склонность учащегося к выбору определенного направления "
       "в обучении и учитывающий способности,  желание и интерес школьника к изучаемым предметам. "
       "Выделяются три основных направления: физико-математическое, химико-биологическое и гуманитарное; "
       "остальные являются производными от них.");
  Text("   Недостаток способностей может восполняться интересом к предмету, и наоборот.");
  Text("   Значение данного показателя не является  стабильным и часто изменяется в зависимости от изучаемой "
       "темы, особенностей работы преподавателя и т.д.");
  Text("   Исследования образовательных наклонностей учащегося, учитывающие способности и интерес, проявляемый к "
       "отдельным предметам, дали следующие результаты:");
  Text("  - физико-математическое " + IntegerText(ind[classdata::kPhysMath]) + " баллов,");
  Text("  - химико-биологическое  " + IntegerText(ind[classdata::kChemBio]) + " баллов,");
  Text("  - гуманитарное          " + IntegerText(ind[classdata::kHumanities]) + " баллов)");
  Text("  Далее в графическом виде представлено распределение учащихся класса по основным направлениям:  "
       "физико-математическому, химико-биологическому и гуманитарному. Значения отсортированы по убыванию");
  struct Direction {
    int column;
    const char* title;
    std::string opening;
    bool class_size;
  };
  // Only the physics-mathematics sentence names the number of pupils studied; the other two give
  // the place in the class.
  const Direction directions[3] = {
      {74, "Распределение учащихся по физико-математической специализации",
       "  По значению физико-математического направления школьник занял ", true},
      {75, "Распределение учащихся по химико-биологической специализации",
       "  По значению химико-биологического направления школьник занял ", false},
      {76, "Распределение учащихся по гуманитарной специализации",
       "  По значению гуманитарного направления школьник занял ", false}};
  for (const Direction& dir : directions) {
    Distribution d;
    d.column = dir.column;
    d.title = dir.title;
    d.skip_empty = true;
    const std::string opening = dir.opening;
    const bool class_size = dir.class_size;
    // The callback captures copies of the opening, the flag and the count, so it depends neither
    // on dir nor on the array once the loop moves on. It builds the sentence from the place value
    // it receives.
    d.at_pupil = [opening, class_size, count](reportmodel::RichDocument& out, int place) {
      out.AddTextItem(reportdoc::kSpacer, 0, 0);
      out.AddTextItem(opening + IntegerText(place) +
                          (class_size ? "-ое место среди " + IntegerText(count) +
                                            " учащихся класса с которыми проводились исследования."
                                      : std::string("-ое место в классе.")),
                      0, 0);
    };
    AddDistribution(d);
  }
  Spacer();
  // Column 1 of the exam table is the pupil's knowledge per unit of load, as Grid_examination
  // writes it.
  ExamChart(1, "Знания за единицу учебной нагрузки");
  Spacer();
  // The access notice is added only while RestrictionsLifted is zero.
  if (m.RestrictionsLifted == 0) Notice(kAccessRestricted);
  Empty();
}

void PupIndReport::AddComparison() {
  auto& doc = views_.RichView1;
  // Column 10 is kTeacherAttitude in the layout BuildGrafFromModel writes. This chart is added
  // before the "Sravn" checkpoint and heading, so it stands ahead of section 4.6.
  SubjectChart(10, "Отношение к преподавателю");
  Spacer();
  doc.MarkCheckpoint("Sravn");
  Heading("4.6 СРАВНИТЕЛЬНЫЙ АНАЛИЗ");
  Text("   Под сравнительным анализом подразумевается  одновременное проведение как аналитических, так и "
       "традиционных педагогических исследований: результаты аналитики сопоставляются с ответами учащихся на "
       "прямые вопросы. Корреляция двух подобных величин служит мерой их согласованности.");
  Text("     В приводимых определениях встречается понятие  выборки, под которой  подразумевается некоторое число "
       "элементов из списка  предложенных для выбора.");
  Text("Наиболее любимый преподватель при 3-ой выборке учащимися - статистическая величина, показывающая процент "
       "учащихся определенного класса, отметивших данного преподавателя как наиболее любимого.");
  Text("Наиболее требовательный преподватель при 3-ой выборке учащимися - статистическая величина, показывающая "
       "процент учащихся данного класса, отметивших свою работу во время учебных занятий с данным "
       "преподавателем как наиболее эффективную.");
  Text(" В качестве примера приведем среднестатистические по стране значения восприятия требовательности "
       "преподавателей различных предметов.");
  Picture("subjective demand.jpg");
  Text("Анализ результатов подобного опроса показывает недостаток субъективных методов исследования. Учащиеся "
       "оценивают требования преподавателей субъективно, тогда как аналитические результаты подобных "
       "странностей лишены.");
  Spacer();
  // Columns 17 and 18 are entries 5 and 8 of ChoiceCounts3 in the BuildGrafFromModel layout.
  SubjectChart(17, "Наиболее любимый преподватель при 3-ой выборке учащимися");
  Spacer();
  SubjectChart(18, "Наиболее требовательный преподватель при 3-ой выборке учащимися");
  Text(" ");
}

// Writes section 4.7. Each block is its paragraph, a blank line, the chart of its column and
// another blank line. In the BuildGrafFromModel layout, columns 19, 20 and 21 are the educational,
// upbringing and overall teacher ratings.
void PupIndReport::AddQuality() {
  auto& doc = views_.RichView1;
  doc.MarkCheckpoint("Kachestvo");
  Heading("4.7 КАЧЕСТВО ПРЕПОДАВАНИЯ");
  Text(" ");
  struct Block {
    const char* paragraph;
    int column;
    const char* title;
  };
  const Block blocks[3] = {
      {"   Качество образовательной работы - итоговый показатель качества деятельности преподавателя, "
       "показанный им при работе с учащимися данного класса, характеризующий образовательный результат и его "
       "соответствие показателям класса.",
       19, "Качество образовательной работы"},
      {"   Качество воспитательной работы - итоговый показатель качества профессиональной деятельности "
       "преподавателя, характеризующий  воспитательную работу, проводимую им в данном классе. ",
       20, "Качество воспитательной работы"},
      {"   Общая оценка качества работы преподавателя - итоговый показатель качества деятельности "
       "преподавателя, показанный им при работе   с учащимися данного класса, учитывающий как "
       "образовательную, так и воспитательную сферы деятельности.",
       21, "Общая оценка качества работы преподавателя"}};
  for (const Block& b : blocks) {
    Text(b.paragraph);
    Text(" ");
    SubjectChart(b.column, b.title);
    Text(" ");
  }
  Text("   Необходимо отметить, что представленные итоговые значения качества работы реподавателя отражают его "
       "работу именно с данным классом, а не его профессиональный потенциал: один и тот же преподаватель в "
       "разных классах может показывать разные значения.");
  Spacer();
  Empty();
}

// Writes section 4.8 from the pupil's indicators, in this order: development and lag behind the
// class mark rating, then knowledge per load. Next comes the reserve paragraph, using the
// PupilMeanAttention that PrepareIndFormShow computes, and then the attention chart. The section
// ends with two exam charts and the exam table.
void PupIndReport::AddRaisingQuality(int r) {
  auto& doc = views_.RichView1;
  auto& c = controls_;
  const auto& m = state_.model;
  const auto& ind = m.PupilIndicators[r];
  doc.MarkCheckpoint("Pov");
  Heading("4.8 ПОВЫШЕНИЕ КАЧЕСТВА ОБРАЗОВАНИЯ");
  Text(narrative::TextPupDevelopment(ind[classdata::kDevelopment]));
  // The lag is ClassMarkRating minus the development indicator, widened to long long before
  // subtracting.
  Continue(narrative::TextPupLag(static_cast<long long>(m.ClassMarkRating) - ind[classdata::kDevelopment], m.ClassMarkRating));
  Text(narrative::TextPupKnowledge(ind[classdata::kKnowledgePerLoad]));
  Text(narrative::TextPupReserve(ind[classdata::kKnowledgePerLoad], ind[classdata::kAbsHomeLoad],
                                 ind[classdata::kStudyInterest], m.PupilMeanAttention[r]));
  Text(" Приведем график распределения концентрации внимания учащегося на уроках (из расчета продолжительности "
       "урока 40/45 минут).");
  Text("  На графике сплошная линия соответствует среднему показателю учащегося, пунктирная - среднероссийскому.",
       kHeadingText);
  Spacer();
  // Uses a fixed 675 by 230 size, the same width as the full-width marks chart in each subject
  // block.
  c.Chart5.width = 675;
  c.Chart5.height = 230;
  reportdoc::EmbedControl(doc, c.Chart5, 1);
  Spacer();
  // Columns 6 and 7 of the exam table hold the reserve and the recommendation that
  // Grid_examination writes.
  ExamChart(6, "Образовательный резерв");
  ExamChart(7, "Рекомендации по выбору экзамена");
  Empty();
  Empty();
  {
    auto layout = PupIndGridLayout(760, 246, 8, 70, true);
    // Only columns 1 to 7 are overridden; column 0, with the subject short names, keeps the width
    // the layout gives it.
    for (int col = 1; col <= 7; ++col) layout.col_widths[static_cast<size_t>(col)] = 98;
    // The exam charts above sorted the table in turn (knowledge, reserve, recommendation), each
    // from the order the one before left: it lists the subjects as the last of them ranked them.
    // The subject number stays out of sight in the document.
    HideLastColumn(*reportdoc::EmbedControl(doc, c.Grid_Pr_Examination, 1, layout));
  }
  Empty();
  Spacer();
}

void PupIndReport::AddProfession(int r) {
  auto& doc = views_.RichView1;
  auto& c = controls_;
  const auto& m = state_.model;
  // For an integer DataVersion, "below 2" and "at most 1" are the same test. Such data gets only
  // the not-conducted heading, followed by the "Prof" checkpoint. That checkpoint is marked for
  // every version.
  if (m.DataVersion < 2) {
    Heading("ПСИХОЛОГО-СОЦИОЛОГИЧЕСКИЕ  И ПРОФЕСИОНАЛЬНЫЕ ИССЛЕДОВАНИЯ НЕ ПРОВОДИЛИСЬ.");
    Spacer();
    Spacer();
  }
  doc.MarkCheckpoint("Prof");
  if (m.DataVersion <= 1) return;
  Heading("5 ПРОФЕССИЯ");
  Text("   Дополнительные характеристики учащегося содержат описание  его основных психолого - социологических "
       "и профессиональных показателей.");
  Text("   При анализе полученных результатов необходимо учитывать, что человеческая психика не является "
       "статической величиной - она в постоянной динамике.");
  Text("   Таким образом, данные результаты, как и любые результаты психологических исследований нельзя "
       "принимать за истину в последней инстанции.");
  // Only version 4 adds the character paragraph built from the four sociometric shares.
  if (m.DataVersion == 4)
    Text(narrative::TextPupCharacter(m.SociometryCommunication[r], m.SociometryLeadership[r],
                                     m.SociometrySport[r], m.SociometryKnowledge[r]));
  Empty();
  // AdvStringGrid2 opens a paragraph, and Chart4 continues the same paragraph after a space.
  reportdoc::EmbedControl(doc, c.AdvStringGrid2, 1, PupIndGridLayout(330, 299, 2, 230, false));
  Continue(" ");
  reportdoc::EmbedControl(doc, c.Chart4, reportmodel::kContinueParagraph);
  Spacer();
}

void PupIndReport::AddCollective(int) {
  auto& doc = views_.RichView1;
  const auto& m = state_.model;
  doc.MarkCheckpoint("Kollektiv");
  // The "Kollektiv" checkpoint is marked for every data version, but the section itself is written
  // only for version 4.
  if (m.DataVersion != 4) return;
  const int count = m.PupilCount;
  Heading("6. ОТНОШЕНИЯ В КОЛЛЕКТИВЕ");
  Text(" В данном разделе приводятся результаты исследований положения учещегося в учебном коллективе - "
       "отношения с одноклассниками, их восприятия его как личности и другие характеристики.");
  Text(" Представленные результаты получены в ходе исследований предпочтений учеников класса по ключевым "
       "параметрам и отражают субъективное восприятие учащегося одноклассниками.");
  struct Sub {
    const char* checkpoint;
    const char* heading;
    const char* paragraph;
    long double factor;
    const char* piece;
    int column;
    const char* title;
  };
  const Sub subs[4] = {
      {"Kommun", "6.1 КОММУНИКАБЕЛЬНОСТЬ, КРУГ ОБЩЕНИЯ",
       "  Далее на графике представлено распределение учащихся класса по коммуникабельности.", 0.07L,
       " человек для группы  из", 91, "Распределение учащихся по коммуникабельности"},
      {"Lider", "6.2 ЛИДЕРСКИЕ КАЧЕСТВА",
       "  Далее на графике представлено распределение учащихся класса по их лидерским качествам.", 0.02L,
       " человек для группы  из ", 92, "Распределение учащихся по лидерским качествам"},
      {"Sport", "6.3 СПОРТИВНЫЙ АВТОРИТЕТ",
       "  Далее на графике представлено распределение учащихся класса по их спортивным навыкам и их восприятию "
       "одноклассниками.",
       0.015L, " человек для группы  из ", 93, "Распределение учащихся по спортивным навыкам"},
      {"Obr", "6.4 ОБРАЗОВАТЕЛЬНЫЙ АВТОРИТЕТ",
       "  Далее на графике представлено распределение учащихся класса по их восприятию (!!!) образованности и "
       "эрудиции своими одноклассниками.",
       0.015L, " человек для группы  из ", 94, "Распределение учащихся по образованности и эрудиции"}};
  for (int i = 0; i < 4; ++i) {
    const Sub& sub = subs[i];
    // The typical value is count*3 times the factor, rounded. With 30 pupils, communication gives
    // 90*0.07=6.3, shown as 6, and leadership gives 90*0.02=1.8, shown as 2. Sport and knowledge
    // give 90*0.015=1.35, shown as 1. The value is quoted in the text and also set as the
    // distribution's reference.
    const int reference = Nearest(static_cast<long double>(count * 3) * sub.factor);
    doc.MarkCheckpoint(sub.checkpoint);
    // Only the first subsection gets a spacer before its heading.
    if (i == 0) Spacer();
    Heading(sub.heading);
    Text(std::string(sub.paragraph) +
         " Сплошной линией отмечено значение, характерное для учащегося, занимающего в классе обычное "
         "положение, соответствующее его нормальному - среднестатистическому показателю и составляющее " +
         IntegerText(reference) + sub.piece + IntegerText(count) +
         " учеников по количеству щкольников, учавствовших в исследованиях ");
    Empty();
    Distribution d;
    // Columns 91 to 94 are the sociometric shares NativDate reads for communication, leadership,
    // sport and knowledge.
    d.column = sub.column;
    d.title = sub.title;
    d.reference = reference;
    // The place sentence receives the pupil's place and the class size copied into the callback.
    d.at_pupil = [count](reportmodel::RichDocument& out, int place) {
      out.AddTextItem(reportdoc::PlaceSentence(place, count), 0, 0);
    };
    AddDistribution(d);
    // No spacer follows the last subsection.
    if (i < 3) Spacer();
  }
}

// Writes section 7 and one block per subject taught in the class's grade. The two spacers are
// added for every subject, taught or not.
void PupIndReport::AddSubjects(int r) {
  auto& doc = views_.RichView1;
  const int g = state_.model.ClassNumber;
  doc.MarkCheckpoint("Predm");
  Empty();
  Empty();
  Heading("7. ОБРАЗОВАТЕЛЬНЫЕ ПОКАЗАТЕЛИ ПО ОТДЕЛЬНЫМ ПРЕДМЕТАМ");
  Empty();
  Text(" Далее приводятся основные образовательные показатели учащегося по отдельным предметам. Представленная "
       "информация включает:  ");
  Text(" - краткое (тезисное) описание качество преподавания");
  Text(" - информацию о месте, занимаемому учащимся по времени подготовки к предмету, концентрации внимания на "
       "уроке и интересу к изучаемому предмету;");
  Text(" - сравнительному анализу среднего балла учащегося по предмету с аналогичными среднестатистическими "
       "показателя для класса,  и страны в целом; ");
  Text(" - сравнительный анализ среднего времени подготовки к предмету, концентрации внимания и интереса к "
       "предмету с аналогичными среднестатистическими значениями для класса и страны в целом.");
  Spacer();
  for (int s = 1; s <= classdata::kSubjects; ++s) {
    if (SubjectTaughtInGrade(g, s)) AddSubjectBlock(s, r);
    Spacer();
    Spacer();
  }
}

// Expects NativDate and Grid_examination to have run for row r. Marks and attention minutes come
// from NativDate, while home minutes and interest come from Grid_examination.
void PupIndReport::AddSubjectBlock(int s, int r) {
  const auto& m = state_.model;
  const auto& n = state_.norms;
  Spacer();
  Heading(" ОБРАЗОВАТЕЛЬНЫЕ ПОКАЗАТЕЛИ ПО " + n.SubjectNamesDative[s]);
  Spacer();
  Rule(reportdoc::kBlackRule);
  for (const std::string& line : SubjectQualityLines(m, s)) Text(line);
  Rule(reportdoc::kBlackRule);
  Empty();

  Distribution home;
  // Home minutes, attention and interest come from grid columns 11+s, 21+s and 31+s, the same
  // columns NativDate and Grid_examination read. Each distribution's reference is the national
  // figure.
  home.column = 11 + s;
  home.descending = false;
  home.title = "Распределение учащихся по времени подготовки домашнего задания по " + n.SubjectNamesDative[s] +
               " в минутах";
  home.reference = n.NationalHomeMinutes[s];
  home.small_marks = false;
  AddDistribution(home);
  Empty();
  // The attention and interest distributions copy home, so they inherit small_marks false. They
  // override only the column, order, title and reference.
  Distribution attention = home;
  attention.column = 21 + s;
  attention.descending = true;
  attention.title = "Распределение учащихся по концентрации внимания на уроках " + n.SubjectNamesGenitive[s] +
                    " в минутах";
  attention.reference = n.NationalAttentionMinutes[s];
  AddDistribution(attention);
  Empty();
  Distribution interest = home;
  interest.column = 31 + s;
  interest.descending = false;
  interest.title = "Распределение учащихся по интересу к " + n.SubjectNamesDative[s] + "(шкала от 0 до 9)";
  // The national interest, a 100-point value, is reduced to the 0 to 20 basis, so 65 becomes 13.
  interest.reference = n.NationalInterest[s] / 10.0 * 2;
  AddDistribution(interest);
  Empty();

  // The pupil's values come from the model, which NativDate and the exam table filled by key.
  const int p = r;
  using grids::kGrey, grids::kRed, grids::kSilver;
  std::vector<charts::ChartPoint> marks = {{m.PupilSubjectMarks[p][s], "Учащийся", kRed},
                                             {RoundToDigits(m.SubjectMark5[s], 1), "Класс", kGrey}};
  // The corrected class mark is capped at 5 and left out below 2: 5.3 is drawn as 5, and 1.8 adds
  // no bar.
  const double optimal = RoundToDigits(m.SubjectOptimalMark[s], 2);
  if (optimal > 5)
    marks.push_back({5, "Класс с поправкой", kGrey});
  else if (optimal >= 2)
    marks.push_back({optimal, "Класс с поправкой", kGrey});
  marks.push_back({RoundToDigits(n.NationalMark[s], 2), "Страна", kSilver});
  // The marks chart takes the full 675 width in a new paragraph. The home-load chart opens another
  // paragraph at 207, and the last two charts continue it.
  SmallChart("Оценка знаний", marks, 675, 1);
  SmallChart("Средняя домашняя нагрузка",
             {{static_cast<double>(m.PupilHomeMinutes[p][s]), "Учащийся", kRed},
              {m.SubjectHomeMinutes[s], "Класс", kGrey},
              {static_cast<double>(n.NationalHomeMinutes[s]), "Страна", kSilver}},
             207, 1);
  SmallChart("Внимательность на уроке",
             {{static_cast<double>(m.PupilAttentionMinutes[p][s]), "Учащийся", kRed},
              {m.SubjectAttentionMinutes[s], "Класс", kGrey},
              {n.NationalAttentionMinutes[s], "Страна", kSilver}},
             207, reportmodel::kContinueParagraph);
  // All three on the pupil's 0–20 basis: his interest was doubled on arrival, the class's and
  // the country's are the 100-point values tenfold reduced and doubled.
  SmallChart("Интерес к предмету",
             {{static_cast<double>(m.PupilSubjectInterest[p][s]), "Учащийся", kRed},
              {m.SubjectInterest100[s] / 10 * 2, "Класс", kGrey},
              {RoundToDigits(n.NationalInterest[s] / 10.0L, 1) * 2, "Страна", kSilver}},
             207, reportmodel::kContinueParagraph);
}

}  // namespace pupilreports
