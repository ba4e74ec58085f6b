// Prints reports to PDF files in a folder, as "Печать" to a file prints them (the document the
// report window shows, with the pictures of the program folder), so that a change's pages can be
// compared with the pages before it (tools/print-reports):
// - for each sample class and a few generated ones (1, 60 and 99 pupils, or the class sizes
//   given), the pupil text report, the individual pupil report and the attestation report of the
//   first code of each kind;
// - the class report and the specialisation report of generated class data files of the given
//   class sizes, loaded as the class matrix window loads them, with names as long as the model
//   keeps (12 characters) and, in the specialisation report, a few weak pupils whose exam
//   recommendations fall below zero.
// Each report is built on a fresh program state, so that no report depends on another. Where
// SOURCE_DATE_EPOCH is set, each PDF carries that time as its creation date instead of the time
// it was printed (Qt writes the clock's); with QT_HASH_SEED=0 (tools/print-reports sets both) two
// runs' files compare byte for byte.
#include <QApplication>
#include <QString>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/printedasshown.h"
#include "fixtures/builtreports.h"
#include "fixtures/classgenerator.h"
#include "platform/numbertext.h"

namespace fs = std::filesystem;

namespace {

int printed = 0;

// SOURCE_DATE_EPOCH as a PDF date's digits (UTC), or nothing when it is unset or no number.
std::optional<std::string> SourceDate() {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (epoch == nullptr || *epoch == '\0') return std::nullopt;
  char* end = nullptr;
  const long long seconds = std::strtoll(epoch, &end, 10);
  if (*end != '\0' || seconds < 0) throw std::runtime_error("SOURCE_DATE_EPOCH is no time: " + std::string(epoch));
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm utc{};
  gmtime_r(&time, &utc);
  char digits[32];
  std::strftime(digits, sizeof digits, "%Y%m%d%H%M%S", &utc);
  return digits;
}

// Puts `date` in place of the creation date Qt wrote into the PDF at `path`, keeping the
// length of the entry so that every offset the file holds stays true: "(D:<14 digits>Z)" or,
// in another time zone, "(D:<14 digits>+hh'mm')", which becomes "+00'00'".
void SetCreationDate(const fs::path& path, const std::string& date) {
  std::string bytes;
  {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const std::string key = "/CreationDate (D:";
  const size_t at = bytes.find(key);
  const size_t close = at == std::string::npos ? at : bytes.find(')', at);
  if (close == std::string::npos) throw std::runtime_error("no creation date in " + path.string());
  const size_t from = at + key.size();
  const std::string zone = close - from == date.size() + 1 ? "Z" : "+00'00'";
  if (close - from != date.size() + zone.size()) throw std::runtime_error("a creation date of another form in " + path.string());
  bytes.replace(from, close - from, date + zone);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

// Prints each report built into `folder` as <name>.pdf.
fixtures::ReportBuilt PrintInto(const fs::path& folder, const std::optional<std::string>& date) {
  return [folder, date](const fixtures::BuiltReport& report) {
    const fs::path pdf = folder / (report.name + ".pdf");
    fs::create_directories(folder);
    if (!reporttest::PrintAsShown(report.doc, report.title, QString::fromStdString(pdf.string())))
      throw std::runtime_error("cannot print " + pdf.string());
    if (date) SetCreationDate(pdf, *date);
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
  for (int i = 3; i < argc; ++i) {
    int size = 0;
    try {
      size = platform::ParseInteger(argv[i]);
    } catch (const std::exception&) {
    }
    if (size < 1 || size > 99) {
      std::cerr << "print-reports: a class has 1 to 99 pupils, not " << argv[i] << "\n";
      return 2;
    }
    sizes.push_back(size);
  }
  const std::vector<int> online_sizes = sizes.empty() ? std::vector<int>{1, 60, 99} : sizes;
  if (sizes.empty()) sizes = {1, 25, 45, 46, 60, 73, 99};
  try {
    const std::optional<std::string> date = SourceDate();
    std::vector<std::pair<std::string, fixtures::GeneratedClass>> classes;
    for (const fixtures::ClassSpec& spec : fixtures::SampleClassSpecs()) {
      fixtures::GeneratedClass c = fixtures::GenerateClass(spec);
      classes.emplace_back("sample-" + c.class_code, std::move(c));
    }
    for (const int pupils : online_sizes) {
      fixtures::ClassSpec spec;
      spec.seed = 7000u + static_cast<unsigned>(pupils);
      spec.pupils = pupils;
      classes.emplace_back("generated-" + platform::IntegerText(pupils), fixtures::GenerateClass(spec));
    }
    for (const auto& [name, c] : classes) {
      const std::string refused = fixtures::BuildCodeReports(c, program_folder, PrintInto(out / name, date));
      if (!refused.empty()) std::cerr << name << ":\n" << refused;
    }
    const fs::path scratch = out / "class-files";
    fs::create_directories(scratch);
    for (const int pupils : sizes)
      fixtures::BuildFileClassReports(pupils, scratch, program_folder,
                                      PrintInto(out / ("file-" + platform::IntegerText(pupils)), date));
    fs::remove_all(scratch);
    std::cout << "printed " << printed << " reports\n";
  } catch (const std::exception& e) {
    std::cerr << "print-reports: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
