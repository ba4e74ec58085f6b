// Every exit ends the real program, whatever windows are open and in whatever order: the program
// runs as its own process (tests/app/driver) against an HTTP server serving the sample classes.
#include <gtest/gtest.h>

#include <chrono>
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
    const Outcome o = RunDriver(server.BaseUrl(), GetParam().steps, std::chrono::milliseconds(1000));
    SCOPED_TRACE("attempt " + std::to_string(attempt));
    ASSERT_TRUE(o.exit_reached) << "the steps did not reach the exit";
    EXPECT_TRUE(o.ended) << "the process was still running a second after the exit";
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

}  // namespace
