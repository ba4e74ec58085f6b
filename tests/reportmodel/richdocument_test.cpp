/*
 * Tests the rich document model: how text, rule, control and hotspot items open or continue
 * paragraphs, how checkpoints attach to the item that follows them, how jumps are numbered over
 * hotspots and jump-style text, how dump() quotes text and follows an embedded grid's cells,
 * per-cell grid looks, and loading of JPEG pictures. Most checks compare the dump() text, one line
 * per item, so a change to its format shows up in several expectations at once.
 */
#include "reportmodel/richdocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace reportmodel {
namespace {

// The dump writes p=+ for a continued item and the style number for an item that opens a
// paragraph. Item(i).paragraph_style still reports the style in force, so a continued item takes
// the style of the paragraph it joins: item 2 gets 1 from "b", and item 6 gets 1 from the first
// chart.
TEST(RichDocument, ParagraphsContinueOrOpen) {
  RichDocument doc;
  doc.AddTextItem("a", 0, kContinueParagraph);  // nothing to continue: opens paragraph 0
  doc.AddTextItem("b", 0, 1);
  doc.ContinueTextItem("c", 0);                  // stays in the centred paragraph
  doc.AddRuleItem(0x000000);
  // After a rule, kContinueParagraph opens a paragraph in style 0, just as it does on an empty
  // document.
  doc.AddTextItem("d", 0, kContinueParagraph);   // a rule cannot be continued
  doc.AddControlItem(std::make_shared<charts::Chart>(), 1);
  doc.AddControlItem(std::make_shared<charts::Chart>(), kContinueParagraph);
  EXPECT_EQ(doc.dump(),
            "text s=0 p=0 \"a\"\n"
            "text s=0 p=1 \"b\"\n"
            "text s=0 p=+ \"c\"\n"
            "rule color=#000000 width=3\n"
            "text s=0 p=0 \"d\"\n"
            "control chart p=1 400x250 \"\"\n"
            "control chart p=+ 400x250 \"\"\n");
  EXPECT_EQ(doc.Item(2).paragraph_style, 1);
  EXPECT_EQ(doc.Item(6).paragraph_style, 1);
}

// A checkpoint takes the index of the next item added. Several in a row share one index, and a
// checkpoint marked after the last item gets ItemCount(), which is one past the end. Callers that
// read Item(FindCheckpoint(...)) must therefore check the index against the count.
TEST(RichDocument, CheckpointsBelongToTheNextItem) {
  RichDocument doc;
  doc.AddTextItem("intro", 0, 0);
  doc.MarkCheckpoint("start");
  doc.MarkCheckpoint("also");
  doc.AddTextItem("heading", 2, 1);
  doc.MarkCheckpoint("end");
  EXPECT_EQ(doc.FindCheckpoint("start"), 1);
  EXPECT_EQ(doc.FindCheckpoint("also"), 1);
  EXPECT_EQ(doc.FindCheckpoint("end"), 2);  // after the last item
  EXPECT_EQ(doc.FindCheckpoint("missing"), -1);
  // CheckpointNames keeps marking order, and the dump interleaves each checkpoint at the place it
  // was marked.
  EXPECT_EQ(doc.CheckpointNames(), (std::vector<std::string>{"start", "also", "end"}));
  EXPECT_EQ(doc.dump(),
            "text s=0 p=0 \"intro\"\n"
            "checkpoint \"start\"\n"
            "checkpoint \"also\"\n"
            "text s=2 p=1 \"heading\"\n"
            "checkpoint \"end\"\n");
}

// Jump numbers follow the order items are added. Only hotspots and text whose style has the jump
// flag count; a tag alone does not make a jump, as item 3 shows. JumpItemNo and JumpIdOfItem map
// in opposite directions and both give -1 outside the known jumps.
TEST(RichDocument, JumpsAreHotspotsAndJumpStyleText) {
  auto sheet = std::make_shared<TextStyleSheet>(TextStyleSheet::ForReport(ReportSheet::Pupil));
  RichDocument doc(sheet);
  doc.AddHotspotItem(0, 0);                           // item 0, jump 0
  doc.ContinueTextItem("   0. ", 6);                  // item 1, not a jump
  // Style 4 of the pupil sheet carries the jump flag, so this tagged text becomes jump 1.
  doc.AddTaggedTextItem("Начало", 4, kContinueParagraph, 0);  // item 2, jump 1
  doc.AddTaggedTextItem("tagged, no link", 0, 0, 5);  // item 3: style 0 is no jump style
  doc.AddTaggedTextItem("Сайт", 5, 0, std::string("https://example.org"));  // item 4, jump 2
  EXPECT_EQ(doc.JumpCount(), 3);
  struct Case { int jump; int item; int style; Tag tag; };
  const Case cases[] = {
      {0, 0, kStyleHotspot, Tag{0}},
      {1, 2, 4, Tag{0}},
      {2, 4, 5, Tag{std::string("https://example.org")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jump);
    ASSERT_EQ(doc.JumpItemNo(c.jump), c.item);
    EXPECT_EQ(doc.JumpIdOfItem(c.item), c.jump);
    EXPECT_EQ(doc.ItemStyleNo(c.item), c.style);
    EXPECT_EQ(doc.ItemTag(c.item), c.tag);
  }
  EXPECT_EQ(doc.JumpItemNo(3), -1);
  EXPECT_EQ(doc.JumpItemNo(-1), -1);
  EXPECT_EQ(doc.JumpIdOfItem(3), -1);
  // An item index past the end gives an empty tag and does not throw.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(doc.ItemTag(99)));
}

TEST(RichDocument, DumpQuotesTexts) {
  // QuoteText escapes the quote, the backslash, CR, LF, tab and the control byte 0x01 (as \x01),
  // and leaves the UTF-8 bytes of Cyrillic text unchanged.
  EXPECT_EQ(QuoteText("a\"b\\c\r\n\td\x01"), "\"a\\\"b\\\\c\\r\\n\\td\\x01\"");
  EXPECT_EQ(QuoteText("Класс 7А"), "\"Класс 7А\"");
  // No tag gives an empty string, so the dump adds nothing. An int tag prints as tag=N, and a
  // string tag is quoted with the same escaping as QuoteText.
  EXPECT_EQ(TagText(Tag{}), "");
  EXPECT_EQ(TagText(Tag{12}), "tag=12");
  EXPECT_EQ(TagText(Tag{std::string("x\"y")}), "tag=\"x\\\"y\"");
}

// The document holds the grid through a shared pointer, so dump() reads the cells at dump time and
// a cell changed after adding shows in the next dump. Only the prefix up to "#" is checked,
// because what follows it depends on the cells.
TEST(RichDocument, EmbeddedGridDumpFollowsItsCells) {
  RichDocument doc;
  auto grid = std::make_shared<GridControl>();
  grid->grid = grids::StringGrid(2, 2);
  grid->grid.SetCell(1, 1, "7");
  grid->width = 200;
  grid->height = 50;
  doc.AddControlItem(grid, 1);
  const std::string before = doc.dump();
  EXPECT_EQ(before.rfind("control grid p=1 200x50 2x2 #", 0), 0u) << before;
  grid->grid.SetCell(1, 1, "8");
  EXPECT_NE(doc.dump(), before);
}

// Look returns a default CellLook for any cell never set, including one outside the grid (5, 5).
// SetLook throws out_of_range for column 3 of a 3-column grid. ColWidth falls back to 64 for a
// column past the end of col_widths.
TEST(RichDocument, GridLooks) {
  GridControl g;
  g.grid = grids::StringGrid(3, 2);
  EXPECT_EQ(g.Look(1, 1), CellLook{});
  CellLook bold;
  bold.bold = true;
  bold.alignment = CellAlignment::Center;
  g.SetLook(2, 1, bold);
  EXPECT_EQ(g.Look(2, 1), bold);
  EXPECT_EQ(g.Look(1, 1), CellLook{});
  EXPECT_EQ(g.Look(5, 5), CellLook{});
  EXPECT_THROW(g.SetLook(3, 0, bold), std::out_of_range);
  g.col_widths = {100};
  EXPECT_EQ(g.ColWidth(0), 100);
  EXPECT_EQ(g.ColWidth(1), 64);
}

// Writes the bytes in binary mode into the system temp directory and returns the full path; the
// caller removes the file.
std::string WriteFile(const std::string& name, const std::string& bytes) {
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

TEST(RichDocument, LoadJpegPicture) {
  // Start marker, an APP0 segment, a progressive frame header of 3 × 2, the end marker.
  const std::string jpeg(
      "\xFF\xD8\xFF\xE0\x00\x04\x4A\x46\xFF\xC2\x00\x0B\x08\x00\x02\x00\x03\x01\x01\x11\x00\xFF\xD9",
      23);
  // Only the complete file is accepted; text, an empty file, a file cut short and a file without a
  // frame header all give no value. On success, name is the bare file name rather than the path,
  // width and height are the 3 × 2 of the frame header, and bytes holds the whole file.
  struct Case { const char* name; std::string bytes; bool ok; };
  const Case cases[] = {
      {"talveria_pic_ok.jpg", jpeg, true},
      {"talveria_pic_text.jpg", "not a picture at all", false},
      {"talveria_pic_empty.jpg", "", false},
      {"talveria_pic_cut.jpg", jpeg.substr(0, 12), false},
      {"talveria_pic_nosof.jpg", std::string("\xFF\xD8\xFF\xDA\x00\x02\xFF\xD9", 8), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = WriteFile(c.name, c.bytes);
    auto picture = LoadJpegPicture(path);
    EXPECT_EQ(picture.has_value(), c.ok);
    if (picture) {
      EXPECT_EQ(picture->name, c.name);
      EXPECT_EQ(picture->width, 3);
      EXPECT_EQ(picture->height, 2);
      EXPECT_EQ(picture->bytes, c.bytes);
    }
    std::filesystem::remove(path);
  }
  // A missing path and a directory both give no value rather than an exception.
  EXPECT_FALSE(LoadJpegPicture("/nonexistent/talveria/CoverPup.jpg").has_value());
  EXPECT_FALSE(LoadJpegPicture(std::filesystem::temp_directory_path().string()).has_value());
}

}  // namespace
}  // namespace reportmodel
