/*
 * Checks online::DecodePupilCode against tables of codes: which class fields come out of the first
 * eight characters, how the characters after them split into a teacher part or a pupil key by
 * their count, and which codes it refuses. Each assertion streams its code, so a failing row names
 * itself.
 */
#include "online/pupilcode.h"

#include <gtest/gtest.h>

namespace {

using online::DecodePupilCode;

// Traced from the rows: "620000011234" gives school "0000" as "0", grade character '0' as 10 and
// letter '1' as 1, while "471203131234" shows '1' read as 11. The region may be any two
// characters, as "Ря" shows.
TEST(PupilCode, ClassPartDecoding) {
  const struct {
    const char* code;
    const char* region;
    const char* school_text;
    int grade;
    int letter;
    const char* class_code;
  } cases[] = {
      {"620045921234", "62", "45", 9, 2, "62004592"},     {"620000011234", "62", "0", 10, 1, "62000001"},
      {"471203131234", "47", "1203", 11, 3, "47120313"},  {"470108611234", "47", "108", 6, 1, "47010861"},
      {"990005571234", "99", "5", 5, 7, "99000557"},      {"990050791234", "99", "50", 7, 9, "99005079"},
      {"Ря0045921234", "Ря", "45", 9, 2, "Ря004592"},     {"62004500123456", "62", "45", 10, 0, "62004500"},
  };
  for (const auto& c : cases) {
    const auto parts = DecodePupilCode(c.code);
    ASSERT_TRUE(parts) << c.code;
    EXPECT_EQ(parts->region, c.region) << c.code;
    EXPECT_EQ(parts->school_text, c.school_text) << c.code;
    EXPECT_EQ(parts->grade, c.grade) << c.code;
    EXPECT_EQ(parts->letter_index, c.letter) << c.code;
    EXPECT_EQ(parts->class_code, c.class_code) << c.code;
  }
}

// Counting characters after the eight class characters: four or five form the teacher part, six
// form neither, seven to nine form the pupil key, and ten again form neither, yet the code still
// decodes.
TEST(PupilCode, PersonPartByLength) {
  const struct {
    const char* code;
    const char* teacher_part;
    bool has_pupil_key;
    const char* pupil_key;
  } cases[] = {
      {"620045925263", "5263", false, ""},
      {"6200459252625", "52625", false, ""},
      {"62004592071234", "", false, ""},
      {"620045921234567", "", true, "1234567"},
      {"6200459212345678", "", true, "12345678"},
      {"62004592123456789", "", true, "123456789"},
      {"620045921234567 ", "", true, "1234567 "},  // a blank typed after the key belongs to it
      {"620045921234567890", "", false, ""},
  };
  for (const auto& c : cases) {
    const auto parts = DecodePupilCode(c.code);
    ASSERT_TRUE(parts) << c.code;
    EXPECT_EQ(parts->teacher_part, c.teacher_part) << c.code;
    EXPECT_EQ(parts->has_pupil_key, c.has_pupil_key) << c.code;
    EXPECT_EQ(parts->pupil_key, c.pupil_key) << c.code;
  }
}

// Lengths are counted in characters, not bytes, as the Cyrillic eleven-character code shows. S3 to
// S8 mark the position, counted from one, of the single non-digit that makes each code fail.
TEST(PupilCode, RefusedCodes) {
  const char* const codes[] = {
      "",
      "62004592123",    // 11 characters
      "Ря004592абв",    // 11 characters, more bytes
      "62a045921234",   // S3
      "620b45921234",   // S4
      "6200/5921234",   // S5
      "62004?921234",   // S6
      "620045x21234",   // S7: the grade
      "6200459.1234",   // S8: the letter
      "62 045921234",
      "62004Я921234",
  };
  for (const char* code : codes) EXPECT_FALSE(DecodePupilCode(code)) << code;
}

}  // namespace
