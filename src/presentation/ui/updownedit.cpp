#include "presentation/ui/updownedit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <algorithm>

namespace presentation::ui {

UpDownEdit::UpDownEdit(int minimum, int maximum, int step, int position, QWidget* parent)
    : QAbstractSpinBox(parent), minimum_(minimum), maximum_(maximum), step_(step),
      position_(std::clamp(position, minimum, maximum)) {
  lineEdit()->setText(QString::number(position_));
  // A plain QAbstractSpinBox leaves its edit's text alone: typing, focus leaving and Enter keep
  // what the user typed. The last number typed is where the arrows go on from.
  connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
    position_ = Position();
    update();  // the arrows' enabled state follows the number
  });
  connect(lineEdit(), &QLineEdit::textEdited, this, &UpDownEdit::Edited);
}

int UpDownEdit::Position() const {
  bool number = false;
  const int typed = text().trimmed().toInt(&number);
  return number ? std::clamp(typed, minimum_, maximum_) : position_;
}

void UpDownEdit::stepBy(int steps) {
  const int from = Position();
  const long long to = std::clamp<long long>(from + static_cast<long long>(steps) * step_, minimum_, maximum_);
  const QString text = QString::number(to);
  lineEdit()->setText(text);
  emit Edited(text);
}

QAbstractSpinBox::StepEnabled UpDownEdit::stepEnabled() const {
  StepEnabled enabled = StepNone;
  const int at = Position();
  if (at < maximum_) enabled |= StepUpEnabled;
  if (at > minimum_) enabled |= StepDownEnabled;
  return enabled;
}

QSize UpDownEdit::sizeHint() const {
  // Room for the widest number the arrows reach, and the arrows, as a spin box measures it.
  ensurePolished();
  const QFontMetrics metrics(fontMetrics());
  int width = 0;
  for (int value : {minimum_, maximum_}) width = std::max(width, metrics.horizontalAdvance(QString::number(value) + ' '));
  width += 2;  // the cursor
  QStyleOptionSpinBox option;
  initStyleOption(&option);
  return style()->sizeFromContents(QStyle::CT_SpinBox, &option, QSize(width, lineEdit()->sizeHint().height()), this);
}

QSize UpDownEdit::minimumSizeHint() const { return sizeHint(); }

}  // namespace presentation::ui
