// The attestation report window: contents on the left over the dark background with the link
// list and "Выйти" below, the report beside it, and the menu "Добавить дополнительная
// информацию" (disabled), "Печать", "Выход", "Выход из программы". Each instance reports on the
// teacher of the subject that CurSubject names when it is first shown; the document is built
// once, then.
#pragma once

#include <memory>
#include <string>

#include "classdata/classstate.h"
#include "classdata/technical.h"
#include "platform/qt/filename.h"
#include "platform/ui.h"
#include "reportdoc/ui/reportwindow.h"
#include "teacherreports/attestationreport.h"

class QAction;
class QComboBox;
class QPushButton;

namespace teacherreports::ui {

class TForm_Atestat : public reportdoc::ui::ReportWindowFor<AtestatReport> {
  Q_OBJECT
 public:
  static constexpr int kMinWidth = 1290;
  static constexpr int kMinHeight = 800;

  // `subject_name` is column 0 of the subject's teachers' table row, written into the teacher
  // table's corner. The model must be prepared for the subject (online::PrepareForReport) and
  // the teacher table built (BuildGraf) before the window is shown.
  TForm_Atestat(classdata::ClassState& state, platform::Ui& ui, classdata::TechnicalIndicators& tech,
                std::string subject_name, QWidget* parent = nullptr);
  ~TForm_Atestat() override;

  // The program folder whose media/pict holds the report's pictures (default: the executable's).
  void SetProgramFolder(const QString& folder) { report_->SetProgramFolder(platform::qt::PathFromQt(folder)); }

  // Handlers.
  void FormShow() override;
  void ComboBoxSitsChange(int index);
  void AdvGlassButtonExitClick();
  void N4Click();

  QComboBox* ComboBoxSits() const { return combo_sits_; }
  QPushButton* ExitButton() const { return button_exit_; }
  QAction* AddInformationItem() const { return n2_; }

 private:
  QComboBox* combo_sits_ = nullptr;
  QPushButton* button_exit_ = nullptr;
  QPushButton* button_prezent_ = nullptr;
  QAction* n2_ = nullptr;
};

}  // namespace teacherreports::ui
