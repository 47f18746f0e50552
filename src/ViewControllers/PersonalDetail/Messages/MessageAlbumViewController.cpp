/*
 * Fills the common album with the message's image ids in their order and passes on the article to
 * share; with a null message it does neither.
 */
#include "ViewControllers/PersonalDetail/Messages/MessageAlbumViewController.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanNewMessage.h"

MessageAlbumViewController::MessageAlbumViewController(const std::shared_ptr<JurvanNewMessage> &message,
                                                       QObject *parent)
    : CommonAlbumViewController({}, parent), m_message(message)
{
    if (!message)
        return;
    for (const QString &imageId : message->imageIds.value_or(QStringList()))
        pictures().append(imageId);
    setShareArticle(message->article);
}
