/*
 * Checks the starting state of ClassModel, that its per-pupil tables are large enough for the
 * largest class, and the letters ClassLetter returns for indices 0 to 11.
 */
#include "classdata/classmodel.h"

#include <gtest/gtest.h>

using namespace classdata;

TEST(ClassModel, StartsZeroedButSubjectCount) {
  ClassModel m;
  EXPECT_EQ(m.SubjectCount, 10);
  EXPECT_EQ(m.RestrictionsLifted, 0);
  EXPECT_EQ(m.PupilCount, 0);
  EXPECT_EQ(m.DataVersion, 0);
  EXPECT_TRUE(m.PupilKey.empty());
  for (const auto& g : m.GradeCounts) EXPECT_EQ(g, MarkCounts{});
  // The loops run to kSubjectSlots and kMaxPupils inclusive, so each table checked must hold one
  // entry more than its bound, index 0 included.
  for (int s = 0; s <= kSubjectSlots; ++s) {
    EXPECT_EQ(m.SubjectMark5[s], 0);
    for (double v : m.TeacherTable[s]) EXPECT_EQ(v, 0);
  }
  for (int p = 0; p <= kMaxPupils; ++p) {
    EXPECT_EQ(m.PupilMeanMark[p], 0);
    EXPECT_EQ(m.DailyHomeLoad[p], 0);
    EXPECT_TRUE(m.PupilNumberKeys[p].empty());
    EXPECT_EQ(m.PupilHomeMinutes[p][kAlgebra], 0);
  }
}

TEST(ClassModel, LargeClassFitsEveryPupilTable) {
  ClassModel m;
  // Each pass writes at the pupil count itself, up to kMaxPupils, which must stay in range; the
  // size check ties PupilIndicators to kMaxPupils + 1 rows.
  for (int pupils : {30, 35, kMaxPupils}) {
    m.PupilCount = pupils;
    m.DailyHomeLoad[pupils] = 1;
    m.PupilNumberKeys[pupils] = "k";
    m.PupilIndicators[pupils][16] = 1;
    m.PupilPsychology[pupils][14] = 1;
    m.ExamRecommendation[pupils][kSubjectSlots] = 19.0;
    EXPECT_EQ(m.PupilIndicators.size(), static_cast<size_t>(kMaxPupils + 1));
  }
}

TEST(ClassModel, ClassLetters) {
  const char* letters[] = {"", "А", "Б", "В", "Г", "Д", "Е", "Ж", "З", "И", "К", ""};
  for (int i = 0; i <= 11; ++i) EXPECT_EQ(ClassLetter(i), letters[i]) << i;
}
