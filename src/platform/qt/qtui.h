// The Ui services on Qt: message boxes, file and print dialogs, quitting, the desktop opener.
#pragma once

#include <string>

#include "platform/ui.h"

class QWidget;

namespace platform::qt {

class QtUi : public Ui {
 public:
  explicit QtUi(std::string program_folder) : program_folder_(std::move(program_folder)) {}

  void InfoMessage(const std::string& text) override;
  void ErrorMessage(const std::string& title, const std::string& text) override;
  bool RunDialog(DialogRequest& request) override;
  void TerminateApplication() override;
  void HaltProgram() override;
  bool Ending() const override { return ending_; }
  bool OpenDocument(const std::string& target) override;
  bool OpenWrittenDocument(const std::string& path) override;

  const std::string& ProgramFolder() const { return program_folder_; }

 private:
  std::string program_folder_;
  bool ending_ = false;
};

}  // namespace platform::qt
