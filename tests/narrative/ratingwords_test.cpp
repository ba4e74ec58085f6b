/*
 * Pins the words each rating function gives. The one-argument words follow fixed score bands.
 * WordSociometry and WordAuthority judge a share v against a reference r, first case by case and
 * then over a grid, compared with integer formulas. MinutesToHoursText splits whole minutes into
 * hours and minutes and raises on any other text.
 */
#include "narrative/ratingwords.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/numbertext.h"

using namespace narrative;

// The bands the cases pin are 6 or less (negatives included), 7–9, 10–11, 12–13, and 14 or more.
TEST(WordLevel, Bands) {
  const struct {
    int v;
    const char* word;
  } cases[] = {
      {-3, "низкое значение"}, {6, "низкое значение"},  {7, "невысокое значение"}, {9, "невысокое значение"},
      {10, "среднее значение"}, {11, "среднее значение"}, {12, "хорошо"},           {13, "хорошо"},
      {14, "отлично"},          {20, "отлично"},
  };
  for (const auto& c : cases) EXPECT_EQ(WordLevel(c.v), c.word) << c.v;
}

// The bands are not those of WordLevel: 6 or less, 7–8, 9–10, 11–13, and 14 or more.
TEST(WordKnowledge, Bands) {
  const struct {
    int v;
    const char* word;
  } cases[] = {
      {0, "низкое значение"}, {6, "низкое значение"},          {7, "невысокое значение"},
      {8, "невысокое значение"}, {9, "образовательный стандарт"}, {10, "образовательный стандарт"},
      {11, "хорошо"},         {13, "хорошо"},                   {14, "отлично"},
  };
  for (const auto& c : cases) EXPECT_EQ(WordKnowledge(c.v), c.word) << c.v;
}

// Only four bands here: 8 or less, 9–10, 11 alone, and 12 or more.
TEST(WordNorm, Bands) {
  const struct {
    int v;
    const char* word;
  } cases[] = {
      {0, "невысокое значение"}, {8, "невысокое значение"}, {9, "норма"}, {10, "норма"},
      {11, "хорошо"},            {12, "отлично"},           {19, "отлично"},
  };
  for (const auto& c : cases) EXPECT_EQ(WordNorm(c.v), c.word) << c.v;
}

// Traced by the grid test's formulas with r = 10: v = 1 gives 10 ≤ 10, the low word. v = 2 gives
// 20 > 10 but 4 ≤ 10, the second word. v = 12 gives 120 ≤ 120, still the middle word. v = 13 gives
// 130 > 120, the high word. With r = 0 only v = 0 takes the first word.
TEST(WordSociometry, Examples) {
  const struct {
    int v, r;
    const char* word;
  } cases[] = {
      {1, 10, "низкое значение"},     {0, 10, "низкое значение"},   {2, 10, "невысокое значение"},
      {3, 10, "невысокое значение"},  {5, 10, "невысокое значение"}, {6, 10, "среднее значение"},
      {11, 10, "среднее значение"},   {12, 10, "среднее значение"},  // above 1.1·r up to 1.2·r: the middle word
      {13, 10, "высокое значение"},   {0, 0, "низкое значение"},    {1, 0, "высокое значение"},
  };
  for (const auto& c : cases) EXPECT_EQ(WordSociometry(c.v, c.r), c.word) << c.v << " " << c.r;
}

// The first word goes to a share of 0 alone, whatever r is. So v = 1, r = 10 takes the second
// word, although for sociometry 10·1 ≤ 10 gives the lowest.
TEST(WordAuthority, Examples) {
  const struct {
    int v, r;
    const char* word;
  } cases[] = {
      {0, 0, "наиболее распространенное значение"},
      {0, 10, "наиболее распространенное значение"},
      {0, 100, "наиболее распространенное значение"},
      {1, 10, "авторитет для нескольких одноклассников"},
      {5, 10, "авторитет для нескольких одноклассников"},
      {6, 10, "заметный авторитет"},
      {11, 10, "заметный авторитет"},
      {12, 10, "заметный авторитет"},  // above 1.1·r up to 1.2·r: the middle word
      {13, 10, "высокий авторитет среди одноклассников"},
      {1, 0, "высокий авторитет среди одноклассников"},
      {-1, 10, "наиболее распространенное значение"},  // a negative share: as 0
  };
  for (const auto& c : cases) EXPECT_EQ(WordAuthority(c.v, c.r), c.word) << c.v << " " << c.r;
}

// The factors 0.1 and 1.2 are not exact in base two; over the shares and references that
// occur the extended-precision products still put every whole-number boundary where exact
// arithmetic puts it. Exact integer comparisons serve as the reference here.
TEST(RatingWords, CrossCheckedOverAGridOfSharesAndReferences) {
  // That makes 151 references by 201 shares, every one compared with the integer reference.
  for (int r = 0; r <= 150; ++r) {
    for (int v = 0; v <= 200; ++v) {
      std::string sociometry;
      // 10v ≤ r stands for v ≤ 0.1·r and 10v ≤ 12r for v ≤ 1.2·r, so no rounding enters the
      // expected word.
      if (10 * v <= r) sociometry = "низкое значение";
      else if (2 * v <= r) sociometry = "невысокое значение";
      else if (10 * v <= 12 * r) sociometry = "среднее значение";
      else sociometry = "высокое значение";
      // ASSERT ends the test at the first mismatch instead of reporting every neighbour of a wrong
      // boundary.
      ASSERT_EQ(WordSociometry(v, r), sociometry) << v << " " << r;

      std::string authority;
      // The first branch tests v itself, not 10v ≤ r; this is where authority parts from
      // sociometry.
      if (v == 0) authority = "наиболее распространенное значение";
      else if (2 * v <= r) authority = "авторитет для нескольких одноклассников";
      else if (10 * v <= 12 * r) authority = "заметный авторитет";
      else authority = "высокий авторитет среди одноклассников";
      ASSERT_EQ(WordAuthority(v, r), authority) << v << " " << r;
    }
  }
}

// 135 gives 2 h (135 / 60) and 15 m (135 % 60). 3660 gives 61 h, so hours are not folded into
// days. Blanks around the number are accepted.
TEST(MinutesToHoursText, HoursAndMinutes) {
  const struct {
    const char* minutes;
    const char* text;
  } cases[] = {
      {"0", "0 ч 0 м"}, {"45", "0 ч 45 м"}, {"135", "2 ч 15 м"}, {"3660", "61 ч 0 м"}, {" 60 ", "1 ч 0 м"},
  };
  for (const auto& c : cases) EXPECT_EQ(MinutesToHoursText(c.minutes), c.text) << c.minutes;
}

// A real, letters or empty text each raise platform::ConversionError rather than yielding a text.
TEST(MinutesToHoursText, TextThatIsNoWholeNumberRaises) {
  EXPECT_THROW(MinutesToHoursText("abc"), platform::ConversionError);
  EXPECT_THROW(MinutesToHoursText("12.5"), platform::ConversionError);
  EXPECT_THROW(MinutesToHoursText(""), platform::ConversionError);
}
