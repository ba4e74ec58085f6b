// Every kind of report printed to a PDF file as "Печать" prints it (the document the window
// shows, with the program folder's pictures), at the class sizes where the charts change their
// layout, and read back from the file: every span of text prints at 7 points or more, its font's
// size times the scale it is drawn at (a chart wider than the page prints scaled down to it).
//
// The sizes: 1 (a single bar); 25, a usual class; 44 and 45, where the class report's pupil
// names stop standing upright and take turns in rows, and values too wide for their bars start
// to stand in rows; 45 and 46, where the attestation report's pupil numbers do the same; 61 and
// 62, where the specialisation report's profiles and exam charts, whose names one under another
// would outgrow the page from 62 pupils, take the page's height and put their names in two
// columns; 72 and 73, where they did so before their names were made to print at 7 points or
// more; and 99, the largest class.
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <set>
#include <string>

#include "common/pagefeet.h"
#include "common/printedasshown.h"
#include "common/reportwindowchecks.h"
#include "fixtures/builtreports.h"
#include "fixtures/classgenerator.h"

namespace {

// The report's kind: the last word of its name ("<code>-<n>-attestation", "class").
std::string KindOf(const std::string& name) { return name.substr(name.rfind('-') + 1); }

// The five kinds of report of a generated class of `pupils` pupils, with the program's pictures,
// as tools/print-reports builds them.
void BuildEveryKind(int pupils, const QTemporaryDir& dir, const fixtures::ReportBuilt& built) {
  fixtures::ClassSpec spec;
  spec.seed = 7000u + static_cast<unsigned>(pupils);
  spec.pupils = pupils;
  EXPECT_EQ(fixtures::BuildCodeReports(fixtures::GenerateClass(spec), TALVERIA_PROGRAM_DIR, built), "");
  fixtures::BuildFileClassReports(pupils, dir.filePath("class-files").toStdString(), TALVERIA_PROGRAM_DIR, built);
}

class PrintedReports : public ::testing::TestWithParam<int> {};

TEST_P(PrintedReports, EveryTextPrintsAtSevenPointsOrMore) {
  const int pupils = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  std::set<std::string> kinds;
  const auto check = [&](const fixtures::BuiltReport& report) {
    kinds.insert(KindOf(report.name));
    const QString pdf = dir.filePath(QString::fromStdString(report.name) + ".pdf");
    ASSERT_TRUE(reporttest::PrintAsShown(report.doc, report.title, pdf));
    const auto spans = reporttest::PdfSpans(pdf);
    ASSERT_TRUE(spans) << "mutool is missing: tools/install-deps installs it";
    ASSERT_FALSE(spans->empty()) << report.name;
    int small = 0;
    for (const reporttest::PdfSpan& span : *spans) {
      // A hundredth below, for the rounding of a size written in the file.
      if (span.size >= 7 - 0.01) continue;
      if (++small <= 5) {
        ADD_FAILURE() << report.name << ", page " << span.page << ": \"" << span.text << "\" prints at " << span.size
                      << " points";
      }
    }
    EXPECT_EQ(small, 0) << report.name << ": spans below 7 points";
  };
  BuildEveryKind(pupils, dir, check);
  EXPECT_EQ(kinds, (std::set<std::string>{"pupiltext", "individual", "attestation", "class", "specialisation"}));
}

INSTANTIATE_TEST_SUITE_P(ClassSizes, PrintedReports, ::testing::Values(1, 25, 44, 45, 46, 61, 62, 72, 73, 99));

// No heading ends a page of any report with less than two lines of its text under it: at class
// sizes where, with one set of fonts or the other, a bold paragraph ("Относительная строгость")
// or a numbered title with a rule and one line of a list ("5.2 КРАТКАЯ ХАРАКТЕРИСТИКА ...") did.
class HeadingsOnPages : public ::testing::TestWithParam<int> {};

TEST_P(HeadingsOnPages, NoHeadingEndsAPageWithoutTwoLinesUnderIt) {
  const int pupils = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  int printed = 0;
  const auto check = [&](const fixtures::BuiltReport& report) {
    const QString pdf = dir.filePath(QString::fromStdString(report.name) + ".pdf");
    ASSERT_TRUE(reporttest::PrintAsShown(report.doc, report.title, pdf));
    const auto feet = reporttest::HeadingsAtPageFeet(pdf);
    ASSERT_TRUE(feet) << "mutool is missing: tools/install-deps installs it";
    ++printed;
    for (const reporttest::HeadingAtFoot& foot : *feet)
      ADD_FAILURE() << report.name << ", page " << foot.page << ": \"" << foot.heading << "\" with " << foot.lines_under
                    << " line(s) under it";
  };
  BuildEveryKind(pupils, dir, check);
  EXPECT_EQ(printed, 5);
}

INSTANTIATE_TEST_SUITE_P(ClassSizes, HeadingsOnPages, ::testing::Values(5, 10, 55));

// The online reports a code opens print with the pictures of the program folder, as the program
// prints them: every picture the document holds is an image of the PDF.
TEST(PrintedReportPictures, OnlineReportsPrintTheProgramFoldersPictures) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  std::set<std::string> kinds;
  const auto check = [&](const fixtures::BuiltReport& report) {
    kinds.insert(KindOf(report.name));
    int pictures = 0;
    for (const reportmodel::DocumentItem& item : report.doc.Items()) pictures += item.kind == reportmodel::ItemKind::Picture;
    EXPECT_GT(pictures, 0) << report.name;
    const QString pdf = dir.filePath(QString::fromStdString(report.name) + ".pdf");
    ASSERT_TRUE(reporttest::PrintAsShown(report.doc, report.title, pdf));
    const auto list = reporttest::ToolOutput("pdfimages", {"-list", pdf});
    if (!list) GTEST_SKIP() << "pdfimages is not installed";
    // A heading of two lines, then one line for each image drawn.
    EXPECT_EQ(std::count(list->begin(), list->end(), '\n') - 2, pictures) << report.name << "\n" << *list;
  };
  fixtures::ClassSpec spec;
  spec.pupils = 25;
  EXPECT_EQ(fixtures::BuildCodeReports(fixtures::GenerateClass(spec), TALVERIA_PROGRAM_DIR, check), "");
  EXPECT_EQ(kinds, (std::set<std::string>{"pupiltext", "individual", "attestation"}));
}

}  // namespace
