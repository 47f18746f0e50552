#pragma once

#include "Platform/Device/CameraDevice.h"

namespace pf {

// The machine's first video input, through QCamera and QImageCapture: each capture starts the
// camera, takes one still as soon as it is ready and stops it again.
class QtCameraDevice : public CameraDevice
{
public:
    bool isAvailable() const override;
    void capture(ContextGuard context, Completion completion) override;
};

} // namespace pf
