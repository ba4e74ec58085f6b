// The reports the online road opens, shown in document views as narrow as the report windows
// give them on the screens they are read on.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <functional>
#include <string>

#include "classdata/classstate.h"
#include "common/reportwindowchecks.h"
#include "fixtures/classgenerator.h"
#include "fixtures/reportruns.h"
#include "online/onlinerequest.h"
#include "platform/recordingui.h"
#include "reportdoc/reportdocument.h"
#include "reportmodel/qt/documentview.h"

namespace {

std::string ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// The width of the report windows' document view on the screens they are read on, as the windows
// open there.
struct ViewWidth {
  const char* screen;
  int width;
};
const ViewWidth kViewWidths[] = {{"1366 × 768 at 150 %", 486},
                                 {"1920 × 1080 at 200 %, the individual report", 537},
                                 {"1920 × 1080 at 200 %", 597}};

// Builds every report `code` opens from the class's two tables and hands each document to `check`.
void ForEachReport(const std::string& prep_body, const std::string& pup_body, const std::string& code,
                   const std::function<void(const reportdoc::ReportViews&)>& check) {
  SCOPED_TRACE(code);
  classdata::ClassState state;
  platform::RecordingUi ui;
  fixtures::ServedBodies http(prep_body, pup_body);
  const online::OnlineRequestResult request = online::OnLineFetch(state, http, code, "", "http://127.0.0.1:1");
  ASSERT_FALSE(request.matches.empty()) << request.message;
  for (const online::ReportMatch& match : request.matches) {
    fixtures::BuildMatchedReport(state, ui, match, code, nullptr,
                                 [&](const reportdoc::ReportViews& views, const std::string&) { check(views); });
  }
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
}

// The sample class's pupil text, individual and attestation reports in a view as narrow as the
// report windows give them on a laptop at 150 % and on a large screen at 200 %, and a class of 99
// pupils: every table shows whole words and fits the view, unless its longest words do not fit
// side by side there (in Arial they do; DejaVu Sans is wider).
TEST(NarrowViews, ReportTablesKeepWholeWords) {
  const QString samples = QString(TALVERIA_SOURCE_DIR) + "/samples/ZEV/62/45/62004592";
  const std::string prep = ReadFile(samples + ".17p");
  const std::string pup = ReadFile(samples + ".17s");
  ASSERT_FALSE(prep.empty());
  ASSERT_FALSE(pup.empty());
  for (const char* code : {"620045921162555", "62004592026376", "6200459241137"}) {
    ForEachReport(prep, pup, code, [](const reportdoc::ReportViews& views) {
      for (const ViewWidth& w : kViewWidths) {
        SCOPED_TRACE(w.screen);
        reportmodel::qt::DocumentView view;
        ASSERT_NO_FATAL_FAILURE(reporttest::ShowWithDocumentWidth(view, w.width));
        view.SetDocuments(views.rvTop, views.RichView1);
        reporttest::ExpectWholeWordsInTheViewsWidth(view);
      }
    });
  }

  fixtures::ClassSpec spec;
  spec.seed = 99;
  spec.pupils = 99;
  const fixtures::GeneratedClass large = fixtures::GenerateClass(spec);
  for (const std::string& code : fixtures::CodesForBodies(large.class_code, large.prep_body, large.pup_body)) {
    ForEachReport(large.prep_body, large.pup_body, code, [](const reportdoc::ReportViews& views) {
      reportmodel::qt::DocumentView view;
      ASSERT_NO_FATAL_FAILURE(reporttest::ShowWithDocumentWidth(view, kViewWidths[0].width));
      view.SetDocuments(views.rvTop, views.RichView1);
      reporttest::ExpectWholeWordsInTheViewsWidth(view);
    });
  }
}

}  // namespace
