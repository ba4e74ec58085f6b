// Writes what every code of the sample classes opens, as text, into a folder: for each code the
// request's outcome and, for each report it opens, the document, the contents, every chart's
// settings and points in order, every grid's cells and the print title. Two such folders, made
// before and after a change, compare with `diff -r` (tools/dump-reports).
//
// Every pupil key, pupil number key and teacher key of each class is a code; each code runs on a
// fresh program state, so that the dump does not depend on the order of the codes. A class whose
// tables the program refuses is dumped as the user meets it (each code's request refused), with
// the readers' reason in refused.txt. Besides the classes of samples/, a few generated classes
// (one pupil, 60 and 99 pupils) are dumped too. The reports take their pictures from the program
// folder, as the program does.
#include <exception>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "classdata/classstate.h"
#include "fixtures/classgenerator.h"
#include "fixtures/reportruns.h"
#include "online/gridtext.h"
#include "online/onlinerequest.h"
#include "online/onlinetables.h"
#include "platform/numbertext.h"
#include "platform/recordingui.h"
#include "reportmodel/richdocument.h"

namespace fs = std::filesystem;

namespace {

struct DumpedClass {
  std::string name;  // folder name in the dump
  std::string class_code;
  std::string prep_body;
  std::string pup_body;
};

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// The classes served from samples/: ZEV/<region>/<school>/<class code>.17p and .17s.
std::vector<DumpedClass> SampleClasses(const fs::path& samples) {
  std::vector<DumpedClass> classes;
  std::set<fs::path> preps;
  for (const auto& entry : fs::recursive_directory_iterator(samples / "ZEV"))
    if (entry.path().extension() == ".17p") preps.insert(entry.path());
  for (const fs::path& prep : preps) {
    fs::path pup = prep;
    pup.replace_extension(".17s");
    const std::string code = prep.stem().string();
    classes.push_back({"sample-" + code, code, ReadBytes(prep), ReadBytes(pup)});
  }
  return classes;
}

std::vector<DumpedClass> GeneratedClasses() {
  std::vector<DumpedClass> classes;
  for (const int pupils : {1, 60, 99}) {
    fixtures::ClassSpec spec;
    spec.seed = 7000u + static_cast<unsigned>(pupils);
    spec.pupils = pupils;
    const fixtures::GeneratedClass gen = fixtures::GenerateClass(spec);
    classes.push_back({"generated-" + platform::IntegerText(pupils), gen.class_code, gen.prep_body, gen.pup_body});
  }
  return classes;
}

// Why the program refuses the class's tables as its readers take them in (a number cell that
// holds "nan", say), or "" when it takes them.
std::string TablesRefusal(const DumpedClass& c) {
  try {
    grids::StringGrid grid;
    online::GetPrep(c.prep_body, grid);
    online::GetPup(c.pup_body, grid);
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

// A table's cells as text, whatever they hold; no cells when the body is no grid text at all.
grids::StringGrid TextGrid(std::string_view body) {
  grids::StringGrid grid;
  try {
    online::ParseGridText(body, grid);
  } catch (const std::exception&) {
    grid = {};
  }
  return grid;
}

// Every code the class's tables name: each pupil's key and pupil number key, each subject's
// teacher key; in table order, each once. The tables are read as text, not through the request's
// checks, so that a class the program refuses still has its codes and each code's request shows
// the refusal the user meets. A code that its cells cannot make (a pupil number that is no
// integer, a teacher key with an empty cell) is left out.
std::vector<std::string> ClassCodes(const DumpedClass& c) {
  std::vector<std::string> codes;
  std::set<std::string> seen;
  auto add = [&](const std::function<std::string()>& person_key) {
    try {
      std::string code = c.class_code + person_key();
      if (seen.insert(code).second) codes.push_back(std::move(code));
    } catch (const std::exception&) {
    }
  };
  const grids::StringGrid pup = TextGrid(c.pup_body);
  for (int r = 1; r < pup.RowCount(); ++r) add([&] { return pup.Cell(online::kPupKey, r); });
  for (int r = 1; r < pup.RowCount(); ++r) add([&] { return online::PupilNumberKey(pup, r); });
  const grids::StringGrid prep = TextGrid(c.prep_body);
  for (size_t s = 1; s <= static_cast<size_t>(classdata::kSubjects); ++s)
    add([&] { return online::TeacherKeys(prep)[s]; });
  return codes;
}

std::string GridCells(const grids::StringGrid& grid) {
  std::string out;
  for (int r = 0; r < grid.RowCount(); ++r) {
    for (int c = 0; c < grid.ColCount(); ++c) {
      if (c > 0) out += '\t';
      out += grid.Cell(c, r);
    }
    out += '\n';
  }
  return out;
}

void DumpReport(const fs::path& folder, const reportdoc::ReportViews& views, const std::string& title) {
  fs::create_directories(folder);
  WriteText(folder / "document.txt", views.RichView1.dump());
  WriteText(folder / "contents.txt", views.rvTop.dump());
  WriteText(folder / "title.txt", title + "\n");
  std::string charts;
  std::string grids;
  int item_no = 0;
  for (const reportmodel::DocumentItem& item : views.RichView1.Items()) {
    if (item.chart) charts += "item " + platform::IntegerText(item_no) + "\n" + item.chart->dump() + "\n";
    if (item.grid)
      grids += "item " + platform::IntegerText(item_no) + " " + platform::IntegerText(item.grid->grid.ColCount()) +
               "x" + platform::IntegerText(item.grid->grid.RowCount()) + "\n" + GridCells(item.grid->grid) + "\n";
    ++item_no;
  }
  WriteText(folder / "charts.txt", charts);
  WriteText(folder / "grids.txt", grids);
}

void DumpCode(const fs::path& out, const DumpedClass& c, const std::string& code, const std::string& program_folder) {
  const fs::path folder = out / c.name / code;
  fs::create_directories(folder);
  classdata::ClassState state;
  platform::RecordingUi ui;
  fixtures::ServedBodies http(c.prep_body, c.pup_body);
  const online::OnlineRequestResult result = online::OnLineFetch(state, http, code, "", "http://127.0.0.1:1");
  std::string request = "loaded " + std::string(result.loaded ? "yes" : "no") + "\nmessage " + result.message + "\n";
  int n = 0;
  for (const online::ReportMatch& match : result.matches) {
    ++n;
    const std::string who = match.kind == online::ReportKind::Attestation
                                ? platform::IntegerText(match.subject)
                                : match.pupil_key;
    const std::string name = platform::IntegerText(n) + "-" + fixtures::ReportKindName(match.kind) + "-" + who;
    request += "report " + name + "\n";
    const size_t before = ui.messages.size();
    try {
      fixtures::BuildMatchedReport(state, ui, match, code, nullptr,
                                   [&](const reportdoc::ReportViews& views, const std::string& title) {
                                     DumpReport(folder / name, views, title);
                                   },
                                   program_folder);
    } catch (const std::exception& e) {
      request += "  error " + std::string(e.what()) + "\n";
    }
    for (size_t i = before; i < ui.messages.size(); ++i) request += "  message " + ui.messages[i] + "\n";
  }
  WriteText(folder / "request.txt", request);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: " << argv[0] << " SAMPLES_FOLDER PROGRAM_FOLDER OUT_FOLDER\n";
    return 2;
  }
  const fs::path samples = argv[1];
  const std::string program_folder = argv[2];
  const fs::path out = argv[3];
  try {
    std::vector<DumpedClass> classes = SampleClasses(samples);
    for (DumpedClass& c : GeneratedClasses()) classes.push_back(std::move(c));
    int codes = 0;
    for (const DumpedClass& c : classes) {
      // No window shows the readers' reason; the dump keeps it beside the refused requests.
      if (const std::string refusal = TablesRefusal(c); !refusal.empty()) {
        fs::create_directories(out / c.name);
        WriteText(out / c.name / "refused.txt", refusal + "\n");
        std::cout << c.name << " refused: " << refusal << "\n";
      }
      for (const std::string& code : ClassCodes(c)) {
        DumpCode(out, c, code, program_folder);
        ++codes;
      }
    }
    std::cout << "dumped " << codes << " codes of " << classes.size() << " classes\n";
  } catch (const std::exception& e) {
    std::cerr << "dump-reports: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
