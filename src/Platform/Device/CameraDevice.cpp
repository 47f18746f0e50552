#include "Platform/Device/CameraDevice.h"

#include "Platform/Device/QtCameraDevice.h"

namespace pf {

namespace {

std::shared_ptr<CameraDevice> &installed()
{
    static std::shared_ptr<CameraDevice> camera;
    return camera;
}

} // namespace

std::shared_ptr<CameraDevice> CameraDevice::current()
{
    if (!installed())
        installed() = std::make_shared<QtCameraDevice>();
    return installed();
}

void CameraDevice::install(std::shared_ptr<CameraDevice> camera)
{
    installed() = std::move(camera);
}

} // namespace pf
