// The services the core asks of the user interface: message boxes, dialogs, ending the program
// and opening documents. The Qt side implements it; tests use RecordingUi.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct DialogRequest {
  enum class Kind { OpenFile, Print };
  Kind kind = Kind::OpenFile;
  std::string title;
  std::string filter;  // file dialogs: "Описание (*.ext)", several joined by ";;"
  int filter_index = 0;  // the filter chosen when the dialog opens
  bool multiple = false;  // open dialogs: several files may be chosen
  std::string path;    // the chosen file (the first one), set when the dialog is confirmed
  std::vector<std::string> paths;  // every chosen file, set when the dialog is confirmed
};

class Ui {
 public:
  virtual ~Ui() = default;
  // A modal message box with an OK button.
  virtual void InfoMessage(const std::string& text) = 0;
  // A modal message box with an error icon, an OK button and its own title.
  virtual void ErrorMessage(const std::string& title, const std::string& text) {
    (void)title;
    InfoMessage(text);
  }
  // Runs a file or print dialog modally; true when the user confirms it. An open dialog gives the
  // files chosen by their bytes; a choice that cannot be told from another file of the same shown
  // name throws FileReadError ("Не удается открыть файл <path>").
  virtual bool RunDialog(DialogRequest& request) = 0;
  // Ends the message loop after the current message.
  virtual void TerminateApplication() = 0;
  // Ends the process at once.
  virtual void HaltProgram() = 0;
  // True once an exit has asked the program to end: windows that only hide on closing close
  // then, and the slide show stops waiting instead of handling further messages.
  virtual bool Ending() const { return false; }
  // Opens a web page or a document in the desktop's default program; false when the target is
  // refused (see IsOpenableTarget) or nothing could open it.
  virtual bool OpenDocument(const std::string& target) = 0;
  // Opens a document the program itself has just written for the user (an export) in the
  // desktop's default program, although it lies outside the program folder; false when it is
  // refused (see IsWrittenDocument) or nothing could open it.
  virtual bool OpenWrittenDocument(const std::string& path) = 0;
};

// Only http and https addresses and files under `program_folder` may be opened.
bool IsOpenableTarget(const std::string& target, const std::string& program_folder);

// A written document is opened only by its absolute path and only when that path is a regular
// file itself: a symbolic link put in its place is refused.
bool IsWrittenDocument(const std::string& path);

}  // namespace platform
