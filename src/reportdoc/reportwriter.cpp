/*
 * Implements the ReportWriter helpers, each of which appends one item to the document view
 * RichView1 of the views the writer owns; Text is the single path for new paragraphs, and Centred,
 * Heading, Term, Spacer and Empty are fixed style choices over it.
 */
#include "reportdoc/reportwriter.h"

#include "reportmodel/richdocument.h"

namespace reportdoc {

ReportWriter::ReportWriter(reportmodel::ReportSheet sheet) : views_(sheet) {}

void ReportWriter::Text(const std::string& text, int text_style, int paragraph_style) {
  views_.RichView1.AddTextItem(text, text_style, paragraph_style);
}

void ReportWriter::Continue(const std::string& text) { views_.RichView1.ContinueTextItem(text, kNormalText); }
void ReportWriter::Centred(const std::string& text) { Text(text, kNormalText, kCentredParagraph); }
void ReportWriter::Heading(const std::string& text) { Text(text, kSubheadingText, kCentredParagraph); }
void ReportWriter::Term(const std::string& text) { Text(text, kKeywordsText); }

// A count of zero or less appends nothing.
void ReportWriter::Spacer(int count) {
  for (int i = 0; i < count; ++i) Text(kSpacer);
}

void ReportWriter::Empty(int count) {
  for (int i = 0; i < count; ++i) Text("");
}

void ReportWriter::Rule(grids::Color color) { views_.RichView1.AddRuleItem(color); }

}  // namespace reportdoc
