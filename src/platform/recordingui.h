// A Ui that records what the core asked of it, for tests.
#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace platform {

class RecordingUi : public Ui {
 public:
  std::vector<std::string> messages;
  std::vector<std::string> opened;
  std::vector<std::string> opened_written;  // documents opened through OpenWrittenDocument
  std::vector<DialogRequest> dialogs;
  // Answers for the next dialogs, in order: a path confirms, an empty text cancels. When none
  // is queued the dialog is cancelled. A dialog of several files takes the answer's lines as its
  // files.
  std::deque<std::string> dialog_answers;
  int terminated = 0;
  int halted = 0;
  std::string program_folder;

  void InfoMessage(const std::string& text) override { messages.push_back(text); }
  bool RunDialog(DialogRequest& request) override {
    dialogs.push_back(request);
    if (dialog_answers.empty()) return false;
    const std::string answer = dialog_answers.front();
    dialog_answers.pop_front();
    request.paths.clear();
    for (size_t start = 0; start < answer.size();) {
      const size_t end = request.multiple ? std::min(answer.find('\n', start), answer.size()) : answer.size();
      if (end > start) request.paths.push_back(answer.substr(start, end - start));
      start = end + 1;
    }
    request.path = request.paths.empty() ? std::string() : request.paths.front();
    return !request.path.empty();
  }
  void TerminateApplication() override { ++terminated; }
  void HaltProgram() override { ++halted; }
  bool Ending() const override { return terminated > 0 || halted > 0; }
  bool OpenDocument(const std::string& target) override {
    if (!IsOpenableTarget(target, program_folder)) return false;
    opened.push_back(target);
    return true;
  }
  bool OpenWrittenDocument(const std::string& path) override {
    if (!IsWrittenDocument(path)) return false;
    opened_written.push_back(path);
    return true;
  }
};

}  // namespace platform
