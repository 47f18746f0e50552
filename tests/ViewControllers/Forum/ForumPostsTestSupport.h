#pragma once

#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanUser.h"

#include <QJsonArray>
#include <QStringList>

#include <memory>

namespace forumtest {

// A board post with the fields the card reads. Ids must differ between tests: heights are kept
// per id for the whole process.
inline std::shared_ptr<JurvanPost> boardPost(const QString &id, const QString &text, int images = 0)
{
    auto post = std::make_shared<JurvanPost>();
    post->postId = id;
    post->postText = text;
    post->postUserName = QStringLiteral("溪畔阿明");
    post->postUserImage = QStringLiteral("avatar.80.80.0.") + id;
    post->postUser = std::make_shared<JurvanUser>();
    post->postUser->level = 3;
    post->createTime = QDateTime::fromSecsSinceEpoch(1717200000);
    if (images > 0) {
        QJsonArray ids;
        for (int i = 0; i < images; ++i)
            ids.append(QStringLiteral("board%1.640.480.0.%2").arg(id).arg(i));
        post->postImageIdsArray = ids;
    }
    return post;
}

inline std::shared_ptr<JurvanAudioComment> textComment(const QString &id, const QString &name, const QString &text)
{
    auto comment = std::make_shared<JurvanAudioComment>();
    comment->commentId = id;
    comment->commentUserName = name;
    comment->commentText = text;
    return comment;
}

inline std::shared_ptr<JurvanAudioComment> voiceComment(const QString &id, const QString &name, double seconds)
{
    auto comment = textComment(id, name, QString());
    comment->isAudio = true;
    comment->duration = seconds;
    comment->commentLikesCount = 2;
    return comment;
}

// The count the server gives and the previews it sends with it.
inline void setComments(JurvanPost &post, double count, const QList<std::shared_ptr<JurvanAudioComment>> &previews)
{
    post.postComments = count;
    post.topComments = previews;
}

} // namespace forumtest
