#include "TestScreens.h"

#include "Platform/UI/NavigationController.h"

namespace {

std::unique_ptr<QObject> makeStandIn(const QString &className)
{
    if (className == QLatin1String("JurvanNavigationController"))
        return std::make_unique<pf::NavigationController>();
    if (className == QLatin1String("JurvanNewLoginViewController"))
        return std::make_unique<JurvanNewLoginViewController>();
    auto screen = std::make_unique<pf::ViewController>();
    screen->setObjectName(className);
    return screen;
}

} // namespace

RegisteredTestScreens::RegisteredTestScreens(const QStringList &names)
    : m_made(std::make_shared<QList<QPointer<QObject>>>())
{
    for (const QString &name : names) {
        m_registrations.registerClass(name, [made = m_made, name](const ScreenRequest &) {
            auto screen = makeStandIn(name);
            made->append(screen.get());
            return screen;
        });
    }
}

int RegisteredTestScreens::aliveCount() const
{
    return int(std::count_if(m_made->cbegin(), m_made->cend(), [](const QPointer<QObject> &made) { return !made.isNull(); }));
}
