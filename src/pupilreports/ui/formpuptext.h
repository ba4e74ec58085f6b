// The pupil text report window: contents on the left, the report beside it, "Выйти",
// "Презентация" and the link list below, and the menu "Печать", "Выход", "Выход из программы".
// Each instance reports on its own pupil; the document is built once, when the window is first
// shown.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "classdata/classstate.h"
#include "platform/qt/filename.h"
#include "platform/ui.h"
#include "pupilreports/pupiltextreport.h"
#include "reportdoc/ui/reportwindow.h"

class QComboBox;
class QPushButton;
class QAction;

namespace pupilreports::ui {

class TForm_Pup_Text : public reportdoc::ui::ReportWindowFor<PupTextReport> {
  Q_OBJECT
 public:
  static constexpr int kMinWidth = 1290;
  static constexpr int kMinHeight = 800;

  // `match` names the pupil (key and pupil number key, as the online request matched him) and the
  // code typed in the main window. The model must be prepared for him (online::PrepareForReport).
  TForm_Pup_Text(classdata::ClassState& state, platform::Ui& ui, PupilMatch match, QWidget* parent = nullptr);
  ~TForm_Pup_Text() override;

  // The program folder whose media/pict holds the report's pictures (default: the executable's).
  void SetProgramFolder(const QString& folder) { report_->SetProgramFolder(platform::qt::PathFromQt(folder)); }
  // What "Презентация" opens; until the slide show is wired the button does nothing.
  void SetPresentationOpener(std::function<void()> open) { presentation_ = std::move(open); }

  // Handlers.
  void FormShow() override;
  void ComboBoxSitsChange(int index);
  void AdvGlassButPrezentClick();
  void AdvGlassButtonExitClick();

  QComboBox* ComboBoxSits() const { return combo_sits_; }
  QPushButton* ExitButton() const { return button_exit_; }
  QPushButton* PresentationButton() const { return button_prezent_; }

 private:
  QComboBox* combo_sits_ = nullptr;
  QPushButton* button_exit_ = nullptr;
  QPushButton* button_prezent_ = nullptr;
  std::function<void()> presentation_;
};

}  // namespace pupilreports::ui
