/*
 * Produces the teacher attestation report for one subject of one class. AtestatControls owns the
 * grids and charts; the fill functions load them from state_, and the Add functions embed them
 * into the RichView1 document. The contents list goes into rvTop, and its entry k jumps to
 * checkpoint k of AtestatCheckpoints. FormShow copies the subject and class from the model, then
 * runs Build inside reportdoc::BuildLaidOut. Build's order matters. FillTeacherTable stores the
 * demandingness value in the model that later sections read, and each chart's series are cleared
 * before refilling so a repeated show does not stack points.
 */
#include "teacherreports/attestationreport.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <utility>

#include "narrative/attestationconclusion.h"
#include "narrative/attestationparagraphs.h"
#include "narrative/classparagraphs.h"
#include "narrative/teacherphrases.h"
#include "platform/encyclopaedia.h"
#include "platform/httpclient.h"
#include "platform/numbertext.h"
#include "platform/text.h"
#include "reportdoc/reportcharts.h"
#include "teacherreports/teachertable.h"

namespace teacherreports {

using platform::IntegerText;
using platform::kEncyclopaedia;
using platform::ParseInteger;
using platform::ParseReal;
using platform::RealText;
using platform::RoundHalfEven;
using platform::RoundToInt;
using platform::RoundToDigits;
using charts::Series;
using charts::SeriesKind;
using grids::StringGrid;
using platform::TrimBlanks;
using reportdoc::kBlackRule;
using reportdoc::kGreyRule;
using reportdoc::kSpacer;

namespace {

using grids::kBlack;
using grids::kGrey;
using grids::kRed;
using grids::kSilver;
using grids::kWhite;
// Background of the banded rows of the teacher table (see TeacherTableLayout).
constexpr grids::Color kBandColor = 0xE4E1DC;

// Weights of the standard weekly timetable by position in the name-sorted teachers' table.
// Pupils' table: the indicators of PupilIndicators fields 0 to 7 stand from this column on.
constexpr int kPupFirstIndicator = 69;

// Indexed by a row's place in FillHomeLoadPie's sorted order, so the first place weighs 5 and the
// second 3.
constexpr int kPieWeights[10] = {5, 3, 2, 3, 2, 2, 2, 2, 2, 2};

// Text of the value rounded to two decimals, for the table's fractional rows.
std::string Hundredths(long double value) { return RealText(RoundToDigits(value, 2)); }
std::string Rounded(long double value) { return IntegerText(RoundHalfEven(value)); }
int Round(long double value) { return RoundToInt(value); }

// A chart as the form designs it: no legend, flat, value marks on the bars.
charts::Chart Designed(const std::string& title, double axis_max, bool average_line,
                         std::optional<grids::Color> average_color = kRed) {
  charts::Chart chart;
  chart.SetTitleText(title);
  chart.legend_visible = false;
  chart.view3d = false;
  chart.back_color = kWhite;
  chart.left_axis.SetMinMax(0, axis_max);
  Series& bars = chart.AddSeries(SeriesKind::Bar);
  bars.marks.visible = true;
  // The points carry their own colours (the own subject black among silver ones).
  bars.color = kSilver;
  if (average_line) {
    Series& average = chart.AddAverageLine(0);
    average.color = average_color;
    average.line_style = charts::PenStyle::Dash;
    average.line_width = 2;
  }
  return chart;
}

// A distribution of the class's pupils: silver bars, an average line and the black reference.
charts::Chart PupilChart(const std::string& title, std::optional<double> axis_max) {
  // An unset maximum still passes 0 to Designed. The fixed 0–0 range is then replaced by a default
  // axis.
  charts::Chart chart = Designed(title, axis_max.value_or(0), true);
  if (!axis_max) chart.left_axis = charts::ChartAxis();
  chart.bottom_axis.label_angle = 90;
  Series& reference = chart.AddSeries(SeriesKind::FastLine);
  reference.color = kBlack;
  reference.line_width = 2;
  return chart;
}

charts::Chart Pie(int width, int height, charts::MarksStyle marks) {
  charts::Chart chart;
  chart.legend_visible = false;
  chart.view3d = false;
  chart.back_color = kWhite;
  Series& pie = chart.AddSeries(SeriesKind::Pie);
  pie.marks.visible = true;
  pie.marks.style = marks;
  chart.width = width;
  chart.height = height;
  return chart;
}

// Labels of teacher table rows 1 to 24, in the order FillTeacherTable's values array and its
// national column follow. A row added here must be added in both places.
const char* const kTeacherRows[24] = {
    "Средняя успеваемость класса",
    "Средняя загруженность класса",
    "Средняя концентрация внимания на уроках (класса)",
    "Средний балл",
    "Средний балл в абсолютной шкале",
    "Оптимальная отметка в 5 бл.",
    "Среднее время подготовки (мин)",
    "Среднее время подготовки в абсолютной шкале",
    "Концентрация внимания (мин)",
    "Концентрация внимания %",
    "Интерес к предмету",
    "Субъктивный интерес к предмету (100 бл)",
    "Отношение к преподавателю",
    "Относительная строгость",
    "Абсолютнаяная строгость",
    "Эффективность уроков",
    "Требовательность",
    "Тревожность",
    "Знания",
    "Любимый преподаватель % при 3-ой выборке",
    "Требовательный преподаватель % при 3-ой выборке",
    "Образовательный рейтинг",
    "Воспитательный рейтинг",
    "Общий рейтинг",
};

// Three ascending bounds split the value range into four comments, from favourable to very
// unfavourable.
struct VarianceBands {
  long double bounds[3];
  const char* comments[4];
};

// One entry per variance table row 1 to 3: development, home load and interest, in
// FillVarianceTable's order.
const VarianceBands kVarianceBands[3] = {
    {{2.7L, 4.0L, 6.0L},
     {"благоприятно - низкий разброс уровня развития учащиеся",
      "среднее значение - средний разброс уровня развития учащиеся",
      "неблагоприятно - умеренно завышенный разброс уровня развития учащихся",
      "крайне неблагоприятно - высокий разброс уровня развития учащихся"}},
    {{8.0L, 11.0L, 13.0L},
     {"благоприятно - низкий разброс домашней загруженности учащиеся",
      "среднее значение - средний разброс домашней загруженности учащиеся",
      "неблагоприятно - умеренно завышенный разброс домашней загруженности учащихся",
      "крайне неблагоприятно - высокий разброс домашней загруженности учащихся"}},
    {{10.0L, 14.4L, 17.0L},
     {"благоприятно - низкий разброс интереса к учебе",
      "среднее значение - средний разброс интереса к учебе",
      "неблагоприятно - умеренно завышенный разброс интереса к учебе",
      "крайне неблагоприятно - высокий разброс интереса к учебе"}},
};

// Local date as dd.mm.yyyy. Ten characters plus the terminator fit the 16-byte buffer. localtime_r
// is the POSIX reentrant form.
std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%d.%m.%Y", &local);
  return text;
}

// Width is 4 plus each column width plus one per column. For the reference table this is 4 + 612 +
// 5 = 621. Height is 22 per row plus 4, so 11 rows give 246.
reportdoc::GridLayout Layout(std::vector<int> widths, int rows,
                             std::function<reportmodel::CellLook(int, int)> look) {
  reportdoc::GridLayout layout;
  int width = 4;
  for (int w : widths) width += w + 1;
  layout.width = width;
  layout.height = rows * 22 + 4;
  layout.col_widths = std::move(widths);
  layout.cell_look = std::move(look);
  return layout;
}

}  // namespace

// Built once on first call, ServerBaseUrl included. The index of each entry is the selection index
// that ComboBoxSitsChange receives, so the order must match the list the user picks from.
const std::array<SiteLink, 5>& AtestatSiteLinks() {
  static const std::array<SiteLink, 5> links = {{
      {"                Общая информация", kEncyclopaedia + "/wiki/Мониторинг_качества_образования"},
      {"            Аналитические методы", kEncyclopaedia + "/wiki/ЗУЛТ"},
      {"                         Введение", platform::ServerBaseUrl() + "/ZEV.html"},
      {"                           Теория", platform::ServerBaseUrl() + "/theoryZEV.html"},
      {"            Результаты , сравнение", platform::ServerBaseUrl() + "/resultZEV.html"},
  }};
  return links;
}

// Checkpoint k is the target of contents entry k in AddContents and is resolved by ContentsJump.
// Every name here is marked once by Build's sections, in this order.
const std::vector<std::string>& AtestatCheckpoints() {
  static const std::vector<std::string> names = {"start", "Vved", "MidTab", "Class", "Short", "TabPrep",
                                                 "Sub",   "Eff",  "Mark",   "Demanding", "TheEnd"};
  return names;
}

// `row` must be 1 to 3. Bounds are exclusive, so the first bound above v picks the comment. For
// row 1, v = 3.5 gives comments[1], and v = 6.0 falls through to comments[3].
std::string VarianceComment(int row, long double v) {
  const VarianceBands& b = kVarianceBands[row - 1];
  if (v < b.bounds[0]) return b.comments[0];
  if (v < b.bounds[1]) return b.comments[1];
  if (v < b.bounds[2]) return b.comments[2];
  return b.comments[3];
}

// Reads the teacher's column of the embedded grid copy, rows 16, 13, 22 and 23. All four must
// exceed 11, so a value of exactly 11 fails.
bool HigherQualification(const StringGrid& table) {
  for (int row : {16, 13, 22, 23})
    if (!(ParseReal(table.Cell(1, row)) > 11)) return false;
  return true;
}

// Grid sizes are columns by rows and match the layouts: 5×11 for the reference table, 3×25 for the
// teacher table (header plus 24 rows) and 4×4 for the variance table.
AtestatControls::AtestatControls()
    : AdvStringGrid3(5, 11),
      AdvStringGrid5(3, 25),
      AdvStringGrid_Disp(4, 4),
      Chart23(Designed("Средний балл по 5-балльной шкале", 5, true, std::nullopt)),
      Chart1(Designed("Средний балл в 5-балльной шкале / отнсительная строгость оценки знаний", 20, false)),
      Chart2(Designed("Абсолютная строгость оценки знаний", 20, false)),
      Chart3(Designed("Наиболее любимый преподаватель (3-ая выборка)", 100, true)),
      Chart4(Designed("Наиболее требовательный преподаватель (3-ая выборка)", 100, true)),
      Chart5(Designed("Отношение к преподавателю", 20, true)),
      Chart6(Designed("Требовательность", 20, true)),
      Chart7(Designed("Интенсивность занятий (мин).", 40, true)),
      Chart8(Designed("Интенсивность занятий (% времени урока).", 100, true)),
      Chart9(Designed("Эффективность уроков.", 20, true)),
      Chart10(Designed("Интерес к предмету.", 20, true)),
      Chart11(Designed("Школьная тревожность.", 20, true)),
      Chart12(Designed("Домашняя нагрузка  в минутах.", 120, true)),
      Chart13(Designed("Домашняя нагрузка в абсолютной шкале.", 20, true)),
      Chart_IQ(PupilChart("Уровень развития учащихся (20бл.)", 20)),
      Chart_Charge(PupilChart("Время домашней подготовки  учащихся (мин)", std::nullopt)),
      Chart_InterPredm(PupilChart("", std::nullopt)),
      Chart_ChargePredm(PupilChart("", std::nullopt)),
      Chart_Mark1(Designed("", 0, false)),
      Chart_Mark2(Pie(190, 159, charts::MarksStyle::Percent)),
      Chart32(Pie(302, 225, charts::MarksStyle::LabelPercent)) {
  // The second bar series of the charts that set the country or the marks beside the teacher;
  // their points carry the colours, as in the first series.
  Chart23.left_axis.SetMinMax(2, 5);
  // Appended after any average line, so FillComparison finds this second bar series as the chart's
  // last series.
  const auto second_bars = [](charts::Chart& chart, grids::Color color) {
    Series& series = chart.AddSeries(SeriesKind::Bar);
    series.marks.visible = true;
    series.color = color;
  };
  second_bars(Chart23, kGrey);  // Series11: the country
  second_bars(Chart1, kGrey);   // Series13: relative strictness
  second_bars(Chart7, kWhite);  // Series20: the country
  // Replaces the axis fixed at 0–0 by Designed with a default one.
  Chart_Mark1.left_axis = charts::ChartAxis();
  Chart_Mark1.width = 180;
  Chart_Mark1.height = 159;
  Series& optimal = Chart_Mark1.AddSeries(SeriesKind::FastLine);  // Series8
  optimal.color = kBlack;
  optimal.line_width = 2;
  // The teacher's mark, dashed as the report's legend says of the teacher's lines: on a black
  // and white print it stays apart from the optimal mark's solid line.
  Series& mean = Chart_Mark1.AddSeries(SeriesKind::FastLine);  // Series9
  mean.color = kRed;
  mean.line_style = charts::PenStyle::Dash;
  mean.line_width = 2;
  Chart32.title = {"Структура домашней загруженности в %", "    при стандартной недельной нагрузке."};

  // FormCreate: the fixed labels.
  AdvStringGrid5.SetCell(1, 0, "Преподаватель");
  // Row 0 of columns 1 and 2 heads the teacher's values and the national averages. Column 0 of row
  // 0 receives the subject name in AtestatReport's constructor.
  AdvStringGrid5.SetCell(2, 0, "Среднее");
  for (int row = 1; row <= 24; ++row) AdvStringGrid5.SetCell(0, row, kTeacherRows[row - 1]);
  const char* disp_heads[4] = {"Характеристика", "Дисперсия", "средн.знач.", "Комментарий"};
  for (int col = 0; col < 4; ++col) AdvStringGrid_Disp.SetCell(col, 0, disp_heads[col]);
  const char* disp_rows[3] = {"Развитие", "Загруженность", "Интерес к учебе"};
  // These range texts repeat the first two bounds of each kVarianceBands entry. Change both
  // together.
  const char* disp_ranges[3] = {"2.7 - 4.0", "8.0 - 11.0", "10.0 - 14.4"};
  for (int row = 1; row <= 3; ++row) {
    AdvStringGrid_Disp.SetCell(0, row, disp_rows[row - 1]);
    AdvStringGrid_Disp.SetCell(2, row, disp_ranges[row - 1]);
  }
}

reportdoc::GridLayout ReferenceTableLayout() {
  // Column 0 holds subject names and stays at default alignment. The four value columns are
  // centred.
  return Layout({80, 133, 133, 133, 133}, 11, [](int col, int) {
    reportmodel::CellLook look;
    if (col != 0) look.alignment = reportmodel::CellAlignment::Center;
    return look;
  });
}

reportdoc::GridLayout TeacherTableLayout() {
  return Layout({400, 100, 100}, 25, [](int col, int row) {
    reportmodel::CellLook look;
    if (col != 0 || row == 0) look.alignment = reportmodel::CellAlignment::Center;
    // Odd rows 5 to 21 are banded. Rows 1–3 and 22–24 are set white. Row 0, row 4 and the even
    // rows 6–20 keep the default background.
    if (row >= 5 && row <= 21 && row % 2 == 1) look.background = kBandColor;
    if (row == 1 || row == 2 || row == 3 || row >= 22) look.background = kWhite;
    return look;
  });
}

reportdoc::GridLayout VarianceTableLayout() {
  return Layout({110, 71, 68, 421}, 4, [](int col, int row) {
    reportmodel::CellLook look;
    if (col != 0 || row == 0) look.alignment = reportmodel::CellAlignment::Center;
    return look;
  });
}

AtestatReport::AtestatReport(classdata::ClassState& state, platform::Ui& ui,
                             classdata::TechnicalIndicators& tech, std::string subject_name,
                             std::string program_folder)
    : ReportWriter(reportmodel::ReportSheet::Attestation),
      state_(state),
      ui_(ui),
      tech_(tech),
      subject_name_(std::move(subject_name)),
      program_folder_(std::move(program_folder)) {
  // The opener writes the subject's name into the teacher table's corner.
  controls_.AdvStringGrid5.SetCell(0, 0, subject_name_);
}

std::string AtestatReport::Caption() const { return "Аттестация преподавателя: " + TrimBlanks(subject_name_); }

std::string AtestatReport::PrintTitle() const {
  std::string subject;
  if (subject_ >= 1 && subject_ <= classdata::kSubjects)
    subject = platform::PadRight(state_.norms.SubjectNames[subject_], 11);
  // The prefix plus the 11-character padded name is exactly 25 characters, so only longer names
  // are cut. The class letter appears as its index number. When the subject is out of range the
  // name part is empty.
  return platform::CutToWidth("Report_Attest_" + subject, 25) + IntegerText(class_number_) + " " +
         IntegerText(letter_index_) + " класс";
}

std::optional<std::string> AtestatReport::ContentsJump(int jump_id) const {
  return reportdoc::ResolveContentsJump(views_.rvTop, jump_id, AtestatCheckpoints());
}

void AtestatReport::LinkJump(int jump_id) {
  // Nothing happens when the jump resolves to no address.
  if (auto address = reportdoc::ResolveLinkJump(views_.RichView1, jump_id))
    reportdoc::FollowDocumentLink(ui_, *address);
}

void AtestatReport::ComboBoxSitsChange(int index) {
  // An index outside the list, such as -1, is ignored.
  if (index < 0 || index >= static_cast<int>(AtestatSiteLinks().size())) return;
  if (!reportdoc::OpenWebAddress(ui_, AtestatSiteLinks()[static_cast<size_t>(index)].address))
    ui_.InfoMessage(kNoInternetMessage);
}

// The subject and class are re-read on every show, while the study date is set only once and then
// kept.
void AtestatReport::FormShow() {
  const auto& m = state_.model;
  subject_ = m.CurSubject;
  class_number_ = m.ClassNumber;
  letter_index_ = m.ClassLetterIndex;
  if (study_date_.empty()) study_date_ = Today();
  // What was built is still laid out; the message says why the rest is missing.
  reportdoc::BuildLaidOut(views_, ui_, [this] {
    // The check runs inside the callback, so an unknown subject becomes a message through
    // BuildLaidOut instead of an escaping exception.
    if (subject_ < 1 || subject_ > classdata::kSubjects)
      throw std::runtime_error("Предмет " + IntegerText(subject_) + " не найден");
    Build();
  });
}

void AtestatReport::Build() {
  // Runs first so every later step sees the pupil indicators copied from the online pupils' table.
  if (state_.model.DataVersion == 4) TakeOnlineIndicators();
  // Saved before any FillComparison or FillHomeLoadPie call, which pass it to SortedChartRows.
  prep_order_ = reportdoc::GridRows(state_.GridOnLinePrep);
  classdata::ComputeClassVariances(state_.model, tech_);
  FillReferenceTable();
  FillMarkCharts();
  // These three charts are filled now but embedded later in AddMarks. The other comparison charts
  // are filled just before they are embedded.
  FillComparison(controls_.Chart23, 1);
  FillComparison(controls_.Chart1, 1);
  FillComparison(controls_.Chart2, 12);
  AddCover();
  AddIntroduction();
  AddReferenceSection();
  // Must come before AddShortComment, which reads the demandingness value this call stores in the
  // model through T().
  FillTeacherTable();
  // Runs after ComputeClassVariances and before AddClassSection, which embeds this grid.
  FillVarianceTable();
  Empty();
  Text("   Профессиональные возможности и достижения   преподавателя во многом зависят от "
       "образовательных показателей учащихся класса, в котором он работает. Поэтому прежде чем "
       "перейти к показателям преподавателя, рассмотрим основные характеристики класса.");
  AddClassSection();
  AddShortComment();
  AddTeacherTableSection();
  AddPerception();
  AddEfficiency();
  AddMarks();
  AddHomeLoad();
  AddConclusion();
}

// ---- tables and charts ----

void AtestatReport::TakeOnlineIndicators() {
  auto& m = state_.model;
  const StringGrid& pup = state_.GridOnLinePup;
  // Capped by the model's pupil count, the grid's data rows below its header, and kMaxPupils, so
  // neither the grid nor PupilIndicators is read past its end.
  const int count = std::min({m.PupilCount, pup.RowCount() - 1, classdata::kMaxPupils});
  for (int r = 1; r <= count; ++r)
    for (int field : {classdata::kAbsHomeLoad, classdata::kStudyInterest, classdata::kDevelopment})
      m.PupilIndicators[r][field] = ParseInteger(pup.Cell(kPupFirstIndicator + field, r));
}

// The current subject's teacher-table value in the given slot, rounded to an integer for the
// narrative functions.
int AtestatReport::T(int slot) const { return Round(state_.model.TeacherTable[subject_][slot]); }

int AtestatReport::FavouriteShare() const {
  // PollShare is given the poll count for the current subject and the class's pupil count.
  return PollShare(state_.model.ChoiceCounts3[5][subject_], state_.model.PupilCount);
}

int AtestatReport::DemandingShare() const {
  return PollShare(state_.model.ChoiceCounts3[8][subject_], state_.model.PupilCount);
}

void AtestatReport::FillReferenceTable() {
  const auto& n = state_.norms;
  StringGrid& g = controls_.AdvStringGrid3;
  const char* heads[4] = {"Оценка", "Дом. нагрузка (мин)", "Внимат. на уроке (мин)", "Интерес к предмету"};
  // Row i of the grid is subject i.
  for (int col = 1; col <= 4; ++col) g.SetCell(col, 0, heads[col - 1]);
  for (int i = 1; i <= classdata::kSubjects; ++i) {
    g.SetCell(0, i, n.SubjectNames[i]);
    g.SetCell(1, i, RealText(n.NationalMark[i]));
    g.SetCell(2, i, IntegerText(n.NationalHomeMinutes[i]));
    g.SetCell(3, i, RealText(n.NationalAttentionMinutes[i]));
    // The national interest is divided by ten and kept to one decimal, so 125 shows as 12.5.
    g.SetCell(4, i, RealText(RoundToDigits(n.NationalInterest[i] / 10.0L, 1)));
  }
  const int grade = state_.model.ClassNumber;
  std::vector<int> cleared;
  // For grade 7, row 3 is blanked with "-". For grades 5 and 6, rows 2 and 3 are blanked.
  if (grade == 7) cleared = {3};
  if (grade == 5 || grade == 6) cleared = {2, 3};
  for (int row : cleared)
    for (int col = 1; col <= 4; ++col) g.SetCell(col, row, "-");
}

void AtestatReport::FillMarkCharts() {
  const auto& m = state_.model;
  const classdata::MarkCounts& counts = m.GradeCounts[subject_];
  const int values[4] = {counts.Count2, counts.Count3, counts.Count4, counts.Count5};
  const auto& colors = charts::kMarkColors;
  const char* labels[4] = {"2", "3", "4", "5"};
  Series& bars = controls_.Chart_Mark1.SeriesAt(0);
  Series& pie = controls_.Chart_Mark2.SeriesAt(0);
  Series& optimal = controls_.Chart_Mark1.SeriesAt(1);
  Series& mean = controls_.Chart_Mark1.SeriesAt(2);
  // Every series is cleared first so that showing the form again does not add a second set of
  // points.
  bars.Clear();
  pie.Clear();
  optimal.Clear();
  mean.Clear();
  for (int i = 0; i < 4; ++i) {
    bars.Add(values[i], labels[i], colors[i]);
    // Its slices are named as the slide show names them ("2"-), so that they are told apart on paper.
    pie.Add(values[i], "\"" + std::string(labels[i]) + "\"-", colors[i]);
    // The same value goes at each of the four mark labels, so the optimal and mean marks draw as
    // flat lines across the bars.
    optimal.Add(m.SubjectOptimalMark[subject_], labels[i]);
    mean.Add(m.SubjectMark5[subject_], labels[i]);
  }
  for (Series* s : {&bars, &pie, &optimal, &mean}) s->NotifyChanged();
}

void AtestatReport::FillComparison(charts::Chart& chart, int column) {
  const auto& n = state_.norms;
  const StringGrid& prep = state_.GridOnLinePrep;
  Series& bars = chart.SeriesAt(0);
  bars.Clear();
  // The second bar series of the charts that have one: the country, or relative strictness.
  Series* second = nullptr;
  // The chart is recognised by identity. Only the three charts given a second bar series in
  // AtestatControls get one filled.
  if (&chart == &controls_.Chart23 || &chart == &controls_.Chart1 || &chart == &controls_.Chart7) {
    second = &chart.SeriesAt(chart.SeriesCount() - 1);
    second->Clear();
  }
  for (int row : reportdoc::SortedChartRows(prep, column, true, classdata::kSubjects, prep_order_)) {
    // The test compares the text with "0", so it only skips cells holding exactly that string.
    if (prep.Cell(kColMark5, row) == "0") continue;  // a subject without data
    const int subject = ParseInteger(TrimBlanks(prep.Cell(kColSubjectNumber, row)));
    const bool own = subject == subject_;
    // Only the current subject gets a label and black colour. Other subjects stay unnamed and
    // silver, as the report's text on ethics promises.
    const std::string label = own ? prep.Cell(kColShortName, row) : std::string();
    const grids::Color color = own ? kBlack : kSilver;
    bars.Add(static_cast<double>(ParseReal(prep.Cell(column, row))), label, color);
    if (second == nullptr) continue;
    // A subject number outside the norms tables puts 0 in the second series instead of indexing
    // past them.
    const bool in_norms = subject >= 1 && subject <= classdata::kSubjects;
    if (&chart == &controls_.Chart23) {
      second->Add(in_norms ? n.NationalMark[subject] : 0, label, color);
    } else if (&chart == &controls_.Chart1) {
      second->Add(ParseInteger(prep.Cell(11, row)), label, color);
    } else {
      // The national bar of another subject is drawn white, and the own subject's stays black.
      second->Add(in_norms ? n.NationalAttentionMinutes[subject] : 0, label, own ? kBlack : kWhite);
    }
  }
  bars.NotifyChanged();
  if (second != nullptr) second->NotifyChanged();
}

void AtestatReport::FillPupilChart(charts::Chart& chart, int column, double reference,
                                   bool mark_development) {
  const auto& m = state_.model;
  const StringGrid& pup = state_.GridOnLinePup;
  Series& bars = chart.SeriesAt(0);
  Series& line = chart.SeriesAt(chart.SeriesCount() - 1);
  bars.Clear();
  line.Clear();
  // The row count is capped by the pupil count and by the grid's data rows.
  const std::vector<int> rows = reportdoc::SortedChartRows(pup, column, true, std::min(m.PupilCount, pup.RowCount() - 1));
  const int count = static_cast<int>(rows.size());
  // The teacher reads this report: a pupil's key would open that pupil's own report, so the
  // bars and the reference points are named by their place in the chart only.
  for (int place = 1; place <= count; ++place) {
    const int value = ParseInteger(pup.Cell(column, rows[static_cast<size_t>(place - 1)]));
    // Marked black when the value is more than 2 away from the class rating. With a rating of 10,
    // a value of 13 is black and 12 stays silver.
    const bool apart = mark_development && std::abs(static_cast<long long>(value) - m.ClassMarkRating) > 2;
    bars.Add(value, IntegerText(place), apart ? kBlack : kSilver);
  }
  // The reference is the same at each place, so it draws as a flat line over the bars.
  for (int place = 1; place <= count; ++place) line.Add(reference, IntegerText(place));
  bars.NotifyChanged();
  line.NotifyChanged();
}

void AtestatReport::FillHomeLoadPie() {
  const StringGrid& prep = state_.GridOnLinePrep;
  Series& pie = controls_.Chart32.SeriesAt(0);
  pie.Clear();
  // The weights go with the place in the sorted order, not with the subject.
  const std::vector<int> rows = reportdoc::SortedChartRows(prep, 0, true, classdata::kSubjects, prep_order_);
  for (size_t n = 0; n < rows.size(); ++n)
    pie.Add(static_cast<double>(ParseReal(prep.Cell(4, rows[n])) * kPieWeights[n]), prep.Cell(0, rows[n]));
  pie.NotifyChanged();
}

void AtestatReport::FillTeacherTable() {
  auto& m = state_.model;
  const auto& n = state_.norms;
  const int s = subject_;
  auto& t = m.TeacherTable[s];
  StringGrid& g = controls_.AdvStringGrid5;

  // On the 20-point rows the national average is 10 by definition of the scale, so it is written
  // as text.
  for (int row : {1, 2, 3, 5, 8, 11, 13, 14, 15, 16, 17, 18, 19, 22, 23, 24}) g.SetCell(2, row, "10");
  g.SetCell(2, 4, RealText(n.NationalMark[s]));
  g.SetCell(2, 6, "-");
  g.SetCell(2, 7, IntegerText(n.NationalHomeMinutes[s]));
  g.SetCell(2, 9, RealText(n.NationalAttentionMinutes[s]));
  // Attention minutes as a share of a 40-minute lesson, rounded: 30 minutes gives 75.
  g.SetCell(2, 10, Rounded(static_cast<long double>(n.NationalAttentionMinutes[s]) * 100 / 40));
  g.SetCell(2, 12, IntegerText(n.NationalInterest[s]));
  g.SetCell(2, 20, IntegerText(n.NationalFavouriteShare[s]));
  g.SetCell(2, 21, IntegerText(n.NationalDemandingShare[s]));

  // Demandingness: the mean of the home load and the lesson efficiency, kept for every later reader.
  t[classdata::kTeacherDemand] =
      static_cast<double>(RoundHalfEven((RoundHalfEven(m.SubjectHomeLoad20[s]) + t[classdata::kTeacherLessonEff]) / 2.0L));

  // Element row-1 fills row `row` of column 1 and must follow kTeacherRows.
  const std::string values[24] = {
      IntegerText(m.ClassMarkRating),
      IntegerText(m.ClassHomeLoadRating),
      IntegerText(m.ClassAttentionRating),
      Hundredths(m.SubjectMark5[s]),
      Rounded(m.SubjectMark20[s]),
      Hundredths(m.SubjectOptimalMark[s]),
      Rounded(m.SubjectHomeMinutes[s]),
      Rounded(m.SubjectHomeLoad20[s]),
      Hundredths(m.SubjectAttentionMinutes[s]),
      Rounded(static_cast<long double>(m.SubjectAttentionMinutes[s]) * 100 / 40),
      Rounded(t[classdata::kTeacherInterest20]),
      Rounded(m.SubjectInterest100[s]),
      Rounded(t[classdata::kTeacherAttitude]),
      Hundredths(m.SubjectRelativeStrictness[s]),
      Rounded(t[classdata::kTeacherAbsStrictness]),
      RealText(t[classdata::kTeacherLessonEff]),
      Rounded(t[classdata::kTeacherDemand]),
      RealText(RoundToDigits(m.SubjectAnxiety[s], 1)),
      Rounded(t[classdata::kTeacherKnowledge]),
      IntegerText(m.ChoiceCounts3[5][s]),
      IntegerText(m.ChoiceCounts3[8][s]),
      Rounded(t[classdata::kTeacherEduRating]),
      Rounded(t[classdata::kTeacherUpbringRating]),
      Rounded(t[classdata::kTeacherRating]),
  };
  for (int row = 1; row <= 24; ++row) g.SetCell(1, row, values[row - 1]);
}

void AtestatReport::FillVarianceTable() {
  const auto& m = state_.model;
  StringGrid& g = controls_.AdvStringGrid_Disp;
  const long double variances[3] = {m.DevelopmentVariance, m.HomeLoadVariance, m.InterestVariance};
  for (int row = 1; row <= 3; ++row) {
    g.SetCell(1, row, RealText(RoundToDigits(variances[row - 1], 1)));
    // The comment is chosen from the unrounded variance, not the one-decimal text beside it.
    g.SetCell(3, row, VarianceComment(row, variances[row - 1]));
  }
}

// ---- document ----

void AtestatReport::Heading(const std::string& checkpoint, const std::string& text, bool rule) {
  // The checkpoint goes before the heading text so a contents jump lands on the heading.
  views_.RichView1.MarkCheckpoint(checkpoint);
  Centred(text);
  if (rule) Rule(kBlackRule);
}

void AtestatReport::Chart(charts::Chart& chart, int para) {
  // These three keep the sizes set in AtestatControls. Every other chart is resized to 675 wide,
  // 170 high for Chart1 and 135 otherwise.
  const bool keeps_size = &chart == &controls_.Chart_Mark1 || &chart == &controls_.Chart_Mark2 ||
                          &chart == &controls_.Chart32;
  if (!keeps_size) {
    chart.width = 675;
    chart.height = &chart == &controls_.Chart1 ? 170 : 135;
  }
  reportdoc::EmbedControl(views_.RichView1, chart, para);
}

void AtestatReport::Placeholder() {
  // Eight blank lines stand where a pupil-distribution chart goes when the data version is below
  // 3.
  for (int i = 0; i < 8; ++i) Text("  ");
}

void AtestatReport::AddCover() {
  auto& doc = views_.RichView1;
  const auto& m = state_.model;
  const auto& n = state_.norms;
  // The "start" checkpoint is marked after the cover picture, so the first contents entry jumps to
  // the title text.
  reportdoc::AddJpegToReport(doc, reportdoc::PicturePath(program_folder_, "CoverTeacher.jpg"), 1);
  doc.MarkCheckpoint("start");
  Spacer();
  Centred(" МОНИТОРИНГ КАЧЕСТВА ОБРАЗОВАНИЯ (текст генерируется программно!)");
  doc.AddRuleItem(kBlackRule);
  Spacer();
  Text("                        ОБЩИЕ СВЕДЕНИЯ:          ");
  Spacer();
  Text("                        ПРЕПОДАВАТЕЛЬ:           " + Edit1);
  Text("                        ДАТА ИССЛЕДОВАНИЙ:       " + study_date_ + " г.");
  Text("                        ШКОЛА:                   " + Edit4);
  Text("                        КЛАСС:                   " + IntegerText(m.ClassNumber) + " " +
       m.ClassLetter + " класс");
  Text("                        ПРЕДМЕТ:                 " + n.SubjectNames[subject_]);
  Text("                        СТАЖ РАБОТЫ:             ");
  Text("                        КВАЛИФИКАЦИОННЫЙ РАЗРЯД: " + Edit3);
}

void AtestatReport::AddIntroduction() {
  views_.RichView1.MarkCheckpoint("Vved");
  Text("   Критерии качества работы преподавателей традиционны: эффективность учебных занятий, "
       "требовательность к знаниям учащихся, развитие интереса к предмету и т.д. Однако высокий "
       "уровень знаний учащихся сам по себе еще не говорит о высоком качестве работы преподавателя: "
       "уровень развития учащихся в разных классах различен. Знания должны быть адекватны уровню "
       "развития школьников, поэтому преподавателей и учащихся необходимо исследовать совместно.");
  Text("   Другая особенность настоящих исследований заключается в том, что в них определяется не то, "
       "как может работать преподаватель, а то, как он работает на протяжении длительного промежутка "
       "времени (не менее четверти).");
  Text("   Цель настоящих исследований - предоставить учащимся и их родителям объективную информацию "
       "об образовательных возможностях школьника, дать обоснованную оценку учебного процесса. "
       "Исходными данными служит статистика анкетирования учащихся, на основе которой моделируются "
       "профессиональные показатели преподавателей и образовательные показатели учащихся.");
  Text("  Основные принципы исследований: ");
  Text("  1. Соблюдение общечеловеческих и профессиональных этических норм.");
  Text("  2. Получение результата на основе объективных, реально существующих показателях, "
       "характеризующих учебный процесс. ");
  Text("  3. Единая шкала значений. Любые исследования,  претендующие на научность, обязаны "
       "базироваться на единой шкале измерений.");
  Text("  4. Замкнутость образовательной модели. Учебный процесс необходимо рассматривать как единое "
       "целое на всех его уровнях: от школы до страны в целом.");
  Text("  В наших исследованиях за точку отчета,  принимаются среднестатистические значения тех или "
       "иных образовательных показателей в стране в целом. С ними сравниваются показатели учащихся "
       "и преподавателей, которые, в свою очередь, и формируют эти значения: учащийся, "
       "преподаватель, класс, школа, город, страна.");
}

void AtestatReport::AddReferenceSection() {
  auto& doc = views_.RichView1;
  doc.MarkCheckpoint("MidTab");
  Text("     Результаты представлены в 20-балльной шкале (от 0 до 20 бл.) по которой 10 баллов "
       "соответствует среднестатистическому общероссийскому показателю данного параметра. "
       "Среднестатистические значения показателей по предметам для данной возрастной группы "
       "приведены в таблице.");
  Empty();
  reportdoc::EmbedControl(doc, controls_.AdvStringGrid3, 1, ReferenceTableLayout());
  Empty();
  for (int i = 0; i < 4; ++i) Spacer();
  Centred("  ГРАФИЧЕСКАЯ ИНТЕРПРИТАЦИЯ РЕЗУЛЬТАТОВ ИССЛЕДОВАНИЙ");
  doc.AddRuleItem(kBlackRule);
  Text("   В отчете присутствуют графики основных образовательных и профессиональных показателей "
       "учащихся и преподавателей.  На всех графиках, кроме оговоренных случаев,");
  Continue(" сплошные горизонтальные линии соответствуют общероссийским среднестатистическим значениям "
           "данного показателя для данного предмета и возрастной группы; ");
  Continue(" пунктирные линии (красные на цветных графиках) соответствуют показателям преподавателя по "
           "результатам его работы в данном классе. Разница этих значений отражает качество работы "
           "учителя.");
  Text("   Для соблюдения этических норм названия  других предметов и фамилии учащихся не "
       "воспроизводятся.");
  Text("   Значения, представленные на графиках, отсортированы по возрастанию, благодаря чему "
       "преподаватель без труда сравнит свои показатели с  аналогичными показателями своих коллег, "
       "работающих в этом же классе.");
  Spacer();
  doc.AddRuleItem(kBlackRule);
}

void AtestatReport::AddClassSection() {
  auto& doc = views_.RichView1;
  const auto& m = state_.model;
  Heading("Class", "  КРАТКАЯ ТЕКСТОВАЯ ХАРАКТЕРИСТИКА КЛАССА. ", true);
  Text(narrative::TextClassDevelopment(m.ClassMarkRating));
  Text("  На графике представлено распределения учащихся по уровню развития. Черным цветом отмечены "
       "учащиеся, уровень развития которых заметно отличается от среднего по классу: для них "
       "учебный материал может оказаться слишком сложным или слишком легким.");
  FillPupilChart(controls_.Chart_IQ, 73, 10.0, true);
  Chart(controls_.Chart_IQ);
  Spacer();
  Text(narrative::TextClassCharge(m.ClassHomeLoadRating));
  Text("  Далее в графическом виде представлена общая средняя ежедневная нагрузка учащихся данного "
       "класса. Сплошная линия - санитарные нормы, пунктирная среднее значение в классе.");
  FillPupilChart(controls_.Chart_Charge, 68, state_.norms.SanitaryHomeMinutes, false);
  Chart(controls_.Chart_Charge);
  Spacer();
  // Writes only to rvTop, so its place here does not change the RichView1 text. The grey rule at
  // the end of this method closes the contents list.
  AddContents();
  Text("  Следующий фактор, влияющий на качество работы преподавателя - разброс образовательных "
       "показателей учащихся. Чем больше различия между учащимися, тем сложнее работа "
       "преподавателя.");
  Text("  Степень различия величин характеризуется понятием дисперсия. Чем ниже значения дисперсий, "
       "тем лучше условия работы преподавателя и выше качество обучения.");
  Text("  Далее в таблице представлены дисперсии основных образовательных показателей учащихся, а "
       "также их оптимальные значение и небольшой комментарий. ");
  reportdoc::EmbedControl(doc, controls_.AdvStringGrid_Disp, 1, VarianceTableLayout());
  Empty();
  views_.rvTop.AddRuleItem(kGreyRule);
}

void AtestatReport::AddContents() {
  static const char* const kCaptions[11] = {
      "В начало отчета",       "Введение",           "Таблица средних значений ",
      "Характеристика класса", "Краткийий комментарий", "Таблица показателей",
      "Субъективное восприятие", "Эффективность занятий", "Оценка знаний учащхся",
      "Домашняя нагрузка",     "Заключене"};
  reportmodel::RichDocument& top = views_.rvTop;
  top.AddTextItem(kSpacer, 0, 0);
  top.AddTextItem(kSpacer, 0, 0);
  top.ContinueTextItem("                 ОГЛАВЛЕНИЕ: ", reportdoc::kFontStyleText);
  top.AddRuleItem(kGreyRule);
  top.AddTextItem(kSpacer, 0, 0);
  top.AddTextItem(kSpacer, 0, 0);
  for (int k = 0; k <= 10; ++k) {
    // Single-digit numbers get one more leading blank so "0." to "10." end in the same column.
    const std::string number = (k < 10 ? "           " : "          ") + IntegerText(k) + ". ";
    // Entry k pairs with checkpoint k of AtestatCheckpoints through ContentsJump.
    reportdoc::AddContentsEntry(top, k, number, kCaptions[k]);
  }
  top.AddHotspotItem(0, 11);
  top.AddTextItem(kSpacer, 0, 0);
  top.AddTextItem(kSpacer, 0, 0);
}

void AtestatReport::AddShortComment() {
  auto& doc = views_.RichView1;
  const auto& m = state_.model;
  const int s = subject_;
  Heading("Short", "  КРАТКАЯ ТЕКСТОВАЯ ХАРАКТЕРИСТИКА КАЧЕСТВА РАБОТЫ ПРЕПОДАВАТЕЛЯ. ", true);
  Text(narrative::TextInterest(T(classdata::kTeacherInterest20)));
  Text(narrative::TextRelation(T(classdata::kTeacherAttitude), T(classdata::kTeacherAbsStrictness)));
  Text(narrative::TextLessonLevel(T(classdata::kTeacherLessonEff), m.ChoiceCounts3[8][s],
                                  RoundToDigits(m.SubjectAttentionMinutes[s], 2)));
  // The share comes from the same poll count that was just passed to TextLessonLevel.
  Text(" Это составляет " + IntegerText(DemandingShare()) + " % от общего количества учащихся. ");
  Text(narrative::TextChargeLine(Round(m.SubjectHomeLoad20[s]), Round(m.SubjectHomeMinutes[s])));
  Text(narrative::TextRequirements(T(classdata::kTeacherDemand)));
  Text(narrative::TextKnowledgeLoad(T(classdata::kTeacherKnowledge)));
  Text(narrative::TextStrictness(T(classdata::kTeacherAbsStrictness)));
  doc.AddRuleItem(kBlackRule);
  Text(narrative::TextVerdict(T(classdata::kTeacherEduRating), T(classdata::kTeacherUpbringRating)));
  Spacer();
  Empty();
}

void AtestatReport::AddTeacherTableSection() {
  Heading("TabPrep", "   ТАБЛИЦА ПРОФЕССИОНАЛЬНЫХ ПОКАЗАТЕЛЕЙ ПРЕПОДАВАТЕЛЯ", true);
  Spacer();
  // Kept so AddConclusion can test the embedded grid with HigherQualification. It must run before
  // AddConclusion.
  teacher_table_ = reportdoc::EmbedControl(views_.RichView1, controls_.AdvStringGrid5, 1, TeacherTableLayout());
  Empty();
  Empty();
  Text("   Результаты профессиональных показателей преподавателя приведены с учетом предметных и "
       "возрастных особенностей учащихся. Во втором столбике приведены стреднестатистические "
       "российские показатели, соответствующие данному предмету и возрасту учащихся.");
  Spacer();
}

void AtestatReport::AddPerception() {
  const auto& m = state_.model;
  const auto& n = state_.norms;
  const int s = subject_;
  auto& c = controls_;
  Heading("Sub", "   СУБЪЕКТИВНОЕ ВОСПРИЯТИЕ УЧАЩИМИСЯ РАБОТЫ ПРЕПОДАВАТЕЛЯ.", false);
  Text(narrative::TextTeacherPortrait(T(classdata::kTeacherLessonEff), T(classdata::kTeacherAttitude),
                                      FavouriteShare(), DemandingShare(), n.SubjectNamesDative[s],
                                      n.SubjectNamesGenitive[s]));
  Text(narrative::TextExperience(T(classdata::kTeacherLessonEff), Round(m.SubjectPupilInterest[s]),
                                 ParseInteger(TrimBlanks(Edit2)), n.SubjectNamesGenitive[s]));
  Text("   Посмотрим как выглядит субъективное восприятие работы преподавателя в глазах учащихся в "
       "графическом виде.");
  Text("   Ниже,  в графическом виде в процентах представлена статистика тройной выборки \"наиболее "
       "любимого преподавателя\". Пунктирная линия - среднее значение по классу: значения выше нее "
       "говорят о положительном отношении учащихся, ниже - об отрицательном.");
  FillComparison(c.Chart3, 17);
  Chart(c.Chart3);
  Spacer();
  Text("   Аналогичное расчетное значение отношения учащихся к преподавателю в абсолютной 20-балльной "
       "шкале.");
  FillComparison(c.Chart5, 10);
  Chart(c.Chart5);
  Spacer();
  Text("   Далее графическое изображение результатов опроса \"наиболее требовательного\"  "
       "преподавателя с тройной выборкой  и аналогичное рассчетное значение требовательности "
       "преподавателя к знаниям учащихся в абсолютной 20-балльной шкале.");
  Text("   В настоящих исследованиях под требовательностью преподавателя к знаниям учащихся "
       "подразумевается строгая математическая величина соответствующая  объему знаний, который "
       "дает преподаватель за единицу учебной нагрузки (1 урок и 1 домашнее задание) с учетом "
       "уровня развития школьников.");
  Text("   Учет среднего уровня развития учащихся является необходимым условием объективности "
       "определения значения требовательности. Благодаря ему все преподаватели находятся в равных "
       "условиях, в каком бы классе они ни работали.");
  FillComparison(c.Chart4, 18);
  Chart(c.Chart4);
  Spacer();
  FillComparison(c.Chart6, 14);
  Chart(c.Chart6);
  Text(" Необходимо отметить, что расчетное значение отношения к преподавателю обязано соответствовать "
       "мнению учащихся, так как этот показатель по своей сущности является субъективным, что и "
       "наблюдается на представленных гистограммах. Требовательность же - величина объективная, "
       "поэтому мнение учащихся о ней может и не совпадать с расчетным значением.");
  Text(narrative::TextInterestEffect(T(classdata::kTeacherInterest20), n.SubjectNames[s],
                                     m.TeacherTable[s][classdata::kTeacherLessonEff]));
  // Per-pupil subject interest columns exist only from data version 3. Older data gets a blank
  // placeholder instead of a chart.
  if (m.DataVersion >= 3) {
    Text("   Думаем, для преподавателя будет интересно узнать распределение интереса учащихся к его "
         "предмету (шкала от 0 до 9 баллов).");
    c.Chart_InterPredm.SetTitleText("График интереса учащихся  " + n.SubjectNamesDative[s] +
                                    " в субъективной шкале от 0 до 9 баллов");
    // The pupils' interest column is 31 plus the subject number. The national interest divided by
    // 10.0 puts the reference on the same 0–9 scale as the pupils' answers.
    FillPupilChart(c.Chart_InterPredm, 31 + s, n.NationalInterest[s] / 10.0, false);
    Chart(c.Chart_InterPredm);
    Spacer();
  } else {
    Placeholder();
  }
  FillComparison(c.Chart10, 8);
  Chart(c.Chart10);
  Spacer();
}

void AtestatReport::AddEfficiency() {
  const auto& m = state_.model;
  const auto& n = state_.norms;
  const int s = subject_;
  auto& c = controls_;
  Heading("Eff", "   ЭФФЕКТИВНОСТЬ ЗАНЯТИЙ", false);
  Text(narrative::TextLessonEfficiency(T(classdata::kTeacherLessonEff), Round(m.SubjectAttentionMinutes[s]),
                                       T(classdata::kTeacherAttitude), FavouriteShare(), DemandingShare(),
                                       n.SubjectNames[s], n.SubjectNamesGenitive[s]));
  FillComparison(c.Chart7, 6);
  Chart(c.Chart7);
  Spacer();
  FillComparison(c.Chart8, 7);
  Chart(c.Chart8);
  Spacer();
  FillComparison(c.Chart9, 13);
  Chart(c.Chart9);
  Spacer();
  Text(narrative::TextAnxiety(Round(m.SubjectAnxiety[s])));
  FillComparison(c.Chart11, 15);
  Chart(c.Chart11);
  Spacer();
}

void AtestatReport::AddMarks() {
  const auto& m = state_.model;
  const auto& n = state_.norms;
  const int s = subject_;
  auto& c = controls_;
  Heading("Mark", "   ОЦЕНКА ЗНАНИЙ УЧАЩИХСЯ ПРЕПОДАВАТЕЛЕМ", false);
  Text(narrative::TextStrictnessAnalysis(
      Round(m.SubjectMark20[s]), T(classdata::kTeacherLessonEff), T(classdata::kTeacherAttitude),
      RoundToDigits(m.SubjectMark5[s], 2), Round(m.SubjectRelativeStrictness[s]),
      T(classdata::kTeacherAbsStrictness), m.ClassMarkRating, Round(m.SubjectInterest20[s]), 0.0,
      n.SubjectNamesDative[s], n.SubjectNamesGenitive[s]));
  Text(narrative::TextOptimalMark(n.SubjectNamesDative[s], RoundToDigits(m.SubjectOptimalMark[s], 2)));
  Text("   Посмотрим как представленные показатели выглядят в графическом виде.");
  Text(narrative::TextMarksChartsNote());
  Empty();
  Chart(c.Chart_Mark1);
  // Continues Chart_Mark1's paragraph instead of starting a new one.
  Chart(c.Chart_Mark2, reportmodel::kContinueParagraph);
  Chart(c.Chart23);
  Spacer();
  Text(narrative::TextMarkStrictnessChartNote());
  Chart(c.Chart1);
  Spacer();
  Text(narrative::TextAbsStrictnessChartNote());
  Chart(c.Chart2);
  Spacer();
}

void AtestatReport::AddHomeLoad() {
  const auto& m = state_.model;
  const auto& n = state_.norms;
  const int s = subject_;
  auto& c = controls_;
  Heading("Demanding", "   ДОМАШНЯЯ НАГРУЗКА.", false);
  if (m.DataVersion >= 3) {
    Text("   Для наглядности представим график распределения домашней загруженности учащихся по " +
         n.SubjectNamesDative[s]);
    c.Chart_ChargePredm.SetTitleText("График домашней нагрузки учащихся по " + n.SubjectNamesDative[s] +
                                     " в минутах");
    // The pupils' home-minutes column for the subject is 11 plus the subject number. The national
    // minutes are the reference line.
    FillPupilChart(c.Chart_ChargePredm, 11 + s, n.NationalHomeMinutes[s], false);
    Chart(c.Chart_ChargePredm);
    Spacer();
  } else {
    Placeholder();
  }
  Text(narrative::TextPredmCharge(Round(m.SubjectHomeLoad20[s]), T(classdata::kTeacherLessonEff),
                                  Round(m.SubjectInterest20[s]), Round(m.SubjectHomeMinutes[s]),
                                  n.SubjectNamesDative[s]));
  Text("   В графическом виде представлена домашняя загруженность учащихся в минутах, абсолютной "
       "шкале, а также суммарная загруженность по предметам при стандартной недельной нагрузке в %.");
  FillComparison(c.Chart12, 4);
  Chart(c.Chart12);
  Spacer();
  FillComparison(c.Chart13, 5);
  Chart(c.Chart13);
  Spacer();
  // Filled just before embedding, from the same saved row order as the comparison charts.
  FillHomeLoadPie();
  Chart(c.Chart32);
  Empty();
}

void AtestatReport::AddConclusion() {
  auto& doc = views_.RichView1;
  const auto& m = state_.model;
  const int s = subject_;
  Heading("TheEnd", "   ЗАКЛЮЧЕНИЕ.", false);
  narrative::TeacherConclusionValues values;
  // The conclusion uses the unrounded model values, unlike the sections that pass T().
  values.lesson_level = m.TeacherTable[s][classdata::kTeacherLessonEff];
  values.relations = m.TeacherTable[s][classdata::kTeacherAttitude];
  values.abs_strictness = m.TeacherTable[s][classdata::kTeacherAbsStrictness];
  values.anxiety = m.SubjectAnxiety[s];
  values.home_load = m.SubjectHomeLoad20[s];
  values.interest = m.SubjectPupilInterest[s];
  values.class_level = m.ClassMarkRating;
  values.grade = m.ClassGrade;
  values.letter_index = m.ClassLetterIndex;
  values.subject_genitive = state_.norms.SubjectNamesGenitive[s];
  for (const std::string& line : narrative::TeacherConclusionLines(values)) doc.AddTextItem(line, 0, 0);
  // Added only when the teacher table was embedded and its four checked rows all exceed 11.
  if (teacher_table_ && HigherQualification(teacher_table_->grid))
    Text("   Профессиональные показатели преподавателя в данном классе соответствуют повышенной "
         "квалификационной категории. ");
  Spacer();
  Spacer();
  doc.AddRuleItem(kBlackRule);
  // The teacher's closing panels (the pupil text report's "Text1.Jpg" … speak to parents).
  for (const char* name : {"Text1.jpg", "Text2.jpg", "Text3.jpg"})
    reportdoc::AddJpegToReport(doc, reportdoc::PicturePath(program_folder_, name), 1);
}

}  // namespace teacherreports
