/*
 * Checks that WindowRegistry reports the newest still-live registered window of a given class, and
 * that RunGuarded turns anything a slot throws into a message on the UI and returns normally. The
 * registry ignores null pointers and repeat registrations, and it stops reporting a window once
 * that window is destroyed.
 */
#include "platform/qt/windowregistry.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include <memory>
#include <stdexcept>

#include "platform/recordingui.h"
#include "platform/slotguard.h"

namespace {

TEST(WindowRegistry, AnswersTheNewestLiveInstanceOfAClass) {
  platform::qt::WindowRegistry registry;
  EXPECT_EQ(registry.Newest<QLabel>(), nullptr);
  auto first = std::make_unique<QLabel>();
  auto other = std::make_unique<QWidget>();
  auto second = std::make_unique<QLabel>();
  registry.Register(first.get());
  registry.Register(other.get());
  registry.Register(second.get());
  registry.Register(first.get());  // a second registration keeps its place
  // A null pointer is not recorded: ClassNames below lists only the three real windows.
  registry.Register(nullptr);

  EXPECT_EQ(registry.Newest<QLabel>(), second.get());
  EXPECT_EQ(registry.Newest<QWidget>(), other.get());
  EXPECT_EQ(registry.Instances<QLabel>(), (std::vector<QLabel*>{first.get(), second.get()}));
  // Names follow first-registration order, one entry per distinct window, so the repeat of first
  // adds nothing.
  EXPECT_EQ(registry.ClassNames(), (std::vector<std::string>{"QLabel", "QWidget", "QLabel"}));

  // A window that is gone drops out; the one before it is the newest again.
  second.reset();
  EXPECT_EQ(registry.Newest<QLabel>(), first.get());
  // Only first and other remain after second is destroyed.
  EXPECT_EQ(registry.Windows().size(), 2u);
}

TEST(SlotGuard, ShowsTheErrorTextAndGoesOn) {
  platform::RecordingUi ui;
  int after = 0;
  platform::RunGuarded(ui, [] { throw std::runtime_error("Ошибка чтения"); });
  // A thrown value that is not a std::exception has no text, so a fixed fallback message is shown
  // instead.
  platform::RunGuarded(ui, [] { throw 42; });
  // A slot after two failures still runs, which shows RunGuarded swallowed both throws.
  platform::RunGuarded(ui, [&] { ++after; });
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"Ошибка чтения", "Неизвестная ошибка"}));
  EXPECT_EQ(after, 1);
}

}  // namespace
