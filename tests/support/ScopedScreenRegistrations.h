#pragma once

#include "Core/Model/Context/ViewControllerRegistry.h"

#include <QList>
#include <QString>

#include <utility>

// Changes to the screen registry for a test's life: when it goes, every class name it touched
// gets back the factory it had before (or none), so the screens the program registers at start
// stay registered for the tests after it.
class ScopedScreenRegistrations
{
public:
    ScopedScreenRegistrations() = default;
    ~ScopedScreenRegistrations();
    ScopedScreenRegistrations(const ScopedScreenRegistrations &) = delete;
    ScopedScreenRegistrations &operator=(const ScopedScreenRegistrations &) = delete;

    void registerClass(const QString &className, ViewControllerRegistry::Factory factory);
    void unregisterClass(const QString &className);

private:
    void keep(const QString &className);

    // The first factory seen under each name touched (empty when none was registered).
    QList<std::pair<QString, ViewControllerRegistry::Factory>> m_kept;
};
