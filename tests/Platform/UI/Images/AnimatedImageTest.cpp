#include "Platform/UI/Images/AnimatedImage.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using pf::AnimatedImage;

namespace {

// A GIF of 2 × 2 frames in single colours from a four-colour table. The picture data is
// stored without compression: a clear code before every two pixels keeps the codes 3 bits wide.
QByteArray solidFramesGif(const QList<int> &colourIndexes, const QList<int> &delaysCs)
{
    auto le16 = [](QByteArray &out, int value) {
        out.append(char(value & 0xFF));
        out.append(char((value >> 8) & 0xFF));
    };
    QByteArray gif("GIF89a");
    le16(gif, 2);
    le16(gif, 2);
    gif.append(char(0x91)).append(char(0)).append(char(0));
    gif.append(QByteArray::fromHex("ff0000" "0000ff" "00ff00" "ffffff"));
    for (int f = 0; f < colourIndexes.size(); ++f) {
        gif.append(QByteArray::fromHex("21f90400"));
        le16(gif, delaysCs.at(f));
        gif.append(QByteArray::fromHex("0000"));
        gif.append(char(0x2C));
        for (int value : {0, 0, 2, 2})
            le16(gif, value);
        gif.append(char(0));
        const QList<int> codes{4, colourIndexes.at(f), colourIndexes.at(f), 4, colourIndexes.at(f),
                               colourIndexes.at(f), 5};
        QByteArray data;
        quint32 bits = 0;
        int count = 0;
        for (int code : codes) {
            bits |= quint32(code) << count;
            count += 3;
            while (count >= 8) {
                data.append(char(bits & 0xFF));
                bits >>= 8;
                count -= 8;
            }
        }
        if (count > 0)
            data.append(char(bits & 0xFF));
        gif.append(char(2)).append(char(data.size())).append(data).append(char(0));
    }
    gif.append(char(0x3B));
    return gif;
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

} // namespace

TEST(AnimatedImage, AnimatedGifGivesEveryFrameWithItsDelays)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "two.gif", solidFramesGif({0, 1}, {20, 0}));

    const AnimatedImage animated = AnimatedImage::fromFile(path, 2.0);
    ASSERT_EQ(animated.frames().size(), 2);
    EXPECT_DOUBLE_EQ(animated.duration(), 0.2 + 0.1) << "a frame without delay shows 100 ms";
    EXPECT_EQ(animated.firstFrame().size(), QSizeF(1, 1));
    EXPECT_EQ(animated.frames().at(0).bitmap().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(animated.frames().at(1).bitmap().pixelColor(0, 0), QColor(Qt::blue));

    const pf::Image first = AnimatedImage::firstFrameOfFile(path, 2.0);
    EXPECT_EQ(first.bitmap().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(first.scale(), 2.0);
}

TEST(AnimatedImage, StillOrMissingFiles)
{
    QTemporaryDir dir;
    QImage still(4, 4, QImage::Format_RGB32);
    still.fill(Qt::green);
    const QString png = dir.filePath("still.png");
    ASSERT_TRUE(still.save(png));
    EXPECT_EQ(AnimatedImage::fromFile(png).frames().size(), 1);

    EXPECT_TRUE(AnimatedImage::fromFile(dir.filePath("missing.gif")).isNull());
    EXPECT_TRUE(AnimatedImage::firstFrameOfFile(dir.filePath("missing.gif")).isNull());
    const QString broken = writeFile(dir, "broken.gif", solidFramesGif({0}, {0}).left(30));
    EXPECT_TRUE(AnimatedImage::firstFrameOfFile(broken).isNull());
}
