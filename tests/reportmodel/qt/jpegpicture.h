// A picture item of one colour, made as a JPEG the way a report reads its pictures.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <memory>
#include <string>

#include "reportmodel/richdocument.h"

namespace reportmodel::qt::testing {

inline std::shared_ptr<reportmodel::Picture> JpegPicture(const std::string& name, int width, int height,
                                                          const QColor& color) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(color);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG");
  auto picture = std::make_shared<reportmodel::Picture>();
  picture->name = name;
  picture->bytes = bytes.toStdString();
  picture->width = width;
  picture->height = height;
  return picture;
}

}  // namespace reportmodel::qt::testing
