// Headings left at a page's foot in a printed PDF, read back from the file with mutool: on every
// page but the last, the last heading (a line in bold to its end where the text is not bold,
// centred, or a number with a name in capitals, in the document's text sizes, not a chart's)
// must have at least two lines of text, or a picture, under it on its page. Lines side by side (a
// table's cells) count as one.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace reporttest {

// A heading with less than two lines under it at the foot of `page`.
struct HeadingAtFoot {
  int page = 0;
  std::string heading;  // the heading's line
  int lines_under = 0;
};

namespace pagefeet {

// The document's headings are at least this large; the charts' texts are smaller.
constexpr double kHeadingPoints = 9.5;
// Lines whose baselines lie this close stand side by side.
constexpr double kSameLine = 1.5;

struct Line {
  double top = 0;
  double bottom = 0;
  double left = 0;
  double right = 0;
  double size = 0;
  bool bold = true;
  QString text;
};

struct Page {
  double width = 0;
  std::vector<Line> lines;
  std::vector<double> image_tops;
};

inline std::optional<QByteArray> Mutool(const QStringList& args) {
  QProcess process;
  process.start("mutool", args);
  if (!process.waitForStarted() || !process.waitForFinished(120000) || process.exitCode() != 0) return std::nullopt;
  return process.readAllStandardOutput();
}

inline std::vector<double> Numbers(QStringView text) {
  std::vector<double> numbers;
  for (const QStringView piece : text.split(u' ', Qt::SkipEmptyParts)) numbers.push_back(piece.toDouble());
  return numbers;
}

// Every page's lines of text (mutool's structured text) and the tops of its pictures (its trace).
inline std::optional<std::vector<Page>> ReadPages(const QString& pdf) {
  const auto text = Mutool({"draw", "-q", "-F", "stext", "-o", "-", pdf});
  const auto trace = Mutool({"draw", "-q", "-F", "trace", "-o", "-", pdf});
  if (!text || !trace) return std::nullopt;
  std::vector<Page> pages;
  QXmlStreamReader reader(*text);
  bool bold_font = false;
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement) continue;
    const auto attributes = reader.attributes();
    if (reader.name() == u"page") {
      pages.push_back({attributes.value(QStringLiteral("width")).toDouble(), {}, {}});
    } else if (reader.name() == u"line" && !pages.empty()) {
      const std::vector<double> box = Numbers(attributes.value(QStringLiteral("bbox")));
      if (box.size() == 4) pages.back().lines.push_back({box[1], box[3], box[0], box[2], 0, true, {}});
    } else if (reader.name() == u"font" && !pages.empty() && !pages.back().lines.empty()) {
      bold_font = attributes.value(QStringLiteral("name")).contains(u"Bold");
      Line& line = pages.back().lines.back();
      line.size = std::max(line.size, attributes.value(QStringLiteral("size")).toDouble());
    } else if (reader.name() == u"char" && !pages.empty() && !pages.back().lines.empty()) {
      Line& line = pages.back().lines.back();
      const QString c = attributes.value(QStringLiteral("c")).toString();
      line.text += c;
      if (!c.trimmed().isEmpty()) line.bold = line.bold && bold_font;
    }
  }
  QXmlStreamReader images(*trace);
  size_t page = 0;
  while (!images.atEnd()) {
    if (images.readNext() != QXmlStreamReader::StartElement) continue;
    if (images.name() == u"page") {
      ++page;
    } else if (images.name() == u"fill_image" && page >= 1 && page <= pages.size()) {
      const std::vector<double> matrix = Numbers(images.attributes().value(QStringLiteral("transform")));
      if (matrix.size() == 6) pages[page - 1].image_tops.push_back(matrix[5]);
    }
  }
  return pages;
}

// A number, then a name in capitals ("5.2 КРАТКАЯ ХАРАКТЕРИСТИКА", "4.8 ПОВЫШЕНИЕ ...").
inline bool NumberedTitle(const QString& text) {
  static const QRegularExpression title(QStringLiteral("^\\s*\\d+(\\.\\d+)*\\.?\\s*\\p{Lu}[^\\p{Ll}]*$"));
  return title.match(text).hasMatch();
}

// `bold_heads`: bold sets a heading apart, the text being set in a face that is not bold.
inline bool Heading(const Line& line, double page_width, bool bold_heads) {
  if (line.size < kHeadingPoints || line.text.trimmed().isEmpty()) return false;
  const bool centred = std::abs((line.left + line.right) / 2 - page_width / 2) < 2 && line.left > page_width / 6;
  return (line.bold && bold_heads) || centred || NumberedTitle(line.text);
}

// Whether most lines of the document's text sizes are not bold.
inline bool BoldHeads(const std::vector<Page>& pages) {
  int bold = 0;
  int plain = 0;
  for (const Page& page : pages)
    for (const Line& line : page.lines)
      if (line.size >= kHeadingPoints && !line.text.trimmed().isEmpty()) ++(line.bold ? bold : plain);
  return plain > bold;
}

}  // namespace pagefeet

// Every heading at a page's foot with less than two lines of text under it, or nullopt when
// mutool can't read the file.
inline std::optional<std::vector<HeadingAtFoot>> HeadingsAtPageFeet(const QString& pdf) {
  auto pages = pagefeet::ReadPages(pdf);
  if (!pages) return std::nullopt;
  std::vector<HeadingAtFoot> found;
  const bool bold_heads = pagefeet::BoldHeads(*pages);
  for (size_t p = 0; p + 1 < pages->size(); ++p) {
    pagefeet::Page& page = (*pages)[p];
    std::vector<pagefeet::Line> lines;
    for (const pagefeet::Line& line : page.lines)
      if (!line.text.trimmed().isEmpty()) lines.push_back(line);
    std::stable_sort(lines.begin(), lines.end(),
                     [](const pagefeet::Line& a, const pagefeet::Line& b) { return a.bottom < b.bottom; });
    std::optional<size_t> heading;
    for (size_t i = 0; i < lines.size(); ++i)
      if (pagefeet::Heading(lines[i], page.width, bold_heads)) heading = i;
    if (!heading) continue;
    const double under = lines[*heading].bottom;
    if (std::any_of(page.image_tops.begin(), page.image_tops.end(), [&](double top) { return top >= under - 1; }))
      continue;
    int rows = 0;
    double last = under;
    for (size_t i = *heading + 1; i < lines.size(); ++i) {
      if (lines[i].bottom - last < pagefeet::kSameLine) continue;
      ++rows;
      last = lines[i].bottom;
    }
    if (rows < 2)
      found.push_back({static_cast<int>(p) + 1, lines[*heading].text.simplified().toStdString(), rows});
  }
  return found;
}

}  // namespace reporttest
