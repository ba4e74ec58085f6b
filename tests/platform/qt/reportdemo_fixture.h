// The demo report with a real cover picture, for the renderer, view and printing tests.
#pragma once

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "fixtures/demodocument.h"

namespace platform::qt::testing {

class DemoFixture {
 public:
  DemoFixture() {
    QImage image(160, 90, QImage::Format_RGB32);
    image.fill(QColor(0x87, 0xC2, 0xC2));
    QPainter painter(&image);
    painter.fillRect(20, 20, 60, 40, Qt::darkBlue);
    painter.end();
    picture_ = dir_.filePath("CoverPup.jpg");
    image.save(picture_, "JPEG");
    demo_ = std::make_unique<fixtures::DemoReport>(fixtures::BuildDemoReport(picture_.toStdString()));
  }
  fixtures::DemoReport& demo() { return *demo_; }
  const QTemporaryDir& dir() const { return dir_; }

 private:
  QTemporaryDir dir_;
  QString picture_;
  std::unique_ptr<fixtures::DemoReport> demo_;
};

}  // namespace platform::qt::testing
