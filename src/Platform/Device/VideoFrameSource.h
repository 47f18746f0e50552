#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QVideoSink;

namespace pf {

// A running picture from the device's camera for a live view: frames go to a video sink (the
// one of a VideoFrameView) while the source runs. The machine's first video input where it has
// one, else still pictures read from the files of a setting, played in turn (a machine without
// either shows nothing). Tests install a factory of their own. GUI thread.
class VideoFrameSource : public QObject
{
    Q_OBJECT

public:
    // A list of picture paths (or one path) shown when there is no camera.
    static inline const QString FrameFilesKey = QStringLiteral("CameraFrameFiles");

    using Factory = std::function<std::unique_ptr<VideoFrameSource>()>;

    explicit VideoFrameSource(QObject *parent = nullptr) : QObject(parent) {}

    // The sink is not owned; a source without one drops its frames.
    virtual void setVideoSink(QVideoSink *sink) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    // False for a source that has nothing to show at all (no camera and no picture files).
    virtual bool hasPicture() const { return true; }

    static std::unique_ptr<VideoFrameSource> make();
    // Null puts the camera-or-files choice back.
    static void setSourceFactory(Factory factory);
};

} // namespace pf
