// An edit with an up-down attached, as one field: the text is the user's own (anything may be
// typed, and stays as typed until the arrows are used), and the arrows, the Up and Down keys and
// the wheel step the whole number it holds by a fixed step within a range. Where the text holds
// no number the arrows step from the last number it held; where it holds one beyond the range,
// from the range's end.
#pragma once

#include <QAbstractSpinBox>
#include <QString>

class QLineEdit;

namespace presentation::ui {

class UpDownEdit : public QAbstractSpinBox {
  Q_OBJECT
 public:
  UpDownEdit(int minimum, int maximum, int step, int position, QWidget* parent = nullptr);

  // The field's own edit, for the text the program sets and reads.
  QLineEdit* Field() const { return lineEdit(); }
  // The number the arrows step from.
  int Position() const;

  void stepBy(int steps) override;
  // The arrow that would step beyond the range is off.
  StepEnabled stepEnabled() const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // The user changed the text: typed it, or stepped it with the arrows.
  void Edited(const QString& text);

 private:
  int minimum_;
  int maximum_;
  int step_;
  int position_;  // the last number the text held, within the range
};

}  // namespace presentation::ui
