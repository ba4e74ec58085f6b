// The class report window "ОТЧЕТ": contents on the left over the dark background, the document
// beside it, and the menu "Печать", "Выход". Each opening makes a new instance, which builds its
// document once, when it is first shown; closing only hides it.
#pragma once

#include <QMainWindow>
#include <QString>
#include <memory>

#include "classdata/classstate.h"
#include "platform/ui.h"
#include "views/classreport.h"

class QAction;

namespace platform::qt { class DocumentView; }

namespace views::ui {

class TForm_Reaport : public QMainWindow {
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
  void SetProgramFolder(const QString& folder) { report_->SetProgramFolder(folder.toStdString()); }

  // Handlers.
  void FormShow();
  void N1Click();
  void N3Click();

  ClassReport& Report() { return *report_; }
  platform::qt::DocumentView* View() const { return view_; }
  QAction* PrintItem() const { return n1_; }
  QAction* ExitItem() const { return n3_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  platform::Ui& ui_;
  std::unique_ptr<ClassReport> report_;
  platform::qt::DocumentView* view_ = nullptr;
  QAction* n1_ = nullptr;
  QAction* n3_ = nullptr;
  bool built_ = false;
};

}  // namespace views::ui
