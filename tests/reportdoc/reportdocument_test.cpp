/*
 * Tests the report-building functions of reportdoc: making hypertext styles, contents entries and
 * their jumps, document links and what a click on one does, picture paths, embedding chart and
 * grid controls, print job titles, and BuildLaidOut's order of build, layout, callback and
 * message. Each test makes its own ReportViews or RichDocument, so no state is shared between
 * tests. The dump() strings list one item per line: its kind, style s, paragraph p (a number
 * starts a new paragraph, "+" continues the last one), an optional tag, and the text.
 * platform::RecordingUi keeps the addresses it opened and the messages it showed, and the tests
 * compare those.
 */
#include "reportdoc/reportdocument.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/recordingui.h"
#include "reportdoc/reportcharts.h"

namespace reportdoc {
namespace {

using reportmodel::RichDocument;

// The sheet starts with 7 text styles. The first call for base 0 appends style 7, which copies the
// base's font name and size and is blue, underlined, a jump and not standard. Later calls for the
// same base find style 7 again and add nothing, so the count goes from 7 to 8 only once.
TEST(GetHypertextStyleNo, ThreeCallsWithOneBaseAddOneStyle) {
  ReportViews views;
  reportmodel::TextStyleSheet& sheet = *views.RVStyle1;
  ASSERT_EQ(sheet.TextStyleCount(), 7);
  const int first = GetHypertextStyleNo(sheet, 0);
  EXPECT_EQ(first, 7);
  EXPECT_EQ(GetHypertextStyleNo(sheet, 0), first);
  EXPECT_EQ(GetHypertextStyleNo(sheet, 0), first);
  EXPECT_EQ(sheet.TextStyleCount(), 8);

  const reportmodel::TextStyle& link = sheet.TextStyleAt(first);
  const reportmodel::TextStyle& base = sheet.TextStyleAt(0);
  EXPECT_EQ(link.font_name, base.font_name);
  EXPECT_EQ(link.size, base.size);
  EXPECT_EQ(link.color, 0x0000FFu);
  EXPECT_TRUE(link.Underline());
  EXPECT_TRUE(link.jump);
  EXPECT_FALSE(link.standard);

  // Another base adds its own style; a base that already is a blue underlined link adds none.
  EXPECT_EQ(GetHypertextStyleNo(sheet, 1), 8);
  EXPECT_EQ(GetHypertextStyleNo(sheet, first), first);
  EXPECT_EQ(sheet.TextStyleCount(), 9);
}

TEST(Contents, EntriesAndNumberTexts) {
  // The number is right-aligned in four characters and followed by ". ". For example, 9 gives
  // three spaces and 10 gives two.
  EXPECT_EQ(ContentsNumberText(0), "   0. ");
  EXPECT_EQ(ContentsNumberText(9), "   9. ");
  EXPECT_EQ(ContentsNumberText(10), "  10. ");
  EXPECT_EQ(ContentsNumberText(12), "  12. ");
  ReportViews views;
  // An entry appends three items. The first is a hotspot that starts a paragraph and carries the
  // tag. The second is the number text in style 6. The third is the caption in style 4, which
  // carries the tag again; the number and caption both continue the hotspot's paragraph.
  AddContentsEntry(views.rvTop, 11, ContentsNumberText(11), "Психология, социология");
  EXPECT_EQ(views.rvTop.dump(),
            "hotspot p=0 tag=11\n"
            "text s=6 p=+ \"  11. \"\n"
            "text s=4 p=+ tag=11 \"Психология, социология\"\n");
}

TEST(Contents, JumpResolvesItsTagToTheCheckpoint) {
  ReportViews views;
  RichDocument& top = views.rvTop;
  AddContentsHead(top, "                       ОГЛАВЛЕНИЕ: ");
  for (int n = 0; n < 3; ++n) AddContentsEntry(top, n, ContentsNumberText(n), "entry");
  AddContentsEntry(top, 7, ContentsNumberText(7), "outside the table");
  // This text item's tag is a string that matches a checkpoint name. It still resolves to nothing,
  // because only entry numbers are looked up in the table.
  top.AddTaggedTextItem("text tag", 4, 0, std::string("Vved"));
  AddContentsTail(top);
  // The table is indexed by entry tag. Each entry gives two jumps, hotspot then caption, so the
  // caption of entry n is jump 2n+1. For example, jump 5 is the caption of entry 2, which resolves
  // to table[2], "MidTab". Jump 7 is the caption of entry 7, which lies past the three-name table,
  // so it gives nullopt.
  const std::vector<std::string> table = {"start", "Vved", "MidTab"};
  // Jumps in order: hotspot 0, caption 0, hotspot 1, caption 1, …, hotspot 7, caption 7, text.
  struct Case { int jump; std::optional<std::string> checkpoint; };
  const Case cases[] = {
      {0, std::nullopt},  // a hotspot is ignored
      {1, "start"},
      {2, std::nullopt},
      {3, "Vved"},
      {5, "MidTab"},
      {6, std::nullopt},  // hotspot of entry 7
      {7, std::nullopt},  // tag 7 is not in the table
      {8, std::nullopt},  // a text tag is no entry number
      {9, std::nullopt},  // no such jump
      {-1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jump);
    EXPECT_EQ(ResolveContentsJump(top, c.jump, table), c.checkpoint);
  }
}

TEST(DocumentLink, SpacerThenLinkTaggedWithTheAddress) {
  ReportViews views;
  // Each link appends a five-space spacer in style 0 that starts a paragraph, then the link text
  // in style 7 tagged with the address. Both links share the one hypertext style made from base 0,
  // so the sheet grows from 7 styles to 8.
  AddDocumentLink(views.RichView1, "Сайт производителя: ", "http://127.0.0.1:8017");
  AddDocumentLink(views.RichView1, "Энциклопедия", "https://ru.wikipedia.org/wiki/ЗУЛТ");
  EXPECT_EQ(views.RVStyle1->TextStyleCount(), 8);
  EXPECT_EQ(views.RichView1.dump(),
            "text s=0 p=0 \"     \"\n"
            "text s=7 p=+ tag=\"http://127.0.0.1:8017\" \"Сайт производителя: \"\n"
            "text s=0 p=0 \"     \"\n"
            "text s=7 p=+ tag=\"https://ru.wikipedia.org/wiki/ЗУЛТ\" \"Энциклопедия\"\n");
  // Link jumps count only the tagged link texts, not the spacers. Jump 1 is therefore the second
  // link, and jump 2 has no link.
  EXPECT_EQ(ResolveLinkJump(views.RichView1, 1), "https://ru.wikipedia.org/wiki/ЗУЛТ");
  EXPECT_EQ(ResolveLinkJump(views.RichView1, 2), std::nullopt);
}

// A link click opens its address; where it does not open (no desktop browser, an address that
// is no web page) the reader is told, in Russian, with the address as it is.
TEST(DocumentLink, AClickThatOpensNothingSaysSo) {
  // OpenDocument returns false here, which stands for a system that opens nothing.
  struct NoBrowserUi : platform::RecordingUi {
    bool OpenDocument(const std::string&) override { return false; }
  };
  struct Case {
    const char* name;
    bool browser;
    std::string address;
    std::vector<std::string> opened;
    std::vector<std::string> messages;
  };
  const std::string wiki = "https://ru.wikipedia.org/wiki/ЗУЛТ";
  const std::string hostile = "https://example.org/<b>x</b>&amp;";
  // The message is the fixed text, a newline and the address exactly as given, markup-like
  // characters included. A file address is refused even when a browser is present.
  const std::vector<Case> cases = {
      {"opened", true, wiki, {wiki}, {}},
      {"no browser", false, wiki, {}, {"Не удалось открыть адрес:\n" + wiki}},
      {"no browser, an address that looks like markup", false, hostile, {}, {"Не удалось открыть адрес:\n" + hostile}},
      {"no web page", true, "file:///etc/passwd", {}, {"Не удалось открыть адрес:\nfile:///etc/passwd"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::RecordingUi with_browser;
    NoBrowserUi without;
    // Both UIs are built for every case, and the reference picks which one the call sees.
    platform::RecordingUi& ui = c.browser ? with_browser : without;
    FollowDocumentLink(ui, c.address);
    EXPECT_EQ(ui.opened, c.opened);
    EXPECT_EQ(ui.messages, c.messages);
  }
}

TEST(Pictures, MissingFileIsLeftOut) {
  RichDocument doc;
  // A file that cannot be read makes the call return false and leaves the document with no items.
  EXPECT_FALSE(AddJpegToReport(doc, "/nonexistent/talveria/CoverPup.jpg", 1));
  EXPECT_EQ(doc.ItemCount(), 0);
  // The folder is followed by media/pict. A trailing slash on the folder does not double the
  // separator.
  EXPECT_EQ(PicturePath("/opt/talveria", "CoverPup.jpg"), "/opt/talveria/media/pict/CoverPup.jpg");
  EXPECT_EQ(PicturePath("/opt/talveria/", "a.jpg"), "/opt/talveria/media/pict/a.jpg");
}

TEST(EmbedControl, ChartFieldGetsAFreshDefaultChart) {
  RichDocument doc;
  ScratchChart scratch;
  scratch.Chart_Predm = DesignedScratchChart();
  CreatePupilsSeries(scratch, true);
  scratch.Chart_Predm.SetTitleText("Заголовок");
  scratch.Chart_Predm.width = 690;
  scratch.data_series->Add(5, "Алг", 0x485968);
  const std::string designed = scratch.Chart_Predm.dump();

  // The designed chart moves into the document and the returned holder owns it. The scratch field
  // is reset to a default Chart.
  auto held = EmbedControl(doc, scratch.Chart_Predm, 1);
  EXPECT_EQ(held->dump(), designed);
  EXPECT_EQ(scratch.Chart_Predm.dump(), charts::Chart().dump());
  // The window's series field still points into the chart inside the document.
  EXPECT_EQ(held->IndexOf(*scratch.data_series), 1);
  ASSERT_EQ(doc.ItemCount(), 1);
  EXPECT_EQ(doc.Item(0).chart, held);
  // rfind with position 0 checks only that the dump starts with this control line: paragraph 1,
  // size 690x250, the title, and two bar series.
  EXPECT_EQ(doc.dump().rfind("control chart p=1 690x250 \"Заголовок\" bar:0,bar:1#", 0), 0u);
}

TEST(EmbedControl, GridFieldGetsAFreshDefaultGridAndTheLookIsKept) {
  RichDocument doc;
  grids::StringGrid field(2, 3);
  field.SetCell(0, 0, "ОСНОВНЫЕ ПОКАЗАТЕЛИ");
  field.SetCell(1, 2, "12");
  GridLayout layout;
  layout.width = 504;
  layout.height = 604;
  layout.col_widths = {400, 100};
  layout.cell_look = [](int col, int row) {
    reportmodel::CellLook look;
    look.alignment = col == 1 ? reportmodel::CellAlignment::Center : reportmodel::CellAlignment::Left;
    look.bold = row == 0;
    return look;
  };
  // The field is reset to FreshGrid, which is 5 by 5. The held control keeps the cells, the column
  // widths and the looks that layout.cell_look gives for each cell.
  auto held = EmbedControl(doc, field, reportmodel::kContinueParagraph, layout);
  EXPECT_EQ(field, FreshGrid());
  EXPECT_EQ(field.ColCount(), 5);
  EXPECT_EQ(field.RowCount(), 5);
  EXPECT_EQ(held->grid.Cell(1, 2), "12");
  EXPECT_EQ(held->ColWidth(0), 400);
  EXPECT_TRUE(held->Look(0, 0).bold);
  EXPECT_EQ(held->Look(1, 2).alignment, reportmodel::CellAlignment::Center);
  EXPECT_FALSE(held->Look(1, 2).bold);
}

TEST(PrintJobTitle, ByReport) {
  classdata::ClassModel model;
  classdata::NationalNorms norms;
  norms.SubjectNames[1] = "Алгебра    ";
  norms.SubjectNames[6] = "Иностранный язык";
  model.ClassNumber = 7;
  model.ClassGrade = 8;
  model.ClassLetterIndex = 2;
  struct Case { ReportKind kind; int subject; const char* title; };
  // Subject 0 and subject 11 add no subject part. Names keep their trailing spaces, and the longer
  // name comes out as its first 11 characters, the same length as "Алгебра    ". Pupil titles use
  // ClassNumber, the letter index and the code. Attestation titles use ClassNumber and the class
  // word with no code. Class and Specialisation titles use ClassGrade and no subject.
  const Case cases[] = {
      {ReportKind::PupilText, 0, "Report_Pup_7_2_A17"},
      {ReportKind::PupilText, 11, "Report_Pup_7_2_A17"},
      {ReportKind::PupilText, 1, "Report_Pup_Алгебра    7_2_A17"},
      {ReportKind::PupilText, 6, "Report_Pup_Иностранный7_2_A17"},
      {ReportKind::PupilIndividual, 1, "Report_PupInd_Алгебра    7_2_A17"},
      {ReportKind::PupilIndividual, 0, "Report_PupInd_7_2_A17"},
      {ReportKind::Attestation, 1, "Report_Attest_Алгебра    7 2 класс"},
      {ReportKind::Attestation, 0, "Report_Attest_7 2 класс"},
      {ReportKind::Class, 1, "Report_8 2 класс"},
      {ReportKind::Specialisation, 1, "Report_Spec_8 2 класс"},
  };
  for (const Case& c : cases) {
    // The same model serves every case; only CurSubject changes between them.
    model.CurSubject = c.subject;
    EXPECT_EQ(PrintJobTitle(c.kind, model, norms, "A17"), c.title);
  }
}

TEST(BuildLaidOut, LaysOutWhatWasBuiltAndShowsTheFailure) {
  struct Case {
    bool fails;
    std::vector<std::string> messages;
  };
  // The exception text becomes the only message.
  const Case cases[] = {{false, {}}, {true, {"Учащийся с кодом A17 не найден"}}};
  for (const Case& c : cases) {
    ReportViews views;
    platform::RecordingUi ui;
    std::vector<std::string> steps;
    // BuildLaidOut runs the build callback, then lays out both views once, then runs the after
    // callback, and only after that shows a failure. It returns false when the build throws. The
    // item added before the throw stays in the document, and the "built" step is skipped.
    const bool built = BuildLaidOut(
        views, ui,
        [&] {
          views.RichView1.AddTextItem("начало", 0, 0);
          steps.push_back("build");
          if (c.fails) throw std::runtime_error("Учащийся с кодом A17 не найден");
          steps.push_back("built");
        },
        [&] {
          // Runs once both views are laid out, before any message.
          EXPECT_EQ(views.rvTop.FormatCount(), 1);
          EXPECT_EQ(views.RichView1.FormatCount(), 1);
          EXPECT_TRUE(ui.messages.empty());
          steps.push_back("after");
        });
    EXPECT_EQ(built, !c.fails);
    EXPECT_EQ(ui.messages, c.messages);
    EXPECT_EQ(views.rvTop.FormatCount(), 1);
    EXPECT_EQ(views.RichView1.FormatCount(), 1);
    EXPECT_EQ(views.RichView1.ItemCount(), 1);
    const std::vector<std::string> expected =
        c.fails ? std::vector<std::string>{"build", "after"} : std::vector<std::string>{"build", "built", "after"};
    EXPECT_EQ(steps, expected);
  }
}

}  // namespace
}  // namespace reportdoc
