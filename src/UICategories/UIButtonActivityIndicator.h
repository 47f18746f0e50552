#pragma once

namespace pf {
class ActivityIndicator;
class Button;
} // namespace pf

// A button that shows it is working: disabled (with its disabled colour) and a grey spinner
// turning in its centre. GUI thread.
class UIButtonActivityIndicator
{
public:
    UIButtonActivityIndicator() = delete;

    static pf::ActivityIndicator *activityIndicator(const pf::Button *button);
    static void setActivityIndicator(pf::Button *button, pf::ActivityIndicator *indicator);

    // The spinner is made once, on the first working state.
    static void setWorking(pf::Button *button, bool working);
    static bool isWorking(const pf::Button *button);
};
