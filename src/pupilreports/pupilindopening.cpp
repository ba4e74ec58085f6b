// The individual pupil report: its opening, purpose, method and initial data.
#include <string>

#include "platform/encyclopaedia.h"
#include "platform/httpclient.h"
#include "platform/numbertext.h"
#include "pupilreports/pupilindreport.h"

namespace pupilreports {

using platform::IntegerText;
using platform::kEncyclopaedia;
using platform::TrimBlanks;
using reportdoc::kSubheadingText;

namespace {

// The site's domain as the link's caption names it: the address without its scheme and path.
std::string DomainOf(const std::string& address) {
  std::string domain = address;
  const size_t scheme = domain.find("://");
  // scheme + 3 also drops the three characters of :// itself.
  if (scheme != std::string::npos) domain.erase(0, scheme + 3);
  // Searched only after the scheme is gone, so the slashes of :// are not taken for the start of
  // the path.
  const size_t path = domain.find('/');
  if (path != std::string::npos) domain.erase(path);
  return domain;
}
}  // namespace

// Writes the cover picture, the title with the typed pupil code, the preamble and the printed
// contents; r picks the GridOnLinePup row whose column 0 goes into the centred second title.
void PupIndReport::AddOpening(int r) {
  auto& doc = views_.RichView1;
  const auto& m = state_.model;
  const std::string grade = IntegerText(m.ClassNumber);
  Picture("CoverPup.jpg");
  Empty();
  doc.MarkCheckpoint("Oglav");
  Empty();
  // The pupil code is trimmed of blanks before it goes into the title.
  Heading("ПСИХОЛОГО-ОБРАЗОВАТЕЬНАЯ ХАРАКТЕРИСТИКА УЧАЩЕГОСЯ: " + grade + " " + m.ClassLetter +
              " класса. Код ученика: " + TrimBlanks(match_.typed_code) + ".");
  Text(" Содержание отчета (текст, таблицы, графики) генерируются программно на основе ответов школьника. "
       "Таким образом, отчет свободен от субъективных оценок и пристрастий составителя. В базе данных не "
       "хранятся никакие персональные данные учащегося: ни фамилии, ни имени, ни адреса.");
  // The centred second title is written only for DataVersion 0 to 2; any other version, negative
  // ones included, gets only the heading above.
  if (m.DataVersion >= 0 && m.DataVersion <= 2)
    Centred("ПСИХОЛОГО-ОБРАЗОВАТЕЬНАЯ ХАРАКТЕРИСТИКА УЧАЩЕГОСЯ: " + grade + " " + m.ClassLetter + " класса " +
                TrimBlanks(state_.GridOnLinePup.Cell(0, r)) + ".");
  Empty();
  Text(" Материал  рассчитан на учащихся 7-11 классов. Читатели, которых не интересуют определения и "
       "понятия, могут сразу перейти к графикам и таблицам и возвращаться к тексту по мере необходимости.");
  Rule();
  Empty();
  Centred(" ОГЛАВЛЕНИЕ:");
  // Plain text lines, each written as its own paragraph; they carry no links to the section
  // checkpoints the other writers set.
  static const char* const kPrinted[] = {
      "1. Назначение ЗУЛТ (ЗУЛТ).",
      "2. Краткое описание методики.",
      "  2.1  Теоретические основы (ЗУЛТ).",
      "  2.2  Основные принципы (ЗУЛТ).",
      "  2.3  Единицы измерений, шкала, система стандартизации (ЗУЛТ).",
      "  2.4  Форма предоставления информации (ЗУЛТ).",
      "3. Основные исходные данные.",
      "  3.1  Среднестатистические значения основных образовательных показателей для данной возрастной группы.",
      "  3.2  Исходные показатели ученика.",
      "  3.3  Профессиональные показатели преподавателей.",
      "  3.4  Основные показатели ученика.",
      "4. Аналитика результатов исследований",
      "  4.1 Средний балл",
      "  4.2 Домашняя нагрузка",
      "  4.3 Эффективность урока",
      "  4.4 Интерес к учебе",
      "  4.5 Образовательная специализация",
      "  4.6 Сравнительный анализ",
      "  4.7 Качество преподавания",
      "  4.8 Повышение качества образования",
      "5. Профессия",
      "6. Отношения в коллективе",
      "  6.1 Коммуникабельность, круг общения",
      "  6.2 Лидерские качества",
      "  6.3 Спортивный авторитет",
      "  6.4 Образовательный авторитет",
      "7. Образовательные показатели по отдельным предметам"};
  for (const char* line : kPrinted) Text(line);
  Empty();
}

// Writes section 1 and three links: the site from ServerBaseUrl, captioned by its domain, and two
// encyclopaedia pages.
void PupIndReport::AddPurpose() {
  auto& doc = views_.RichView1;
  doc.MarkCheckpoint("Naznach");
  Heading(" 1. НАЗНАЧЕНИЕ ИССЛЕДОВАНИЙ:");
  Text("    Настоящие исследования предназначены для получения и систематизации массовой первичной "
       "информации об образовательном процессе. Они охватывают образовательные, психологические, "
       "социологические и профессиональные показатели учащихся и дают каждому школьнику материал для "
       "индивидуальной работы.",
       kSubheadingText);
  Text("   Представленные результаты предназначены для всех звеньев образовательного процесса - от учащихся "
       "и их родителей до руководства школ, управлений образований различного уровня. Данные о работе "
       "преподавателей из соображений профессиональной этики остаются конфиденциальными.",
       kSubheadingText);
  Spacer();
  Heading(" Полезные ссылки:");
  // Each link continues a spacer line; the spacer after one link carries the next.
  const std::string site = platform::ServerBaseUrl();
  // The link target adds a trailing slash to the base address, while the caption shows only the
  // domain that DomainOf extracts.
  reportdoc::AddDocumentLink(doc, "Сайт производителя: " + DomainOf(site), site + "/");
  reportdoc::AddDocumentLink(doc, "Ссылка на интернет энциклопедии по данной работе",
                             kEncyclopaedia + "/wiki/ЗУЛТ");
  reportdoc::AddDocumentLink(doc, "Ссылка на интернет энциклопедии по мониторингу качества образования",
                             kEncyclopaedia + "/wiki/Мониторинг_качества_образования");
  Spacer();
}

// Writes section 2 with its own checkpoint and one for each of 2.1 to 2.4, closing with a rule
// between spacers.
void PupIndReport::AddMethod() {
  auto& doc = views_.RichView1;
  doc.MarkCheckpoint("Kratko");
  Heading("2. КРАТКОЕ ОПИСАНИЕ МЕТОДИКИ");
  Spacer();
  Term("ЗУЛТ (ЗУЛТ)");
  Continue(" — методика исследования и мониторинга качества образования, основанная на математической модели "
           "учебного процесса, с использованием различного рода функциональных зависимостей.");
  Spacer();

  doc.MarkCheckpoint("Teor");
  Heading("2.1 ТЕОРЕТИЧЕСКИЕ ОСНОВЫ ЗУЛТ");
  Text("  ЗУЛТ отличаются использованием строгих, математически выраженных определений и понятий: каждая "
       "характеристика учебного процесса имеет точное определение и способ вычисления.");
  Text("  Знания учащегося нормируются к единице учебной нагрузки - одному уроку и одному домашнему "
       "заданию, что позволяет сравнивать знания школьников, затрачивающих на учебу разное время.");
  Text("  Большинство характеристик не выясняется прямым опросом, а вычисляется по математической модели "
       "из совокупности первичных данных.");
  Text("  Отметка не является абсолютным критерием знаний учащегося.");
  Text("  Среднестатистические по стране значения отметок используются для вычисления относительной "
       "строгости оценки знаний преподавателями.");
  Spacer();

  doc.MarkCheckpoint("Princ");
  Heading("2.2 ОСНОВНЫЕ ПРИНЦИПЫ ЗУЛТ");
  Text("  Методика основывается на следующих постулатах:");
  Text(" * Образовательные показатели класса взаимосвязаны и зависят друг от друга.");
  Text(" * Первичен учебный процесс, знания - его функция.");
  Text(" * Изменение одного параметра учебного процесса влечет изменение остальных.");
  Text(" * Результаты исследований требуют строгих определений и единой шкалы измерений.");
  Text(" * Качество образования включает соответствие получаемых знаний уровню развития учащихся.");
  Text(" * Исследования требуют контроля достоверности и оценки погрешности.");
  Text(" * Объекты исследований должны находиться в равных условиях.");
  Spacer();

  doc.MarkCheckpoint("Edin");
  Heading("2.3 ЕДИНИЦЫ ИЗМЕРЕНИЯ, ШКАЛА, СИСТЕМА СТАНДАРТИЗАЦИИ ЗУЛТ");
  Text("  В аналитических методах существует единая, абсолютная для всех характеристик измерительная шкала.");
  Text("  Это 20-балльная шкала, привязанная к среднестатистическим общероссийским значениям на "
       "определенную дату: 10 баллов соответствуют среднему по стране показателю. Единая шкала позволяет "
       "производить вычисления с различными показателями.");
  Spacer();

  doc.MarkCheckpoint("Form");
  Heading("2.4 ФОРМА ПРЕДОСТАВЛЕНИЯ ИНФОРМАЦИИ ЗУЛТ");
  Text("  База данных содержит первичную информацию, на основе которой программно генерируются отчеты.");
  Text("  Основная форма предоставления информации - отчет, формируемый через интернет по персональному "
       "коду. Персональные данные учащихся при этом не хранятся.");
  Spacer();
  Spacer();
  Rule();
  Spacer();
}

// Writes section 3: the national norms grid, the pupil's statistics grid, the teachers' grid only
// when RestrictionsLifted is 1, and the pupil's main indicators grid.
void PupIndReport::AddInitialData() {
  auto& doc = views_.RichView1;
  auto& c = controls_;
  const std::string grade = IntegerText(state_.model.ClassNumber);
  doc.MarkCheckpoint("Date");
  Heading("3. ОСНОВНЫЕ ИСХОДНЫЕ ДАННЫЕ.");
  // The heading names the age group through the class number, e.g. (9 класс).
  Heading("3.1 СРЕДНЕСТАТИСТИЧЕСКИЕ РОССИЙСКИЕ ЗНАЧЕНИЯ ДЛЯ ДАННОЙ ВОЗРАСТНОЙ КАТЕГОРИИ (" + grade + " класс). ");
  Text("     Результаты представлены в 20-балльной шкале (от 0 до 20 бл.) по которой 10 баллов соответствует "
       "среднестатистическому общероссийскому показателю данного параметра. Ниже приводятся "
       "среднестатистические значения показателей по предметам для данной возрастной группы.");
  Empty();
  reportdoc::EmbedControl(doc, c.AdvStringGrid3, 1, PupIndGridLayout(620, 246, 5, 140, true));
  Empty();
  Spacer();

  Heading("3.2  ТАБЛИЦА ИСХОДНЫХ ОСНОВНЫХ СТАТИСТИЧЕСКИХ ЗНАЧЕНИЙ УЧЕНИКА.");
  Empty();
  {
    // The subject-number column stays out of sight in the document.
    auto layout = PupIndGridLayout(700, 246, 7, 130, true);
    // Columns 1 to 6 get 95 each, while column 0 keeps the width the layout gave it.
    for (int col = 1; col <= 6; ++col) layout.col_widths[static_cast<size_t>(col)] = 95;
    // The last column is hidden on the grid that EmbedControl returns, after it is placed in the
    // document.
    HideLastColumn(*reportdoc::EmbedControl(doc, c.AdvStringGrid1, 1, layout));
  }
  Empty();

  Heading("3.3  ПРОФЕССИОНАЛЬНЫЕ ПОКАЗАТЕЛИ ПРЕПОДАВАТЕЛЕЙ.");
  Empty();
  // Same rule as in 4.3: the notice for 0, the grid only for 1, and neither for any other value.
  if (state_.model.RestrictionsLifted == 0) Notice(kAccessRestricted);
  Empty();
  if (state_.model.RestrictionsLifted == 1) {
    auto layout = PupIndGridLayout(960, 246, 24, 48, true);
    // Every column after the first is set to 39, however many columns the layout holds.
    for (size_t col = 1; col < layout.col_widths.size(); ++col) layout.col_widths[col] = 39;
    reportdoc::EmbedControl(doc, c.Grid_Prep_Copy2, 1, layout);
    Empty();
  }

  Heading("3.4 ТАБЛИЦА ОСНОВНЫХ ОБРАЗОВАТЕЛЬНЫХ ПОКАЗАТЕЛЕЙ УЧАЩЕГОСЯ");
  Text("   В таблице представлены результаты образовательных и психолого-социологических исследований "
       "учащегося. Значения приведены с учетом особенностей данной возрастной группы.");
  Spacer();
  {
    // Three columns: 1 and 2 are widened to 100 and 200, while column 0 keeps its layout width.
    auto layout = PupIndGridLayout(700, 600, 3, 400, true);
    layout.col_widths[1] = 100;
    layout.col_widths[2] = 200;
    reportdoc::EmbedControl(doc, c.Grid_Pup, 1, layout);
  }
  Empty();
}

}  // namespace pupilreports
