/*
 * Tests the preparation of a pupil's individual report: the score formulas, NativDate finding the
 * pupil's row in GridOnLinePup and copying it into the model, the form-show means, and the
 * lessons, exam and teachers tables. Each scenario builds a generated class from a ClassSpec,
 * fetches it by one pupil's number code and prepares it the way the online window does. Several
 * tests first reorder the pupil grid to check that the pupil is found by key and number key rather
 * than by row position. They also check that reading leaves the grids unchanged.
 */
#include "pupilreports/pupilindprep.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "narrative/ratingwords.h"
#include "platform/numbertext.h"
#include "puptextclass.h"

using namespace pupilreports;
using platform::IntegerText;
using platform::ParseInteger;
using platform::ParseReal;

namespace {

// Defaults to a 25-pupil class, the size the threshold comments in the score test assume.
fixtures::ClassSpec Spec(int grade, int pupils = 25, unsigned seed = 11) {
  fixtures::ClassSpec spec;
  spec.grade = grade;
  spec.pupils = pupils;
  spec.seed = seed;
  return spec;
}

// A class fetched by the number code of its pupil `i`, prepared as the online window prepares it.
std::unique_ptr<puptexttest::FetchedClass> Fetched(const fixtures::ClassSpec& spec, int i = 0) {
  // Only the first match is prepared, so tests that read f->matches[0] see the pupil the state was
  // prepared for.
  auto f = puptexttest::Fetch(spec, i, true);
  online::PrepareForReport(f->state, f->matches.at(0));
  return f;
}

}  // namespace

TEST(PupIndPrep, PeopleOrientedAndPedagogicalScores) {
  struct Case {
    int leadership, communication, pedagogical;
    int people, pedagogic;
  };
  // 25 pupils: leadership threshold 2, communication threshold 5.
  const Case cases[] = {
      {0, 0, 10, 0, 7},      // nothing reached: round(0 / 5 × 12); g := round(10 × 2 / 3)
      {4, 10, 10, 14, 11},   // round(8·2/25 + 12) = 13, round(7·5/25 + 13) = 14; round(10·2/25 + 10)
      {30, 30, 20, 19, 19},  // 21, then 20, capped; g: 17, round(3·28/25 + 17) = 20, capped
      {1, 5, 16, 12, 15},    // leadership below its threshold; g: round(2/2 + 14)
  };
  // Both scores share leadership threshold 2 and class size 25, so each row checks the two
  // formulas against one set of sociometry counts.
  for (const Case& c : cases) {
    EXPECT_EQ(PeopleOrientedScore(c.leadership, c.communication, 2, 5, 25), c.people) << c.leadership;
    EXPECT_EQ(PedagogicalScore(c.pedagogical, c.leadership, 2, 25), c.pedagogic) << c.leadership;
  }
  // Leadership 0 with threshold 0: the leadership step adds nothing, then two thirds.
  EXPECT_EQ(PedagogicalScore(16, 0, 0, 5), 10);
}

TEST(PupIndPrep, AbsoluteLoadAndExamRecommendation) {
  // The pupil's minutes are scaled so that the national minutes give 50: 30 of 30 gives 50 and 15
  // of 30 gives 25.
  EXPECT_EQ(AbsoluteLoad(30, 30), 50);
  EXPECT_EQ(AbsoluteLoad(60, 30), 75);   // 100 compressed to round(50/100·50 + 50)
  EXPECT_EQ(AbsoluteLoad(15, 30), 25);
  EXPECT_EQ(AbsoluteLoad(15, 0), 0);     // no national minutes: nothing to measure against
  struct Case {
    double knowledge;
    int interest, load;
    double expected;
  };
  const Case cases[] = {
      {18.6, 10, 30, 19},    // 18.6 + (14 − 10)/2 = 20.6, capped
      {18.6, 13, 30, 19},    // 21.6 with interest, capped
      {11.0, 13, 30, 14},    // 13 + 1
      {12.4, 10, 50, 12},    // reserve 10: round(k)
      {12.5, 8, 50, 11},     // round half even 12, minus 1 for low interest
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(ExamRecommendationOf(c.knowledge, c.interest, c.load), c.expected) << c.knowledge;
  }
  // Reserve 12 adds one point, rounded to tenths.
  EXPECT_DOUBLE_EQ(ExamRecommendationOf(10.04, 10, 40), 11);
  // 10.26 + 1 = 11.26, which rounds to 11.3; the case above gives 11.04 and so 11.
  EXPECT_DOUBLE_EQ(ExamRecommendationOf(10.26, 10, 40), 11.3);
}

TEST(PupIndPrep, NativDateCopiesThePupilsRowAndThresholds) {
  struct Case {
    int pupils;
    int communication, other;
  };
  // The expected thresholds fit integer division of the class size: communication is pupils / 5
  // and the others pupils / 10, so 31 pupils give 6 and 3, and 5 pupils give 1 and 0.
  for (const Case& c : {Case{25, 5, 2}, Case{5, 1, 0}, Case{31, 6, 3}}) {
    auto f = Fetched(Spec(9, c.pupils));
    // NativDate returns the row it found for the pupil and also stores that row as CurrentPupil.
    const int p = NativDate(f->state, {f->matches[0].pupil_key, f->matches[0].pupil_number_key, f->code});
    const auto& m = f->state.model;
    const auto& pup = f->state.GridOnLinePup;
    EXPECT_EQ(p, m.CurrentPupil);
    EXPECT_EQ(pup.Cell(0, p), f->matches[0].pupil_key);
    EXPECT_EQ(m.CommunicationThreshold, c.communication);
    EXPECT_EQ(m.LeadershipThreshold, c.other);
    EXPECT_EQ(m.SportThreshold, c.other);
    EXPECT_EQ(m.KnowledgeThreshold, c.other);
    // Subject s is read from column 1 + s for marks and 21 + s for attention minutes, so subjects
    // 1 to 10 span columns 2–11 and 22–31.
    for (int s = 1; s <= 10; ++s) {
      EXPECT_DOUBLE_EQ(m.PupilSubjectMarks[p][s], static_cast<double>(ParseReal(pup.Cell(1 + s, p))));
      EXPECT_EQ(m.PupilAttentionMinutes[p][s], ParseInteger(pup.Cell(21 + s, p)));
    }
    EXPECT_EQ(m.PupilIndicators[p][0], ParseInteger(pup.Cell(69, p)));
    // The second indicator is stored one above its grid value, unlike its neighbours.
    EXPECT_EQ(m.PupilIndicators[p][1], ParseInteger(pup.Cell(70, p)) + 1);
    EXPECT_EQ(m.PupilIndicators[p][7], ParseInteger(pup.Cell(76, p)));
    EXPECT_EQ(m.PupilPsychology[p][1], ParseInteger(pup.Cell(79, p)));
    EXPECT_EQ(m.PupilPsychology[p][12], ParseInteger(pup.Cell(90, p)));
    EXPECT_EQ(m.SociometryKnowledge[p], ParseInteger(pup.Cell(94, p)));
    // The two derived psychology scores are recomputed from the model's own sociometry counts and
    // thresholds, so this checks that NativDate fills those inputs before scoring.
    EXPECT_EQ(m.PupilPsychology[p][13],
              PeopleOrientedScore(m.SociometryLeadership[p], m.SociometryCommunication[p], m.LeadershipThreshold,
                                  m.CommunicationThreshold, c.pupils));
    EXPECT_EQ(m.PupilPsychology[p][14],
              PedagogicalScore(m.PupilPsychology[p][6], m.SociometryLeadership[p], m.LeadershipThreshold, c.pupils));
  }
}

TEST(PupIndPrep, NativDateAndTheShowHandlerReadThePupilsRowWhereverItStands) {
  auto f = Fetched(Spec(9), 3);
  auto& pup = f->state.GridOnLinePup;
  // Sorting by column 72 in descending order moves the pupil away from its generated row, so the
  // lookup must go by key, not by position.
  pup.SortRowsByColumn(72, false);
  // A copy taken after sorting lets the test show that neither NativDate nor PrepareIndFormShow
  // writes to the grid.
  const grids::StringGrid before = pup;
  const PupilMatch match{f->matches[0].pupil_key, f->matches[0].pupil_number_key, f->code};
  const int p = NativDate(f->state, match);
  EXPECT_EQ(pup.Cell(0, p), f->matches[0].pupil_key);
  EXPECT_EQ(f->state.model.SociometryCommunication[p], ParseInteger(pup.Cell(91, p)));
  PrepareIndFormShow(f->state, match);
  EXPECT_EQ(f->state.model.CurrentPupil, p);
  EXPECT_EQ(pup, before);
  // An unknown key throws runtime_error; emptying the sociometry cell in column 91 makes number
  // parsing fail with ConversionError instead of reading as zero.
  EXPECT_THROW(NativDate(f->state, {"nobody", "", f->code}), std::runtime_error);
  pup.SetCell(91, p, "");
  EXPECT_THROW(NativDate(f->state, match), platform::ConversionError);
}

TEST(PupIndPrep, StandardLessonsTableByGrade) {
  struct Case {
    int grade;
    bool physics_dash, chemistry_dash;
  };
  // Grade 6 has no physics or chemistry lessons and grade 7 has none in chemistry; those subjects
  // show "-" instead of a lesson count.
  for (const Case& c : {Case{6, true, true}, Case{7, false, true}, Case{8, false, false}}) {
    classdata::NationalNorms norms;
    classdata::LoadGradeNorms(norms, c.grade);
    grids::StringGrid grid;
    FillStandTime(norms, c.grade, grid);
    EXPECT_EQ(grid.Cell(0, 0), "Предмет");
    EXPECT_EQ(grid.Cell(1, 0), "Недельная нагрузка");
    EXPECT_EQ(grid.Cell(0, 1), norms.SubjectNames[1]);
    EXPECT_EQ(grid.Cell(1, 1), IntegerText(norms.StandardWeeklyLessons[1]));
    EXPECT_EQ(grid.Cell(1, 2) == "-", c.physics_dash) << c.grade;
    EXPECT_EQ(grid.Cell(1, 3) == "-", c.chemistry_dash) << c.grade;
  }
}

TEST(PupIndPrep, FormShowMeansOverTaughtSubjectsAndChosenKey) {
  auto f = Fetched(Spec(6), 2);
  auto& pup = f->state.GridOnLinePup;
  const classdata::ClassState before = f->state;
  const PupilMatch match{f->matches[0].pupil_key, f->matches[0].pupil_number_key, f->code};
  const std::string key = PrepareIndFormShow(f->state, match);
  const auto& m = f->state.model;
  EXPECT_EQ(key, f->matches[0].pupil_key);
  // Grade 6 teaches eight of the ten subjects, so both means divide by 8.
  EXPECT_EQ(m.TaughtSubjectCount, 8);
  const int r = m.CurrentPupil;
  EXPECT_EQ(pup.Cell(0, r), key);
  double sum = 0;
  double class_sum = 0;
  // The sums run over all ten subject columns yet divide by eight, so the check relies on the
  // untaught subjects' cells parsing as zero.
  for (int s = 1; s <= 10; ++s) {
    sum += static_cast<double>(ParseReal(pup.Cell(1 + s, r)));
    class_sum += static_cast<double>(ParseReal(f->state.GridOnLinePrep.Cell(1, s)));
  }
  EXPECT_DOUBLE_EQ(m.PupilMeanMark[r], sum / 8);
  EXPECT_DOUBLE_EQ(m.ClassMeanMark, class_sum / 8);
  // The class home-load rating is taken from column 98 of row 1, the first pupil row, whichever
  // pupil is current.
  EXPECT_EQ(m.ClassHomeLoadRating, ParseInteger(pup.Cell(98, 1)));
  EXPECT_EQ(m.TeacherTable[5][classdata::kTeacherLessonEff], ParseInteger(f->state.GridOnLinePrep.Cell(13, 5)));
  // Form show must only read: both grids compare equal to the copies taken before it.
  EXPECT_EQ(pup, before.GridOnLinePup);
  EXPECT_EQ(f->state.GridOnLinePrep, before.GridOnLinePrep);
}

TEST(PupIndPrep, ExamTableHandCheckedRows) {
  auto f = Fetched(Spec(6));
  auto& state = f->state;
  auto& pup = state.GridOnLinePup;
  const int r = NativDate(state, {f->matches[0].pupil_key, f->matches[0].pupil_number_key, f->code});
  const auto& norms = state.norms;
  // Algebra: the national minutes exactly; history: twice them.
  pup.SetCell(12, r, IntegerText(norms.NationalHomeMinutes[1]));
  pup.SetCell(48, r, "12.4");
  pup.SetCell(32, r, "14");
  pup.SetCell(15, r, IntegerText(2 * norms.NationalHomeMinutes[4]));
  pup.SetCell(51, r, "9.5");
  pup.SetCell(35, r, "8");
  grids::StringGrid exam(9, 11);
  // Rows of the exam table are indexed by subject number, with headings in row 0 and the short
  // name in column 0.
  Grid_examination(state, r, exam);
  const char* heads[] = {"Знания", "Интерес", "СуточнНагр", "НедельнНагр", "АбсНагр", "Резерв", "Рекомендация", ""};
  for (int c = 1; c <= 8; ++c) EXPECT_EQ(exam.Cell(c, 0), heads[c - 1]);
  struct Row {
    int subject;
    const char* knowledge;
    const char* interest;
    const char* abs, *reserve, *recommendation;
    int stored_load;
  };
  // Algebra at the national minutes stores load 50 and history at twice them stores 75. The table
  // shows these loads divided by five, 10 and 15, with reserves of twenty minus that, 10 and 5.
  // Algebra's 12.4 with interest 14 gives 13, where interest 10 gives 12 in the case list above.
  const Row rows[] = {{1, "12.4", "14", "10", "10", "13", 50}, {4, "9.5", "8", "15", "5", "9", 75}};
  for (const Row& row : rows) {
    const int s = row.subject;
    EXPECT_EQ(exam.Cell(0, s), norms.SubjectShortNames[s]);
    EXPECT_EQ(exam.Cell(1, s), row.knowledge);
    EXPECT_EQ(exam.Cell(2, s), row.interest);
    EXPECT_EQ(exam.Cell(3, s), narrative::MinutesToHoursText(pup.Cell(11 + s, r)));
    // The weekly load is the daily minutes times the subject's standard weekly lessons, and both
    // are shown as hours text.
    EXPECT_EQ(exam.Cell(4, s), narrative::MinutesToHoursText(
                                   IntegerText(ParseInteger(pup.Cell(11 + s, r)) * norms.StandardWeeklyLessons[s])));
    EXPECT_EQ(exam.Cell(5, s), row.abs);
    EXPECT_EQ(exam.Cell(6, s), row.reserve);
    EXPECT_EQ(exam.Cell(7, s), row.recommendation);
    EXPECT_EQ(exam.Cell(8, s), IntegerText(norms.SubjectNumber[s]));
    EXPECT_EQ(state.model.PupilAbsoluteLoad[r][s], row.stored_load);
    EXPECT_EQ(state.model.PupilHomeMinutes[r][s], ParseInteger(pup.Cell(11 + s, r)));
  }
  // The recommendation is written back to the model as well as to the table.
  EXPECT_DOUBLE_EQ(state.model.ExamRecommendation[r][1], 13);
  // Grade 6 is taught neither physics nor chemistry: their rows stay as they were.
  for (int c = 0; c <= 8; ++c) {
    EXPECT_EQ(exam.Cell(c, 2), "");
    EXPECT_EQ(exam.Cell(c, 3), "");
  }
}

TEST(PupIndPrep, TeachersTableFromTheModel) {
  auto f = Fetched(Spec(9));
  auto& m = f->state.model;
  m.SubjectMark5[1] = 4.126;
  m.SubjectHomeMinutes[2] = 22.5;
  m.SubjectAttentionMinutes[3] = 31;
  m.SubjectAnxiety[4] = 7.25;
  m.TeacherTable[5][classdata::kTeacherRating] = 11.005;
  m.ChoiceCounts3[5][6] = 12;
  grids::StringGrid copy;
  // Fills the teachers table straight from the model: one row per subject below a heading row,
  // each column formatted with its own rounding.
  BuildGrafFromModel(m, f->state.norms, copy);
  EXPECT_EQ(copy.RowCount(), 11);
  EXPECT_EQ(copy.ColCount(), 24);
  EXPECT_EQ(copy.Cell(1, 0), "Балл5");
  EXPECT_EQ(copy.Cell(23, 0), "N");
  EXPECT_EQ(copy.Cell(0, 10), "Инф");
  EXPECT_EQ(copy.Cell(1, 1), "4.13");
  EXPECT_EQ(copy.Cell(4, 2), "22");     // ties to even
  EXPECT_EQ(copy.Cell(7, 3), "78");     // 31 × 100 / 40 = 77.5
  EXPECT_EQ(copy.Cell(15, 4), "7.2");   // tenths, ties to even
  // The choice count at index 5 lands in row 6, one row below its index.
  EXPECT_EQ(copy.Cell(17, 6), "12");
  EXPECT_EQ(copy.Cell(22, 7), f->state.norms.SubjectShortNames[7]);
  EXPECT_EQ(copy.Cell(23, 8), "8");
}

TEST(PupIndPrep, PupilsSharingAKeyAreToldApartByTheirPupilNumberKeys) {
  // duplicate_key makes two of the 18 pupils share a pupil key, so only their number keys can tell
  // them apart.
  fixtures::ClassSpec spec = Spec(6, 18);
  spec.duplicate_key = true;
  for (int i : {0, 1}) {
    auto f = Fetched(spec, i);
    const auto& match = f->matches.at(0);
    const PupilMatch pupil{match.pupil_key, match.pupil_number_key, f->code};
    auto& pup = f->state.GridOnLinePup;
    // Rebuilds a row's number code from the grid: the class code, then the pupil number from
    // column 97 padded to two digits, then columns 96 and 95. A match with the fetched code proves
    // the right pupil was found.
    const auto number_code = [&](int row) {
      const int number = ParseInteger(pup.Cell(97, row));
      return f->generated.class_code + (number >= 10 ? IntegerText(number) : "0" + IntegerText(number)) +
             pup.Cell(96, row) + pup.Cell(95, row);
    };
    // Whichever of the two rows of the key stands first, each code reaches its own pupil.
    for (bool ascending : {true, false}) {
      pup.SortRowsByColumn(97, ascending);
      const int p = NativDate(f->state, pupil);
      EXPECT_EQ(number_code(p), f->code) << i;
      EXPECT_EQ(PrepareIndFormShow(f->state, pupil), match.pupil_key);
      EXPECT_EQ(f->state.model.CurrentPupil, p) << i;
    }
    // Nor does it matter where the two stand: both first, both last, one first and one last.
    std::vector<int> twins, others;
    // Splits the data rows, from row 1 after the headings, into the two rows sharing the key and
    // all the others.
    for (int row = 1; row < pup.RowCount(); ++row)
      (pup.Cell(0, row) == match.pupil_key ? twins : others).push_back(row);
    ASSERT_EQ(twins.size(), 2u);
    const grids::StringGrid served = pup;
    // Copies the served rows into a new grid in the given order while keeping row 0's headings, so
    // each placement changes only row positions.
    auto arranged = [&served](std::vector<int> first, const std::vector<int>& middle, std::vector<int> last) {
      std::vector<int> order = std::move(first);
      order.insert(order.end(), middle.begin(), middle.end());
      order.insert(order.end(), last.begin(), last.end());
      grids::StringGrid g = served;
      for (size_t k = 0; k < order.size(); ++k)
        for (int c = 0; c < g.ColCount(); ++c) g.SetCell(c, static_cast<int>(k) + 1, served.Cell(c, order[k]));
      return g;
    };
    const int a = twins[0], b = twins[1];
    const struct {
      const char* where;
      grids::StringGrid grid;
      std::vector<int> rows;  // where the two stand
    } placements[] = {
        {"both first", arranged({a, b}, others, {}), {1, 2}},
        {"both first, the other one first", arranged({b, a}, others, {}), {1, 2}},
        {"both last", arranged({}, others, {a, b}), {pup.RowCount() - 2, pup.RowCount() - 1}},
        {"one first, one last", arranged({a}, others, {b}), {1, pup.RowCount() - 1}},
        {"one first, one last, the other way", arranged({b}, others, {a}), {1, pup.RowCount() - 1}},
    };
    for (const auto& placement : placements) {
      SCOPED_TRACE(placement.where);
      pup = placement.grid;
      const int p = NativDate(f->state, pupil);
      // Either of the two placement rows is accepted; the number-code check below decides whether
      // it is the fetched pupil.
      EXPECT_TRUE(p == placement.rows[0] || p == placement.rows[1]) << p;
      EXPECT_EQ(number_code(p), f->code) << i;
      EXPECT_EQ(PrepareIndFormShow(f->state, pupil), match.pupil_key);
      EXPECT_EQ(f->state.model.CurrentPupil, p) << i;
    }
  }
}
