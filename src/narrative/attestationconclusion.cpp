/*
 * Builds a teacher's attestation conclusion as a list of paragraphs from the lesson level, the
 * teacher–pupil relations and several class indicators. TeacherConclusionBand places the lesson
 * level in one of four groups, A (highest) to D, and the relations value in a band within that
 * group, giving a code such as "B4". TeacherConclusionLines derives the shared wording and
 * threshold flags once through Words, then hands both to the group's builder. Each builder appends
 * its band's fixed lines and the optional lines whose conditions hold; groups C and D end with the
 * shared tail AddCommonTail. Nothing is kept between calls.
 */
#include "narrative/attestationconclusion.h"

#include <string_view>

#include "narrative/bounds.h"

namespace narrative {

namespace {

// Lines that several bands share.
constexpr std::string_view kQ1 =
    " - преподавателю рекомендуется аттестоваться на повышенные квалификационные категории;";
// Used bare in bands A3 and A4; Words joins it with the subject's name for A1 and A2.
constexpr std::string_view kF =
    " - обратить внимание на повышенную утомляемость учащихся во время занятий; ";
// The timetable line: kK1, ending in ";", serves group A, and kK2, ending in ",", serves bands B3
// to B5.
constexpr std::string_view kK1 = " - в расписании ставить данный предмет 1-ым - 2-ым уроком;";
constexpr std::string_view kK2 = " - в расписании ставить данный предмет 1-ым - 2-ым уроком,";
// The anxiety note: kX1 (ending ";") in group A, kX3 (ending ",") in bands B3 to B5. B1 has its
// own milder wording.
constexpr std::string_view kX1 =
    " - в своей работе преподавателю учитывать повышенную школьную тревожность учащихся. По "
    "мере возможности стараться не допускать перегрузки по данному параметру;";
constexpr std::string_view kX3 =
    " - в своей работе преподавателю учитывать повышенную школьную тревожность учащихся. По "
    "мере возможности стараться не допускать перегрузки по данному параметру,";
// The home-load notes: kH1 in group A and kH3 in bands B3 to B5. kH7 goes into the common tail
// when the home load is heavy.
constexpr std::string_view kH1 =
    " - обращаем внимание на максимальную общую нагрузку по данному предмету, в том числе и на "
    "домашнюю загруженность;";
constexpr std::string_view kH3 =
    " - обращаем внимание на достаточно высокую  общую нагрузку по данному предмету, в том числе "
    "и на домашнюю загруженность,";
constexpr std::string_view kH7 =
    " - обращаем внимание на повышенную домашнюю загруженность учащихся, в результате создается "
    "перекос в сторону самостоятельной подготовки учащихся.";
// Advice for a light home load. kH9 differs from kH8 by "резко" (sharply) and serves D1 and D2;
// kH8 serves the other C and D bands that have a tail.
constexpr std::string_view kH8 =
    " - учителю рекомендуется повысить объем и сложность задаваемого на дом учебного материала. "
    "Однако это справедливо только при условии стандартной недельной и суточной учебной "
    "нагрузки .";
constexpr std::string_view kH9 =
    " - учителю рекомендуется резко повысить объем и сложность задаваемого на дом учебного "
    "материала. Однако это справедливо только при условии стандартной недельной и суточной "
    "учебной нагрузки .";
// The marking notes: kS1 for strict marking in group A, B1 and B2, and kS2 in B3 to B5. kS4 is
// added in the common tail when marking is lenient.
constexpr std::string_view kS1 =
    " - рекомендуется более объективно оценивать знания учащихся; учащиеся заслуживают более "
    "высокой оценки своих  устных  и письменных ответов.";
constexpr std::string_view kS2 =
    " - рекомендуется более объективно оценивать знания учащихся; учащиеся заслуживают более "
    "высокой оценки своих  устных  и письменных ответов,";
constexpr std::string_view kS4 =
    " - рекомендуется более объективно оценивать знания учащихся. Завышение оценок расслабляет "
    "учащихся, позволяет им  получать необходимую оценку, не затрачивая при этом адекватных "
    "оценке усилий.";
// Added only in the common tail, and only when the class is both developed and lenient.
constexpr std::string_view kE =
    "- многие учащиеся данного класса в перспективе будут стремиться к продолжению своего "
    "образования. В связи с этим для них важна объективная оценка своих знаний.";
// The line for a class whose anxiety is below 8: kM1 in C1, kM2 in C2 to C4 and D3, kM3 in D1 and
// D2.
constexpr std::string_view kM1 =
    " - обращаем внимание на недостаточную эмоциональную  нагрузку учащихся. Данная нагрузка не "
    "позволяет преподавателю обеспечить действительно хорошую рабочую обстановку в классе.";
constexpr std::string_view kM2 =
    " - обращаем внимание на недостаточную эмоциональную  нагрузку учащихся. При такой нагрузке  "
    "преподавателю будет  трудно обеспечить необходимую для успешного учебного процесса рабочую "
    "обстановку в классе.";
constexpr std::string_view kM3 =
    " - обращаем внимание на низкую эмоциональную  нагрузку учащихся. Данная нагрузка не "
    "позволяет преподавателю обеспечить действительно хорошую рабочую обстановку в классе.";
// Has no closing punctuation: A4 adds ";", B5 adds ".", and the other bands use it as it stands.
constexpr std::string_view kP =
    " - считаем учителю будет весьма полезно восстановить свои познания в области школьной "
    "психологии и физиологии";
constexpr std::string_view kR =
    " - преподавателю рекомендуется обратить повышенное внимание на воспитательный аспект в "
    "своей работе,";
// kW goes to C1, C2 and C4; kW2, the stronger form, goes to D1 and D2.
constexpr std::string_view kW =
    " - учителю необходимо повысить требовательность к знаниям учащихся, повысить интенсивность "
    "учебных занятий.";
constexpr std::string_view kW2 =
    " - учителю необходимо резко повысить требовательность к знаниям учащихся, повысить "
    "интенсивность учебных занятий. На том уровне, на котором проходят занятия в настоящее "
    "время, их можно вовсе не проводить. ";
// kO goes to C3 and C4. kZ, which advises the teacher to leave the class unless results improve
// soon, goes to C3 and D3.
constexpr std::string_view kO =
    " - обращаем внимание на невысокую концентрацию внимания  учащихся во время учебных занятий.";
constexpr std::string_view kZ =
    " - если преподавателю не удастся в ближайшее время повысить показатели своей работы  "
    "рекомендуем ему отказаться от работы в данном классе.";
// kU opens UnwelcomeVerdict and kDisputed opens DisputedVerdict; both end in "в " so the class
// name follows directly.
constexpr std::string_view kU =
    " Полагаем, преподавателя не удовлетворит наше итоговое заключение о качестве его работы   в ";
constexpr std::string_view kDisputed =
    "Весьма вероятно, преподаватель выскажет несогласие с нашим заключением о    качестве его работы   в ";

// The note on the pupils' raised development level, in the wording each band uses.
constexpr std::string_view kVOpen =
    " - преподавателю следует учитывать в своей работе повышенный уровень развития учащихся.";
// kV1 to kV5 differ only in blanks and a few words. Each follows kVOpen for its own bands: kV1 in
// C1, kV2 in C2, kV3 in C3, kV4 in C4, kV5 in D1 to D3.
constexpr std::string_view kV1 =
    " На единицу учебной нагрузки (один урок и одно домашнее задание) учитель должен давать "
    "знания, превышающие общеобразовательный стандарт, в противном случае низкие требования "
    "расхолаживают учащихся, снижают интенсивность и эффективность учебных занятий.";
constexpr std::string_view kV2 =
    "  На единицу учебной нагрузки (один урок и одно домашнее задание) учитель должен давать "
    "знания, превышающие общеобразовательный стандарт, в противном случае  низкие требования "
    "расхолаживают учащихся, снижают интенсивность и эффективность учебных занятий.";
constexpr std::string_view kV3 =
    " На единицу учебной нагрузки (один урок и одно домашнее задание) преподаватель должен "
    "давать знания, превышающие общеобразовательный стандарт, иначе низкие требования "
    "расхолаживают учащихся, снижая интенсивность и эффективность учебных занятий.";
constexpr std::string_view kV4 =
    "  На единицу учебной нагрузки (один урок и одно домашнее задание) учитель обязан давать "
    "знания выше общеобразовательного стандарта, в противном случае низкие требования "
    "расхолаживают учащихся, снижают интенсивность и эффективность уроков.";
constexpr std::string_view kV5 =
    " На единицу учебной нагрузки (один урок и одно домашнее задание)  учитель должен давать "
    "знания, превышающие общеобразовательный стандарт, в противном случае низкие требования "
    "преподавателя расхолаживают учащихся, снижают интенсивность и эффективность учебных "
    "занятий.";

// The quoted relation grades set into the relations lines of A3, B3 and B4.
constexpr std::string_view kSatisfactory = "\"удовлетворительные\"";
constexpr std::string_view kBad = "\"плохих\"";

// Appended to the opening paragraph of A1 and A2.
constexpr std::string_view kLeaderSecond =
    "  Более того, при стабильности профессиональных показателей в других классах данный "
    "преподаватель вполне мог бы с успехом занять руководящую должность в школе.";

// The conclusion's lines in order, one paragraph each.
using Lines = std::vector<std::string>;

// Each call appends one paragraph as its own std::string. A Join result passed here lives until
// the end of the caller's statement, long enough to be copied.
void Add(Lines& lines, std::string_view text) { lines.emplace_back(text); }
void AddIf(Lines& lines, bool condition, std::string_view text) {
  if (condition) lines.emplace_back(text);
}

// What the lines of every band draw on: the class and the subject as the lines name them, the
// conditions of the lines written only when they hold, and the lines that name the subject.
struct ConclusionWords {
  std::string class_name;    // the grade and the letter number with a blank between: "7 2"
  std::string_view subject;  // the subject's name in the genitive

  bool anxious = false;     // school anxiety above 10
  bool calm = false;        // anxiety below 8: the emotional load is too low
  bool heavy_home = false;  // home load 13 or above
  bool light_home = false;  // home load below 8
  bool strict = false;      // absolute strictness 13 or above
  bool lenient = false;     // absolute strictness below 8
  bool developed = false;   // the class's development level above 10

  std::string fatigue;  // the note on the pupils' fatigue, followed by the subject
  // Pair the subject's lessons with lessons of a light load: the wording of the first band
  // (two blanks before the subject, ending ","), and that of the other bands of its group
  // (ending ";").
  std::string light_load_pairing;
  std::string light_load_pairing_closing;
  // Pair them with lessons where the pupils feel at ease: with a comma before "на которых",
  // and without.
  std::string comfort_pairing;
  std::string comfort_pairing_no_comma;
};

// Computes every flag and every subject-bearing line once per conclusion, so the group builders
// only choose among them. A value between a pair of limits sets neither flag: anxiety 9 is neither
// anxious nor calm, and home load 10 is neither heavy nor light.
ConclusionWords Words(const TeacherConclusionValues& v) {
  ConclusionWords w;
  w.class_name = Join({Num(v.grade), " ", Num(v.letter_index)});
  w.subject = v.subject_genitive;
  w.anxious = Above(v.anxiety, 10.0L);
  w.calm = Below(v.anxiety, 8.0L);
  w.heavy_home = AtLeast(v.home_load, 13.0L);
  w.light_home = Below(v.home_load, 8.0L);
  w.strict = AtLeast(v.abs_strictness, 13.0L);
  w.lenient = Below(v.abs_strictness, 8.0L);
  // A plain comparison rather than a bounds helper, so 10 itself does not count as developed.
  w.developed = v.class_level > 10;
  w.fatigue = Join({kF, w.subject});
  w.light_load_pairing = Join({" - для соблюдения санитарных норм целесообразно сочетать уроки  ",
                               w.subject, " уроками с небольшой психофизической нагрузкой,"});
  w.light_load_pairing_closing = Join({" - для соблюдения санитарных норм целесообразно сочетать уроки ",
                                       w.subject, " уроками с небольшой психофизической нагрузкой;"});
  w.comfort_pairing = Join({" - для соблюдения санитарных норм полезно сочетать уроки ", w.subject,
                            " с уроками, на которых учащиеся чувствуют себя более комфортно,"});
  w.comfort_pairing_no_comma = Join({" - для соблюдения санитарных норм полезно сочетать уроки ", w.subject,
                                     " с уроками на которых учащиеся чувствуют себя более комфортно,"});
  return w;
}

// The opening of a verdict the teacher will not welcome: "… работы   в 7 2" and the band's
// ending.
std::string UnwelcomeVerdict(const ConclusionWords& w, std::string_view ending) {
  // With grade 7 and letter 2, this is kU, then "7 2", then the band's ending, so the sentence
  // reads "…работы   в 7 2 классе, …".
  return Join({kU, w.class_name, ending});
}

// The opening of a verdict the teacher will likely dispute, after the band's leading blanks.
std::string DisputedVerdict(const ConclusionWords& w, std::string_view blanks) {
  // The blanks lead the paragraph: two in C3 and D3, one in C4. The ending is the same for all
  // three bands.
  return Join({blanks, kDisputed, w.class_name, " классе,  тем не менее, оно выглядят следующим образом."});
}

// The tail that the bands of groups C and D share: the development note (when the band gives
// it a wording), emotional load, home load, lenient marking and further study.
void AddCommonTail(Lines& lines, const ConclusionWords& w, std::string_view development_wording,
                   std::string_view emotional_load, std::string_view light_home_line) {
  // An empty wording skips the note. C3 passes an empty one because it writes the note earlier
  // itself, so the note never appears twice.
  if (!development_wording.empty() && w.developed) Add(lines, Join({kVOpen, development_wording}));
  // Every remaining tail line hangs on its flags, in a fixed order: emotional load, heavy home
  // load, light home load, lenient marking, further study.
  AddIf(lines, w.calm, emotional_load);
  AddIf(lines, w.heavy_home, kH7);
  AddIf(lines, w.light_home, light_home_line);
  AddIf(lines, w.lenient, kS4);
  // Needs both flags, so it only ever comes after kS4.
  AddIf(lines, w.developed && w.lenient, kE);
}

// Group A: lessons of a high level (13 and above).
void AddGroupA(Lines& lines, std::string_view band, const TeacherConclusionValues& v,
               const ConclusionWords& w) {
  // Group A's bands by relations: A1 from 15, A2 from 10 up to below 15, A3 from 7 up to below 10,
  // A4 below 7.
  if (band == "A1") {
    Add(lines, Join({"   Достойна  манера поведения, уважительное отношение  к детям, умение их понять,  "
                     "знание привычек, возрастных особенностей в поведении привлекает учащихся, что "
                     "делает  данного преподавателя прекрасным кандидатом на роль классного "
                     "руководителя в данном классе.",
                     kLeaderSecond}));
    // A1 recommends the teacher as class teacher unconditionally; A2 does so only under the test
    // at the end of its branch.
    Add(lines, kQ1);
    Add(lines, " - преподавателя рекомендовать на роль классного руководителя в данном классе;");
    Add(lines, w.fatigue);
    Add(lines, kK1);
    // Only A1 takes the pairing with two blanks that ends in a comma; the other A bands take the
    // closing form.
    Add(lines, w.light_load_pairing);
    AddIf(lines, w.anxious, kX1);
    AddIf(lines, w.heavy_home, kH1);
    AddIf(lines, w.strict, kS1);
  } else if (band == "A2") {
    Add(lines, Join({"   Достойна  манера поведения, строгая, но в то же время уважительное отношение  к "
                     "детям, умение их понять,  знание привычек, возрастных особенностей в поведении,  "
                     "делает  данного преподавателя подходящим кандидатом на роль классного "
                     "руководителя в данном классе.",
                     kLeaderSecond}));
    Add(lines, kQ1);
    Add(lines, w.fatigue);
    Add(lines, kK1);
    Add(lines, w.light_load_pairing_closing);
    AddIf(lines, w.anxious, kX1);
    AddIf(lines, w.heavy_home, kH1);
    AddIf(lines, w.strict, kS1);
    // Relations in A2 lie from 10 up to below 15, so this test splits the band: relations 13 get
    // the recommendation and 11 do not. It comes last, after the conditional lines.
    AddIf(lines, AtLeast(v.relations, 12.0L),
          "  Преподавателя рекомендовать на роль классного руководителя в данном классе");
  } else if (band == "A3") {
    // The ending has a comma after "тем не менее"; A4's ending has none.
    Add(lines, UnwelcomeVerdict(w, " классе,  тем не менее, оно выглядит следующим образом:"));
    Add(lines, "   в работе учителя наблюдается дисбаланс в образовательной и воспитательной "
               "составляющей его профессиональной деятельности. ");
    Add(lines, kR);
    // The relations sentence is split over two paragraphs; the next one continues it.
    Add(lines, Join({" - преподавателю следует улучшить свои отношения с учащимися; на момент "
                     "исследований их можно еще определить как ",
                     kSatisfactory, " но любой не обдуманный "}));
    Add(lines, Join({" поступок преподавателя может перевести их в разряд ", kBad, "."}));
    Add(lines, " Считаем учителю будет весьма полезно восстановить свои познания в области школьной "
               "психологии и физиологии;");
    Add(lines, kF);
    Add(lines, kK1);
    Add(lines, w.light_load_pairing_closing);
    AddIf(lines, w.anxious, kX1);
    AddIf(lines, w.heavy_home, kH1);
    AddIf(lines, w.strict, kS1);
  } else {  // A4
    Add(lines, UnwelcomeVerdict(w, " классе,  тем не менее оно выглядит следующим образом:"));
    Add(lines, "     В работе учителя наблюдается резкий дисбаланс в образовательной и воспитательной "
               "составляющей его профессиональной деятельности. ");
    Add(lines, " - преподавателю рекомендуется срочно обратить внимание на воспитательный аспект в "
               "своей работе,");
    Add(lines, " - преподавателю следует улучшить свои отношения с учащимися. Любой необдуманный "
               "поступок  может перевести к конфликтной ситуации;");
    Add(lines, Join({kP, ";"}));
    Add(lines, kF);
    Add(lines, kK1);
    Add(lines, w.light_load_pairing_closing);
    AddIf(lines, w.anxious, kX1);
    AddIf(lines, w.heavy_home, kH1);
    AddIf(lines, w.strict, kS1);
  }
}

// Group B: lessons of a good level (10 up to below 13).
void AddGroupB(Lines& lines, std::string_view band, const TeacherConclusionValues& v,
               const ConclusionWords& w) {
  // Group B's bands by relations: B1 from 15, B2 from 10 up to below 15, B3 from 9 up to below 10,
  // B4 from 7 up to below 9, B5 below 7.
  if (band == "B1") {
    Add(lines, "   Следует отметить, что воспитательная составляющая  профессиональной деятельности  "
               "преподавателя доминирует. Учитывая это можно рекомендовать учителя  на роль классного "
               "руководителя в данном классе.");
    Add(lines, " В целом работа преподавателя оставляет благоприятное впечатление Учащиеся и их "
               "родители вправе быть довольны качеством как образовательной, так и воспитательной "
               "работы учителя. ");
    // B1 has its own milder anxiety and home-load wording, with no closing punctuation.
    AddIf(lines, w.anxious,
          " - в своей работе преподавателю учитывать несколько завышенную школьную тревожность "
          "учащихся. По мере возможности стараться не допускать перегрузки по данному параметру");
    AddIf(lines, w.heavy_home, " - обращаем внимание на повышенную домашнюю загруженность учащихся");
    // Compared with 9, not with light_home's 8: a home load of 8.5 gives this line although
    // light_home is false.
    AddIf(lines, Below(v.home_load, 9.0L),
          " - в случае стандартной учебной нагрузке на учащихся непосредственно в школе, "
          "допустимо повышение качества знаний учащихся путем увеличения объема и сложности "
          "задаваемого на дом учебного материала.");
    AddIf(lines, w.strict, kS1);
    Add(lines, " - преподавателю рекомендуется аттестоваться на повышенные квалификационные категории. "
               "Полагаем сложившиеся отношения между учителем и учащимися позволяет сделать подобную "
               "рекомендацию.");
    Add(lines, " - преподавателя рекомендовать на роль классного руководителя в данном классе");
  } else if (band == "B2") {
    Add(lines, "    В целом работа преподавателя оставляет благоприятное впечатление");
    Add(lines, Join({" - результаты, которые показывает  преподаватель в ", w.class_name,
                     " классе не являются для него пределом. Может ли данный преподаватель работать еще "
                     "лучше? Безусловно, да и к этому надо стремиться.",
                     " Именно в этом и состоит основная рекомендация при столь хорошем качестве "
                     "работы."}));
    AddIf(lines, w.heavy_home, " - обращаем внимание на повышенную домашнюю  нагрузку по данному предмету,");
    AddIf(lines, w.light_home,
          " - обращаем внимание на низкую  домашнюю  нагрузку по данному предмету. Сохраняется "
          "возможность повышения качества знаний учащихся за счет увеличения объема и "
          "сложности задаваемого на дом учебного материала.");
    // The only place where the interest value is read.
    AddIf(lines, Below(v.interest, 10.0L),
          " - у преподавателя не может не вызывать тревоги невысокий интерес к предмету. "
          "Причина этого, в основном, кроется в самом преподавателе: учебный процесс необходимо "
          "оживить, используя более разнообразные формы проведения уроков.");
    AddIf(lines, w.strict, kS1);
    AddIf(lines, w.lenient,
          " - рекомендуется более объективно оценивать знания учащихся; полагаем, что "
          "зафиксированное завышение оценок учащимся, может в определенной мере расхолаживать "
          "учащихся. Для получения желаемой отметки от них требуется меньше усилий, что "
          "снижает эффективность уроков. Вместе с тем снижение отметок при той же "
          "интенсивности занятий грозит ухудшением отношения учащихся к преподавателю, поэтому "
          "делать это необходимо с большой осторожностью.");
  } else if (band == "B3" || band == "B4") {
    // B3 and B4 share every line but two: B4 adds kP after kR, and its relations line adds the
    // warning with kBad.
    Add(lines, Join({UnwelcomeVerdict(w, " классе,  тем не менее оно выглядит следующим образом."),
                     " Зафиксировано определенное расхождение в качестве ",
                     " образовательной и воспитательной работы преподавателя."}));
    Add(lines, kR);
    if (band == "B4") Add(lines, kP);
    Add(lines, kK2);
    Add(lines, w.comfort_pairing);
    AddIf(lines, w.anxious, kX3);
    AddIf(lines, w.heavy_home, kH3);
    AddIf(lines, w.strict, kS2);
    // In B3 and B4 the relations line comes last, after the conditional ones.
    if (band == "B3")
      Add(lines, Join({" - преподавателю следует обратить внимание на свои отношения с учащимися; на "
                       "момент исследований их можно определить как ",
                       kSatisfactory, "."}));
    else
      Add(lines, Join({" - преподавателю следует  повысить свои отношения с учащимися; на момент "
                       "исследований их можно еще определить как ",
                       kSatisfactory,
                       " но любой не обдуманный  поступок преподавателя может перевести их в разряд ",
                       kBad, "."}));
  } else {  // B5
    // B5 puts one extra blank before the verdict and ends by advising the teacher to leave the
    // class.
    Add(lines, Join({" ", UnwelcomeVerdict(w, " классе,  тем не менее, оно выглядит следующим образом."),
                     " Зафиксировано сильное расхождение в качестве ",
                     " образовательной и воспитательной работы преподавателя."}));
    Add(lines, kR);
    Add(lines, Join({kP, "."}));
    Add(lines, kK2);
    // Unlike B3 and B4, B5 uses the pairing without the comma before "на которых".
    Add(lines, w.comfort_pairing_no_comma);
    AddIf(lines, w.anxious, kX3);
    AddIf(lines, w.heavy_home, kH3);
    AddIf(lines, w.strict, kS2);
    Add(lines, " - преподавателю необходимо улучшить свои отношения с учащимися;");
    Add(lines, " - наиболее разумным решением для преподавателя будет отказ от работы в данном классе.");
  }
}

// Group C: lessons of a low level (7 up to below 10).
void AddGroupC(Lines& lines, std::string_view band, const TeacherConclusionValues& v,
               const ConclusionWords& w) {
  // Group C's bands by relations: C1 from 15, C2 from 10 up to below 15, C3 from 7 up to below 10,
  // C4 below 7.
  if (band == "C1") {
    Add(lines, "   Таким образом, воспитательная составляющая  профессиональной деятельности  "
               "преподавателя выглядит более предпочтительно.");
    Add(lines, kW);
    // Each C and D band with a tail passes its own development wording, emotional-load line and
    // light-home line.
    AddCommonTail(lines, w, kV1, kM1, kH8);
  } else if (band == "C2") {
    Add(lines, Join({"   Итоговая оценка профессиональной деятельности преподавателя в ", w.class_name,
                     " классе такова: ", w.subject, "."}));
    Add(lines, kW);
    AddCommonTail(lines, w, kV2, kM2, kH8);
  } else if (band == "C3") {
    Add(lines, Join({DisputedVerdict(w, "  "),
                     " Выявлены существенные недостатки,  как в образовательной, так и воспитательной "
                     "составляющих  работы  преподавателя. На данные недостатки необходимо обратить "
                     "внимание руководству школы.",
                     " Также обращаем внимание на то, что полученные результаты свидетельствую о "
                     "достижении учителем предела эффективности своей работы в данном классе.  "}));
    Add(lines, " - учителю необходимо повысить  интенсивность учебных занятий.");
    Add(lines, kO);
    // The development note stands here, before the tail, in this band.
    if (w.developed) Add(lines, Join({kVOpen, kV3}));
    // Relations in C3 lie from 7 up to below 10, so kP is added for relations 8 but not for 9.5.
    AddIf(lines, Below(v.relations, 9.0L), kP);
    Add(lines, kZ);
    // The development wording is empty because the note was already written above.
    AddCommonTail(lines, w, {}, kM2, kH8);
  } else {  // C4
    Add(lines, Join({DisputedVerdict(w, " "),
                     "   Итоговая оценка профессиональной деятельности преподавателя в ", w.class_name,
                     " классе такова:",
                     "  В целом, как уже было сказано, зафиксировано заметное расхождение в качестве ",
                     " образовательной и воспитательной работы преподавателя."}));
    Add(lines, " - срочно обратить повышенное внимание на воспитательный аспект  своей работы,");
    Add(lines, kP);
    Add(lines, " - считаем целесообразным  преподавателю отказаться от работы в данном классе.");
    Add(lines, kO);
    Add(lines, kW);
    AddCommonTail(lines, w, kV4, kM2, kH8);
  }
}

// Group D: lessons of a very low level (below 7).
void AddGroupD(Lines& lines, std::string_view band, const ConclusionWords& w) {
  // Group D's bands by relations: D1 from 15, D2 from 10 up to below 15, D3 from 6 up to below 10,
  // D4 below 6. Its lowest limit is 6, where the other groups use 7.
  if (band == "D1" || band == "D2") {
    // D1 and D2 differ only in the blanks joined before the second half of this paragraph: two for
    // D1, one for D2.
    Add(lines, Join({"   Таким образом,  воспитательная составляющая  профессиональной деятельности  "
                     "преподавателя выглядит более предпочтительно,",
                     band == "D1" ? "  " : " ",
                     "хотя и базируется на низкого качества образовательной работе."}));
    Add(lines, kW2);
    AddCommonTail(lines, w, kV5, kM3, kH9);
  } else if (band == "D3") {
    Add(lines, Join({DisputedVerdict(w, "  "),
                     "  Выявлены существенные недостатки  как в образовательной, так и воспитательной "
                     "составляющих  работы  преподавателя. На данные недостатки необходимо обратить "
                     "внимание руководству школы.",
                     " Также обращаем внимание на то, что полученные результаты, к сожалению,  "
                     "свидетельствую о достижении учителем предела эффективности своей работы в данном "
                     "классе.  "}));
    Add(lines, kP);
    Add(lines, kZ);
    Add(lines, " - обращаем внимание на крайне низкую концентрацию внимания  учащихся во время учебных "
               "занятий.");
    Add(lines, " - учителю необходимо резко повысить требовательность к знаниям учащихся, а также  "
               "интенсивность учебных занятий.");
    AddCommonTail(lines, w, kV5, kM2, kH8);
  } else {  // D4
    // D4 is a single paragraph with no tail, so no flag affects it.
    Add(lines, Join({"   Итоговая оценка профессиональной деятельности преподавателя в ", w.class_name,
                     " классе такова - учителю следует отказаться от работы в данном классе."}));
  }
}

}  // namespace

// Each test overwrites the result of the earlier ones, so the last test that holds wins. If no
// test holds, the defaults, group A and band 1, stand.
std::string TeacherConclusionBand(double lesson_level, double relations) {
  const double t16 = lesson_level;
  const double t10 = relations;
  char group = 'A';
  // For example, a lesson level of 11.5 fails this test and passes the next, so the group is B.
  if (AtLeast(t16, 13.0L)) group = 'A';
  if (FromBelow(t16, 10.0L, 13.0L)) group = 'B';
  if (FromBelow(t16, 7.0L, 10.0L)) group = 'C';
  if (Below(t16, 7.0L)) group = 'D';

  int band = 1;
  // Only group B has five relation bands, and only group D lowers its bottom limit to 6; groups A
  // and C share the four bands of the else branch.
  if (group == 'B') {
    if (AtLeast(t10, 15.0L)) band = 1;
    if (FromBelow(t10, 10.0L, 15.0L)) band = 2;
    if (FromBelow(t10, 9.0L, 10.0L)) band = 3;
    if (FromBelow(t10, 7.0L, 9.0L)) band = 4;
    if (Below(t10, 7.0L)) band = 5;
  } else if (group == 'D') {
    if (AtLeast(t10, 15.0L)) band = 1;
    if (FromBelow(t10, 10.0L, 15.0L)) band = 2;
    if (FromBelow(t10, 6.0L, 10.0L)) band = 3;
    if (Below(t10, 6.0L)) band = 4;
  } else {
    if (AtLeast(t10, 15.0L)) band = 1;
    if (FromBelow(t10, 10.0L, 15.0L)) band = 2;
    if (FromBelow(t10, 7.0L, 10.0L)) band = 3;
    if (Below(t10, 7.0L)) band = 4;
  }
  // A lesson level of 11.5 with relations 8 gives group B and band 4, so the code is "B4", the
  // form the group builders compare against.
  return std::string(1, group) + Num(band);
}

std::vector<std::string> TeacherConclusionLines(const TeacherConclusionValues& values) {
  // The band is computed here from the two values, so callers need not call TeacherConclusionBand
  // first.
  const std::string band = TeacherConclusionBand(values.lesson_level, values.relations);
  const ConclusionWords words = Words(values);
  Lines lines;
  // The switch looks only at the group letter; each builder tells its bands apart by the full
  // code. TeacherConclusionBand gives only A to D, so the default branch serves D.
  switch (band.front()) {
    case 'A': AddGroupA(lines, band, values, words); break;
    case 'B': AddGroupB(lines, band, values, words); break;
    case 'C': AddGroupC(lines, band, values, words); break;
    default: AddGroupD(lines, band, words); break;
  }
  // One string per paragraph, in the order the builders appended them. The list is never empty,
  // because every band adds at least one unconditional line.
  return lines;
}

}  // namespace narrative
