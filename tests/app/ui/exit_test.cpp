// Every exit ends the real program, whatever windows are open and in whatever order: the program
// runs as its own process (tests/app/driver) against an HTTP server serving the sample classes.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "../../online/testserver.h"
#include "driverrun.h"

namespace {

using driverrun::Outcome;
using driverrun::RunDriver;

struct ExitCase {
  const char* name;
  std::vector<std::string> steps;  // the last one is the exit
};

void PrintTo(const ExitCase& c, std::ostream* os) {
  for (const auto& step : c.steps) *os << step << ' ';
}

class ProgramExit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ProgramExit, EndsTheProcessWithCodeZero) {
  testing_online::TestServer server;
  server.Mount(std::string(TALVERIA_SOURCE_DIR) + "/samples");
  // Windows are listed in an order that changes from run to run; a few tries catch one that
  // refuses to close coming first.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    const Outcome o = RunDriver(server.BaseUrl(), GetParam().steps);
    SCOPED_TRACE("attempt " + std::to_string(attempt));
    ASSERT_TRUE(o.exit_reached) << "the steps did not reach the exit";
    EXPECT_TRUE(o.ended) << "the process did not end after the exit";
    EXPECT_TRUE(o.exited);
    EXPECT_EQ(o.code, 0);
  }
}

const ExitCase kExitCases[] = {
    {"TextReport", {"open:text", "quit:text"}},
    {"IndividualAfterText", {"open:text", "open:ind", "quit:ind"}},
    {"TextAfterIndividual", {"open:ind", "open:text", "quit:text"}},
    {"MainWindowWithReports", {"open:text", "open:ind", "quit:main"}},
    {"AttestationWithText", {"open:att", "open:text", "quit:att"}},
    {"TextWithShow", {"open:text", "open:show", "quit:text"}},
    {"ShowWithText", {"open:text", "open:show", "quit:show"}},
    {"IndividualOverShow", {"open:text", "open:show", "open:ind", "raise:text", "quit:ind"}},
    {"TextDuringRun", {"open:text", "open:show", "run", "quit:text"}},
    {"ShowDuringRun", {"open:text", "open:show", "run", "quit:show"}},
    {"MainDuringRun", {"open:text", "open:show", "run", "quit:main"}},
    {"IndividualDuringRun", {"open:ind", "open:text", "open:show", "run", "raise:ind", "quit:ind"}},
    {"AfterClosedShowAndReport", {"open:text", "open:show", "close:show", "close:text", "open:ind", "quit:ind"}},
    {"PupilsWindow", {"open:text", "open:pupils", "quit:pupils"}},
    {"TeachersWindow", {"open:ind", "open:teachers", "quit:teachers"}},
    {"SpecialisationWindow", {"open:text", "open:spec", "quit:spec"}},
    {"MatrixWindow", {"open:text", "open:matrix", "quit:matrix"}},
};

INSTANTIATE_TEST_SUITE_P(Windows, ProgramExit, ::testing::ValuesIn(kExitCases),
                         [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

std::string SampleFile(const std::string& name) {
  std::ifstream in(std::string(TALVERIA_SOURCE_DIR) + "/samples/ZEV/62/45/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The main window's close box pressed while a request waits for a slow server: the request goes
// on to its end (its message box, or the report it opens) and then the program ends by itself.
TEST(ProgramExit, CloseBoxDuringADownloadEndsTheProgramWhenTheRequestHasEnded) {
  struct Case {
    const char* name;
    testing_online::Answer teachers;  // the teachers' table, fetched first and answered late
    std::string end;                  // what the request ends with, after the press
    std::string never;                // what it does not end with
  };
  const std::string failed = "box: Проверьте правильность введенных данных  или соединение с интернет\n";
  // The press waits for the request's download, not for a time: late only so that the request
  // waits with the press queued, well within its own 20 seconds.
  const std::chrono::milliseconds late(2000);
  const Case cases[] = {
      {"the server fails late", {404, "", late}, failed, "report: "},
      {"the server answers late", {200, SampleFile("62004592.17p"), late}, "report: text\n", "box: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_online::TestServer server;
    server.Set("/ZEV/62/45/62004592.17p", c.teachers);
    server.Set("/ZEV/62/45/62004592.17s", {200, SampleFile("62004592.17s")});
    const Outcome o = RunDriver(server.BaseUrl(), {"closebox:main", "open:text"});
    ASSERT_TRUE(o.exit_reached) << "the close box was not pressed during a download: " << o.output;
    EXPECT_TRUE(o.ended) << "the process was still running after the request: " << o.output;
    EXPECT_TRUE(o.exited);
    EXPECT_EQ(o.code, 0);
    const size_t end = o.output.find(c.end);
    EXPECT_NE(end, std::string::npos) << o.output;
    EXPECT_GT(end, o.output.find("exit\n")) << o.output;
    EXPECT_EQ(o.output.find(c.never), std::string::npos) << o.output;
  }
}

}  // namespace
