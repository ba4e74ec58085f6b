#include "presentation/ui/formcollection.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QMouseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "charts/qt/fittedchart.h"
#include "common/windowonscreen.h"
#include "fixtures/fetchedclass.h"
#include "online/onlinerequest.h"
#include "platform/numbertext.h"
#include "platform/qt/filename.h"
#include "platform/qt/qtmedia.h"
#include "platform/qt/qtui.h"
#include "platform/recordingmedia.h"
#include "platform/recordingui.h"
#include "presentation/fakeshowclock.h"
#include "presentation/showmenu.h"
#include "presentation/showstate.h"
#include "presentation/ui/qtshowclock.h"
#include "presentation/ui/updownedit.h"

namespace presentation::ui {
namespace {

void PressSpace(QWidget* w) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
  QApplication::sendEvent(w, &press);
}

class FormCollectionTest : public ::testing::Test {
 protected:
  FormCollectionTest()
      : state(showtest::MakeShowState(9, 6)),
        folder(QString::fromStdString(showtest::MakeMediaFolder("window"))),
        window(state, ui, folder, &media, &clock) {}

  classdata::ClassState state;
  platform::RecordingUi ui;
  platform::RecordingMedia media;
  FakeShowClock clock;
  QString folder;
  TForm_Collection window;
};

TEST_F(FormCollectionTest, ShowingPutsTheTitleUpAtRest) {
  window.ShowModeless();
  EXPECT_EQ(window.windowTitle(), "Form_Collection");
  EXPECT_TRUE(window.Picture()->isVisibleTo(&window));
  EXPECT_EQ(window.GoButton()->text(), ">");
  EXPECT_TRUE(window.GoButton()->isEnabled());
  EXPECT_FALSE(window.StopButton()->isVisibleTo(&window));
  EXPECT_FALSE(window.SettingsPanel()->isVisibleTo(&window));
  EXPECT_EQ(window.ChartWaitField()->text(), "75");
  EXPECT_EQ(window.SlideField()->text(), "N");
  EXPECT_EQ(window.ChartMenuActions().size(), 58u);
  window.close();
}

TEST_F(FormCollectionTest, ARunGoesToTheEndAndAPauseFromTheButtonStopsIt) {
  window.ShowModeless();
  bool running_look = false;
  clock.during_delay[1] = [&] {
    running_look = window.GoButton()->text() == "II" && !window.GoButton()->isEnabled() &&
                   window.StopButton()->isVisibleTo(&window) && !window.ChartMenu()->isEnabled();
    window.StopButton()->click();
  };
  window.GoButton()->click();
  EXPECT_TRUE(running_look);
  EXPECT_EQ(window.Show().SlideNumber(), 3);
  EXPECT_EQ(window.GoButton()->text(), ">");
  EXPECT_FALSE(window.StopButton()->isVisibleTo(&window));
  EXPECT_EQ(window.Caption()->toPlainText(), "Более 2000 страниц на класс");

  window.GoButton()->click();  // on to the end
  EXPECT_EQ(window.Show().SlideNumber(), 1);
  EXPECT_EQ(window.Progress()->value(), 75);
  EXPECT_EQ(window.SlideField()->text(), "76");
  EXPECT_TRUE(window.ChartMenu()->isEnabled());
  EXPECT_FALSE(window.MainChart()->isVisibleTo(&window));
  ASSERT_NE(window.MainChart()->chart(), nullptr);
  EXPECT_FALSE(window.MainChart()->chart()->series().isEmpty());
  window.close();
}

// Every caption of a run, two lines for the longest, is whole in the caption panel during the
// slide's waits, at the window's own size.
TEST_F(FormCollectionTest, CaptionsFitTheirPanelThroughTheWaits) {
  window.Show().Settings().parents = false;  // every chart slide
  window.ShowModeless();
  std::vector<std::string> cut;
  int captions = 0;
  clock.on_delay = [&] {
    QTextBrowser* caption = window.Caption();
    if (caption->toPlainText().isEmpty()) return;
    ++captions;
    caption->document()->setTextWidth(caption->viewport()->width());
    if (caption->document()->size().height() > caption->viewport()->height())
      cut.push_back(caption->toPlainText().toStdString());
  };
  window.GoButton()->click();
  EXPECT_GT(captions, 40);
  EXPECT_TRUE(cut.empty()) << cut.front();
  window.close();
}

TEST_F(FormCollectionTest, SpaceStartsAndPausesAndCloseStopsTheNarration) {
  window.ShowModeless();
  clock.during_delay[0] = [&] { PressSpace(&window); };
  PressSpace(&window);
  EXPECT_EQ(window.Show().SlideNumber(), 2);
  EXPECT_FALSE(window.Show().Running());
  const int stops = media.Count("stop narration");
  window.CloseAction()->trigger();
  EXPECT_FALSE(window.isVisible());
  EXPECT_GT(media.Count("stop narration"), stops);
}

TEST_F(FormCollectionTest, SettingsPanelPresetsAndTheChartMenu) {
  window.ShowModeless();
  window.SettingsAction()->trigger();
  EXPECT_TRUE(window.SettingsPanel()->isVisibleTo(&window));
  window.FastBox()->click();
  EXPECT_EQ(window.ChartWaitField()->text(), "5");
  EXPECT_FALSE(window.NativeBox()->isChecked());
  window.NativeBox()->click();
  EXPECT_EQ(window.ChartWaitField()->text(), "100");
  EXPECT_FALSE(window.FastBox()->isChecked());

  window.ChartMenuActions()[0]->trigger();  // the national mean mark
  EXPECT_TRUE(window.MainChart()->isVisibleTo(&window));
  EXPECT_FALSE(window.Picture()->isVisibleTo(&window));
  EXPECT_EQ(charts::qt::TitleOf(window.MainChart()->chart()), "Средний балл по стране в 5-балльной шкале для 9 классов (мин)");
  window.BackButton()->click();
  EXPECT_TRUE(window.Picture()->isVisibleTo(&window));
  EXPECT_FALSE(window.MainChart()->isVisibleTo(&window));
  window.close();
}

TEST_F(FormCollectionTest, ABadWaitFieldShowsTheErrorAndLeavesTheButtonsRunning) {
  window.ShowModeless();
  window.ChartWaitField()->setText("abc");
  emit window.ChartWaitField()->textEdited("abc");
  window.GoButton()->click();
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_FALSE(window.GoButton()->isEnabled());
  window.StopButton()->click();
  EXPECT_TRUE(window.GoButton()->isEnabled());
  window.close();
}

QAction* MenuItem(TForm_Collection& window, const std::string& handler) {
  const auto& items = ShowMenuItems();
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].handler == handler) return window.ChartMenuActions()[i];
  return nullptr;
}

// The values of the bars labelled "Уч" in the main chart.
std::vector<double> MarkedBars(TForm_Collection& window) {
  std::vector<double> marked;
  for (const auto& bar : window.Show().Charts().BarSeries13().Points())
    if (bar.label == "Уч") marked.push_back(bar.value);
  return marked;
}

// A's report opens the show; with the show left open a later request loads class O (more
// pupils, another grade), and a chart is chosen from the show's menu: the show says in Russian
// that another class is loaded and draws nothing of either class, with no error box. Pressing
// "Презентация" (in O's report) fills the show again, though it is still on screen, and the same
// items draw O, marking O's pupil.
TEST(FormCollectionClasses, AChartChosenAfterAnotherClassIsLoadedSaysSoUntilTheShowIsOpenedAgain) {
  fixtures::FetchedClass f;
  fixtures::ClassSpec a;
  a.seed = 3;
  a.grade = 9;
  a.letter = 2;
  a.pupils = 12;
  fixtures::FetchInto(f, a, fixtures::FetchCode::kPupilKey, 0, true);
  fixtures::PrepareMatch(f);
  platform::RecordingMedia media;
  FakeShowClock clock;
  TForm_Collection window(f.state, f.ui, QString::fromStdString(showtest::MakeMediaFolder("classes")), &media,
                          &clock);
  QAction* home_load = MenuItem(window, "N32Click");  // Показатели учащихся / Образовательные показатели
  QAction* algebra = MenuItem(window, "N8Click");     // Распределение отметок / Алгебра (математика)
  ASSERT_NE(home_load, nullptr);
  ASSERT_NE(algebra, nullptr);
  ASSERT_EQ(home_load->text().toStdString(), "Суммарная домашняя нагрузка (мин)");

  window.ShowModeless();
  home_load->trigger();
  ASSERT_TRUE(window.MainChart()->isVisibleTo(&window));
  ASSERT_EQ(window.Show().Charts().BarSeries13().Count(), 12);
  EXPECT_FALSE(window.OtherClassNotice()->isVisible());

  fixtures::ClassSpec o;
  o.seed = 9;
  o.region = "99";
  o.school = "1203";
  o.grade = 11;
  o.letter = 3;
  o.pupils = 20;
  const fixtures::GeneratedClass other = fixtures::GenerateClass(o);
  fixtures::ServedClass http(other);
  const auto result = online::OnLineFetch(f.state, http, other.class_code + other.pupil_keys[4], "",
                                          "http://127.0.0.1:1");
  ASSERT_TRUE(result.loaded) << result.message;
  ASSERT_EQ(result.matches.size(), 1u);
  online::PrepareForReport(f.state, result.matches[0]);
  // Opening the menu shows the notice at its top, before anything else has been painted.
  emit window.ChartMenu()->aboutToShow();
  EXPECT_TRUE(window.OtherClassNotice()->isVisible());

  for (QAction* item : {home_load, algebra}) {
    SCOPED_TRACE(item->text().toStdString());
    item->trigger();
    EXPECT_TRUE(f.ui.messages.empty()) << f.ui.messages.front();
    EXPECT_FALSE(window.MainChart()->isVisibleTo(&window));
    EXPECT_FALSE(window.Picture()->isVisibleTo(&window));
    auto& charts = window.Show().Charts();
    EXPECT_EQ(charts.BarSeries13().Count() + charts.Series1().Count(), 0);
    EXPECT_EQ(charts.PieSeries7().Count() + charts.Series51().Count(), 0);
    EXPECT_TRUE(window.SectionView()->isVisibleTo(&window));
    EXPECT_NE(window.SectionView()->toPlainText().toStdString().find(showtest::kOtherClassLoaded), std::string::npos)
        << window.SectionView()->toPlainText().toStdString();
    EXPECT_TRUE(window.OtherClassNotice()->isVisible());
    EXPECT_FALSE(window.OtherClassNotice()->isEnabled());
    EXPECT_EQ(window.OtherClassNotice()->text().toStdString(), showtest::kOtherClassLoaded);
  }

  window.ShowModeless();
  EXPECT_FALSE(window.OtherClassNotice()->isVisible());
  home_load->trigger();
  EXPECT_TRUE(f.ui.messages.empty()) << f.ui.messages.front();
  EXPECT_TRUE(window.MainChart()->isVisibleTo(&window));
  EXPECT_FALSE(window.SectionView()->isVisibleTo(&window));
  EXPECT_EQ(window.Show().Charts().BarSeries13().Count(), 20);
  // O's fifth pupil (row 5 as generated) asked for the report.
  const double own = platform::RoundToDigits(platform::ParseReal(other.pup.Cell(68, 5)), 2);
  EXPECT_EQ(MarkedBars(window), std::vector<double>{own});
  algebra->trigger();
  std::vector<double> counts;
  for (const auto& p : window.Show().Charts().Series51().Points()) counts.push_back(p.value);
  const auto& g = f.state.model.GradeCounts[1];
  EXPECT_EQ(counts, (std::vector<double>{static_cast<double>(g.Count2), static_cast<double>(g.Count3),
                                         static_cast<double>(g.Count4), static_cast<double>(g.Count5)}));
  window.close();
}

TEST(FormCollectionPictures, TheShippedTitlePictureIsShown) {
  auto state = showtest::MakeShowState(9, 6);
  platform::RecordingUi ui;
  platform::RecordingMedia media;
  FakeShowClock clock;
  TForm_Collection window(state, ui, QString(TALVERIA_SOURCE_DIR), &media, &clock);
  window.ShowModeless();
  ASSERT_NE(window.Picture()->pixmap().isNull(), true);
  window.close();
}

// What a pixel of the title picture's chart motif shows: its dark ground, the national level
// (the dashed line and its label), a bar, or something else (the edges of anti-aliased ink).
enum class TitleInk { Ground, Level, Bar, Other };

TitleInk TitleInkAt(const QImage& image, int x, int y) {
  static const std::pair<QColor, TitleInk> kInks[] = {{QColor("#2D3539"), TitleInk::Ground},
                                                      {QColor("#87C2C2"), TitleInk::Level},
                                                      {QColor("#A9B9C2"), TitleInk::Bar},
                                                      {QColor("#E0282E"), TitleInk::Bar}};
  const QColor c = image.pixelColor(x, y);
  TitleInk nearest = TitleInk::Other;
  int best = 16 * 16 * 3;  // JPEG keeps flat colours within a few steps
  for (const auto& [colour, ink] : kInks) {
    const int dr = c.red() - colour.red(), dg = c.green() - colour.green(), db = c.blue() - colour.blue();
    if (dr * dr + dg * dg + db * db < best) {
      best = dr * dr + dg * dg + db * db;
      nearest = ink;
    }
  }
  return nearest;
}

// The title picture's bars stand under the dashed national level, whose "10" must be read whole:
// the label (the level's colour near the line, off its rows) stands clear of every bar, with room
// for a pixel of blur either side. A bar is a column of bar colour up from where the bars stand
// side by side, across the line.
TEST(FormCollectionPictures, TheTitlePicturesLevelLabelStandsClearOfTheBars) {
  const QImage image(platform::qt::QtPath(PictureFile(TALVERIA_SOURCE_DIR, kTitlePicture)));
  ASSERT_FALSE(image.isNull());
  // The chart motif: the right third of the picture, below its middle.
  const QRect motif(image.width() * 2 / 3, image.height() / 2, image.width() - image.width() * 2 / 3,
                    image.height() / 2);
  const auto count = [&](int y, TitleInk ink) {
    int n = 0;
    for (int x = motif.left(); x <= motif.right(); ++x) n += TitleInkAt(image, x, y) == ink;
    return n;
  };
  std::set<int> line_rows;
  int base = -1;
  for (int y = motif.top(); y <= motif.bottom(); ++y) {
    if (count(y, TitleInk::Level) > motif.width() / 3) line_rows.insert(y);
    if (base < 0 || count(y, TitleInk::Bar) >= count(base, TitleInk::Bar)) base = y;
  }
  ASSERT_FALSE(line_rows.empty());
  QRect label;
  for (int y = *line_rows.begin() - 40; y <= *line_rows.rbegin() + 40; ++y) {
    if (y >= *line_rows.begin() - 2 && y <= *line_rows.rbegin() + 2) continue;
    for (int x = motif.left(); x <= motif.right(); ++x)
      if (TitleInkAt(image, x, y) == TitleInk::Level) label |= QRect(x, y, 1, 1);
  }
  ASSERT_TRUE(label.isValid());
  EXPECT_GE(label.height(), 8) << screentest::Text(label);
  EXPECT_LT(label.right(), image.width() - 2) << screentest::Text(label);
  for (int x = label.left() - 2; x <= label.right() + 2; ++x) {
    if (TitleInkAt(image, x, base) != TitleInk::Bar) continue;
    int top = base;
    while (top > motif.top() && (TitleInkAt(image, x, top - 1) == TitleInk::Bar || line_rows.count(top - 1))) --top;
    EXPECT_GT(top, label.bottom() + 2) << "a bar up to row " << top << " at column " << x << ", the label at "
                                       << screentest::Text(label);
  }
}

// The Qt wait keeps the window live: events posted before it are handled inside it.
TEST(QtShowClock, AWaitHandlesEventsAndZeroWaitsOnce) {
  QtShowClock clock;
  int handled = 0;
  QTimer::singleShot(0, [&] { ++handled; });
  clock.Delay(20);
  EXPECT_EQ(handled, 1);
  QTimer::singleShot(0, [&] { ++handled; });
  clock.Delay(0);
  EXPECT_EQ(handled, 2);
}

// No sound card is needed: a missing file is skipped, a real one starts or fails quietly.
TEST(QtMedia, MissingFilesAreSkippedAndPlayingWithoutAudioIsHarmless) {
  platform::qt::QtMedia media;
  media.PlayNarration("/nonexistent/sound.wav");
  media.StopNarration();
  EXPECT_FALSE(media.OpenVideo("/nonexistent/film.avi"));
  EXPECT_EQ(media.VideoLength(), 0);
  EXPECT_EQ(media.VideoPosition(), 0);
  media.PlayVideo();
  media.RewindVideo();
  media.PlayNarration(std::string(TALVERIA_SOURCE_DIR) + "/media/sound/3 Kod.wav");
  QtShowClock().Delay(50);
  media.StopNarration();
  media.PlaySound("/nonexistent/demo.mp3");
  media.StopSound();
}

}  // namespace
}  // namespace presentation::ui

namespace presentation::ui {
namespace {

// As the program makes it: Qt Multimedia and the event-loop waits. A pause clicked by a timer
// during slide 2's wait is handled inside that wait, and the run ends when the wait has run out.
TEST(FormCollectionLive, TheRealWaitsKeepTheWindowLiveAndTheRunStops) {
  auto state = showtest::MakeShowState(9, 6);
  platform::RecordingUi ui;
  TForm_Collection window(state, ui, QString(TALVERIA_SOURCE_DIR));
  window.ShowModeless();
  bool paused_inside = false;
  QTimer watch;
  watch.setInterval(10);
  QObject::connect(&watch, &QTimer::timeout, &window, [&] {
    if (window.SlideField()->text() != "2" || paused_inside) return;
    paused_inside = window.Show().Running();
    window.StopButton()->click();
  });
  watch.start();
  window.GoButton()->click();
  watch.stop();
  EXPECT_TRUE(paused_inside);
  EXPECT_FALSE(window.Show().Running());
  EXPECT_EQ(window.Show().SlideNumber(), 2);
  EXPECT_TRUE(window.GoButton()->isEnabled());
  EXPECT_TRUE(ui.messages.empty());
  window.close();
}

}  // namespace
}  // namespace presentation::ui

namespace presentation::ui {
namespace {

// A press on one of the field's arrows, where the style draws it.
void ClickArrow(UpDownEdit* box, QStyle::SubControl arrow) {
  QStyleOptionSpinBox option;
  option.initFrom(box);
  option.rect = box->rect();
  option.subControls = QStyle::SC_All;
  option.frame = true;
  option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
  const QPointF at = box->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, box).center();
  QMouseEvent press(QEvent::MouseButtonPress, at, box->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, box->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(box, &release);
}

// The chart wait is one field with its arrows attached: the panel shows its number once. Typed
// text stays as typed (also when the field loses the focus or takes Enter); the arrows and the
// Up and Down keys step the number it holds by 5 within 3 to 100, from the last number it held
// where it holds none, and the show reads what the field shows.
TEST(FormCollectionUpDown, TheChartWaitIsOneFieldItsArrowsStep) {
  auto state = showtest::MakeShowState(9, 6);
  platform::RecordingUi ui;
  platform::RecordingMedia media;
  FakeShowClock clock;
  TForm_Collection window(state, ui, QString(), &media, &clock);
  window.ShowModeless();
  window.SettingsAction()->trigger();
  QApplication::processEvents();
  UpDownEdit* box = window.ChartWaitBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), "75");
  // Nothing else in the panel shows the number: no second edit, no spin box of its own.
  int shown = 0;
  for (QLineEdit* edit : window.SettingsPanel()->findChildren<QLineEdit*>())
    shown += edit->isVisibleTo(window.SettingsPanel()) && edit->text() == "75" ? 1 : 0;
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(window.SettingsPanel()->findChildren<QAbstractSpinBox*>().size(), 1);
  EXPECT_EQ(box->Field(), window.ChartWaitField());

  enum Action { kType, kUp, kDown, kClickUp, kClickDown, kKeyUp, kKeyDown, kLeave, kEnter };
  struct Case {
    Action action;
    const char* typed;  // for kType
    const char* shown;  // the field's text after the action, which the show reads
  };
  const std::vector<Case> cases = {
      {kUp, nullptr, "80"},          {kClickUp, nullptr, "85"},   {kClickDown, nullptr, "80"},
      {kKeyUp, nullptr, "85"},       {kKeyDown, nullptr, "80"},   {kType, "abc", "abc"},
      {kLeave, nullptr, "abc"},      {kEnter, nullptr, "abc"},    {kUp, nullptr, "85"},  // from the last number
      {kType, "7,5", "7,5"},         {kLeave, nullptr, "7,5"},    {kType, "98", "98"},
      {kUp, nullptr, "100"},         {kUp, nullptr, "100"},       {kType, "250", "250"},
      {kLeave, nullptr, "250"},      {kDown, nullptr, "95"},      {kType, "4", "4"},
      {kDown, nullptr, "3"},         {kDown, nullptr, "3"},       {kType, "-20", "-20"},
      {kUp, nullptr, "8"},           {kType, " 40 ", " 40 "},     {kUp, nullptr, "45"},
  };
  int step = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "step " << ++step << " to " << c.shown);
    switch (c.action) {
      case kType:
        box->Field()->selectAll();
        box->Field()->insert(c.typed);  // as typed: textEdited follows
        break;
      case kUp: box->stepUp(); break;
      case kDown: box->stepDown(); break;
      case kClickUp: ClickArrow(box, QStyle::SC_SpinBoxUp); break;
      case kClickDown: ClickArrow(box, QStyle::SC_SpinBoxDown); break;
      case kKeyUp:
      case kKeyDown: {
        QKeyEvent key(QEvent::KeyPress, c.action == kKeyUp ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(box, &key);
        break;
      }
      case kLeave: {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
        emit box->editingFinished();
        break;
      }
      case kEnter: {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        break;
      }
    }
    QApplication::processEvents();
    EXPECT_EQ(box->text().toStdString(), c.shown);
    EXPECT_EQ(window.Show().Settings().edit3, c.shown);
  }
  // Keys typed where the cursor stands go in there: each goes through the window's Render, which
  // leaves the text alone where the show holds it already (set again, the cursor would jump to
  // the end and "01" typed after the 7 of "75" would give "7051").
  box->Field()->selectAll();
  box->Field()->insert("75");
  box->Field()->setCursorPosition(1);
  for (const char digit : {'0', '1'}) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + (digit - '0'), Qt::NoModifier, QString(QChar(digit)));
    QApplication::sendEvent(box, &key);
    QApplication::processEvents();
  }
  EXPECT_EQ(box->text().toStdString(), "7015");
  EXPECT_EQ(window.Show().Settings().edit3, "7015");
  EXPECT_EQ(box->Field()->cursorPosition(), 3);
  // At either end the arrow that would go beyond it is off.
  box->Field()->setText("100");
  EXPECT_FALSE(box->stepEnabled() & QAbstractSpinBox::StepUpEnabled);
  EXPECT_TRUE(box->stepEnabled() & QAbstractSpinBox::StepDownEnabled);
  box->Field()->setText("3");
  EXPECT_TRUE(box->stepEnabled() & QAbstractSpinBox::StepUpEnabled);
  EXPECT_FALSE(box->stepEnabled() & QAbstractSpinBox::StepDownEnabled);
  window.close();
}

}  // namespace
}  // namespace presentation::ui

namespace presentation::ui {
namespace {

// Ending the program while the show waits, through the real "end the program" service: the
// message loop ends at once, with the show and a report window still open; the run winds up
// without handling a further message. The watchdog only ends a test that would otherwise hang.
TEST(FormCollectionLive, EndingTheProgramDuringAWaitEndsTheRun) {
  auto state = showtest::MakeShowState(9, 6);
  for (int round = 0; round < 3; ++round) {
    platform::qt::QtUi ui(TALVERIA_SOURCE_DIR);
    // A main window that ends the program when it is closed, and a window that refuses to close.
    struct MainWindow : QWidget {
      platform::Ui* ui = nullptr;
      bool* posted_ran = nullptr;
      void closeEvent(QCloseEvent* e) override {
        e->accept();
        QTimer::singleShot(0, this, [r = posted_ran] { *r = true; });
        ui->TerminateApplication();
      }
    };
    struct Refusing : QWidget {
      void closeEvent(QCloseEvent* e) override { e->ignore(); }
    };
    bool posted_ran = false;
    auto main_window = std::make_unique<MainWindow>();
    main_window->ui = &ui;
    main_window->posted_ran = &posted_ran;
    auto report = std::make_unique<Refusing>();
    auto window = std::make_unique<TForm_Collection>(state, ui, QString(TALVERIA_SOURCE_DIR));
    report->show();
    main_window->show();
    bool watchdog_fired = false;
    QTimer::singleShot(0, window.get(), [&] {
      window->ShowModeless();
      window->GoButton()->click();
    });
    QTimer::singleShot(700 + 150 * round, main_window.get(), [&] { main_window->close(); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
      watchdog_fired = true;
      window->Show().AdvGlassBut_StopClick();
      QCoreApplication::exit(1);
    });
    watchdog.start(120000);
    EXPECT_EQ(QApplication::exec(), 0) << round;
    EXPECT_FALSE(watchdog_fired) << round;
    EXPECT_TRUE(ui.Ending()) << round;
    EXPECT_FALSE(window->Show().Running()) << round;
    EXPECT_FALSE(posted_ran) << round;
    // The run stopped at its first step after the wait: it is not back at the title.
    EXPECT_EQ(window->Show().Screen().go_caption, "II") << round;
  }
}

}  // namespace
}  // namespace presentation::ui

namespace presentation::ui {
namespace {

// What of `rect` (in `w`'s coordinates) reaches the screen: the part of `w` that no sibling
// above it covers and that its parents and the window do not cut off.
bool Shown(const QWidget* w, const QRect& rect) { return (QRegion(rect) - w->visibleRegion()).isEmpty(); }

using screentest::Text;

// A view's text is whole: its document, laid out at the viewport's width, is no taller than the
// viewport, no scroll bar stands beside it, and nothing covers the view.
void ExpectTextWhole(QTextBrowser* view, const std::string& where) {
  QTextDocument* doc = view->document();
  const QString text = doc->toPlainText().trimmed();
  EXPECT_LE(doc->size().height(), view->viewport()->height() + 0.5)
      << where << ": \"" << text.toStdString() << "\" in " << Text(view->geometry());
  EXPECT_FALSE(view->verticalScrollBar()->isVisible()) << where << ": " << text.toStdString();
  EXPECT_FALSE(view->horizontalScrollBar()->isVisible()) << where << ": " << text.toStdString();
  EXPECT_TRUE(Shown(view, view->rect())) << where << ": \"" << text.toStdString() << "\" covered";
}

// Every text a chart draws (title, value ticks, category names, values) lies in the part of its
// view that reaches the screen.
void ExpectChartWhole(QChartView* view, const std::string& where) {
  const charts::qt::ChartDrawing* drawing = charts::qt::DrawingOf(view->chart());
  ASSERT_NE(drawing, nullptr) << where;
  for (const charts::qt::DrawnText& t : drawing->texts) {
    const QRect rect = view->mapFromScene(view->chart()->mapRectToScene(t.rect)).boundingRect().adjusted(1, 1, -1, -1);
    EXPECT_TRUE(Shown(view->viewport(), rect))
        << where << ": \"" << t.Text().toStdString() << "\" at " << Text(rect) << " in " << Text(view->viewport()->rect())
        << " of which " << Text(view->viewport()->visibleRegion().boundingRect()) << " shows";
  }
}

// A section page's lines keep their own size (24 points) where the stage holds them; made smaller
// alike, they still take most of the stage's height or width.
void ExpectNoSmallerThanItNeeds(QTextBrowser* view, const std::string& where) {
  QTextDocument* doc = view->document();
  qreal largest = 0;
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) largest = std::max(largest, it.fragment().charFormat().fontPointSize());
  if (largest >= 24) return;
  const QSizeF room = view->viewport()->size();
  const qreal taken = std::max(doc->size().height() / room.height(), doc->idealWidth() / room.width());
  EXPECT_GE(taken, 0.8) << where << ": \"" << doc->toPlainText().trimmed().toStdString() << "\" at " << largest
                        << " points in " << Text(view->geometry());
}

// The row under the caption ("<", ">", "Пауза", the progress bar, the slide number): each of its
// shown controls lies whole inside the window, below the caption. Placed by geometry, as a stale
// layout leaves it: visibleRegion does not see the row over the caption.
void ExpectRowUnderCaption(TForm_Collection& window, const std::string& where) {
  const auto in_window = [&](const QWidget* w) { return QRect(w->mapTo(&window, QPoint()), w->size()); };
  QTextBrowser* caption = window.Caption();
  const QRect above = caption->isVisibleTo(&window) ? in_window(caption) : QRect();
  for (const QWidget* control : std::initializer_list<const QWidget*>{
           window.BackButton(), window.GoButton(), window.StopButton(), window.Progress(), window.SlideField()}) {
    if (!control->isVisibleTo(&window)) continue;
    const QRect at = in_window(control);
    const std::string name = control->objectName().toStdString();
    EXPECT_TRUE(window.rect().contains(at)) << where << ": " << name << " at " << Text(at) << " in " << Text(window.rect());
    if (above.isValid()) {
      EXPECT_GT(at.top(), above.bottom()) << where << ": " << name << " at " << Text(at) << ", the caption at "
                                           << Text(above);
    }
  }
}

// Whatever the stage shows reaches the screen whole: the picture (as the label centres it), the
// charts' texts, the section page; the caption under the stage is whole and covers nothing, and
// the row under it is whole in the window.
void ExpectSlideWhole(TForm_Collection& window, const std::string& where) {
  const QList<QChartView*> charts = window.findChildren<QChartView*>();
  // The picture lies under the stage's other layers (a closing slide's end step puts the last
  // chart over it).
  const bool picture_in_front =
      !window.SectionView()->isVisibleTo(&window) &&
      std::none_of(charts.begin(), charts.end(), [&](QChartView* v) { return v->isVisibleTo(&window); });
  if (picture_in_front && window.Picture()->isVisibleTo(&window) && !window.Picture()->pixmap().isNull()) {
    QLabel* label = window.Picture();
    const QRect drawn = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                            label->pixmap().deviceIndependentSize().toSize(), label->contentsRect());
    EXPECT_TRUE(Shown(label, drawn)) << where << ": picture at " << Text(drawn) << " of which "
                                     << Text(label->visibleRegion().boundingRect()) << " shows";
    // It fills the stage's width or height, drawn at the screen's own pixels so that a scaled
    // display shows it sharp.
    const QSize room = label->contentsRect().size();
    EXPECT_TRUE(std::abs(drawn.width() - room.width()) <= 1 || std::abs(drawn.height() - room.height()) <= 1)
        << where << ": picture at " << Text(drawn) << " in " << Text(label->contentsRect());
    EXPECT_EQ(label->pixmap().devicePixelRatio(), label->devicePixelRatioF()) << where;
  }
  for (QChartView* view : charts)
    if (view->isVisibleTo(&window)) ExpectChartWhole(view, where + " " + view->objectName().toStdString());
  if (window.SectionView()->isVisibleTo(&window)) {
    ExpectTextWhole(window.SectionView(), where + " section page");
    ExpectNoSmallerThanItNeeds(window.SectionView(), where + " section page");
  }
  if (window.Caption()->isVisibleTo(&window)) {
    QTextBrowser* caption = window.Caption();
    ExpectTextWhole(caption, where + " caption");
    // The caption panel keeps room for two lines, so that the stage does not jump with every
    // caption of one line.
    const QTextLayout* layout = caption->document()->firstBlock().layout();
    if (!caption->toPlainText().isEmpty() && layout->lineCount() > 0) {
      const qreal margins = 2 * caption->document()->documentMargin();
      EXPECT_GE(caption->viewport()->height() + 0.5, 2 * layout->lineAt(0).height() + margins)
          << where << ": \"" << caption->toPlainText().toStdString() << "\" in " << Text(caption->geometry());
    }
  }
  ExpectRowUnderCaption(window, where);
}

// The sample 9th form of 25 pupils, whose pupil charts name their bars at 36 points.
struct ShowOnScreen : ::testing::Test {
  ShowOnScreen() {
    fixtures::FetchInto(f, fixtures::SampleClassSpecs().at(0), fixtures::FetchCode::kPupilKey, 0, true);
    fixtures::PrepareMatch(f);
  }
  // Shows the window as "Презентация" does and lets it come on screen.
  std::unique_ptr<TForm_Collection> Open() {
    auto window = std::make_unique<TForm_Collection>(f.state, f.ui, QString(TALVERIA_SOURCE_DIR), &media, &clock);
    window->ShowModeless();
    screentest::WaitUntilOnScreen(*window);
    return window;
  }
  // Takes `window` down to the least size it goes to and returns that size.
  static QSize Narrowed(TForm_Collection& window) {
    window.resize(1, 1);
    QCoreApplication::processEvents();
    return window.size();
  }
  // Resizes `window` as the program does (QWidget::resize) or as the window system does (through
  // its QWindow, never below the least size the window asks for), and lets it settle: the window
  // system's resize comes as an event, and the least size the new width brings as another.
  static void Resize(TForm_Collection& window, QSize size, bool by_window_system) {
    if (by_window_system) window.windowHandle()->resize(size.expandedTo(window.minimumSize()));
    else window.resize(size);
    for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
  }
  fixtures::FetchedClass f;
  platform::RecordingMedia media;
  FakeShowClock clock;
};

// A whole run with every group of slides, on the screen the test runs on, the window taken at each
// wait from its own size to the least it goes down to or back (as a user drags its corner): at
// every wait (which handles the window's events, as the show's waits do), before and after, the
// title, the pictures, the section pages, the charts and their captions are whole; then so is
// every chart of the menu at both sizes, and the notice that another class is loaded.
TEST_F(ShowOnScreen, EverySlideAndMenuChartIsWhole) {
  auto window = Open();
  screentest::ExpectWholeOnScreen(*window);
  ExpectSlideWhole(*window, "title");
  const QSize own = window->size();
  const QSize least = Narrowed(*window);
  ASSERT_TRUE(least.width() < own.width() && least.height() < own.height()) << Text(QRect(QPoint(), least));
  ExpectSlideWhole(*window, "title at " + Text(QRect(QPoint(), least)));
  ShowSettings& settings = window->Show().Settings();
  settings.russia = settings.marks = settings.teachers = true;
  settings.parents = false;
  int checked = 0;
  clock.on_delay = [&] {
    QCoreApplication::processEvents();
    ++checked;
    const std::string slide = "slide " + window->SlideField()->text().toStdString();
    ExpectSlideWhole(*window, slide + " at " + Text(window->rect()));
    window->resize(window->size() == own ? least : own);
    QCoreApplication::processEvents();
    ExpectSlideWhole(*window, slide + " resized to " + Text(window->rect()));
  };
  window->GoButton()->click();
  clock.on_delay = nullptr;
  EXPECT_GT(checked, 70);
  EXPECT_TRUE(f.ui.messages.empty()) << f.ui.messages.front();

  for (const QSize size : {own, least}) {
    window->resize(size);
    QCoreApplication::processEvents();
    for (QAction* item : window->ChartMenuActions()) {
      if (!item->isEnabled()) continue;
      item->trigger();
      QCoreApplication::processEvents();
      ExpectSlideWhole(*window, "menu " + item->text().toStdString() + " at " + Text(window->rect()));
    }
  }
  // Another class loaded since the show was filled: a chart of the menu says so on the section
  // page, in the smallest window too.
  ++f.state.generation;
  for (const QSize size : {own, least}) {
    window->resize(size);
    QCoreApplication::processEvents();
    window->ChartMenuActions().front()->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->SectionView()->isVisibleTo(window.get()));
    ExpectSlideWhole(*window, "another class loaded, at " + Text(window->rect()));
  }
  window->close();
}

// A caption that wraps to more lines as the window narrows, and to fewer as it widens, takes the
// row under it along in the same resize. The menu's longest caption is shown and the window's
// corner dragged from its own width to its least and back, then the window taken to its least size
// and back, by the program and by the window system: at every size the caption is whole, the row
// of "<", ">", "Пауза", the progress bar and the slide number whole in the window under it, and the
// stage keeps its least height (a window at its least height is taller by the caption's lines).
TEST_F(ShowOnScreen, TheRowStaysUnderACaptionThatWrapsAnew) {
  auto window = Open();
  const QSize own = window->size();
  QTextBrowser* caption = window->Caption();
  QAction* longest = nullptr;
  qsizetype length = -1;
  for (QAction* item : window->ChartMenuActions()) {
    if (!item->isEnabled()) continue;
    item->trigger();
    if (caption->toPlainText().size() <= length) continue;
    length = caption->toPlainText().size();
    longest = item;
  }
  ASSERT_NE(longest, nullptr);
  longest->trigger();
  QCoreApplication::processEvents();
  const std::string text = caption->toPlainText().toStdString();
  const int own_height = caption->height();
  QWidget* stage = window->MainChart()->parentWidget();
  ASSERT_TRUE(window->MainChart()->isVisibleTo(window.get()));

  const int steps = 20;
  const int least_width = window->minimumWidth();
  std::vector<QSize> sizes;
  for (int step = 1; step <= steps; ++step)
    sizes.push_back({own.width() - (own.width() - least_width) * step / steps, own.height()});
  for (int step = steps - 1; step >= 0; --step)
    sizes.push_back({own.width() - (own.width() - least_width) * step / steps, own.height()});
  sizes.push_back({1, 1});
  sizes.push_back(own);
  for (bool by_window_system : {false, true}) {
    int wrapped = 0;
    for (const QSize size : sizes) {
      Resize(*window, size, by_window_system);
      const std::string where = std::string(by_window_system ? "window system" : "program") + ", \"" + text +
                                "\" at " + Text(window->rect());
      ExpectSlideWhole(*window, where);
      EXPECT_GE(stage->height(), stage->minimumHeight()) << where;
      wrapped += caption->height() > own_height;
    }
    // It did wrap to more lines than its panel's two, and came back to them.
    EXPECT_GT(wrapped, 0) << text;
    EXPECT_EQ(caption->height(), own_height) << text;
    EXPECT_EQ(window->size(), own);
  }
  window->close();
}

// The settings panel stands whole over the window, at its own size and at the least it goes down
// to, clear of the window's edges, every control at least as large as it asks to be: the chart
// wait's up-down shows its number whole, stepped up to the widest it takes, "100".
TEST_F(ShowOnScreen, TheSettingsPanelIsWhole) {
  auto window = Open();
  window->SettingsAction()->trigger();
  QCoreApplication::processEvents();
  QFrame* panel = window->SettingsPanel();
  ASSERT_TRUE(panel->isVisibleTo(window.get()));
  window->ChartWaitBox()->stepBy(100);
  QCoreApplication::processEvents();
  ASSERT_EQ(window->ChartWaitBox()->text(), "100");
  for (bool narrowed : {false, true}) {
    if (narrowed) Narrowed(*window);
    const std::string where = Text(window->rect());
    EXPECT_TRUE(Shown(panel, panel->rect())) << where << ": " << Text(panel->geometry()) << " of which "
                                             << Text(panel->visibleRegion().boundingRect()) << " shows";
    // As far from the right and the bottom as from the left and the top.
    const QRect area = window->centralWidget()->rect();
    const QRect at = panel->geometry();
    EXPECT_GE(area.right() - at.right(), at.left() - area.left()) << where << ": " << Text(at);
    EXPECT_GE(area.bottom() - at.bottom(), at.top() - area.top()) << where << ": " << Text(at);
    for (QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!control->isVisibleTo(panel)) continue;
      const QSize least = control->minimumSizeHint();
      EXPECT_GE(control->width(), least.width()) << where << ": " << control->objectName().toStdString();
      EXPECT_GE(control->height(), least.height()) << where << ": " << control->objectName().toStdString();
    }
    UpDownEdit* up_down = window->ChartWaitBox();
    ASSERT_NE(up_down, nullptr);
    QStyleOptionSpinBox option;
    option.initFrom(up_down);
    option.rect = up_down->rect();
    option.subControls = QStyle::SC_All;
    option.frame = up_down->hasFrame();
    const QRect field =
        up_down->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, up_down);
    const QFontMetrics metrics(up_down->font());
    EXPECT_GE(field.width(), metrics.horizontalAdvance(up_down->text())) << where << ": " << up_down->text().toStdString();
    EXPECT_GE(field.height(), metrics.height()) << where;
  }
  window->close();
}

}  // namespace
}  // namespace presentation::ui
