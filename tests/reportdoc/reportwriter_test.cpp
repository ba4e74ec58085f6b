/*
 * Tests ReportWriter's protected helpers through a subclass that makes them public. Each case runs
 * one helper on a fresh writer and compares what it appended to RichView1, and checks that rvTop
 * stays empty. A second test checks that every report sheet gives its text and paragraph styles
 * the same names.
 */
#include "reportdoc/reportwriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace reportdoc {
namespace {

// A report that lets the test call the helpers every report class writes with.
class Writer : public ReportWriter {
 public:
  // The writer is built on the Attestation sheet. The style-name test below finds the same names
  // on all four sheets.
  Writer() : ReportWriter(reportmodel::ReportSheet::Attestation) {}
  using ReportWriter::Centred;
  using ReportWriter::Continue;
  using ReportWriter::Empty;
  using ReportWriter::Heading;
  using ReportWriter::Rule;
  using ReportWriter::Spacer;
  using ReportWriter::Term;
  using ReportWriter::Text;
};

TEST(ReportWriter, EachHelperAppendsWhatItNames) {
  struct Case {
    const char* name;
    std::function<void(Writer&)> write;
    std::string dump;
  };
  // Continue adds text that continues the previous paragraph (p=+). Spacer(n) appends n five-space
  // texts, and Spacer(0) appends none. Empty appends one empty text by default. Rule draws a grey
  // line of width 3, and kDarkRule gives a darker one.
  const Case cases[] = {
      {"text", [](Writer& w) { w.Text("а"); }, "text s=0 p=0 \"а\"\n"},
      {"text in a style", [](Writer& w) { w.Text("а", kHeadingText, kCentredParagraph); },
       "text s=1 p=1 \"а\"\n"},
      {"centred", [](Writer& w) { w.Centred("а"); }, "text s=0 p=1 \"а\"\n"},
      {"heading", [](Writer& w) { w.Heading("а"); }, "text s=2 p=1 \"а\"\n"},
      {"term", [](Writer& w) { w.Term("а"); }, "text s=3 p=0 \"а\"\n"},
      {"continued",
       [](Writer& w) {
         w.Centred("а");
         w.Continue("б");
       },
       "text s=0 p=1 \"а\"\ntext s=0 p=+ \"б\"\n"},
      {"two spacers", [](Writer& w) { w.Spacer(2); }, "text s=0 p=0 \"     \"\ntext s=0 p=0 \"     \"\n"},
      {"no spacer", [](Writer& w) { w.Spacer(0); }, ""},
      {"empty", [](Writer& w) { w.Empty(); }, "text s=0 p=0 \"\"\n"},
      {"three empty", [](Writer& w) { w.Empty(3); }, "text s=0 p=0 \"\"\ntext s=0 p=0 \"\"\ntext s=0 p=0 \"\"\n"},
      {"rule", [](Writer& w) { w.Rule(); }, "rule color=#808080 width=3\n"},
      {"dark rule", [](Writer& w) { w.Rule(kDarkRule); }, "rule color=#3C3C3C width=3\n"},
  };
  for (const Case& c : cases) {
    // A new writer for each case keeps the dumps from adding up across cases.
    Writer w;
    c.write(w);
    EXPECT_EQ(w.Views().RichView1.dump(), c.dump) << c.name;
    EXPECT_EQ(w.Views().rvTop.dump(), "") << c.name;
  }
}

TEST(ReportWriter, StyleNamesAreTheSheetsNames) {
  const std::pair<int, const char*> text_styles[] = {
      {kNormalText, "Normal text"}, {kHeadingText, "Heading"}, {kSubheadingText, "Subheading"},
      {kKeywordsText, "Keywords"},  {kJump1Text, "Jump 1"},   {kJump2Text, "Jump 2"},
      {kFontStyleText, "Font Style"}};
  // The loop covers all four sheets, so a name that differs on any one of them fails the test.
  for (auto sheet : {reportmodel::ReportSheet::Pupil, reportmodel::ReportSheet::Attestation,
                     reportmodel::ReportSheet::Class, reportmodel::ReportSheet::Specialisation}) {
    const ReportViews views(sheet);
    for (const auto& [number, name] : text_styles) EXPECT_EQ(views.RVStyle1->TextStyleAt(number).name, name);
    EXPECT_EQ(views.RVStyle1->ParagraphStyleAt(kLeftParagraph).name, "Paragraph Style");
    EXPECT_EQ(views.RVStyle1->ParagraphStyleAt(kCentredParagraph).name, "Centered");
  }
}

}  // namespace
}  // namespace reportdoc
