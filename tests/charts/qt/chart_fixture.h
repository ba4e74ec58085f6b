// Charts as the tests use them: a subject chart, a class distribution and a chart of named bars as
// the reports draw them, and the texts a fitted chart draws, looked up with blanks and line breaks
// left out.
#pragma once

#include <gtest/gtest.h>

#include <QChart>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

#include "charts/chart.h"
#include "charts/qt/chartdrawing.h"
#include "charts/qt/fittedchart.h"
#include "platform/numbertext.h"

namespace charts::qt::testing {

// A subject chart across the page: ten subjects, their values marked.
inline charts::Chart SubjectsChart() {
  charts::Chart model;
  model.width = 690;
  model.height = 150;
  model.SetTitleText("Распределение среднего времени подготовки домашнего задания (в минутах) по предметам");
  model.legend_visible = false;
  charts::Series& s = model.AddSeries(charts::SeriesKind::Bar);
  s.marks.visible = true;
  const char* names[] = {"Алг", "Рус", "Физ", "Ист", "Хим", "Ино", "Лит", "Био", "Гео", "Инф"};
  for (int i = 0; i < 10; ++i) s.Add(32 - 2 * i, names[i], 0x485968);
  return model;
}

struct PlacedText {
  QString text;  // blanks and line breaks left out
  QRectF rect;
  int point_size = 0;
  TextRole role = TextRole::Title;
};

inline QString Bare(const QString& text) { return QString(text).remove(QRegularExpression("\\s")); }

inline std::vector<PlacedText> DrawnTexts(const QChart* chart) {
  std::vector<PlacedText> texts;
  if (const ChartDrawing* drawing = DrawingOf(chart)) {
    for (const DrawnText& t : drawing->texts) texts.push_back({Bare(t.Text()), t.rect, t.point_size, t.role});
  }
  return texts;
}

inline std::vector<PlacedText> OfRole(const std::vector<PlacedText>& texts, TextRole role) {
  std::vector<PlacedText> out;
  for (const PlacedText& t : texts) {
    if (t.role == role) out.push_back(t);
  }
  return out;
}

inline QStringList TextsOf(const std::vector<PlacedText>& placed) {
  QStringList texts;
  for (const PlacedText& t : placed) texts << t.text;
  return texts;
}

// The text showing `text`, the first one from `below` down; it points into `placed`.
inline const PlacedText* FindText(const std::vector<PlacedText>& placed, const QString& text, qreal below = -1e9) {
  const QString bare = Bare(text);
  for (const PlacedText& t : placed) {
    if (t.text == bare && t.rect.top() >= below - 0.5) return &t;
  }
  return nullptr;
}
const PlacedText* FindText(std::vector<PlacedText>&& placed, const QString& text, qreal below = -1e9) = delete;

inline bool Inside(const QRectF& rect, const QSizeF& size) {
  return QRectF(QPointF(0, 0), size).adjusted(-0.5, -0.5, 0.5, 0.5).contains(rect);
}

// Two boxes that overlap by more than a rounding's width.
inline bool Overlap(const QRectF& a, const QRectF& b) { return a.adjusted(0.5, 0.5, -0.5, -0.5).intersects(b); }

inline const FittedChart& Fitted(const QChart* chart) { return *dynamic_cast<const FittedChart*>(chart); }

inline charts::Chart Sized(int width, int height) {
  Chart model;
  model.width = width;
  model.height = height;
  return model;
}

// A class distribution as the reports build it: an empty bar series on either side of the data,
// one bar per pupil with only the chosen pupils' places as labels (`blank` for the others), and
// a reference line.
inline charts::Chart Distribution(int width, int height, int pupils, std::vector<int> chosen,
                                  const std::string& blank = "", double reference = 3.5) {
  Chart model = Sized(width, height);
  model.SetTitleText("Распределение учащихся по среднему баллу");
  model.legend_visible = false;
  model.border_visible = true;
  model.AddSeries(SeriesKind::Bar);
  Series& data = model.AddSeries(SeriesKind::Bar);
  data.marks.visible = true;
  data.marks.font_size = 7;
  for (int r = 0; r < pupils; ++r) {
    const bool mine = std::find(chosen.begin(), chosen.end(), r) != chosen.end();
    data.Add(platform::RoundToDigits(5 - 3.0 * r / pupils, 2), mine ? std::to_string(r + 1) : blank, mine ? 0xFF0000 : 0x485968);
  }
  model.AddSeries(SeriesKind::Bar);
  Series& line = model.AddSeries(SeriesKind::FastLine);
  for (int r = 0; r < pupils; ++r) line.Add(reference, {}, 0x000000);
  return model;
}

inline std::vector<std::string> PupilKeys(int pupils) {
  std::vector<std::string> keys;
  for (int i = 0; i < pupils; ++i) keys.push_back(std::to_string(i % 4 == 0 ? 834102069 - 7919 * i : 1149466 + 7919 * i));
  return keys;
}

// A chart of one labelled bar per name, as the attestation report draws its pupils or subjects.
inline charts::Chart Named(int width, int height, const std::vector<std::string>& names) {
  Chart model = Sized(width, height);
  model.SetTitleText("Уровень развития учащихся (20бл.)");
  model.legend_visible = false;
  Series& s = model.AddSeries(SeriesKind::Bar);
  s.marks.visible = true;
  for (size_t i = 0; i < names.size(); ++i) s.Add(4 + static_cast<double>(i % 16), names[i], 0xC0C0C0);
  model.left_axis.SetMinMax(0, 20);
  return model;
}

// The rectangles of the category labels showing `labels`, in their order; fails the test for a
// label not shown.
inline std::vector<QRectF> LabelRects(QChart* chart, const std::vector<std::string>& labels) {
  const std::vector<PlacedText> texts = OfRole(DrawnTexts(chart), TextRole::Category);
  std::vector<QRectF> rects;
  for (const std::string& label : labels) {
    if (QString::fromStdString(label).trimmed().isEmpty()) continue;
    const PlacedText* shown = FindText(texts, QString::fromStdString(label));
    EXPECT_NE(shown, nullptr) << label << " not in " << TextsOf(texts).join(" | ").toStdString();
    if (shown != nullptr) rects.push_back(shown->rect);
  }
  return rects;
}

}  // namespace charts::qt::testing
