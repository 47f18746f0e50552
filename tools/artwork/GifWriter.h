#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// Writes an endlessly looping animated GIF from frames with an alpha channel: one colour table
// of the most frequent colours, pixels below half opacity transparent, LZW-compressed data.
class GifWriter
{
public:
    static QByteArray write(const QList<QImage> &frames, int delayCentiseconds);
};
