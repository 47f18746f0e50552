/*
 * Decides by exclusion, so Qt::ApplicationInactive, the state without focus, counts as active.
 */
#include "Platform/UI/ApplicationState.h"

#include <QGuiApplication>

namespace pf {

bool ApplicationState::isActive()
{
    const Qt::ApplicationState state = QGuiApplication::applicationState();
    return state != Qt::ApplicationHidden && state != Qt::ApplicationSuspended;
}

} // namespace pf
