/*
 * Keeps registered top-level widgets in a vector of QPointer, in registration order, so a
 * destroyed window reads as null and every query skips it rather than removing it. Queries match
 * the meta-object class name exactly, so a subclass instance is not found under its base class's
 * name. Newest walks from the end; the others walk from the start.
 */
#include "platform/qt/windowregistry.h"

#include <algorithm>

namespace platform::qt {

void WindowRegistry::Register(QWidget* window) {
  if (window == nullptr) return;
  // This is a linear search. A duplicate is ignored, so a window keeps its first, older place and
  // Newest does not jump to it.
  const bool known = std::any_of(windows_.begin(), windows_.end(), [&](const QPointer<QWidget>& w) { return w == window; });
  if (!known) windows_.emplace_back(window);
}

QWidget* WindowRegistry::Newest(std::string_view class_name) const {
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
    if (*it && class_name == (*it)->metaObject()->className()) return it->data();
  return nullptr;
}

std::vector<QWidget*> WindowRegistry::Instances(std::string_view class_name) const {
  std::vector<QWidget*> out;
  for (const auto& w : windows_)
    if (w && class_name == w->metaObject()->className()) out.push_back(w.data());
  return out;
}

std::vector<QWidget*> WindowRegistry::Windows() const {
  std::vector<QWidget*> out;
  for (const auto& w : windows_)
    if (w) out.push_back(w.data());
  return out;
}

std::vector<std::string> WindowRegistry::ClassNames() const {
  std::vector<std::string> out;
  for (const auto& w : windows_)
    if (w) out.emplace_back(w->metaObject()->className());
  return out;
}

}  // namespace platform::qt
