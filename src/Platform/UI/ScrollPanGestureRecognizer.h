#pragma once

#include "Platform/UI/PanGestureRecognizer.h"

#include <functional>

namespace pf {

// The pan of a scroll view, which also has to know when a finger touches down (to stop the
// content moving) and lifts without a drag.
class ScrollPanGestureRecognizer : public PanGestureRecognizer
{
    Q_OBJECT

public:
    using Notification = std::function<void()>;

    ScrollPanGestureRecognizer(Notification touchDown, Notification touchUp, QObject *parent = nullptr);

protected:
    void touchesBegan(const QList<Touch> &touches) override;
    void touchesEnded(const QList<Touch> &touches) override;

private:
    Notification m_touchDown;
    Notification m_touchUp;
};

} // namespace pf
