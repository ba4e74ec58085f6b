// The specialisation report window: contents on the left over the dark background, the report
// beside it, and the menu "Печать", "Выход", "Закрыть программу". One instance is created at
// start-up and never shown; every opening creates a new instance, which builds its document
// once, when it is first shown.
#pragma once

#include <memory>

#include "classdata/classstate.h"
#include "platform/ui.h"
#include "reportdoc/ui/reportwindow.h"
#include "views/specialisationreport.h"

class QAction;

namespace views::ui {

class TForm_Specialization : public reportdoc::ui::ReportWindowFor<SpecReport> {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 1214;
  static constexpr int kClientHeight = 708;

  // `names`: the class matrix window's grids that hold the pupils' names.
  TForm_Specialization(classdata::ClassState& state, platform::Ui& ui, PupilNameGrids names = {},
                       QWidget* parent = nullptr);
  ~TForm_Specialization() override;

  // Handlers.
  void FormShow() override;
  void N3Click();  // "Выход": hides the window
  void N2Click();  // "Закрыть программу"

  QAction* PrintItem() const { return n1_; }
  QAction* ExitItem() const { return n3_; }
  QAction* CloseProgramItem() const { return n2_; }

 private:
  QAction* n1_ = nullptr;
  QAction* n2_ = nullptr;
  QAction* n3_ = nullptr;
};

}  // namespace views::ui
