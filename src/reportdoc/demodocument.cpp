/*
 * Builds a fixed sample report in a DemoReport. rvTop holds a contents list whose four entries are
 * tagged 0 to 3. RichView1 holds the body, with checkpoints at the same indices of
 * checkpoint_by_tag. The body holds a picture, headings, rules, two links, an embedded table and
 * six charts. Charts are made in one ScratchChart and handed in by EmbedControl or by the chart
 * builders, and each hand-in leaves a fresh chart in the field. Both documents are formatted only
 * after every item has been added.
 */
#include "reportdoc/demodocument.h"

#include "platform/numbertext.h"
#include "reportdoc/reportcharts.h"

namespace reportdoc {

namespace {

// A teachers' table in the PrepTable layout, enough for a subject chart: short names in
// column 0, "Балл5" in column 1, home minutes in column 4, the subject number in column 23.
reportmodel::StringGrid DemoPrepGrid() {
  // Has 24 columns, so column 23 exists, and 11 rows: a heading row and ten subject rows. Ten is
  // SubjectChartOptions' default last_row.
  reportmodel::StringGrid grid(24, 11);
  const char* names[] = {"Алг", "Физ", "Хим", "Ист", "Био", "Ино", "Лит", "Рус", "Гео", "Инф"};
  const int minutes[] = {35, 30, 25, 20, 15, 28, 22, 31, 12, 18};
  grid.SetCell(1, 0, "Балл5");
  grid.SetCell(4, 0, "ДНмин");
  grid.SetCell(23, 0, "N");
  // Row s carries subject number s in column 23, so Физ is subject 2 and Хим is subject 3, the
  // numbers that AddSubjectChart checks against the grade.
  for (int s = 1; s <= 10; ++s) {
    grid.SetCell(0, s, names[s - 1]);
    // Column 1 is the default untaught_column, so its "0" makes Инф give no bar.
    grid.SetCell(1, s, s == 10 ? "0" : "4");
    grid.SetCell(4, s, platform::IntegerText(minutes[s - 1]));
    grid.SetCell(23, s, platform::IntegerText(s));
  }
  return grid;
}

reportmodel::StringGrid DemoPupilGrid() {
  // Has 70 columns, so column 68 exists, and 7 rows: a heading and six pupils keyed "Ш-1" to
  // "Ш-6".
  reportmodel::StringGrid grid(70, 7);
  const int minutes[] = {90, 120, 75, 150, 60, 110};
  for (int r = 1; r <= 6; ++r) {
    grid.SetCell(0, r, "Ш-" + platform::IntegerText(r));
    grid.SetCell(68, r, platform::IntegerText(minutes[r - 1]));
  }
  return grid;
}

}  // namespace

DemoReport BuildDemoReport(const std::string& picture_path) {
  DemoReport demo;
  // Index n must match the tag given to contents entry n. For example, tag 2 resolves to "Charts".
  demo.checkpoint_by_tag = {"start", "Table", "Charts", "TheEnd"};
  demo.job_title = "Report_Demo";
  reportmodel::RichDocument& top = demo.views.rvTop;
  reportmodel::RichDocument& doc = demo.views.RichView1;

  AddContentsHead(top, "                       ОГЛАВЛЕНИЕ: ");
  const char* captions[] = {"В начало отчета", "Таблица показателей", "Диаграммы", "Заключение"};
  // ContentsNumberText(0) gives "   0. ", so the entries are numbered 0 to 3.
  for (int n = 0; n < 4; ++n) AddContentsEntry(top, n, ContentsNumberText(n), captions[n]);
  AddContentsTail(top);

  AddJpegToReport(doc, picture_path, 1);
  doc.AddTextItem("", 0, 0);
  doc.MarkCheckpoint("start");
  doc.AddTextItem("  МОНИТОРИНГ КАЧЕСТВА ОБРАЗОВАНИЯ (образец отчета)", 0, 1);
  doc.AddRuleItem(kGreyRule, 3);
  doc.AddTextItem(kSpacer, 0, 0);
  doc.AddTextItem("ДОМАШНЯЯ НАГРУЗКА", 3, 0);
  doc.AddTextItem(" - среднее время подготовки учащегося к уроку, выраженное в минутах.", 0,
                  reportmodel::kContinueParagraph);
  doc.ContinueTextItem(" Значения приведены для класса в целом.", 0);
  doc.AddTextItem(" Полезные ссылки:", 2, 1);
  AddDocumentLink(doc, "Ссылка на интернет энциклопедии по мониторингу качества образования",
                  "https://ru.wikipedia.org/wiki/Мониторинг_качества_образования");
  AddDocumentLink(doc, "Ссылка на интернет энциклопедии по данной работе",
                  "https://ru.wikipedia.org/wiki/ЗУЛТ");
  for (int i = 0; i < 6; ++i) {
    doc.AddTextItem("  Абзац пояснений номер " + platform::IntegerText(i + 1) +
                        ": результаты представлены в 20-балльной шкале, где 10 баллов "
                        "соответствуют среднестатистическому показателю по стране.",
                    0, 0);
  }

  doc.MarkCheckpoint("Table");
  doc.AddTextItem("1. ТАБЛИЦА ПОКАЗАТЕЛЕЙ", 2, 1);
  doc.AddRuleItem(kBlackRule, 3);
  // Has 3 columns and 4 rows: a heading and three indicators whose values 8 + r come to 9, 10 and
  // 11.
  reportmodel::StringGrid table(3, 4);
  table.SetCell(0, 0, "Показатель");
  table.SetCell(1, 0, "Значение");
  table.SetCell(2, 0, "Норма");
  const char* rows[] = {"Память", "Интерес к учебе", "Уровень развития"};
  for (int r = 1; r <= 3; ++r) {
    table.SetCell(0, r, rows[r - 1]);
    table.SetCell(1, r, platform::IntegerText(8 + r));
    table.SetCell(2, r, "10");
  }
  GridLayout layout;
  layout.width = 420;
  layout.height = 100;
  layout.col_widths = {220, 100, 100};
  // Runs once per cell after the move. The heading row is bold and the value columns are centred.
  // Rows 0 and 2 get 0xFFFFFF and rows 1 and 3 get 0xE6E6E6.
  layout.cell_look = [](int col, int row) {
    reportmodel::CellLook look;
    if (col > 0) look.alignment = reportmodel::CellAlignment::Center;
    look.bold = row == 0;
    look.background = row % 2 == 0 ? 0xFFFFFF : 0xE6E6E6;
    return look;
  };
  // The table is moved into the document, and `table` is left holding a fresh 5×5 grid.
  EmbedControl(doc, table, 1, layout);
  doc.AddTextItem("", 0, 0);

  doc.MarkCheckpoint("Charts");
  doc.AddTextItem("2. ДИАГРАММЫ", 2, 1);
  ScratchChart scratch;
  // Only the subject chart gets this look. Its EmbedControl puts FreshChart in the field, and the
  // charts after it start from that.
  scratch.Chart_Predm = DesignedScratchChart();
  reportmodel::StringGrid prep = DemoPrepGrid();
  SubjectChartOptions subject;
  subject.marks_font_size = 7;
  // Class number 7 drops chemistry but keeps physics. Column 4 holds the minutes.
  AddSubjectChart(doc, scratch, prep, 7, 4,
                  "Распределение среднего времени подготовки домашнего задания (в минутах) по "
                  "предметам",
                  subject);
  reportmodel::StringGrid pupils = DemoPupilGrid();
  DistributionOptions distribution;
  distribution.introduction = "  Распределение учащихся класса по времени подготовки.";
  distribution.marks_font_size = 7;
  // Draws a line of six points at 100 across the bars, one per pupil_count.
  distribution.reference = 100;
  distribution.place_sentence = true;
  // pupil_count 6 equals the grid's six pupil rows, so SortedChartRows appends no rows past its
  // end.
  AddClassDistribution(doc, scratch, pupils, 6, "Ш-3", 68, true,
                       "Распределение учащихся по времени подготовки домашнего задания", distribution);

  const char* slices[] = {"Алг", "Рус", "Лит", "Гео"};
  const double values[] = {50, 30, 20, 10};
  for (int side = 0; side < 2; ++side) {
    reportmodel::Chart pie;
    pie.width = 300;
    pie.height = 230;
    pie.SetTitleText(side == 0 ? "Структура нагрузки в классе" : "Структура нагрузки по стране");
    reportmodel::Series& s = pie.AddSeries(reportmodel::SeriesKind::Pie);
    s.marks.visible = true;
    s.marks.style = reportmodel::MarksStyle::LabelPercent;
    for (int i = 0; i < 4; ++i) {
      // Class slices are 50, 30, 20 and 10. The country side adds 5·i, giving 50, 35, 30 and 25.
      // Only the first slice gets its own colour.
      s.Add(values[i] + side * 5 * i, slices[i], i == 0 ? std::optional<reportmodel::Color>(0xA5BCC7) : std::nullopt);
    }
    // The first pie opens a paragraph of style 1. The second continues that paragraph, so the two
    // stand side by side.
    EmbedControl(doc, pie, side == 0 ? 1 : reportmodel::kContinueParagraph);
  }

  reportmodel::Chart pair;
  pair.width = 690;
  pair.height = 200;
  pair.view3d = false;
  pair.legend_visible = false;
  pair.SetTitleText("Оценка/общероссийская среднестатистическая оценка");
  reportmodel::Series& pupil = pair.AddSeries(reportmodel::SeriesKind::Bar);
  pupil.color = 0x000000;
  pupil.brush = reportmodel::BrushStyle::ForwardDiagonal;
  reportmodel::Series& country = pair.AddSeries(reportmodel::SeriesKind::Bar);
  country.color = 0x000000;
  country.brush = reportmodel::BrushStyle::BackwardDiagonal;
  const double marks[] = {4.5, 3.8, 4.1, 3.5};
  const double national[] = {3.9, 3.7, 3.8, 3.9};
  for (int i = 0; i < 4; ++i) {
    pupil.Add(marks[i], slices[i]);
    // Country points get no label; the pupil series carries the subject names.
    country.Add(national[i]);
  }
  reportmodel::Series& pupil_avg = pair.AddAverageLine(0);
  pupil_avg.color = 0x000000;
  pupil_avg.line_width = 2;
  reportmodel::Series& country_avg = pair.AddAverageLine(1);
  country_avg.color = 0xFF0000;
  country_avg.line_width = 3;
  country_avg.line_style = reportmodel::PenStyle::Dot;
  // The axis runs from 2 to 5, which brackets every mark from 3.5 to 4.5.
  pair.left_axis.SetMinMax(2, 5);
  pair.band_tool = reportmodel::GridBandTool{};
  EmbedControl(doc, pair, 1);

  reportmodel::Chart inclinations;
  inclinations.width = 400;
  inclinations.height = 297;
  inclinations.view3d = false;
  inclinations.legend_visible = false;
  inclinations.SetTitleText("Профессиональные наклонности.");
  reportmodel::Series& h = inclinations.AddSeries(reportmodel::SeriesKind::HorizBar);
  h.color = 0x4F81BD;
  h.marks.visible = true;
  h.Add(7, "Педагогическое");
  h.Add(12, "Спортивное");
  h.Add(15, "Экономическое");
  EmbedControl(doc, inclinations, 1);

  doc.AddRuleItem(kGreyRule, 3);
  doc.MarkCheckpoint("TheEnd");
  doc.AddTextItem("3. ЗАКЛЮЧЕНИЕ", 2, 1);
  doc.AddTextItem("  Отчет сформирован программно.", 0, 0);

  top.FormatDocument();
  doc.FormatDocument();
  return demo;
}

}  // namespace reportdoc
