/*
 * Checks that RenderDocument turns a report's RichDocument into a QTextDocument: its plain text,
 * jump links, chart and rule objects, the image and the table, and checkpoint lookups by name. The
 * document is built from the demo fixture or made by hand, and rendered once per test. The helper
 * functions walk every fragment of every block, because links and inline objects live in character
 * formats. The last test paints the rendered document twice to see when chart scenes are built.
 */
#include "platform/qt/documentrenderer.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <memory>
#include <set>

#include "platform/qt/chartobject.h"
#include "reportdemo_fixture.h"
#include "reportdoc/reportdocument.h"

namespace platform::qt {
namespace {

// Every link address in a rendered document, in order.
std::vector<QString> Hrefs(const QTextDocument& doc) {
  std::vector<QString> hrefs;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      // Anchors with an empty address are skipped, so only fragments that actually link something
      // are returned.
      if (f.isAnchor() && !f.anchorHref().isEmpty()) hrefs.push_back(f.anchorHref());
    }
  }
  return hrefs;
}

// Sums fragment lengths, not fragments: neighbouring objects with one format merge into a single
// fragment, so three adjacent rules make one fragment of length 3.
int CountObjects(const QTextDocument& doc, int type) {
  int count = 0;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().objectType() == type) count += it.fragment().length();
    }
  }
  return count;
}

TEST(DocumentRenderer, DemoReport) {
  testing::DemoFixture fixture;
  const RichDocument& doc = fixture.demo().views.RichView1;
  std::unique_ptr<QTextDocument> out(RenderDocument(doc));
  const QString text = out->toPlainText();
  EXPECT_TRUE(text.contains("МОНИТОРИНГ КАЧЕСТВА ОБРАЗОВАНИЯ (образец отчета)"));
  EXPECT_TRUE(text.contains("ДОМАШНЯЯ НАГРУЗКА - среднее время"));  // continued paragraph
  EXPECT_TRUE(text.contains("Как видим школьник занял 5-ое место"));

  // Links carry the document's jump numbers.
  EXPECT_EQ(Hrefs(*out), (std::vector<QString>{"jump:0", "jump:1"}));
  EXPECT_EQ(doc.JumpCount(), 2);

  EXPECT_EQ(CountObjects(*out, kChartObjectType), 6);
  EXPECT_EQ(CountObjects(*out, kRuleObjectType), 3);
  int images = 0;
  int tables = 0;
  for (QTextBlock b = out->begin(); b.isValid(); b = b.next()) {
    // The bool adds 1 per fragment in an image format, so this counts image fragments rather than
    // characters.
    for (auto it = b.begin(); !it.atEnd(); ++it) images += it.fragment().charFormat().isImageFormat();
  }
  // Only the root frame's direct children are looked at, so a table nested in another frame would
  // not be counted.
  for (QTextFrame* frame : out->rootFrame()->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(frame)) {
      ++tables;
      EXPECT_EQ(table->columns(), 3);
      EXPECT_EQ(table->rows(), 4);
      EXPECT_EQ(table->cellAt(2, 0).firstCursorPosition().block().text(), "Интерес к учебе");
    }
  }
  EXPECT_EQ(images, 1);
  EXPECT_EQ(tables, 1);

  // Checkpoints: every one of the contents table, in document order.
  int last = -1;
  for (const std::string& name : fixture.demo().checkpoint_by_tag) {
    const int pos = CheckpointPosition(out.get(), name);
    EXPECT_GT(pos, last) << name;
    last = pos;
  }
  EXPECT_EQ(CheckpointPosition(out.get(), "missing"), -1);
  // The vertical positions depend on layout, so the document is laid out at a fixed width first;
  // the positions are not compared before this.
  out->setTextWidth(900);
  EXPECT_GT(CheckpointY(out.get(), "TheEnd"), CheckpointY(out.get(), "Table"));
  EXPECT_LT(CheckpointY(out.get(), "missing"), 0);
}

TEST(DocumentRenderer, ContentsLinksMatchTheJumps) {
  testing::DemoFixture fixture;
  const RichDocument& top = fixture.demo().views.rvTop;
  std::unique_ptr<QTextDocument> out(RenderDocument(top));
  // Hotspots show nothing, so only the captions are links: jumps 1, 3, 5, 7.
  EXPECT_EQ(Hrefs(*out), (std::vector<QString>{"jump:1", "jump:3", "jump:5", "jump:7"}));
  // Every link must parse back to a jump id that the contents table resolves, so no caption points
  // nowhere.
  for (const QString& href : Hrefs(*out)) {
    const auto id = JumpIdFromUrl(QUrl(href));
    ASSERT_TRUE(id.has_value());
    EXPECT_TRUE(reportdoc::ResolveContentsJump(top, *id, fixture.demo().checkpoint_by_tag).has_value());
  }
  EXPECT_TRUE(out->toPlainText().contains("   2. Диаграммы"));
  // A URL with another scheme, or a jump with a non-numeric id, yields no id.
  EXPECT_EQ(JumpIdFromUrl(QUrl("https://example.org")), std::nullopt);
  EXPECT_EQ(JumpIdFromUrl(QUrl("jump:x")), std::nullopt);
}

TEST(DocumentRenderer, UndecodablePictureIsLeftOut) {
  RichDocument doc;
  auto picture = std::make_shared<Picture>();
  picture->name = "broken.jpg";
  picture->bytes = std::string("\xFF\xD8\xFF\xC0\x00\x11\x08\x00\x10\x00\x10", 11) + "garbage";
  picture->width = 16;
  picture->height = 16;
  doc.AddPictureItem(picture, 1);
  doc.AddTextItem("после картинки", 0, 0);
  std::unique_ptr<QTextDocument> out(RenderDocument(doc));
  // The picture's bytes do not decode, so the item is dropped and only the following paragraph's
  // text remains.
  EXPECT_EQ(out->toPlainText().trimmed(), "после картинки");
}

TEST(ChartObject, SceneIsBuiltOnFirstPaintAndKept) {
  testing::DemoFixture fixture;
  std::unique_ptr<QTextDocument> out(RenderDocument(fixture.demo().views.RichView1));
  out->setTextWidth(900);
  ChartObject* charts = ChartHandler(out.get());
  ASSERT_NE(charts, nullptr);
  // Rendering alone builds no scenes; they are made only when a chart is first painted.
  EXPECT_EQ(charts->BuiltScenes(), 0);
  QImage image(out->size().toSize(), QImage::Format_RGB32);
  // A second paint must reuse the scenes, so the count stays at 6 rather than 12.
  for (int pass = 0; pass < 2; ++pass) {
    image.fill(Qt::white);
    QPainter painter(&image);
    out->drawContents(&painter);
  }
  EXPECT_EQ(charts->BuiltScenes(), 6);
}

}  // namespace
}  // namespace platform::qt
