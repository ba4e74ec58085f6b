// Finding things in a built report document: text items by their opening, charts by title.
#pragma once

#include <string>

#include "charts/chart.h"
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

}  // namespace reporttest
