// The demo report with a real cover picture, for the renderer, view and printing tests, and the
// links of a rendered document.
#pragma once

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/demodocument.h"

namespace reportmodel::qt::testing {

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

// The link addresses of a rendered document, in order.
inline std::vector<QString> Hrefs(const QTextDocument& doc) {
  std::vector<QString> hrefs;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      if (f.isAnchor() && !f.anchorHref().isEmpty()) hrefs.push_back(f.anchorHref());
    }
  }
  return hrefs;
}

}  // namespace reportmodel::qt::testing
