#pragma once

namespace pf {

// Whether the application is active, as the phone's application state tells. A desktop window
// that merely lost the focus to another one still counts as active; a hidden or suspended
// application does not.
class ApplicationState
{
public:
    ApplicationState() = delete;

    static bool isActive();
};

} // namespace pf
