// Builds pupil text reports of synthetic classes the way the online road opens them: the
// generated tables are "downloaded" through a stand-in HTTP client, matched and prepared.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/classgenerator.h"
#include "online/onlinerequest.h"
#include "platform/httpclient.h"
#include "platform/recordingui.h"
#include "pupilreports/pupiltextreport.h"

namespace puptexttest {

class ServedClass : public platform::HttpClient {
 public:
  explicit ServedClass(const fixtures::GeneratedClass& generated) : generated_(generated) {}
  std::string Get(const std::string& url) override {
    if (url.ends_with("17p")) return generated_.prep_body;
    if (url.ends_with("17s")) return generated_.pup_body;
    throw platform::HttpError("404");
  }

 private:
  const fixtures::GeneratedClass& generated_;
};

// A class fetched by the code of one of its pupils, with the reports that code opens.
struct FetchedClass {
  fixtures::GeneratedClass generated;
  classdata::ClassState state;
  platform::RecordingUi ui;
  std::string code;
  std::vector<online::ReportMatch> matches;
};

// `number_code`: fetch by the pupil's number code (individual report) instead of his key.
inline std::unique_ptr<FetchedClass> Fetch(const fixtures::ClassSpec& spec, int pupil_index = 0,
                                           bool number_code = false) {
  auto f = std::make_unique<FetchedClass>();
  f->generated = fixtures::GenerateClass(spec);
  ServedClass http(f->generated);
  const auto i = static_cast<size_t>(pupil_index);
  f->code = number_code ? f->generated.pupil_number_codes.at(i)
                        : f->generated.class_code + f->generated.pupil_keys.at(i);
  const auto result = online::OnLineFetch(f->state, http, f->code, "", "http://127.0.0.1:1");
  if (!result.loaded) throw std::runtime_error("class not loaded: " + result.message);
  f->matches = result.matches;
  return f;
}

inline pupilreports::PupilMatch MatchOf(const FetchedClass& f, size_t i = 0) {
  const auto& m = f.matches.at(i);
  return {m.pupil_key, m.key_occurrence, f.code};
}

// Prepares the model for match `i` as the online window does and shows a report for it.
inline std::unique_ptr<pupilreports::PupTextReport> Open(FetchedClass& f, size_t i = 0,
                                                         int data_version = -1) {
  online::PrepareForReport(f.state, f.matches.at(i));
  if (data_version >= 0) f.state.model.DataVersion = data_version;
  auto report = std::make_unique<pupilreports::PupTextReport>(f.state, f.ui, MatchOf(f, i), "/nonexistent");
  report->FormShow();
  return report;
}

}  // namespace puptexttest
