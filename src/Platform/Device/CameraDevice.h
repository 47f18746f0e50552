#pragma once

#include "Platform/Foundation/ContextGuard.h"
#include "Platform/Foundation/Error.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace pf {

// The device's camera for still pictures. The process-wide one is the machine's first video
// input through Qt Multimedia; a machine without one says so, and nothing is captured. Tests
// install a double. GUI thread.
class CameraDevice
{
public:
    static inline const QString ErrorDomain = QStringLiteral("pf.camera");
    static constexpr int NoCamera = 1;
    static constexpr int CaptureFailed = 2;

    using Completion = std::function<void(const QImage &picture, const std::optional<Error> &error)>;

    virtual ~CameraDevice() = default;

    virtual bool isAvailable() const = 0;
    // Takes one picture; the completion runs once on a later turn (never for a context that is
    // gone), with the picture or why there is none.
    virtual void capture(ContextGuard context, Completion completion) = 0;

    static std::shared_ptr<CameraDevice> current();
    // Null puts the machine's camera back.
    static void install(std::shared_ptr<CameraDevice> camera);
};

} // namespace pf
