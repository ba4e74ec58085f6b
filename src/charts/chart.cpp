/*
 * Implements the chart model: series kept behind unique pointers, automatic colours handed out
 * from a fixed palette, average lines computed on request from their source series, the statistics
 * tool's figures, and the text forms tests compare. ShownPoints is where an average line gets its
 * points, and StatisticsLines reads through it, so a statistics tool on an average line sees the
 * repeated mean. dump and SeriesDigest write numbers with '.' and colours as six hex digits, so
 * their text does not depend on the separator RealText writes.
 */
#include "charts/chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sstream>

#include "platform/numbertext.h"

namespace charts {

using platform::IntegerText;
using platform::RealText;
using platform::RoundToDigits;

namespace {

// The automatic colours, in the order the chart hands them out.
constexpr std::array<grids::Color, 15> kPalette = {
    grids::kRed,   grids::kGreen,   grids::kYellow, grids::kBlue,   grids::kWhite,
    grids::kGrey,  grids::kFuchsia, grids::kTeal,   grids::kNavy,   grids::kMaroon,
    grids::kLime,  grids::kOlive,   grids::kPurple, grids::kSilver, grids::kAqua};
// What a pie shows for the palette's white.
constexpr grids::Color kPieWhiteStandIn = grids::kSilver;

// Numbers in dumps always use '.', whatever separator the program writes.
std::string NumberText(double value) {
  // Any comma RealText writes as the decimal separator becomes '.'.
  std::string text = RealText(value);
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  return text;
}

// The value's low 24 bits as six upper-case hex digits, e.g. 0xF0F0F0 gives "#F0F0F0"; higher bits
// are dropped. '#', six digits and the terminator fill the 8 bytes exactly.
std::string ColorText(grids::Color color) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(color & 0xFFFFFF));
  return buf;
}

// The final return, like the one in each name function below, covers a value outside the
// enumerators.
const char* MarksStyleName(MarksStyle style) {
  switch (style) {
    case MarksStyle::Value: return "value";
    case MarksStyle::Percent: return "percent";
    case MarksStyle::Label: return "label";
    case MarksStyle::LabelValue: return "label+value";
    case MarksStyle::LabelPercent: return "label+percent";
  }
  return "?";
}

const char* PenStyleName(PenStyle style) {
  switch (style) {
    case PenStyle::Solid: return "solid";
    case PenStyle::Dash: return "dash";
    case PenStyle::Dot: return "dot";
    case PenStyle::DashDot: return "dashdot";
  }
  return "?";
}

const char* BrushStyleName(BrushStyle style) {
  switch (style) {
    case BrushStyle::Solid: return "solid";
    case BrushStyle::Clear: return "clear";
    case BrushStyle::ForwardDiagonal: return "fdiagonal";
    case BrushStyle::BackwardDiagonal: return "bdiagonal";
    case BrushStyle::Cross: return "cross";
  }
  return "?";
}

// Escapes quote and backslash, writes newline as \n and other control bytes as \xHH (a tab becomes
// \x09); bytes from 0x80 pass through, so UTF-8 labels stay readable.
std::string Quote(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::string AxisText(const char* name, const ChartAxis& a) {
  std::string s = std::string("axis ") + name;
  s += " min=" + (a.automatic_minimum ? std::string("auto") : NumberText(a.minimum));
  s += " max=" + (a.automatic_maximum ? std::string("auto") : NumberText(a.maximum));
  // Angle and font size are printed only when they differ from ChartAxis's defaults, 0 and 8.
  if (a.label_angle != 0) s += " angle=" + IntegerText(a.label_angle);
  if (a.label_font_size != 8) s += " labelsize=" + IntegerText(a.label_font_size);
  if (!a.visible) s += " hidden";
  return s;
}

}  // namespace

void Series::Add(double value, std::string label, std::optional<grids::Color> color) {
  points_.push_back(ChartPoint{value, std::move(label), color});
}

// at() throws std::out_of_range for a bad index. Unlike DrawColor, this falls back to no colour
// rather than to the palette.
std::optional<grids::Color> Series::PointColor(int index) const {
  const ChartPoint& p = points_.at(static_cast<size_t>(index));
  if (p.color) return p.color;
  return color;
}

Series& Chart::AddSeries(SeriesKind kind) {
  // Each series sits behind its own unique_ptr, so the returned reference survives later AddSeries
  // calls and moves of the chart.
  series_.push_back(std::make_unique<Series>(kind));
  return *series_.back();
}

Series& Chart::AddAverageLine(int source_index) {
  Series& s = AddSeries(SeriesKind::FastLine);
  // The source index is not checked here; ShownPoints treats an out-of-range or self index as a
  // source with no points.
  s.average_of = source_index;
  return s;
}

int Chart::IndexOf(const Series& series) const {
  for (size_t i = 0; i < series_.size(); ++i) {
    if (series_[i].get() == &series) return static_cast<int>(i);
  }
  return -1;
}

std::vector<ChartPoint> Chart::ShownPoints(int index) const {
  const Series& s = SeriesAt(index);
  if (s.average_of < 0) return s.Points();
  // An average line that names itself or a missing series shows nothing.
  if (s.average_of >= SeriesCount() || s.average_of == index) return {};
  const Series& source = SeriesAt(s.average_of);
  std::vector<ChartPoint> shown;
  if (source.Count() == 0) return shown;
  long double sum = 0;
  // The sum is kept in long double. It reads the source's stored points, not its ShownPoints. E.g.
  // values 3, 4, 5 give mean 4 and three unlabelled points at 4.
  for (const ChartPoint& p : source.Points()) sum += p.value;
  const double mean = static_cast<double>(sum / source.Count());
  for (int i = 0; i < source.Count(); ++i) shown.push_back(ChartPoint{mean, {}, std::nullopt});
  return shown;
}

grids::Color Chart::SeriesColor(int series_index) const {
  const Series& s = SeriesAt(series_index);
  if (s.color) return *s.color;
  // Series index i gets kPalette[i % 15]; e.g. index 17 gets yellow, and index 15 repeats red.
  return kPalette[static_cast<size_t>(series_index) % kPalette.size()];
}

grids::Color Chart::DrawColor(int series_index, int point_index) const {
  const Series& s = SeriesAt(series_index);
  if (point_index >= 0 && point_index < s.Count()) {
    if (const auto& c = s.Points()[static_cast<size_t>(point_index)].color) return *c;
  }
  if (s.Kind() == SeriesKind::Pie) {
    // A pie picks by point index, a negative one read as 0; e.g. point 19 takes 19 % 15 = 4, the
    // white, and so shows silver.
    const grids::Color c = kPalette[static_cast<size_t>(point_index < 0 ? 0 : point_index) % kPalette.size()];
    // A white slice and its legend marker would vanish on the white page.
    return c == grids::kWhite ? kPieWhiteStandIn : c;
  }
  // Other kinds ignore the point index and use the series colour.
  return SeriesColor(series_index);
}

std::vector<std::string> Chart::StatisticsLines() const {
  // A tool that names a missing series shows nothing, rather than throwing in SeriesAt.
  if (!statistics_tool || statistics_tool->series < 0 || statistics_tool->series >= SeriesCount()) return {};
  const std::vector<ChartPoint> points = ShownPoints(statistics_tool->series);
  if (points.empty()) return {};
  const auto n = static_cast<long double>(points.size());
  long double sum = 0;
  long double low = points.front().value;
  long double high = low;
  for (const ChartPoint& p : points) {
    sum += p.value;
    low = std::min<long double>(low, p.value);
    high = std::max<long double>(high, p.value);
  }
  const long double mean = sum / n;
  long double squares = 0;
  for (const ChartPoint& p : points) squares += (p.value - mean) * (p.value - mean);
  // Sample deviation with n − 1, so one point would divide by zero. E.g. values 2 and 4: mean 3,
  // squares 2, deviation √2, shown in hundredths as 1.41.
  const long double deviation = points.size() < 2 ? 0 : std::sqrt(squares / (n - 1));
  auto text = [](long double v) { return RealText(RoundToDigits(v, 2)); };
  return {"Количество: " + IntegerText(static_cast<long long>(points.size())), "Минимум: " + text(low),
          "Максимум: " + text(high), "Среднее: " + text(mean), "Ст. отклонение: " + text(deviation)};
}

// An empty title vector gives "".
std::string Chart::TitleText() const {
  std::string text;
  for (size_t i = 0; i < title.size(); ++i) {
    if (i > 0) text += "\n";
    text += title[i];
  }
  return text;
}

const char* SeriesKindName(SeriesKind kind) {
  switch (kind) {
    case SeriesKind::Bar: return "bar";
    case SeriesKind::HorizBar: return "hbar";
    case SeriesKind::Pie: return "pie";
    case SeriesKind::FastLine: return "line";
  }
  return "?";
}

std::string HashText(const std::string& bytes) {
  // FNV-1a 32-bit: offset basis 2166136261, prime 16777619, each byte XORed in before the
  // multiply, which wraps modulo 2^32. Empty input hashes to 811c9dc5.
  std::uint32_t h = 2166136261u;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 16777619u;
  }
  char buf[12];
  // Eight hex digits and the terminator fit in the 12-byte buffer.
  std::snprintf(buf, sizeof buf, "%08x", static_cast<unsigned>(h));
  return buf;
}

std::string Chart::SeriesDigest() const {
  std::string out;
  for (int i = 0; i < SeriesCount(); ++i) {
    const Series& s = SeriesAt(i);
    if (i > 0) out += ",";
    // An average line is listed only by its source index, without count or hash, since its own
    // points are unused.
    if (s.average_of >= 0) {
      out += "avg(" + IntegerText(s.average_of) + ")";
      continue;
    }
    out += SeriesKindName(s.Kind());
    out += ":" + IntegerText(s.Count());
    // An empty series gets no '#' part, e.g. "bar:0".
    if (s.Count() == 0) continue;
    std::string bytes;
    for (const ChartPoint& p : s.Points()) {
      bytes += NumberText(p.value);
      // Unit separator 0x1F between value, label and colour, record separator 0x1E after each
      // point, so the same text split differently between fields hashes differently.
      bytes += '\x1f';
      bytes += p.label;
      bytes += '\x1f';
      bytes += p.color ? ColorText(*p.color) : std::string("-");
      bytes += '\x1e';
    }
    out += "#" + HashText(bytes);
  }
  return out;
}

// Optional settings appear only when set. Average lines list their stored points, not the mean
// ShownPoints gives them.
std::string Chart::dump() const {
  std::ostringstream out;
  out << "chart " << width << "x" << height << (view3d ? " 3d" : " 2d")
      << (legend_visible ? " legend" : " nolegend") << " back=" << ColorText(back_color);
  if (gradient) out << " gradient=" << ColorText(gradient->start) << "-" << ColorText(gradient->end);
  if (border_visible) out << " border=" << ColorText(border_color) << "/" << border_width;
  out << " title=" << Quote(TitleText()) << " titlecolor=" << ColorText(title_font_color) << "\n";
  out << AxisText("left", left_axis) << "\n";
  out << AxisText("bottom", bottom_axis) << "\n";
  if (band_tool) {
    out << "bands " << ColorText(band_tool->color1) << "/" << ColorText(band_tool->color2) << "\n";
  }
  if (statistics_tool) out << "statistics of series " << statistics_tool->series << "\n";
  for (int i = 0; i < SeriesCount(); ++i) {
    const Series& s = SeriesAt(i);
    out << "series " << i << " " << SeriesKindName(s.Kind());
    if (s.average_of >= 0) out << " avg(" << s.average_of << ")";
    out << " color=" << (s.color ? ColorText(*s.color) : std::string("auto"));
    if (!s.active) out << " inactive";
    if (!s.title.empty()) out << " title=" << Quote(s.title);
    if (s.marks.visible) {
      out << " marks=" << MarksStyleName(s.marks.style) << "/" << s.marks.font_size;
      // The arrow length is printed only when it is not the default 8.
      if (s.marks.arrow_length != 8) out << " arrow=" << s.marks.arrow_length;
      if (s.marks.transparent) out << " transparent";
    }
    // Line series show pen width and style; bars and pies show their brush only when it is not
    // solid.
    if (s.Kind() == SeriesKind::FastLine) {
      out << " width=" << s.line_width << " " << PenStyleName(s.line_style);
    } else if (s.brush != BrushStyle::Solid) {
      out << " brush=" << BrushStyleName(s.brush);
    }
    out << " points=" << s.Count() << "\n";
    for (const ChartPoint& p : s.Points()) {
      out << "  " << NumberText(p.value) << " " << Quote(p.label) << " "
          << (p.color ? ColorText(*p.color) : std::string("-")) << "\n";
    }
  }
  return out.str();
}

}  // namespace charts
