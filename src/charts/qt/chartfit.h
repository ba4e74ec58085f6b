// Fits a chart's texts to its size in one pass over font metrics: the chart's own point sizes
// where they have room, smaller ones, titles and category names in two lines or upright where
// they have not, value ticks the plot can hold, a value axis long enough for the values beyond
// the bars, and a plot of at least its least height (the legend gives way first, then the
// title's size). On paper no label or value is made smaller than prints at 7 points (see
// ChartTexts::LeastSize): labels that would need to stand in rows taking turns instead, and
// names beside lying bars that would make the chart taller than the page in columns taking
// turns, on a wider chart (see ReadableSize). The plan fixes the plot exactly: Qt Charts draws
// the plot there and the chart draws every text itself (see chartdrawing.h). No text is elided
// and no category loses its label.
#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

#include "charts/qt/chartplan.h"

namespace charts::qt {

ChartPlan PlanChart(const ChartTexts& texts);

// The value axis' ticks of a plan, from its lowest.
std::vector<double> Ticks(const ChartPlan& plan);
// A tick's label.
QString TickText(double value);

// `text` split into at most two lines at a blank, hyphen or point so that the wider line is as
// narrow as it can be; one line when it has no such place.
QStringList TwoLines(const QString& text, int point_size);

// The least height, from the texts' own up, at which the labels fit (ChartPlan::labels_fit),
// the title keeps its own size and the plot its least height: with the names at their bars at
// their own size where some height gives them that, else at their bars at any size, else in any
// way; on paper, with the labels no smaller than print allows. The texts' own height when that
// holds there, or nowhere up to four times it (or a line for each category).
qreal ReadableHeight(const ChartTexts& texts);

// The size a document gives the chart: its own width and its readable height; but where names
// beside lying bars, one under another, would make it taller than its page's room
// (ChartTexts::room), it is as tall as that room and they take turns in columns, the chart
// growing wider by them, within the room's width. Names wider than their share of the width that
// do not stand at their own size beside a plot holding every value and two axis numbers (twelve
// wide capitals, values far beyond both ends of the bars) get the least width up to the room's
// that gives them that, or columns; names within their share keep the chart's width. Where
// nothing keeps them apart, the readable height all the same (the chart then prints scaled down).
QSizeF ReadableSize(const ChartTexts& texts);

}  // namespace charts::qt
