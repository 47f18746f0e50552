#pragma once

#include "Core/API/FacadeBase/UncertainSend.h"
#include "Core/API/Transport/WelmRequestOperation.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class JurvanAudioComment;

// Looks for a comment whose send lost its answer among the comments where it went, newest first,
// page by page until the pages are older than the send. A copy is one by the user, of the same
// kind and text (a clip: of the same length), made since the send began; the server's clock may
// differ from the device's by a little. Every list is read before it answers none; a list that
// could not be read leaves the answer unknown unless another held the copy.
class SentCommentLookUp
{
public:
    enum class List {
        Threaded, // "article/cmt": a post's floors, a shop's or a provider's comments
        Article,  // "article/comments"
    };
    struct Sent {
        QString articleId;
        QString userId;
        QString text; // as sent, a reply's "回复 N：" included
        bool voice = false;
        int tenths = 0; // a clip's length as sent
        QDateTime startedAt; // ServerTime::sendingMoment() as the send left
        QList<List> lists; // in the order they are read
    };
    using Done = std::function<void(UncertainSend::Found found, const std::shared_ptr<JurvanAudioComment> &copy)>;

    SentCommentLookUp() = delete;

    static WelmRequestOperation::Ptr start(const Sent &sent, Done done);
    static bool isCopy(const Sent &sent, const JurvanAudioComment &comment);

private:
    // Reads the list at index from the page after maxId; unreadable tells whether an earlier
    // list could not be read.
    static WelmRequestOperation::Ptr read(const Sent &sent, qsizetype index, const QString &maxId, bool unreadable,
                                         Done done);
    static qint64 earliest(const Sent &sent);
};
