// Not a benchmark: what the benchmarks' reports draw, written out so that a change made to draw
// faster can be checked to draw the same. For each report with charts at 1, 31, 60 and 99 pupils
// (or the counts given) it prints the document to a PDF file, as "Печать" prints it right after
// the window opened, and writes every chart's recorded picture (QPicture data) with a list of
// their sizes and digests. Two folders, written before and after a change, compare with
// `diff -r` (the pictures) and with the PDFs' page images (`pdftoppm -r 80 -png`).
//   build-bench/bench/bench_pictures_dump OUT [PUPILS...]
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPicture>

#include <cstdio>
#include <vector>

#include "benchclass.h"
#include "ui/reportwindows.h"

namespace {

using bench::Report;

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool DumpReport(Report which, int pupils, const QDir& out) {
  const QString name = QString::fromStdString(std::string(bench::ReportName(which))) + "-" + QString::number(pupils);
  auto c = bench::FetchClass(which, pupils);
  classdata::ClassState state = c->fetched.state;
  bench::ui::OpenedReport opened = bench::ui::OpenReport(*c, state);
  bool ok = opened.print_to_pdf(out.filePath(name + ".pdf"));
  QByteArray list;
  int n = 0;
  for (const bench::ui::ChartPicture& p : bench::ui::ChartPicturesOf(*opened.window)) {
    const QByteArray data(p.picture->data(), static_cast<int>(p.picture->size()));
    const QString file = QString("%1-%2.pic").arg(name).arg(n++, 3, 10, QChar('0'));
    ok = WriteFile(out.filePath(file), data) && ok;
    list += file.toUtf8() + " " + QByteArray::number(p.size.width()) + "x" + QByteArray::number(p.size.height()) +
            " " + QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex() + "\n";
  }
  return WriteFile(out.filePath(name + ".txt"), list) && ok;
}

}  // namespace

int main(int argc, char** argv) {
  // The benchmarks' screen (see qtbenchmain.cpp): 1920 × 1080 at 96 dpi.
  const char* const screen = "/tmp/talveria-pictures-screen.json";
  QFile config(screen);
  if (config.open(QIODevice::WriteOnly)) {
    config.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                 R"( "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})");
    config.close();
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + screen);
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT [PUPILS...]\n", argv[0]);
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(out.path())) return 1;
  std::vector<int> counts;
  for (int i = 2; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
  if (counts.empty()) counts = {1, 31, 60, 99};
  bool ok = true;
  for (Report which : {Report::kPupilText, Report::kIndividual, Report::kAttestation, Report::kClass}) {
    for (int pupils : counts) ok = DumpReport(which, pupils, out) && ok;
  }
  return ok ? 0 : 1;
}
