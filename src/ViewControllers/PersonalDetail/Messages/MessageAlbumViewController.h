#pragma once

#include "ViewControllers/Albums/CommonAlbumViewController.h"

#include <memory>

class JurvanNewMessage;

// A comment message's pictures, full screen, from a tap on one of them on the message's page;
// it shares the article the comment is about.
class MessageAlbumViewController : public CommonAlbumViewController
{
    Q_OBJECT

public:
    explicit MessageAlbumViewController(const std::shared_ptr<JurvanNewMessage> &message, QObject *parent = nullptr);

    const std::shared_ptr<JurvanNewMessage> &message() const { return m_message; }

private:
    std::shared_ptr<JurvanNewMessage> m_message;
};
