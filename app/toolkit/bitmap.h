#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

// The picture of a Windows bitmap's bytes when they are 24-bit, uncompressed
// and bottom-up, as Qt's image reader would make it; a null image for any
// other bytes.
QImage decodeBitmap(QByteArrayView bytes);

// The picture at that path: read straight from its bytes when decodeBitmap
// takes them, by Qt's image reader otherwise.
QImage loadBitmap(const QString &path);
