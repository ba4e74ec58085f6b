// Prints reports to PDF files in a folder, as "Печать" to a file prints them, so that a change's
// pages can be compared with the pages before it (tools/print-reports):
// - for each sample class and a few generated ones (1, 60 and 99 pupils), the pupil text report,
//   the individual pupil report and the attestation report of the first code of each kind;
// - the class report and the specialisation report of generated class data files of the given
//   class sizes, loaded as the class matrix window loads them, with names as long as the model
//   keeps (12 characters) and, in the specialisation report, a few weak pupils whose exam
//   recommendations fall below zero.
// Each report is built on a fresh program state, so that no report depends on another.
#include <QApplication>
#include <QString>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "classdata/classstate.h"
#include "classdata/technical.h"
#include "fixtures/classfilegenerator.h"
#include "fixtures/classgenerator.h"
#include "fixtures/reportruns.h"
#include "matrix/classloader.h"
#include "matrix/matrixstate.h"
#include "online/onlinerequest.h"
#include "platform/numbertext.h"
#include "platform/recordingui.h"
#include "reportdoc/reportdocument.h"
#include "reportmodel/qt/printing.h"
#include "views/classreport.h"
#include "views/specialisationreport.h"

namespace fs = std::filesystem;

namespace {

int printed = 0;

void Print(const reportmodel::RichDocument& doc, const std::string& title, const fs::path& pdf) {
  fs::create_directories(pdf.parent_path());
  if (!reportmodel::qt::PrintToPdf(doc, reportdoc::ReportPrintSettings(title), QString::fromStdString(pdf.string())))
    throw std::runtime_error("cannot print " + pdf.string());
  ++printed;
}

std::string KindName(online::ReportKind kind) {
  switch (kind) {
    case online::ReportKind::PupilText: return "pupiltext";
    case online::ReportKind::PupilIndividual: return "individual";
    case online::ReportKind::Attestation: return "attestation";
  }
  return "unknown";
}

// The reports one code opens, each into OUT/<class>/<code>-<n>-<kind>.pdf.
void PrintCode(const fs::path& out, const fixtures::GeneratedClass& c, const std::string& name, const std::string& code) {
  classdata::ClassState state;
  platform::RecordingUi ui;
  fixtures::ServedBodies http(c.prep_body, c.pup_body);
  const online::OnlineRequestResult result = online::OnLineFetch(state, http, code, "", "http://127.0.0.1:1");
  if (!result.loaded) {
    std::cerr << name << " " << code << ": refused: " << result.message << "\n";
    return;
  }
  int n = 0;
  for (const online::ReportMatch& match : result.matches) {
    const fs::path pdf = out / name / (code + "-" + platform::IntegerText(++n) + "-" + KindName(match.kind) + ".pdf");
    fixtures::BuildMatchedReport(state, ui, match, code, nullptr,
                                 [&](const reportdoc::ReportViews& views, const std::string& title) {
                                   Print(views.RichView1, title, pdf);
                                 });
  }
}

// Twelve characters, as the model keeps a pupil's name: long names meet the charts' limits.
const char* const kLongNames[] = {"Мухаметшин М", "Александрова", "Константинов", "Белоусова Ан",
                                  "Григорьев Дм", "Воробьёва Ек", "Кузьмичёв Ил", "Дорофеева Ол"};

// Loads the class data file at `path` as the class matrix window does.
void Load(classdata::ClassState& state, matrix::MatrixState& matrix, platform::RecordingUi& ui, const std::string& path,
          int pupils) {
  classdata::TechnicalIndicators tech;
  ui.dialog_answers.push_back(path);
  if (matrix::LoadClassFile(state, matrix, tech, ui) != matrix::LoadResult::Loaded) {
    std::string why = ui.messages.empty() ? "" : ": " + ui.messages.back();
    throw std::runtime_error("the class file of " + platform::IntegerText(pupils) + " pupils did not load" + why);
  }
}

// The class and specialisation reports of a generated class data file of `pupils` pupils.
void PrintFileClass(const fs::path& out, const fs::path& scratch, int pupils, const std::string& program_folder) {
  fixtures::ClassFileContent content =
      fixtures::GenerateClassFile({.seed = 9000u + static_cast<unsigned>(pupils), .version = 2, .pupils = pupils});
  for (int p = 0; p < pupils; ++p) content.pupils[static_cast<size_t>(p)][0] = kLongNames[p % 8];
  content.SetBlock(1, 1, 45);  // what the results file's head names the class by
  // The name gives the grade and the letter index: a 9 "Б" class.
  const fs::path own = scratch / platform::IntegerText(pupils);
  fs::create_directories(own);
  const std::string path = (own / "92.09").string();
  fixtures::WriteClassFile(path, content);
  fixtures::WriteResultsHead(path + "R", " 45");

  const fs::path folder = out / ("file-" + platform::IntegerText(pupils));
  {
    classdata::ClassState state;
    matrix::MatrixState matrix;
    platform::RecordingUi ui;
    Load(state, matrix, ui, path, pupils);
    const views::PupilNameGrids names{&matrix.AdvStringGridOld, &matrix.AdvStringGrid1};
    views::ClassReport report(state, ui, names, program_folder);
    report.FormShow();
    Print(report.Views().RichView1, report.PrintTitle(), folder / "class.pdf");
  }
  {
    classdata::ClassState state;
    matrix::MatrixState matrix;
    platform::RecordingUi ui;
    Load(state, matrix, ui, path, pupils);
    // A few weak pupils, whose exam recommendations fall below zero (-1 and -0.6).
    auto& m = state.model;
    for (int p = 1; p <= pupils; ++p) {
      if (p % 7 != 3 && p % 7 != 5) continue;
      for (int s = 1; s <= classdata::kSubjects; ++s) {
        m.PupilKnowledgePerLoad[p][s] = p % 7 == 3 ? 0.3 : 0;
        m.PupilSubjectInterest[p][s] = 3;
        m.PupilAbsoluteLoad[p][s] = p % 7 == 3 ? 60 : 46;
      }
    }
    views::SpecReport report(state, ui, {&matrix.AdvStringGridOld, &matrix.AdvStringGrid1});
    report.FormShow();
    Print(report.Views().RichView1, report.PrintTitle(), folder / "specialisation.pdf");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  if (argc < 3) {
    std::cerr << "usage: " << argv[0] << " PROGRAM_FOLDER OUT_FOLDER [CLASS SIZES...]\n";
    return 2;
  }
  const std::string program_folder = argv[1];
  const fs::path out = argv[2];
  std::vector<int> sizes;
  for (int i = 3; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {1, 25, 45, 46, 60, 73, 99};
  try {
    std::vector<std::pair<std::string, fixtures::GeneratedClass>> classes;
    for (const fixtures::ClassSpec& spec : fixtures::SampleClassSpecs()) {
      fixtures::GeneratedClass c = fixtures::GenerateClass(spec);
      classes.emplace_back("sample-" + c.class_code, std::move(c));
    }
    for (const int pupils : {1, 60, 99}) {
      fixtures::ClassSpec spec;
      spec.seed = 7000u + static_cast<unsigned>(pupils);
      spec.pupils = pupils;
      classes.emplace_back("generated-" + platform::IntegerText(pupils), fixtures::GenerateClass(spec));
    }
    for (const auto& [name, c] : classes)
      for (const std::string& code : fixtures::CodesForBodies(c.class_code, c.prep_body, c.pup_body))
        PrintCode(out, c, name, code);
    const fs::path scratch = out / "class-files";
    fs::create_directories(scratch);
    for (const int pupils : sizes) PrintFileClass(out, scratch, pupils, program_folder);
    fs::remove_all(scratch);
    std::cout << "printed " << printed << " reports into " << out.string() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "print-reports: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
