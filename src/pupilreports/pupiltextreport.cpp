/*
 * Builds the pupil text report into the rich document views. PupTextControls lays out the grids
 * and charts once; Prepare fills them from the pupil's row of GridOnLinePup and from
 * GridOnLinePrep, and the sections embed them. FormShow runs PrepareFormShow and then
 * BuildDocument inside reportdoc::BuildLaidOut, while BuildReaport runs BuildDocument alone and
 * reuses what the last show prepared. BuildDocument copies the teachers' table, finds the pupil's
 * row, resets the pupil order, prepares, then adds the sections in a fixed order. Each section
 * marks the checkpoint that PupTextCheckpoints lists at the same place, which rvTop's contents
 * entries jump to.
 */
#include "pupilreports/pupiltextreport.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "narrative/classparagraphs.h"
#include "platform/encyclopaedia.h"
#include "platform/httpclient.h"
#include "platform/numbertext.h"
#include "pupilreports/pupilcharts.h"

namespace pupilreports {

using charts::Chart;
using platform::IntegerText;
using platform::kEncyclopaedia;
using platform::ParseInteger;
using platform::ParseReal;
using platform::RealText;
using platform::RoundToInt;
using platform::RoundToDigits;
using charts::SeriesKind;
using grids::StringGrid;
using platform::TrimBlanks;
using reportdoc::kBlackRule;
using reportdoc::kGreyRule;
using reportdoc::kSubheadingText;

namespace {

// Article paths appended to kEncyclopaedia, used both for the opening's links and for SiteLinks.
const std::string kMonitoringArticle = "/wiki/Мониторинг_качества_образования";
const std::string kMethodArticle = "/wiki/ЗУЛТ";

// Weights of the subjects in the standard weekly timetable, subjects 1 to 10.
constexpr int kWeeklyWeights[11] = {0, 5, 3, 2, 3, 2, 2, 2, 2, 2, 2};
// Short pie labels by subject number; index 0 is unused, as in kWeeklyWeights.
const char* const kPieLabels[11] = {"", "Алг", "Физ", "Хим", "Ист", "Био", "Ино", "Лит", "Рус", "Гео", "Инф"};

// Subjects 1, 7, 8 and 9 get fixed slice colours. The rest are added without a colour of their
// own.
std::optional<grids::Color> PieColor(int s) {
  switch (s) {
    case 1: return 0xA5BCC7;
    case 7: return 0xC7CADC;
    case 8: return 0xA8EAC6;
    case 9: return 0xFFB9B9;
    default: return std::nullopt;
  }
}

// Physics from grade 7, chemistry from grade 8, as the pies and the subject charts have it.
bool PieSubjectShown(int grade, int s) {
  if (s == 2) return grade > 6;
  if (s == 3) return grade > 7;
  return true;
}

// Two bar series are created, pupil (0) and country (1). Given a colour, each also gets an average
// line: series 0 black, solid, width 2; series 1 dotted, width 3, in that colour, as kChartNote
// describes. Chart30 is made without one, so it has bars only.
Chart PupilAgainstCountry(const std::string& title, std::optional<grids::Color> country_average) {
  Chart chart;
  chart.SetTitleText(title);
  chart.AddSeries(SeriesKind::Bar).title = "Учащийся";
  chart.AddSeries(SeriesKind::Bar).title = "Страна";
  if (country_average) {
    charts::Series& own = chart.AddAverageLine(0);
    own.color = grids::kBlack;
    own.line_width = 2;
    charts::Series& country = chart.AddAverageLine(1);
    country.color = *country_average;
    country.line_width = 3;
    country.line_style = charts::PenStyle::Dot;
  }
  return chart;
}

// Row headings of Grid_Pup. Rows 0, 12, 16 and 25 head sections and get no value; Prepare fills
// column 1 of the others.
const char* const kGridPupRows[30] = {
    "ОСНОВНЫЕ ПОКАЗАТЕЛИ",
    "Среднесуточная домашняя нагрузка в мин",
    "Средняя домашняя нагрузка по предметам в абсолютной шкале",
    "Знания за единицу нагрузки (1 урок + 1 домашнее задание)",
    "Память",
    "Интерес к учебе",
    "Уровень развития",
    "Специализация Физ-мат",
    "Специализация Хим-био",
    "Специализация Гуманит",
    "Средняя оценка в 5-балльной шкале",
    "Средняя оценка в абсолютной шкале",
    "ПСИХОЛОГИЯ НА МОМЕНТ ПРОВЕДЕНИЯ ИССЛЕДОВАНИЙ",
    "Потребность в знаниях",
    "Доброжелательность",
    "Самооценка",
    "ПРОФЕССИОНАЛЬНАЯ СПЕЦИАЛИЗАЦИЯ",
    "Военное образование",
    "Педагогическое",
    "Религиозное",
    "Спортивное",
    "Экономическое",
    "Художественно-эстетическое",
    "Юридическое",
    "Профессиональная ценность",
    "СОЦИОЛОГИЧЕСКИЙ ОПРОС (% выборки)",
    "Круг общения %",
    "Лидерские качества %",
    "Спортивный авторитет %",
    "Образовательный авторитет %",
};

// Names of AdvStringGrid2's rows 1 to 11, in the order of inclination_cols in Prepare. They are
// the three specialisations (columns 74 to 76) followed by the eight rows of columns 83 to 90.
const char* const kInclinationRows[11] = {
    "физ-мат", "Хим-био", "Гуманитарное", "Военое образование", "Педагогическое", "Религиозное",
    "Спортивное", "Экономическое", "Художественно-эстетическое", "Юридическое",
    "Профессиональная ценность"};

}  // namespace

// Gives column 0 a width of 130 and splits the rest evenly by integer division. At 705 wide with 8
// columns each value column gets 575 / 7 = 82; at 617 with 5 it gets 121. columns must be at least
// 2, since the rest is divided by columns - 1.
reportdoc::GridLayout SubjectTableLayout(int width, int height, int columns) {
  reportdoc::GridLayout layout;
  layout.width = width;
  layout.height = height;
  // The subject names get a column wide enough for "Информатика"; the values share the rest.
  constexpr int kNameWidth = 130;
  layout.col_widths.assign(static_cast<size_t>(columns), (width - kNameWidth) / (columns - 1));
  layout.col_widths[0] = kNameWidth;
  layout.cell_look = [](int col, int) {
    reportmodel::CellLook look;
    if (col != 0) look.alignment = reportmodel::CellAlignment::Center;
    return look;
  };
  return layout;
}

// Built on the first call and kept afterwards. ComboBoxSitsChange opens the address at the chosen
// index.
const std::array<SiteLink, 5>& SiteLinks() {
  static const std::array<SiteLink, 5> links = {{
      {"                Общая информация", kEncyclopaedia + kMonitoringArticle},
      {"            Аналитические методы", kEncyclopaedia + kMethodArticle},
      {"                         Введение", platform::ServerBaseUrl() + "/ZEV.html"},
      {"                           Теория", platform::ServerBaseUrl() + "/theoryZEV.html"},
      {"            Результаты , сравнение", platform::ServerBaseUrl() + "/resultZEV.html"},
  }};
  return links;
}

// The 13 checkpoint names, in the order the sections mark them and the contents list shows them,
// so contents entry n jumps to names[n]. A new section needs its name here and a caption in
// AddContents at the same position.
const std::vector<std::string>& PupTextCheckpoints() {
  static const std::vector<std::string> names = {"start", "Vved", "MidTab", "Class", "TabPup",
                                                 "IQ",    "Demanding", "Intr", "Mark", "Spec",
                                                 "UpEd",  "Psih", "Stat"};
  return names;
}

// Grid sizes are columns by rows. Grid_Prep_Copy has the 24 columns of WritePrepTableFrame.
// AdvStringGrid1 and AdvStringGrid3 have a heading row and ten subject rows; AdvStringGrid2 has a
// heading row and eleven inclination rows.
PupTextControls::PupTextControls()
    : Grid_Prep_Copy(24, 11),
      Grid_Pup(2, 30),
      AdvStringGrid1(8, 11),
      AdvStringGrid3(5, 11),
      AdvStringGrid2(2, 12),
      Chart1(PupilAgainstCountry("Оценка/общероссийская среднестатистическая оценка", grids::kRed)),
      Chart2(PupilAgainstCountry("Интерес к предмету.", 0xF14C14)),
      Chart5(PupilAgainstCountry("Концентрация внимания на уроке (мин).", grids::kRed)),
      Chart30(PupilAgainstCountry("Среднее время подготовки (мин)", std::nullopt)),
      Chart6(PieChart(300, 230)),
      Chart7(PieChart(300, 230)),
      Chart8(PieChart(300, 230)),
      Chart9(PieChart(300, 230)),
      Chart32(PieChart(317, 270)) {
  // FormCreate: the row headings of the indicator and inclination tables.
  for (int row = 0; row < 30; ++row) Grid_Pup.SetCell(0, row, kGridPupRows[row]);
  Grid_Pup.SetCell(1, 0, "Значение");
  for (int row = 1; row <= 11; ++row) AdvStringGrid2.SetCell(0, row, kInclinationRows[row - 1]);

  Chart3.SetTitleText("Суммарная домашняя нагрузка (мин)");
  Chart3.AddSeries(SeriesKind::Bar);
  Chart3.width = 289;
  Chart3.height = 270;
  Chart4.SetTitleText("Профессиональные наклонности.");
  Chart4.AddSeries(SeriesKind::HorizBar);
  Chart4.width = 400;
  Chart4.height = 297;
  Chart32.title = {"Структура домашней загруженности (мин.)", "    при стандартной недельной нагрузке."};
  // The scratch chart on which AddSubjectBlock draws the marks chart before embedding it.
  scratch.Chart_Predm = reportdoc::DesignedScratchChart();
}

// state and ui are kept by reference and must outlive the report; match and the folder path are
// moved in.
PupTextReport::PupTextReport(classdata::ClassState& state, platform::Ui& ui, PupilMatch match,
                             std::string program_folder)
    : state_(state), ui_(ui), match_(std::move(match)), program_folder_(std::move(program_folder)) {}

// Searches GridOnLinePup anew on each call, so the row is the pupil's row as the grid stands now.
// Row 0 is the heading row. Anything outside 1 to kMaxPupils, including -1 for no match, throws
// with the pupil's key in the message.
int PupTextReport::PupilRow() const {
  const int r = FindPupilRow(state_.GridOnLinePup, match_);
  if (r < 1 || r > classdata::kMaxPupils) throw std::runtime_error("Учащийся с кодом " + match_.key + " не найден");
  return r;
}

// The caption, the loaded class and the title class are taken before building, so PrintTitle and
// ChoosePupilForShow refer to the class shown here. The key that PrepareFormShow returns is
// replaced in BuildDocument by the trimmed key of the found row.
void PupTextReport::FormShow() {
  caption_ = PupTextCaption(state_.model.PupilKey);
  class_ = state_.loaded_class;
  title_class_ = reportdoc::TitleClassOf(state_.model, state_.norms);
  // A failed preparation builds nothing; a failed build keeps what it built. Both are laid out.
  reportdoc::BuildLaidOut(views_, ui_, [this] {
    chosen_pupil_key_ = PrepareFormShow(state_, match_);
    BuildDocument();
  });
}

// Makes the report's pupil the CurrentPupil only while the class shown is still loaded and his row
// lies within PupilCount. Otherwise it tells the user, returns false and leaves CurrentPupil
// unchanged.
bool PupTextReport::ChoosePupilForShow() {
  const int r = state_.loaded_class == class_ ? FindPupilRow(state_.GridOnLinePup, match_) : -1;
  if (r < 1 || r > state_.model.PupilCount) {
    ui_.InfoMessage(kPupilNotLoadedMessage);
    return false;
  }
  state_.model.CurrentPupil = r;
  return true;
}

// Uses the class that FormShow captured. Before any show it falls back to the class currently in
// the model.
std::string PupTextReport::PrintTitle() const {
  return reportdoc::PrintJobTitle(reportdoc::ReportKind::PupilText,
                                  title_class_.value_or(reportdoc::TitleClassOf(state_.model, state_.norms)),
                                  chosen_pupil_key_);
}

// jump_id is the number given to a contents entry in AddContents; it resolves through
// PupTextCheckpoints.
std::optional<std::string> PupTextReport::ContentsJump(int jump_id) const {
  return reportdoc::ResolveContentsJump(views_.rvTop, jump_id, PupTextCheckpoints());
}

void PupTextReport::LinkJump(int jump_id) {
  // Nothing happens when the id resolves to no address.
  if (auto address = reportdoc::ResolveLinkJump(views_.RichView1, jump_id)) reportdoc::FollowDocumentLink(ui_, *address);
}

void PupTextReport::ComboBoxSitsChange(int index) {
  // Indices outside SiteLinks are ignored. When the address cannot be opened, the no-internet
  // message is shown.
  if (index < 0 || index >= static_cast<int>(SiteLinks().size())) return;
  if (!ui_.OpenDocument(SiteLinks()[static_cast<size_t>(index)].address)) ui_.InfoMessage(kNoInternetMessage);
}

// Runs no PrepareFormShow, so marks, ratings and indicators stay as the last show left them.
void PupTextReport::BuildReaport() {
  // What was built is still laid out; the message says why the rest is missing.
  reportdoc::BuildLaidOut(views_, ui_, [this] { BuildDocument(); });
}

// The order matters. The teachers' table is copied first because AddClassSection charts
// Grid_Prep_Copy. Prepare then fills the grids, charts and daily home load that the sections embed
// and quote.
void PupTextReport::BuildDocument() {
  try {
    BuildGraf(state_.GridOnLinePrep, state_.model.SubjectCount, controls_.Grid_Prep_Copy);
  } catch (const std::exception&) {
    // A failed copy shows the no-internet message, and the build goes on with whatever
    // Grid_Prep_Copy holds.
    ui_.InfoMessage(kNoInternetMessage);
  }
  // A missing pupil throws here, before any section is added.
  const int r = PupilRow();
  chosen_pupil_key_ = TrimBlanks(state_.GridOnLinePup.Cell(0, r));
  // The pupils in key order, as the class arrived: the first distribution starts from there.
  pupil_order_ = state_.GridOnLinePup.SortedRows(0, true);
  Prepare(r);
  AddContents();
  AddOpening();
  AddMethod();
  AddIntroduction();
  AddNationalValues();
  AddClassSection();
  AddPupilTable(r);
  AddDevelopment(r);
  AddHomeLoad(r);
  AddInterest(r);
  AddMeanMark(r);
  AddSpecialisation(r);
  AddRaisingQuality(r);
  AddPsychology();
  AddSubjectSection();
  AddClosingPictures();
}

// Fills the report's own controls. The class's grids are only read, and the model gains only
// DailyHomeLoad[r].
void PupTextReport::Prepare(int r) {
  auto& m = state_.model;
  const auto& n = state_.norms;
  const StringGrid& pup = state_.GridOnLinePup;
  const StringGrid& prep = state_.GridOnLinePrep;
  auto& c = controls_;
  const int grade = m.ClassNumber;

  // National values of the grade.
  StringGrid& g3 = c.AdvStringGrid3;
  // The national table shows interest on the doubled scale, so 47 becomes 9.4.
  g3.SetCell(0, 0, "Для " + IntegerText(grade) + "-ых классов");
  const char* national_heads[4] = {"Оценка", "Дом. нагрузка (мин)", "Внимат. на уроке (мин)", "Интерес к предмету"};
  for (int col = 1; col <= 4; ++col) g3.SetCell(col, 0, national_heads[col - 1]);
  for (int s = 1; s <= classdata::kSubjects; ++s) {
    g3.SetCell(0, s, n.SubjectNames[s]);
    g3.SetCell(1, s, RealText(n.NationalMark[s]));
    g3.SetCell(2, s, RealText(n.NationalHomeMinutes[s]));
    g3.SetCell(3, s, RealText(n.NationalAttentionMinutes[s]));
    g3.SetCell(4, s, RealText(RoundToDigits(n.NationalInterest[s] / 10.0L * 2, 1)));
  }
  // When the grade does not teach physics or chemistry, that row shows "-" in every value column.
  for (int s = 2; s <= 3; ++s)
    if (!PieSubjectShown(grade, s))
      for (int col = 1; col <= 4; ++col) g3.SetCell(col, s, "-");

  // The pupil's values per subject.
  StringGrid& g1 = c.AdvStringGrid1;
  const char* pupil_heads[6] = {"Оценка", "Знания за ед.нагрузки", "Дом. нагрузка (мин)",
                                "Внимат. на уроке (мин)", "Интерес к предмету", "Тревожность на уроке"};
  for (int col = 1; col <= 6; ++col) g1.SetCell(col, 0, pupil_heads[col - 1]);
  for (int s = 1; s <= classdata::kSubjects; ++s) {
    g1.SetCell(0, s, n.SubjectNames[s]);
    // Column 7 carries the subject number so that a row can be traced to its subject after
    // sorting. FillCountryCharts reads it, and AddSubjectSection sorts by it.
    g1.SetCell(7, s, IntegerText(s));
    g1.SetCell(1, s, pup.Cell(1 + s, r));
    g1.SetCell(2, s, pup.Cell(47 + s, r));
    g1.SetCell(3, s, pup.Cell(11 + s, r));
    g1.SetCell(4, s, pup.Cell(21 + s, r));
    g1.SetCell(5, s, pup.Cell(31 + s, r));
    // Column 6 holds the class's anxiety value, from column 15 of GridOnLinePrep, not the pupil's
    // own.
    g1.SetCell(6, s, prep.Cell(15, s));
  }

  // Daily home load over the standard week.
  static constexpr int kDailyWeights[11] = {0, 5, 3, 2, 3, 2, 3, 3, 2, 2, 2};
  long long weighted = 0;
  for (int s = 1; s <= classdata::kSubjects; ++s) weighted += kDailyWeights[s] * static_cast<long long>(ParseInteger(pup.Cell(11 + s, r)));
  m.DailyHomeLoad[r] = RoundToInt(static_cast<long double>(weighted) / 6);
  c.Grid_Pup.SetCell(1, 1, IntegerText(m.DailyHomeLoad[r]));

  // The pupil's indicators.
  for (int row = 2; row <= 9; ++row) c.Grid_Pup.SetCell(1, row, pup.Cell(67 + row, r));
  c.Grid_Pup.SetCell(1, 10, pup.Cell(77, r));
  c.Grid_Pup.SetCell(1, 11, pup.Cell(78, r));
  for (int row = 13; row <= 15; ++row) c.Grid_Pup.SetCell(1, row, pup.Cell(67 + row, r));
  for (int row = 17; row <= 24; ++row) c.Grid_Pup.SetCell(1, row, pup.Cell(66 + row, r));
  for (int row = 26; row <= 29; ++row) c.Grid_Pup.SetCell(1, row, pup.Cell(65 + row, r));

  // Specialisation and inclinations, least first.
  const int inclination_cols[11] = {74, 75, 76, 83, 84, 85, 86, 87, 88, 89, 90};
  // The values land in the order of kInclinationRows, and the ascending sort then puts the
  // smallest first before the eleven rows fill Chart4.
  for (int row = 1; row <= 11; ++row) c.AdvStringGrid2.SetCell(1, row, pup.Cell(inclination_cols[row - 1], r));
  c.AdvStringGrid2.SortRowsByColumn(1, true);
  FillInclinationChart(c.Chart4, c.AdvStringGrid2, 11);

  // Pupil against country, per subject.
  FillCountryCharts(g1, {&c.Chart1, &c.Chart30, &c.Chart2, &c.Chart5}, m.SubjectCount, n,
                    [&g1, grade](int i) -> std::optional<int> {
                      const int subject = ParseInteger(g1.Cell(7, i));
                      if (grade <= 7 && subject == 3) return std::nullopt;
                      if (grade <= 6 && subject == 2) return std::nullopt;
                      if (subject < 1 || subject > classdata::kSubjects) return std::nullopt;
                      if (g1.Cell(1, i).empty()) return std::nullopt;
                      return subject;
                    });

  // The total-load bar Chart3 takes the daily load computed above.
  FillDailyHomeLoadChart(c.Chart3, m.DailyHomeLoad[r], n);
}

void PupTextReport::AddContents() {
  static const char* const kCaptions[13] = {
      "В начало отчета", "Введение", "Таблица средних значений ", "Характеристика класса",
      "Таблица показателей", "Уровень развития", "Домашняя нагрузка", "Интерес к учебе", "Оценка",
      "Специализация", "Повышение качества знаний", "Психология, социология", "Статистическая таблица"};
  reportmodel::RichDocument& top = views_.rvTop;
  reportdoc::AddContentsHead(top, "                       ОГЛАВЛЕНИЕ: ");
  // Entry n links to checkpoint n of PupTextCheckpoints, so kCaptions must stay in that order.
  for (int n = 0; n < 13; ++n) reportdoc::AddContentsEntry(top, n, reportdoc::ContentsNumberText(n), kCaptions[n]);
  reportdoc::AddContentsTail(top);
}

void PupTextReport::AddOpening() {
  auto& doc = views_.RichView1;
  const auto& m = state_.model;
  reportdoc::AddJpegToReport(doc, reportdoc::PicturePath(program_folder_, "CoverPup.jpg"), 1);
  Empty();
  doc.MarkCheckpoint("start");
  Centred("  МОНИТОРИНГ КАЧЕСТВА ОБРАЗОВАНИЯ (текст генерируется программно)");
  // The titled line with class and typed code appears only for DataVersion 3 and 4.
  if (m.DataVersion == 3 || m.DataVersion == 4)
    Centred("ПСИХОЛОГО-ОБРАЗОВАТЕЬНАЯ ХАРАКТЕРИСТИКА УЧАЩЕГОСЯ: " + IntegerText(m.ClassNumber) + " " +
                m.ClassLetter + " класса " + TrimBlanks(match_.typed_code) + ".");
  doc.AddRuleItem(kGreyRule);
  Spacer();
  Text("    Настоящие исследования предназначены для получения и систематизации массовой первичной "
       "информации об образовательном процессе. Они включают образовательные, психологические, "
       "социологические и профессиональные исследования учащихся и профессиональные показатели "
       "преподавателей. Полученные результаты используются специалистами для индивидуальной работы "
       "с учащимися, их родителями и преподавателями.",
       kSubheadingText);
  Spacer();
  Text(" Представлено три варианта отчета для разного уровня пользователей:", kSubheadingText);
  Text("1. Специалистов ЗУЛТ");
  Text("2. Работников образовательных учреждений, а также родителей, желающих разобраться в деталях исследований");
  Text("3. Родителей которым важно получить необходимую информацию, не углубляясь в детали исследований");
  doc.AddRuleItem(kGreyRule);
  Heading(" Полезные ссылки:");
  const std::string site = platform::ServerBaseUrl();
  reportdoc::AddDocumentLink(doc, "Сайт производителя: " + site, site + "/");
  reportdoc::AddDocumentLink(doc, "Ссылка на интернет энциклопедии по данной работе", kEncyclopaedia + kMethodArticle);
  reportdoc::AddDocumentLink(doc, "Ссылка на интернет энциклопедии по мониторингу качества образования",
                             kEncyclopaedia + kMonitoringArticle);
  Spacer();
  Centred(" ОГЛАВЛЕНИЕ:");
  // This contents list is plain text numbered by section; the clickable one is in rvTop.
  static const char* const kPrinted[14] = {
      "1.  Введение",
      "2.  Краткая образовательная характеристика класса",
      "3.  Краткая образовательная характеристика учащегося",
      "3.1 Таблица основных образовательных показателей учащегося ",
      "3.2 Уровень развития",
      "3.3 Домашняя загруженность",
      "3.4 Интерес к учебе",
      "3.5 Средний балл",
      "3.6 Образовательная специализация",
      "3.7 Повышение качества образования",
      "4.1 Психолого-социологические и профессиональные исследования ",
      "4.2 Психология классного коллектива",
      "5.  Образовательные показатели по отдельным предметам",
      "6 . Определения и понятия, используемые в отчете"};
  for (const char* line : kPrinted) Text(line);
  Empty();
}

void PupTextReport::AddMethod() {
  auto& doc = views_.RichView1;
  // Its checkpoint is the target of the contents entry "Введение". AddIntroduction follows without
  // a checkpoint of its own.
  doc.MarkCheckpoint("Vved");
  Heading("0. КРАТКОЕ ОПИСАНИЕ МЕТОДИКИ");
  Spacer();
  Term("ЗУЛТ (ЗУЛТ)");
  Continue(" — методика исследования и мониторинга качества образования, основанная на математической "
           "модели учебного процесса, с использованием различного рода функциональных зависимостей.");
  Spacer();

  Heading("0.1 Цели и задачи ЗУЛТ");
  Text(" Разработчики ЗУЛТ позиционируют свои исследования как необходимый элемент полноценного "
       "мониторинга качества образования. Проверочные и тестовые работы фиксируют лишь знания на "
       "момент проверки и ничего не говорят об условиях, в которых эти знания были получены: о "
       "качестве преподавания, домашней нагрузке, интересе и внимании учащихся на уроках.");
  Text(" Следовательно, результаты проверочных и тестовых работ всего лишь ограниченно характеризуют "
       "качество учебного процесса, а следовательно, и само качество образования.");
  Text("ЗУЛТ призвано органично дополнить традиционные методы, дав объективную количественную оценку "
       "самому учебному процессу и тем его составляющим, которые проверочные работы не затрагивают.");
  Text(" Основное направление исследований ЗУЛТ это непосредственно учебные занятия. Они включают "
       "целый набор исследований. Их основу составляют:");
  Text(" - профессиональные показатели преподавателей;");
  Text(" - образовательные показатели отдельных учащихся;");
  Text(" - психолого-социологические исследования (в том числе гендерные, отношения учащихся в "
       "коллективе, профессиональные и т. д.);");
  Text(" - научно-исследовательских (изучение разного рода образовательных зависимостей, "
       "моделирование профессиональных показателей преподавателей и т. д.)");
  Text(" Полученные результаты содержатся в Торвеник, предназначенной получать необходимую информацию "
       "в удобной для пользователя форме.");
  Spacer();

  Heading("0.2 ТЕОРЕТИЧЕСКИЕ ОСНОВЫ ЗУЛТ");
  Text("  Создание полноценной образовательной модели возможно лишь при рассмотрении образования как "
       "взаимодействия преподавателя и учащегося, каждый из которых вносит свой вклад в результат "
       "обучения.");
  Text("  ЗУЛТ отличаются строгими определениями используемых понятий: каждая характеристика "
       "учебного процесса имеет точное математическое определение и способ вычисления.");
  Text("  Понятие качества знаний нормируется к единице учебной нагрузки (1 урок + 1 домашнее "
       "задание), что позволяет сравнивать знания учащихся, затрачивающих на учебу разное время.");
  Text("  Большинство образовательных характеристик получаются не путем опроса, а вычисляются по "
       "совокупности первичных данных, что снижает влияние субъективности отдельных ответов.");
  Text("  Данная методика утверждает, что отметка, не является абсолютным критерием качества знаний.");
  Text("  В ЗУЛТ среднестатистические значения отметок используются для вычисления относительной и "
       "абсолютной строгости оценки знаний преподавателями.");
  Spacer();
  Spacer();
  Spacer();

  Heading("0.3 ОСНОВНЫЕ ПРИНЦИПЫ ЗУЛТ");
  Text("  Методика основывается на следующих постулатах:");
  Text(" * В сложившемся учебном коллективе образовательные показатели взаимосвязаны и устойчивы.");
  Text(" * Первичен учебный процесс, знания вторичны: они являются его результатом.");
  Text(" * Изменение одного параметра учебного процесса влечет изменение остальных.");
  Text(" * Объективность оценки требует математических определений показателей и единой шкалы их измерения.");
  Text(" * Качество образования включает соответствие учебного процесса уровню развития учащихся.");
  Text(" * Результаты исследований подлежат контролю достоверности и оценке погрешности.");
  Text(" * Все исследуемые объекты находятся в равных условиях.");
  Spacer();

  Heading("0.4 ЕДИНИЦЫ ИЗМЕРЕНИЯ, ШКАЛА, СИСТЕМА СТАНДАРТИЗАЦИИ ЗУЛТ");
  Text("  В аналитических методах существует единая, абсолютная для всех характеристик измерительная "
       "шкала. Она привязана к среднестатистическим общероссийским значениям: 10 баллов "
       "соответствуют среднему показателю по стране, 0 и 20 баллов - крайним значениям.");
  Text("  Единая шкала позволяет сравнивать между собой различные характеристики и использовать их в "
       "расчетах без дополнительных преобразований.");
  Spacer();

  Heading("0.5 ФОРМА ПРЕДОСТАВЛЕНИЯ ИНФОРМАЦИИ ЗУЛТ");
  Text("  В ЗУЛТ вывод получение любой информации производится специфическим образом. Пользователь "
       "получает не набор разрозненных чисел, а связный текст, таблицы и диаграммы, составленные "
       "программно для каждого учащегося, преподавателя или класса.");
  Spacer();
  doc.AddRuleItem(kGreyRule);
  Spacer();
}

void PupTextReport::AddIntroduction() {
  Heading("1.ВВЕДЕНИЕ. ");
  Text("   Цель настоящих исследований - предоставить учащимся и их родителям объективную информацию "
       "об образовательных возможностях школьника, дать обоснованную оценку учебного процесса. "
       "Исследования основаны на данных анкетирования учащихся класса, обработанных по единой "
       "методике.");
  Text("  Основные принципы исследований: ");
  Text("  1. Соблюдение общечеловеческих и профессиональных этических норм.");
  Text("  2. Получение результата на основе объективных, реально существующих показателях, "
       "характеризующих учебный процесс. ");
  Text("  3. Единая шкала значений. Любые исследования,  претендующие на научность, обязаны "
       "базироваться на единой шкале измерений.");
  Text("  4. Замкнутость образовательной модели. Все показатели определяются внутри самой модели и не "
       "требуют внешних оценок.");
  Text("  В наших исследованиях за точку отчета,  принимаются среднестатистические значения тех или "
       "иных образовательных показателей в стране в целом. С ними и сравниваются показатели "
       "учащегося и класса.");
}

void PupTextReport::AddNationalValues() {
  auto& doc = views_.RichView1;
  doc.MarkCheckpoint("MidTab");
  Text("     Результаты представлены в 20-балльной шкале (от 0 до 20 бл.) по которой 10 баллов "
       "соответствует среднестатистическому общероссийскому показателю данного параметра. В таблице "
       "приведены среднестатистические значения показателей по предметам для данной возрастной "
       "группы.");
  Empty();
  // Embeds AdvStringGrid3 as Prepare filled it: five columns in 617, a name column of 130 and
  // value columns of 121.
  reportdoc::EmbedControl(doc, controls_.AdvStringGrid3, 1, SubjectTableLayout(617, 246, 5));
  Empty();
  for (int i = 0; i < 4; ++i) Spacer();
}

// Builds the class section: four home-load pies, two charts of the class's per-subject load from
// Grid_Prep_Copy (column 4 in minutes, column 5 on the absolute scale), and two texts from the
// class ratings.
void PupTextReport::AddClassSection() {
  auto& doc = views_.RichView1;
  auto& c = controls_;
  const auto& m = state_.model;
  const auto& n = state_.norms;
  const StringGrid& prep = state_.GridOnLinePrep;
  const int grade = m.ClassNumber;
  const std::string g = IntegerText(grade);

  doc.MarkCheckpoint("Class");
  Heading("2. КРАТКАЯ ОБРАЗОВАТЕЛЬНАЯ ХАРАКТЕРИСТИКА КЛАССА");
  Text(" Образовательное исследование отдельного учащегося необходимо начинать с аналитики класса, в "
       "котором он обучается. Именно в классе складываются условия его обучения: уровень "
       "преподавания, домашняя нагрузка, отношения в коллективе.");
  Text(" Ниже представлены две диаграммы. Левая отображает структуру суммарной домашней нагрузки "
       "класса по предметам при стандартном недельном количестве уроков для данного " +
       g + m.ClassLetter + " класса " +
       "  Правая диаграмма иллюстрирует аналогичные показатели в среднем по стране для возрастной "
       "группы, соответствующей " +
       g + "-ым классам ");

  struct PieSpec {
    Chart* chart;
    std::string title;
    bool national;
    bool weighted;
    int para;
  };
  // national picks NationalHomeMinutes instead of the class's column 4 of GridOnLinePrep. weighted
  // multiplies by kWeeklyWeights, so 20 minutes of subject 1 become 100. para goes to
  // EmbedControl: 1 for the class pies, -1 for the national ones.
  const PieSpec pies[4] = {
      {&c.Chart8, "Суточная домашняя нагрузка в " + g + m.ClassLetter + " классе ", false, false, 1},
      {&c.Chart9, "Сут. домашняя нагрузка ср.по стране в" + g + " классах ", true, false, -1},
      {&c.Chart6, "Структура домашней нагрузки в " + g + m.ClassLetter + " классе ", false, true, 1},
      {&c.Chart7, "Структура дом.нагрузки в " + g + " кл. в средн. по России", true, true, -1}};
  for (const PieSpec& p : pies) {
    p.chart->SetTitleText(p.title);
    charts::Series& series = p.chart->SeriesAt(0);
    series.Clear();
    for (int s = 1; s <= classdata::kSubjects; ++s) {
      if (!PieSubjectShown(grade, s)) continue;
      double value = p.national ? n.NationalHomeMinutes[s] : ParseInteger(prep.Cell(4, s));
      if (p.weighted) value *= kWeeklyWeights[s];
      series.Add(value, kPieLabels[s], PieColor(s));
    }
    series.NotifyChanged();
  }
  Spacer();
  // All four pies are filled first, then embedded in the same order: class daily, national daily,
  // class structure, national structure.
  for (const PieSpec& p : pies) reportdoc::EmbedControl(doc, *p.chart, p.para);

  Spacer();
  Heading("2.1 СРЕДНЯЯ ДОМАШНЯЯ НАГРУЗКА ПО ПРЕДМЕТАМ ДЛЯ КЛАССА В ЦЕЛОМ");
  Spacer();
  Text("ОТНОСИТЕЛЬНАЯ ДОМАШНЯЯ НАГРУЗКА", kSubheadingText);
  Continue(" - среднее время подготовки учащегося (в классе, шеоле и т.д.) к уроку по данному предмету,  "
           "выраженное в минутах.");
  Text(" Значение домашней загруженности, выраженное в минутах, дает исключительно временное "
       "представление о длительности подготовки школьника к занятиям  по данному предмету. Оно не "
       "учитывает ни сложности предмета, ни возраста учащегося.");
  Text("  Домашняя нагрузка - один из наиболее важных образовательных показателей, непосредственно "
       "влияющих на знания учащихся. Как недостаточная, так и чрезмерная нагрузка снижает качество "
       "образования.");
  Text("  Следующий график демонстрирует относительное значение домашней нагрузки на учащихся, "
       "выраженное в минутах в " +
       g + m.OnLineClassLetter +
       " классе. Представленные значения соотетствуют среднему времени подготовки учащихся к "
       "различным предметам в расчете на один урок.");

  reportdoc::SubjectChartOptions minutes;
  minutes.marks_font_size = 7;
  reportdoc::AddSubjectChart(doc, c.scratch, c.Grid_Prep_Copy, grade, 4,
                             "Распределение среднего времени подготовки домашнего задания (в минутах) по предметам",
                             minutes);
  Spacer();
  Spacer();

  Text("АБСОЛЮТНАЯ ДОМАШНЯЯ НАГРУЗКА", kSubheadingText);
  Continue("- среднее время подготовки учащегося к уроку, выраженное по 20- балльной шкале, где 10 баллов "
           "соответствуют среднестатистическому времени домашней подготовки  к данному предмету в данном "
           "возрасте (классе). Абсолютная шкала учитывает сложность предмета и возраст учащихся.");
  Text("  Далее на графике представлено распределение домашней загруженности учащихся к одному уроку в "
       "абсолютной шкале в " +
       g + m.OnLineClassLetter + " классе.");
  reportdoc::SubjectChartOptions absolute;
  absolute.marks_font_size = 10;
  reportdoc::AddSubjectChart(doc, c.scratch, c.Grid_Prep_Copy, grade, 5,
                             "Распределение домашней загруженности в абсолютной шкале по предметам в" + g +
                                 m.ClassLetter + " классе.",
                             absolute);
  Spacer();
  // ClassMarkRating and ClassHomeLoadRating are among the class ratings that PrepareFormShow
  // reads.
  Text(narrative::TextClassDevelopmentPup(m.ClassMarkRating));
  Text(narrative::TextClassChargeShort(m.ClassHomeLoadRating));
}

void PupTextReport::AddClosingPictures() {
  // Three pictures from the program folder end the document.
  for (const char* name : {"Text1.Jpg", "Text2.Jpg", "Text3.Jpg"})
    reportdoc::AddJpegToReport(views_.RichView1, reportdoc::PicturePath(program_folder_, name), 1);
}

}  // namespace pupilreports
