#include "ViewControllers/ColumnTestScreens.h"

#include "Platform/UI/View.h"

ColumnTestScreen::ColumnTestScreen(const ScreenRequest &made) : request(made)
{
    setObjectName(made.className);
    if (made.initializer == ScreenRequest::Initializer::WithClip)
        clip = made.record;
}

ColumnTestScreen::ColumnTestScreen(const QString &className) : ColumnTestScreen([&className] {
    ScreenRequest plain;
    plain.className = className;
    return plain;
}())
{
}

QObject *ColumnTestScreen::child() const
{
    return m_child;
}

void ColumnTestScreen::setChild(QObject *child)
{
    m_child = qobject_cast<pf::ViewController *>(child);
    if (m_child)
        addChildViewController(m_child);
}

QObject *ColumnTestScreen::barObject() const
{
    return navigationBar();
}

const QStringList &RegisteredColumnScreens::allNames()
{
    static const QStringList names = {
        "FeedsViewController", "ForumViewController", "SearchArticlesViewController", "PublicViewController",
        "PublicTaskListViewController", "JurvanDeliverPostViewController", "JVNavigationBarViewController",
        "SettingsViewController", "UserHomeViewController", "CodeScannerViewController", "SPCategoryViewController",
        "JVSDExternalViewController", "ShopListViewController", "JurvanServiceProviderListViewController",
        "CouponFeedListViewController", "CommercialColumnViewController", "JurvanSecondhandViewController",
        "JurvanFeedForumViewController", "JurvanNewLoginViewController", "JurvanRegionsListViewController",
        "TabNaviFeedsViewController", "ShopEditViewController", "PhoneBindingViewController"};
    return names;
}

RegisteredColumnScreens::RegisteredColumnScreens(const QStringList &names)
    : m_made(std::make_shared<QList<QPointer<ColumnTestScreen>>>())
{
    for (const QString &name : names) {
        auto made = m_made;
        m_registrations.registerClass(name, [made](const ScreenRequest &request) -> std::unique_ptr<QObject> {
            auto screen = std::make_unique<ColumnTestScreen>(request);
            made->append(screen.get());
            return screen;
        });
    }
}
