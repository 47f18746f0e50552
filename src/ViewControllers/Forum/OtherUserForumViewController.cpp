/*
 * Shows the forum posts of a single user by fixing the list's mode to that user's id and leaving
 * loading and display to the base class. The id is expected as a property before the view loads,
 * and viewDidLoad then applies it and starts the first refresh.
 */
#include "ViewControllers/Forum/OtherUserForumViewController.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/NavigationController.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

JV_REGISTER_VIEW_CONTROLLER(OtherUserForumViewController)

OtherUserForumViewController::OtherUserForumViewController(QObject *parent)
    : ForumPostsViewController({QStringLiteral("JurvanDeliverPostViewController"), 1, false}, parent)
{
}

void OtherUserForumViewController::setUserID(const QString &userID)
{
    m_userID = userID;
    // Changes only the mode; the table reload and the request follow in viewDidLoad.
    list()->setMode(ForumListMode::byUser(userID));
}

void OtherUserForumViewController::loadNavigationButtons()
{
    pf::Button *back = JVNavigationBar::navigationLeftButtonWithType(JVNavigationBar::Back);
    back->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
    navigationBar()->setLeftButton(back);
}

void OtherUserForumViewController::viewDidLoad()
{
    ForumPostsViewController::viewDidLoad();
    // Set again after the base class has loaded, so that the refresh below asks for this user's
    // posts.
    list()->setMode(ForumListMode::byUser(m_userID));
    tableView()->reloadData();
    pullTableViewToRefresh();
}

void OtherUserForumViewController::navigationLeftButtonTapped()
{
    // Cancelled before popping, and also when there is no navigation controller to pop from.
    list()->cancel();
    if (auto *navigation = navigationController())
        navigation->popViewController(true);
}
