#include "reportmodel/qt/documentview.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <cmath>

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

}  // namespace

DocumentView::DocumentView(QWidget* parent)
    : QWidget(parent), contents_view_(MakeBrowser(this)), document_view_(MakeBrowser(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  contents_view_->setFixedWidth(345);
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
  QTextDocument* body = RenderDocument(document, document_view_);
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
