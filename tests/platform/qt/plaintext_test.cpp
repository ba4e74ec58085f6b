#include "platform/qt/plaintext.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTableView>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

#include "common/hostiletexts.h"
#include "platform/numbertext.h"
#include "platform/qt/qtui.h"
#include "platform/slotguard.h"

namespace platform::qt {

using testing_hostile::kHostile;

namespace {

// What the message box that `show` opens shows, read while it is open; the box is then closed.
struct ShownBox {
  Qt::TextFormat format = Qt::AutoText;
  QString text;
  Qt::TextFormat label_format = Qt::AutoText;
  QString label_text;
};

ShownBox OpenedBox(const std::function<void()>& show) {
  ShownBox seen;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    seen.format = box->textFormat();
    seen.text = box->text();
    if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
      seen.label_format = label->textFormat();
      seen.label_text = label->text();
    }
    box->accept();
  });
  show();
  return seen;
}

TEST(PlainText, MessageBoxesShowDownloadedTextAsWritten) {
  QtUi ui("/nonexistent");
  for (const std::string& cell : kHostile) {
    SCOPED_TRACE(cell);
    const std::string message = "Ошибка в ячейке: " + cell;
    for (const bool error : {true, false}) {
      const ShownBox box = OpenedBox([&] {
        if (error) {
          ui.ErrorMessage("Талверия", message);
        } else {
          ui.InfoMessage(message);
        }
      });
      EXPECT_EQ(box.format, Qt::PlainText);
      EXPECT_EQ(box.text, FromUtf8(message));
      EXPECT_EQ(box.label_format, Qt::PlainText);
      EXPECT_EQ(box.label_text, FromUtf8(message));
    }
  }
}

TEST(PlainText, LabelsShowDownloadedTextAsWritten) {
  for (const std::string& cell : kHostile) {
    SCOPED_TRACE(cell);
    QLabel label;
    label.setTextFormat(Qt::RichText);  // whatever it was before
    SetPlainText(label, FromUtf8(cell));
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_EQ(label.text(), FromUtf8(cell));
  }
}

TEST(PlainText, ANulInAQuotedCellDoesNotCutTheMessage) {
  const QString message = FromUtf8(std::string("Ошибка в ячейке '1") + '\0' + "abc' строки 3");
  const QString shown = QString(message).replace(QChar(0), QChar(0x2400));
  QLabel label;
  SetPlainText(label, message);
  EXPECT_EQ(label.text(), shown);
  QtUi ui("/nonexistent");
  const ShownBox box = OpenedBox([&] { ui.ErrorMessage("Талверия", message.toStdString()); });
  EXPECT_EQ(box.label_text, shown);
  EXPECT_TRUE(box.label_text.endsWith(QStringLiteral("строки 3")));

  // The way a user meets it: a slot's guard shows the text of a conversion error on such a cell.
  const ShownBox guarded = OpenedBox([&] {
    RunGuarded(ui, [] { platform::ParseInteger(std::string("1\0" "2", 3)); });
  });
  EXPECT_EQ(guarded.label_text, QStringLiteral("'1\u24002' is not a valid integer value"));
}

// Document text keeps what it says; only a run of more than 64 characters without a blank gets
// a zero-width space after each 64, never inside a character or before a mark.
TEST(PlainText, LongRunsOfDocumentTextBreakEvery64Characters) {
  const QString zwsp(QChar(0x200B));
  const QString sixty_four(64, QChar(u'Ж'));
  const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two UTF-16 units
  const QString marked = QStringLiteral("e\u0301");              // a letter and its combining accent
  const struct {
    const char* what;
    QString text;
    QString shown;
  } cases[] = {
      {"short", QStringLiteral("Алгебра 4,5"), QStringLiteral("Алгебра 4,5")},
      {"a run of 64", sixty_four, sixty_four},
      {"words of any number", (sixty_four + " ").repeated(3), (sixty_four + " ").repeated(3)},
      {"a run of 65", sixty_four + "7", sixty_four + zwsp + "7"},
      {"a run of 129", sixty_four + sixty_four + "7", sixty_four + zwsp + sixty_four + zwsp + "7"},
      {"a long run after a word", "слово " + sixty_four + "77", "слово " + sixty_four + zwsp + "77"},
      {"pairs of UTF-16 units", emoji.repeated(65), emoji.repeated(64) + zwsp + emoji},
      {"combining marks", marked.repeated(65), marked.repeated(64) + zwsp + marked},
  };
  for (const auto& c : cases) EXPECT_EQ(BreakableText(c.text), c.shown) << c.what;

  // A 1 KiB cell of one run: every run between breaks is at most 64 long, the text is whole.
  const QString cell(1024, QChar('7'));
  const QString shown = BreakableText(cell);
  for (const QString& run : shown.split(zwsp)) EXPECT_LE(run.size(), 64);
  EXPECT_EQ(QString(shown).remove(zwsp), cell);
}

TEST(PlainText, CaptionsAndMenuItemsShowTheirTextAsWritten) {
  for (const std::string& text : {std::string("Код школьника: [*]1162555"), std::string("Аттестация: Рус[*][*]"),
                                  std::string("Иванов & Ко"), std::string("&Петров")}) {
    SCOPED_TRACE(text);
    QWidget window;
    window.setWindowTitle(WindowTitleText(text));
    window.winId();  // the platform window carries the title as shown
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_EQ(window.windowHandle()->title(), FromUtf8(text));

    QAction item;
    item.setText(MenuText(text));
    EXPECT_EQ(item.iconText(), FromUtf8(text));  // the text with shortcut marks taken out
  }
}

}  // namespace
}  // namespace platform::qt
