// The reports as users read them: every attestation, pupil text and individual pupil report of
// the sample classes and of a few generated ones is built the way the online road opens it, and
// its document dump is read back paragraph by paragraph. No line may be a bare " (NN бл.)"
// frame, stop at "проявляют " or end in "Таким образом".

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "classdata/technical.h"
#include "fixtures/classgenerator.h"
#include "fixtures/fetchedclass.h"
#include "narrative/danglingtext.h"
#include "online/onlinerequest.h"
#include "pupilreports/pupilindreport.h"
#include "pupilreports/pupiltextreport.h"
#include "teacherreports/attestationreport.h"
#include "teacherreports/teachertable.h"

namespace {

// Reads a quoted dump text starting at `at` (the opening quote); returns it unescaped and moves
// `at` past the closing quote.
std::string ReadQuoted(const std::string& line, size_t& at) {
  std::string out;
  for (++at; at < line.size() && line[at] != '"'; ++at) {
    if (line[at] != '\\') {
      out += line[at];
      continue;
    }
    const char c = line[++at];
    if (c == 'n') out += '\n';
    else if (c == 'r') out += '\r';
    else if (c == 't') out += '\t';
    else if (c == 'x') {
      out += static_cast<char>(std::stoi(line.substr(at + 1, 2), nullptr, 16));
      at += 2;
    } else {
      out += c;
    }
  }
  ++at;
  return out;
}

// The paragraphs of a document dump: a text item with a paragraph style opens one, "p=+" items
// continue it, a rule ends it.
std::vector<std::string> Paragraphs(const std::string& dump) {
  std::vector<std::string> paragraphs;
  std::istringstream in(dump);
  bool open = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("rule")) open = false;
    if (!line.starts_with("text ")) continue;
    const bool continues = line.find(" p=+ ") != std::string::npos;
    size_t at = line.find(" p=") + 3;
    at = line.find(' ', at) + 1;
    if (line.compare(at, 4, "tag=") == 0) {
      at += 4;
      if (line[at] == '"') ReadQuoted(line, at);
      else at = line.find(' ', at);
      ++at;
    }
    const std::string text = ReadQuoted(line, at);
    if (!continues || !open) paragraphs.emplace_back();
    paragraphs.back() += text;
    open = true;
  }
  return paragraphs;
}

// The dangling lines of a document, each with the report it is in.
void Scan(const std::string& report, const reportmodel::RichDocument& doc, std::vector<std::string>& faults) {
  for (const std::string& paragraph : Paragraphs(doc.dump())) {
    std::istringstream lines(paragraph);
    for (std::string line; std::getline(lines, line);) {
      if (line.ends_with('\r')) line.pop_back();
      if (line.empty()) continue;
      std::string fault = narrativetest::Fault(line);
      // A development paragraph without its text keeps only the range sentence.
      if (fault.empty() && line.starts_with(" Оптимальный объем знаний")) fault = "no development text";
      if (!fault.empty()) faults.push_back(report + ": " + fault + ": \"" + line + "\"");
    }
  }
}

// Builds every report that a code of `spec` opens: each taught subject's attestation, each
// pupil's text report and each pupil's individual report.
std::vector<std::string> ScanClass(const fixtures::ClassSpec& spec, int& reports) {
  std::vector<std::string> faults;
  const fixtures::GeneratedClass gen = fixtures::GenerateClass(spec);
  fixtures::ServedClass http(gen);
  classdata::ClassState state;
  platform::RecordingUi ui;
  classdata::TechnicalIndicators tech;
  grids::StringGrid grid_prep_copy = teacherreports::MakeTeacherTableGrid();
  const std::string class_name = gen.class_code;

  std::vector<std::string> codes;
  for (int s = 1; s <= classdata::kSubjects; ++s)
    if (gen.teacher_keys[static_cast<size_t>(s)] != "0000") codes.push_back(gen.class_code + gen.teacher_keys[static_cast<size_t>(s)]);
  for (const auto& key : gen.pupil_keys) codes.push_back(gen.class_code + key);
  codes.insert(codes.end(), gen.pupil_number_codes.begin(), gen.pupil_number_codes.end());

  for (const std::string& code : codes) {
    state.model.PupilKey.clear();  // as the window does when it is activated
    const auto result = online::OnLineFetch(state, http, code, "", "http://127.0.0.1:1");
    EXPECT_TRUE(result.loaded) << code;
    for (const auto& match : result.matches) {
      ui.messages.clear();
      online::PrepareForReport(state, match);
      const std::string name = class_name + " " + code;
      switch (match.kind) {
        case online::ReportKind::Attestation: {
          teacherreports::BuildGraf(state.model, state.norms, grid_prep_copy);
          teacherreports::AtestatReport report(state, ui, tech, match.subject_name, "/nonexistent");
          report.SetStudyDate("01.09.2026");
          report.FormShow();
          Scan("attestation " + name, report.Views().RichView1, faults);
          break;
        }
        case online::ReportKind::PupilText: {
          pupilreports::PupTextReport report(state, ui, {match.pupil_key, match.pupil_number_key, code}, "/nonexistent");
          report.FormShow();
          Scan("pupil text " + name, report.Views().RichView1, faults);
          break;
        }
        case online::ReportKind::PupilIndividual: {
          pupilreports::PupIndReport report(state, ui, {match.pupil_key, match.pupil_number_key, code}, "/nonexistent");
          report.NativDate();
          report.FormShow();
          Scan("individual " + name, report.Views().RichView1, faults);
          break;
        }
      }
      EXPECT_TRUE(ui.messages.empty()) << code << ": " << (ui.messages.empty() ? "" : ui.messages.front());
      ++reports;
    }
  }
  return faults;
}

}  // namespace

TEST(ReportText, NoReportOfTheSampleOrGeneratedClassesHasADanglingSentence) {
  std::vector<fixtures::ClassSpec> specs = fixtures::SampleClassSpecs();
  const struct {
    unsigned seed;
    int grade, pupils;
  } generated[] = {{3, 5, 14}, {41, 7, 22}, {77, 8, 30}, {12, 10, 17}, {905, 11, 26}};
  for (const auto& g : generated) {
    fixtures::ClassSpec spec;
    spec.seed = g.seed;
    spec.grade = g.grade;
    spec.pupils = g.pupils;
    spec.region = "7" + std::to_string(g.grade % 10);
    specs.push_back(spec);
  }
  for (const auto& spec : specs) {
    int reports = 0;
    const auto faults = ScanClass(spec, reports);
    // Every taught subject and every pupil opened a report of each kind.
    EXPECT_GE(reports, 2 * spec.pupils + 8) << spec.seed;
    for (size_t i = 0; i < faults.size() && i < 10; ++i) ADD_FAILURE() << faults[i];
    EXPECT_TRUE(faults.empty()) << faults.size() << " dangling lines in class of seed " << spec.seed;
  }
}
