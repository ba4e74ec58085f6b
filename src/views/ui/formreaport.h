// The class report window "ОТЧЕТ": contents on the left over the dark background, the document
// beside it, and the menu "Печать", "Выход". Each opening makes a new instance, which builds its
// document once, when it is first shown; closing only hides it.
#pragma once

#include <QString>
#include <memory>

#include "classdata/classstate.h"
#include "platform/qt/filename.h"
#include "platform/ui.h"
#include "reportdoc/ui/reportwindow.h"
#include "views/classreport.h"

class QAction;

namespace views::ui {

class TForm_Reaport : public reportdoc::ui::ReportWindowFor<ClassReport> {
  Q_OBJECT
 public:
  // Client area of the form: contents 421 wide, the document 900.
  static constexpr int kClientWidth = 1351;
  static constexpr int kClientHeight = 708;

  // `pupil_grids` are the class matrix window's grids whose column 0 holds the pupils' names;
  // without them the pupils have no names. Nothing else needs to run before the first show.
  TForm_Reaport(classdata::ClassState& state, platform::Ui& ui, PupilNameGrids pupil_grids = {},
                QWidget* parent = nullptr);
  ~TForm_Reaport() override;

  // The program folder whose media/pict holds the report's picture (default: the executable's).
  void SetProgramFolder(const QString& folder) { report_->SetProgramFolder(platform::qt::PathFromQt(folder)); }

  // Handlers.
  void FormShow() override;
  void N3Click();

  QAction* PrintItem() const { return n1_; }
  QAction* ExitItem() const { return n3_; }

 private:
  QAction* n1_ = nullptr;
  QAction* n3_ = nullptr;
};

}  // namespace views::ui
