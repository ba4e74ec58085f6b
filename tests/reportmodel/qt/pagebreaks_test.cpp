#include "reportmodel/qt/pagebreaks.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "charts/chart.h"
#include "reportmodel/qt/documentrenderer.h"
#include "reportmodel/qt/jpegpicture.h"
#include "reportmodel/qt/paperscale.h"

namespace reportmodel::qt {

using reportmodel::GridControl;
using reportmodel::ReportSheet;
using reportmodel::RichDocument;
using grids::StringGrid;
using reportmodel::TextStyleSheet;

namespace {

constexpr qreal kPageWidth = 420;

RichDocument NewDocument() {
  return RichDocument(std::make_shared<TextStyleSheet>(TextStyleSheet::ForReport(ReportSheet::Pupil)));
}

void AddLines(RichDocument& doc, const std::string& prefix, int lines) {
  for (int i = 0; i < lines; ++i) doc.AddTextItem(prefix + std::to_string(i), 0, 0);
}

void AddHeading(RichDocument& doc, const std::string& text) { doc.AddTextItem(text, 1, 1); }

// Words "<prefix>1 <prefix>2 ..." up to `words`.
std::string Words(const std::string& prefix, int words) {
  std::string text;
  for (int w = 1; w <= words; ++w) text += prefix + std::to_string(w) + " ";
  return text;
}

// A paragraph of several lines at the page's width, its words "т1", "т2"...
void AddParagraph(RichDocument& doc) {
  std::string text;
  for (int w = 1; w <= 40; ++w) text += "т" + std::to_string(w) + " ";
  doc.AddTextItem(text, 0, 0);
}

void AddTable(RichDocument& doc, int body_rows) {
  auto grid = std::make_shared<GridControl>();
  grid->grid = StringGrid(2, body_rows + 1);
  for (int r = 0; r <= body_rows; ++r) {
    grid->grid.SetCell(0, r, r == 0 ? "Предмет" : "п" + std::to_string(r));
    grid->grid.SetCell(1, r, r == 0 ? "Оценка" : std::to_string(r));
  }
  grid->col_widths = {120, 80};
  doc.AddControlItem(grid, 1);
}

QTextBlock BlockStarting(const QTextDocument& doc, const QString& start) {
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    if (b.text().remove(QChar(0x200B)).startsWith(start)) return b;
  return {};
}

QTextTable* FirstTable(const QTextDocument& doc) {
  for (QTextFrame* frame : doc.rootFrame()->childFrames())
    if (auto* table = qobject_cast<QTextTable*>(frame)) return table;
  return nullptr;
}

// The page a line of a block lies on, from 0.
int PageOfLine(QTextDocument& doc, const QTextBlock& block, int line) {
  const qreal top = doc.documentLayout()->blockBoundingRect(block).top();
  const QTextLayout* layout = block.layout();
  const int at = std::min(line, layout->lineCount() - 1);
  return static_cast<int>(std::floor((top + layout->lineAt(at).y()) / doc.pageSize().height()));
}

int PageOfRow(QTextDocument& doc, QTextTable& table, int row) {
  return PageOfLine(doc, table.cellAt(row, 0).firstCursorPosition().block(), 0);
}

int LineCount(QTextDocument& doc, const QTextBlock& block) {
  doc.documentLayout()->blockBoundingRect(block);  // lays it out
  return block.layout()->lineCount();
}

// `start` followed by as many words "<word>1 <word>2 ..." as make the paragraph that `add` makes
// of it wrap to `lines` lines at the test's page width, whatever the fonts.
std::string Wrapping(const std::string& start, const std::string& word, int lines,
                     const std::function<void(RichDocument&, const std::string&)>& add) {
  for (int words = 1; words < 400; ++words) {
    const std::string text = start + Words(word, words);
    RichDocument doc = NewDocument();
    add(doc, text);
    std::unique_ptr<QTextDocument> out(RenderDocument(doc));
    out->setPageSize(QSizeF(kPageWidth, 1e6));
    if (LineCount(*out, out->begin()) == lines) return text;
  }
  ADD_FAILURE() << start << "never wraps to " << lines << " lines";
  return start;
}

// The paragraph that holds `text`, and the line in it where `text` ends.
std::pair<QTextBlock, int> LineOf(QTextDocument& doc, const QString& text) {
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const int at = b.text().indexOf(text);
    if (at < 0) continue;
    doc.documentLayout()->blockBoundingRect(b);
    return {b, b.layout()->lineForTextPosition(at + static_cast<int>(text.size()) - 1).lineNumber()};
  }
  ADD_FAILURE() << "no paragraph holds " << text.toStdString();
  return {doc.begin(), 0};
}

// The page of the line `after` lines below the one where `text` ends.
int PageAfter(QTextDocument& doc, const QString& text, int after) {
  const auto [block, line] = LineOf(doc, text);
  return PageOfLine(doc, block, line + after);
}

// A document for one page height, and where what must stand on one page begins and ends.
struct Case {
  const char* name;
  std::function<void(RichDocument&)> build;
  std::function<std::pair<int, int>(QTextDocument&)> first_and_last_page;
};

// Lays out what `build` makes at page heights that sweep the first page's foot over the 200
// pixels from the filler line "в11" down, once as it is and once with its headings kept with what
// follows them, and hands both to `check`.
void SweepPageFoot(const std::function<void(RichDocument&)>& build,
                   const std::function<void(QTextDocument& before, QTextDocument& after)>& check) {
  auto render = [&](qreal page_height) {
    RichDocument doc = NewDocument();
    build(doc);
    std::unique_ptr<QTextDocument> out(RenderDocument(doc));
    out->setPageSize(QSizeF(kPageWidth, page_height));
    return out;
  };
  auto endless = render(1e6);
  endless->documentLayout()->documentSize();
  const QTextBlock filler = BlockStarting(*endless, "в11");
  ASSERT_TRUE(filler.isValid());
  const qreal from = endless->documentLayout()->blockBoundingRect(filler).top();
  for (qreal height = from; height < from + 200; height += 2) {
    SCOPED_TRACE("page height " + std::to_string(height));
    auto before = render(height);
    before->documentLayout()->documentSize();
    // As printing does: the breaks are made while the pages are still being laid out.
    auto after = render(height);
    KeepHeadingsWithWhatFollows(*after);
    check(*before, *after);
  }
}

}  // namespace

// A heading (centred, bold to its end, numbered, or leading in to a table), with the headings,
// blank lines and rules after it, stands on the page of the first two lines of its text (counted
// over one-line items and the blank lines between them, as far as the next heading) or of its
// table's heading row and first two body rows, and a table with no heading keeps those rows
// together: whatever page height puts the page's foot among them. Where they share a page
// already, nothing moves.
TEST(PageBreaks, AHeadingStaysWithWhatFollows) {
  // Headings of two and three lines, and titles run into their paragraph (in capitals, as the
  // attestation report's, or in bold, one of them two lines long).
  const std::string two_lines = Wrapping("Двухстрочный ", "з", 2, [](RichDocument& doc, const std::string& text) {
    AddHeading(doc, text);
  });
  const std::string three_lines = Wrapping("Трехстрочный ", "з", 3, [](RichDocument& doc, const std::string& text) {
    AddHeading(doc, text);
  });
  const std::string capitals = "   ДОМАШНЯЯ ЗАГРУЖЕННОСТЬ УЧАЩИХСЯ В ЦЕЛОМ. ";
  const std::string long_bold =
      Wrapping("ЗАГОЛОВОК ", "СЛОВО", 2, [](RichDocument& doc, const std::string& text) { doc.AddTextItem(text, 2, 0); }) +
      "ЖИРНОГО ";
  {
    // The cases are what they say at the test's page width.
    RichDocument doc = NewDocument();
    AddHeading(doc, two_lines);
    AddHeading(doc, three_lines);
    doc.AddTextItem(long_bold, 2, 0);
    doc.ContinueTextItem(Words("т", 40), 0);
    doc.AddTextItem(capitals + Words("т", 40), 0, 0);
    std::unique_ptr<QTextDocument> out(RenderDocument(doc));
    out->setPageSize(QSizeF(kPageWidth, 1e6));
    EXPECT_EQ(LineCount(*out, BlockStarting(*out, "Двухстрочный")), 2);
    EXPECT_EQ(LineCount(*out, BlockStarting(*out, "Трехстрочный")), 3);
    EXPECT_EQ(LineOf(*out, "ЖИРНОГО").second, 1);
    EXPECT_EQ(LineOf(*out, "ЦЕЛОМ.").second, 0);
  }
  const std::vector<Case> cases = {
      {"a paragraph",
       [](RichDocument& doc) {
         AddLines(doc, "в", 12);
         AddHeading(doc, "Заголовок");
         AddParagraph(doc);
         AddLines(doc, "после", 3);
       },
       [](QTextDocument& doc) {
         return std::make_pair(PageOfLine(doc, BlockStarting(doc, "Заголовок"), 0),
                               PageOfLine(doc, BlockStarting(doc, "т1 "), 1));
       }},
      {"two headings, a blank line and a rule before a table",
       [](RichDocument& doc) {
         AddLines(doc, "в", 12);
         AddHeading(doc, "Раздел");
         AddHeading(doc, "Заголовок");
         doc.AddTextItem("     ", 0, 0);
         doc.AddRuleItem(0x808080);
         AddTable(doc, 8);
       },
       [](QTextDocument& doc) {
         return std::make_pair(PageOfLine(doc, BlockStarting(doc, "Раздел"), 0), PageOfRow(doc, *FirstTable(doc), 2));
       }},
      {"a heading of two lines before a paragraph",
       [&](RichDocument& doc) {
         AddLines(doc, "в", 12);
         AddHeading(doc, two_lines);
         AddParagraph(doc);
       },
       [](QTextDocument& doc) {
         return std::make_pair(PageOfLine(doc, BlockStarting(doc, "Двухстрочный"), 0),
                               PageOfLine(doc, BlockStarting(doc, "т1 "), 1));
       }},
      {"a heading of three lines and a rule before a table",
       [&](RichDocument& doc) {
         AddLines(doc, "в", 12);
         AddHeading(doc, three_lines);
         doc.AddRuleItem(0x000000);
         AddTable(doc, 8);
       },
       [](QTextDocument& doc) {
         return std::make_pair(PageOfLine(doc, BlockStarting(doc, "Трехстрочный"), 0),
                               PageOfRow(doc, *FirstTable(doc), 2));
       }},
      {"a title in capitals run into its paragraph",
       [&](RichDocument& doc) {
         AddLines(doc, "в", 12);
         doc.AddTextItem(capitals + Words("т", 40), 0, 0);
         AddLines(doc, "после", 3);
       },
       [](QTextDocument& doc) {
         return std::make_pair(PageOfLine(doc, BlockStarting(doc, "   ДОМАШНЯЯ"), 0), PageAfter(doc, "ЦЕЛОМ.", 2));
       }},
      {"a bold title of two lines run into its paragraph",
       [&](RichDocument& doc) {
         AddLines(doc, "в", 12);
         doc.AddTextItem(long_bold, 2, 0);
         doc.ContinueTextItem(Words("т", 40), 0);
       },
       [](QTextDocument& doc) {
         return std::make_pair(PageOfLine(doc, BlockStarting(doc, "ЗАГОЛОВОК"), 0), PageAfter(doc, "ЖИРНОГО", 2));
       }},
      {"a heading before a paragraph with a run-in title",
       [&](RichDocument& doc) {
         AddLines(doc, "в", 12);
         AddHeading(doc, "Заголовок");
         doc.AddTextItem(capitals + Words("т", 40), 0, 0);
       },
       [](QTextDocument& doc) {
         return std::make_pair(PageOfLine(doc, BlockStarting(doc, "Заголовок"), 0), PageAfter(doc, "ЦЕЛОМ.", 2));
       }},
      {"a paragraph in bold to its end before a paragraph",
       [](RichDocument& doc) {
         AddLines(doc, "в", 12);
         doc.AddTextItem("Относительная строгость", 2, 0);
         AddParagraph(doc);
       },
       [](QTextDocument& doc) {
         return std::make_pair(PageOfLine(doc, BlockStarting(doc, "Относительная"), 0),
                               PageOfLine(doc, BlockStarting(doc, "т1 "), 1));
       }},
      {"a heading, a numbered title and a rule before a list of one-line items",
       [](RichDocument& doc) {
         AddLines(doc, "в", 12);
         AddHeading(doc, "Показатели по химии");
         doc.AddTextItem(" 5.2 КРАТКАЯ ХАРАКТЕРИСТИКА. ", 0, 0);
         doc.AddRuleItem(0x000000);
         AddLines(doc, "- пункт", 6);
       },
       [](QTextDocument& doc) {
         return std::make_pair(PageOfLine(doc, BlockStarting(doc, "Показатели"), 0),
                               PageOfLine(doc, BlockStarting(doc, "- пункт1"), 0));
       }},
      {"a paragraph that leads in to a table",
       [](RichDocument& doc) {
         AddLines(doc, "в", 12);
         doc.AddTextItem("Показатели учащихся класса:", 0, 0);
         AddTable(doc, 8);
       },
       [](QTextDocument& doc) {
         return std::make_pair(PageOfLine(doc, BlockStarting(doc, "Показатели"), 0),
                               PageOfRow(doc, *FirstTable(doc), 2));
       }},
      {"a bold title after blanks in the text's face before a paragraph",
       [](RichDocument& doc) {
         AddLines(doc, "в", 12);
         doc.AddTextItem("   ", 0, 0);
         doc.ContinueTextItem("Относительная строгость", 2);
         AddParagraph(doc);
       },
       [](QTextDocument& doc) {
         return std::make_pair(PageOfLine(doc, BlockStarting(doc, "   Относительная"), 0),
                               PageOfLine(doc, BlockStarting(doc, "т1 "), 1));
       }},
      {"a numbered title of three capitals before a paragraph",
       [](RichDocument& doc) {
         AddLines(doc, "в", 12);
         doc.AddTextItem("5.1 ОГЭ", 0, 0);
         AddParagraph(doc);
       },
       [](QTextDocument& doc) {
         return std::make_pair(PageOfLine(doc, BlockStarting(doc, "5.1 ОГЭ"), 0),
                               PageOfLine(doc, BlockStarting(doc, "т1 "), 1));
       }},
      {"a heading before one-line items with blank lines between them",
       [](RichDocument& doc) {
         AddLines(doc, "в", 12);
         AddHeading(doc, "Заголовок");
         for (int i = 0; i < 4; ++i) {
           doc.AddTextItem("- пункт" + std::to_string(i), 0, 0);
           doc.AddTextItem("", 0, 0);
         }
       },
       [](QTextDocument& doc) {
         return std::make_pair(PageOfLine(doc, BlockStarting(doc, "Заголовок"), 0),
                               PageOfLine(doc, BlockStarting(doc, "- пункт1"), 0));
       }},
      {"a heading before a one-line item and a paragraph",
       [](RichDocument& doc) {
         AddLines(doc, "в", 12);
         AddHeading(doc, "Заголовок");
         doc.AddTextItem("- пункт", 0, 0);
         AddParagraph(doc);
       },
       [](QTextDocument& doc) {
         return std::make_pair(PageOfLine(doc, BlockStarting(doc, "Заголовок"), 0),
                               PageOfLine(doc, BlockStarting(doc, "т1 "), 0));
       }},
      {"a heading before one line and a heading of its own",
       [](RichDocument& doc) {
         AddLines(doc, "в", 12);
         AddHeading(doc, "Заголовок");
         doc.AddTextItem("Одна строка", 0, 0);
         AddHeading(doc, "Подзаголовок");
         AddParagraph(doc);
       },
       [](QTextDocument& doc) {
         return std::make_pair(PageOfLine(doc, BlockStarting(doc, "Заголовок"), 0),
                               PageOfLine(doc, BlockStarting(doc, "Одна строка"), 0));
       }},
      {"a table alone",
       [](RichDocument& doc) {
         AddLines(doc, "в", 12);
         AddTable(doc, 8);
       },
       [](QTextDocument& doc) {
         QTextTable& table = *FirstTable(doc);
         return std::make_pair(PageOfRow(doc, table, 0), PageOfRow(doc, table, 2));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int apart_before = 0;
    SweepPageFoot(c.build, [&](QTextDocument& before, QTextDocument& after) {
      const auto [first, last] = c.first_and_last_page(before);
      apart_before += first != last ? 1 : 0;
      // Nothing is lost on the way: the text is all laid out, on as many pages or one more.
      EXPECT_GE(after.documentLayout()->documentSize().height(), before.documentLayout()->documentSize().height());
      const auto [first_after, last_after] = c.first_and_last_page(after);
      EXPECT_EQ(first_after, last_after);
      // What stands on one page already stays there: a heading keeps no more than it needs.
      if (first == last) {
        EXPECT_EQ(first_after, first);
      }
      EXPECT_LE(after.pageCount(), before.pageCount() + 1);
    });
    EXPECT_GE(apart_before, 1);  // the sweep shows the fault
  }
}

// Text that heads nothing stays at a page's foot, wherever the foot falls: a centred paragraph of
// more than three lines, even one that opens in bold; a paragraph in bold above one in bold (the
// class report's text is bold) or above a picture; one whose end alone is bold; a numbered line
// of a list, a number with an initial, capitals after dots; and a heading that nothing follows.
TEST(PageBreaks, WhatHeadsNothingStaysAtThePagesFoot) {
  const auto opening_in_bold = [](RichDocument& doc, const std::string& text) {
    doc.AddTextItem("ИТОГИ. ", 2, 1);
    doc.ContinueTextItem(text, 0);
  };
  const std::string four_lines = Wrapping("", "з", 4, opening_in_bold);
  // The filler, a line of text in the text's face and a paragraph.
  const auto line_above_paragraph = [](const std::string& line) {
    return [line](RichDocument& doc) {
      AddLines(doc, "в", 12);
      doc.AddTextItem(line, 0, 0);
      AddParagraph(doc);
    };
  };
  struct Staying {
    const char* name;
    std::function<void(RichDocument&)> build;
    QString start;  // of the paragraph that heads nothing
  };
  const std::vector<Staying> cases = {
      {"a centred paragraph of four lines opening in bold",
       [&](RichDocument& doc) {
         AddLines(doc, "в", 12);
         opening_in_bold(doc, four_lines);
         AddParagraph(doc);
       },
       "ИТОГИ."},
      {"a paragraph in bold above one in bold",
       [](RichDocument& doc) {
         AddLines(doc, "в", 12);
         doc.AddTextItem("Относительная строгость", 2, 0);
         doc.AddTextItem(Words("ж", 40), 2, 0);
       },
       "Относительная"},
      {"a paragraph in bold above a picture",
       [](RichDocument& doc) {
         AddLines(doc, "в", 12);
         doc.AddTextItem("Относительная строгость", 2, 0);
         doc.AddPictureItem(testing::JpegPicture("small.jpg", 100, 60, Qt::gray), 1);
       },
       "Относительная"},
      {"a paragraph whose end alone is bold",
       [](RichDocument& doc) {
         AddLines(doc, "в", 12);
         doc.AddTextItem("Оценка за год: ", 0, 0);
         doc.ContinueTextItem("отлично", 2);
         AddParagraph(doc);
       },
       "Оценка"},
      {"a numbered line of a list", line_above_paragraph("1. Специалистов ЗУЛТ"), "1. Специалистов"},
      {"a number with an initial", line_above_paragraph("9 Б"), "9 Б"},
      {"capitals after dots", line_above_paragraph("... ИТОГИ"), "... ИТОГИ"},
      {"a heading with only a blank line after it",
       [](RichDocument& doc) {
         AddLines(doc, "в", 12);
         AddHeading(doc, "Заголовок");
         doc.AddTextItem("", 0, 0);
       },
       "Заголовок"},
  };
  for (const Staying& c : cases) {
    SCOPED_TRACE(c.name);
    int at_foot = 0;
    SweepPageFoot(c.build, [&](QTextDocument& before, QTextDocument& after) {
      const int page = PageOfLine(before, BlockStarting(before, c.start), 0);
      at_foot += page < PageOfLine(before, before.lastBlock(), 0) ? 1 : 0;
      EXPECT_EQ(PageOfLine(after, BlockStarting(after, c.start), 0), page);
      EXPECT_EQ(after.pageCount(), before.pageCount());
    });
    EXPECT_GE(at_foot, 1);  // the sweep puts the page's foot after it
  }
}

// A heading whose picture is taller than a page stays where it is: a page of its own would not
// hold them together, and a break would only leave a gap.
TEST(PageBreaks, WhatNoPageHoldsStaysWhereItIs) {
  RichDocument doc = NewDocument();
  AddLines(doc, "в", 3);
  AddHeading(doc, "Заголовок");
  doc.AddPictureItem(testing::JpegPicture("tall.jpg", 200, 500, Qt::gray), 1);
  std::unique_ptr<QTextDocument> out(RenderDocument(doc));
  out->setPageSize(QSizeF(kPageWidth, 400));
  out->documentLayout()->documentSize();
  const QTextBlock heading = BlockStarting(*out, "Заголовок");
  const int heading_page = PageOfLine(*out, heading, 0);
  const int pages = out->pageCount();
  KeepHeadingsWithWhatFollows(*out);
  EXPECT_EQ(PageOfLine(*out, heading, 0), heading_page);
  EXPECT_EQ(out->pageCount(), pages);
  EXPECT_EQ(heading.blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_Auto);
}

namespace {

// A lying bar for each of 99 pupils, named beside it: too many names to stand one under another
// on a page, so the chart is as tall as the page gives a chart (see ReadableSize).
std::shared_ptr<charts::Chart> PageTallProfile() {
  auto chart = std::make_shared<charts::Chart>();
  chart->width = 200;
  chart->height = 700;
  chart->SetTitleText("Физ-мат (20бл.)");
  chart->legend_visible = false;
  chart->left_axis.label_font_size = 7;
  charts::Series& bars = chart->AddSeries(charts::SeriesKind::HorizBar);
  bars.marks.visible = true;
  for (int i = 0; i < 99; ++i) bars.Add(3 + (5 * i) % 17, "Учащийся " + std::to_string(i + 1), 0x485968);
  return chart;
}

}  // namespace

// On the reports' page a chart that takes the page's height goes to its page with the heading
// before it (of one to three lines, with the empty line after it), and fits under it there,
// wherever the page's foot falls before them: three such charts side by side, as the
// specialisation report places its profiles, wrap to a line for one or two of them.
TEST(PageBreaks, AHeadingGoesWithAChartAsTallAsThePage) {
  const qreal per_mm = DocumentDpi() / 25.4;
  const QSizeF page(170 * per_mm, 257 * per_mm);
  const std::shared_ptr<charts::Chart> chart = PageTallProfile();
  ASSERT_EQ(DocumentChartSize(*chart).height(), std::floor(DocumentPaper(chart->width).room.height()));
  auto build = [&](int filler, const std::string& heading) {
    RichDocument doc(std::make_shared<TextStyleSheet>(TextStyleSheet::ForReport(ReportSheet::Specialisation)));
    AddLines(doc, "в", filler);
    doc.AddTextItem(heading, 0, 1);
    doc.AddTextItem("", 0, 0);
    for (int i = 0; i < 3; ++i) {
      if (i > 0) doc.ContinueTextItem(" ", 0);
      doc.AddControlItem(chart, i == 0 ? 1 : reportmodel::kContinueParagraph);
    }
    std::unique_ptr<QTextDocument> out(RenderDocument(doc));
    out->setPageSize(page);
    return out;
  };
  std::string words = "Графики";
  for (int lines = 1; lines <= 3; ++lines) {
    // A heading that wraps to `lines` lines on the page; the charts take a line or two more after it.
    std::unique_ptr<QTextDocument> filled = build(1, words);
    while (LineCount(*filled, BlockStarting(*filled, "Графики")) < lines) {
      words += " распределения";
      filled = build(1, words);
    }
    const QTextBlock heading_of_filled = BlockStarting(*filled, "Графики");
    ASSERT_EQ(LineCount(*filled, heading_of_filled), lines);
    ASSERT_GE(LineCount(*filled, heading_of_filled.next().next()), 2);  // two or three, as the face makes them
    const qreal line = filled->documentLayout()->blockBoundingRect(filled->begin()).height();
    const int per_page = static_cast<int>(page.height() / line);
    for (int filler : {1, per_page / 2, per_page - lines - 1}) {
      SCOPED_TRACE(::testing::Message() << lines << " heading lines after " << filler << " lines");
      std::unique_ptr<QTextDocument> out = build(filler, words);
      KeepHeadingsWithWhatFollows(*out);
      const QTextBlock heading = BlockStarting(*out, "Графики");
      const QTextBlock charts = heading.next().next();
      EXPECT_EQ(PageOfLine(*out, heading, 0), PageOfLine(*out, charts, 0));
    }
  }
}

}  // namespace reportmodel::qt
