// The windows of the run, by class. Start-up registers the windows it creates, in order; every
// new instance of a report window is registered as well, and "the newest instance" of a window
// class is a query here rather than a global variable that each new instance overwrites.
#pragma once

#include <QPointer>
#include <QWidget>

#include <string>
#include <string_view>
#include <vector>

namespace platform::qt {

class WindowRegistry {
 public:
  // Records `window` as the newest instance of its class (its meta-object class name).
  // Registering the same window twice keeps its first place.
  void Register(QWidget* window);

  // The newest live instance of the class, or nullptr.
  QWidget* Newest(std::string_view class_name) const;
  template <class W>
  W* Newest() const {
    return qobject_cast<W*>(Newest(W::staticMetaObject.className()));
  }

  // Every live instance of the class, oldest first.
  std::vector<QWidget*> Instances(std::string_view class_name) const;
  template <class W>
  std::vector<W*> Instances() const {
    std::vector<W*> out;
    for (QWidget* w : Instances(W::staticMetaObject.className())) out.push_back(qobject_cast<W*>(w));
    return out;
  }

  // Live windows in the order they were registered.
  std::vector<QWidget*> Windows() const;
  // Their class names, in the same order.
  std::vector<std::string> ClassNames() const;

 private:
  std::vector<QPointer<QWidget>> windows_;
};

}  // namespace platform::qt
