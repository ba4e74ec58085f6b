/*
 * Tests how a teacher's conclusion is built from two scores, lesson level and relations.
 * TeacherConclusionBand maps them to one of sixteen bands, A1 to D4, and TeacherConclusionLines
 * returns the fixed lines of that band plus conditional lines switched by anxiety, home load,
 * strictness, interest and class level. Base, High and Low set those other values off, mostly on,
 * and mostly low. Up and Down probe each bound from both sides.
 */
#include "narrative/attestationconclusion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>


using namespace narrative;

namespace {

// Up and Down return the adjacent double, so a pair of cases at x and Down(x) shows whether x
// itself belongs to the upper side.
constexpr double kInf = std::numeric_limits<double>::infinity();
double Up(double x) { return std::nextafter(x, kInf); }
double Down(double x) { return std::nextafter(x, -kInf); }

// Values that switch every conditional line off: anxiety, home load and strictness in the
// middle, interest high, class level 10.
TeacherConclusionValues Base(double t16, double t10) {
  // Every threshold checked below sits on its off side here. Anxiety 9 is not above 10, home load
  // 10 is below 13 but not below 9 or 8, strictness 10 is below 13 but not below 8, and interest
  // 12 is not below 10. Class level 10 keeps the further-education line off. Grade 7 and letter
  // index 2 appear as "7 2" in the texts.
  TeacherConclusionValues v;
  v.lesson_level = t16;
  v.relations = t10;
  v.abs_strictness = 10;
  v.anxiety = 9;
  v.home_load = 10;
  v.interest = 12;
  v.class_level = 10;
  v.grade = 7;
  v.letter_index = 2;
  v.subject_genitive = "алгебры";
  return v;
}
// High anxiety, heavy home load, strict marking, low interest, developed class.
TeacherConclusionValues High(double t16, double t10) {
  // Anxiety 11 is above 10, home load 13 and strictness 13 sit at the inclusive bound of 13, and
  // interest 9 is below 10.
  TeacherConclusionValues v = Base(t16, t10);
  v.anxiety = 11;
  v.home_load = 13;
  v.abs_strictness = 13;
  v.interest = 9;
  v.class_level = 11;
  return v;
}
// Low anxiety, light home load, lenient marking, developed class.
TeacherConclusionValues Low(double t16, double t10) {
  // Anxiety 7 is below 8, home load 7 is below both 8 and 9, and strictness 7 is below 8; interest
  // stays at 12.
  TeacherConclusionValues v = Base(t16, t10);
  v.anxiety = 7;
  v.home_load = 7;
  v.abs_strictness = 7;
  v.class_level = 11;
  return v;
}

// An expected line: the whole text, or its opening where the rest is free wording.
struct Line {
  std::string text;
  bool opening_only = false;
};
// Is demands the whole text; Opens checks only its opening, for lines whose wording varies after
// it.
Line Is(const std::string& text) { return {text, false}; }
Line Opens(const std::string& text) { return {text, true}; }

void ExpectLines(const std::vector<std::string>& actual, const std::vector<Line>& expected,
                 const std::string& label) {
  // ASSERT returns only from this helper, so a count mismatch reports the label and skips that
  // case's lines while the caller's loop goes on.
  ASSERT_EQ(actual.size(), expected.size()) << label;
  for (size_t i = 0; i < expected.size(); ++i) {
    // substr from position 0 never throws; a shorter actual line gives a shorter string and fails
    // the comparison.
    if (expected[i].opening_only)
      EXPECT_EQ(actual[i].substr(0, expected[i].text.size()), expected[i].text)
          << label << " line " << i;
    else
      EXPECT_EQ(actual[i], expected[i].text) << label << " line " << i;
  }
}

// Texts are compared character for character, so doubled spaces, trailing blanks and the final ";"
// or "," are part of each expectation; kK1 and kK2 differ only in that last mark.
const std::string kQ1 =
    " - преподавателю рекомендуется аттестоваться на повышенные квалификационные категории;";
const std::string kF2 = " - обратить внимание на повышенную утомляемость учащихся во время занятий; ";
// kF1 ends with the subject name from Base; the A1 and A2 bands use it, and A3 and A4 use the bare
// kF2.
const std::string kF1 = kF2 + "алгебры";
const std::string kK1 = " - в расписании ставить данный предмет 1-ым - 2-ым уроком;";
const std::string kK2 = " - в расписании ставить данный предмет 1-ым - 2-ым уроком,";
// kN1 differs from kN2 by the doubled space before the subject and by its closing comma.
const std::string kN1 =
    " - для соблюдения санитарных норм целесообразно сочетать уроки  алгебры уроками с "
    "небольшой психофизической нагрузкой,";
const std::string kN2 =
    " - для соблюдения санитарных норм целесообразно сочетать уроки алгебры уроками с небольшой "
    "психофизической нагрузкой;";
const std::string kN3 =
    " - для соблюдения санитарных норм полезно сочетать уроки алгебры с уроками, на которых "
    "учащиеся чувствуют себя более комфортно,";
const std::string kN4 =
    " - для соблюдения санитарных норм полезно сочетать уроки алгебры с уроками на которых "
    "учащиеся чувствуют себя более комфортно,";
const std::string kX1 =
    " - в своей работе преподавателю учитывать повышенную школьную тревожность учащихся. По мере "
    "возможности стараться не допускать перегрузки по данному параметру;";
const std::string kX3 =
    " - в своей работе преподавателю учитывать повышенную школьную тревожность учащихся. По мере "
    "возможности стараться не допускать перегрузки по данному параметру,";
const std::string kH1 =
    " - обращаем внимание на максимальную общую нагрузку по данному предмету, в том числе и на "
    "домашнюю загруженность;";
const std::string kH3 =
    " - обращаем внимание на достаточно высокую  общую нагрузку по данному предмету, в том числе "
    "и на домашнюю загруженность,";
const std::string kH7 =
    " - обращаем внимание на повышенную домашнюю загруженность учащихся, в результате создается "
    "перекос в сторону самостоятельной подготовки учащихся.";
const std::string kH8 =
    " - учителю рекомендуется повысить объем и сложность задаваемого на дом учебного материала. "
    "Однако это справедливо только при условии стандартной недельной и суточной учебной "
    "нагрузки .";
const std::string kH9 =
    " - учителю рекомендуется резко повысить объем и сложность задаваемого на дом учебного "
    "материала. Однако это справедливо только при условии стандартной недельной и суточной "
    "учебной нагрузки .";
const std::string kS1 =
    " - рекомендуется более объективно оценивать знания учащихся; учащиеся заслуживают более "
    "высокой оценки своих  устных  и письменных ответов.";
const std::string kS2 =
    " - рекомендуется более объективно оценивать знания учащихся; учащиеся заслуживают более "
    "высокой оценки своих  устных  и письменных ответов,";
const std::string kS4 =
    " - рекомендуется более объективно оценивать знания учащихся. Завышение оценок расслабляет "
    "учащихся, позволяет им  получать необходимую оценку, не затрачивая при этом адекватных "
    "оценке усилий.";
const std::string kE =
    "- многие учащиеся данного класса в перспективе будут стремиться к продолжению своего "
    "образования. В связи с этим для них важна объективная оценка своих знаний.";
const std::string kV =
    " - преподавателю следует учитывать в своей работе повышенный уровень развития учащихся.";
const std::string kM1 =
    " - обращаем внимание на недостаточную эмоциональную  нагрузку учащихся. Данная нагрузка не "
    "позволяет преподавателю обеспечить действительно хорошую рабочую обстановку в классе.";
const std::string kM2 =
    " - обращаем внимание на недостаточную эмоциональную  нагрузку учащихся. При такой нагрузке  "
    "преподавателю будет  трудно обеспечить необходимую для успешного учебного процесса рабочую "
    "обстановку в классе.";
const std::string kM3 =
    " - обращаем внимание на низкую эмоциональную  нагрузку учащихся. Данная нагрузка не "
    "позволяет преподавателю обеспечить действительно хорошую рабочую обстановку в классе.";
const std::string kP =
    " - считаем учителю будет весьма полезно восстановить свои познания в области школьной "
    "психологии и физиологии";
const std::string kR =
    " - преподавателю рекомендуется обратить повышенное внимание на воспитательный аспект в "
    "своей работе,";
const std::string kW =
    " - учителю необходимо повысить требовательность к знаниям учащихся, повысить интенсивность "
    "учебных занятий.";
const std::string kW2 =
    " - учителю необходимо резко повысить требовательность к знаниям учащихся, повысить "
    "интенсивность учебных занятий. На том уровне, на котором проходят занятия в настоящее "
    "время, их можно вовсе не проводить. ";
const std::string kO =
    " - обращаем внимание на невысокую концентрацию внимания  учащихся во время учебных занятий.";
const std::string kZ =
    " - если преподавателю не удастся в ближайшее время повысить показатели своей работы  "
    "рекомендуем ему отказаться от работы в данном классе.";
// Ends with the grade and letter index from Base; the band texts go on with " классе".
const std::string kU =
    " Полагаем, преподавателя не удовлетворит наше итоговое заключение о качестве его работы   в "
    "7 2";
const std::string kClassTeacher =
    " - преподавателя рекомендовать на роль классного руководителя в данном классе";

const std::string kA1First =
    "   Достойна  манера поведения, уважительное отношение  к детям, умение их понять,  знание "
    "привычек, возрастных особенностей в поведении привлекает учащихся, что делает  данного "
    "преподавателя прекрасным кандидатом на роль классного руководителя в данном классе.  Более "
    "того, при стабильности профессиональных показателей";
const std::string kA2First =
    "   Достойна  манера поведения, строгая, но в то же время уважительное отношение  к детям, "
    "умение их понять,  знание привычек, возрастных особенностей в поведении,  делает  данного "
    "преподавателя подходящим кандидатом на роль классного руководителя в данном классе.  Более "
    "того, при стабильности профессиональных показателей";
// The fixed lines of A3; LinesOf appends conditional lines after them.
const std::string kA3Lines[] = {
    kU + " классе,  тем не менее, оно выглядит следующим образом:",
    "   в работе учителя наблюдается дисбаланс в образовательной и воспитательной составляющей "
    "его профессиональной деятельности. ",
    kR,
    " - преподавателю следует улучшить свои отношения с учащимися; на момент исследований их "
    "можно еще определить как \"удовлетворительные\" но любой не обдуманный ",
    " поступок преподавателя может перевести их в разряд \"плохих\".",
    " Считаем учителю будет весьма полезно восстановить свои познания в области школьной "
    "психологии и физиологии;",
    kF2,
    kK1,
    kN2,
};
const std::string kA4Lines[] = {
    kU + " классе,  тем не менее оно выглядит следующим образом:",
    "     В работе учителя наблюдается резкий дисбаланс в образовательной и воспитательной "
    "составляющей его профессиональной деятельности. ",
    " - преподавателю рекомендуется срочно обратить внимание на воспитательный аспект в своей "
    "работе,",
    " - преподавателю следует улучшить свои отношения с учащимися. Любой необдуманный поступок  "
    "может перевести к конфликтной ситуации;",
    kP + ";",
    kF2,
    kK1,
    kN2,
};
const std::string kB1First =
    "   Следует отметить, что воспитательная составляющая  профессиональной деятельности  "
    "преподавателя доминирует. Учитывая это можно рекомендовать учителя  на роль классного "
    "руководителя в данном классе.";
const std::string kB1Second =
    " В целом работа преподавателя оставляет благоприятное впечатление Учащиеся и их родители "
    "вправе быть довольны качеством как образовательной, так и воспитательной работы учителя. ";
const std::string kB1Anxiety =
    " - в своей работе преподавателю учитывать несколько завышенную школьную тревожность "
    "учащихся. По мере возможности стараться не допускать перегрузки по данному параметру";
const std::string kB1Heavy = " - обращаем внимание на повышенную домашнюю загруженность учащихся";
const std::string kB1Light =
    " - в случае стандартной учебной нагрузке на учащихся непосредственно в школе, допустимо "
    "повышение качества знаний учащихся путем увеличения объема и сложности задаваемого на дом "
    "учебного материала.";
const std::string kB1Category =
    " - преподавателю рекомендуется аттестоваться на повышенные квалификационные категории. "
    "Полагаем сложившиеся отношения между учителем и учащимися позволяет сделать подобную "
    "рекомендацию.";
const std::string kB2First = "    В целом работа преподавателя оставляет благоприятное впечатление";
const std::string kB2Second =
    " - результаты, которые показывает  преподаватель в 7 2 классе не являются для него "
    "пределом. Может ли данный преподаватель работать еще лучше? Безусловно, да и к этому надо "
    "стремиться.";
const std::string kB2Heavy = " - обращаем внимание на повышенную домашнюю  нагрузку по данному предмету,";
const std::string kB2Light =
    " - обращаем внимание на низкую  домашнюю  нагрузку по данному предмету. Сохраняется "
    "возможность повышения качества знаний учащихся за счет увеличения объема и сложности "
    "задаваемого на дом учебного материала.";
const std::string kB2Interest =
    " - у преподавателя не может не вызывать тревоги невысокий интерес к предмету.";
const std::string kB2Lenient =
    " - рекомендуется более объективно оценивать знания учащихся; полагаем, что зафиксированное "
    "завышение оценок учащимся, может в определенной мере расхолаживать учащихся.";
const std::string kB3First =
    kU + " классе,  тем не менее оно выглядит следующим образом. Зафиксировано определенное "
         "расхождение в качестве  образовательной и воспитательной работы преподавателя.";
const std::string kB3Relations =
    " - преподавателю следует обратить внимание на свои отношения с учащимися; на момент "
    "исследований их можно определить как \"удовлетворительные\".";
const std::string kB4Relations =
    " - преподавателю следует  повысить свои отношения с учащимися; на момент исследований их "
    "можно еще определить как \"удовлетворительные\" но любой не обдуманный  поступок "
    "преподавателя может перевести их в разряд \"плохих\".";
// B5's opening has one more leading blank than kU.
const std::string kB5First =
    " " + kU +
    " классе,  тем не менее, оно выглядит следующим образом. Зафиксировано сильное расхождение "
    "в качестве  образовательной и воспитательной работы преподавателя.";
const std::string kB5Improve = " - преподавателю необходимо улучшить свои отношения с учащимися;";
const std::string kB5Leave =
    " - наиболее разумным решением для преподавателя будет отказ от работы в данном классе.";
const std::string kC1First =
    "   Таким образом, воспитательная составляющая  профессиональной деятельности  "
    "преподавателя выглядит более предпочтительно.";
const std::string kC2First =
    "   Итоговая оценка профессиональной деятельности преподавателя в 7 2 классе такова: "
    "алгебры.";
const std::string kC3First =
    "  Весьма вероятно, преподаватель выскажет несогласие с нашим заключением о    качестве его "
    "работы   в 7 2 классе,  тем не менее, оно выглядят следующим образом. Выявлены "
    "существенные недостатки,  как в образовательной, так и воспитательной составляющих  "
    "работы  преподавателя. На данные недостатки необходимо обратить внимание руководству "
    "школы. Также обращаем внимание на то, что полученные результаты свидетельствую о "
    "достижении учителем предела эффективности своей работы в данном классе.  ";
const std::string kC3Intensity = " - учителю необходимо повысить  интенсивность учебных занятий.";
const std::string kC4First =
    " Весьма вероятно, преподаватель выскажет несогласие с нашим заключением о    качестве его "
    "работы   в 7 2 классе,  тем не менее, оно выглядят следующим образом.   Итоговая оценка "
    "профессиональной деятельности преподавателя в 7 2 классе такова:  В целом, как уже было "
    "сказано, зафиксировано заметное расхождение в качестве  образовательной и воспитательной "
    "работы преподавателя.";
// The fixed lines of C4; LinesOf appends conditional lines after them.
const std::string kC4Lines[] = {
    kC4First,
    " - срочно обратить повышенное внимание на воспитательный аспект  своей работы,",
    kP,
    " - считаем целесообразным  преподавателю отказаться от работы в данном классе.",
    kO,
    kW,
};
const std::string kD1First =
    "   Таким образом,  воспитательная составляющая  профессиональной деятельности  "
    "преподавателя выглядит более предпочтительно,  хотя и базируется на низкого качества "
    "образовательной работе.";
const std::string kD2First =
    "   Таким образом,  воспитательная составляющая  профессиональной деятельности  "
    "преподавателя выглядит более предпочтительно, хотя и базируется на низкого качества "
    "образовательной работе.";
const std::string kD3Lines[] = {
    "  Весьма вероятно, преподаватель выскажет несогласие с нашим заключением о    качестве его "
    "работы   в 7 2 классе,  тем не менее, оно выглядят следующим образом.  Выявлены "
    "существенные недостатки  как в образовательной, так и воспитательной составляющих  работы "
    " преподавателя. На данные недостатки необходимо обратить внимание руководству школы. Также "
    "обращаем внимание на то, что полученные результаты, к сожалению,  свидетельствую о "
    "достижении учителем предела эффективности своей работы в данном классе.  ",
    kP,
    kZ,
    " - обращаем внимание на крайне низкую концентрацию внимания  учащихся во время учебных "
    "занятий.",
    " - учителю необходимо резко повысить требовательность к знаниям учащихся, а также  "
    "интенсивность учебных занятий.",
};
// D4 has this single line whatever the other values are.
const std::string kD4 =
    "   Итоговая оценка профессиональной деятельности преподавателя в 7 2 классе такова - "
    "учителю следует отказаться от работы в данном классе.";

// Each text becomes an exact line.
std::vector<Line> Lines(std::initializer_list<std::string> texts) {
  std::vector<Line> out;
  for (const auto& t : texts) out.push_back(Is(t));
  return out;
}
template <size_t N>
std::vector<Line> LinesOf(const std::string (&texts)[N], std::initializer_list<Line> more = {}) {
  std::vector<Line> out;
  for (const auto& t : texts) out.push_back(Is(t));
  out.insert(out.end(), more);
  return out;
}

}  // namespace

TEST(TeacherConclusionBand, GroupsAndBandsAtTheirBounds) {
  // Lesson level 13 and up is group A, from 10 is B, from 7 is C, and below 7 is D; -3 and 20 stay
  // in the outer groups. In A and C, relations of 15, 10 and 7 start bands 1 to 3. B adds a bound
  // at 9, with B3 from 9 and B4 from 7, and D's last bound is 6.
  const struct {
    double t16, t10;
    const char* band;
  } cases[] = {
      // Groups by lesson level.
      {13.0, 15, "A1"}, {Up(13.0), 15, "A1"}, {20, 15, "A1"}, {Down(13.0), 15, "B1"},
      {12.99, 15, "B1"}, {10.0, 15, "B1"}, {Down(10.0), 15, "C1"}, {7.0, 15, "C1"},
      {Down(7.0), 15, "D1"}, {0, 15, "D1"}, {-3, 15, "D1"},
      // Group A.
      {14, 15.0, "A1"}, {14, Down(15.0), "A2"}, {14, 14.99, "A2"}, {14, 10.0, "A2"},
      {14, Down(10.0), "A3"}, {14, 7.0, "A3"}, {14, Down(7.0), "A4"}, {14, 6.5, "A4"},
      {14, -1, "A4"},
      // Group B.
      {11, 15.0, "B1"}, {11, Down(15.0), "B2"}, {11, 10.0, "B2"}, {11, Down(10.0), "B3"},
      {11, 9.5, "B3"}, {11, 9.0, "B3"}, {11, Down(9.0), "B4"}, {11, 8.99, "B4"},
      {11, 7.0, "B4"}, {11, Down(7.0), "B5"}, {11, 6.99, "B5"},
      // Group C.
      {8, 15.0, "C1"}, {8, Down(15.0), "C2"}, {8, 10.0, "C2"}, {8, Down(10.0), "C3"},
      {8, 7.0, "C3"}, {8, Down(7.0), "C4"},
      // Group D.
      {5, 15.0, "D1"}, {5, Down(15.0), "D2"}, {5, 10.0, "D2"}, {5, Down(10.0), "D3"},
      {5, 6.0, "D3"}, {5, Down(6.0), "D4"}, {5, 5.99, "D4"},
  };
  // The band comes back as a label compared by value.
  for (const auto& c : cases)
    EXPECT_EQ(TeacherConclusionBand(c.t16, c.t10), c.band) << c.t16 << " " << c.t10;
}

TEST(TeacherConclusionLines, EveryBandWithItsConditionalLines) {
  // The development line is checked by its opening only, since its wording changes with the band.
  const Line v_line = Opens(kV);
  // "off" cases use Base, "on" and "high" use High, and "light" and "low" use Low. In A bands the
  // anxiety, home-load and strictness lines follow the fixed ones. B1 puts them before its
  // category line, B3 to B5 use comma-ended variants, C and D add the development line only in
  // High and Low cases, and D4 never adds any line.
  const struct {
    const char* label;
    TeacherConclusionValues values;
    std::vector<Line> lines;
  } cases[] = {
      {"A1 off", Base(13, 15),
       {Opens(kA1First), Is(kQ1), Is(kClassTeacher + ";"), Is(kF1), Is(kK1), Is(kN1)}},
      {"A1 on", High(13, 15),
       {Opens(kA1First), Is(kQ1), Is(kClassTeacher + ";"), Is(kF1), Is(kK1), Is(kN1), Is(kX1),
        Is(kH1), Is(kS1)}},
      {"A2 off", Base(13, 11), {Opens(kA2First), Is(kQ1), Is(kF1), Is(kK1), Is(kN2)}},
      {"A2 on", High(13, 12),
       {Opens(kA2First), Is(kQ1), Is(kF1), Is(kK1), Is(kN2), Is(kX1), Is(kH1), Is(kS1),
        Is("  Преподавателя рекомендовать на роль классного руководителя в данном классе")}},
      {"A3 off", Base(13, 8), LinesOf(kA3Lines)},
      {"A3 on", High(13, 8), LinesOf(kA3Lines, {Is(kX1), Is(kH1), Is(kS1)})},
      {"A4 off", Base(13, 6.5), LinesOf(kA4Lines)},
      {"A4 on", High(13, 6.5), LinesOf(kA4Lines, {Is(kX1), Is(kH1), Is(kS1)})},
      {"B1 off", Base(12, 15), Lines({kB1First, kB1Second, kB1Category, kClassTeacher})},
      {"B1 on", High(12, 15),
       Lines({kB1First, kB1Second, kB1Anxiety, kB1Heavy, kS1, kB1Category, kClassTeacher})},
      {"B1 light", Low(12, 15), Lines({kB1First, kB1Second, kB1Light, kB1Category, kClassTeacher})},
      {"B2 off", Base(12, 12), {Is(kB2First), Opens(kB2Second)}},
      {"B2 on", High(12, 12),
       {Is(kB2First), Opens(kB2Second), Is(kB2Heavy), Opens(kB2Interest), Is(kS1)}},
      {"B2 light", Low(12, 12), {Is(kB2First), Opens(kB2Second), Is(kB2Light), Opens(kB2Lenient)}},
      {"B3 off", Base(12, 9.5), Lines({kB3First, kR, kK2, kN3, kB3Relations})},
      {"B3 on", High(12, 9.0), Lines({kB3First, kR, kK2, kN3, kX3, kH3, kS2, kB3Relations})},
      {"B4 off", Base(12, 8.99), Lines({kB3First, kR, kP, kK2, kN3, kB4Relations})},
      {"B4 on", High(12, 7), Lines({kB3First, kR, kP, kK2, kN3, kX3, kH3, kS2, kB4Relations})},
      {"B5 off", Base(12, 6.99), Lines({kB5First, kR, kP + ".", kK2, kN4, kB5Improve, kB5Leave})},
      {"B5 on", High(12, 0),
       Lines({kB5First, kR, kP + ".", kK2, kN4, kX3, kH3, kS2, kB5Improve, kB5Leave})},
      {"C1 off", Base(8, 15), Lines({kC1First, kW})},
      {"C1 high", High(8, 15), {Is(kC1First), Is(kW), v_line, Is(kH7)}},
      {"C1 low", Low(8, 15), {Is(kC1First), Is(kW), v_line, Is(kM1), Is(kH8), Is(kS4), Is(kE)}},
      {"C2 off", Base(8, 12), Lines({kC2First, kW})},
      {"C2 low", Low(8, 12), {Is(kC2First), Is(kW), v_line, Is(kM2), Is(kH8), Is(kS4), Is(kE)}},
      {"C3 off", Base(8, 9.5), Lines({kC3First, kC3Intensity, kO, kZ})},
      {"C3 high", High(8, 9.5), {Is(kC3First), Is(kC3Intensity), Is(kO), v_line, Is(kZ), Is(kH7)}},
      {"C3 low", Low(8, 8.99),
       {Is(kC3First), Is(kC3Intensity), Is(kO), v_line, Is(kP), Is(kZ), Is(kM2), Is(kH8), Is(kS4),
        Is(kE)}},
      {"C4 off", Base(8, 5), LinesOf(kC4Lines)},
      {"C4 low", Low(8, 5), LinesOf(kC4Lines, {v_line, Is(kM2), Is(kH8), Is(kS4), Is(kE)})},
      {"D1 off", Base(5, 15), Lines({kD1First, kW2})},
      {"D1 high", High(5, 15), {Is(kD1First), Is(kW2), v_line, Is(kH7)}},
      {"D1 low", Low(5, 15), {Is(kD1First), Is(kW2), v_line, Is(kM3), Is(kH9), Is(kS4), Is(kE)}},
      {"D2 off", Base(5, 12), Lines({kD2First, kW2})},
      {"D2 low", Low(5, 12), {Is(kD2First), Is(kW2), v_line, Is(kM3), Is(kH9), Is(kS4), Is(kE)}},
      {"D3 off", Base(5, 6), LinesOf(kD3Lines)},
      {"D3 low", Low(5, 9), LinesOf(kD3Lines, {v_line, Is(kM2), Is(kH8), Is(kS4), Is(kE)})},
      {"D4 off", Base(5, 5.99), Lines({kD4})},
      {"D4 high", High(-1, 0), Lines({kD4})},
      {"D4 low", Low(6.5, 3), Lines({kD4})},
  };
  // Each case reports under its label, so a failure names the band and the variant.
  for (const auto& c : cases) ExpectLines(TeacherConclusionLines(c.values), c.lines, c.label);
}

// Each pair sets one value at a bound and just past it. The anxiety line needs more than 10, the
// heavy-load lines need 13 or more, and the strictness line needs 13 or more. B1's light line
// needs home load below 9, and B2's light line below 8. In C1 the emotional line needs anxiety
// below 8 and the lenient line strictness below 8. C3 adds the psychology line below relations 9.
TEST(TeacherConclusionLines, ConditionBoundsFromBothSides) {
  using Set = std::function<void(TeacherConclusionValues&)>;
  const struct {
    const char* label;
    double t16, t10;
    Set set;
    std::string line;
    bool present;
  } cases[] = {
      {"anxiety 10", 14, 15, [](auto& v) { v.anxiety = 10.0; }, kX1, false},
      {"anxiety above 10", 14, 15, [](auto& v) { v.anxiety = Up(10.0); }, kX1, true},
      {"home 13", 14, 15, [](auto& v) { v.home_load = 13.0; }, kH1, true},
      {"home below 13", 14, 15, [](auto& v) { v.home_load = Down(13.0); }, kH1, false},
      {"strict 13", 14, 15, [](auto& v) { v.abs_strictness = 13.0; }, kS1, true},
      {"strict below 13", 14, 15, [](auto& v) { v.abs_strictness = Down(13.0); }, kS1, false},
      {"A2 relations 12", 14, 12.0, [](auto&) {},
       "  Преподавателя рекомендовать на роль классного руководителя в данном классе", true},
      {"A2 relations below 12", 14, Down(12.0), [](auto&) {},
       "  Преподавателя рекомендовать на роль классного руководителя в данном классе", false},
      {"B1 home 9", 11, 15, [](auto& v) { v.home_load = 9.0; }, kB1Light, false},
      {"B1 home below 9", 11, 15, [](auto& v) { v.home_load = Down(9.0); }, kB1Light, true},
      {"B2 home 8", 11, 12, [](auto& v) { v.home_load = 8.0; }, kB2Light, false},
      {"B2 home below 8", 11, 12, [](auto& v) { v.home_load = Down(8.0); }, kB2Light, true},
      {"C1 anxiety 8", 8, 15, [](auto& v) { v.anxiety = 8.0; }, kM1, false},
      {"C1 anxiety below 8", 8, 15, [](auto& v) { v.anxiety = Down(8.0); }, kM1, true},
      {"C1 home 8", 8, 15, [](auto& v) { v.home_load = 8.0; }, kH8, false},
      {"C1 home below 8", 8, 15, [](auto& v) { v.home_load = Down(8.0); }, kH8, true},
      {"C1 home 13", 8, 15, [](auto& v) { v.home_load = 13.0; }, kH7, true},
      {"C1 home below 13", 8, 15, [](auto& v) { v.home_load = Down(13.0); }, kH7, false},
      {"C1 strict 8", 8, 15, [](auto& v) { v.abs_strictness = 8.0; }, kS4, false},
      {"C1 strict below 8", 8, 15, [](auto& v) { v.abs_strictness = Down(8.0); }, kS4, true},
      {"C1 E needs a developed class", 8, 15,
       [](auto& v) {
         v.abs_strictness = 7;
         v.class_level = 10;
       },
       kE, false},
      {"C1 E", 8, 15,
       [](auto& v) {
         v.abs_strictness = 7;
         v.class_level = 11;
       },
       kE, true},
      {"C3 relations 9", 8, 9.0, [](auto&) {}, kP, false},
      {"C3 relations below 9", 8, Down(9.0), [](auto&) {}, kP, true},
  };
  for (const auto& c : cases) {
    // Each case starts from Base, so only the field its setter changes can switch the line; t16
    // and t10 choose the band.
    TeacherConclusionValues v = Base(c.t16, c.t10);
    c.set(v);
    const std::vector<std::string> lines = TeacherConclusionLines(v);
    bool found = false;
    // Exact equality is used here, so lines checked only by their opening are tested by b2_has
    // instead.
    for (const auto& l : lines) found = found || l == c.line;
    EXPECT_EQ(found, c.present) << c.label;
  }
  // B2's interest line and lenient-marking line.
  auto b2_has = [](double interest, double strictness, const std::string& opening) {
    // Base(11, 12) falls in B2. Interest below 10 adds the interest line and strictness below 8
    // the lenient line; interest 12 keeps the first off while strictness is probed.
    TeacherConclusionValues v = Base(11, 12);
    v.interest = interest;
    v.abs_strictness = strictness;
    for (const auto& l : TeacherConclusionLines(v))
      if (l.compare(0, opening.size(), opening) == 0) return true;
    return false;
  };
  EXPECT_FALSE(b2_has(10.0, 10, kB2Interest));
  EXPECT_TRUE(b2_has(Down(10.0), 10, kB2Interest));
  EXPECT_FALSE(b2_has(12, 8.0, kB2Lenient));
  EXPECT_TRUE(b2_has(12, Down(8.0), kB2Lenient));
}

TEST(TeacherConclusionLines, DevelopmentNoteUsesTheBandsWording) {
  // The same note in five wordings: the C bands differ from one another, the D bands share one.
  auto note = [](double t16, double t10) {
    // High gives class level 11, so the development line is present in every band probed; (8, 9)
    // is C3, (8, 5) is C4 and (5, 8) is D3.
    TeacherConclusionValues v = High(t16, t10);
    for (const auto& l : TeacherConclusionLines(v))
      if (l.compare(0, kV.size(), kV) == 0) return l;
    return std::string();
  };
  const std::string c1 = note(8, 15), c2 = note(8, 12), c3 = note(8, 9), c4 = note(8, 5);
  const std::string d1 = note(5, 15), d2 = note(5, 12), d3 = note(5, 8);
  // Only the C notes and d1 are checked for presence; d2 and d3 equal d1, so they are present too.
  for (const std::string* s : {&c1, &c2, &c3, &c4, &d1}) EXPECT_FALSE(s->empty());
  EXPECT_NE(c1, c2);
  EXPECT_NE(c2, c3);
  EXPECT_NE(c3, c4);
  EXPECT_NE(c4, d1);
  EXPECT_NE(c1, d1);
  // All D bands share one wording, while every C band has its own and none matches D.
  EXPECT_EQ(d1, d2);
  EXPECT_EQ(d1, d3);
}
