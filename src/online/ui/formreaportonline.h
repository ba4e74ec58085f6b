// The main window: one entry field for the typed code and "Сформировать отчет", which runs the
// online request and opens the reports it names. Its hidden controls are kept with their handlers.
#pragma once

#include <QMainWindow>

#include <functional>
#include <string>

#include "classdata/classstate.h"
#include "online/ui/reportopener.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace platform {
class HttpClient;
class Ui;
}
namespace platform::qt { class WindowRegistry; }
namespace grids::qt { class StringGridModel; }

namespace online::ui {

class TFormReaportOnLine : public QMainWindow {
  Q_OBJECT
 public:
  static constexpr int kWidth = 1170;
  static constexpr int kHeight = 730;
  static constexpr int kMinHeight = 715;
  // The sample class of the hidden "Получить отчет через интернет" button.
  static constexpr const char* kSampleClassCode = "62148517";

  TFormReaportOnLine(classdata::ClassState& state, platform::Ui& ui, platform::HttpClient& http,
                     QWidget* parent = nullptr);

  // Wiring done by the application: where reports are opened, the window registry (the norm-table
  // window is found there), what happens at the first activation (the splash closes) and the
  // server's base address (tests point it at their own server).
  void SetReportOpener(ReportOpener opener) { report_opener_ = std::move(opener); }
  void SetRegistry(platform::qt::WindowRegistry* registry) { registry_ = registry; }
  void SetFirstActivationHandler(std::function<void()> fn) { first_activation_ = std::move(fn); }
  void SetServerUrl(std::string url) { server_url_ = std::move(url); }
  const std::string& ServerUrl() const { return server_url_; }

  // Handlers of the visible controls.
  void FormShow();
  void FormActivate();
  void AdvGlassButGetReaportClick();
  void AdvGlassButtonExitClick();
  void AdvGlassButton1Click();

  // Handlers of the hidden controls.
  void AdvGlassButtonGetReaportOnLineClick();
  void AdvGlassButReaportOnLineClick();
  void Button0Click();
  void But_GetIPClick();
  void BtScreenClick();
  void Button2Click();
  void ComboBoxRegChange();
  void ComboBoxCityChange();
  void ComboBoxSchoolChange();
  void ComboBoxClassChange();
  void ComboBoxPotChange();
  // Up and down arrows in the lists are swallowed; true when the key was.
  bool ComboBoxCityKeyDown(int key);
  bool ComboBoxSchoolKeyDown(int key);
  bool ComboBoxClassKeyDown(int key);
  bool ComboBoxPotKeyDown(int key);

  // Handlers that no control is bound to.
  void Button1Click();
  void Button3Click();
  void ButtonPredmClick();
  void AdvGlassBut_PrepClick();

  // True while a request runs: the window then takes no clicks or typing, and a close asked for
  // meanwhile (its close box) ends the program once the request has ended, after the request's
  // own message box if it shows one.
  bool RequestRunning() const { return request_running_; }
  // Tells the hidden grid views that the online grids changed.
  void RefreshGrids();

  QLineEdit* Edit1() const { return edit1_; }

 protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  class InputBlock;
  class MemoHttp;

  void Guarded(const std::function<void()>& fn);
  void BuildVisibleControls(QWidget* central);
  void BuildHiddenControls(QWidget* central);
  void OpenReport(const online::ReportMatch& match);
  void HandleEventsOfTheWait();

  classdata::ClassState& state_;
  platform::Ui& ui_;
  platform::HttpClient& http_;
  std::string server_url_;
  ReportOpener report_opener_;
  platform::qt::WindowRegistry* registry_ = nullptr;
  std::function<void()> first_activation_;
  bool activated_once_ = false;
  bool shown_once_ = false;
  bool request_running_ = false;
  bool close_requested_ = false;

  QLabel* sLabelFX9_ = nullptr;
  QLineEdit* edit1_ = nullptr;
  QPushButton* get_reaport_ = nullptr;
  QPushButton* exit_ = nullptr;
  QPushButton* corner_ = nullptr;

  QPlainTextEdit* memo1_ = nullptr;
  grids::qt::StringGridModel* prep_model_ = nullptr;
  grids::qt::StringGridModel* pup_model_ = nullptr;
  QLineEdit* edit8_ = nullptr;
  QComboBox* combo_reg_ = nullptr;
  QComboBox* combo_city_ = nullptr;
  QComboBox* combo_school_ = nullptr;
  QComboBox* combo_class_ = nullptr;
  QComboBox* combo_pot_ = nullptr;
};

}  // namespace online::ui
