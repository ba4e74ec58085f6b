// The individual pupil report window: contents on the left, the report beside it, and the menu
// "Добавить дополнительная информацию" (disabled), "Печать", "Выход", "Выход из программы".
// Each instance reports on its own pupil; the document is built once, when the window is first
// shown, and closing only hides the window.
#pragma once

#include <memory>

#include "classdata/classstate.h"
#include "platform/qt/filename.h"
#include "platform/ui.h"
#include "pupilreports/pupilindreport.h"
#include "reportdoc/ui/reportwindow.h"

namespace pupilreports::ui {

class TForm_Pup_Ind : public reportdoc::ui::ReportWindowFor<PupIndReport> {
  Q_OBJECT
 public:
  static constexpr int kWidth = 1425;
  static constexpr int kHeight = 880;

  // `match` names the pupil (key and pupil number key) and the typed code. The model must be prepared
  // for him (online::PrepareForReport); NativDate() then copies his row before the first show.
  TForm_Pup_Ind(classdata::ClassState& state, platform::Ui& ui, PupilMatch match, QWidget* parent = nullptr);
  ~TForm_Pup_Ind() override;

  void SetProgramFolder(const QString& folder) { report_->SetProgramFolder(platform::qt::PathFromQt(folder)); }

  // Handlers.
  void NativDate();
  void FormShow() override;
  void N3Click();
  void N4Click();
};

}  // namespace pupilreports::ui
