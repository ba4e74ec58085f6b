// Every input of the narrative generators gets its sentence: swept over whole ranges (well past
// the 0..20 scale, negative values included), no result is empty where a sentence is expected,
// starts with a bare " (NN бл.)" frame, stops at "проявляют " or ends in "Таким образом".

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "narrative/attestationparagraphs.h"
#include "narrative/classparagraphs.h"
#include "narrative/pupilparagraphs.h"
#include "narrative/ratingwords.h"
#include "narrative/teacherphrases.h"
#include "danglingtext.h"
#include "separatorguard.h"

using namespace narrative;

namespace {

// Integer scores from well below to well above the 20-point scale.
std::vector<int> Scores() {
  // Gives 71 values, -25 through 45.
  std::vector<int> v;
  for (int n = -25; n <= 45; ++n) v.push_back(n);
  return v;
}

// Reals over `low`..`high` in steps of `step`, plus both neighbours of every value in `bounds`.
std::vector<double> Reals(double low, double high, double step, std::initializer_list<double> bounds) {
  std::vector<double> v;
  // The 1e-9 slack keeps `high` itself in the sweep when repeated additions of `step` drift
  // slightly past it.
  for (double x = low; x <= high + 1e-9; x += step) v.push_back(x);
  for (double b : bounds) {
    v.push_back(b);
    // nextafter toward -1e9 and 1e9 gives the doubles just below and just above b. A threshold is
    // therefore tried on both sides as well as at its own value: three extra values per bound.
    v.push_back(std::nextafter(b, -1e9));
    v.push_back(std::nextafter(b, 1e9));
  }
  return v;
}

// Pairs a generator's name with a closure that drives its whole sweep. An empty bare_opening means
// no prefix is checked.
struct Generator {
  std::string name;
  // Calls the generator over its swept domain; `check` gets the input as text and the result.
  std::function<void(const std::function<void(const std::string&, const std::string&)>&)> sweep;
  // Text a result must not start with: the frame left when the generator's phrase is missing.
  std::string bare_opening;
};

}  // namespace

TEST(NarrativeGaps, NoInputLeavesABareFrameOrACutSentence) {
  narrativetest::PointSeparator point;
  using Check = std::function<void(const std::string&, const std::string&)>;
  const auto ints = Scores();
  // These bounds are the decimal thresholds also checked in bounds_test. The step 0.01 over 0..6
  // gives about 601 values, plus 24 neighbours and bounds.
  const auto marks = Reals(0.0, 6.0, 0.01, {2.85, 3.4, 3.8, 4.0, 4.1, 4.2, 4.3, 4.4});
  // Steps of 0.25 over -3..24 give 109 values, plus 15 for the five bounds.
  const auto levels = Reals(-3.0, 24.0, 0.25, {8.0, 9.0, 10.0, 11.0, 13.0});
  const auto minutes = Reals(0.0, 45.0, 1.0, {32.0});
  const std::vector<int> shares = {-5, 0, 1, 4, 5, 9, 10, 24, 25, 26, 60, 100, 150};
  // Formats every argument with std::to_string and a trailing space, through a fold expression;
  // s(3, 0.5) gives "3 0.500000 ".
  auto s = [](auto... v) {
    std::string out;
    ((out += std::to_string(v) + " "), ...);
    return out;
  };

  // Each sweep captures the ranges above by reference, so they must outlive the loop below, which
  // they do within this test.
  const std::vector<Generator> generators = {
      {"TextChargeLine", [&](const Check& c) { for (int w : ints) c(s(w), TextChargeLine(w, 27)); }, " ("},
      {"TextChargeLineShort", [&](const Check& c) { for (int w : ints) c(s(w), TextChargeLineShort(w, 27)); }, " ("},
      {"TextInterest", [&](const Check& c) { for (int n : ints) c(s(n), TextInterest(n)); }, ""},
      {"TextInterestPup", [&](const Check& c) { for (int n : ints) c(s(n), TextInterestPup(n)); }, ""},
      {"TextInterestEffect",
       [&](const Check& c) {
         // Every integer score is tried with every real level: 71 times 124 calls.
         for (int n : ints)
           for (double x : levels) c(s(n, x), TextInterestEffect(n, "алгебре", x));
       },
       ""},
      {"TextPredmCharge",
       [&](const Check& c) {
         // attitude steps by 3 over -3..24, 10 values, so this sweep makes 71 × 28 × 10 = 19,880
         // calls.
         for (int w : ints)
           for (int level = -3; level <= 24; ++level)
             for (int attitude = -3; attitude <= 24; attitude += 3)
               c(s(w, level, attitude), TextPredmCharge(w, level, attitude, 30, "алгебре"));
       },
       ""},
      {"TextRelation",
       [&](const Check& c) {
         for (int r : ints)
           for (int strictness : ints) c(s(r, strictness), TextRelation(r, strictness));
       },
       "("},
      {"TextRelationShort", [&](const Check& c) { for (int r : ints) c(s(r), TextRelationShort(r)); }, ""},
      {"TextLessonLevel",
       [&](const Check& c) {
         // Only the level varies; 3 and 27.5 stay fixed for every call.
         for (int level : ints) c(s(level), TextLessonLevel(level, 3, 27.5));
       },
       " Эффективное"},
      {"TextLessonLevelShort",
       [&](const Check& c) {
         for (int level : ints) c(s(level), TextLessonLevelShort(level, 27.5));
       },
       " Эффективное"},
      {"TextRequirements", [&](const Check& c) { for (int q : ints) c(s(q), TextRequirements(q)); }, " для данного"},
      {"TextKnowledgeLoad", [&](const Check& c) { for (int k : ints) c(s(k), TextKnowledgeLoad(k)); }, ""},
      {"TextStrictness", [&](const Check& c) { for (int v : ints) c(s(v), TextStrictness(v)); }, " (строгость"},
      {"TextVerdict",
       [&](const Check& c) {
         for (int e : ints)
           for (int u : ints) {
             // Both rating inputs range over all 71 scores, 5,041 pairs.
             const std::string text = TextVerdict(e, u);
             // An empty rating word shows as a doubled blank before its bracket or "как".
             const bool word_missing = text.find("признать  как") != std::string::npos ||
                                       text.find("преподавателя  (") != std::string::npos ||
                                       text.find("-  (") != std::string::npos;
             // A text with a missing word is passed on as empty, so Fault reports it as "empty".
             c(s(e, u), word_missing ? "" : text);
           }
       },
       ""},
      {"WordLevel", [&](const Check& c) { for (int v : ints) c(s(v), WordLevel(v)); }, ""},
      {"WordKnowledge", [&](const Check& c) { for (int v : ints) c(s(v), WordKnowledge(v)); }, ""},
      {"WordNorm", [&](const Check& c) { for (int v : ints) c(s(v), WordNorm(v)); }, ""},
      {"WordSociometry",
       [&](const Check& c) {
         // 181 values by 126 ranks give 22,806 calls, reaching well past 100 on both axes.
         for (int v = -20; v <= 160; ++v)
           for (int r = -5; r <= 120; ++r) c(s(v, r), WordSociometry(v, r));
       },
       ""},
      {"WordAuthority",
       [&](const Check& c) {
         for (int v = -20; v <= 160; ++v)
           for (int r = -5; r <= 120; ++r) c(s(v, r), WordAuthority(v, r));
       },
       ""},
      {"TextClassDevelopment", [&](const Check& c) { for (int n : ints) c(s(n), TextClassDevelopment(n)); }, ""},
      {"TextClassDevelopmentPup", [&](const Check& c) { for (int n : ints) c(s(n), TextClassDevelopmentPup(n)); }, ""},
      {"TextClassDevelopmentShort",
       [&](const Check& c) { for (int n : ints) c(s(n), narrativetest::RightTrimmed(TextClassDevelopmentShort(n))); }, ""},
      {"TextClassMark", [&](const Check& c) { for (double x : marks) c(s(x), TextClassMark(x)); }, ""},
      {"TextClassCharge",
       [&](const Check& c) {
         for (int n : ints) {
           const std::string text = TextClassCharge(n);
           // Turning the bare head into "" makes Fault flag it as empty instead of passing it as
           // whole text.
           c(s(n), text.ends_with("бл.   ") ? "" : text);  // the head without an assessment
         }
       },
       ""},
      {"TextClassChargeShort", [&](const Check& c) { for (int n : ints) c(s(n), TextClassChargeShort(n)); }, ""},
      {"TextPupDevelopment", [&](const Check& c) { for (int n : ints) c(s(n), TextPupDevelopment(n)); }, " Оптимальный"},
      {"TextPupLag",
       [&](const Check& c) {
         // The difference runs over -30..30 with the second argument fixed at 11.
         for (int d = -30; d <= 30; ++d) c(s(d), TextPupLag(d, 11));
       },
       ""},
      {"TextPupKnowledge",
       [&](const Check& c) {
         for (int n : ints) {
           const std::string text = TextPupKnowledge(n);
           // Unlike the other mappings, this one blanks any text that does not end in a comma, so
           // a missing clause shows as "empty".
           c(s(n), text.ends_with(",") ? text : "");  // the paragraph ends with its clause's comma
         }
       },
       ""},
      {"TextPupCharge",
       [&](const Check& c) {
         // Sweeps the first argument over -20..300 around the fixed 100, 9 and 210.
         for (int p = -20; p <= 300; ++p) c(s(p), TextPupCharge(p, 100, 9, 210));
       },
       ""},
      {"TextPupInterest", [&](const Check& c) { for (int n : ints) c(s(n), TextPupInterest(n)); }, ""},
      {"TextPupMark",
       [&](const Check& c) {
         // Only the mark varies, over the real sweep with its threshold neighbours; 9 and 3.95
         // stay fixed.
         for (double b : marks) c(s(b), TextPupMark(9, b, 3.95));
       },
       ""},
      {"TextPupMarkInd",
       [&](const Check& c) {
         for (double b : marks) c(s(b), TextPupMarkInd(9, b, 3.95));
       },
       ""},
      {"TextPupReserve",
       [&](const Check& c) {
         // 28 × 10 × 10 × 49 = 137,200 calls, crossing the 32-minute bound from both sides.
         for (int k = -3; k <= 24; ++k)
           for (int h = -3; h <= 24; h += 3)
             for (int i = -3; i <= 24; i += 3)
               for (double x : minutes) c(s(k, h, i, x), TextPupReserve(k, h, i, x));
       },
       ""},
      {"TextPupCharacter",
       [&](const Check& c) {
         // Four nested loops over the 13 shares give 13^4 = 28,561 combinations, including
         // negative values and values above 100.
         for (int a : shares)
           for (int b : shares)
             for (int sport : shares)
               for (int d : shares) {
                 const std::string text = TextPupCharacter(a, b, sport, d);
                 // A text without its "Среди значимых" sentence is blanked, so it is reported as
                 // empty.
                 c(s(a, b, sport, d), text.find("Среди значимых") == std::string::npos ? "" : text);
               }
       },
       ""},
      {"TextAnxiety", [&](const Check& c) { for (int n : ints) c(s(n), TextAnxiety(n)); }, ""},
      {"TextAnxietyShort", [&](const Check& c) { for (int n : ints) c(s(n), TextAnxietyShort(n)); }, ""},
      {"TextTeacherPortrait",
       [&](const Check& c) {
         // 71 × 71 = 5,041 calls; the remaining four arguments stay fixed.
         for (int level : ints)
           for (int relations : ints) c(s(level, relations), TextTeacherPortrait(level, relations, 30, 40, "алгебре", "алгебры"));
       },
       ""},
      {"TextLessonEfficiency",
       [&](const Check& c) {
         for (int level : ints)
           for (int relations : ints)
             c(s(level, relations), TextLessonEfficiency(level, 30, relations, 0, 0, "Алгебра", "алгебры"));
       },
       ""},
  };

  // Faults are counted per generator, so one broken generator does not hide another's result.
  for (const Generator& g : generators) {
    int faults = 0;
    g.sweep([&](const std::string& input, const std::string& text) {
      std::string fault = narrativetest::Fault(text);
      // The prefix test runs only when Fault found nothing, so one text is never reported twice.
      if (fault.empty() && !g.bare_opening.empty() && text.starts_with(g.bare_opening)) fault = "no phrase before the frame";
      // At most the first three faults per generator are printed, with their inputs, to bound the
      // output; every fault is still counted.
      if (!fault.empty() && ++faults <= 3) ADD_FAILURE() << g.name << "(" << input << "): " << fault << ": \"" << text << "\"";
    });
    // Turns the total count into one failure naming the generator, even when only three faults
    // were printed.
    EXPECT_EQ(faults, 0) << g.name;
  }
}
