// The reports a code opens read the class's two downloaded tables and leave them as they came, so
// that the next report of the request, the slide show and an older report find every row where
// the download put it.

#include <gtest/gtest.h>

#include "fixtures/fetchedclass.h"
#include "fixtures/reportruns.h"

namespace {

TEST(ReportsReadTheClass, EveryReportLeavesBothTablesAsDownloaded) {
  const struct {
    const char* name;
    fixtures::FetchCode code;
    int index;  // the pupil, or the subject of the teacher
    int grade;
    bool duplicate_key;
  } cases[] = {
      {"pupil text report", fixtures::FetchCode::kPupilKey, 4, 9, false},
      {"two pupil text reports of a shared key", fixtures::FetchCode::kPupilKey, 0, 6, true},
      {"individual pupil report", fixtures::FetchCode::kPupilNumber, 7, 7, false},
      {"attestation report", fixtures::FetchCode::kTeacher, 4, 11, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fixtures::ClassSpec spec;
    spec.grade = c.grade;
    spec.pupils = 20;
    spec.seed = 3;
    spec.duplicate_key = c.duplicate_key;
    fixtures::FetchedClass f;
    fixtures::FetchInto(f, spec, c.code, c.index, /*need_match=*/true);
    const grids::StringGrid prep = f.state.GridOnLinePrep;
    const grids::StringGrid pup = f.state.GridOnLinePup;
    for (const online::ReportMatch& match : f.matches) fixtures::BuildMatchedReport(f.state, f.ui, match, f.code);
    EXPECT_TRUE(f.ui.messages.empty()) << f.ui.messages.front();
    EXPECT_EQ(f.state.GridOnLinePrep, prep);
    EXPECT_EQ(f.state.GridOnLinePup, pup);
  }
}

}  // namespace
