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

#include "fixtures/builtreports.h"
#include "fixtures/classgenerator.h"
#include "platform/numbertext.h"
#include "reportdoc/reportdocument.h"
#include "reportmodel/qt/printing.h"

namespace fs = std::filesystem;

namespace {

int printed = 0;

// Prints each report built into `folder` as <name>.pdf.
fixtures::ReportBuilt PrintInto(const fs::path& folder) {
  return [folder](const fixtures::BuiltReport& report) {
    const fs::path pdf = folder / (report.name + ".pdf");
    fs::create_directories(folder);
    if (!reportmodel::qt::PrintToPdf(report.doc, reportdoc::ReportPrintSettings(report.title),
                                     QString::fromStdString(pdf.string())))
      throw std::runtime_error("cannot print " + pdf.string());
    ++printed;
  };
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
    for (const auto& [name, c] : classes) {
      const std::string refused = fixtures::BuildCodeReports(c, PrintInto(out / name));
      if (!refused.empty()) std::cerr << name << ":\n" << refused;
    }
    const fs::path scratch = out / "class-files";
    fs::create_directories(scratch);
    for (const int pupils : sizes)
      fixtures::BuildFileClassReports(pupils, scratch, program_folder,
                                      PrintInto(out / ("file-" + platform::IntegerText(pupils))));
    fs::remove_all(scratch);
    std::cout << "printed " << printed << " reports into " << out.string() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "print-reports: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
