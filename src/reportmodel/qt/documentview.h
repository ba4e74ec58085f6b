// A report's two views side by side: the table of contents on the left and the document, whose
// tables a view narrower than they are shows with narrower columns, their words whole
// (FitTablesToWidth), again at every change of its width. Where the document's longest words do
// not fit side by side beside a contents column of its full width (a laptop at 150 % or 200 %),
// the contents column gives way, down to the least that shows its own lines whole
// (LeastContentsWidth); a table whose words do not fit even then is shown at their widths, and the
// document scrolls sideways as far as it needs. A contents click asks the bound resolver for a checkpoint and scrolls the document
// there; a link click in the document hands the link's address to the bound handler (unbound:
// nothing).
#pragma once

#include <QTextBrowser>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "reportmodel/richdocument.h"

class QTextDocument;
class QUrl;

namespace reportmodel::qt {

class DocumentView : public QWidget {
  Q_OBJECT

 public:
  explicit DocumentView(QWidget* parent = nullptr);

  // The contents column's own width (kContentsWidth unless set), which it keeps where the window
  // leaves the document room.
  static constexpr int kContentsWidth = 345;
  void SetContentsWidth(int width);
  // The least the contents column gives way to: as narrow as its lines can wrap between words
  // without one running over (a title's opening blanks stay with its first word), no narrower
  // than a quarter of its own width; never more than its own width.
  int LeastContentsWidth() const { return std::min(contents_least_, contents_width_); }

  // Renders both documents completely, then shows them (FormatDocument: contents first). The
  // documents must outlive the view or the next SetDocuments.
  void SetDocuments(const reportmodel::RichDocument& contents, const reportmodel::RichDocument& document);

  // Contents jump id -> checkpoint to scroll to, or nullopt to ignore the click.
  using ContentsResolver = std::function<std::optional<std::string>(int jump_id)>;
  void SetContentsResolver(ContentsResolver resolver) { resolver_ = std::move(resolver); }
  // Receives the address (text tag) of a clicked document link.
  using LinkHandler = std::function<void(const std::string& address)>;
  void SetLinkHandler(LinkHandler handler) { link_handler_ = std::move(handler); }

  // FindCheckpoint + CheckpointY: the checkpoint's vertical position in the laid-out document,
  // or -1 when the document has none of that name.
  int CheckpointY(const std::string& name) const;
  // Scrolls the document so that `y` is at the top (as far as the scroll range allows).
  void ScrollToY(int y);
  // Both of the above; false (view unchanged) for a missing checkpoint.
  bool ScrollToCheckpoint(const std::string& name);

  QTextBrowser* ContentsBrowser() const { return contents_view_; }
  QTextBrowser* DocumentBrowser() const { return document_view_; }

 public slots:
  void OnContentsClicked(const QUrl& url);
  void OnDocumentClicked(const QUrl& url);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FitTables();
  // The contents column's width for `document` in a view `width` pixels wide.
  int ContentsWidthFor(const QTextDocument& document, int width) const;
  // Sets the contents column's width for `document` before the layout places both views.
  void FitContents(const QTextDocument* document, int width);

  QTextBrowser* contents_view_;
  QTextBrowser* document_view_;
  const reportmodel::RichDocument* contents_ = nullptr;
  const reportmodel::RichDocument* document_ = nullptr;
  ContentsResolver resolver_;
  LinkHandler link_handler_;
  int contents_width_ = kContentsWidth;
  int contents_least_ = 0;
  // WholeWordsWidth of the document measured last.
  mutable const QTextDocument* measured_ = nullptr;
  mutable qreal whole_words_width_ = 0;
};

}  // namespace reportmodel::qt
