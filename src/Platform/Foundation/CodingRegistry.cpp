#include "Platform/Foundation/CodingRegistry.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace pf {

namespace {

struct Registry
{
    QMutex mutex;
    QHash<QString, CodingRegistry::Factory> factories;
};

// Built on first use: registrars run during static initialisation, in no fixed order.
Registry &registry()
{
    static Registry instance;
    return instance;
}

} // namespace

void CodingRegistry::registerClass(const QString &className, Factory factory)
{
    Registry &r = registry();
    QMutexLocker locker(&r.mutex);
    r.factories.insert(className, std::move(factory));
}

CodingPtr CodingRegistry::make(const QString &className)
{
    Factory factory;
    {
        Registry &r = registry();
        QMutexLocker locker(&r.mutex);
        factory = r.factories.value(className);
    }
    return factory ? factory() : nullptr;
}

QStringList CodingRegistry::classNames()
{
    Registry &r = registry();
    QMutexLocker locker(&r.mutex);
    QStringList names = r.factories.keys();
    names.sort();
    return names;
}

} // namespace pf
