// Finding things in a built report document: text items by their opening, charts by title, the
// chosen pupil's red bars of a class distribution.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "charts/chart.h"
#include "platform/numbertext.h"
#include "reportmodel/richdocument.h"

namespace reporttest {

// The text items among items [from, to) (to < 0: to the end) whose text opens with `opening`.
inline int CountTexts(const reportmodel::RichDocument& doc, const std::string& opening, int from = 0, int to = -1) {
  if (to < 0) to = doc.ItemCount();
  int n = 0;
  for (int i = from; i < to; ++i)
    if (doc.Item(i).kind == reportmodel::ItemKind::Text && doc.Item(i).text.starts_with(opening)) ++n;
  return n;
}

// The first chart of the document titled `title`, or nullptr.
inline const charts::Chart* FindChart(const reportmodel::RichDocument& doc, const std::string& title) {
  for (const auto& item : doc.Items())
    if (item.chart && item.chart->TitleText() == title) return item.chart.get();
  return nullptr;
}

// The red bars of a class distribution's data series: (index, label).
inline std::vector<std::pair<int, std::string>> RedBars(const charts::Chart& chart) {
  std::vector<std::pair<int, std::string>> out;
  const auto& points = chart.SeriesAt(1).Points();
  for (size_t i = 0; i < points.size(); ++i)
    if (points[i].color == grids::Color{0xFF0000}) out.emplace_back(static_cast<int>(i), points[i].label);
  return out;
}

// A distribution and the place its one red bar must stand at, labelled with that place.
struct RedBarPlace {
  std::string title;
  int place = 0;
};

inline void ExpectRedBarPlaces(const reportmodel::RichDocument& doc, const std::vector<RedBarPlace>& bars) {
  for (const RedBarPlace& b : bars) {
    SCOPED_TRACE(b.title);
    const charts::Chart* chart = FindChart(doc, b.title);
    ASSERT_NE(chart, nullptr);
    const auto red = RedBars(*chart);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0].first + 1, b.place);
    EXPECT_EQ(red[0].second, platform::IntegerText(b.place));
  }
}

}  // namespace reporttest
