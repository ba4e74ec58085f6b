/*
 * Builds the demo report and compares the text dumps of its contents view and document view with
 * the fixed dumps below, item by item. The cover picture is a tiny file written to the temp folder
 * before the build and removed right after. Missing that file must drop only the picture item and
 * leave every other line as it was. The contents view's tags are also checked against the
 * document's checkpoints, so a contents entry cannot point at a checkpoint the document lacks.
 */
#include "fixtures/demodocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using fixtures::BuildDemoReport;
using fixtures::DemoReport;

// The smallest file the picture reader takes: start marker, a baseline frame header of
// 640 × 480 and the end marker.
std::string WriteJpegHeader(const std::string& name) {
  // The file name shows up in the document dump, so callers must pass the name that kDocument's
  // picture line expects.
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  const unsigned char bytes[] = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x01, 0xE0, 0x02, 0x80,
                                 0x03, 0x01, 0x22, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01,
                                 0xFF, 0xD9};
  // The stream is a temporary, so it is closed when this statement ends and the file is complete
  // before the path is returned.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
  return path;
}

// Expected dump of rvTop, one item per line. Each hotspot tag from 0 to 3 is followed by its
// number and a caption that carries the same tag.
const char kContents[] = R"dump(text s=0 p=0 "     "
text s=0 p=0 "     "
text s=6 p=+ "                       ОГЛАВЛЕНИЕ: "
rule color=#808080 width=3
text s=0 p=0 "     "
text s=0 p=0 "     "
hotspot p=0 tag=0
text s=6 p=+ "   0. "
text s=4 p=+ tag=0 "В начало отчета"
hotspot p=0 tag=1
text s=6 p=+ "   1. "
text s=4 p=+ tag=1 "Таблица показателей"
hotspot p=0 tag=2
text s=6 p=+ "   2. "
text s=4 p=+ tag=2 "Диаграммы"
hotspot p=0 tag=3
text s=6 p=+ "   3. "
text s=4 p=+ tag=3 "Заключение"
text s=0 p=0 "     "
text s=0 p=0 "     "
rule color=#808080 width=3
)dump";

// Expected dump of RichView1. Its first line is the only picture item, and MissingPictureIsLeftOut
// drops exactly that line to get its own expected dump.
const char kDocument[] = R"dump(picture p=1 "talveria_demo_cover.jpg" 640x480
text s=0 p=0 ""
checkpoint "start"
text s=0 p=1 "  МОНИТОРИНГ КАЧЕСТВА ОБРАЗОВАНИЯ (образец отчета)"
rule color=#808080 width=3
text s=0 p=0 "     "
text s=3 p=0 "ДОМАШНЯЯ НАГРУЗКА"
text s=0 p=+ " - среднее время подготовки учащегося к уроку, выраженное в минутах."
text s=0 p=+ " Значения приведены для класса в целом."
text s=2 p=1 " Полезные ссылки:"
text s=0 p=0 "     "
text s=7 p=+ tag="https://ru.wikipedia.org/wiki/Мониторинг_качества_образования" "Ссылка на интернет энциклопедии по мониторингу качества образования"
text s=0 p=0 "     "
text s=7 p=+ tag="https://ru.wikipedia.org/wiki/ЗУЛТ" "Ссылка на интернет энциклопедии по данной работе"
text s=0 p=0 "  Абзац пояснений номер 1: результаты представлены в 20-балльной шкале, где 10 баллов соответствуют среднестатистическому показателю по стране."
text s=0 p=0 "  Абзац пояснений номер 2: результаты представлены в 20-балльной шкале, где 10 баллов соответствуют среднестатистическому показателю по стране."
text s=0 p=0 "  Абзац пояснений номер 3: результаты представлены в 20-балльной шкале, где 10 баллов соответствуют среднестатистическому показателю по стране."
text s=0 p=0 "  Абзац пояснений номер 4: результаты представлены в 20-балльной шкале, где 10 баллов соответствуют среднестатистическому показателю по стране."
text s=0 p=0 "  Абзац пояснений номер 5: результаты представлены в 20-балльной шкале, где 10 баллов соответствуют среднестатистическому показателю по стране."
text s=0 p=0 "  Абзац пояснений номер 6: результаты представлены в 20-балльной шкале, где 10 баллов соответствуют среднестатистическому показателю по стране."
checkpoint "Table"
text s=2 p=1 "1. ТАБЛИЦА ПОКАЗАТЕЛЕЙ"
rule color=#000000 width=3
control grid p=1 420x100 3x4 #efd9077f
text s=0 p=0 ""
checkpoint "Charts"
text s=2 p=1 "2. ДИАГРАММЫ"
text s=0 p=0 "     "
control chart p=1 690x150 "Распределение среднего времени подготовки домашнего задания (в минутах) по предметам" bar:0,bar:8#e3ceb2bf,bar:0,line:0
text s=0 p=0 "  Распределение учащихся класса по времени подготовки."
text s=0 p=0 "  Как видим школьник занял 5-ое место среди 6 учащихся класса с которыми проводились исследование."
text s=0 p=0 ""
control chart p=1 690x150 "Распределение учащихся по времени подготовки домашнего задания" bar:0,bar:6#1b4ece48,bar:0,line:6#3568e5fd
control chart p=1 300x230 "Структура нагрузки в классе" pie:4#aee80a73
control chart p=+ 300x230 "Структура нагрузки по стране" pie:4#ae56fc31
control chart p=1 690x200 "Оценка/общероссийская среднестатистическая оценка" bar:4#d40bf42a,bar:4#34f3be06,avg(0),avg(1)
control chart p=1 400x297 "Профессиональные наклонности." hbar:3#35b7ec62
rule color=#808080 width=3
checkpoint "TheEnd"
text s=2 p=1 "3. ЗАКЛЮЧЕНИЕ"
text s=0 p=0 "  Отчет сформирован программно."
)dump";

// The picture file is deleted before the dumps are taken, so its 640x480 size must already have
// been read while the report was built.
TEST(DemoDocument, Dump) {
  const std::string picture = WriteJpegHeader("talveria_demo_cover.jpg");
  const DemoReport demo = BuildDemoReport(picture);
  std::filesystem::remove(picture);
  EXPECT_EQ(demo.views.rvTop.dump(), kContents);
  EXPECT_EQ(demo.views.RichView1.dump(), kDocument);
  EXPECT_EQ(demo.views.rvTop.FormatCount(), 1);
  EXPECT_EQ(demo.views.RichView1.FormatCount(), 1);
  // Every contents tag has its checkpoint in the document.
  for (const std::string& name : demo.checkpoint_by_tag) {
    // A negative result from FindCheckpoint counts as a missing checkpoint, for example a tag that
    // names "Table" when the document holds only "start".
    EXPECT_GE(demo.views.RichView1.FindCheckpoint(name), 0) << name;
  }
}

// No file exists under this folder, so the build gets no picture to place.
TEST(DemoDocument, MissingPictureIsLeftOut) {
  const DemoReport demo = BuildDemoReport("/nonexistent/talveria/CoverPup.jpg");
  const std::string dump = demo.views.RichView1.dump();
  EXPECT_EQ(dump.find("picture"), std::string::npos);
  // Cutting at the first newline removes only the picture line. The empty text item that followed
  // it stays as the new first line.
  EXPECT_EQ(dump, std::string(kDocument).substr(std::string(kDocument).find('\n') + 1));
}

}  // namespace
