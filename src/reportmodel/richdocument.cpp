/*
 * Implements the report document model: every Add method goes through Append, which decides
 * whether the new item opens a paragraph and hands it the checkpoint names marked since the last
 * item. Jump numbering is not stored: IsJumpItem is worked out again from the style sheet on each
 * query, and the counting methods scan the item list each time. dump renders the items as the
 * canonical text, using QuoteText, TagText and small helpers for each field. LoadJpegPicture reads
 * a file whole and takes its pixel size from the JPEG frame header found by JpegSize.
 */
#include "reportmodel/richdocument.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/numbertext.h"

namespace reportmodel {

using platform::IntegerText;

namespace {

// Only the low 24 bits are written, so any higher bits of the colour are dropped; 8 bytes hold
// "#", six hex digits and the terminator, e.g. 0x808080 gives "#808080".
std::string ColorText(grids::Color color) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(color & 0xFFFFFF));
  return buf;
}

// A continuing item always shows "p=+", even though Append copied the previous item's paragraph
// style into it.
std::string ParagraphText(const DocumentItem& item) {
  return item.new_paragraph ? "p=" + IntegerText(item.paragraph_style) : std::string("p=+");
}

// The size comes first and a separator byte follows each cell and each row, so text moved from one
// cell into its neighbour still changes the hashed bytes.
std::string GridHash(const grids::StringGrid& grid) {
  std::string bytes = IntegerText(grid.ColCount()) + "x" + IntegerText(grid.RowCount()) + "\x1e";
  for (int r = 0; r < grid.RowCount(); ++r) {
    for (int c = 0; c < grid.ColCount(); ++c) {
      bytes += grid.Cell(c, r);
      bytes += '\x1f';
    }
    bytes += '\x1e';
  }
  return charts::HashText(bytes);
}

// The pixel size in a JPEG's frame header (SOF0..SOF15 but DHT, JPG and DAC), or false.
bool JpegSize(const std::string& b, int& width, int& height) {
  // Casting to unsigned char keeps comparisons with 0xFF correct where plain char is signed.
  auto byte = [&](size_t i) { return static_cast<unsigned char>(b[i]); };
  if (b.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) return false;
  size_t i = 2;
  // The loop runs only while the two length bytes at i+2 and i+3 exist; a segment whose length
  // runs past the end leaves the loop and gives false.
  while (i + 3 < b.size()) {
    if (byte(i) != 0xFF) return false;
    unsigned char marker = byte(i + 1);
    // A 0xFF after 0xFF is fill: step one byte and read the marker again.
    if (marker == 0xFF) {
      ++i;
      continue;
    }
    // These markers carry no length field, so only the two marker bytes are skipped.
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      i += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return false;  // no frame header before the data
    // The big-endian length counts its own two bytes but not the marker, hence the step of 2 +
    // length below; an APP segment of length 16 at i=2 moves i to 20.
    const size_t length = (static_cast<size_t>(byte(i + 2)) << 8) | byte(i + 3);
    if (length < 2) return false;
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      // After the length comes a precision byte at i+4, then height at i+5..6 and width at i+7..8,
      // so byte i+8 must exist and the segment must be at least 7 long.
      if (i + 8 >= b.size() || length < 7) return false;
      height = (byte(i + 5) << 8) | byte(i + 6);
      width = (byte(i + 7) << 8) | byte(i + 8);
      return width > 0 && height > 0;
    }
    i += 2 + length;
  }
  return false;
}

// Lets ItemTag return a reference for an item number that is out of range.
const Tag kNoTag{};

}  // namespace

// Cells outside the grid, or beyond a looks vector that is empty or shorter than the grid, get a
// shared default; e.g. column 2 of row 1 in an 8-column grid reads looks[10].
const CellLook& GridControl::Look(int col, int row) const {
  static const CellLook kDefault{};
  if (col < 0 || row < 0 || col >= grid.ColCount() || row >= grid.RowCount()) return kDefault;
  const size_t i = static_cast<size_t>(row) * static_cast<size_t>(grid.ColCount()) +
                   static_cast<size_t>(col);
  if (i >= looks.size()) return kDefault;
  return looks[i];
}

void GridControl::SetLook(int col, int row, const CellLook& look) {
  if (col < 0 || row < 0 || col >= grid.ColCount() || row >= grid.RowCount()) {
    throw std::out_of_range("grid cell look");
  }
  // Resizing on each call sizes an empty vector fully on the first SetLook, filling every other
  // cell with the default look.
  looks.resize(static_cast<size_t>(grid.ColCount()) * static_cast<size_t>(grid.RowCount()));
  looks[static_cast<size_t>(row) * static_cast<size_t>(grid.ColCount()) +
        static_cast<size_t>(col)] = look;
}

// Negative columns and columns past the explicit widths both fall back to default_col_width.
int GridControl::ColWidth(int col) const {
  if (col >= 0 && static_cast<size_t>(col) < col_widths.size()) return col_widths[static_cast<size_t>(col)];
  return default_col_width;
}

RichDocument::RichDocument() : RichDocument(std::make_shared<TextStyleSheet>()) {}

RichDocument::RichDocument(std::shared_ptr<TextStyleSheet> styles) : styles_(std::move(styles)) {
  // A null sheet is replaced so that Styles() and IsJumpItem can always dereference styles_.
  if (!styles_) styles_ = std::make_shared<TextStyleSheet>();
}

DocumentItem& RichDocument::Append(ItemKind kind, int paragraph_style) {
  DocumentItem item;
  item.kind = kind;
  // A continuation joins the previous item's paragraph and inherits its style, unless the document
  // is empty or either item is a rule; then it opens a paragraph of style 0. AddTextItem("x", 0,
  // -1) on an empty document gives new_paragraph with style 0.
  if (paragraph_style < 0 && !items_.empty() && kind != ItemKind::Rule &&
      items_.back().kind != ItemKind::Rule) {
    item.new_paragraph = false;
    item.paragraph_style = items_.back().paragraph_style;
  } else {
    item.new_paragraph = true;
    item.paragraph_style = paragraph_style < 0 ? 0 : paragraph_style;
  }
  item.checkpoints = std::move(pending_checkpoints_);
  // A moved-from vector is valid but unspecified, so it is cleared before the next MarkCheckpoint
  // adds to it.
  pending_checkpoints_.clear();
  items_.push_back(std::move(item));
  // The returned reference is valid only until the next push_back.
  return items_.back();
}

void RichDocument::AddTextItem(const std::string& text, int text_style, int paragraph_style) {
  DocumentItem& item = Append(ItemKind::Text, paragraph_style);
  item.text = text;
  item.text_style = text_style;
}

void RichDocument::ContinueTextItem(const std::string& text, int text_style) {
  AddTextItem(text, text_style, kContinueParagraph);
}

void RichDocument::AddTaggedTextItem(const std::string& text, int text_style, int paragraph_style,
                                     Tag tag) {
  DocumentItem& item = Append(ItemKind::Text, paragraph_style);
  item.text = text;
  item.text_style = text_style;
  item.tag = std::move(tag);
}

void RichDocument::AddRuleItem(grids::Color color, int width) {
  // Passing 0 makes the rule open a block, and the rule check in Append keeps the next item from
  // continuing it.
  DocumentItem& item = Append(ItemKind::Rule, 0);
  item.rule = RuleItem{color, width};
}

void RichDocument::MarkCheckpoint(const std::string& name) { pending_checkpoints_.push_back(name); }

void RichDocument::AddHotspotItem(int paragraph_style, Tag tag) {
  DocumentItem& item = Append(ItemKind::Hotspot, paragraph_style);
  item.tag = std::move(tag);
}

void RichDocument::AddPictureItem(std::shared_ptr<const Picture> picture, int paragraph_style) {
  // The null checks matter because dump dereferences picture unconditionally.
  if (!picture) throw std::invalid_argument("picture item without a picture");
  DocumentItem& item = Append(ItemKind::Picture, paragraph_style);
  item.picture = std::move(picture);
}

void RichDocument::AddControlItem(std::shared_ptr<charts::Chart> chart, int paragraph_style) {
  if (!chart) throw std::invalid_argument("control item without a chart");
  DocumentItem& item = Append(ItemKind::Control, paragraph_style);
  item.chart = std::move(chart);
}

void RichDocument::AddControlItem(std::shared_ptr<GridControl> grid, int paragraph_style) {
  if (!grid) throw std::invalid_argument("control item without a grid");
  DocumentItem& item = Append(ItemKind::Control, paragraph_style);
  item.grid = std::move(grid);
}

bool RichDocument::IsJumpItem(int item_no) const {
  if (item_no < 0 || item_no >= ItemCount()) return false;
  const DocumentItem& item = items_[static_cast<size_t>(item_no)];
  if (item.kind == ItemKind::Hotspot) return true;
  if (item.kind != ItemKind::Text) return false;
  // A text style number outside the sheet counts as no jump rather than throwing.
  if (item.text_style < 0 || item.text_style >= styles_->TextStyleCount()) return false;
  return styles_->TextStyleAt(item.text_style).jump;
}

int RichDocument::JumpCount() const {
  int count = 0;
  for (int i = 0; i < ItemCount(); ++i) count += IsJumpItem(i) ? 1 : 0;
  return count;
}

// With items [jump text, rule, hotspot], jump 1 is item 2; changing a style's jump flag renumbers
// every later jump.
int RichDocument::JumpItemNo(int jump_id) const {
  if (jump_id < 0) return -1;
  int id = 0;
  for (int i = 0; i < ItemCount(); ++i) {
    if (!IsJumpItem(i)) continue;
    if (id == jump_id) return i;
    ++id;
  }
  return -1;
}

int RichDocument::JumpIdOfItem(int item_no) const {
  if (!IsJumpItem(item_no)) return -1;
  int id = 0;
  for (int i = 0; i < item_no; ++i) id += IsJumpItem(i) ? 1 : 0;
  return id;
}

int RichDocument::ItemStyleNo(int item_no) const {
  // Item uses at(), so an out-of-range number throws std::out_of_range here, unlike ItemTag.
  const DocumentItem& item = Item(item_no);
  switch (item.kind) {
    case ItemKind::Text: return item.text_style;
    case ItemKind::Rule: return kStyleRule;
    case ItemKind::Hotspot: return kStyleHotspot;
    case ItemKind::Picture: return kStylePicture;
    case ItemKind::Control: return kStyleControl;
  }
  // Reached only for a value outside the listed enumerators.
  return kStyleRule;
}

const Tag& RichDocument::ItemTag(int item_no) const {
  if (item_no < 0 || item_no >= ItemCount()) return kNoTag;
  return items_[static_cast<size_t>(item_no)].tag;
}

// Items are searched before the pending names, so a name also marked after the last item still
// resolves to the earlier item.
int RichDocument::FindCheckpoint(const std::string& name) const {
  for (int i = 0; i < ItemCount(); ++i) {
    for (const std::string& c : items_[static_cast<size_t>(i)].checkpoints) {
      if (c == name) return i;
    }
  }
  for (const std::string& c : pending_checkpoints_) {
    if (c == name) return ItemCount();
  }
  return -1;
}

std::vector<std::string> RichDocument::CheckpointNames() const {
  std::vector<std::string> names;
  for (const DocumentItem& item : items_) {
    names.insert(names.end(), item.checkpoints.begin(), item.checkpoints.end());
  }
  names.insert(names.end(), pending_checkpoints_.begin(), pending_checkpoints_.end());
  return names;
}

std::string TagText(const Tag& tag) {
  if (const int* n = std::get_if<int>(&tag)) return "tag=" + IntegerText(*n);
  if (const std::string* s = std::get_if<std::string>(&tag)) return "tag=" + QuoteText(*s);
  // For an empty tag the result is empty, and dump then leaves the tag field out.
  return {};
}

std::string QuoteText(const std::string& text) {
  std::string out = "\"";
  // Bytes from 0x80 up, such as UTF-8 Cyrillic, pass through unchanged; only bytes below 0x20 and
  // 0x7F are escaped, so "a\tb" becomes "a\\tb" in quotes.
  for (unsigned char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\x%02X", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

std::string RichDocument::dump() const {
  std::string out;
  auto line = [&out](const std::string& text) { out += text + "\n"; };
  for (const DocumentItem& item : items_) {
    // An item's checkpoints are written on the lines just before it, matching how MarkCheckpoint
    // attaches names to the next item.
    for (const std::string& c : item.checkpoints) line("checkpoint " + QuoteText(c));
    const std::string tag = TagText(item.tag);
    const std::string tag_field = tag.empty() ? std::string() : " " + tag;
    switch (item.kind) {
      case ItemKind::Text:
        line("text s=" + IntegerText(item.text_style) + " " + ParagraphText(item) + tag_field + " " +
             QuoteText(item.text));
        break;
      case ItemKind::Rule:
        line("rule color=" + ColorText(item.rule.color) + " width=" + IntegerText(item.rule.width));
        break;
      case ItemKind::Hotspot:
        line("hotspot " + ParagraphText(item) + tag_field);
        break;
      case ItemKind::Picture:
        line("picture " + ParagraphText(item) + " " + QuoteText(item.picture->name) + " " +
             IntegerText(item.picture->width) + "x" + IntegerText(item.picture->height));
        break;
      case ItemKind::Control:
        // AddControlItem always sets exactly one of chart and grid; an item holding neither writes
        // no line.
        if (item.chart) {
          const charts::Chart& c = *item.chart;
          line("control chart " + ParagraphText(item) + " " + IntegerText(c.width) + "x" +
               IntegerText(c.height) + " " + QuoteText(c.TitleText()) +
               (c.SeriesCount() == 0 ? std::string() : " " + c.SeriesDigest()));
        } else if (item.grid) {
          const GridControl& g = *item.grid;
          line("control grid " + ParagraphText(item) + " " + IntegerText(g.width) + "x" +
               IntegerText(g.height) + " " + IntegerText(g.grid.ColCount()) + "x" +
               IntegerText(g.grid.RowCount()) + " #" + GridHash(g.grid));
        }
        break;
    }
  }
  for (const std::string& c : pending_checkpoints_) line("checkpoint " + QuoteText(c));
  return out;
}

std::optional<Picture> LoadJpegPicture(const std::string& path) {
  std::error_code error;
  // The error_code overload makes a missing or inaccessible path return false instead of throwing.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  Picture picture;
  try {
    // Exceptions thrown while reading the file are caught below.
    picture.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::exception&) {
    return std::nullopt;  // a read error: the picture is left out like a missing one
  }
  // bad() marks a read error; reaching the end of the file is not treated as one.
  if (in.bad()) return std::nullopt;
  if (!JpegSize(picture.bytes, picture.width, picture.height)) return std::nullopt;
  // Both slash and backslash end a directory part, so either separator yields just the file name.
  const size_t slash = path.find_last_of("/\\");
  picture.name = slash == std::string::npos ? path : path.substr(slash + 1);
  return picture;
}

}  // namespace reportmodel
