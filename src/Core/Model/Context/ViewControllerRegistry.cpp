#include "Core/Model/Context/ViewControllerRegistry.h"

#include <QHash>

namespace {

QHash<QString, ViewControllerRegistry::Factory> &factories()
{
    static QHash<QString, ViewControllerRegistry::Factory> table;
    return table;
}

} // namespace

void ViewControllerRegistry::registerClass(const QString &className, Factory factory)
{
    factories().insert(className, std::move(factory));
}

void ViewControllerRegistry::unregisterClass(const QString &className)
{
    factories().remove(className);
}

bool ViewControllerRegistry::containsClass(const QString &className)
{
    return factories().contains(className);
}

ViewControllerRegistry::Factory ViewControllerRegistry::factory(const QString &className)
{
    return factories().value(className);
}

QStringList ViewControllerRegistry::classNames()
{
    QStringList names = factories().keys();
    names.sort();
    return names;
}

std::unique_ptr<QObject> ViewControllerRegistry::make(const QList<ScreenRequest> &candidates)
{
    for (const ScreenRequest &request : candidates) {
        const auto factory = factories().constFind(request.className);
        if (factory == factories().constEnd())
            continue;
        if (auto screen = (*factory)(request))
            return screen;
    }
    return nullptr;
}
