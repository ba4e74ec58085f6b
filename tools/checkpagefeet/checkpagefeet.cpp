// Lists the headings left at a page's foot in PDF files (tools/check-page-feet): on every page but
// the last, a heading with less than two lines of text, or a picture, under it. Exits 1 when
// there is one, 2 when a file can't be read.
#include <QCoreApplication>
#include <QString>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include "common/pagefeet.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) {
    std::cerr << "usage: " << argv[0] << " PDF_OR_FOLDER...\n";
    return 2;
  }
  std::set<fs::path> pdfs;
  for (int i = 1; i < argc; ++i) {
    if (fs::is_directory(argv[i])) {
      for (const auto& entry : fs::recursive_directory_iterator(argv[i]))
        if (entry.path().extension() == ".pdf") pdfs.insert(entry.path());
    } else {
      pdfs.insert(argv[i]);
    }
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
