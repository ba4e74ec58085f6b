// Page breaks of a document laid out on pages: nothing that introduces what follows is left
// alone at the foot of a page.
#pragma once

class QTextDocument;

namespace reportmodel::qt {

// The most lines a paragraph has to be a heading that goes with what follows it: a longer one is
// text of its own.
constexpr int kHeadingLines = 3;

// `doc` has its page size. A heading (a paragraph of text of up to three lines that is centred,
// in bold to its end above text that is not, a number with a name in capitals, or that leads in
// to a table), with the headings, blank lines and rules after it, starts a new page when what it
// heads would not start on its page: the first two lines of its text (counted over one-line
// paragraphs, such as a list's), a chart or picture, or a table's heading rows with its first
// two body rows. A table with no heading before it does the same for its own first rows, and a
// paragraph that opens with a title run into its text (bold before text that is not, or a
// sentence in capitals) for its title and the two lines after it. Where even a page of its own
// would not hold them together, nothing moves. Quickest on a document not laid out yet: its
// pages are then laid out only as far as they have been looked at, so that a break lays out
// again only that far.
void KeepHeadingsWithWhatFollows(QTextDocument& doc);

}  // namespace reportmodel::qt
