// Builds attestation reports of synthetic classes the way the online road opens them: the
// generated tables are "downloaded" through a stand-in HTTP client by a teacher's code, the
// model is prepared for the match and the teacher table is built before the report shows.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/classgenerator.h"
#include "matrix/technical.h"
#include "online/onlinerequest.h"
#include "platform/httpclient.h"
#include "platform/recordingui.h"
#include "teacherreports/attestationreport.h"
#include "teacherreports/teachertable.h"

namespace atestattest {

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

// A class fetched by the code of the teacher of one subject, with the reports that code opens.
struct FetchedClass {
  fixtures::GeneratedClass generated;
  classdata::ClassState state;
  matrix::TechnicalIndicators tech;
  platform::RecordingUi ui;
  platform::StringGrid grid_prep_copy = teacherreports::MakeTeacherTableGrid();
  std::string code;
  std::vector<online::ReportMatch> matches;
};

inline std::unique_ptr<FetchedClass> Fetch(const fixtures::ClassSpec& spec, int subject = 1) {
  auto f = std::make_unique<FetchedClass>();
  f->generated = fixtures::GenerateClass(spec);
  ServedClass http(f->generated);
  f->code = f->generated.class_code + f->generated.teacher_keys.at(static_cast<size_t>(subject));
  const auto result = online::OnLineFetch(f->state, http, f->code, "", "http://127.0.0.1:1");
  if (!result.loaded) throw std::runtime_error("class not loaded: " + result.message);
  f->matches = result.matches;
  if (f->matches.empty()) throw std::runtime_error("no report for the teacher's code");
  return f;
}

// What the opener does before a report window shows: prepare the model, build the teachers'
// window's table copy.
inline void Prepare(FetchedClass& f, size_t i = 0) {
  online::PrepareForReport(f.state, f.matches.at(i));
  teacherreports::BuildGraf(f.state.model, f.state.norms, f.grid_prep_copy);
}

inline std::unique_ptr<teacherreports::AtestatReport> NewReport(FetchedClass& f, size_t i = 0) {
  auto report = std::make_unique<teacherreports::AtestatReport>(
      f.state, f.ui, f.tech, f.matches.at(i).subject_name, "/nonexistent");
  report->SetStudyDate("01.09.2026");
  return report;
}

// Prepares the model for match `i` as the online window does and shows a report for it.
inline std::unique_ptr<teacherreports::AtestatReport> Open(FetchedClass& f, size_t i = 0) {
  Prepare(f, i);
  auto report = NewReport(f, i);
  report->FormShow();
  return report;
}

inline fixtures::ClassSpec Spec(int grade, unsigned seed = 7) {
  fixtures::ClassSpec spec;
  spec.grade = grade;
  spec.seed = seed;
  return spec;
}

}  // namespace atestattest
