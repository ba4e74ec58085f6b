// A report document as a list of items appended in reading order: text (new paragraph or
// continuing the current one), tagged text, rules, named checkpoints, hotspots, pictures and
// whole grid or chart controls. The core builds it; the Qt side renders, shows and prints it.
//
// Dump format (RichDocument::dump): one line per item, fields separated by one blank, each line
// ending in "\n". Texts are written in double quotes with \\, \", \n, \r, \t and \xNN (other
// control characters) escaped. "p=N" is the paragraph style of an item that starts a new
// paragraph; "p=+" marks an item that continues the current paragraph (paragraph style -1).
//
//   checkpoint "start"                        a named checkpoint; it belongs to the next item
//   text s=0 p=1 "МОНИТОРИНГ"                 text in text style 0 opening a paragraph of style 1
//   text s=6 p=+ "   0. "                     text continuing the current paragraph
//   text s=4 p=+ tag=0 "В начало отчета"      tagged text, number tag
//   text s=7 p=+ tag="https://…" "Сайт"       tagged text, text tag
//   rule color=#808080 width=3
//   hotspot p=0 tag=3
//   picture p=1 "CoverPup.jpg" 640x480         file name and pixel size
//   control chart p=1 690x150 "title" bar:0,bar:7#1a2b3c4d,bar:0,line:0
//   control grid p=+ 705x249 8x11 #5d1f03aa   designed size, columns x rows, hash of the cells
//
// The chart's digest is Chart::SeriesDigest() (left out for a chart without series); a grid's
// hash covers its size and every cell.
// A checkpoint marked after the last item is dumped as the last line.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "charts/chart.h"
#include "grids/stringgrid.h"
#include "reportmodel/textstylesheet.h"

namespace reportmodel {

// A tag is nothing, a number (contents entries) or a text (link addresses).
using Tag = std::variant<std::monostate, int, std::string>;

// Paragraph style -1: continue the current paragraph instead of starting a new one.
constexpr int kContinueParagraph = -1;

enum class CellAlignment { Left, Center, Right };

// How one cell of an embedded grid looks.
struct CellLook {
  CellAlignment alignment = CellAlignment::Left;
  bool bold = false;
  std::optional<grids::Color> background;  // none: white, or the heading colour in fixed cells
  std::optional<grids::Color> font_color;
  bool operator==(const CellLook&) const = default;
};

// A grid handed into a document: its cells plus the designed size and look it keeps there.
struct GridControl {
  grids::StringGrid grid;
  int width = 0;                  // designed size in pixels; 0: as the columns need
  int height = 0;
  std::vector<int> col_widths;    // pixels per column; a missing entry uses default_col_width
  int default_col_width = 64;
  int fixed_cols = 1;             // heading columns and rows, drawn in the button colour
  int fixed_rows = 1;
  std::vector<CellLook> looks;    // row-major, ColCount × RowCount, or empty for the default

  const CellLook& Look(int col, int row) const;
  void SetLook(int col, int row, const CellLook& look);
  int ColWidth(int col) const;
};

// A JPEG picture held by the document.
struct Picture {
  std::string name;       // file name, for dumps
  std::string bytes;      // the JPEG file as read
  int width = 0;          // pixels, from the JPEG frame header
  int height = 0;
};

enum class ItemKind { Text, Rule, Hotspot, Picture, Control };

struct RuleItem {
  grids::Color color = grids::kGrey;
  int width = 3;
};

struct DocumentItem {
  ItemKind kind = ItemKind::Text;
  bool new_paragraph = true;      // false: continues the current paragraph
  int paragraph_style = 0;        // of the paragraph the item stands in
  int text_style = 0;             // text items
  std::string text;               // text items
  Tag tag;                        // text and hotspot items
  std::vector<std::string> checkpoints;  // names marked just before this item
  RuleItem rule;                  // rule items
  std::shared_ptr<const Picture> picture;      // picture items
  std::shared_ptr<charts::Chart> chart;               // control items holding a chart
  std::shared_ptr<GridControl> grid;          // control items holding a grid
};

// Style number that ItemStyleNo gives for items that are not text.
constexpr int kStyleRule = -1;
constexpr int kStyleHotspot = -3;
constexpr int kStylePicture = -4;
constexpr int kStyleControl = -5;

class RichDocument {
 public:
  // A document with the default sheet (see TextStyleSheet()).
  RichDocument();
  // A document whose styles come from `styles`, which it may share with other documents.
  explicit RichDocument(std::shared_ptr<TextStyleSheet> styles);

  TextStyleSheet& Styles() { return *styles_; }
  const TextStyleSheet& Styles() const { return *styles_; }
  const std::shared_ptr<TextStyleSheet>& SharedStyles() const { return styles_; }

  // Items. Every operation appends at the end. A paragraph style of -1 continues the current
  // paragraph (a control so placed stands beside the control before it); the first item of a
  // document always opens a paragraph (style 0 when -1 was asked).
  void AddTextItem(const std::string& text, int text_style, int paragraph_style);
  void ContinueTextItem(const std::string& text, int text_style);
  void AddTaggedTextItem(const std::string& text, int text_style, int paragraph_style, Tag tag);
  // A horizontal line across the page; always a block of its own.
  void AddRuleItem(grids::Color color, int width = 3);
  // Names a checkpoint that belongs to the item appended next.
  void MarkCheckpoint(const std::string& name);
  // A clickable image with a tag; the report windows' image lists are empty, so it shows
  // nothing.
  void AddHotspotItem(int paragraph_style, Tag tag);
  void AddPictureItem(std::shared_ptr<const Picture> picture, int paragraph_style);
  void AddControlItem(std::shared_ptr<charts::Chart> chart, int paragraph_style);
  void AddControlItem(std::shared_ptr<GridControl> grid, int paragraph_style);

  // FormatDocument: marks the document as laid out; views lay it out when they show it.
  void FormatDocument() { ++format_count_; }
  int FormatCount() const { return format_count_; }

  int ItemCount() const { return static_cast<int>(items_.size()); }
  const DocumentItem& Item(int item_no) const { return items_.at(static_cast<size_t>(item_no)); }
  const std::vector<DocumentItem>& Items() const { return items_; }

  // Jumps are the items a click can report: hotspots and text in a jump style, numbered from 0
  // in reading order.
  bool IsJumpItem(int item_no) const;
  int JumpCount() const;
  // The item of jump `jump_id`, or -1.
  int JumpItemNo(int jump_id) const;
  // The jump number of an item, or -1 when it is no jump.
  int JumpIdOfItem(int item_no) const;
  // The text style of a text item; kStyleRule, kStyleHotspot, kStylePicture or kStyleControl
  // for the other kinds.
  int ItemStyleNo(int item_no) const;
  const Tag& ItemTag(int item_no) const;
  // The item a checkpoint belongs to, ItemCount() for one marked after the last item, or -1
  // when the document has no checkpoint of that name (the first one wins).
  int FindCheckpoint(const std::string& name) const;
  // Every checkpoint name in document order.
  std::vector<std::string> CheckpointNames() const;

  // The canonical text described at the top of this file.
  std::string dump() const;

 private:
  DocumentItem& Append(ItemKind kind, int paragraph_style);

  std::shared_ptr<TextStyleSheet> styles_;
  std::vector<DocumentItem> items_;
  std::vector<std::string> pending_checkpoints_;
  int format_count_ = 0;
};

// How a document is printed: every page, under a job title, with even margins.
struct PrintSettings {
  std::string job_title;
  double margin_mm = 20;
  int copies = 1;
  bool collate = false;
};

// "tag=3", "tag=\"text\"" or "" for no tag.
std::string TagText(const Tag& tag);
// The dump's quoting of a text.
std::string QuoteText(const std::string& text);

// Reads a JPEG file: nullopt when the file is missing, unreadable or no JPEG (no start marker
// or frame header).
std::optional<Picture> LoadJpegPicture(const std::string& path);

}  // namespace reportmodel
