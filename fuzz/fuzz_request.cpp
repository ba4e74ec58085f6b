// The request's handling of the two downloaded bodies, without the network: both tables are
// read, derived and matched, and every report that a code names is built, for the codes of the
// first pupil (key and number) and of the first subject's teacher.
#include <cstddef>
#include <cstdint>

#include "fixtures/reportruns.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzzing::RequestInput input =
      fuzzing::SplitRequestInput(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const std::string& code : fixtures::CodesForBodies(input.class_code, input.prep_body, input.pup_body)) {
    classdata::ClassState state;
    platform::RecordingUi ui;
    fixtures::ServedBodies http(input.prep_body, input.pup_body);
    fixtures::RequestAndBuildReports(state, ui, http, code);
  }
  return 0;
}
