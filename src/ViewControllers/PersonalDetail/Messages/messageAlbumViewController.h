#pragma once

#include "Core/Model/JurvanNewMessage.h"
#include "ViewControllers/Shared/Albums/CommonAlbumViewController.h"

#include <memory>

// A comment message's pictures, full screen, from a tap on one of them on the message's page;
// it shares the article the comment is about.
class messageAlbumViewController : public CommonAlbumViewController
{
    Q_OBJECT
    Q_PROPERTY(std::shared_ptr<JurvanNewMessage> message READ message WRITE setMessage)

public:
    explicit messageAlbumViewController(QObject *parent = nullptr);

    const std::shared_ptr<JurvanNewMessage> &message() const { return m_message; }
    // The message's pictures in their order, and its article to share; set before the album shows.
    void setMessage(const std::shared_ptr<JurvanNewMessage> &message);

private:
    std::shared_ptr<JurvanNewMessage> m_message;
};
