// The request's handling of the two downloaded bodies, without the network: for the codes of
// the first pupil (key and number) and of the first subject's teacher, both tables are read,
// derived and matched. The reports of one of those codes, picked by the input's length, are
// then built: every report kind is fuzzed over the inputs, and an input costs one report's
// build rather than three (a build costs far more than the request).
#include <cstddef>
#include <cstdint>

#include "fixtures/reportruns.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzzing::RequestInput input =
      fuzzing::SplitRequestInput(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::vector<std::string> codes = fixtures::CodesForBodies(input.class_code, input.prep_body, input.pup_body);
  for (size_t k = 0; k < codes.size(); ++k) {
    classdata::ClassState state;
    platform::RecordingUi ui;
    fixtures::ServedBodies http(input.prep_body, input.pup_body);
    if (k == size % codes.size()) fixtures::RequestAndBuildReports(state, ui, http, codes[k]);
    else online::OnLineFetch(state, http, codes[k], "", "http://127.0.0.1:1");
  }
  return 0;
}
