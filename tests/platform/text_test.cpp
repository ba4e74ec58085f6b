/*
 * Exercises platform text helpers that measure UTF-8 strings in characters, split lines, and
 * convert between UTF-8 and the CP1251 and CP866 code pages. Also checks which link targets the
 * opener accepts and how RecordingUi replays scripted dialog answers.
 */
#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "platform/recordingui.h"
#include "platform/text.h"
#include "platform/textlines.h"

using namespace platform;

// "Алгебра" is 7 letters but 14 UTF-8 bytes, so a byte count would give 14.
TEST(Text, CountsCharactersNotBytes) {
  EXPECT_EQ(CharCount("Алгебра"), 7u);
  // Padding 7 characters out to 11 adds 4 spaces.
  EXPECT_EQ(PadRight("Алгебра", 11), "Алгебра    ");
  EXPECT_EQ(CharCount(PadRight("Информатика", 11)), 11u);
  // The input has 21 characters; cutting to 20 drops the final letter.
  EXPECT_EQ(CutToWidth("дополнительного языка", 20), "дополнительного язык");
  EXPECT_EQ(PadLeft("5", 3), "  5");
  // Positions are character indices: "Класс " fills 0–5, so index 6 starts at "7".
  EXPECT_EQ(CharSubstr("Класс 7Б", 6, 2), "7Б");
}

TEST(Text, SplitsLinesAtLfOrCrLf) {
  using Lines = std::vector<std::string>;
  const struct {
    const char* text;
    Lines lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},  // a final line end adds no empty line
      {"a\nb\n\n", {"a", "b", ""}},
      {"a", {"a"}},
      {"", {}},
      {"a\rb", {"a\rb"}},  // a lone CR ends no line
  };
  for (const auto& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

TEST(Codepage, RoundTripsCyrillic) {
  const std::string cp1251 = "\xC0\xEB\xE3\xE5\xE1\xF0\xE0";  // "Алгебра"
  EXPECT_EQ(codepage::Cp1251ToUtf8(cp1251), "Алгебра");
  EXPECT_EQ(codepage::Utf8ToCp1251("Алгебра"), cp1251);
  EXPECT_EQ(codepage::Cp866ToUtf8("\x88\xA2\xA0\xAD"), "Иван");
  // The snowman has no CP1251 byte and becomes '?'.
  EXPECT_EQ(codepage::Utf8ToCp1251("a€☃b"), "a\x88?b");  // the euro sign exists in CP1251
  EXPECT_EQ(codepage::Cp1251ToUtf8(""), "");
}

TEST(Codepage, EveryCp1251ByteSurvivesAReadAndAWrite) {
  std::string all;
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    const std::string text = codepage::Cp1251ToUtf8(one);
    // Only the '?' byte itself may decode to "?", because '?' also marks an unmappable character.
    if (b != '?') {
      EXPECT_NE(text, "?") << "byte " << b;
    }
    EXPECT_EQ(codepage::Utf8ToCp1251(text), one) << "byte " << b;
    all += one;
  }
  EXPECT_EQ(codepage::Utf8ToCp1251(codepage::Cp1251ToUtf8(all)), all);
  // Three UTF-8 bytes for each byte: the result outgrows its first buffer.
  const std::string euros(1000, '\x88');
  // Each 0x88 byte decodes to a three-byte euro sign, so 1000 bytes become 3000.
  EXPECT_EQ(codepage::Cp1251ToUtf8(euros).size(), 3000u);
  EXPECT_EQ(codepage::Utf8ToCp1251(codepage::Cp1251ToUtf8(euros)), euros);
  // The byte that CP1251 leaves undefined reads as U+0098, among other text too.
  EXPECT_EQ(codepage::Cp1251ToUtf8("\xC0\x98" "b"), "А\u0098b");
  EXPECT_EQ(codepage::Utf8ToCp1251("А\u0098b"), "\xC0\x98" "b");
}

TEST(Opener, OnlyWebAddressesAndProgramFiles) {
  const struct { const char* target; bool ok; } cases[] = {
      {"https://ru.wikipedia.org/wiki/Школа", true},
      {"HTTP://127.0.0.1:8017/a.pdf", true},
      {"ftp://host/file", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"/etc/passwd", false},
      {"/opt/talveria/media/help.pdf", true},
      {"media/help.pdf", true},
      {"../outside.pdf", false},
  };
  // Only http or https (scheme in any letter case) or paths inside the program folder pass.
  // Relative paths are taken from that folder, so "../" leads outside it and is refused.
  for (const auto& c : cases) EXPECT_EQ(IsOpenableTarget(c.target, "/opt/talveria"), c.ok) << c.target;
}

TEST(RecordingUi, RecordsAndAnswersDialogs) {
  RecordingUi ui;
  ui.InfoMessage("Ошибка");
  // Answers are used in order: a path answers true, an empty answer false, and once the list runs
  // out every dialog answers false.
  ui.dialog_answers = {"/tmp/a.txt", ""};
  DialogRequest a, b, c;
  EXPECT_TRUE(ui.RunDialog(a));
  EXPECT_EQ(a.path, "/tmp/a.txt");
  EXPECT_FALSE(ui.RunDialog(b));
  EXPECT_FALSE(ui.RunDialog(c));
  EXPECT_EQ(ui.messages, std::vector<std::string>{"Ошибка"});
  // Every dialog is recorded, even the one with no answer left, and none of them adds a message.
  EXPECT_EQ(ui.dialogs.size(), 3u);
}
