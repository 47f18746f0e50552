#include "support/ScopedScreenRegistrations.h"

#include <algorithm>

ScopedScreenRegistrations::~ScopedScreenRegistrations()
{
    for (auto &[className, factory] : m_kept) {
        if (factory)
            ViewControllerRegistry::registerClass(className, std::move(factory));
        else
            ViewControllerRegistry::unregisterClass(className);
    }
}

void ScopedScreenRegistrations::registerClass(const QString &className, ViewControllerRegistry::Factory factory)
{
    keep(className);
    ViewControllerRegistry::registerClass(className, std::move(factory));
}

void ScopedScreenRegistrations::unregisterClass(const QString &className)
{
    keep(className);
    ViewControllerRegistry::unregisterClass(className);
}

void ScopedScreenRegistrations::keep(const QString &className)
{
    const bool kept = std::any_of(m_kept.cbegin(), m_kept.cend(),
                                  [&className](const auto &entry) { return entry.first == className; });
    if (!kept)
        m_kept.append({className, ViewControllerRegistry::factory(className)});
}
