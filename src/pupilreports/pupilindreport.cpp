/*
 * Builds the individual pupil report from the class model, the online pupil and teacher grids and
 * the norms. The constructor sets up the window's grids and charts with their fixed captions.
 * FormShow and BuildReaport both run BuildDocument inside reportdoc::BuildLaidOut, so the views
 * are laid out even when a step throws. BuildDocument first finds the pupil's row, which also sets
 * CurrentPupil. It then fills the exam and teachers' tables and, through FillTables, the window's
 * tables and charts, and finally appends the sections in a fixed order. The distributions share
 * pupil_order_, which each build resets to key order. The chart helpers wrap reportdoc calls at a
 * fixed 675-wide size.
 */
#include "pupilreports/pupilindreport.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "narrative/ratingwords.h"
#include "platform/numbertext.h"
#include "pupilreports/pupilcharts.h"

namespace pupilreports {

using charts::Chart;
using platform::IntegerText;
using platform::ParseInteger;
using platform::ParseReal;
using platform::RealText;
using platform::RoundToInt;
using platform::RoundToDigits;
using charts::SeriesKind;
using grids::StringGrid;
using platform::TrimBlanks;

namespace {

// The charts of the pupil against the country: hatched black bars, and where the window's
// design has them the two average lines (the pupil's solid, the country's dotted red).
Chart PupilAgainstCountry(const std::string& title, bool average_lines) {
  // The pupil's bars are added first and the country's second, so they are series 0 and 1; the
  // average lines below are tied to those indices.
  Chart chart;
  chart.SetTitleText(title);
  charts::Series& own = chart.AddSeries(SeriesKind::Bar);
  own.title = "Учащийся";
  own.color = grids::kBlack;
  own.brush = charts::BrushStyle::ForwardDiagonal;
  charts::Series& country = chart.AddSeries(SeriesKind::Bar);
  country.title = "Страна";
  country.color = grids::kBlack;
  country.brush = charts::BrushStyle::BackwardDiagonal;
  if (average_lines) {
    // AddAverageLine takes a series index: 0 is the pupil's bars and 1 the country's, so
    // reordering the bar series would swap the lines.
    charts::Series& own_line = chart.AddAverageLine(0);
    own_line.color = grids::kBlack;
    own_line.line_width = 2;
    charts::Series& country_line = chart.AddAverageLine(1);
    country_line.color = grids::kRed;
    country_line.line_width = 3;
    country_line.line_style = charts::PenStyle::Dot;
  }
  return chart;
}

// The captions of AdvStringGrid2 rows 1 to 12, in the order FillTables writes their values:
// ind[5..7], psy[5..11], psy[13], then psy[12].
const char* const kInclinationRows[12] = {
    "физ-мат", "Хим-био", "Гуманитарное", "Военое образование", "Педагогическое", "Религиозное",
    "Спортивное", "Экономическое", "Художественно-эстетическое", "Юридическое", "Человек-человек",
    "Профессиональная ценность"};

// Weights of the pupil's weekly-load pie (rows of AdvStringGrid1 in subject order).
constexpr int kPieWeights[11] = {0, 5, 3, 2, 3, 2, 2, 2, 2, 2, 2};
// Weights of the daily home load.
constexpr int kDailyWeights[11] = {0, 5, 3, 2, 3, 2, 3, 3, 2, 2, 2};

}  // namespace

// Indexed by contents tag, built on the first call. For example tag 21 gives "Sravn" and tag 22
// gives "Kachestvo", the two entries that ContentsJump guards.
const std::vector<std::string>& PupIndCheckpoints() {
  static const std::vector<std::string> names = {
      "Oglav", "Naznach", "Kratko", "Date",   "Analitika", "Prof", "Kollektiv", "Predm",
      "Kommun", "Lider",  "Sport",  "Obr",    "Teor",      "Princ", "Edin",     "Form",
      "SrBall", "Nagr",   "Eff",    "Int",    "Spec",      "Sravn", "Kachestvo", "Pov"};
  return names;
}

reportdoc::GridLayout PupIndGridLayout(int width, int height, int columns, int name_width, bool striped) {
  reportdoc::GridLayout layout;
  layout.width = width;
  layout.height = height;
  // Every value column gets an equal integer share of the width left after the name column. For
  // example width 675, 5 columns and name 200 give 475 / 4 = 118, and the remainder of 3 is
  // dropped. A single column divides by 1, not 0.
  layout.col_widths.assign(static_cast<size_t>(columns), (width - name_width) / (columns > 1 ? columns - 1 : 1));
  layout.col_widths[0] = name_width;
  layout.cell_look = [striped](int col, int row) {
    reportmodel::CellLook look;
    if (col > 0) look.alignment = reportmodel::CellAlignment::Center;
    // Row parity decides the colour: row 0 is white, row 1 is grey, row 2 is white again.
    if (striped) look.background = row % 2 == 0 ? grids::kWhite : 0xE6E6E6;
    return look;
  };
  return layout;
}

void HideLastColumn(reportmodel::GridControl& control) {
  const int cols = control.grid.ColCount();
  const int rows = control.grid.RowCount();
  // A grid with fewer than two columns is left as it is.
  if (cols < 2) return;
  std::vector<reportmodel::CellLook> looks;
  // Looks are copied row by row, for all columns but the last, while the grid still has its old
  // width. An empty look list stays empty.
  if (!control.looks.empty())
    for (int row = 0; row < rows; ++row)
      for (int col = 0; col + 1 < cols; ++col) looks.push_back(control.Look(col, row));
  control.grid.SetColCount(cols - 1);
  control.looks = std::move(looks);
  // Widths are trimmed only when the list is longer than the new column count.
  if (static_cast<int>(control.col_widths.size()) > cols - 1) control.col_widths.resize(static_cast<size_t>(cols - 1));
}

// The grid sizes are given as (columns, rows). Chart30 is the one pupil-against-country chart
// without average lines. Chart3 and Chart4 are default-built and set up in the body.
PupIndControls::PupIndControls(int class_number)
    : AdvStringGrid3(5, 11),
      AdvStringGrid1(8, 11),
      Grid_Prep_Copy2(24, 11),
      Grid_Pup(3, 28),
      AdvStringGrid_StandTime(2, 11),
      AdvStringGrid2(2, 13),
      Grid_Pr_Examination(9, 11),
      Grid_Prep_Copy(24, 12),
      Chart1(PupilAgainstCountry("Оценка/общероссийская среднестатистическая оценка", true)),
      Chart30(PupilAgainstCountry("Среднее время подготовки (мин)", false)),
      Chart2(PupilAgainstCountry("Интерес к предмету (шкала от 0 до 9).", true)),
      Chart5(PupilAgainstCountry("Концентрация внимания на уроке (мин).", true)),
      Chart32(PieChart(317, 271)),
      Chart6(PieChart(330, 271)),
      Chart7(PieChart(330, 271)) {
  // FormCreate: headings and row captions of the indicator and inclination tables.
  Grid_Pup.SetCell(0, 0, "ОСНОВНЫЕ ПОКАЗАТЕЛИ");
  Grid_Pup.SetCell(1, 0, "Значение");
  Grid_Pup.SetCell(2, 0, "Комментарии");
  // Grid_Pup's layout: rows 1–11 hold indicators, row 13 is a heading, rows 14–21 hold
  // professions, row 23 is a heading and rows 24–27 hold sociometry. Rows 12 and 22 stay empty.
  // Row 2's caption embeds the class number, e.g. 7 gives "…для 7 кл.)".
  const std::string rows[11] = {
      "Среднесуточная домашняя нагрузка в мин",
      "Средняя по стране домашняя нагрузка в мин для " + IntegerText(class_number) + " кл.)",
      "Знания за единицу нагрузки (1 урок + 1 домашнее задание)",
      "Память",
      "Субъективный интерес к учебе",
      "Уровень развития",
      "Специализация Физ-мат",
      "Специализация Хим-био",
      "Специализация Гуманит",
      "Средняя оценка в 5-балльной шкале",
      "Средняя оценка в абсолютной шкале"};
  for (int row = 1; row <= 11; ++row) Grid_Pup.SetCell(0, row, rows[row - 1]);
  Grid_Pup.SetCell(0, 13, "ПРОФЕССИОНАЛЬНАЯ СПЕЦИАЛИЗАЦИЯ");
  const char* const professions[8] = {"Военное образование", "Педагогическое", "Религиозное", "Спортивное",
                                      "Экономическое", "Художественно-эстетическое", "Юридическое",
                                      "Профессиональная ценность"};
  for (int row = 14; row <= 21; ++row) Grid_Pup.SetCell(0, row, professions[row - 14]);
  Grid_Pup.SetCell(0, 23, "СОЦИОЛОГИЧЕСКИЙ ОПРОС (% выборки)");
  const char* const sociometry[4] = {"Круг общения %", "Лидерские качества %", "Спортивный авторитет %",
                                     "Образовательный авторитет %"};
  for (int row = 24; row <= 27; ++row) Grid_Pup.SetCell(0, row, sociometry[row - 24]);
  // FillTables writes these captions again, because its sort moves them together with their
  // values.
  for (int row = 1; row <= 12; ++row) AdvStringGrid2.SetCell(0, row, kInclinationRows[row - 1]);

  Chart3.SetTitleText("Суммарная домашняя нагрузка (мин)");
  Chart3.AddSeries(SeriesKind::Bar);
  Chart3.width = 289;
  Chart3.height = 270;
  Chart32.title = {"Структура домашней загруженности (мин.)", "    при стандартной недельной нагрузке."};
  Chart4.SetTitleText("Профессиональные наклонности.");
  Chart4.AddSeries(SeriesKind::HorizBar);
  Chart4.width = 361;
  Chart4.height = 299;
  scratch.Chart_Predm = reportdoc::DesignedScratchChart();
}

// controls_ takes the class number the model holds at construction, for Grid_Pup's row-2 caption.
PupIndReport::PupIndReport(classdata::ClassState& state, platform::Ui& ui, PupilMatch match,
                           std::string program_folder)
    : ReportWriter(reportmodel::ReportSheet::Pupil),
      state_(state),
      ui_(ui),
      match_(std::move(match)),
      program_folder_(std::move(program_folder)),
      caption_("Индивидуальный характеристики для ученика "),
      controls_(state.model.ClassNumber) {}

void PupIndReport::NativDate() {
  try {
    // The qualification is needed to call the namespace's free function, which the member's own
    // name would otherwise hide. Only std::exception-derived errors become a message; others
    // propagate.
    pupilreports::NativDate(state_, match_);
  } catch (const std::exception& e) {
    ui_.InfoMessage(e.what());
  }
}

int PupIndReport::PupilRow() {
  const int r = FindPupilRow(state_.GridOnLinePup, match_);
  // Only rows 1 to kMaxPupils are accepted, so a not-found result below 1 throws as well. The row
  // is stored as CurrentPupil before it is returned.
  if (r < 1 || r > classdata::kMaxPupils) throw std::runtime_error("Учащийся с кодом " + match_.key + " не найден");
  state_.model.CurrentPupil = r;
  return r;
}

void PupIndReport::FormShow() {
  const auto& m = state_.model;
  // The grid is resized to 2 × 11 before FillStandTime writes it.
  controls_.AdvStringGrid_StandTime.Resize(2, 11);
  FillStandTime(state_.norms, m.ClassNumber, controls_.AdvStringGrid_StandTime);
  caption_ = PupIndCaption(m.PupilKey);
  // Taken before the build, so PrintTitle names this class and subject even when the build throws.
  title_class_ = reportdoc::TitleClassOf(m, state_.norms);
  // A failed preparation builds nothing; a failed build keeps what it built. Both are laid out.
  reportdoc::BuildLaidOut(views_, ui_, [this] {
    // chosen_pupil_key_ changes only when preparation succeeds. If preparation throws,
    // BuildDocument is skipped.
    chosen_pupil_key_ = PrepareIndFormShow(state_, match_);
    BuildDocument();
  });
}

// Rebuilds from the model as it stands, without running the preparation again.
void PupIndReport::BuildReaport() {
  // What was built is still laid out; the message says why the rest is missing.
  reportdoc::BuildLaidOut(views_, ui_, [this] { BuildDocument(); });
}

void PupIndReport::BuildDocument() {
  // Runs first, so a missing pupil throws before anything is added to the document.
  const int r = PupilRow();
  Grid_examination(state_, r, controls_.Grid_Pr_Examination);
  BuildGrafFromModel(state_.model, state_.norms, controls_.Grid_Prep_Copy);
  BuildGrafFromModel(state_.model, state_.norms, controls_.Grid_Prep_Copy2);
  // Grid_Prep_Copy2 is sorted ascending by column 23, which fixes its row order for the sections
  // that show it.
  controls_.Grid_Prep_Copy2.SortRowsByColumn(23, true);
  // Resets the distributions' shared order to the pupil rows sorted ascending by key (column 0),
  // before any distribution sorts it.
  pupil_order_ = state_.GridOnLinePup.SortedRows(0, true);
  // Must precede the Add calls, which read the controls it fills.
  FillTables(r);
  AddContents();
  AddOpening(r);
  AddPurpose();
  AddMethod();
  AddInitialData();
  AddMeanMark();
  AddHomeLoad(r);
  AddEfficiency();
  AddInterest(r);
  AddSpecialisation(r);
  // Only the exact value 1 adds 4.6 and 4.7; ContentsJump uses the same test.
  if (state_.model.RestrictionsLifted == 1) {
    AddComparison();
    AddQuality();
  }
  AddRaisingQuality(r);
  AddProfession(r);
  AddCollective(r);
  AddSubjects(r);
}

std::string PupIndReport::PrintTitle() const {
  // The fallback argument is computed on every call, even when title_class_ holds a value.
  return reportdoc::PrintJobTitle(reportdoc::ReportKind::PupilIndividual,
                                  title_class_.value_or(reportdoc::TitleClassOf(state_.model, state_.norms)),
                                  chosen_pupil_key_);
}

std::optional<std::string> PupIndReport::ContentsJump(int jump_id) {
  auto name = reportdoc::ResolveContentsJump(views_.rvTop, jump_id, PupIndCheckpoints());
  // Keeps a contents click from aiming at the 4.6 or 4.7 checkpoints that BuildDocument did not
  // add while RestrictionsLifted is not 1.
  if (name && (*name == "Sravn" || *name == "Kachestvo") && state_.model.RestrictionsLifted != 1) {
    ui_.InfoMessage(kNoDataMessage);
    return std::nullopt;
  }
  return name;
}

void PupIndReport::LinkJump(const std::string& address) { reportdoc::FollowDocumentLink(ui_, address); }

void PupIndReport::Picture(const std::string& file) {
  reportdoc::AddJpegToReport(views_.RichView1, reportdoc::PicturePath(program_folder_, file), 1);
}

void PupIndReport::SubjectChart(int column, const std::string& title, std::optional<double> axis_maximum) {
  reportdoc::SubjectChartOptions options;
  options.marks_font_size = 7;
  // nullopt passes no maximum to the chart's axis.
  options.axis_maximum = axis_maximum;
  options.value = reportdoc::CellValue::RealHundredths;
  options.data_color = reportdoc::kPupilIndividualDataColor;
  options.width = 675;
  options.height = 120;
  reportdoc::AddSubjectChart(views_.RichView1, controls_.scratch, controls_.Grid_Prep_Copy,
                             state_.model.ClassNumber, column, title, options);
}

void PupIndReport::ExamChart(int column, const std::string& title) {
  reportdoc::SubjectChartOptions options;
  options.marks_font_size = 7;
  options.value = reportdoc::CellValue::RealHundredths;
  options.data_color = reportdoc::kPupilIndividualDataColor;
  options.width = 675;
  options.height = 120;
  // Only rows up to TaughtSubjectCount of the exam table are charted.
  options.last_row = state_.model.TaughtSubjectCount;
  options.subject_number_column = 8;
  options.label_column = 0;
  options.untaught_column = std::nullopt;
  reportdoc::AddSubjectChart(views_.RichView1, controls_.scratch, controls_.Grid_Pr_Examination,
                             state_.model.ClassNumber, column, title, options);
}

void PupIndReport::AddDistribution(const Distribution& d) {
  reportdoc::DistributionOptions options;
  if (d.small_marks) options.marks_font_size = 7;
  options.value = d.real_values ? reportdoc::CellValue::Real : reportdoc::CellValue::Integer;
  options.reference = d.reference;
  options.at_pupil = d.at_pupil;
  // A place sentence is requested only when an at_pupil callback is set.
  options.place_sentence = static_cast<bool>(d.at_pupil);
  options.skip_empty_cells = d.skip_empty;
  // Another pupil's cell that is no number costs that pupil his bar, not the report.
  options.skip_non_numbers = true;
  // His bar alone, though a classmate may share his key.
  options.is_chosen_row = [this](const grids::StringGrid& grid, int row) {
    return IsPupilRow(grid, row, match_);
  };
  // A pointer to the member, so each distribution sorts the order the previous one left.
  options.row_order = &pupil_order_;
  options.data_color = reportdoc::kPupilTextDataColor;
  options.width = 675;
  options.height = 120;
  reportdoc::AddClassDistribution(views_.RichView1, controls_.scratch, state_.GridOnLinePup,
                                  state_.model.PupilCount, chosen_pupil_key_, d.column, d.descending,
                                  d.title, options);
}

void PupIndReport::SmallChart(const std::string& title, const std::vector<charts::ChartPoint>& points,
                              int width, int paragraph_style) {
  reportdoc::AddPointsChart(views_.RichView1, controls_.scratch, title, points, width, 120, paragraph_style);
}

void PupIndReport::FillTables(int r) {
  auto& m = state_.model;
  const auto& n = state_.norms;
  const StringGrid& pup = state_.GridOnLinePup;
  const StringGrid& prep = state_.GridOnLinePrep;
  auto& c = controls_;
  const int grade = m.ClassNumber;
  const std::string g = IntegerText(grade);
  // True for physics below grade 7 and for chemistry below grade 8, per SubjectTaughtInGrade.
  auto untaught = [grade](int s) { return !SubjectTaughtInGrade(grade, s); };

  // National values of the grade.
  StringGrid& g3 = c.AdvStringGrid3;
  g3.Resize(5, 11);
  g3.SetCell(0, 0, "Для " + g + "-ых классов");
  const char* national_heads[4] = {"Оценка", "Дом. нагрузка (мин)", "Внимат. на уроке (мин)", "Интерес к предмету"};
  for (int col = 1; col <= 4; ++col) g3.SetCell(col, 0, national_heads[col - 1]);
  for (int s = 1; s <= classdata::kSubjects; ++s) {
    g3.SetCell(0, s, n.SubjectNames[s]);
    g3.SetCell(1, s, RealText(n.NationalMark[s]));
    g3.SetCell(2, s, RealText(n.NationalHomeMinutes[s]));
    g3.SetCell(3, s, RealText(n.NationalAttentionMinutes[s]));
    // The national interest is divided by 10, doubled and rounded to one digit, e.g. 45 → 9.0 and
    // 37 → 7.4.
    g3.SetCell(4, s, RealText(RoundToDigits(n.NationalInterest[s] / 10.0L * 2, 1)));
    // Untaught subjects keep their name, but every value column shows "-".
    if (untaught(s))
      for (int col = 1; col <= 4; ++col) g3.SetCell(col, s, "-");
  }

  // The pupil's initial values per subject.
  StringGrid& g1 = c.AdvStringGrid1;
  g1.Resize(8, 11);
  const char* pupil_heads[6] = {"Оценка", "Знания за ед.нагрузки", "Дом. нагрузка (мин)",
                                "Внимат. на уроке (мин)", "Интерес к предмету", "Тревожность на уроке"};
  for (int col = 1; col <= 6; ++col) g1.SetCell(col, 0, pupil_heads[col - 1]);
  for (int s = 1; s <= classdata::kSubjects; ++s) {
    g1.SetCell(0, s, n.SubjectNames[s]);
    // The pupil's columns: marks in 2–11, knowledge per load in 48–57, home minutes in 12–21,
    // attention in 22–31 and interest in 32–41. Anxiety comes from the teachers' grid, column 15,
    // subject row s.
    g1.SetCell(1, s, pup.Cell(1 + s, r));
    g1.SetCell(2, s, pup.Cell(47 + s, r));
    g1.SetCell(3, s, pup.Cell(11 + s, r));
    g1.SetCell(4, s, pup.Cell(21 + s, r));
    g1.SetCell(5, s, pup.Cell(31 + s, r));
    g1.SetCell(6, s, prep.Cell(15, s));
    // Column 7 holds the subject number, so later loops recover the subject from the row after
    // sorting rather than assuming row equals subject.
    g1.SetCell(7, s, IntegerText(s));
    if (untaught(s))
      for (int col = 1; col <= 5; ++col) g1.SetCell(col, s, "-");
  }
  g1.SortRowsByColumn(7, true);

  // The pupil's weekly home load by subject.
  charts::Series& pie = c.Chart32.SeriesAt(0);
  pie.Clear();
  for (int row = 1; row <= 10; ++row) {
    if (g1.Cell(1, row) == "-") continue;
    const int subject = ParseInteger(g1.Cell(7, row));
    // The weight is indexed by the grid row, not by the subject number. For example, row 2 with 30
    // minutes adds 30 × 5 = 150, labelled with that row's subject short name.
    pie.Add(static_cast<long long>(ParseInteger(g1.Cell(3, row))) * kPieWeights[row], n.SubjectShortNames[subject]);
  }
  pie.NotifyChanged();

  long long weighted = 0;
  // All ten subjects are summed, untaught ones included, using their parsed home minutes (columns
  // 12–21). For example, 20 minutes everywhere gives 27 × 20 = 540 and 540 / 6 = 90. The sum is a
  // long long.
  for (int s = 1; s <= classdata::kSubjects; ++s) weighted += kDailyWeights[s] * static_cast<long long>(ParseInteger(pup.Cell(11 + s, r)));
  // Grid_Pup row 1 and Chart3 both read this stored value.
  m.DailyHomeLoad[r] = RoundToInt(static_cast<long double>(weighted) / 6);

  // The pupil's main indicators and their words.
  StringGrid& gp = c.Grid_Pup;
  const auto& ind = m.PupilIndicators[r];
  const auto& psy = m.PupilPsychology[r];
  gp.SetCell(1, 1, IntegerText(m.DailyHomeLoad[r]));
  gp.SetCell(1, 2, IntegerText(n.NationalDailyHomeMinutes));
  gp.SetCell(1, 3, IntegerText(ind[1]));
  gp.SetCell(2, 3, narrative::WordKnowledge(ind[1]));
  gp.SetCell(1, 4, pup.Cell(71, r));
  // Row 4 takes pupil column 71. Rows 5–9 take columns 72–76.
  gp.SetCell(2, 4, narrative::WordNorm(ParseInteger(pup.Cell(71, r))));
  for (int row = 5; row <= 9; ++row) {
    gp.SetCell(1, row, pup.Cell(67 + row, r));
    gp.SetCell(2, row, narrative::WordLevel(ParseInteger(pup.Cell(67 + row, r))));
  }
  gp.SetCell(1, 10, pup.Cell(77, r));
  gp.SetCell(2, 10, narrative::WordKnowledge(ind[1]));
  gp.SetCell(1, 11, pup.Cell(78, r));
  gp.SetCell(2, 11, narrative::WordKnowledge(ind[1]));
  // Before data version 2 the profession values show "-" and their comment cells are not written.
  if (m.DataVersion < 2) {
    for (int row = 14; row <= 21; ++row) gp.SetCell(1, row, "-");
  } else {
    // Row 14 comes from psy[5]. Rows 15–21 take pupil columns 84–90.
    gp.SetCell(1, 14, IntegerText(psy[5]));
    gp.SetCell(2, 14, narrative::WordLevel(psy[5]));
    for (int row = 15; row <= 21; ++row) {
      gp.SetCell(1, row, pup.Cell(69 + row, r));
      gp.SetCell(2, row, narrative::WordLevel(ParseInteger(pup.Cell(69 + row, r))));
    }
  }
  const int shares[4] = {m.SociometryCommunication[r], m.SociometryLeadership[r], m.SociometrySport[r],
                         m.SociometryKnowledge[r]};
  // The shares show only from data version 4, but their words are always written.
  for (int i = 0; i < 4; ++i) gp.SetCell(1, 24 + i, m.DataVersion < 4 ? "-" : IntegerText(shares[i]));
  gp.SetCell(2, 24, narrative::WordSociometry(shares[0], m.CommunicationThreshold));
  gp.SetCell(2, 25, narrative::WordAuthority(shares[1], m.LeadershipThreshold));
  gp.SetCell(2, 26, narrative::WordAuthority(shares[2], m.SportThreshold));
  gp.SetCell(2, 27, narrative::WordAuthority(shares[3], m.KnowledgeThreshold));

  // The twelve inclinations, least first.
  StringGrid& g2 = c.AdvStringGrid2;
  g2.Resize(2, 13);
  for (int row = 1; row <= 12; ++row) g2.SetCell(0, row, kInclinationRows[row - 1]);
  for (int row = 1; row <= 3; ++row) g2.SetCell(1, row, IntegerText(ind[4 + row]));
  for (int row = 4; row <= 10; ++row) g2.SetCell(1, row, IntegerText(psy[row + 1]));
  g2.SetCell(1, 11, IntegerText(psy[13]));
  g2.SetCell(1, 12, IntegerText(psy[12]));
  g2.SortRowsByColumn(1, true);
  FillInclinationChart(c.Chart4, g2, 12);

  // Pupil against country, per subject, each sorted by its own column.
  FillCountryCharts(g1, {&c.Chart1, &c.Chart30, &c.Chart2, &c.Chart5}, 10, n, [&g1](int row) -> std::optional<int> {
    if (g1.Cell(1, row) == "-") return std::nullopt;
    return ParseInteger(g1.Cell(7, row));
  });

  FillDailyHomeLoadChart(c.Chart3, m.DailyHomeLoad[r], n);
}

void PupIndReport::AddContents() {
  struct Entry {
    const char* number;
    const char* caption;
    int tag;
  };
  // Listed in document order. Each tag from 0 to 23 appears once and indexes PupIndCheckpoints,
  // e.g. "2.1" has tag 12, which is "Teor".
  static const Entry kEntries[24] = {
      {"    ", "Оглавление", 0},
      {" 1. ", "Назначение", 1},
      {" 2. ", "Краткое описание методики ", 2},
      {"    2.1 ", "Теоретические основы ", 12},
      {"    2.2 ", "Основные принципы ", 13},
      {"    2.3 ", "Единицы измерений ", 14},
      {"    2.4 ", "Форма предоставления ", 15},
      {" 3. ", "Основные исходные данные", 3},
      {" 4. ", "Аналитика результатов исследований", 4},
      {"    4.1 ", "Средний балл", 16},
      {"    4.2 ", "Домашняя нагрузка", 17},
      {"    4.3 ", "Эффективность урока", 18},
      {"    4.4 ", "Интерес к учебе", 19},
      {"    4.5 ", "Специализация", 20},
      {"    4.6 ", "Сравнительный анализ", 21},
      {"    4.7 ", "Качество преподавания", 22},
      {"    4.8 ", "Повышение качества образования", 23},
      {" 5. ", "Профессия", 5},
      {" 6. ", "Отношения в коллективе", 6},
      {"    6.1 ", "Коммуникабельность", 8},
      {"    6.2 ", "Лидерские качества", 9},
      {"    6.3 ", "Спортивный авторитет", 10},
      {"    6.4 ", "Образовательный авторитет", 11},
      {" 7. ", "Показатели по отдельным предметам", 7}};
  reportmodel::RichDocument& top = views_.rvTop;
  reportdoc::AddContentsHead(top, "                   ОГЛАВЛЕНИЕ: ");
  for (const Entry& e : kEntries) reportdoc::AddContentsEntry(top, e.tag, e.number, e.caption);
  reportdoc::AddContentsTail(top);
}

}  // namespace pupilreports
