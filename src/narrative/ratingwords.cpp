#include "narrative/ratingwords.h"

#include "narrative/bounds.h"
#include "platform/numbertext.h"

namespace narrative {

std::string WordLevel(int value) {
  std::string word;
  if (value <= 6) word = "низкое значение";
  if (value >= 7 && value <= 9) word = "невысокое значение";
  if (value == 10 || value == 11) word = "среднее значение";
  if (value == 12 || value == 13) word = "хорошо";
  if (value > 13) word = "отлично";
  return word;
}

std::string WordKnowledge(int value) {
  std::string word;
  if (value <= 6) word = "низкое значение";
  if (value == 7 || value == 8) word = "невысокое значение";
  if (value == 9 || value == 10) word = "образовательный стандарт";
  if (value >= 11 && value <= 13) word = "хорошо";
  if (value > 13) word = "отлично";
  return word;
}

std::string WordNorm(int value) {
  std::string word;
  if (value < 9) word = "невысокое значение";
  if (value == 9 || value == 10) word = "норма";
  if (value == 11) word = "хорошо";
  if (value > 11) word = "отлично";
  return word;
}

// The factors 0.1 and 1.2 are extended-precision constants and the products are formed in that
// precision. The middle word reaches up to 1.2 times the reference (the band above 1.1 had no
// word of its own), so "high" still begins above 1.2 times the reference.
std::string WordSociometry(int value, int reference) {
  const long double v = value;
  const long double r = reference;
  std::string word;
  if (v <= 0.1L * r) word = "низкое значение";
  if (v > 0.1L * r && v <= 0.5L * r) word = "невысокое значение";
  if (v > 0.5L * r && v <= 1.2L * r) word = "среднее значение";
  if (v > 1.2L * r) word = "высокое значение";
  return word;
}

std::string WordAuthority(int value, int reference) {
  const long double v = value;
  const long double r = reference;
  std::string word;
  // A negative share (bad data) had no word: like a share of 0, no one chose the pupil.
  if (v <= 0) word = "наиболее распространенное значение";
  if (v > 0 && v <= 0.5L * r) word = "авторитет для нескольких одноклассников";
  if (v > 0.5L * r && v <= 1.2L * r) word = "заметный авторитет";
  if (v > 1.2L * r) word = "высокий авторитет среди одноклассников";
  return word;
}

std::string MinutesToHoursText(std::string_view minutes) {
  const int n = platform::ParseInteger(minutes);
  return Join({Num(n / 60), " ч ", Num(n % 60), " м"});
}

}  // namespace narrative
