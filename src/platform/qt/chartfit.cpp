/*
 * Shrinks, wraps and thins a Qt chart's texts until Qt no longer cuts them. FitChartTexts finds
 * the category and value axes, lays the chart out and raises an automatic value maximum to make
 * room for bar marks. It then runs rounds: each round gathers every text item with its region
 * (PlacedTexts), and each part whose text is cut tries its next remedy, taken from its own step
 * counter in Fitter. The loop ends after a round with no remedy. FontsForChart separately caps
 * font sizes by chart size.
 */
#include "platform/qt/chartfit.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <functional>

namespace platform::qt {

namespace {

// No remedy sets a font below this; SetPointSize lifts smaller sizes to it.
constexpr int kSmallestPoint = 6;
// Room Qt Charts keeps between value labels (its padding on both sides).
constexpr qreal kLabelRoom = 6;
// Room around a category label: the padding, the label's own text margins and a little more.
constexpr qreal kCategoryRoom = 14;

// A cut text is recognised by its trailing "...", so a label that itself ends that way counts as
// cut too.
bool IsElided(const QString& text) { return text.endsWith(QLatin1String("...")); }

enum class Region { Title, Legend, Left, Below, Plot, Other };

struct PlacedText {
  QGraphicsTextItem* item;
  QRectF rect;  // chart coordinates
  Region region;
};

// Walks the chart's item tree and classifies each text item by its centre, in this order: inside a
// visible legend, above the plot, left of it, below it, inside it. A text both above and left of
// the plot therefore counts as Title.
std::vector<PlacedText> PlacedTexts(QChart* chart) {
  std::vector<PlacedText> texts;
  const QRectF plot = chart->plotArea();
  const QRectF legend = chart->legend()->isVisible()
                            ? chart->legend()->geometry()
                            : QRectF();
  // Held in std::function so the lambda can call itself for child items.
  std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* item) {
    if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) {
      const QRectF rect = text->mapRectToItem(chart, text->boundingRect());
      const QPointF c = rect.center();
      Region region = Region::Other;
      if (legend.contains(c)) {
        region = Region::Legend;
      } else if (c.y() < plot.top()) {
        region = Region::Title;
      } else if (c.x() < plot.left()) {
        region = Region::Left;
      } else if (c.y() > plot.bottom()) {
        region = Region::Below;
      } else if (plot.contains(c)) {
        region = Region::Plot;
      }
      texts.push_back({text, rect, region});
    }
    for (QGraphicsItem* child : item->childItems()) walk(child);
  };
  walk(chart);
  return texts;
}

bool HasElided(const std::vector<PlacedText>& texts, Region region) {
  return std::any_of(texts.begin(), texts.end(), [region](const PlacedText& t) {
    return t.region == region && IsElided(t.item->toPlainText());
  });
}

// Category labels are lost when elided or hidden for want of room.
bool CategoriesLost(const std::vector<PlacedText>& texts, Region region) {
  return std::any_of(texts.begin(), texts.end(), [region](const PlacedText& t) {
    if (t.region != region) return false;
    const QString text = t.item->toPlainText();
    // A hidden label counts as lost only when it has visible text; a blank label or a single
    // zero-width space does not.
    return IsElided(text) || (!t.item->isVisible() && !text.trimmed().isEmpty() &&
                              text.trimmed() != QString(QChar(0x200B)));
  });
}

void SetPointSize(QFont& font, int size) { font.setPointSize(std::max(size, kSmallestPoint)); }

// Greedy line breaking at blanks (and after hyphens) so that no line is wider than `width`;
// returns HTML with <br> between the lines.
QString WrapWords(const QString& text, const QFont& font, qreal width) {
  // Words split at blanks, and a word also ends after '-' or '.', which it keeps: "A-B c" gives
  // "A-", "B", "c".
  const QFontMetricsF metrics(font);
  QStringList words;
  QString word;
  for (QChar ch : text) {
    if (ch == ' ') {
      if (!word.isEmpty()) words << word;
      word.clear();
    } else {
      word += ch;
      if (ch == '-' || ch == '.') {
        words << word;
        word.clear();
      }
    }
  }
  if (!word.isEmpty()) words << word;
  QStringList lines;
  QString line;
  for (const QString& w : words) {
    // After a word ending in '-' or '.' the next word joins without a blank, so text that fits
    // stays as written.
    const bool glued = line.endsWith('-') || line.endsWith('.');
    const QString joined = line.isEmpty() ? w : (glued ? line + w : line + ' ' + w);
    // Only a non-empty line is broken, so a single word wider than width still gets a line of its
    // own.
    if (!line.isEmpty() && metrics.horizontalAdvance(joined) > width) {
      lines << line;
      line = w;
    } else {
      line = joined;
    }
  }
  if (!line.isEmpty()) lines << line;
  // Each line is escaped on its own, so the <br> joins stay markup while a '<' in the text shows
  // as written.
  for (QString& l : lines) l = l.toHtmlEscaped();
  return lines.join("<br>");
}

// The smallest step of 1, 2, 2.5 or 5 times a power of ten that is at least `raw`.
double NiceStep(double raw) {
  // Example: raw 3.4 gives power 1 and step 5; raw 0.23 gives power 0.1 and step 0.25. The 1e-9
  // tolerance keeps raw 2 at step 2 despite rounding in pow.
  if (raw <= 0) return 1;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
    if (m * power >= raw * (1 - 1e-9)) return m * power;
  }
  return 10 * power;
}

// Value ticks every `step`, anchored at a multiple of it.
void SetTickStep(QValueAxis* axis, double step) {
  axis->setTickType(QValueAxis::TicksDynamic);
  // The first tick is the lowest multiple of step at or above min: min -3 with step 2 anchors at
  // -2, and min 4 stays at 4.
  axis->setTickAnchor(std::ceil(axis->min() / step - 1e-9) * step);
  axis->setTickInterval(step);
}

// The state of one chart's fitting: what has been tried on each part.
struct Fitter {
  QChart* chart;
  const Chart& model;
  ChartFonts fonts;
  QString title;
  QBarCategoryAxis* categories = nullptr;
  QValueAxis* values = nullptr;
  bool horizontal = false;
  // The labels that remedies start from; once replaced by their wrapped form, thinning keeps that
  // wrapping.
  QStringList original_categories;
  // Each step counter is the index of the part's next remedy; each call advances it, so no remedy
  // is tried twice.
  int title_step = 0;
  int category_step = 0;
  int value_labels = 0;  // the most value labels tried; 0: Qt's own choice
  int legend_step = 0;

  Region ValueRegion() const { return horizontal ? Region::Below : Region::Left; }
  Region CategoryRegion() const { return horizontal ? Region::Left : Region::Below; }

  // Forces the layout now, so the plot area and text geometry reflect the last change before they
  // are measured.
  void Layout() {
    chart->resize(model.width, model.height);
    chart->layout()->invalidate();
    chart->layout()->activate();
  }

  // Step 0 wraps the title at its current font, step 1 first drops the font to the smallest size,
  // and later calls return false. A title already at the smallest size skips step 1 by recursing
  // into the default.
  bool FitTitle() {
    QFont font = chart->titleFont();
    const qreal width = model.width - 2.0 * fonts.margin - 12;
    switch (title_step++) {
      case 0: break;
      case 1:
        if (font.pointSize() <= kSmallestPoint) return FitTitle();
        SetPointSize(font, kSmallestPoint);
        chart->setTitleFont(font);
        break;
      default: return false;
    }
    QStringList lines;
    // Each line of the title is wrapped on its own, and the lines are joined again with <br>.
    for (const QString& line : title.split('\n')) lines << WrapWords(line, font, width);
    chart->setTitle(lines.join("<br>"));
    return true;
  }

  void SetCategories(const QStringList& labels) {
    categories->clear();
    categories->append(labels);
  }

  // Every `nth` label kept, the others blank (still distinct, as categories must be).
  QStringList Thinned(int nth) const {
    QStringList labels;
    int blanks = 0;
    for (int i = 0; i < original_categories.size(); ++i) {
      if (i % nth == 0) {
        labels << original_categories[i];
      } else {
        labels << QString(++blanks, QChar(0x200B));
      }
    }
    return labels;
  }

  // Remedies in order: smallest font, wrapping to the room, rotating to -90 degrees (vertical
  // charts only), then keeping every 2nd, 3rd and 5th label. A step with nothing to do recurses
  // into the next within the same call.
  bool FitCategories() {
    QFont font = categories->labelsFont();
    const int count = std::max<qsizetype>(1, original_categories.size());
    const QRectF plot = chart->plotArea();
    // Horizontal charts give their labels 45% of the plot width; vertical charts share the width
    // among count + 1 slots. For width 400 and 7 categories that is 50 - 14 = 36.
    const qreal room = (horizontal ? plot.width() * 0.45 : plot.width() / (count + 1)) - kCategoryRoom;
    switch (category_step++) {
      case 0:
        if (font.pointSize() <= kSmallestPoint) return FitCategories();
        SetPointSize(font, kSmallestPoint);
        categories->setLabelsFont(font);
        return true;
      case 1: {
        QStringList wrapped;
        bool changed = false;
        for (const QString& label : original_categories) {
          const bool blank = label.trimmed().isEmpty() || label.startsWith(QChar(0x200B));
          wrapped << (blank ? label : WrapWords(label, font, room));
          // Compared with the escaped label because WrapWords escapes its result; a label that
          // fits and has nothing to escape counts as unchanged.
          changed = changed || wrapped.back() != label.toHtmlEscaped();
        }
        if (!changed) return FitCategories();
        original_categories = wrapped;
        SetCategories(wrapped);
        return true;
      }
      case 2:
        if (horizontal) return FitCategories();
        categories->setLabelsAngle(-90);
        return true;
      case 3: SetCategories(Thinned(2)); return true;
      case 4: SetCategories(Thinned(3)); return true;
      case 5: SetCategories(Thinned(5)); return true;
      default: return false;
    }
  }

  // Estimates how many labels fit along the axis from the largest measured label plus kLabelRoom,
  // one fewer than the last try each call, then sets a nice tick step. For an extent of 300,
  // labels of 24 and range 0..100: 10 labels, raw step 11.1, step 20.
  bool FitValues(const std::vector<PlacedText>& texts) {
    const QRectF plot = chart->plotArea();
    qreal label_size = 0;
    for (const PlacedText& t : texts) {
      if (t.region != ValueRegion()) continue;
      label_size = std::max(label_size, horizontal ? t.rect.width() : t.rect.height());
    }
    if (horizontal) {
      const QFontMetricsF metrics(values->labelsFont());
      // Along the bottom, the width of the maximum's full text plus 8 also counts, so a label
      // already cut is not measured short.
      label_size = std::max(label_size, metrics.horizontalAdvance(QString::number(values->max(), 'g')) + 8);
    }
    const qreal extent = horizontal ? plot.width() : plot.height();
    int most = static_cast<int>(extent / (label_size + kLabelRoom));
    if (value_labels != 0) most = std::min(most, value_labels - 1);
    // With room for fewer than 2 labels, 2 is tried once; if 2 has already been tried, this part
    // has no remedy left.
    if (most < 2) {
      if (value_labels == 2) return false;
      most = 2;
    }
    value_labels = most;
    const double range = values->max() - values->min();
    SetTickStep(values, NiceStep(range / (most - 1)));
    return true;
  }

  // Bar marks stand above the bars: an automatic value range gets room for the highest one.
  void MakeRoomForMarks() {
    if (values == nullptr) return;
    const ChartAxis& axis = horizontal ? model.bottom_axis : model.left_axis;
    if (!axis.automatic_maximum) return;
    double top = 0;
    bool marks = false;
    QString widest;
    for (int i = 0; i < model.SeriesCount(); ++i) {
      const Series& s = model.SeriesAt(i);
      // Only active series with visible marks count; pie and fast-line series are skipped.
      if (!s.active || !s.marks.visible || s.Kind() == SeriesKind::Pie ||
          s.Kind() == SeriesKind::FastLine) {
        continue;
      }
      for (const ChartPoint& p : s.Points()) {
        marks = true;
        top = std::max(top, p.value);
        const QString text = QString::number(p.value, 'g', 15);
        if (text.size() > widest.size()) widest = text;
      }
    }
    if (!marks || top <= values->min()) return;
    QFont font;
    font.setPointSize(fonts.marks);
    const QFontMetricsF metrics(font);
    const QRectF plot = chart->plotArea();
    const qreal needed = horizontal ? metrics.horizontalAdvance(widest) + 8 : metrics.height() + 6;
    const qreal extent = horizontal ? plot.width() : plot.height();
    if (extent <= 0) return;
    const double share = needed / extent;
    // At a share of 0.5 or more the range would at least double, so it is left as it is.
    if (share >= 0.5) return;
    // Solves (max - top) / (max - min) = share for max. With min 0, top 10 and marks needing 30 of
    // 300 (share 0.1), max becomes about 11.1.
    const double wanted = (top - share * values->min()) / (1 - share);
    if (wanted <= values->max()) return;
    values->setMax(wanted);
    // Nice numbers can move the minimum, so they are applied only when the minimum is automatic
    // too.
    if (axis.automatic_minimum) values->applyNiceNumbers();
    // The new range changes the plot area, which later measurements depend on.
    Layout();
  }

  // The legend has one remedy: the smallest font, unless it is already there.
  bool FitLegend() {
    if (legend_step++ != 0) return false;
    QFont font = chart->legend()->font();
    if (font.pointSize() <= kSmallestPoint) return false;
    SetPointSize(font, kSmallestPoint);
    chart->legend()->setFont(font);
    return true;
  }
};

}  // namespace

// Caps each font by chart size: 8 pt, or 7 when height is at most 160 or width at most 320, or 6
// below 120 high or 200 wide. Each clamp also lifts sizes below 6; a 300×150 chart turns a 12 pt
// title into 7.
ChartFonts FontsForChart(const Chart& model, int categories) {
  int cap = 8;
  if (model.height < 120 || model.width < 200) {
    cap = 6;
  } else if (model.height <= 160 || model.width <= 320) {
    cap = 7;
  }
  auto fit = [cap](int size) { return std::clamp(size, kSmallestPoint, cap); };
  ChartFonts fonts;
  fonts.title = fit(model.title_font_size);
  const ChartAxis& value_axis = model.left_axis;
  const ChartAxis& category_axis = model.bottom_axis;
  fonts.axis_labels = fit(std::min(value_axis.label_font_size, category_axis.label_font_size));
  fonts.legend = fit(8);
  int marks = 8;
  for (int i = 0; i < model.SeriesCount(); ++i) {
    if (model.SeriesAt(i).marks.visible) marks = std::min(marks, model.SeriesAt(i).marks.font_size);
  }
  // With more than 20 categories the marks go straight to the smallest size.
  fonts.marks = categories > 20 ? kSmallestPoint : fit(marks);
  fonts.margin = cap == 8 ? 8 : 4;
  return fonts;
}

QStringList ElidedTexts(QChart* chart) {
  QStringList elided;
  for (const PlacedText& t : PlacedTexts(chart)) {
    if (t.region == Region::Plot) continue;  // bar marks are never elided
    const QString text = t.item->toPlainText();
    if (IsElided(text)) elided << text;
  }
  return elided;
}

void FitChartTexts(QChart* chart, const Chart& model, const ChartFonts& fonts) {
  // <br> from an earlier wrap becomes "\n" again, so FitTitle wraps whole title lines and not
  // earlier pieces of them.
  Fitter fit{chart, model, fonts, chart->title().replace("<br>", "\n")};
  for (QAbstractAxis* axis : chart->axes()) {
    if (auto* c = qobject_cast<QBarCategoryAxis*>(axis)) {
      fit.categories = c;
      // A vertical category axis means horizontal bars: category labels sit on the left and value
      // labels below.
      fit.horizontal = c->orientation() == Qt::Vertical;
    } else if (auto* v = qobject_cast<QValueAxis*>(axis)) {
      fit.values = v;
    }
  }
  // The labels are copied before any remedy changes them.
  if (fit.categories) fit.original_categories = fit.categories->categories();
  fit.Layout();
  // The chart is laid out first because the room for marks is measured against the plot area.
  fit.MakeRoomForMarks();
  // Each round mends one thing per part and lays the chart out again; a handful of rounds are
  // enough for every part to run out of remedies.
  for (int round = 0; round < 12; ++round) {
    // Texts are measured once per round, so every part judges the same layout before the single
    // Layout at the end of the round.
    const std::vector<PlacedText> texts = PlacedTexts(chart);
    bool changed = false;
    if (HasElided(texts, Region::Title) && fit.FitTitle()) changed = true;
    if (fit.categories && fit.categories->isVisible() &&
        CategoriesLost(texts, fit.CategoryRegion()) && fit.FitCategories()) {
      changed = true;
    }
    if (fit.values && fit.values->isVisible() && HasElided(texts, fit.ValueRegion()) &&
        fit.FitValues(texts)) {
      changed = true;
    }
    if (HasElided(texts, Region::Legend) && fit.FitLegend()) changed = true;
    // No change means either nothing is cut or every part's remedies are spent.
    if (!changed) break;
    fit.Layout();
  }
}

}  // namespace platform::qt
