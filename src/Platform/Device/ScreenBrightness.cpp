#include "Platform/Device/ScreenBrightness.h"

#include <algorithm>

namespace pf {

namespace {

std::shared_ptr<ScreenBrightness> &installedBrightness()
{
    static std::shared_ptr<ScreenBrightness> service = std::make_shared<ScreenBrightness>();
    return service;
}

} // namespace

void ScreenBrightness::setBrightness(double level)
{
    m_level = std::clamp(level, 0.0, 1.0);
}

ScreenBrightness &ScreenBrightness::main()
{
    return *installedBrightness();
}

void ScreenBrightness::install(std::shared_ptr<ScreenBrightness> service)
{
    installedBrightness() = service ? std::move(service) : std::make_shared<ScreenBrightness>();
}

} // namespace pf
