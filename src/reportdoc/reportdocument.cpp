/*
 * Gathers the pieces that every report document shares. It covers the pair of documents over one
 * style sheet, building with layout even on failure, link styles, pictures and contents entries,
 * jump resolution, embedding charts and grids, and print job titles. Contents entries carry an int
 * tag that ResolveContentsJump turns into a checkpoint name. Document links carry their address
 * string as the tag, which ResolveLinkJump returns and FollowDocumentLink opens. Embedded controls
 * are moved out of the caller's field into shared ownership by the document, and the field is
 * reset to a fresh value.
 */
#include "reportdoc/reportdocument.h"

#include <exception>

#include "platform/numbertext.h"
#include "platform/text.h"

namespace reportdoc {

using reportmodel::RichDocument;

// Both documents share one style sheet, so a style number added through one of them, as
// GetHypertextStyleNo does, is valid in the other.
ReportViews::ReportViews(reportmodel::ReportSheet sheet)
    : RVStyle1(std::make_shared<reportmodel::TextStyleSheet>(reportmodel::TextStyleSheet::ForReport(sheet))),
      RichView1(RVStyle1),
      rvTop(RVStyle1) {}

void LayOut(ReportViews& views) {
  views.rvTop.FormatDocument();
  views.RichView1.FormatDocument();
}

// When build throws a std::exception, the documents are still laid out and after_layout still
// runs, so whatever was added before the failure is shown before the message. Exceptions of other
// types pass through with no layout.
bool BuildLaidOut(ReportViews& views, platform::Ui& ui, const std::function<void()>& build,
                  const std::function<void()>& after_layout) {
  try {
    build();
  } catch (const std::exception& e) {
    LayOut(views);
    if (after_layout) after_layout();
    ui.InfoMessage(e.what());
    return false;
  }
  LayOut(views);
  if (after_layout) after_layout();
  return true;
}

// Copies style `base` and makes it blue, underlined and a jump. A matching existing style is
// reused, so repeated links do not grow the sheet. Otherwise the copy is appended and its number
// is the last index.
int GetHypertextStyleNo(reportmodel::TextStyleSheet& sheet, int base) {
  reportmodel::TextStyle style = reportmodel::TextStyleSheet::CreateTextStyle();
  reportmodel::TextStyleSheet::CopyStyle(style, sheet.TextStyleAt(base));
  style.color = grids::kBlue;
  style.font_style |= reportmodel::kFontUnderline;
  style.jump = true;
  const int found = sheet.FindMatchingTextStyle(style, base);
  if (found >= 0) return found;
  reportmodel::TextStyle& added = sheet.AddTextStyle();
  reportmodel::TextStyleSheet::CopyStyle(added, style);
  added.standard = false;
  return sheet.TextStyleCount() - 1;
}

// Adds '/' only when it is missing. "app" with "x.jpg" gives "app/media/pict/x.jpg", and an empty
// folder gives "media/pict/x.jpg".
std::string PicturePath(const std::string& program_folder, const std::string& file_name) {
  std::string path = program_folder;
  if (!path.empty() && path.back() != '/') path += '/';
  return path + "media/pict/" + file_name;
}

// When the JPEG cannot be loaded, nothing is added and false is returned.
bool AddJpegToReport(RichDocument& doc, const std::string& path, int paragraph_style) {
  std::optional<reportmodel::Picture> picture = reportmodel::LoadJpegPicture(path);
  if (!picture) return false;
  doc.AddPictureItem(std::make_shared<const reportmodel::Picture>(std::move(*picture)),
                     paragraph_style);
  return true;
}

// Pads to a fixed width: "   7. " and "  12. " are both six characters, so numbers up to two
// digits line up.
std::string ContentsNumberText(int n) {
  return (n < 10 ? "   " : "  ") + platform::IntegerText(n) + ". ";
}

// The caption item, not the hotspot, carries tag n, and ResolveContentsJump reads the number from
// there.
void AddContentsEntry(RichDocument& top, int n, const std::string& number_text,
                      const std::string& caption) {
  top.AddHotspotItem(0, n);
  top.ContinueTextItem(number_text, kFontStyleText);
  top.AddTaggedTextItem(caption, kJump1Text, reportmodel::kContinueParagraph, n);
}

void AddContentsHead(RichDocument& top, const std::string& title) {
  top.AddTextItem(kSpacer, 0, 0);
  top.AddTextItem(kSpacer, 0, 0);
  top.ContinueTextItem(title, kFontStyleText);
  top.AddRuleItem(kGreyRule, 3);
  top.AddTextItem(kSpacer, 0, 0);
  top.AddTextItem(kSpacer, 0, 0);
}

void AddContentsTail(RichDocument& top) {
  top.AddTextItem(kSpacer, 0, 0);
  top.AddTextItem(kSpacer, 0, 0);
  top.AddRuleItem(kGreyRule, 3);
}

void AddDocumentLink(RichDocument& doc, const std::string& caption, const std::string& address) {
  const int style = GetHypertextStyleNo(doc.Styles(), 0);
  doc.AddTextItem(kSpacer, 0, 0);
  doc.AddTaggedTextItem(caption, style, reportmodel::kContinueParagraph, address);
}

std::optional<std::string> ResolveContentsJump(const RichDocument& contents, int jump_id,
                                               const std::vector<std::string>& checkpoint_by_tag) {
  // Yields nothing for an unknown jump, for a hotspot item, and for a tag that is not an int or
  // lies outside checkpoint_by_tag.
  const int item = contents.JumpItemNo(jump_id);
  if (item < 0) return std::nullopt;
  if (contents.ItemStyleNo(item) == reportmodel::kStyleHotspot) return std::nullopt;
  const int* tag = std::get_if<int>(&contents.ItemTag(item));
  if (tag == nullptr || *tag < 0 || static_cast<size_t>(*tag) >= checkpoint_by_tag.size()) {
    return std::nullopt;
  }
  return checkpoint_by_tag[static_cast<size_t>(*tag)];
}

std::optional<std::string> ResolveLinkJump(const RichDocument& doc, int jump_id) {
  const int item = doc.JumpItemNo(jump_id);
  if (item < 0) return std::nullopt;
  const std::string* address = std::get_if<std::string>(&doc.ItemTag(item));
  if (address == nullptr) return std::nullopt;
  return *address;
}

bool OpenWebAddress(platform::Ui& ui, const std::string& address) {
  auto starts = [&address](const std::string& prefix) {
    if (address.size() <= prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
      const char c = address[i];
      if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != prefix[i]) return false;
    }
    return true;
  };
  // Any other scheme returns false without calling OpenDocument.
  if (!starts("http://") && !starts("https://")) return false;
  return ui.OpenDocument(address);
}

std::string LinkNotOpenedMessage(const std::string& address) {
  return "Не удалось открыть адрес:\n" + address;
}

void FollowDocumentLink(platform::Ui& ui, const std::string& address) {
  // Reports both a rejected scheme and a failed OpenDocument with the same message.
  if (!OpenWebAddress(ui, address)) ui.InfoMessage(LinkNotOpenedMessage(address));
}

grids::StringGrid FreshGrid() { return grids::StringGrid(5, 5); }

std::shared_ptr<charts::Chart> EmbedControl(RichDocument& doc, charts::Chart& field,
                                              int paragraph_style) {
  // The document keeps the chart alive through the shared pointer. The pointer is also returned so
  // the caller can still reach it.
  auto held = std::make_shared<charts::Chart>(std::move(field));
  field = FreshChart();
  doc.AddControlItem(held, paragraph_style);
  return held;
}

std::shared_ptr<reportmodel::GridControl> EmbedControl(RichDocument& doc, grids::StringGrid& field,
                                                    int paragraph_style, const GridLayout& layout) {
  auto held = std::make_shared<reportmodel::GridControl>();
  held->grid = std::move(field);
  field = FreshGrid();
  held->width = layout.width;
  held->height = layout.height;
  held->col_widths = layout.col_widths;
  held->fixed_cols = layout.fixed_cols;
  held->fixed_rows = layout.fixed_rows;
  // Runs over the moved grid, so the looks cover its own size, row by row and column by column.
  if (layout.cell_look) {
    for (int r = 0; r < held->grid.RowCount(); ++r) {
      for (int c = 0; c < held->grid.ColCount(); ++c) held->SetLook(c, r, layout.cell_look(c, r));
    }
  }
  doc.AddControlItem(held, paragraph_style);
  return held;
}

TitleClass TitleClassOf(const classdata::ClassModel& model, const classdata::NationalNorms& norms) {
  TitleClass c;
  c.class_number = model.ClassNumber;
  c.class_grade = model.ClassGrade;
  c.letter_index = model.ClassLetterIndex;
  // The subject name is filled only when CurSubject lies in 1..kSubjects, padded to 11 characters.
  // Otherwise it stays empty. CurSubject indexes SubjectNames directly.
  if (model.CurSubject >= 1 && model.CurSubject <= classdata::kSubjects) {
    c.subject = platform::PadRight(norms.SubjectNames[static_cast<size_t>(model.CurSubject)], 11);
  }
  return c;
}

std::string PrintJobTitle(ReportKind kind, const TitleClass& c, const std::string& chosen_pupil_key) {
  using platform::IntegerText;
  // Both pupil kinds end with class number, letter index and pupil key joined by "_". Attestation
  // ends in " класс". Class and Specialisation use class_grade instead of class_number.
  switch (kind) {
    case ReportKind::PupilText:
      return platform::CutToWidth("Report_Pup_" + c.subject, 22) + IntegerText(c.class_number) +
             "_" + IntegerText(c.letter_index) + "_" + chosen_pupil_key;
    case ReportKind::PupilIndividual:
      return platform::CutToWidth("Report_PupInd_" + c.subject, 25) +
             IntegerText(c.class_number) + "_" + IntegerText(c.letter_index) + "_" +
             chosen_pupil_key;
    case ReportKind::Attestation:
      return platform::CutToWidth("Report_Attest_" + c.subject, 25) +
             IntegerText(c.class_number) + " " + IntegerText(c.letter_index) + " класс";
    case ReportKind::Class:
      return "Report_" + IntegerText(c.class_grade) + " " + IntegerText(c.letter_index) + " класс";
    case ReportKind::Specialisation:
      return "Report_Spec_" + IntegerText(c.class_grade) + " " + IntegerText(c.letter_index) + " класс";
  }
  // Reached only for a kind outside the enumerators, which gets an empty title.
  return {};
}

std::string PrintJobTitle(ReportKind kind, const classdata::ClassModel& model,
                          const classdata::NationalNorms& norms,
                          const std::string& chosen_pupil_key) {
  return PrintJobTitle(kind, TitleClassOf(model, norms), chosen_pupil_key);
}

}  // namespace reportdoc
