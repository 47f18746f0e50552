/*
 * Sets up the shared floor comment list for a service provider: the base class gets the comment
 * target and the notification, and subjectId supplies the provider's id. The provider comes from
 * the constructor or as a generic record.
 */
#include "ViewControllers/ServiceProvider/SpCommentsListViewController.h"

#include "Core/Model/JurvanServiceProvider.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

namespace {

// Plain, as the provider page asks for it by name; the provider may come as the record. The
// screen hides the bottom bar whatever the request says.
std::unique_ptr<SpCommentsListViewController> makeSpCommentsList(const ScreenRequest &request)
{
    // Another initializer gets null instead of a screen.
    if (request.initializer != ScreenRequest::Initializer::Plain)
        return nullptr;
    auto screen = std::make_unique<SpCommentsListViewController>();
    // Goes through the record setter, so a request without a fitting record still makes a screen,
    // with no provider.
    screen->setServiceProviderRecord(request.record);
    return screen;
}

JV_REGISTER_SCREEN_MADE_BY(SpCommentsListViewController, makeSpCommentsList)

} // namespace

SpCommentsListViewController::SpCommentsListViewController(QObject *parent)
    : FloorCommentsListViewController(
          {ForumCommentBar::Target::ServiceProvider, SpCommentsListViewControllerDidCommentNotification, true}, parent)
{
}

SpCommentsListViewController::SpCommentsListViewController(
    const std::shared_ptr<JurvanServiceProvider> &serviceProvider, QObject *parent)
    : SpCommentsListViewController(parent)
{
    // Set after the delegated constructor has finished, so the base is built without it.
    m_serviceProvider = serviceProvider;
}

pf::CodingPtr SpCommentsListViewController::serviceProviderRecord() const
{
    return m_serviceProvider;
}

void SpCommentsListViewController::setServiceProviderRecord(const pf::CodingPtr &record)
{
    // A record of another type casts to null and clears the provider.
    m_serviceProvider = std::dynamic_pointer_cast<JurvanServiceProvider>(record);
}

QString SpCommentsListViewController::subjectId() const
{
    // Without a provider the id is a null string.
    return m_serviceProvider ? m_serviceProvider->spId : QString();
}
