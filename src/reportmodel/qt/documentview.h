// A report's two views side by side, the spacing of the view's layout between them: the table of
// contents on the left and the document, whose tables a view narrower than they are shows with
// narrower columns, their words whole (FitTablesToWidth), again at every width the view takes.
// Where the document's longest words do not fit side by side beside a contents column of its full
// width (a laptop at 150 % or 200 %), or the document would have less room than the contents
// column, the contents column gives way, down to the least that shows its own lines whole
// (LeastContentsWidth); a table whose words do not fit even then is shown at their widths, and the
// document scrolls sideways as far as it needs. A contents entry that wraps goes on under its
// caption, and a title set off by opening blanks keeps its place in a narrower column, its blanks
// narrower. A contents click asks the bound resolver for a checkpoint and scrolls the document
// there; a link click in the document hands the link's address to the bound handler (unbound:
// nothing). A copy from either view holds the report's own text (ReportMimeData).
#pragma once

#include <QTextBrowser>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "reportmodel/richdocument.h"

class QMenu;
class QPoint;
class QTextDocument;
class QUrl;

namespace reportmodel::qt {

// A report view's context menu at `pos` (the caller owns it): the text view's own, less "Copy
// Link Location" on the report's jumps, whose addresses are the view's own ("jump:3"), nothing a
// reader could use.
QMenu* ReportContextMenu(QTextBrowser& view, const QPoint& pos);

class DocumentView : public QWidget {
  Q_OBJECT

 public:
  explicit DocumentView(QWidget* parent = nullptr);

  // The contents column's own width (kContentsWidth unless set), which it keeps where the window
  // leaves the document room.
  static constexpr int kContentsWidth = 345;
  void SetContentsWidth(int width);
  // The least the contents column gives way to: as narrow as its lines can wrap between words
  // without one running over (an entry's caption words where its wrapped lines go on, a title's
  // words without its blanks), no narrower than a quarter of its own width; never more than its
  // own width.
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
  // Fits the shown document's tables to the document view's width, once for each width it takes.
  // `laid_out_next`: the view lays the document out at that width right after.
  void FitTables(bool laid_out_next);
  // The contents column's width for `document` in a view `width` pixels wide.
  int ContentsWidthFor(const QTextDocument& document, int width) const;
  // Sets the contents column's width for the document before the layout places both views.
  void FitContents(int width);
  // Gives the titles' opening blanks the share of their width that the contents column's width
  // leaves them. `laid_out_next`: the view lays the contents out at their width right after.
  void FitTitles(bool laid_out_next);

  // A contents paragraph set off by opening blanks, with no link: where the column is narrower
  // than its own width the blanks take a smaller share of it, so that the title keeps its place.
  struct Title {
    int block = 0;        // the paragraph's position
    int words = 0;        // the position of its first word
    qreal blanks_width = 0;
    qreal words_width = 0;
    qreal kept = 1;       // the share of the blanks' width shown
  };
  // Readies the rendered contents for a column that gives way: an entry (a paragraph with a link)
  // goes on under its caption where it wraps, its number on its first line; a title's blanks
  // are found (`titles`). Gives the width of the narrowest column that shows every line whole.
  static qreal ShapeContents(QTextDocument& doc, std::vector<Title>& titles);

  QTextBrowser* contents_view_;
  QTextBrowser* document_view_;
  const reportmodel::RichDocument* contents_ = nullptr;
  const reportmodel::RichDocument* document_ = nullptr;
  // The rendered documents the views show, or are about to.
  QTextDocument* top_ = nullptr;
  QTextDocument* body_ = nullptr;
  std::vector<Title> titles_;
  // The document view's width that the tables were fitted to last.
  int fitted_width_ = -1;
  ContentsResolver resolver_;
  LinkHandler link_handler_;
  int contents_width_ = kContentsWidth;
  int contents_least_ = 0;
  // WholeWordsWidth of the document measured last.
  mutable const QTextDocument* measured_ = nullptr;
  mutable qreal whole_words_width_ = 0;
};

}  // namespace reportmodel::qt
