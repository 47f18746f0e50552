#pragma once

#include <memory>

namespace pf {

// The main screen's brightness, 0 to 1. A desktop has no control of its own: this base keeps the
// level it was given and changes nothing on the display. A phone adapter, or a test double,
// derives from it and is installed for the process. GUI thread.
class ScreenBrightness
{
public:
    virtual ~ScreenBrightness() = default;

    virtual double brightness() const { return m_level; }
    // Clamped to 0..1.
    virtual void setBrightness(double level);

    static ScreenBrightness &main();
    // Null puts the desktop base back.
    static void install(std::shared_ptr<ScreenBrightness> service);

private:
    double m_level = 1.0;
};

} // namespace pf
