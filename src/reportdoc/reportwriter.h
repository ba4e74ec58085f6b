// What every report class builds on: its two views, and the helpers that append to its
// document (RichView1) in the reports' own terms, so that a report reads as what it writes
// rather than as style numbers.
#pragma once

#include <string>

#include "grids/color.h"
#include "reportdoc/reportdocument.h"
#include "reportmodel/textstylesheet.h"

namespace reportdoc {

class ReportWriter {
 public:
  ReportViews& Views() { return views_; }
  const ReportViews& Views() const { return views_; }

 protected:
  explicit ReportWriter(reportmodel::ReportSheet sheet = reportmodel::ReportSheet::Pupil);
  ~ReportWriter() = default;

  // A paragraph of text in a text style and a paragraph style (kNormalText …, kLeftParagraph,
  // kCentredParagraph).
  void Text(const std::string& text, int text_style = kNormalText, int paragraph_style = kLeftParagraph);
  // Normal text continuing the current paragraph.
  void Continue(const std::string& text);
  // Normal text in a centred paragraph: the reports' titles and the headings of the windows
  // whose sheets have no heading style of their own.
  void Centred(const std::string& text);
  // A section heading of the pupil reports: "Subheading" text in a centred paragraph (their
  // "Heading" style is small print). Windows with headings of their own say so.
  void Heading(const std::string& text);
  // "Keywords" text in a paragraph of its own: a term the text goes on to explain.
  void Term(const std::string& text);
  // `count` spacer lines, and `count` empty paragraphs.
  void Spacer(int count = 1);
  void Empty(int count = 1);
  void Rule(grids::Color color = kGreyRule);

  ReportViews views_;
};

}  // namespace reportdoc
