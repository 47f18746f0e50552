#include "Core/API/Uploads/JurvanMessageCommentUploadTask.h"

#include "Core/API/Uploads/CommentUploadTask.h"
#include "Core/Model/JurvanNewMessage.h"

JurvanMessageCommentUploadTask::JurvanMessageCommentUploadTask(std::shared_ptr<JurvanNewMessage> message)
    : m_message(std::move(message))
{
    if (!m_message)
        return;
    commentId = m_message->messageId;
    articleId = CommentUploadTask::articleIdOfMessage(*m_message);
}
