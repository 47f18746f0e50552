#pragma once

#include "Core/API/Uploads/JurvanNonimageTextCommentUploadTask.h"

#include <memory>

class JurvanNewMessage;

// A written reply to a message-centre item: it answers the item's comment, on the item's forum
// post when it has one, else on its article. The caller then sets the text.
class JurvanMessageCommentUploadTask : public JurvanNonimageTextCommentUploadTask
{
public:
    explicit JurvanMessageCommentUploadTask(std::shared_ptr<JurvanNewMessage> message);

    const std::shared_ptr<JurvanNewMessage> &message() const { return m_message; }

private:
    std::shared_ptr<JurvanNewMessage> m_message;
};
