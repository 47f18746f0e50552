#pragma once

#include "Core/API/FacadeBase/UncertainSend.h"
#include "Core/API/Transport/WelmRequestOperation.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class JurvanAudioComment;

// Looks for a comment whose send lost its answer among the user's own newest comments where it
// went: the floors of a post (and a shop's or a provider's comments, the same list), then the
// comments of an article. A copy is one by the user, of the same kind and text, made since the
// send began; the server's clock may differ from the device's by a little.
class SentCommentLookUp
{
public:
    struct Sent {
        QString articleId;
        QString userId;
        QString text; // as sent, a reply's "回复 N：" included
        bool voice = false;
        QDateTime startedAt;
    };
    using Done = std::function<void(UncertainSend::Found found, const std::shared_ptr<JurvanAudioComment> &copy)>;

    static constexpr std::chrono::minutes kClockSlack{2};

    SentCommentLookUp() = delete;

    static WelmRequestOperation::Ptr start(const Sent &sent, Done done);
    // The first copy of the send among the comments of a reply (a list, or a dictionary with
    // "items"); none for a reply that holds no list.
    static std::shared_ptr<JurvanAudioComment> copyIn(const Sent &sent, const QJsonValue &reply);
    static bool isCopy(const Sent &sent, const JurvanAudioComment &comment);

private:
    static WelmRequestOperation::Ptr lookAmongArticleComments(const Sent &sent, Done done);
};
