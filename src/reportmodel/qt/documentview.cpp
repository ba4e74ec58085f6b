#include "reportmodel/qt/documentview.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMenu>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "reportmodel/qt/documentrenderer.h"

namespace reportmodel::qt {

using reportmodel::RichDocument;

namespace {

// A browser whose copies hold the report's own text: Ctrl+C, the context menu's copy, a drag and
// the selection all take it from here.
class ReportBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

 protected:
  QMimeData* createMimeDataFromSelection() const override { return ReportMimeData(textCursor()); }
  void contextMenuEvent(QContextMenuEvent* event) override {
    const std::unique_ptr<QMenu> menu(ReportContextMenu(*this, event->pos()));
    menu->exec(event->globalPos());
  }
};

QTextBrowser* MakeBrowser(QWidget* parent) {
  auto* browser = new ReportBrowser(parent);
  browser->setOpenLinks(false);
  browser->setOpenExternalLinks(false);
  browser->setUndoRedoEnabled(false);
  return browser;
}

// Hands a rendered document, not laid out yet, to its view, which lays it out at its own width.
// A change of the wrap mode would lay it out again: the document gets the view's beforehand.
void ShowIn(QTextBrowser* view, QTextDocument* doc) {
  QTextOption option = doc->defaultTextOption();
  option.setWrapMode(view->wordWrapMode());
  doc->setDefaultTextOption(option);
  view->setDocument(doc);
}

// The position in `block` of its first character that is a link, or -1.
int FirstLink(const QTextBlock& block) {
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextCharFormat format = it.fragment().charFormat();
    if (format.isAnchor() && !format.anchorHref().isEmpty()) return it.fragment().position() - block.position();
  }
  return -1;
}

// The room a view takes around its document: its frame and a vertical scroll bar.
int Chrome(const QTextBrowser& view) {
  return 2 * view.frameWidth() + view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
}

// Tells its owner the width it is about to share out, so that the owner can set the contents
// column's width first: the document is then laid out once, at its final width.
class SharingLayout : public QHBoxLayout {
 public:
  SharingLayout(QWidget* parent, std::function<void(int)> before) : QHBoxLayout(parent), before_(std::move(before)) {}
  void setGeometry(const QRect& rect) override {
    before_(rect.width());
    QHBoxLayout::setGeometry(rect);
  }

 private:
  std::function<void(int)> before_;
};

}  // namespace

// Measured with each paragraph laid out on one line. The narrowest column shows every word where
// it stands: an entry's number with its opening blanks on its first line, its caption's words where
// its wrapped lines go on, a title's words without its blanks, and any other paragraph's first
// word with its opening blanks (Qt does not wrap a line after blanks alone). Objects (rules) take
// the line's width, whatever it is.
qreal DocumentView::ShapeContents(QTextDocument& doc, std::vector<Title>& titles) {
  doc.setTextWidth(100000);  // each paragraph on one line
  qreal widest = 0;
  std::vector<std::pair<int, qreal>> entries;  // a paragraph's position, the width of its number
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    if (layout == nullptr || layout->lineCount() == 0) continue;
    QString text = block.text();
    text.replace(QChar::ObjectReplacementCharacter, QLatin1Char(' '));
    // From the start of its line (a line separator starts another).
    const auto x = [&](qsizetype at) {
      const QTextLine line = layout->lineForTextPosition(static_cast<int>(at));
      return line.cursorToX(static_cast<int>(at)) - line.cursorToX(line.textStart());
    };
    const int link = FirstLink(block);
    const qreal indent = link > 0 ? x(link) : 0;
    if (link > 0) entries.emplace_back(block.position(), indent);
    qsizetype at = 0;
    while (at < text.size() && text.at(at).isSpace()) ++at;
    const bool title = link < 0 && at > 0 && at < text.size();
    if (title) {
      qsizetype end = text.size();
      while (end > at && text.at(end - 1).isSpace()) --end;
      titles.push_back({block.position(), block.position() + static_cast<int>(at), x(at), x(end) - x(at)});
    }
    at = 0;
    while (at < text.size()) {
      const qsizetype blanks = at;
      while (at < text.size() && text.at(at).isSpace()) ++at;
      const qsizetype word = at;
      while (at < text.size() && !text.at(at).isSpace()) ++at;
      if (at == word) continue;  // blanks alone
      if (link > 0 && word >= link) {
        widest = std::max(widest, indent + x(at) - x(word));
      } else {
        const qsizetype from = blanks == 0 && !title ? 0 : word;
        widest = std::max(widest, x(at) - x(from));
      }
    }
  }
  doc.setPageSize(QSizeF(0, 0));  // laid out again by its view, at the view's width
  // Continued lines stand under the caption; the first line keeps its place.
  QTextCursor cursor(&doc);
  for (const auto& [position, indent] : entries) {
    cursor.setPosition(position);
    QTextBlockFormat format = cursor.blockFormat();
    format.setLeftMargin(indent);
    format.setTextIndent(-indent);
    cursor.setBlockFormat(format);
  }
  return widest + 2 * doc.documentMargin();
}

QMenu* ReportContextMenu(QTextBrowser& view, const QPoint& pos) {
  QMenu* menu = view.createStandardContextMenu(pos);
  if (JumpIdFromUrl(QUrl(view.anchorAt(pos)))) {
    if (QAction* copy_link = menu->findChild<QAction*>(QStringLiteral("link-copy"))) menu->removeAction(copy_link);
  }
  return menu;
}

DocumentView::DocumentView(QWidget* parent)
    : QWidget(parent), contents_view_(MakeBrowser(this)), document_view_(MakeBrowser(this)) {
  auto* layout = new SharingLayout(this, [this](int width) { FitContents(width); });
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  contents_view_->setFixedWidth(kContentsWidth);
  // A contents column that gave way wraps its entries between words, never inside one.
  contents_view_->setWordWrapMode(QTextOption::WordWrap);
  // The document's width stays as it was laid out: a scroll bar that came and went with the
  // document's length would lay it out again.
  document_view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  layout->addWidget(contents_view_);
  layout->addWidget(document_view_, 1);
  document_view_->viewport()->installEventFilter(this);
  contents_view_->viewport()->installEventFilter(this);
  connect(contents_view_, &QTextBrowser::anchorClicked, this, &DocumentView::OnContentsClicked);
  connect(document_view_, &QTextBrowser::anchorClicked, this, &DocumentView::OnDocumentClicked);
}

void DocumentView::SetDocuments(const RichDocument& contents, const RichDocument& document) {
  contents_ = &contents;
  document_ = &document;
  // Built in full before a view lays them out.
  top_ = RenderDocument(contents, contents_view_);
  titles_.clear();
  const qreal least = ShapeContents(*top_, titles_);
  contents_least_ = std::max(contents_width_ / 4, static_cast<int>(std::ceil(least)) + Chrome(*contents_view_));
  body_ = RenderDocument(document, document_view_);
  measured_ = nullptr;
  fitted_width_ = -1;
  FitContents(width());
  layout()->activate();
  FitTables(false);
  FitTitles(false);
  // A view deletes the document it replaces when it is that document's parent.
  ShowIn(contents_view_, top_);
  ShowIn(document_view_, body_);
}

void DocumentView::FitTables(bool laid_out_next) {
  if (body_ == nullptr) return;
  const int width = document_view_->viewport()->width();
  if (width == fitted_width_) return;
  fitted_width_ = width;
  // New widths for the tables would each lay the document out again at the width it has now.
  if (laid_out_next && !body_->pageSize().isNull()) body_->setPageSize(QSizeF(0, 0));
  FitTablesToWidth(*body_, width - 2 * body_->documentMargin());
}

int DocumentView::ContentsWidthFor(const QTextDocument& document, int width) const {
  // What the two views share: the width less the spacing between them. The document view's
  // scroll bar is always there.
  const int shared = width - std::max(0, layout()->spacing());
  const int chrome = Chrome(*document_view_);
  // No wider than the room it leaves the document.
  const int contents = std::min(contents_width_, (shared - chrome) / 2);
  const qreal text = shared - contents - chrome - 2 * document.documentMargin();
  if (DesignedTablesWidth(document) <= text) return std::max(contents, LeastContentsWidth());
  // The words are measured once for each document, and only where a table must be narrowed.
  if (measured_ != &document) {
    measured_ = &document;
    whole_words_width_ = WholeWordsWidth(document);
  }
  const int shortfall = static_cast<int>(std::ceil(std::max<qreal>(0, whole_words_width_ - text)));
  return std::max(contents - shortfall, LeastContentsWidth());
}

void DocumentView::SetContentsWidth(int width) {
  contents_width_ = width;
  contents_view_->setFixedWidth(width);
  FitContents(this->width());
  FitTitles(false);
}

void DocumentView::FitContents(int width) {
  if (body_ == nullptr) return;
  const int contents = ContentsWidthFor(*body_, width);
  if (contents != contents_view_->minimumWidth()) contents_view_->setFixedWidth(contents);
}

void DocumentView::FitTitles(bool laid_out_next) {
  if (top_ == nullptr || titles_.empty()) return;
  // The column's text width now and at its own width: less its frame, a scroll bar where it
  // shows one, and the margins.
  const qreal room = contents_view_->viewport()->width() - 2 * top_->documentMargin();
  const qreal own_room = room + contents_width_ - contents_view_->width();
  QTextCursor cursor(top_);
  for (Title& title : titles_) {
    // The blanks keep the share of the room beside the title that they have at the column's own
    // width: all of it there and wider, none where the title alone fills the room.
    qreal kept = 1;
    if (room < own_room && title.blanks_width > 0) {
      const qreal beside = own_room - title.words_width;
      kept = beside > 0 ? std::clamp((room - title.words_width) / beside, 0.0, 1.0) : 0;
    }
    if (kept == title.kept) continue;
    title.kept = kept;
    // The blanks' new spacing would lay the contents out again at the width they have now.
    if (laid_out_next && !top_->pageSize().isNull()) top_->setPageSize(QSizeF(0, 0));
    // Each run of blanks in its own face, found before any is changed.
    std::vector<std::pair<int, QTextCharFormat>> runs;
    const QTextBlock block = top_->findBlock(title.block);
    for (auto it = block.begin(); !it.atEnd() && it.fragment().position() < title.words; ++it)
      runs.emplace_back(it.fragment().position(), it.fragment().charFormat());
    for (size_t i = 0; i < runs.size(); ++i) {
      auto& [from, format] = runs[i];
      const int end = i + 1 < runs.size() ? runs[i + 1].first : title.words;
      if (kept == 1) {
        format.clearProperty(QTextFormat::FontLetterSpacing);
        format.clearProperty(QTextFormat::FontLetterSpacingType);
      } else {
        QFont font = format.font();
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        format.setFontLetterSpacing(-(1 - kept) * QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')));
      }
      cursor.setPosition(from);
      cursor.setPosition(end, QTextCursor::KeepAnchor);
      cursor.setCharFormat(format);
    }
  }
}

bool DocumentView::eventFilter(QObject* watched, QEvent* event) {
  // Before the view lays the document out at its new width.
  if (event->type() == QEvent::Resize) {
    const auto* resize = static_cast<QResizeEvent*>(event);
    const bool new_width = resize->oldSize().width() != resize->size().width();
    if (watched == document_view_->viewport()) FitTables(new_width);
    else if (watched == contents_view_->viewport()) FitTitles(new_width);
  }
  return QWidget::eventFilter(watched, event);
}

int DocumentView::CheckpointY(const std::string& name) const {
  const qreal y = reportmodel::qt::CheckpointY(document_view_->document(), name);
  return y < 0 ? -1 : static_cast<int>(std::lround(y));
}

void DocumentView::ScrollToY(int y) { document_view_->verticalScrollBar()->setValue(y); }

bool DocumentView::ScrollToCheckpoint(const std::string& name) {
  const int y = CheckpointY(name);
  if (y < 0) return false;
  ScrollToY(y);
  return true;
}

void DocumentView::OnContentsClicked(const QUrl& url) {
  const std::optional<int> jump = JumpIdFromUrl(url);
  if (!jump || !resolver_) return;
  const std::optional<std::string> checkpoint = resolver_(*jump);
  if (checkpoint) ScrollToCheckpoint(*checkpoint);
}

void DocumentView::OnDocumentClicked(const QUrl& url) {
  const std::optional<int> jump = JumpIdFromUrl(url);
  if (!jump || !link_handler_ || document_ == nullptr) return;
  const int item = document_->JumpItemNo(*jump);
  if (item < 0) return;
  if (const std::string* address = std::get_if<std::string>(&document_->ItemTag(item))) {
    link_handler_(*address);
  }
}

}  // namespace reportmodel::qt
