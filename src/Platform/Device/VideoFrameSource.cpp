#include "Platform/Device/VideoFrameSource.h"

#include "Platform/Device/ImageFileFrameSource.h"
#include "Platform/Device/QtCameraFrameSource.h"
#include "Platform/Foundation/UserDefaults.h"

#include <QCameraDevice>
#include <QMediaDevices>

namespace pf {

namespace {

VideoFrameSource::Factory &frameSourceFactory()
{
    static VideoFrameSource::Factory factory;
    return factory;
}

QStringList frameFilesOfSetting()
{
    auto &defaults = UserDefaults::standardUserDefaults();
    QStringList paths;
    for (const QVariant &path : defaults.arrayForKey(VideoFrameSource::FrameFilesKey))
        paths << path.toString();
    if (paths.isEmpty() && !defaults.stringForKey(VideoFrameSource::FrameFilesKey).isEmpty())
        paths << defaults.stringForKey(VideoFrameSource::FrameFilesKey);
    return paths;
}

} // namespace

std::unique_ptr<VideoFrameSource> VideoFrameSource::make()
{
    if (frameSourceFactory())
        return frameSourceFactory()();
    if (!QMediaDevices::videoInputs().isEmpty())
        return std::make_unique<QtCameraFrameSource>();
    return std::make_unique<ImageFileFrameSource>(frameFilesOfSetting());
}

void VideoFrameSource::setSourceFactory(Factory factory)
{
    frameSourceFactory() = std::move(factory);
}

} // namespace pf
