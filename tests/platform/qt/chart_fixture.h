// Charts as the tests use them: a subject chart as the reports draw it, and the texts a fitted
// chart draws, looked up with blanks and line breaks left out.
#pragma once

#include <QChart>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/qt/chartdrawing.h"
#include "platform/qt/fittedchart.h"
#include "reportmodel/chart.h"

namespace platform::qt::testing {

// A subject chart across the page: ten subjects, their values marked.
inline reportmodel::Chart SubjectsChart() {
  reportmodel::Chart model;
  model.width = 690;
  model.height = 150;
  model.SetTitleText("Распределение среднего времени подготовки домашнего задания (в минутах) по предметам");
  model.legend_visible = false;
  reportmodel::Series& s = model.AddSeries(reportmodel::SeriesKind::Bar);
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

}  // namespace platform::qt::testing
