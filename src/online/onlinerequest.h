// The online request: a typed code names a class and a person; the class's two tables are
// downloaded, checked, derived and taken over, and the reports the code asks for are listed.
//
// The request is staged: both bodies are fetched and parsed into fresh grids and checked before
// anything of the state changes, so a failed request leaves the previous class, its grids and
// the model as they were, the mark counts included.
#pragma once

#include <array>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "classdata/classstate.h"
#include "platform/httpclient.h"

namespace online {

// The one message of every failed request (two blanks before "или").
inline constexpr std::string_view kRequestFailedMessage =
    "Проверьте правильность введенных данных  или соединение с интернет";

enum class ReportKind {
  PupilText,        // a pupil key matched a row: pupil text report
  PupilIndividual,  // a pupil number code: individual pupil report
  Attestation,      // a teacher key matched a subject: attestation report
};

// One report to open. Collected from the tables as downloaded, before any report opens.
struct ReportMatch {
  ReportKind kind = ReportKind::PupilText;
  // Pupil reports: column 0 of the pupil's row of GridOnLinePup as downloaded.
  std::string pupil_key;
  // Pupil reports: the pupil number key of that row. Two pupils may share a key; this tells
  // their rows apart (a class in which two rows share both is refused). Empty: the first row of
  // the key.
  std::string pupil_number_key;
  // Pupil reports: the row in GridOnLinePup as downloaded (sorted by key). PrepareForReport
  // finds the row again by key and pupil number key.
  int pupil_row = 0;
  // Attestation: the subject's row of GridOnLinePrep (1..10), its number from column 23 (the
  // new CurSubject) and the text of its column 0, which the report window writes into cell
  // (0, 0) of its AdvStringGrid5.
  int subject_row = 0;
  int subject = 0;
  std::string subject_name;
};

struct OnlineRequestResult {
  // True when the class was downloaded, checked and taken over (even if nothing matched).
  bool loaded = false;
  // The reports to open, in this order.
  std::vector<ReportMatch> matches;
  // When not empty, show it in a message box once the reports are opened: kRequestFailedMessage
  // for a failed request or a request that matched nothing.
  std::string message;
  // The ten teacher keys of the downloaded teachers' table (slot 0 unused); empty when the
  // request did not get that far.
  std::array<std::string, 11> teacher_keys{};
};

// The check of every downloaded body before anything reads or shows it: at most
// kMaxGridTextBytes (gridtext.h). Throws platform::HttpError.
void CheckDownloadedBody(std::string_view body);

// Runs the request for the typed `code` (the text of the entry field, taken exactly as typed):
// checks and decodes it, loads the grade's norms into state.norms and state.Grid_Pred0, GETs
// "<server>/ZEV/<region>/<school>/<ClassCode>.17p" and ".17s" through `http` (every segment
// percent-encoded), both within one deadline of `time_limit` from the start of the request,
// derives the class values and matches the person part. A pupils' table in
// which two rows share both the key and the pupil number key is refused. On success the model
// holds the new class, with DataVersion, CurrentPupil, PupilKey, PupilNames, CurSubject and the
// teachers' table copy (PrepOL) as left by the last match. `class_letter_list` is the text of the
// window's hidden class-letter list (OnLineClassLetter). Never throws for bad input or a failed
// download: the result carries the message instead.
OnlineRequestResult OnLineFetch(classdata::ClassState& state, platform::HttpClient& http,
                                const std::string& code,
                                const std::string& class_letter_list = "",
                                const std::string& server = platform::ServerBaseUrl(),
                                std::chrono::milliseconds time_limit = platform::kRequestTimeLimit);

// Sets the model for one report right before its window builds: DataVersion := 4; for a pupil
// report PupilKey, PupilNames[r] and CurrentPupil := r of the pupil's row r, found again by key
// and pupil number key; for an attestation CurSubject; then the teachers' table copy (PrepOL).
// The caller then builds the teacher table (BuildGraf) for an attestation report, or runs
// NativDate for an individual report. Throws std::runtime_error when the pupil's row is gone (a
// later request replaced the class).
void PrepareForReport(classdata::ClassState& state, const ReportMatch& match);

// The pupil report that a window without a pupil of its own opens (the pupils' window's menus):
// about the chosen pupil, the one of GridOnLinePup row CurrentPupil whom the reports' own
// preparation takes, named by his key and pupil number key (PupilKey is emptied whenever the
// main window is activated, and twins share a key). With no such row: PupilKey alone.
ReportMatch ChosenPupilReport(const classdata::ClassState& state, ReportKind kind);

}  // namespace online
