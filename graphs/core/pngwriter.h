#pragma once

#include <QByteArray>
#include <QImage>

// The PNG file of `image` (its colours, without alpha), written directly: rows filtered
// by their left neighbours and packed fast, which suits a chart's flat colours. Qt's own
// writer first loads every image-format plugin installed and filters each row five ways,
// which takes longer than drawing the chart. Empty for a null image.
QByteArray encodePng(const QImage& image);
