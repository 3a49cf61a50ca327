#pragma once
// A small PNG writer for black-and-white pictures: one bit per pixel, grey colour type. Barcode
// pictures are mostly two colours, and writing them this way is several times faster than a general
// 32-bit PNG (which is what bulk output needs).

#include <QImage>
#include <QString>

namespace barcode {

// Writes `image` (any format; pixels lighter than mid-grey become white, the rest black) with its
// resolution. Returns false and sets `error` when the file cannot be written.
bool writeBlackWhitePng(const QImage& image, const QString& path, QString* error = nullptr);

}  // namespace barcode
