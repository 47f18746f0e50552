#pragma once

#include "Platform/Device/Location.h"

#include <QObject>
#include <QString>

namespace pf {

// Where positions come from: the device's receiver, or a test's fixed points. Reports on the
// GUI thread.
class PositionSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void startUpdates() = 0;
    virtual void stopUpdates() = 0;

signals:
    void positionUpdated(const pf::Location &location);
    void failed(const QString &reason);
};

} // namespace pf
