// The class report's table of contents and document, built from the filled tables and charts.
#include <string>

#include "platform/numbertext.h"
#include "views/classreport.h"

namespace views {

using platform::IntegerText;
using reportdoc::kSpacer;

namespace {


// Contents titles indexed by section number; BuildContents reads entries 0 to LastSection, so
// there must be one entry for each tag from 0 to 23.
const char* const kEntries[24] = {
    "В начало отчета",
    "Введение",
    "Среднестатистические российские показатели ",
    "Проведенные исследования",
    "Характеристики класса",
    "Профессиональные показатели преподавателей",
    "Отметка",
    "Домашняя нагрузка",
    "Эффективность урока",
    "Интерес к предмету",
    "Отношение к преподавателю",
    "Строгость оценки знаний",
    "Требовательность",
    "Школьная тревожность",
    "Знания учащихся",
    "Субъективное восприятие ",
    "Итоговая оценка работы учителей",
    "Распределение отметок",
    "Образовательные показатели учащихся",
    "Образовательные показатели учащихся (графики)",
    "Психология учащихся",
    "Психология учащихся (графики)",
    "Социология",
    "Социология (графики)",
};

// The sections a class's data give: 0 to 19 always, the psychology (20, 21) from version 2 on,
// the sociometry (22, 23) for data fetched by code.
int LastSection(int data_version) {
  // Worked values: version 4 gives 23, versions 2 and 3 give 21, and versions 0 and 1 give 19.
  // BuildContents and BuildDocument both call this, so the contents list exactly the sections
  // whose checkpoints the document sets.
  if (data_version > 3) return 23;
  if (data_version > 1) return 21;
  return 19;
}

}  // namespace

// This report's section heading: normal text, centred, over a dark rule.
void ClassReport::Heading(const std::string& text) {
  Centred(text);
  Rule(reportdoc::kDarkRule);
}

// The chart is sized before it goes into RichView1. The default para 1 starts a new paragraph,
// while kContinueParagraph, used for the second chart of each pair, continues the paragraph of the
// chart placed just before.
void ClassReport::Place(charts::Chart& chart, int width, int height, int para) {
  chart.width = width;
  chart.height = height;
  reportdoc::EmbedControl(views_.RichView1, chart, para);
}

// The grid keeps its own size; width and height go only into the layout that ReaportGridLayout
// builds for this grid.
void ClassReport::Place(grids::StringGrid& grid, ReaportGrid which, int width, int height) {
  reportdoc::EmbedControl(views_.RichView1, grid, 1, ReaportGridLayout(which, width, height));
}

// Gives the grade as digits followed by the class letter, so grade 7 with letter "А" gives "7А
// класса."; it reads the model's offline letter, not letter_index_.
std::string ClassReport::ClassText() const {
  return IntegerText(state_.model.ClassGrade) + state_.model.ClassLetterOffline + " класса.";
}

// Entry n carries n as its tag, which matches the checkpoint that section(n) sets in RichView1.
void ClassReport::BuildContents() {
  reportmodel::RichDocument& top = views_.rvTop;
  reportdoc::AddContentsHead(top, "       ОГЛАВЛЕНИЕ: ");
  const int last = LastSection(state_.model.DataVersion);
  for (int n = 0; n <= last; ++n) {
    // Single-digit numbers get a leading space so the entries line up: n = 7 gives " 7. " and n =
    // 12 gives "12. ".
    const std::string number = (n < 10 ? " " : "") + IntegerText(n) + ". ";
    reportdoc::AddContentsEntry(top, n, number, kEntries[n]);
  }
  reportdoc::AddContentsTail(top);
}

// Appends the whole report to RichView1 in reading order. The tables and charts must already be
// filled, because each Place hands the control into the document and the field then holds a fresh
// control.
void ClassReport::BuildDocument() {
  reportmodel::RichDocument& doc = views_.RichView1;
  ReaportControls& c = controls_;
  const int last = LastSection(state_.model.DataVersion);
  // Each section opens with a checkpoint named by its number as text, which is the name a contents
  // entry jumps to.
  const auto section = [&doc](int n) { doc.MarkCheckpoint(IntegerText(n)); };
  // Places every listed chart at one size and follows each with its own spacer.
  const auto charts = [this](std::initializer_list<charts::Chart*> list, int width, int height) {
    for (charts::Chart* chart : list) {
      Place(*chart, width, height);
      Spacer();
    }
  };

  section(0);
  Centred(" ТОРВЕНИК.");
  Centred(" ЧЕРНОВИК!!!.");
  Spacer();
  // A missing picture is left out; the report goes on without it.
  reportdoc::AddJpegToReport(doc, reportdoc::PicturePath(program_folder_, "ZEV_Pict.jpg"), 1);
  Spacer();
  Spacer();

  section(1);
  Heading("   ОБРАЗОВАТЕЛЬНЫЕ ПОКАЗАТЕЛИ  " + ClassText());
  Text("     Подробное описание методики расчета образовательных и социолого-психологических показателей "
       "приведено в соответствующем приложении. В основу исследований положены следующие основные "
       "принципы:");
  Text("- качество образования длжно быть адекватно уровню развития учащихся, ");
  Text("- знания учащихся сами по себе не являются критерием качества работы преподавателей, так как они "
       "зависят от уровня развития учащихся. ");
  Text("- оценка не является критерием знаний, т.к. не учитывает строгости оценки знаний преподавателем ");
  Text("- качество работы преподавателей складывается из образовательной и воспитательной составляющей,");
  Text("- результаты исследований должны учитывать возрастные (номер класса) и предметные особенности. ");
  Text("     Далее в отчете приводится краткое изложение логики получения результатов.");

  section(2);
  Spacer();
  Spacer();
  Heading(" СРЕДНЕСТАТИСТИЧЕСКИЕ ПОКАЗАТЕЛИ ПО ПРЕДМЕТАМ ДЛЯ ДАННОЙ ВОЗРАСТНОЙ КАТЕГОРИИ.");
  Text("     В таблице приведены среднестатистические российские значения основных образовательных "
       "показателей по предметам за 1995 год. С этого времени исследования проводятся постоянно.");
  doc.ContinueTextItem(" Эти значения приняты за точку отсчета образовательных показателй конкретного класса. ", 0);
  Text("     Отметим, что некоторые показатели за прошедшее время претерпели значительные изменения, к примеру "
       "среднее время подготовки.");
  Spacer();
  Place(c.AdvStringGrid3, ReaportGrid::AdvStringGrid3, 665, 115);

  section(3);
  Empty();
  Heading(" ПРОВЕДЕННЫЕ ИССЛЕДОВАНИЯ.");
  Empty();
  Place(c.AdvStringGrid1, ReaportGrid::AdvStringGrid1, 337, 70);
  for (int i = 0; i < 4; ++i) Empty();

  section(4);
  Heading(" СРЕДНЕСТАТИСТИЧЕСКИЕ ПОКАЗАТЕЛИ КЛАССА.");
  Text("     В таблице приведены среднестатистические значения основных образовательных показателей класса. "
       "Учет этих значений является необходимым условием объективной оценки работы преподавателей.");
  Spacer();
  Place(c.AdvStringGrid2, ReaportGrid::AdvStringGrid2, 295, 114);
  Empty();
  Empty();

  section(5);
  Heading(" ПРОФЕССИОНАЛЬНЫЕ ПОКАЗАТЕЛИ ПРЕПОДАВАТЕЛЕЙ.");
  Text("     В табличном и графическом виде приведены профессиональные показатели преподавателей по результатам "
       "исследований в данном классе. Определения показателей даны в описании, прилагаемом к исследованиям.");
  Text("     Заметим, что данные значения характеризуют не потенциальные профессиональные возможности "
       "преподавателя, а фактическую эффективность его работы.");
  Text("          Для каждого показателя даются как относительные, так и абсолютные значения. Например, "
       "средний балл в относительной шкале дается в привычной 5-балльной школьной шкале, а в абсолютной - "
       "в 100-балльной шкале,");
  Text("     в которой точка отсчет (50 баллов), соответстствует среднему баллу по данному предмету в "
       "соответствующей возрастной категории. Относительная шкала сравнивает значение показателя с тем же "
       "показателем по другим предметам,");
  Text("     а абсолютное - реальные значения. В абсолютной шкале все преподаватели находятся в равных "
       "условиях независимо от предмета и возраста учащихся.");
  Spacer();
  Place(c.Grid_Prep, ReaportGrid::Grid_Prep, 670, 418);
  Empty();
  Spacer();

  section(6);
  // Subject charts are grouped by section rather than by index: chart 15 sits in section 8 and
  // chart 11 in section 9.
  charts({&c.Chart[1], &c.Chart[2], &c.Chart[3]}, 630, 130);

  section(7);
  charts({&c.Chart[4]}, 630, 130);
  // Pies 9 and 10 share one row: each is 282 wide, and the second continues the first's paragraph.
  // Section 15 does the same with pies 21 and 22.
  Place(c.Chart[9], 282, 210);
  Place(c.Chart[10], 282, 210, reportmodel::kContinueParagraph);
  Spacer();
  charts({&c.Chart[5]}, 630, 130);

  section(8);
  charts({&c.Chart[6], &c.Chart[7], &c.Chart[15]}, 630, 130);
  section(9);
  charts({&c.Chart[8], &c.Chart[11]}, 630, 130);
  section(10);
  charts({&c.Chart[12]}, 630, 130);
  section(11);
  charts({&c.Chart[13], &c.Chart[14]}, 630, 130);
  section(12);
  charts({&c.Chart[16]}, 630, 130);
  section(13);
  charts({&c.Chart[17]}, 630, 130);
  section(14);
  charts({&c.Chart[18]}, 630, 130);

  section(15);
  charts({&c.Chart[19], &c.Chart[20]}, 630, 130);
  Place(c.Chart[21], 282, 210);
  Place(c.Chart[22], 282, 210, reportmodel::kContinueParagraph);
  Spacer();

  section(16);
  charts({&c.Chart[23], &c.Chart[24], &c.Chart[25]}, 630, 130);
  for (int i = 0; i < 9; ++i) Spacer();

  section(17);
  Heading(" РАСПРЕДЕЛЕНИЕ ОТМЕТОК.");
  Spacer();
  // Record r places a chart at 26 + 2r with one at 27 + 2r beside it: r = 0 uses 26 and 27, and r
  // = 1 uses 28 and 29. Because r runs up to kSubjects inclusive, Chart must reach index 27 +
  // 2·kSubjects.
  for (int r = 0; r <= classdata::kSubjects; ++r) {
    Place(c.Chart[static_cast<size_t>(26 + 2 * r)], 324, 177);
    Place(c.Chart[static_cast<size_t>(27 + 2 * r)], 260, 177, reportmodel::kContinueParagraph);
    Spacer();
  }
  for (int i = 0; i < 38; ++i) Spacer();

  section(18);
  Heading("   ОБРАЗОВАТЕЛЬНЫЕ ПОКАЗАТЕЛИ УЧАЩИХСЯ " + ClassText());
  Spacer();
  // Sorted by column 0 before Place, because after the hand-over this field holds a fresh control.
  c.Grid_Pup.SortRowsByColumn(0, true);
  Place(c.Grid_Pup, ReaportGrid::Grid_Pup, 655, 800);
  Empty();

  section(19);
  charts({&c.Chart_Charge, &c.Chart_ChargeMin, &c.Chart_knowledges, &c.Chart_Memory, &c.Chart_Attitude,
          &c.Chart_IQ, &c.Chart_Mat, &c.Chart_Fis, &c.Chart_Him, &c.Chart_Mark5, &c.Chart_Mark100},
         650, 220);
  for (int i = 0; i < 16; ++i) Spacer();

  // Psychology appears only when LastSection reached 21, that is for data version 2 or later,
  // matching contents entries 20 and 21.
  if (last >= 21) {
    section(20);
    Heading("   ПСИХОЛОГО-СОЦИОЛОГИЧЕСКИЕ ПОКАЗАТЕЛИ УЧАЩИХСЯ " + ClassText());
    Spacer();
    Text("     В данном разделе представлены результаты исследований взаимоотношений учащихся внутри класса. ");
    c.Grid_Pup2.SortRowsByColumn(0, true);
    Place(c.Grid_Pup2, ReaportGrid::Grid_Pup2, 705, 800);
    Empty();

    section(21);
    for (charts::Chart* chart : {&c.Chart_Cult, &c.Chart_NeedKnowledges, &c.Chart_Dbrj, &c.Chart_SAM,
                                   &c.Chart_Voen, &c.Chart_Ped, &c.Chart_Rel, &c.Chart_Sport, &c.Chart_Eco,
                                   &c.Chart_Hud, &c.Chart_Urd, &c.Chart_Cost}) {
      Place(*chart, 650, 200);
      // Each psychology chart is followed by a spacer paragraph; only the one after Chart_Rel is
      // centred, and the rest are left-aligned.
      Text(kSpacer, reportdoc::kNormalText,
           chart == &c.Chart_Rel ? reportdoc::kCentredParagraph : reportdoc::kLeftParagraph);
    }
  }

  // Sociometry appears only for data version 4 or later, the one case in which LastSection returns
  // 23.
  if (last >= 23) {
    section(22);
    Heading("   ПСИХОЛОГО-СОЦИОЛОГИЧЕСКИЕ ПОКАЗАТЕЛИ УЧАЩИХСЯ (дополнение) " + ClassText());
    Spacer();
    Place(c.Grid_sociology, ReaportGrid::Grid_sociology, 436, 633);
    Empty();

    section(23);
    charts({&c.Chart[48], &c.Chart[49], &c.Chart[50], &c.Chart[51]}, 650, 200);
  }
}

}  // namespace views
