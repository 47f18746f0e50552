#pragma once

#include "Core/API/Transport/WelmRequestOperation.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

// Reads the signed-in user's own posts of a draft's kind, newest first: his forum posts
// ("contrib/byme") for a forum post, his articles ("user/posts") for the column kinds. It answers
// the newest of them before a first send, and, before a send is repeated, whether a post with
// what the draft sends is among those above that newest one. Searches end once; cancel() ends
// one without an answer. GUI thread only.
class DraftPostSearch : public std::enable_shared_from_this<DraftPostSearch>
{
public:
    enum class Outcome {
        Found,    // the post is on the server
        NotFound, // every post above the boundary was read, and none is it
        Unknown,  // a page could not be had, or the boundary was not reached
    };
    // The newest own post's id, "" when the user has none; nullopt when the page could not be had.
    using NewestDone = std::function<void(std::optional<QString> newestId)>;
    using LookDone = std::function<void(Outcome outcome)>;

    // Pages of the user's own posts read at most, looking for one.
    static constexpr int MaxPages = 20;

    static std::shared_ptr<DraftPostSearch> newestPost(qint32 draftKind, NewestDone done);
    // `sent` the parameters of the post request; `afterId` the boundary kept before the first send.
    static std::shared_ptr<DraftPostSearch> look(qint32 draftKind, const QVariantMap &sent, const QString &afterId,
                                                 LookDone done);

    void cancel();
    // Neither answered nor cancelled yet.
    bool isRunning() const { return !m_cancelled && !m_answered; }

    // Whether a listed post is the one these parameters make (its text and its pictures).
    struct OwnPost {
        QString id;
        QString text;
        QString imageIds; // joined by ";", "" for none
    };
    static bool isPostOf(qint32 draftKind, const OwnPost &post, const QVariantMap &sent);

private:
    struct Page {
        QList<OwnPost> posts;
        bool isLast = false;
        QString next;
    };
    using PageDone = std::function<void(std::optional<Page> page)>;

    explicit DraftPostSearch(qint32 draftKind) : m_kind(draftKind) {}
    void fetch(const QString &offset, PageDone done);
    void lookFrom(const QString &offset, int pagesLeft);
    void finish(Outcome outcome);

    qint32 m_kind;
    QVariantMap m_sent;
    QString m_afterId;
    LookDone m_lookDone;
    WelmRequestOperation::Ptr m_operation;
    bool m_cancelled = false;
    bool m_answered = false;
};
