#include "reportmodel/qt/documentview.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <memory>
#include <vector>

#include "platform/recordingui.h"
#include "reportdoc/reportdocument.h"
#include "reportmodel/qt/documentrenderer.h"
#include "reportmodel/qt/reportdemo_fixture.h"

namespace reportmodel::qt {
namespace {

class DocumentViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view_.resize(1200, 500);
    view_.SetDocuments(demo().views.rvTop, demo().views.RichView1);
    view_.SetContentsResolver([this](int jump) {
      return reportdoc::ResolveContentsJump(demo().views.rvTop, jump, demo().checkpoint_by_tag);
    });
    view_.show();
    QApplication::processEvents();
  }
  fixtures::DemoReport& demo() { return fixture_.demo(); }
  int ScrollValue() const { return view_.DocumentBrowser()->verticalScrollBar()->value(); }
  void ClickContents(int jump) {
    emit view_.ContentsBrowser()->anchorClicked(JumpUrl(jump));
    QApplication::processEvents();
  }

  testing::DemoFixture fixture_;
  DocumentView view_;
};

TEST_F(DocumentViewTest, ContentsClickScrollsToItsCheckpoint) {
  const QScrollBar* bar = view_.DocumentBrowser()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  EXPECT_EQ(ScrollValue(), 0);
  // Caption jumps 3 and 5 are the entries "Таблица показателей" and "Диаграммы".
  const int table_y = view_.CheckpointY("Table");
  const int charts_y = view_.CheckpointY("Charts");
  ASSERT_GT(table_y, 0);
  ASSERT_GT(charts_y, table_y);
  ClickContents(3);
  EXPECT_EQ(ScrollValue(), std::min(table_y, bar->maximum()));
  // The heading of the section now stands at the top of the view.
  const QTextCursor top = view_.DocumentBrowser()->cursorForPosition(QPoint(300, 3));
  EXPECT_EQ(top.block().text(), "1. ТАБЛИЦА ПОКАЗАТЕЛЕЙ");
  ClickContents(5);
  EXPECT_EQ(ScrollValue(), std::min(charts_y, bar->maximum()));
  ClickContents(1);  // "start", under the cover picture
  EXPECT_EQ(ScrollValue(), view_.CheckpointY("start"));
  EXPECT_GT(ScrollValue(), 0);
  EXPECT_LT(ScrollValue(), table_y);
}

TEST_F(DocumentViewTest, IgnoredClicksLeaveTheViewWhereItIs) {
  ClickContents(3);
  const int before = ScrollValue();
  ASSERT_GT(before, 0);
  ClickContents(4);   // a hotspot
  ClickContents(99);  // no such jump
  emit view_.ContentsBrowser()->anchorClicked(QUrl("https://example.org"));
  QApplication::processEvents();
  EXPECT_EQ(ScrollValue(), before);
  EXPECT_FALSE(view_.ScrollToCheckpoint("missing"));
  EXPECT_EQ(ScrollValue(), before);
}

TEST_F(DocumentViewTest, LinkClicksGoToTheBoundHandler) {
  // Unbound: nothing happens.
  emit view_.DocumentBrowser()->anchorClicked(JumpUrl(0));

  platform::RecordingUi ui;
  view_.SetLinkHandler([&ui](const std::string& address) { reportdoc::OpenWebAddress(ui, address); });
  emit view_.DocumentBrowser()->anchorClicked(JumpUrl(1));
  emit view_.DocumentBrowser()->anchorClicked(JumpUrl(7));
  ASSERT_EQ(ui.opened.size(), 1u);
  EXPECT_EQ(ui.opened[0], "https://ru.wikipedia.org/wiki/ЗУЛТ");
}

// A report window hands its documents to a view that is already shown at its size. The document
// is laid out at the view's width, and that width holds when the document turns out longer than
// the view: a width that changed would lay the whole document out again.
TEST(ContentsLinks, MatchTheJumps) {
  testing::DemoFixture fixture;
  const RichDocument& top = fixture.demo().views.rvTop;
  std::unique_ptr<QTextDocument> out(RenderDocument(top));
  // Hotspots show nothing, so only the captions are links: jumps 1, 3, 5, 7.
  EXPECT_EQ(testing::Hrefs(*out), (std::vector<QString>{"jump:1", "jump:3", "jump:5", "jump:7"}));
  for (const QString& href : testing::Hrefs(*out)) {
    const auto id = JumpIdFromUrl(QUrl(href));
    ASSERT_TRUE(id.has_value());
    EXPECT_TRUE(reportdoc::ResolveContentsJump(top, *id, fixture.demo().checkpoint_by_tag).has_value());
  }
  EXPECT_TRUE(out->toPlainText().contains("   2. Диаграммы"));
  EXPECT_EQ(JumpIdFromUrl(QUrl("https://example.org")), std::nullopt);
  EXPECT_EQ(JumpIdFromUrl(QUrl("jump:x")), std::nullopt);
}

TEST(DocumentViewLayout, TheDocumentKeepsTheWidthItWasFirstLaidOutAt) {
  testing::DemoFixture fixture;
  DocumentView view;
  view.resize(1200, 500);
  view.show();
  QApplication::processEvents();
  const int width = view.DocumentBrowser()->viewport()->width();
  view.SetDocuments(fixture.demo().views.rvTop, fixture.demo().views.RichView1);
  QTextDocument* doc = view.DocumentBrowser()->document();
  EXPECT_EQ(doc->pageSize().width(), width);
  doc->documentLayout()->documentSize();
  QApplication::processEvents();
  ASSERT_GT(view.DocumentBrowser()->verticalScrollBar()->maximum(), 0);  // longer than the view
  EXPECT_EQ(view.DocumentBrowser()->viewport()->width(), width);
  EXPECT_EQ(doc->pageSize().width(), width);
}

TEST(OpenWebAddress, OnlyHttpAndHttps) {
  struct Case { const char* address; bool opened; };
  const Case cases[] = {
      {"https://ru.wikipedia.org/wiki/ЗУЛТ", true},
      {"http://127.0.0.1:8017/ZEV.html", true},
      {"HTTPS://example.org", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"/opt/talveria/media/pict/CoverPup.jpg", false},
      {"http://", false},
      {"", false},
  };
  for (const Case& c : cases) {
    platform::RecordingUi ui;
    ui.program_folder = "/opt/talveria";
    EXPECT_EQ(reportdoc::OpenWebAddress(ui, c.address), c.opened) << c.address;
    EXPECT_EQ(ui.opened.size(), c.opened ? 1u : 0u) << c.address;
  }
}

}  // namespace
}  // namespace reportmodel::qt
