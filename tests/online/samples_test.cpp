// The sample classes of samples/ are the generator's output, and every code that
// samples/README.md lists opens the reports it names. Run with TALVERIA_WRITE_SAMPLES=1 to
// write the sample files again (and print the codes that the README lists), and with
// TALVERIA_SAMPLE_SERVER=http://127.0.0.1:8017 to ask a running tools/serve-samples.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>

#include "common/usertexts.h"
#include "fixtures/classgenerator.h"
#include "online/onlinerequest.h"
#include "online/onlinetables.h"
#include "platform/curlhttpclient.h"
#include "platform/numbertext.h"
#include "testserver.h"

namespace {

// TALVERIA_SOURCE_DIR comes from the build, so the test reads the checked-in samples and not a
// copy.
const std::string kSamples = std::string(TALVERIA_SOURCE_DIR) + "/samples";

// Binary mode keeps line endings, so the comparison is byte for byte. A missing file reads as an
// empty string and fails the comparison.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Blanks go first, then one pair of enclosing backquotes, so " `620045921234` " becomes
// "620045921234". Blanks inside the quotes stay.
std::string Trim(std::string s) {
  s = platform::TrimBlanks(s);
  if (s.size() >= 2 && s.front() == '`' && s.back() == '`') s = s.substr(1, s.size() - 2);
  return s;
}

// Prints the codes of a class in the README's table form.
void PrintCodes(const fixtures::GeneratedClass& gen) {
  // Each class contributes rows in this order: the first pupil's key as a pupil text code, the
  // second pupil's number code as an individual code, then one attestation row per subject whose
  // teacher key is not "0000". The subject's name is taken from row 0 of the prep grid.
  std::cout << "| `" << gen.class_code + gen.pupil_keys[0] << "` | pupil text | " << gen.pupil_keys[0] << " |\n";
  std::cout << "| `" << gen.pupil_number_codes[1] << "` | individual | " << gen.pupil_keys[1] << " |\n";
  for (int s = 1; s <= 10; ++s)
    if (gen.teacher_keys[static_cast<size_t>(s)] != "0000")
      std::cout << "| `" << gen.class_code + gen.teacher_keys[static_cast<size_t>(s)] << "` | attestation | " << s
                << " " << gen.prep.Cell(0, s) << " |\n";
}

TEST(Samples, AreTheGeneratorsOutput) {
  // The files are written before they are compared, so a writing run passes against what it has
  // just written.
  const bool write = std::getenv("TALVERIA_WRITE_SAMPLES") != nullptr;
  for (const fixtures::ClassSpec& spec : fixtures::SampleClassSpecs()) {
    const fixtures::GeneratedClass gen = fixtures::GenerateClass(spec);
    if (write) {
      fixtures::WriteServedFiles(gen, kSamples);
      PrintCodes(gen);
    }
    EXPECT_EQ(ReadBytes(kSamples + "/" + gen.PrepPath()), gen.prep_body) << gen.PrepPath();
    EXPECT_EQ(ReadBytes(kSamples + "/" + gen.PupPath()), gen.pup_body) << gen.PupPath();
  }
}

struct ReadmeRow {
  std::string code;
  std::string report;
  std::vector<std::string> expected;
};

// Rows of the README's code table: | `code` | report | expected, comma-separated |
std::vector<ReadmeRow> ReadmeCodes() {
  std::ifstream in(kSamples + "/README.md");
  std::vector<ReadmeRow> rows;
  std::string line;
  while (std::getline(in, line)) {
    // Only rows opening with a backquoted cell are code rows, so the header and separator lines
    // are skipped.
    if (line.rfind("| `", 0) != 0) continue;
    std::vector<std::string> cells;
    // Dropping the leading pipe makes the code the first cell. getline yields no empty cell after
    // the trailing pipe.
    std::stringstream ss(line.substr(1));
    std::string cell;
    while (std::getline(ss, cell, '|')) cells.push_back(Trim(cell));
    if (cells.size() < 3) continue;
    ReadmeRow row{cells[0], cells[1], {}};
    std::stringstream items(cells[2]);
    std::string item;
    // Blank items are dropped, so an empty expected column means the code must bring no matches.
    while (std::getline(items, item, ','))
      if (!Trim(item).empty()) row.expected.push_back(Trim(item));
    rows.push_back(row);
  }
  return rows;
}

std::string KindName(online::ReportKind kind) {
  switch (kind) {
    case online::ReportKind::PupilText: return "pupil text";
    case online::ReportKind::PupilIndividual: return "individual";
    case online::ReportKind::Attestation: return "attestation";
  }
  // Reached only for a value outside the enum. "?" never equals a README report name.
  return "?";
}

TEST(Samples, EveryCodeOfTheReadmeOpensItsReports) {
  const auto rows = ReadmeCodes();
  ASSERT_GE(rows.size(), 4u);
  // TALVERIA_SAMPLE_SERVER=http://127.0.0.1:8017 asks a running tools/serve-samples instead.
  testing_online::TestServer server;
  server.Mount(kSamples);
  const char* outside = std::getenv("TALVERIA_SAMPLE_SERVER");
  // The in-process server mounts the samples folder, and the environment variable only replaces
  // the base URL the fetch uses.
  const std::string base = outside != nullptr ? std::string(outside) : server.BaseUrl();
  platform::CurlHttpClient http;
  classdata::ClassState state;
  std::set<std::string> kinds;
  for (const ReadmeRow& row : rows) {
    state.model.PupilKey.clear();  // the window is activated again between requests
    const auto result = online::OnLineFetch(state, http, row.code, "", base);
    kinds.insert(row.report);
    // A "none" row must fail with the one request-failed text and bring no match.
    if (row.report == "none") {
      EXPECT_TRUE(result.matches.empty()) << row.code;
      EXPECT_EQ(result.message, usertexts::kRequestFailed) << row.code;
      continue;
    }
    EXPECT_TRUE(result.loaded) << row.code;
    EXPECT_EQ(result.message, "") << row.code;
    ASSERT_EQ(result.matches.size(), row.expected.size()) << row.code;
    for (size_t i = 0; i < row.expected.size(); ++i) {
      const online::ReportMatch& m = result.matches[i];
      EXPECT_EQ(KindName(m.kind), row.report) << row.code;
      // Matches are compared in order. Attestations must match "subject number, blank, subject
      // name", and the other kinds must match the pupil key.
      if (m.kind == online::ReportKind::Attestation)
        EXPECT_EQ(row.expected[i], platform::IntegerText(m.subject) + " " + m.subject_name) << row.code;
      else
        EXPECT_EQ(row.expected[i], m.pupil_key) << row.code;
    }
  }
  // Each of the four report kinds must appear in the README at least once.
  EXPECT_EQ(kinds, (std::set<std::string>{"pupil text", "individual", "attestation", "none"}));
}

}  // namespace
