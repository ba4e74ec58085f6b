#include "online/onlinerequest.h"

#include <algorithm>
#include <stdexcept>

#include "online/gridtext.h"
#include "online/onlinetables.h"
#include "online/pupilcode.h"
#include "platform/numbertext.h"
#include "platform/text.h"

namespace online {
namespace {

std::string TableUrl(const std::string& server, const PupilCodeParts& parts, const char* extension) {
  return server + "/ZEV/" + platform::PercentEncodeSegment(parts.region) + "/" +
         platform::PercentEncodeSegment(parts.school_text) + "/" +
         platform::PercentEncodeSegment(parts.class_code) + extension;
}

std::string Fetch(platform::HttpClient& http, const std::string& url, platform::HttpDeadline deadline) {
  std::string body = http.Get(url, deadline);
  CheckDownloadedBody(body);
  return body;
}

// A downloaded table whose counts are within `min`..`max` on each side, read into a fresh grid.
template <typename Reader>
grids::StringGrid ReadTable(const std::string& body, int min_cols, int max_cols, int min_rows,
                               int max_rows, Reader reader) {
  const GridTextCounts counts = ReadGridTextCounts(body);
  if (counts.cols < min_cols || counts.cols > max_cols || counts.rows < min_rows || counts.rows > max_rows)
    throw std::runtime_error("table counts out of range");
  grids::StringGrid grid;
  reader(body, grid);
  return grid;
}

// Everything that the matching and the teachers' table copy will parse, parsed once before the
// class is taken over, so that neither can fail half-way afterwards. The tables' numbers were
// checked as they arrived (CheckPrepNumbers, CheckPupNumbers); what is left to fail here is a
// blank cell where these need a number.
void CheckReadable(const grids::StringGrid& prep, const grids::StringGrid& pup, int pupil_count,
                   int class_number) {
  for (int c : {kPupClassHomeLoad, kPupClassAttention, kPupClassMark}) platform::ParseInteger(pup.Cell(c, 1));
  for (int r = 1; r <= pupil_count; ++r) platform::ParseInteger(pup.Cell(kPupNumber, r));
  for (int i = 1; i <= classdata::kSubjects; ++i) {
    if (!SubjectRowTaught(i, class_number)) continue;
    for (int c = 1; c <= 21; ++c) {
      if (c == 7) continue;
      if (c == 1 || c == 3 || c == 6) platform::ParseReal(prep.Cell(c, i));
      else platform::ParseInteger(prep.Cell(c, i));
    }
    platform::ParseInteger(prep.Cell(kPrepSubjectNumber, i));
  }
}

// Row r of a pupil report becomes the chosen pupil.
void ChoosePupil(classdata::ClassState& state, int row) {
  auto& m = state.model;
  m.PupilKey = state.GridOnLinePup.Cell(kPupKey, row);
  m.PupilNames[static_cast<size_t>(row)] = platform::CutToWidth(m.PupilKey, 12);
  m.CurrentPupil = row;
}

void ApplyMatch(classdata::ClassState& state, const ReportMatch& match, int pupil_row) {
  auto& m = state.model;
  if (match.kind == ReportKind::Attestation) m.CurSubject = match.subject;
  else ChoosePupil(state, pupil_row);
  m.DataVersion = 4;
  PrepOL(m, state.GridOnLinePrep, state.GridOnLinePup);
}

// Loading: the grade's norms and both tables are read into copies, derived and checked, then the
// new class is taken over whole. Throws on the first failure, the state then as it was. Returns
// the teacher keys of the teachers' table as downloaded.
std::array<std::string, 11> LoadClass(classdata::ClassState& state, platform::HttpClient& http,
                                      const PupilCodeParts& parts, const std::string& class_letter_list,
                                      const std::string& server, platform::HttpDeadline deadline) {
  classdata::ClassModel model = state.model;
  classdata::NationalNorms norms = state.norms;
  grids::StringGrid norm_grid = state.Grid_Pred0;

  // The marks are counted afresh for the new class; the class still open keeps its counts
  // until the new one is taken over.
  model.GradeCounts = {};
  model.OnLineClassLetter = class_letter_list;
  model.ClassLetterIndex = parts.letter_index;
  if (parts.letter_index >= 1 && parts.letter_index <= 9)
    model.ClassLetter = classdata::ClassLetter(parts.letter_index);
  if (parts.has_pupil_key) model.PupilKey = parts.pupil_key;
  model.ClassNumber = parts.grade;
  model.ClassGrade = parts.grade;
  classdata::LoadGradeNorms(norms, model.ClassNumber, state.use_1995_statistics);
  classdata::ShowGradeNorms(norms, model.ClassGrade, model.SubjectCount, norm_grid);

  // Both tables within the one deadline of the request.
  const std::string prep_body = Fetch(http, TableUrl(server, parts, ".17p"), deadline);
  grids::StringGrid prep = ReadTable(prep_body, kPrepColumns, kMaxGridTextSide, kPrepRows, kMaxGridTextSide, GetPrep);
  std::array<std::string, 11> teacher_keys = TeacherKeys(prep);
  const std::string pup_body = Fetch(http, TableUrl(server, parts, ".17s"), deadline);
  grids::StringGrid pup = ReadTable(pup_body, kPupColumns, kMaxGridTextSide, 2, classdata::kMaxPupils + 1, GetPup);

  DeriveArrival(model, pup);
  CheckReadable(prep, pup, model.PupilCount, model.ClassNumber);
  CheckPupilsDistinct(pup, model.PupilCount);

  state.model = std::move(model);
  state.norms = std::move(norms);
  state.Grid_Pred0 = std::move(norm_grid);
  state.GridOnLinePrep = std::move(prep);
  state.GridOnLinePup = std::move(pup);
  state.ClassChanged(parts.class_code);
  return teacher_keys;
}

// Matching: the person part of `code` against the tables taken over, as downloaded. Every match
// is applied in turn, so the model ends as the last report left it, and appended to `matches`.
// True when something matched; a pupil number code ends the matching at its one individual
// report.
bool MatchPerson(classdata::ClassState& state, const std::string& code, const PupilCodeParts& parts,
                 const std::array<std::string, 11>& teacher_keys, std::vector<ReportMatch>& matches) {
  auto& m = state.model;
  const auto& pup = state.GridOnLinePup;
  const auto& prep = state.GridOnLinePrep;
  bool matched = false;

  const std::string wanted_key = m.PupilKey;
  for (int r = 1; r <= m.PupilCount; ++r) {
    if (pup.Cell(kPupKey, r) != wanted_key) continue;
    ReportMatch match;
    match.kind = ReportKind::PupilText;
    match.pupil_key = pup.Cell(kPupKey, r);
    match.pupil_number_key = PupilNumberKey(pup, r);
    match.pupil_row = r;
    ApplyMatch(state, match, r);
    matches.push_back(std::move(match));
    matched = true;
  }

  for (int r = 1; r <= m.PupilCount; ++r) {
    const std::string number_key = PupilNumberKey(pup, r);
    m.PupilNumberKeys[static_cast<size_t>(r)] = number_key;
    if (code != parts.class_code + number_key) continue;
    ReportMatch match;
    match.kind = ReportKind::PupilIndividual;
    match.pupil_key = pup.Cell(kPupKey, r);
    match.pupil_number_key = number_key;
    match.pupil_row = r;
    ApplyMatch(state, match, r);
    matches.push_back(std::move(match));
    return true;  // one individual report ends the request
  }

  for (int i = 1; i <= classdata::kSubjects; ++i) {
    if (!SubjectRowTaught(i, m.ClassNumber)) continue;
    if (teacher_keys[static_cast<size_t>(i)] != parts.teacher_part) continue;
    ReportMatch match;
    match.kind = ReportKind::Attestation;
    match.subject_row = i;
    match.subject = platform::ParseInteger(prep.Cell(kPrepSubjectNumber, i));
    match.subject_name = prep.Cell(0, i);
    ApplyMatch(state, match, 0);
    matches.push_back(std::move(match));
    matched = true;
  }
  return matched;
}

}  // namespace

void CheckDownloadedBody(std::string_view body) {
  if (body.size() > kMaxGridTextBytes)
    throw platform::HttpError("the body exceeds " + std::to_string(kMaxGridTextBytes) + " bytes");
}

OnlineRequestResult OnLineFetch(classdata::ClassState& state, platform::HttpClient& http,
                                const std::string& code, const std::string& class_letter_list,
                                const std::string& server, std::chrono::milliseconds time_limit) {
  const platform::HttpDeadline deadline = platform::RequestDeadline(time_limit);
  OnlineRequestResult result;
  const auto failed = [&result] {
    result.message = std::string(kRequestFailedMessage);
    return result;
  };
  if (platform::CharCount(code) < static_cast<size_t>(kMinCodeLength)) return failed();
  const std::optional<PupilCodeParts> parts = DecodePupilCode(code);
  if (!parts) return failed();

  try {
    result.teacher_keys = LoadClass(state, http, *parts, class_letter_list, server, deadline);
  } catch (const std::exception&) {
    return failed();
  }
  result.loaded = true;

  bool matched = false;
  try {
    matched = MatchPerson(state, code, *parts, result.teacher_keys, result.matches);
  } catch (const std::exception&) {
    return failed();
  }
  if (!matched) return failed();
  return result;
}

void PrepareForReport(classdata::ClassState& state, const ReportMatch& match) {
  int row = 0;
  if (match.kind != ReportKind::Attestation) {
    row = FindPupilRow(state.GridOnLinePup, state.model.PupilCount, match.pupil_key, match.pupil_number_key);
    if (row < 0) throw std::runtime_error("Учащийся " + match.pupil_key + " не найден в таблице класса");
  }
  ApplyMatch(state, match, row);
}

ReportMatch ChosenPupilReport(const classdata::ClassState& state, ReportKind kind) {
  ReportMatch match;
  match.kind = kind;
  const auto& m = state.model;
  const grids::StringGrid& pup = state.GridOnLinePup;
  const int row = m.CurrentPupil;
  if (row < 1 || row > m.PupilCount || row >= pup.RowCount()) {
    match.pupil_key = m.PupilKey;
    return match;
  }
  match.pupil_key = pup.Cell(kPupKey, row);
  match.pupil_row = row;
  try {
    match.pupil_number_key = PupilNumberKey(pup, row);
  } catch (const platform::ConversionError&) {
    // No number key: the first row of the key.
  }
  return match;
}

}  // namespace online
