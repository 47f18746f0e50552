#include "Platform/Device/ImageFileFrameSource.h"
#include "Platform/Device/VideoFrameSource.h"
#include "Platform/Foundation/UserDefaults.h"
#include "support/WaitUntil.h"

#include <QCameraDevice>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoSink>

#include <gtest/gtest.h>

// Without a camera the setting's pictures are the frames, in turn; a file that does not decode is
// left out.
TEST(VideoFrameSource, WithoutACameraPlaysThePicturesOfTheSetting)
{
    if (!QMediaDevices::videoInputs().isEmpty())
        GTEST_SKIP() << "this machine has a camera";
    QTemporaryDir folder;
    QStringList paths;
    for (const QColor &colour : {QColor(Qt::red), QColor(Qt::blue)}) {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(colour);
        paths << folder.filePath(colour.name() + QStringLiteral(".png"));
        ASSERT_TRUE(picture.save(paths.last()));
    }
    paths.insert(1, folder.filePath(QStringLiteral("missing.png")));
    pf::UserDefaults::standardUserDefaults().setObject(paths, pf::VideoFrameSource::FrameFilesKey);

    const auto source = pf::VideoFrameSource::make();
    QVideoSink sink;
    QSet<QRgb> colours;
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, &sink, [&](const QVideoFrame &frame) {
        EXPECT_EQ(frame.size(), QSize(64, 48));
        colours.insert(frame.toImage().pixel(10, 10) & 0xFFFFFF);
    });
    source->setVideoSink(&sink);
    source->start();
    EXPECT_TRUE(source->isRunning());
    ASSERT_TRUE(waitUntil([&] { return colours.size() == 2; }, 3000));
    EXPECT_EQ(colours, (QSet<QRgb>{0xFF0000, 0x0000FF}));

    source->stop();
    EXPECT_FALSE(source->isRunning());
    pf::UserDefaults::standardUserDefaults().setObject(QVariant(), pf::VideoFrameSource::FrameFilesKey);
}
