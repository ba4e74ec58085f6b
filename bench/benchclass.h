// The reports the benchmarks open, each on a generated class of a given size fetched by the
// code that opens it (a pupil's key, his number code, a subject teacher's key), and their core
// builds: the document model alone, without Qt.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "classdata/classstate.h"
#include "classdata/technical.h"
#include "fixtures/fetchedclass.h"
#include "grids/stringgrid.h"
#include "pupilreports/pupiltextprep.h"
#include "reportdoc/reportdocument.h"
#include "reportmodel/richdocument.h"
#include "views/pupilnamegrids.h"

namespace bench {

enum class Report { kPupilText, kIndividual, kAttestation, kClass, kSpecialisation };

inline constexpr std::array<Report, 5> kReports = {Report::kPupilText, Report::kIndividual, Report::kAttestation,
                                                   Report::kClass, Report::kSpecialisation};
// The class sizes every benchmark runs at: the smallest, a usual and the largest class.
inline constexpr std::array<int, 3> kPupilCounts = {1, 31, 99};

// "pupil_text", "individual", "attestation", "class", "specialisation".
std::string_view ReportName(Report report);

// A generated class fetched by the code that opens `report`. `fetched.state` holds the class as
// the online request left it (for the class and specialisation reports also as the file road
// would: every pupil's exam values and names in the matrix grids).
struct BenchClass {
  Report report = Report::kPupilText;
  fixtures::FetchedClass fetched;
  classdata::TechnicalIndicators tech;
  // The teachers' table copy that the attestation report's opener builds.
  grids::StringGrid teacher_copy;
  grids::StringGrid names_old{112, 100};
  grids::StringGrid names_new{139, 100};

  views::PupilNameGrids Names() const { return {&names_old, &names_new}; }
  // The pupil of the pupil reports, as the request matched him.
  pupilreports::PupilMatch Pupil() const;
  const std::string& SubjectName() const { return fetched.matches.at(0).subject_name; }
};

std::unique_ptr<BenchClass> FetchClass(Report report, int pupils);

// What the opener does on `state` (a copy of the fetched class) right before the report's
// window is made: prepares the model for the match and, for an attestation, builds the
// teachers' table copy.
void PrepareForReport(BenchClass& c, classdata::ClassState& state);

// A report built by its core alone.
class CoreReport {
 public:
  virtual ~CoreReport() = default;
  virtual const reportdoc::ReportViews& Views() const = 0;
};

// Prepares `state` and builds the report's document model on it, as its window's first show
// does. `program_folder` holds media/pict.
std::unique_ptr<CoreReport> BuildReport(BenchClass& c, classdata::ClassState& state,
                                        const std::string& program_folder);

// The same items appended to a fresh document: the plain cost of writing the document out.
reportmodel::RichDocument ReplayDocument(const reportmodel::RichDocument& doc);

}  // namespace bench
