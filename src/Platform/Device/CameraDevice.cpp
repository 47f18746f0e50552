#include "Platform/Device/CameraDevice.h"

#include "Platform/Device/QtCameraDevice.h"

namespace pf {

namespace {

std::shared_ptr<CameraDevice> &installedCamera()
{
    static std::shared_ptr<CameraDevice> camera;
    return camera;
}

} // namespace

std::shared_ptr<CameraDevice> CameraDevice::current()
{
    if (!installedCamera())
        installedCamera() = std::make_shared<QtCameraDevice>();
    return installedCamera();
}

void CameraDevice::install(std::shared_ptr<CameraDevice> camera)
{
    installedCamera() = std::move(camera);
}

} // namespace pf
