/*
 * Fills an album screen from one comment message, replacing its picture list and handing over the
 * article to share.
 */
#include "ViewControllers/PersonalDetail/Messages/messageAlbumViewController.h"

#include "Core/Model/JurvanArticle.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

JV_REGISTER_VIEW_CONTROLLER(messageAlbumViewController)

messageAlbumViewController::messageAlbumViewController(QObject *parent) : CommonAlbumViewController({}, parent)
{
}

void messageAlbumViewController::setMessage(const std::shared_ptr<JurvanNewMessage> &message)
{
    m_message = message;
    // Cleared before the null check, so pictures never pile up across messages and a null message
    // leaves none.
    pictures().clear();
    if (!message)
        return;
    for (const QString &imageId : message->imageIds.value_or(QStringList()))
        pictures().append(imageId);
    setShareArticle(message->article);
}
