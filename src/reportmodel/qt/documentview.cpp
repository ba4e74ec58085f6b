#include "reportmodel/qt/documentview.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <functional>

#include "reportmodel/qt/documentrenderer.h"

namespace reportmodel::qt {

using reportmodel::RichDocument;

namespace {

QTextBrowser* MakeBrowser(QWidget* parent) {
  auto* browser = new QTextBrowser(parent);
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

// The width of the narrowest view that shows `doc` with no word cut and no line running over: its
// widest word, where a paragraph's opening blanks count with its first word (Qt does not wrap a
// line after blanks alone, so a title set off by blanks runs over instead). Objects (rules) take
// the line's width, whatever it is.
qreal NarrowestWholeWidth(QTextDocument& doc) {
  doc.setTextWidth(100000);  // each paragraph on one line
  qreal widest = 0;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    if (layout == nullptr || layout->lineCount() == 0) continue;
    QString text = block.text();
    text.replace(QChar::ObjectReplacementCharacter, QLatin1Char(' '));
    qsizetype at = 0;
    while (at < text.size()) {
      const qsizetype blanks = at;
      while (at < text.size() && text.at(at).isSpace()) ++at;
      const qsizetype word = at;
      const qsizetype start = blanks == 0 ? 0 : word;
      while (at < text.size() && !text.at(at).isSpace()) ++at;
      if (at == word) continue;  // blanks alone
      const QTextLine line = layout->lineForTextPosition(static_cast<int>(start));
      widest = std::max(widest, layout->position().x() + line.cursorToX(static_cast<int>(at)) -
                                    line.cursorToX(static_cast<int>(start)));
    }
  }
  doc.setPageSize(QSizeF(0, 0));  // laid out again by its view, at the view's width
  return widest + 2 * doc.documentMargin();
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

DocumentView::DocumentView(QWidget* parent)
    : QWidget(parent), contents_view_(MakeBrowser(this)), document_view_(MakeBrowser(this)) {
  auto* layout =
      new SharingLayout(this, [this](int width) { FitContents(document_view_->document(), width); });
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
  connect(contents_view_, &QTextBrowser::anchorClicked, this, &DocumentView::OnContentsClicked);
  connect(document_view_, &QTextBrowser::anchorClicked, this, &DocumentView::OnDocumentClicked);
}

void DocumentView::SetDocuments(const RichDocument& contents, const RichDocument& document) {
  contents_ = &contents;
  document_ = &document;
  // Built in full before a view lays them out.
  QTextDocument* top = RenderDocument(contents, contents_view_);
  contents_least_ = std::max(contents_width_ / 4, static_cast<int>(std::ceil(NarrowestWholeWidth(*top))) + Chrome(*contents_view_));
  QTextDocument* body = RenderDocument(document, document_view_);
  measured_ = nullptr;
  FitContents(body, width());
  layout()->activate();
  FitTablesToWidth(*body, document_view_->viewport()->width() - 2 * body->documentMargin());
  // A view deletes the document it replaces when it is that document's parent.
  ShowIn(contents_view_, top);
  ShowIn(document_view_, body);
}

void DocumentView::FitTables() {
  QTextDocument* doc = document_view_->document();
  if (doc == nullptr) return;
  FitTablesToWidth(*doc, document_view_->viewport()->width() - 2 * doc->documentMargin());
}

int DocumentView::ContentsWidthFor(const QTextDocument& document, int width) const {
  // The document view's scroll bar is always there.
  const qreal text = width - contents_width_ - Chrome(*document_view_) - 2 * document.documentMargin();
  if (DesignedTablesWidth(document) <= text) return contents_width_;
  // The words are measured once for each document, and only where a table must be narrowed.
  if (measured_ != &document) {
    measured_ = &document;
    whole_words_width_ = WholeWordsWidth(document);
  }
  const int shortfall = static_cast<int>(std::max<qreal>(0, whole_words_width_ - text));
  return std::max(contents_width_ - shortfall, LeastContentsWidth());
}

void DocumentView::SetContentsWidth(int width) {
  contents_width_ = width;
  contents_view_->setFixedWidth(width);
  FitContents(document_view_->document(), this->width());
}

void DocumentView::FitContents(const QTextDocument* document, int width) {
  if (document == nullptr) return;
  const int contents = ContentsWidthFor(*document, width);
  if (contents != contents_view_->minimumWidth()) contents_view_->setFixedWidth(contents);
}

bool DocumentView::eventFilter(QObject* watched, QEvent* event) {
  // Before the view lays the document out at its new width.
  if (watched == document_view_->viewport() && event->type() == QEvent::Resize) FitTables();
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
