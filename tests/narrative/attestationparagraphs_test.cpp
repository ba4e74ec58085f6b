/*
 * Tests the narrative paragraph builders. Most tests sweep the numeric arguments across their band
 * edges and group the results into cells keyed by a combination of bands. ExpectCells then checks
 * that each cell yields a single text and that no two cells share one. Numbers that vary inside a
 * cell are masked by a regex before the comparison. Quoted openings, sentences and verdicts then
 * pin down each cell, and a few extra cases check boundary values, which arguments are ignored,
 * and the printed numbers.
 */
#include "narrative/attestationparagraphs.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "separatorguard.h"

using namespace narrative;

namespace {

// Passed as the first of the two subject-name arguments; the expected texts print it after "по",
// as in "по алгебре".
const std::string kSd = "алгебре";
// Passed as the second subject-name argument; the expected texts print it after "учителя", as in
// "учителя алгебры".
const std::string kSg = "алгебры";

bool Contains(const std::string& text, const std::string& piece) {
  return text.find(piece) != std::string::npos;
}
bool StartsWith(const std::string& text, const std::string& piece) {
  // No length check is needed: when text is shorter than piece, compare looks at the whole text
  // against the longer piece and returns nonzero.
  return text.compare(0, piece.size(), piece) == 0;
}
bool EndsWith(const std::string& text, const std::string& piece) {
  // The size check must come first, because text.size() - piece.size() is unsigned and would wrap
  // around for a short text, making compare throw.
  return text.size() >= piece.size() &&
         text.compare(text.size() - piece.size(), piece.size(), piece) == 0;
}

// Every input of a sweep falls into exactly one cell: texts of inputs in the same cell agree
// (after the printed numbers are masked), texts of different cells differ.
template <typename Key>
void ExpectCells(const std::map<Key, std::vector<std::string>>& texts_by_cell) {
  // Holds one representative text per cell; a failed insert means two different cells produced the
  // same text.
  std::set<std::string> seen;
  for (const auto& [cell, texts] : texts_by_cell) {
    // An ASSERT in a helper only returns from the helper, so the calling test continues after a
    // cell with no texts is reported.
    ASSERT_FALSE(texts.empty());
    // Every text of the cell is compared to the first one, and a failure names the cell key.
    for (const std::string& t : texts) EXPECT_EQ(t, texts.front()) << "cell " << cell;
    EXPECT_TRUE(seen.insert(texts.front()).second) << "cell " << cell << " repeats another";
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------

TEST(TextOptimalMark, WholeText) {
  // The guard stays alive for the whole test body; the expected text prints the mark as "4.35",
  // with a point.
  narrativetest::PointSeparator point;
  // The expected text includes the three leading blanks and the doubled blanks inside it, so any
  // change in spacing fails this comparison.
  EXPECT_EQ(TextOptimalMark(kSd, 4.35),
            "   Отметим, что значение оптимальной отметки по алгебре для данного класса  и "
            "качества образования, т.е. отметки не расслабляющей, но и не обижающей учащихся  "
            "составило 4.35 бл. Именно относительно оптимальной отметки определяется абсолютная "
            "строгость оценки знаний. Соответствие среднего балл в 5-балльной шкале данному "
            "значению привело бы к оптимальному соотношению всех профессиональных показателей "
            "преподавателя.");
  // A whole-number mark prints with no fractional part: 4 gives "составило 4 бл.".
  EXPECT_TRUE(Contains(TextOptimalMark(kSd, 4), "составило 4 бл."));
}

TEST(ChartNotes, FixedTexts) {
  // These three builders take no arguments, so each returns one fixed paragraph.
  EXPECT_EQ(TextMarksChartsNote(),
            "   На графиках представлено распределение отметок в количественном (гистограмма) и "
            "процентном (диаграмма) выражении. Так же представлен график, на котором отображены "
            "средние баллы по предметам в данном классе и аналогичные среднестатистические "
            "общероссийские значения для данных предметов в соответствующей возрастной группе.");
  EXPECT_EQ(TextMarkStrictnessChartNote(),
            "   На следующем графике изображено соотношение среднего балла по предмету в "
            "традиционной 5-балльной шкале (1-ой столбик) к относительной строгости оценки знаний "
            "(2-ой столбик) На графике отчетливо видна обратная зависимость - чем выше оценка - "
            "тем ниже относительная строгость.");
  EXPECT_EQ(TextAbsStrictnessChartNote(),
            "   График абсолютной строгости оценки знаний - отражает насколько адекватно оценка, "
            "выставляемая преподавателем, отражает реальные знания учащихся, а именно учитывает "
            "качество образовательной работы и уровень развития учащихся. Чем выше значение, тем "
            "больше фактическое занижение отметок.");
}

// ---------------------------------------------------------------------------------------------

TEST(TextAnxiety, EveryBand) {
  // From the cases: 14 and above is the high band, 12–13 raised, 9–11 near the mean, 8 and below
  // low. Only the high band opens with two blanks; the other bands open with one.
  const std::string high_a = "  Значение школьной тревожности учащихся на уроке составляет ";
  const std::string high_b =
      " бл. и находится на  высоком близком критическом уровне. Данное обстоятельство необходимо "
      "учитывать при составлении расписания.";
  const std::string open = " Значение школьной тревожности учащихся на уроке составляет ";
  const std::string raised =
      " бл. и находится на умеренно повышенном уровне  Тем не менее,  повышенную эмоциональную "
      "нагрузку на учащихся необходимо учитывать при составлении расписания.";
  const std::string mean = " бл., что близко к среднестатистическим показателям.";
  const std::string low = " бл.  и находится на невысоком уровне.";
  const struct {
    int x;
    std::string text;
  } cases[] = {
      {20, high_a + "20" + high_b}, {14, high_a + "14" + high_b}, {13, open + "13" + raised},
      {12, open + "12" + raised},   {11, open + "11" + mean},     {9, open + "9" + mean},
      {8, open + "8" + low},        {0, open + "0" + low},        {-3, open + "-3" + low},
  };
  // Each failure reports the input value, so the band that broke can be seen.
  for (const auto& c : cases) EXPECT_EQ(TextAnxiety(c.x), c.text) << c.x;
}

// The short form uses different edges than TextAnxiety: 14 and above is raised, 9 to 13 optimal, 8
// and below low. So 12 and 13 count as raised in the long text but as optimal here.
TEST(TextAnxietyShort, EveryBand) {
  const std::string raised =
      " - зафиксировано повышенное значение школьной тревожности учащихся на уроке (";
  const std::string optimal =
      " - зафиксировано оптимальное значение школьной тревожности учащихся на уроке (";
  const std::string low =
      " - зафиксировано невысокое значение школьной тревожности учащихся на уроке (";
  const struct {
    int x;
    std::string text;
  } cases[] = {
      {14, raised + "14 бл.)"}, {13, optimal + "13 бл.)"}, {12, optimal + "12 бл.)"},
      {9, optimal + "9 бл.)"},  {8, low + "8 бл.)"},       {-1, low + "-1 бл.)"},
  };
  // Every short text ends with the value followed by " бл.)", including negative values such as
  // -1.
  for (const auto& c : cases) EXPECT_EQ(TextAnxietyShort(c.x), c.text) << c.x;
}

// ---------------------------------------------------------------------------------------------

TEST(TextExperience, EveryGroupAndYearBand) {
  // Group 0: level >= 10 and interest > 10; 1: level >= 10, interest <= 10; 2: level < 10,
  // interest > 10; 3: level < 10, interest <= 10. Year bands: 0; 1-4; 5-9; 10-14; 15+.
  const struct {
    // Each row gives a level and an interest value together with the group that the comment above
    // assigns to them; the pairs sit on both sides of the 10 limits.
    int level, interest, group;
  } groups[] = {{10, 11, 0}, {20, 20, 0}, {10, 10, 1}, {13, -2, 1},
                {9, 11, 2},  {-1, 15, 2}, {9, 10, 3},  {0, 0, 3}};
  const struct {
    // Year values sit on both sides of each band edge, and 45 stands for a long service.
    int years, band;
  } years[] = {{0, 0},  {1, 1},  {4, 1},  {5, 2},  {9, 2},
               {10, 3}, {14, 3}, {15, 4}, {16, 4}, {45, 4}};

  // The key is group * 10 + band. For example, level 9, interest 11 and 7 years gives group 2 and
  // band 2, so key 22.
  std::map<int, std::vector<std::string>> by_cell;
  for (const auto& g : groups)
    for (const auto& y : years)
      by_cell[g.group * 10 + y.band].push_back(TextExperience(g.level, g.interest, y.years, kSg));
  // Four groups by five year bands gives 20 cells; fewer would mean two bands map to the same key.
  ASSERT_EQ(by_cell.size(), 20u);
  ExpectCells(by_cell);

  // The quoted openings of each cell.
  const std::string note = "( Прим. Не хватает значения стажа работы.)";
  // Cells 2, 12, 22 and 32 share this opening, and cells 3, 13, 23 and 33 share the large one.
  // ExpectCells still requires their full texts to differ, so they must differ later in the text.
  const std::string small =
      " Педагогический опыт учителя алгебры  не велик, но все же его уже нельзя отнести к разряду "
      "начинающих.";
  const std::string large = " Педагогический опыт учителяалгебры  достаточно велик";
  const std::map<int, std::string> openings = {
      {0, " " + note +
              " Учитель владеет в необходимом для него объеме учебным материалом, достаточно  "
              "грамотно использует его в своей повседневной работе."},
      {1, " Учителя алгебры можно отнести к разряду начинающих, тем не менее,  для своего "
          "возраста "},
      {2, small},
      {3, large + ", "},
      {4, " Педагогический опыт учителя алгебры велик, можно говорить о его заслуженном "
          "авторитете не только для учащихся, но и для  преподавателей."},
      {10, note +
               " Создается впечатление, что учитель владеет в необходимом для него объеме "
               "учебным материалом,однако, в данном случае этого оказывается недостаточно чтобы "
               "определить его образовательную работу вполне успешной."},
      {11, "Учителя алгебры можно отнести к разряду начинающих, тем не менее, создается "
           "впечатление, что для своего возраста "},
      {12, small},
      {13, large + ", "},
      {14, " Педагогический опыт учителя алгебры велик, можно говорить о его авторитете не "
           "только для учащихся, но и для молодых преподавателей."},
      {20, note + "  В сложившейся ситуации трудно судить о реальном  образовательном "
                  "потенциале учителя."},
      {21, " Учителя алгебры можно отнести к разряду начинающих и качество его работы во многом "
           "характерно для данной категории  учителей. Недостаток опыта сказывается в том, что "
           "учитель не всегда уверенно чувствует себя на уроке."},
      {22, small},
      {23, large + ", "},
      {24, " Педагогический опыт учителя алгебры велик, можно говорить о его авторитете не "
           "только для учащихся, но и для молодых преподавателей."},
      {30, note + "  В сложившейся ситуации трудно судить о реальном  образовательном "
                  "потенциале учителя."},
      {31, " Учителя алгебры можно отнести к разряду молодых специалистов и качество его работы "
           "во многом характерно для данной категории  учителей. "},
      {32, small + " Настораживает то, как выглядит работа учителя в глазах  учащихся."},
      {33, large + " и учащиеся в праве ждать гораздо больших результатов от его работы.  "},
      {34, " Педагогический опыт учителя алгебры велик, однако  говорить о том, что его работа в "
           "данном классе прибавила ему авторитета не приходится."},
  };
  // at() fails loudly if a quoted cell was never produced by the sweep.
  for (const auto& [cell, opening] : openings)
    EXPECT_TRUE(StartsWith(by_cell.at(cell).front(), opening)) << "cell " << cell;

  // The note alone is the whole text for a weak teacher of an uninteresting subject.
  EXPECT_EQ(TextExperience(9, 10, 0, kSg), openings.at(30));
  // The texts that go on after their opening.
  for (int cell : {0, 10, 20})
    EXPECT_EQ(by_cell.at(cell).front().size() > openings.at(cell).size(), cell != 0) << cell;
}

// Level 12 and interest 12 fall in group 0 for every case below.
TEST(TextExperience, OverlapsAndNegativeYears) {
  // 10 and 15 years belong to the later band.
  EXPECT_EQ(TextExperience(12, 12, 10, kSg), TextExperience(12, 12, 12, kSg));
  // 10 years must match 12 and differ from 7, which places 10 at the start of the 10–14 band.
  EXPECT_NE(TextExperience(12, 12, 10, kSg), TextExperience(12, 12, 7, kSg));
  EXPECT_EQ(TextExperience(12, 12, 15, kSg), TextExperience(12, 12, 30, kSg));
  // Likewise, 15 years must match 30 and differ from 14.
  EXPECT_NE(TextExperience(12, 12, 15, kSg), TextExperience(12, 12, 14, kSg));
  // A negative number of years gives an empty string in all four groups.
  for (int level : {5, 15})
    for (int interest : {5, 15}) EXPECT_EQ(TextExperience(level, interest, -1, kSg), "");
}

// ---------------------------------------------------------------------------------------------

namespace {

// p6 and p5 are the absolute and the relative strictness, as the head test shows by printing them
// as 12 and 9. The first argument, the fourth, the ninth and the subject names stay fixed, and the
// other four take defaults that individual cases can override.
std::string Strictness(int p6, int p5, int p2 = 10, int p3 = 11, int p7 = 10, int p8 = 11) {
  return TextStrictnessAnalysis(11, p2, p3, 4.25, p5, p6, p7, p8, 3.5, kSd, kSg);
}

// Masks the two strictness values, which the text prints.
std::string MaskStrictness(const std::string& text) {
  // Allows a minus sign, because the sweep feeds -2.
  static const std::regex relative("составляющая -?[0-9]+ баллов");
  // The group captures the blanks after "составило" and puts them back, so only the digits are
  // replaced.
  static const std::regex absolute("составило( +)-?[0-9]+");
  return std::regex_replace(std::regex_replace(text, relative, "составляющая # баллов"), absolute,
                            "составило$1#");
}

}  // namespace

TEST(TextStrictnessAnalysis, EveryCell) {
  narrativetest::PointSeparator point;
  // Bands of both strictness values: below 8, 8 to 12, 13 and above.
  const struct {
    int value, band;
  } values[] = {{-2, 0}, {7, 0}, {8, 1}, {10, 1}, {12, 1}, {13, 2}, {20, 2}};
  std::map<int, std::vector<std::string>> by_cell;
  for (const auto& row : values)
    for (const auto& col : values)
      by_cell[row.band * 3 + col.band].push_back(MaskStrictness(Strictness(row.value, col.value)));
  // Three bands by three bands gives nine cells.
  ASSERT_EQ(by_cell.size(), 9u);
  ExpectCells(by_cell);

  // The quoted pieces of each cell (row = absolute, column = relative strictness).
  const std::map<int, std::vector<std::string>> pieces = {
      {0, {"алгебры достаточно высок. Это в свою очередь свидетельствует  о низкой относительной "
           "строгости",
           "Так же как и относительная строгость - низкий показатель.",
           "Таким образом, преподаватель завышает оценки учащимся."}},
      {1, {"алгебре приблизительно", "равняется среднему значению в целом в данном классе",
           "В отличии от относительной", "строгости - низкий показатель.",
           "Таким образом, преподаватель завышает оценки учащимся."}},
      {2, {"значение этого показателя  преподавателяалгебры достаточно высок. Это в свою очередь "
           "свидетельствует  о высокой относительной строгости",
           "В отличие от относительной строгости - низкий показатель.",
           "Редко встречающаяся разновидность сочетания относительной и абсолютной строгости.",
           "Таким образом, преподаватель завышает оценки учащимся."}},
      {3, {"алгебре", "В отличие от  относительной строгости - средний показатель.",
           "Близкий к идеальному вариант."}},
      {4, {"значение этого показателя преподавателяалгебре", "Идеальный  вариант."}},
      {5, {" преподавателя алгебре", "заметно ниже среднего значения в целом в данном классе",
           "Редко встречающаяся разновидность", "Близкий к идеальному вариант."}},
      {6, {"алгебре достаточно высок", "Редко встречающаяся разновидность",
           "Таким образом, занижая оценки, преподаватель необъективно оценивает знания учащихся."}},
      {7, {", то получиться, что он  близок к среднему значению для данного класса   в целом.",
           "Таким образом, занижая оценки, преподаватель необъективно оценивает знания учащихся."}},
      {8, {"алгебре достаточно низок", "Критическая",
           "Таким образом, занижая оценки, преподаватель необъективно оценивает знания учащихся."}},
  };
  // Each piece only has to appear somewhere in the cell's text; the order of the pieces is not
  // checked.
  for (const auto& [cell, list] : pieces)
    for (const std::string& piece : list)
      EXPECT_TRUE(Contains(by_cell.at(cell).front(), piece)) << "cell " << cell << ": " << piece;
  // Only the "ideal" cell says so; the neutral-strictness remark stands in the first row only.
  for (const auto& [cell, texts] : by_cell) {
    // Cell 4 is the one with both strictness values in the middle band.
    EXPECT_EQ(Contains(texts.front(), "Идеальный "), cell == 4) << cell;
    // Cells below 3 are those with absolute strictness under 8.
    EXPECT_EQ(Contains(texts.front(), "нейтральное"), cell < 3) << cell;
    // Cells 6 and above are those with absolute strictness of 13 or more.
    EXPECT_EQ(Contains(texts.front(), "Тем не менее, преподавателю удалось сохранить"), cell >= 6)
        << cell;
  }
}

TEST(TextStrictnessAnalysis, HeadOpeningAndNumbers) {
  narrativetest::PointSeparator point;
  // The first argument, 11, is printed as the average in the absolute scale, 9 as the relative
  // strictness and 12 as the absolute strictness.
  const std::string text = TextStrictnessAnalysis(11, 10, 11, 4.25, 9, 12, 10, 11, 3.5, kSd, kSg);
  const std::string head =
      "   Средняя оценка, которую выставляет преподаватель в данном классе составила 4.25 бл.";
  ASSERT_TRUE(StartsWith(text, head));
  const size_t opening = text.find(
      "Средний балл за учебную четверть (полугодие) в абсолютной шкале (см. введение), "
      "выставляемый преподавателем");
  ASSERT_NE(opening, std::string::npos);
  // The number of blanks between the head and the next sentence may be 1 to 3, and nothing but
  // blanks may stand between them.
  const size_t blanks = opening - head.size();
  EXPECT_GE(blanks, 1u);
  EXPECT_LE(blanks, 3u);
  EXPECT_EQ(text.find_first_not_of(' ', head.size()), opening);
  EXPECT_TRUE(Contains(text,
                       "составил 11 баллов. Если сравнить это значение с аналогичными "
                       "показателями по другим предметам, (так называемая относительная "
                       "строгость оценки знаний и составляющая 9 баллов), то получиться, что"));
  EXPECT_TRUE(Contains(text, "У данного преподавателя значение абсолютной строгости оценки знаний"
                             " составило 12 баллов."));
  // The ninth value takes no part.
  EXPECT_EQ(text, TextStrictnessAnalysis(11, 10, 11, 4.25, 9, 12, 10, 11, -7.75, kSd, kSg));
}

// This test checks the closing side sentence, which depends on the absolute strictness band and on
// p2, p3 and p8.
TEST(TextStrictnessAnalysis, SideSentenceOfEachRow) {
  const std::string low_d =
      " В данном случае отметим, что при низкой абсолютной строгости оценки знаний "
      "преподаватель  сумел сохранить высокую эффективность учебных занятий. ";
  const std::string mid_good =
      " В данном случае отметим, что   объективность в оценке знаний преподаватель сыграла "
      "определенную положительную роль в  балансе основных образовательных показателей, таких "
      "как эффективность урока, отношение к  преподавателю и т.д.";
  const std::string mid_bad =
      " В данном случае отметим, что   объективности в оценке знаний преподавателем оказалось "
      "далеко не достаточно   для положительного баланса основных образовательных показателей, "
      "таких как эффективность урока, отношение к  преподавателю и т.д.";
  const std::string high_interest =
      "    К числу наиболее вероятных причин пониженного интереса учащихся к предмету следует "
      "отнести высокую строгость оценки знаний учащихся  Данное обстоятельство, безусловно, "
      "вызывает недовольство некоторых учащихся, что в итоге могло сказаться на их интересе к "
      "данному предмету.";
  const std::string high_both =
      " Необходимо отметить, что  к числу наиболее вероятных причин невысокого уровня отношений "
      "между преподавателем и учащимися, а так же пониженного  интереса учащихся к предмету "
      "следует отнести высокую строгость оценки знаний учащихся  Данное обстоятельство, "
      "безусловно, вызывает недовольство некоторых учащихся";
  const std::string high_kept =
      " Необходимо отметить, что  в данной ситуации при занижении отметок преподавателю удалось "
      "сохранить хорошее отношение к себе и повышенный интерес к предмету.";
  // These are the openings of the possible side sentences; a case with no side sentence must
  // contain none of them.
  const std::string openings[] = {" В данном случае отметим",
                                  "К числу наиболее вероятных причин",
                                  " Необходимо отметить, что "};

  const struct {
    int p6, p2, p3, p8;
    std::string side;  // empty: no side sentence; otherwise the text ends with it
    bool opening_only;
  } cases[] = {
      {5, 13, 11, 11, low_d, false},         {5, 12, 20, 20, "", false},
      {8, 11, 13, 11, mid_good, false},      {12, 11, 13, 11, mid_good, false},
      {10, 10, 13, 11, "", false},           {10, 11, 12, 11, "", false},
      {10, 11, 11, 11, "", false},           {10, 11, 10, 11, "", false},
      {10, 11, 9, 11, mid_bad, false},       {10, 5, -1, 11, mid_bad, false},
      {13, 10, 11, 9, high_interest, false}, {13, 10, 10, 9, high_both, true},
      {20, 10, 13, 13, high_kept, false},    {13, 10, 12, 13, "", false},
      {13, 10, 13, 12, "", false},           {13, 10, 13, 10, "", false},
  };
  for (const auto& c : cases) {
    // The relative strictness and p7 are held at 10, so only the four columns of the case vary.
    const std::string text = Strictness(c.p6, 10, c.p2, c.p3, 10, c.p8);
    if (c.side.empty()) {
      for (const std::string& o : openings)
        EXPECT_FALSE(Contains(text, o)) << c.p6 << " " << c.p2 << " " << c.p3 << " " << c.p8;
    } else if (c.opening_only) {
      EXPECT_TRUE(Contains(text, c.side)) << c.p6 << " " << c.p3 << " " << c.p8;
      EXPECT_FALSE(Contains(text, high_interest));
    } else {
      EXPECT_TRUE(EndsWith(text, c.side)) << c.p6 << " " << c.p2 << " " << c.p3 << " " << c.p8;
    }
  }
}

// Checks the sentence on students who plan further study, which comes before the high-strictness
// side sentence.
TEST(TextStrictnessAnalysis, FurtherStudySentenceBeforeSideSentence) {
  const std::string c_open =
      " К числу недостатков высокой абсолютной строгости оцени знаний следует отнести то "
      "обстоятельство, что многие учащиеся данного класса в перспективе собираются продолжить "
      "свое образование.";
  // The arguments are absolute 13, relative 13, p2 10, p3 13, p7 11 and p8 13.
  const std::string with_c = Strictness(13, 13, 10, 13, 11, 13);
  const size_t c_at = with_c.find(c_open);
  const size_t d_at = with_c.find(" Необходимо отметить, что  в данной ситуации");
  ASSERT_NE(c_at, std::string::npos);
  ASSERT_NE(d_at, std::string::npos);
  // The further-study sentence must come before the high_kept side sentence.
  EXPECT_LT(c_at, d_at);
  // Lowering p7 to 10, absolute strictness to 12, or both values to 5 with p7 at 15 removes the
  // sentence.
  EXPECT_FALSE(Contains(Strictness(13, 13, 10, 13, 10, 13), c_open));
  EXPECT_FALSE(Contains(Strictness(12, 13, 10, 13, 11, 13), c_open));
  EXPECT_FALSE(Contains(Strictness(5, 5, 10, 13, 15, 13), c_open));
}

// ---------------------------------------------------------------------------------------------

namespace {

std::string MaskRelations(const std::string& text) {
  // Masks the printed relations value that follows "учащимися", negative values included.
  static const std::regex relations("учащимися -?[0-9]+ ");
  return std::regex_replace(text, relations, "учащимися # ");
}

}  // namespace

// Level rows from the cases: 13 and above, 10–12, 7–9, and 6 and below. The relations columns
// follow the comment below.
TEST(TextTeacherPortrait, EveryCell) {
  // Rows by level; columns by relations (rows 0-2: 15+, 10-14, 9, 7-8, 6-; row 3: 15+, 10-14,
  // 6-9, 5-).
  const struct {
    int level, row;
  } rows[] = {{13, 0}, {20, 0}, {10, 1}, {12, 1}, {7, 2}, {9, 2}, {6, 3}, {-1, 3}};
  const int relations[] = {15, 22, 10, 14, 9, 8, 7, 6, 5, -2};
  auto column = [](int row, int n) {
    // In rows 0–2, relations of exactly 9 form a column of their own, so 9 and 8 fall in different
    // columns.
    if (row < 3) return n >= 15 ? 0 : n >= 10 ? 1 : n == 9 ? 2 : n >= 7 ? 3 : 4;
    return n >= 15 ? 0 : n >= 10 ? 1 : n >= 6 ? 2 : 3;
  };
  std::map<int, std::vector<std::string>> by_cell;
  for (const auto& r : rows)
    for (int n : relations)
      by_cell[r.row * 10 + column(r.row, n)].push_back(
          MaskRelations(TextTeacherPortrait(r.level, n, 35, 20, kSd, kSg)));
  // Three rows of five columns plus one row of four gives 19 cells.
  ASSERT_EQ(by_cell.size(), 19u);
  ExpectCells(by_cell);

  const std::string top =
      "   Занятия по алгебре - заметное событие для учащихся. Этот  предмет выделяется из общего "
      "списка других учебных предметов и для этого есть веские причины.";
  const std::string mid = " Основные показатели качества работы преподавателя характеризуются";
  const std::string twofold =
      "   Качество профессиональной работы преподавателя оставляет двойственное впечатление.";
  const std::string lowered =
      "   Основные показатели качества работы преподавателя характеризуются  пониженными "
      "значениями.";
  const std::string liked =
      "  Казалось здесь все достаточно хорошо.  Учитель  алгебры пользуется определенной "
      "популярностью у учащихся.";
  // word is the adjective placed before "значение" in the relations sentence. only marks the cells
  // where "только " comes before the share of students.
  const struct {
    int cell;
    std::string opening, word, verdict;
    bool only;
  } cells[] = {
      {0, top, "", "\"наиболее любимого\" - очень хороший результат.", false},
      {1, top, "", "\"наиболее любимого\" - достаточно хороший результат.", false},
      {2, top, "невысокое ", "- удовлетворительный, не более того,  результат.", false},
      {3, top, "невысокое ", "- удовлетворительный, не более того,  результат.", false},
      {4, top, "низкое ", "Этот результат нельзя назвать даже удовлетворительным", false},
      {10,
       mid + "   повышенными значениями.   Преподаватель  алгебры  одна из наиболее популярных "
             "личностей",
       "", "- очень хороший результат.", false},
      {11, mid + "  умеренно повышенными значениями.", "", "Достаточно хороший результат.", false},
      {12, mid + "  некоторым дисбалансом основных образовательных показателей.", "невысокое ",
       "Данное значение невелико в рассматриваемом случае.", false},
      {13, mid + "  дисбалансом основных образовательных показателей.", "невысокое ",
       "Данное значение невелико в рассматриваемом случае.", false},
      {14, mid + " резким дисбалансом основных образовательных показателей.", "низкое ",
       "Данный результат никак нельзя назвать хорошим.", true},
      {20, twofold, "", "- очень хороший результат.", false},
      {21, twofold + "\r\n" + liked, "", "- достаточно хороший результат.", false},
      {22, lowered, "невысокое ", "Данное значение невелико в рассматриваемом случае.", false},
      {23, lowered, "невысокое ", "Данное значение невелико в рассматриваемом случае.", false},
      {24, lowered, "низкое ", "Данный результат никак нельзя назвать хорошим.", true},
      {30,
       "   Качество профессиональной работы преподавателя характеризуется резким контрастом "
       "основных образовательных показателей.     Учитель  алгебры одна из наиболее популярных  "
       "для учащихся  личностей",
       "", "- очень хороший результат.", false},
      {31,
       "   Качество профессиональной работы преподавателя характеризуется  контрастом основных "
       "образовательных показателей.   " + liked,
       "", "- достаточно хороший результат.", false},
      {32,
       "  Основные показатели качества работы преподавателя характеризуются  низкими  значениями.",
       "невысокое ", "Данный результат можно назвать удовлетворительным, не более того.", false},
      {33,
       "  Основные показатели качества работы преподавателя характеризуются крайне низкими "
       "показателями.",
       "низкое ", "Данный результат  нельзя назвать даже удовлетворительным.", true},
  };
  for (const auto& c : cells) {
    const std::string& text = by_cell.at(c.cell).front();
    EXPECT_TRUE(StartsWith(text, c.opening)) << c.cell;
    // The relations number is masked, so it reads "#" here.
    EXPECT_TRUE(Contains(text, "Расчетное " + c.word +
                                   "значение качества отношений между преподавателем и "
                                   "учащимися # "))
        << c.cell;
    EXPECT_TRUE(Contains(text, " баллов хорошо согласуется с мнением учащихся.")) << c.cell;
    // The third and fourth arguments, 35 and 20, are printed as the percentages of students
    // choosing "most liked" and "most demanding".
    EXPECT_TRUE(Contains(text, std::string(" В результате опроса при тройной выборке ") +
                                   (c.only ? "только " : "") +
                                   "35 % учащихся  назвали учителя алгебры как "
                                   "\"наиболее любимого\""))
        << c.cell;
    EXPECT_TRUE(Contains(text, c.verdict)) << c.cell;
    EXPECT_TRUE(
        Contains(text, "20 % учащихся назвали преподавателя как  \"наиболее требовательного\""))
        << c.cell;
  }
  // Line breaks stand only where the popularity sentence follows on a new line.
  for (const auto& [cell, texts] : by_cell)
    EXPECT_EQ(Contains(texts.front(), "\r\n"), cell == 21) << cell;
}

TEST(TextTeacherPortrait, PrintsRelationsAndShares) {
  // Level 11 with relations 8 falls in row 1, column 3 (cell 13), whose opening mentions the
  // imbalance of indicators.
  const std::string text = TextTeacherPortrait(11, 8, 7, 64, kSd, kSg);
  EXPECT_TRUE(Contains(text, "дисбалансом основных образовательных показателей"));
  EXPECT_TRUE(Contains(text, "учащимися 8 "));
  EXPECT_TRUE(Contains(text, "выборке 7 % учащихся "));
  EXPECT_TRUE(Contains(text, "64 % учащихся назвали преподавателя"));
}

// ---------------------------------------------------------------------------------------------

namespace {

std::string MaskLevel(const std::string& text) {
  // The blank after "составило" is optional, and whatever the text has there is written back.
  static const std::regex level("составило( ?)-?[0-9]+ баллов");
  return std::regex_replace(text, level, "составило$1# баллов");
}

}  // namespace

TEST(TextLessonEfficiency, EveryCell) {
  const struct {
    int level, row;
  } rows[] = {{13, 0}, {25, 0}, {10, 1}, {12, 1}, {7, 2}, {9, 2}, {6, 3}, {0, 3}};
  const int relations[] = {15, 20, 10, 14, 9, 7, 6, 5, -1};
  auto column = [](int row, int r) {
    // Unlike the portrait, rows 0–2 here put 7–9 in one column. Row 3 moves that column's lower
    // edge to 6.
    if (row < 3) return r >= 15 ? 0 : r >= 10 ? 1 : r >= 7 ? 2 : 3;
    return r >= 15 ? 0 : r >= 10 ? 1 : r >= 6 ? 2 : 3;
  };
  // Cells that the table gives the same text (row 10 to 12 and row 7 to 9, relations 10 and
  // above) share one key.
  auto key = [&](int row, int col) {
    const int c = column(row, col);
    // In rows 1 and 2, column 1 is folded into column 0. For example, level 10 with relations 12
    // gives key 10, the same as relations 15.
    return row * 10 + ((row == 1 || row == 2) && c == 1 ? 0 : c);
  };
  std::map<int, std::vector<std::string>> by_cell;
  for (const auto& r : rows)
    for (int rel : relations)
      by_cell[key(r.row, rel)].push_back(
          MaskLevel(TextLessonEfficiency(r.level, 27, rel, 40, 60, "алгебра", kSg)));
  // Rows 0 and 3 give four cells each, and rows 1 and 2 give three each after folding: 14 in
  // total.
  ASSERT_EQ(by_cell.size(), 14u);
  ExpectCells(by_cell);

  const std::string average =
      "   Средняя за четверть (полугодие) интенсивность проведения учебных занятий "
      "преподавателя, характеризующаяся эффективным временем урока, то есть временем, "
      "затраченным непосредственно на изучение учебного материала, а не на посторонние дела,  "
      "составило 27";
  const std::string good_premises =
      "  Таким образом, преподавателю удалось создать хорошие предпосылки для успешного учебного "
      "процесса.";
  const std::string not_fully =
      "  Таким образом, преподавателю не  удалось в полной мере создать необходимые предпосылки "
      "для успешного учебного процесса.";
  const std::string partly =
      "  Таким образом, преподавателю только частично удалось создать предпосылки для успешного "
      "учебного процесса.";
  const std::string no_atmosphere =
      "  Таким образом, преподавателю не  удалось  создать необходимую для успешной работы "
      "эмоциональную атмосферу в классе.";
  const std::string good = " мин. Это  достаточно хорошее значение для уроков алгебры";
  const std::string fair = " мин. Это  удовлетворительный результат для уроков алгебры";
  const std::string modest = " мин. Удовлетворительное, не более того,  значение для уроков алгебры";
  const struct {
    int cell;
    std::string opening;  // up to the sentence on the average intensity
    std::string assessment;
    std::string level;
    std::string knowledge;
    // joined marks a cell whose opening runs straight into the average sentence with no line
    // break; only cell 10 has it.
    bool joined;
  } cells[] = {
      {10, good_premises, good, "хорошем уровне", ", соответствует", true},
      {12,
       "  Таким образом, преподавателю не вполне удалось  в полной мере создать необходимые "
       "предпосылки для успешного учебного процесса.",
       good, "хорошем уровне", ", соответствует", false},
      {13, not_fully, good, "хорошем уровне", ", соответствует", false},
      {20, partly, fair, "удовлетворительном  уровне", "не в полной мере соответствует", false},
      {22, no_atmosphere, modest, "невысоком уровне", ", не соответствует", false},
      {23, not_fully, modest, "невысоком уровне", ", не соответствует", false},
      {30,
       "  Таким образом, преподавателю не удалось создать хорошие предпосылки для успешного "
       "учебного процесса.",
       " мин. Это не удовлетворительный результат для уроков алгебры", "низком  уровне",
       ", не соответствует", false},
      {31, partly, fair, "удовлетворительном  уровне", "не в полной мере соответствует", false},
      {32, no_atmosphere,
       " мин. Данный результат  с учетом образовательных показателей данного класса нельзя "
       "назвать даже удовлетворительным, алгебры.",
       "низком уровне", ", не соответствует", false},
      {33,
       "  Таким образом, преподавателю не  удалось создать приемлемых  предпосылок для успешного "
       "учебного процесса.",
       " мин. Это  низкое значение для уроков алгебры", "крайне низком  уровне",
       "совершенно не соответствует", false},
  };
  for (const auto& c : cells) {
    const std::string& text = by_cell.at(c.cell).front();
    const size_t at = text.find(average);
    ASSERT_NE(at, std::string::npos) << c.cell;
    EXPECT_TRUE(StartsWith(text, c.opening)) << c.cell;
    const std::string before = text.substr(0, at);
    // Where the cell is not joined, a line break stands directly before the average sentence.
    EXPECT_EQ(EndsWith(before, "\r\n"), !c.joined) << c.cell;
    const size_t assess_at = at + average.size();
    // The assessment sentence must start right after the printed minutes.
    EXPECT_EQ(text.compare(assess_at, c.assessment.size(), c.assessment), 0) << c.cell;
    EXPECT_TRUE(Contains(text, "Расчетное значение эффективности урока составило")) << c.cell;
    EXPECT_TRUE(Contains(text, " баллов, что соответствует проведению уроков на " + c.level))
        << c.cell;
    EXPECT_TRUE(Contains(text, " Как следствие,")) << c.cell;
    EXPECT_TRUE(Contains(text, c.knowledge)) << c.cell;
    // Two line breaks in a cell that has them, none in the two joined cells.
    size_t breaks = 0;
    // Counts line breaks by searching again from one past each match.
    for (size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 1))
      ++breaks;
    EXPECT_EQ(breaks, c.joined ? 0u : 2u) << c.cell;
  }
  // Cells 20 and 31 say "не в полной мере", and only cell 33 strengthens it to "совершенно".
  EXPECT_FALSE(Contains(by_cell.at(31).front(), "совершенно"));
  EXPECT_FALSE(Contains(by_cell.at(20).front(), "совершенно"));
}

// Level 14 lies in row 0, which prints the effective and the lost minutes instead of an average
// sentence.
TEST(TextLessonEfficiency, HighLevelRow) {
  // The lost minutes are 40 minus the effective minutes: 40 − 32 = 8.
  const std::string minutes = "32  минут говорит само за себя, только  8 минут на посторонние дела -";
  const std::string rest =
      " отличный показателя для данного класса и предмета. Расчетное значение эффективности "
      "урока составило 14 баллов, что соответствует проведению уроков на высоком уровне.";
  // r is the relations value. The openings give the columns 15+, 10–14 and 9 and below, and the
  // wording after the minutes separates 7–9 from 6 and below.
  const struct {
    int r;
    std::string opening, after;
  } cases[] = {
      {16,
       "  Таким образом, преподавателю удалось создать хорошие предпосылки для успешного "
       "учебного процесса. Значение эффективного времени урока - ",
       rest},
      {15, "  Таким образом, преподавателю удалось создать хорошие предпосылки", rest},
      {14,
       "  Высокая  интенсивность проведения учебных занятий, способность сконцентрировать  "
       "внимание учащихся на учебном  материале, обеспечивают необходимую для успешной "
       "образовательной работы эффективность уроков.",
       rest},
      {10, "  Высокая  интенсивность", rest},
      {9,
       "  Таким образом,  нельзя утверждать, что преподавателю  в полной мере удалось создать "
       "поистине хорошие предпосылки для успешного учебного процесса.",
       " отличный показатель для данного класса и предмета.  Расчетное значение эффективности "
       "урока составило 14 баллов,"},
      {7, "  Таким образом,  нельзя утверждать", " отличный показатель для данного класса"},
      {6, "  Таким образом, нельзя утверждать, что преподавателю",
       " отличный показателя для данного класса и предмета."},
      {-3, "  Таким образом, нельзя утверждать", " отличный показателя"},
  };
  for (const auto& c : cases) {
    // For these cases the fourth and fifth arguments are 1 and 2, and the text must contain no
    // line break.
    const std::string text = TextLessonEfficiency(14, 32, c.r, 1, 2, "алгебра", kSg);
    EXPECT_TRUE(StartsWith(text, c.opening)) << c.r;
    EXPECT_TRUE(Contains(text, minutes + c.after)) << c.r;
    EXPECT_FALSE(Contains(text, "\r\n")) << c.r;
  }
  // The lost minutes of any effective minutes an int holds, the ends included.
  const struct {
    int e;
    const char* text;
  } minute_cases[] = {{40, "40  минут говорит само за себя, только  0 минут"},
                      {-2147483647 - 1, "-2147483648  минут говорит само за себя, только  2147483688 минут"},
                      {2147483647, "2147483647  минут говорит само за себя, только  -2147483607 минут"}};
  for (const auto& c : minute_cases)
    EXPECT_TRUE(Contains(TextLessonEfficiency(14, c.e, 16, 1, 2, "алгебра", kSg), c.text)) << c.e;

  // The percentages and the nominative name take no part.
  EXPECT_EQ(TextLessonEfficiency(11, 25, 8, 1, 2, "алгебра", kSg),
            TextLessonEfficiency(11, 25, 8, 99, 0, "физика", kSg));
}
