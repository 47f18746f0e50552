#pragma once

#include <QtGlobal>

namespace pf {

class AlertView;

// What an alert tells its delegate; all optional.
class AlertViewDelegate
{
public:
    virtual ~AlertViewDelegate() = default;

    virtual void clickedButtonAtIndex(AlertView *alert, int index) { Q_UNUSED(alert); Q_UNUSED(index); }
    virtual void willPresentAlertView(AlertView *alert) { Q_UNUSED(alert); }
    virtual void didPresentAlertView(AlertView *alert) { Q_UNUSED(alert); }
    virtual void willDismissWithButtonIndex(AlertView *alert, int index) { Q_UNUSED(alert); Q_UNUSED(index); }
    virtual void didDismissWithButtonIndex(AlertView *alert, int index) { Q_UNUSED(alert); Q_UNUSED(index); }
};

} // namespace pf
