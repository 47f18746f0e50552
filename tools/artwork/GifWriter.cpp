#include "GifWriter.h"

#include <QHash>

#include <algorithm>

namespace {

constexpr int kTransparentIndex = 0;
constexpr int kColours = 256;
// Edges are blended over the keyboard's light background before transparency is cut at half.
const QRgb kMatte = qRgb(250, 250, 250);

QRgb overMatte(QRgb pixel)
{
    const int a = qAlpha(pixel);
    auto mix = [a](int c, int m) { return (c * a + m * (255 - a)) / 255; };
    return qRgb(mix(qRed(pixel), qRed(kMatte)), mix(qGreen(pixel), qGreen(kMatte)), mix(qBlue(pixel), qBlue(kMatte)));
}

void appendLe16(QByteArray &out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// Colours reduced to 5 bits a channel, the most frequent first; index 0 stays transparent.
QList<QRgb> palette(const QList<QImage> &frames)
{
    QHash<QRgb, int> counts;
    for (const QImage &frame : frames) {
        for (int y = 0; y < frame.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
            for (int x = 0; x < frame.width(); ++x) {
                if (qAlpha(line[x]) >= 128)
                    ++counts[overMatte(line[x]) & 0xF8F8F8];
            }
        }
    }
    QList<QPair<int, QRgb>> ranked;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        ranked.append({it.value(), it.key()});
    std::sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<QRgb> colours{qRgb(255, 255, 255)};
    for (const auto &entry : ranked) {
        if (colours.size() == kColours)
            break;
        colours.append(entry.second | 0x040404);
    }
    while (colours.size() < kColours)
        colours.append(qRgb(0, 0, 0));
    return colours;
}

int nearest(const QList<QRgb> &colours, QRgb colour)
{
    int best = 1;
    int bestDistance = INT_MAX;
    for (int i = 1; i < colours.size(); ++i) {
        const int dr = qRed(colours[i]) - qRed(colour);
        const int dg = qGreen(colours[i]) - qGreen(colour);
        const int db = qBlue(colours[i]) - qBlue(colour);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

class BitWriter
{
public:
    void write(int code, int size)
    {
        m_bits |= quint32(code) << m_count;
        m_count += size;
        while (m_count >= 8) {
            m_bytes.append(char(m_bits & 0xFF));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    QByteArray finish()
    {
        if (m_count > 0)
            m_bytes.append(char(m_bits & 0xFF));
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint32 m_bits = 0;
    int m_count = 0;
};

// GIF's LZW with 8-bit pixels: codes grow from 9 to 12 bits, a clear code restarts the table.
QByteArray compress(const QList<quint8> &pixels)
{
    constexpr int clearCode = 256;
    constexpr int endCode = 257;
    BitWriter out;
    QHash<quint32, int> table;
    int codeSize = 9;
    int lastCode = endCode;
    out.write(clearCode, codeSize);
    int prefix = pixels.value(0);
    for (qsizetype i = 1; i < pixels.size(); ++i) {
        const quint32 key = (quint32(prefix) << 8) | pixels[i];
        if (const auto found = table.constFind(key); found != table.cend()) {
            prefix = *found;
            continue;
        }
        out.write(prefix, codeSize);
        table.insert(key, ++lastCode);
        if (lastCode >= (1 << codeSize))
            ++codeSize;
        if (lastCode == 4095) {
            out.write(clearCode, codeSize);
            table.clear();
            codeSize = 9;
            lastCode = endCode;
        }
        prefix = pixels[i];
    }
    out.write(prefix, codeSize);
    out.write(endCode, codeSize);
    return out.finish();
}

} // namespace

QByteArray GifWriter::write(const QList<QImage> &frames, int delayCentiseconds)
{
    QList<QImage> argb;
    for (const QImage &frame : frames)
        argb.append(frame.convertToFormat(QImage::Format_ARGB32));
    const QList<QRgb> colours = palette(argb);
    const int width = argb.first().width();
    const int height = argb.first().height();

    QByteArray gif("GIF89a");
    appendLe16(gif, width);
    appendLe16(gif, height);
    gif.append(char(0xF7)).append(char(kTransparentIndex)).append(char(0));
    for (QRgb colour : colours)
        gif.append(char(qRed(colour))).append(char(qGreen(colour))).append(char(qBlue(colour)));
    gif.append(QByteArray::fromHex("21FF0B"));
    gif.append("NETSCAPE2.0");
    gif.append(QByteArray::fromHex("0301000000")); // loop for ever

    QHash<QRgb, int> mapped;
    for (const QImage &frame : argb) {
        // Restore to the background after each frame, transparent index 0.
        gif.append(QByteArray::fromHex("21F90409"));
        appendLe16(gif, delayCentiseconds);
        gif.append(char(kTransparentIndex)).append(char(0));
        gif.append(char(0x2C));
        appendLe16(gif, 0);
        appendLe16(gif, 0);
        appendLe16(gif, width);
        appendLe16(gif, height);
        gif.append(char(0));
        QList<quint8> pixels;
        pixels.reserve(qsizetype(width) * height);
        for (int y = 0; y < height; ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                if (qAlpha(line[x]) < 128) {
                    pixels.append(kTransparentIndex);
                    continue;
                }
                const QRgb opaque = overMatte(line[x]);
                auto found = mapped.find(opaque);
                if (found == mapped.end())
                    found = mapped.insert(opaque, nearest(colours, opaque));
                pixels.append(quint8(*found));
            }
        }
        gif.append(char(8));
        const QByteArray data = compress(pixels);
        for (qsizetype at = 0; at < data.size(); at += 255) {
            const QByteArray block = data.mid(at, 255);
            gif.append(char(block.size())).append(block);
        }
        gif.append(char(0));
    }
    gif.append(char(0x3B));
    return gif;
}
