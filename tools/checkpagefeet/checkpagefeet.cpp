// Lists the headings left at a page's foot in PDF files (tools/check-page-feet): on every page but
// the last, a heading with less than two lines of text, or a picture, under it. Exits 0 when there
// is none, 1 when there is one, 2 when a path is missing or can't be read, when the paths hold no
// PDF (a wrong folder must not pass for a clean one), or when mutool can't read a file.
// Usage: talveria_check_page_feet PDF_OR_FOLDER...
#include <QCoreApplication>
#include <QString>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <system_error>

#include "common/pagefeet.h"

namespace fs = std::filesystem;

namespace {

// Adds the PDF `given` names, or every PDF below the folder it names, to `pdfs`; false, with the
// reason on stderr, when it is missing or can't be read.
bool Collect(const fs::path& given, std::set<fs::path>& pdfs) {
  std::error_code error;
  const fs::file_status status = fs::status(given, error);
  if (status.type() == fs::file_type::not_found) {
    std::cerr << "check-page-feet: no such file or folder: " << given.string() << "\n";
    return false;
  }
  fs::path reading = given;
  if (!error && fs::is_directory(status)) {
    fs::recursive_directory_iterator it(given, error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
      // The entry the next step descends into, should that fail.
      reading = it->path();
      if (reading.extension() == ".pdf") pdfs.insert(reading);
    }
  } else if (!error && !std::ifstream(given)) {
    error = std::make_error_code(std::errc::permission_denied);
  }
  if (error) {
    std::cerr << "check-page-feet: cannot read " << reading.string() << ": " << error.message() << "\n";
    return false;
  }
  if (!fs::is_directory(status)) pdfs.insert(given);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) {
    std::cerr << "usage: " << argv[0] << " PDF_OR_FOLDER...\n";
    return 2;
  }
  std::set<fs::path> pdfs;
  for (int i = 1; i < argc; ++i)
    if (!Collect(argv[i], pdfs)) return 2;
  if (pdfs.empty()) {
    std::cerr << "check-page-feet: no PDF found in";
    for (int i = 1; i < argc; ++i) std::cerr << " " << argv[i];
    std::cerr << "\n";
    return 2;
  }
  int found = 0;
  for (const fs::path& pdf : pdfs) {
    const auto feet = reporttest::HeadingsAtPageFeet(QString::fromStdString(pdf.string()));
    if (!feet) {
      std::cerr << "check-page-feet: mutool cannot read " << pdf.string() << "\n";
      return 2;
    }
    for (const reporttest::HeadingAtFoot& foot : *feet) {
      std::cout << pdf.string() << ": page " << foot.page << ": \"" << foot.heading << "\" with " << foot.lines_under
                << " line(s) under it\n";
      ++found;
    }
  }
  std::cout << pdfs.size() << " files, " << found << " headings at a page's foot\n";
  return found > 0 ? 1 : 0;
}
